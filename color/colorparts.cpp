#include "color/colorparts.h"

ColorParts SplitScreenColor(qint32 color)
{
    // Integer division and remainder truncate towards zero, as the old
    // arithmetic did, so a negative value yields a negative red part.
    ColorParts p;
    p.red = color % 256;
    p.blue = color / 65536;
    p.green = (color - p.blue * 65536 - p.red) / 256;
    return p;
}

qint32 ColorValue(int red, int green, int blue)
{
    return qint32((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

qint32 ColorValue(const QColor &color)
{
    return ColorValue(color.red(), color.green(), color.blue());
}

QColor ColorFromValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
