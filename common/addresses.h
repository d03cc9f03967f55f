#pragma once

#include <QString>

namespace vex {

// The project's home page, opened by the launcher, the about box and the
// simplified window and offered first in the address box.
inline QString HomePageAddress() { return QStringLiteral("https://vexaly.example.org/"); }

// Where users write to the makers.
inline QString ContactMailAddress() { return QStringLiteral("mailto:vexaly@example.org"); }

} // namespace vex
