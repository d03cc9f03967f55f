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
    // main/materials -> main/tools
    {"main/materials", "main/tools", "main/materials/browser2.cpp", "main/tools/pictureeditors.h"},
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
    // main/tools -> main/window
    {"main/tools", "main/window", "main/tools/externaleditors.cpp", "main/window/frmtest.h"},
    {"main/tools", "main/window", "main/tools/form1clipboard.cpp", "main/window/frmtest.h"},
    {"main/tools", "main/window", "main/tools/formgjbj.h", "main/window/frmtest.h"},
    {"main/tools", "main/window", "main/tools/formopenurl.h", "main/window/frmtest.h"},
    {"main/tools", "main/window", "main/tools/frmfind.cpp", "main/window/frmtest.h"},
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
    // main/window -> main/tools
    {"main/window", "main/tools", "main/window/frmtest_browserbar.cpp", "main/tools/formopenurl.h"},
    {"main/window", "main/tools", "main/window/frmtest_commands.cpp", "main/tools/externaleditors.h"},
    {"main/window", "main/tools", "main/window/frmtest_commands.cpp", "main/tools/form1clipboard.h"},
    {"main/window", "main/tools", "main/window/frmtest_commands.cpp", "main/tools/frmabout.h"},
    {"main/window", "main/tools", "main/window/frmtest_commands.cpp", "main/tools/frmfind.h"},
    {"main/window", "main/tools", "main/window/frmtest_editmenus.cpp", "main/tools/frmfind.h"},
    {"main/window", "main/tools", "main/window/frmtest_editmenus.cpp", "main/tools/htmltagtemplates.h"},
};
