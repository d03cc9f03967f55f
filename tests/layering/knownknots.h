#pragma once

// Includes that today tie folders into cycles: main, main/tools and
// main/settings all reach each other. They are listed one by one so that the
// knot can only shrink: an include between these folders that is not listed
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
    // main -> main/settings
    {"main", "main/settings", "main/frmtest.cpp", "main/settings/colorscheme.h"},
    {"main", "main/settings", "main/frmtest.cpp", "main/settings/graphicalbutton.h"},
    {"main", "main/settings", "main/frmtest_autobackup.cpp", "main/settings/storesetting.h"},
    {"main", "main/settings", "main/frmtest_bars.cpp", "main/settings/storesetting.h"},
    {"main", "main/settings", "main/frmtest_commands.cpp", "main/settings/form2.h"},
    {"main", "main/settings", "main/frmtest_commands.cpp", "main/settings/form9.h"},
    {"main", "main/settings", "main/frmtest_decorations.cpp", "main/settings/storesetting.h"},
    {"main", "main/settings", "main/openers.cpp", "main/settings/form2.h"},
    // main -> main/tools
    {"main", "main/tools", "main/frmtest_browserbar.cpp", "main/tools/formopenurl.h"},
    {"main", "main/tools", "main/frmtest_commands.cpp", "main/tools/externaleditors.h"},
    {"main", "main/tools", "main/frmtest_commands.cpp", "main/tools/form1clipboard.h"},
    {"main", "main/tools", "main/frmtest_commands.cpp", "main/tools/frmabout.h"},
    {"main", "main/tools", "main/frmtest_commands.cpp", "main/tools/frmfind.h"},
    {"main", "main/tools", "main/frmtest_editmenus.cpp", "main/tools/frmfind.h"},
    {"main", "main/tools", "main/openers.cpp", "main/tools/filedialogs.h"},
    // main/settings -> main
    {"main/settings", "main", "main/settings/colorscheme.cpp", "main/frmtest.h"},
    {"main/settings", "main", "main/settings/form2.cpp", "main/form6.h"},
    {"main/settings", "main", "main/settings/form2.cpp", "main/frmtest.h"},
    {"main/settings", "main", "main/settings/form2.cpp", "main/module1.h"},
    {"main/settings", "main", "main/settings/form2.cpp", "main/passworddigest.h"},
    {"main/settings", "main", "main/settings/form9.cpp", "main/module1.h"},
    // main/tools -> main
    {"main/tools", "main", "main/tools/browser2.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/browser2.h", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/externaleditors.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/externaleditors.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/filedialogs.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/filedialogs.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/filedialogs.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form10.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form10.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/form10.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form12.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form12.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/form12.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form1clipboard.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form1clipboard.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form3.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form3.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form4.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form4.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/form4.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form5.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form5.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/form5.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form7.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form7.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/form7.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/form8.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/form8.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/formgjbj.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/formgjbj.h", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/formopenurl.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/formopenurl.h", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/formzy.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/formzy.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/formzy.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/frmfind.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/frmfind.cpp", "main/htmltagtemplates.h"},
    {"main/tools", "main", "main/tools/frmfind.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/materialdialog.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/materialdialog.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/materialexportdialog.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/materialexportdialog.cpp", "main/module1.h"},
    {"main/tools", "main", "main/tools/materialimportdialog.cpp", "main/frmtest.h"},
    {"main/tools", "main", "main/tools/materialimportdialog.cpp", "main/libraryfiles.h"},
    {"main/tools", "main", "main/tools/materialimportdialog.cpp", "main/module1.h"},
    // main/tools -> main/settings
    {"main/tools", "main/settings", "main/tools/browser2.cpp", "main/settings/storesetting.h"},
};
