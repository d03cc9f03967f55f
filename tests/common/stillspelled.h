#pragma once

// Files of the main program that still spell settings names, program-folder
// places or program file names of their own. The list only shrinks: a file
// that takes all its names from the catalogues must leave it.
inline constexpr const char *stillSpelled[] = {
    "main/settings/toolbarbuttons.cpp",
    "main/sounds/module1.cpp",
    "main/startup/frmlogin.cpp",
    "main/window/frmtest.cpp",
};
