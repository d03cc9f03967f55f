#pragma once

#include "platform/programfolder.h"

#include <QString>

namespace vex {

// What every program of the folder does first, once its application exists:
// one widget style on every desktop (so colour schemes look alike), the title
// of boxes that name none, the program folder, the system's font names, the
// Chinese locale and Qt's own texts in Chinese.
void PrepareProgram(const QString &title, const QString &programFolder = executableFolder());

} // namespace vex
