#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

namespace vex {

// Where a colour picker reads the cursor and the screen.
class ScreenSampler
{
public:
    virtual ~ScreenSampler() = default;

    // The cursor position in screen coordinates.
    virtual QPoint cursorPos() const = 0;

    // The colour value (&HBBGGRR) of the screen pixel at a screen point, or
    // nothing when the window system will not give it (no screen there, a
    // session that refuses screen reading).
    virtual std::optional<qint32> pixelAt(const QPoint &screenPos) = 0;
};

} // namespace vex
