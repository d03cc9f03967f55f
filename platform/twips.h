#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vex {

// Layouts are kept in twips as the forms were drawn; one logical pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t) { return t / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}
inline QSize twipsSize(int width, int height) { return QSize(twips(width), twips(height)); }
inline QPoint twipsPoint(int left, int top) { return QPoint(twips(left), twips(top)); }

} // namespace vex
