#pragma once

namespace ostrel {

// One request to the desktop to open the makers' home page in the default
// browser. Whether the desktop could do it is not looked at: there is nobody
// to tell.
void OpenHomePage();

// The whole program: the hidden form loads, opens the home page and unloads,
// and with no form left the program is done. Returns the exit code. Goes
// through the launcher seam (vex::ShellOpen), so a test that installs a
// recorder sees the request and nothing is opened.
int RunHomePageLauncher();

} // namespace ostrel
