#pragma once

#include "platform/screensampler.h"

// Reads the real cursor and grabs one pixel of the screen. A grab of the
// whole screen sees what the user sees, captions and borders of other
// windows included.
class QtScreenSampler : public vex::ScreenSampler
{
public:
    QPoint cursorPos() const override;
    std::optional<qint32> pixelAt(const QPoint &screenPos) override;
};

// The sampler in use: a test's stand-in (platform/seams.h), else the real one.
vex::ScreenSampler *activeScreenSampler();
