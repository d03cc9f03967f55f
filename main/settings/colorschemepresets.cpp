/*
 * Holds the fixed table of window styles and finds a style again from a stored colour. Both
 * finders go through findIn, which walks a list of captions in a given order and compares one
 * colour field, chosen by a member pointer. The table is built once and lives until the program
 * ends, so the pointers handed out stay valid. Callers may rely on a preset's position in the
 * table, so its order matters.
 */
#include "main/settings/colorschemepresets.h"

const QList<ColorSchemePreset> &ColorSchemePresets()
{
    // Each row gives the option's object name, the caption, the text, control and button colours,
    // then the button and panel pictures. The captions are also the keys that findIn searches by,
    // so a caption changed here must change in both order lists.
    static const QList<ColorSchemePreset> presets = {
        {QStringLiteral("Option12"), QStringLiteral("系统"), 14872060, 12768753, 12768753, QStringLiteral("123.jpg"), QStringLiteral("123.jpg")},
        {QStringLiteral("Option13"), QStringLiteral("青春"), 16710110, 16313282, 16710110, QStringLiteral("qingchun111.jpg"), QStringLiteral("qingchun.jpg")},
        {QStringLiteral("Option14"), QStringLiteral("古典"), 9547989, 6523072, 6523072, QStringLiteral("gudian.jpg"), QStringLiteral("gudian.jpg")},
        {QStringLiteral("Option15"), QStringLiteral("浪漫"), 15399419, 14740216, 12634842, QStringLiteral("BCG_009.JPG"), QStringLiteral("langmang.jpg")},
        {QStringLiteral("Option16"), QStringLiteral("淡雅"), 15269880, 13106416, 15269880, QStringLiteral("danya.jpg"), QStringLiteral("danya.jpg")},
        {QStringLiteral("Option17"), QStringLiteral("温馨"), 11263727, 10079470, 11263727, QStringLiteral("wenxin111.jpg"), QStringLiteral("wenxin.jpg")},
        {QStringLiteral("Option18"), QStringLiteral("热情"), 13159935, 10455000, 13159935, QStringLiteral("reqing.jpg"), QStringLiteral("reqing.jpg")},
        {QStringLiteral("Option19"), QStringLiteral("文静"), 15394027, 14735586, 15394027, QStringLiteral("wenjing.jpg"), QStringLiteral("wenjing.jpg")},
        {QStringLiteral("Option20"), QStringLiteral("纯洁"), 14351610, 11988981, 11988981, QStringLiteral("dianya.jpg"), QStringLiteral("dianya.jpg")},
        {QStringLiteral("Option21"), QStringLiteral("典雅"), 15455975, 14200782, 14200782, QStringLiteral("xxx1.jpg"), QStringLiteral("xxx1.jpg")},
        {QStringLiteral("Option22"), QStringLiteral("NET式"), 12497315, 10191471, 10191471, QStringLiteral("congyu.jpg"), QStringLiteral("congyu.jpg")},
        {QStringLiteral("Option23"), QStringLiteral("冰石"), 14408368, 14537122, 14537122, QStringLiteral("bingshi.jpg"), QStringLiteral("bingshi.jpg")},
        {QStringLiteral("Option24"), QStringLiteral("瀑布"), 14018272, 12373963, 12373963, QStringLiteral("pubu.jpg"), QStringLiteral("pubu.jpg")},
        {QStringLiteral("Option25"), QStringLiteral("XP式"), 14267293, 13671291, 13671291, QStringLiteral("nvhai.jpg"), QStringLiteral("nvhai.jpg")},
        {QStringLiteral("Option26"), QStringLiteral("ME式"), 14598816, 13607540, 13607540, QStringLiteral("me.jpg"), QStringLiteral("me.jpg")},
        {QStringLiteral("Option37"), QStringLiteral("草绿"), 12712408, 8840121, 8840121, QStringLiteral("cl.jpg"), QStringLiteral("cl.jpg")},
        {QStringLiteral("Option38"), QStringLiteral("银色"), 15196895, 15196896, 15196896, QStringLiteral("xxx2.jpg"), QStringLiteral("xxx2.jpg")},
    };
    return presets;
}

namespace {

// Returns the first preset, in the given caption order, whose chosen colour equals value. The
// qint32 is widened to double, which is exact, so a value with a fraction matches nothing.
const ColorSchemePreset *findIn(const char16_t *const order[], int n, double value,
                                qint32 ColorSchemePreset::*color)
{
    for (int i = 0; i < n; ++i)
        for (const ColorSchemePreset &p : ColorSchemePresets())
            if (p.caption == QStringView(order[i]) && double(p.*color) == value)
                return &p;
    return nullptr;
}

} // namespace

const ColorSchemePreset *FindPresetByControlColor(double value)
{
    // The count passed below must equal the number of captions here; a larger one would read past
    // the array.
    static const char16_t *const order[] = {u"青春", u"浪漫", u"古典", u"系统", u"淡雅", u"温馨", u"热情", u"文静", u"纯洁",
                                            u"典雅", u"ME式", u"XP式", u"瀑布", u"冰石", u"NET式", u"草绿", u"银色"};
    return findIn(order, 17, value, &ColorSchemePreset::controlColor);
}

// For example 16710110 finds 青春 here, while FindPresetByControlColor needs 16313282 for the same
// preset.
const ColorSchemePreset *FindPresetByButtonColor(double value)
{
    static const char16_t *const order[] = {u"古典", u"青春", u"浪漫", u"淡雅", u"温馨", u"文静", u"热情", u"系统", u"纯洁",
                                            u"典雅", u"ME式", u"XP式", u"瀑布", u"冰石", u"NET式", u"草绿", u"银色"};
    return findIn(order, 17, value, &ColorSchemePreset::buttonColor);
}

QString resetTextColorText() { return QStringLiteral("&H80000005"); }
// This text serves both the control key and the button key when the scheme is reset.
QString resetControlColorText() { return QStringLiteral("&H8000000F"); }

qint32 ColorValue(const QColor &color)
{
    // Red goes in the low byte and blue in the high one: red 222, green 249, blue 254 gives 222 +
    // 63744 + 16646144 = 16710110, the text colour of 青春.
    return qint32(color.red()) | (qint32(color.green()) << 8) | (qint32(color.blue()) << 16);
}
