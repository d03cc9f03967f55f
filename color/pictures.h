#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QSize>

// The picker's pictures, drawn here rather than shipped as files.

// The pipette, 32 × 32, its tip at (8, 23).
QImage PipetteImage();

// The pipette as a mouse pointer, hot spot on its tip.
QCursor PipetteCursor();

// The picker's own window icon, 32 × 32.
QIcon PickerIcon();

// A hue spectrum to pick colours from: hues from red round to red again
// left to right, white at the top through the pure hues to black at the
// bottom.
QImage SpectrumImage(const QSize &size);
