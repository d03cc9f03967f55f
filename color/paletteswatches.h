#pragma once

#include <QList>
#include <QRgb>

// One of the palette's 40 fixed swatches: its control number (Picture2 to
// Picture41), its grid cell (1-based) and its colour.
struct PaletteSwatch
{
    int number = 0;
    int column = 0;
    int row = 0;
    QRgb color = 0;
};

// Eight columns (magenta, blue, cyan, green, yellow, orange, red, grey), each
// from a light tint at the top to a dark shade at the bottom; five rows.
const QList<PaletteSwatch> &PaletteSwatches();

// Place of a grid cell in twips inside the swatch frame.
constexpr int swatchLeftTwips(int column) { return 120 + 480 * (column - 1); }
constexpr int swatchTopTwips(int row) { return 240 + 360 * (row - 1); }
constexpr int kSwatchWidthTwips = 375;
constexpr int kSwatchHeightTwips = 255;
