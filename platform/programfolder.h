#pragma once

#include <QString>

namespace vex {

// The folder of the running main program. Every program receives it once at
// start (tests set a temporary copy) and every fixed path hangs from it.
void setAppPath(const QString &folder);
QString AppPath();

// AppPath() + "/" + relative, where "\" in the relative path becomes "/".
QString AppFile(const QString &relative);

// The settings file of the program folder.
QString IniPath();

// The folder of the running executable (the program folder of the main
// program; the programs in subfolders climb out of them themselves).
QString executableFolder();

} // namespace vex
