#pragma once

#include <QColor>
#include <QtGlobal>

// A screen colour value is &HBBGGRR: red in the low byte.
struct ColorParts
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Splits a colour value the way the picker always did: red is the remainder
// by 256, blue the truncated quotient by 65536, green what lies between.
// Values that are not a colour give parts outside 0 to 255.
ColorParts SplitScreenColor(qint32 color);

// True for a value a slider of the picker can take.
constexpr bool IsColorComponent(int value) { return value >= 0 && value <= 255; }

// &HBBGGRR of a colour, and back.
qint32 ColorValue(const QColor &color);
qint32 ColorValue(int red, int green, int blue);
QColor ColorFromValue(qint32 value);
