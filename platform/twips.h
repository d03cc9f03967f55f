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

// A window's width and height as the forms give them are its outer size,
// caption and border included. Qt sizes the client area (the window manager
// adds a frame of its own), so the forms take off what the fixed single
// border and caption they were drawn with would have covered.
constexpr int kCaptionTwips = 300;
constexpr int kBorderTwips = 45;

inline QSize clientSizeOfWindow(int widthTwips, int heightTwips)
{
    return QSize(twips(widthTwips - 2 * kBorderTwips), twips(heightTwips - kCaptionTwips - 2 * kBorderTwips));
}

} // namespace vex
