/*
 * Turns a blue-green-red number into web text by swapping its hex pairs.
 */
#include "common/module5.h"

QString WebColorText(qint32 color)
{
    QString hex = QString::number(static_cast<quint32>(color), 16).toUpper();
    while (hex.size() < 6)
        hex.prepend(QLatin1Char('0'));
    // 255 is padded to 0000FF and gives #FF0000.
    return QLatin1Char('#') + hex.right(2) + hex.mid(2, 2) + hex.left(2);
}
