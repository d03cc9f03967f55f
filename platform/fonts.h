#pragma once

#include <QString>

namespace vex {

// The font faces the programs name ("宋体", "黑体", "隶书", ...) mapped onto
// the CJK fonts Debian installs, so that a stored face always draws Chinese.
void InstallFontSubstitutions();

// The installed family a stored face is drawn with.
QString substituteFontFamily(const QString &face);

} // namespace vex
