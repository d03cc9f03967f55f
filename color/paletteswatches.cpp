/*
 * Flattens a constant 5 by 8 table into one row-by-row list of swatches. The list is built on the
 * first PaletteSwatches call, and later calls return a reference to that same list.
 */
#include "color/paletteswatches.h"

namespace {

// The number is stored because the position does not yield it: column 1 reads 41, 2, 5, 4, 3
// downwards.
struct Cell
{
    int number;
    QRgb color;
};

// Row by row, left to right.
constexpr Cell kGrid[5][8] = {
    {{41, 0xFFC0FF}, {6, 0xC0C0FF}, {11, 0xC0FFFF}, {16, 0xC0FFC0},
     {21, 0xFFFFC0}, {26, 0xFFE0C0}, {31, 0xFFC0C0}, {36, 0xFFFFFF}},
    {{2, 0xFF80FF}, {7, 0x8080FF}, {12, 0x80FFFF}, {17, 0x80FF80},
     {22, 0xFFFF80}, {27, 0xFFC080}, {32, 0xFF8080}, {37, 0xE0E0E0}},
    {{5, 0xFF00FF}, {10, 0x0000FF}, {15, 0x00FFFF}, {20, 0x00FF00},
     {25, 0xFFFF00}, {30, 0xFF8000}, {35, 0xFF0000}, {40, 0xC0C0C0}},
    {{4, 0xC000C0}, {9, 0x0000C0}, {14, 0x00C0C0}, {19, 0x00C000},
     {24, 0xC0C000}, {29, 0xC04000}, {34, 0xC00000}, {39, 0x808080}},
    {{3, 0x800080}, {8, 0x000080}, {13, 0x008080}, {18, 0x008000},
     {23, 0x808000}, {28, 0x804000}, {33, 0x800000}, {38, 0x000000}},
};

QList<PaletteSwatch> buildSwatches()
{
    QList<PaletteSwatch> swatches;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column) {
            const Cell &c = kGrid[row][column];
            // Zero-based indices become 1-based cells, and qRgb adds the opaque alpha the table
            // leaves out: 0xFFC0FF becomes 0xFFFFC0FF.
            swatches.append({c.number, column + 1, row + 1, qRgb(qRed(c.color), qGreen(c.color), qBlue(c.color))});
        }
    return swatches;
}

} // namespace

const QList<PaletteSwatch> &PaletteSwatches()
{
    static const QList<PaletteSwatch> swatches = buildSwatches();
    return swatches;
}
