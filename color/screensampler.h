#pragma once

#include <QPoint>
#include <QtGlobal>

#include <optional>

// Where the picker reads the cursor and the screen. The real one asks the
// window system; tests install their own so that a drag can be scripted.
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

// Reads the real cursor and grabs one pixel of the screen. A grab of the
// whole screen sees what the user sees, captions and borders of other
// windows included.
class QtScreenSampler : public ScreenSampler
{
public:
    QPoint cursorPos() const override;
    std::optional<qint32> pixelAt(const QPoint &screenPos) override;
};

// The sampler in use: the installed one, else the real one.
ScreenSampler *activeScreenSampler();

// Test seam; nullptr restores the real sampler.
void setScreenSampler(ScreenSampler *sampler);
