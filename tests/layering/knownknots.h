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
    // main/simplified -> main/viewer
    {"main/simplified", "main/viewer", "main/simplified/formjhb.cpp", "main/viewer/browser.h"},
    // main/simplified -> main/window
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/curtbutton.h"},
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/decorationsteps.h"},
    {"main/simplified", "main/window", "main/simplified/formjhb.cpp", "main/window/frmtest.h"},
    // main/startup -> main/simplified
    {"main/startup", "main/simplified", "main/startup/openers.cpp", "main/simplified/formjhb.h"},
    // main/startup -> main/window
    {"main/startup", "main/window", "main/startup/openers.cpp", "main/window/frmtest.h"},
    // main/viewer -> main/simplified
    {"main/viewer", "main/simplified", "main/viewer/browser.cpp", "main/simplified/formjhb.h"},
    // main/viewer -> main/window
    {"main/viewer", "main/window", "main/viewer/browser.cpp", "main/window/frmtest.h"},
    // main/window -> main/startup
    {"main/window", "main/startup", "main/window/autobackup.cpp", "main/startup/formqd.h"},
    // main/window -> main/viewer
    {"main/window", "main/viewer", "main/window/frmtest.cpp", "main/viewer/browser.h"},
    {"main/window", "main/viewer", "main/window/frmtest_commands.cpp", "main/viewer/browser.h"},
    {"main/window", "main/viewer", "main/window/frmtest_preview.cpp", "main/viewer/browser.h"},
};
