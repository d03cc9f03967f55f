#pragma once

// Includes that today tie folders into cycles: the main window's folder and
// the folders of its dialogs, its viewer and its start-up reach each other.
// They are listed one by one so that the knot can only shrink: an include between these folders that is not listed
// here fails the layering test, and so does a line here whose include is gone
// or no longer closes a cycle. Whoever unties an include deletes its line;
// once the list is empty no folder cycle is allowed at all.

#include <vector>

struct KnownKnot
{
    const char *from; // folder of the including file
    const char *to; // folder of the included header
    const char *file;
    const char *header;
};

inline const std::vector<KnownKnot> knownKnots = {
    // main/library -> main/materials
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/browser2.h"},
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/form10.h"},
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/form12.h"},
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/form3.h"},
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/form5.h"},
    {"main/library", "main/materials", "main/library/filedialogs.cpp", "main/materials/form8.h"},
    // main/library -> main/window
    {"main/library", "main/window", "main/library/filedialogs.cpp", "main/window/frmtest.h"},
    {"main/library", "main/window", "main/library/form4.cpp", "main/window/frmtest.h"},
    {"main/library", "main/window", "main/library/form7.cpp", "main/window/frmtest.h"},
    {"main/library", "main/window", "main/library/formzy.cpp", "main/window/frmtest.h"},
    // main/materials -> main/library
    {"main/materials", "main/library", "main/materials/browser2.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/form10.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/form10.cpp", "main/library/libraryfiles.h"},
    {"main/materials", "main/library", "main/materials/form12.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/form12.cpp", "main/library/libraryfiles.h"},
    {"main/materials", "main/library", "main/materials/form3.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/form5.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/form5.cpp", "main/library/libraryfiles.h"},
    {"main/materials", "main/library", "main/materials/form8.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/materialdialog.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/materialexportdialog.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/materialimportdialog.cpp", "main/library/filedialogs.h"},
    {"main/materials", "main/library", "main/materials/materialimportdialog.cpp", "main/library/libraryfiles.h"},
    // main/materials -> main/settings
    {"main/materials", "main/settings", "main/materials/browser2.cpp", "main/settings/storesetting.h"},
    // main/materials -> main/window
    {"main/materials", "main/window", "main/materials/browser2.h", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/form10.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/form12.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/form3.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/form5.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/form8.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/materialdialog.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/materialexportdialog.cpp", "main/window/frmtest.h"},
    {"main/materials", "main/window", "main/materials/materialimportdialog.cpp", "main/window/frmtest.h"},
    // main/settings -> main/window
    {"main/settings", "main/window", "main/settings/colorscheme.cpp", "main/window/frmtest.h"},
    {"main/settings", "main/window", "main/settings/form2.cpp", "main/window/frmtest.h"},
    // main/simplified -> main/viewer
    {"main/simplified", "main/viewer", "main/simplified/formjhb.cpp", "main/viewer/browser.h"},
    // main/simplified -> main/window
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/curtbutton.h"},
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/decorationsteps.h"},
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/frmtest.h"},
    // main/startup -> main/library
    {"main/startup", "main/library", "main/startup/openers.cpp", "main/library/filedialogs.h"},
    // main/startup -> main/settings
    {"main/startup", "main/settings", "main/startup/frmlogin.cpp", "main/settings/passworddigest.h"},
    {"main/startup", "main/settings", "main/startup/openers.cpp", "main/settings/form2.h"},
    // main/startup -> main/simplified
    {"main/startup", "main/simplified", "main/startup/openers.cpp", "main/simplified/formjhb.h"},
    // main/startup -> main/window
    {"main/startup", "main/window", "main/startup/openers.cpp", "main/window/frmtest.h"},
    // main/viewer -> main/simplified
    {"main/viewer", "main/simplified", "main/viewer/browser.cpp", "main/simplified/formjhb.h"},
    // main/viewer -> main/window
    {"main/viewer", "main/window", "main/viewer/browser.cpp", "main/window/frmtest.h"},
    // main/window -> main/library
    {"main/window", "main/library", "main/window/frmtest_favourites.cpp", "main/library/libraryfiles.h"},
    {"main/window", "main/library", "main/window/frmtest_library.cpp", "main/library/libraryfiles.h"},
    {"main/window", "main/library", "main/window/frmtest_materials.cpp", "main/library/libraryfiles.h"},
    // main/window -> main/settings
    {"main/window", "main/settings", "main/window/frmtest.cpp", "main/settings/colorscheme.h"},
    {"main/window", "main/settings", "main/window/frmtest.cpp", "main/settings/graphicalbutton.h"},
    {"main/window", "main/settings", "main/window/frmtest_autobackup.cpp", "main/settings/storesetting.h"},
    {"main/window", "main/settings", "main/window/frmtest_bars.cpp", "main/settings/storesetting.h"},
    {"main/window", "main/settings", "main/window/frmtest_commands.cpp", "main/settings/form2.h"},
    {"main/window", "main/settings", "main/window/frmtest_commands.cpp", "main/settings/form9.h"},
    {"main/window", "main/settings", "main/window/frmtest_decorations.cpp", "main/settings/storesetting.h"},
    // main/window -> main/startup
    {"main/window", "main/startup", "main/window/frmtest_autobackup.cpp", "main/startup/formqd.h"},
    // main/window -> main/viewer
    {"main/window", "main/viewer", "main/window/frmtest.cpp", "main/viewer/browser.h"},
    {"main/window", "main/viewer", "main/window/frmtest_commands.cpp", "main/viewer/browser.h"},
    {"main/window", "main/viewer", "main/window/frmtest_preview.cpp", "main/viewer/browser.h"},
};
