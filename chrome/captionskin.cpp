/*
 * Turns colour and font settings into a skinned caption attached to a form, and paints the
 * pictures it uses when none are supplied. For the main window, raw ini text is read first and
 * then parsed into options over built-in defaults; dialogs start from a fixed set instead. Either
 * set goes to the attach step, which configures a new caption object, hooks it to the form and
 * ties its lifetime to the form's destruction. The painted pictures follow the default geometry in
 * the options, so cell sizes and offsets must change in both places together.
 */
#include "chrome/captionskin.h"

#include "chrome/cneocaption.h"
#include "common/settingskeys.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>

std::optional<qint32> WholeNumberFromText(const QString &text)
{
    // Surrounding blanks are ignored, and text with nothing else in it counts as no number rather
    // than as zero.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        // A trailing "&" is accepted as part of the hex notation, so "&HFF&" gives 255. A bare
        // "&H" or "&H&" leaves no digits and is rejected below.
        QString digits = t.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        bool ok = false;
        const quint64 v = digits.toULongLong(&ok, 16);
        if (!ok || digits.isEmpty() || v > 0xFFFFFFFFull)
            return std::nullopt;
        // Going through quint32 keeps the bit pattern, so values with the top bit set come out
        // negative: "&H8000000F" becomes -2147483633, still recognisable as a system colour.
        return qint32(quint32(v));
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The range test has to precede the rounding, as the result must fit in 32 bits. NaN would
    // slip past both comparisons, hence the separate finiteness test.
    if (!ok || !std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0)
        return std::nullopt;
    // Fractions are rounded, halves away from zero: "10.5" gives 11 and "-10.5" gives -11.
    return qint32(std::lround(v));
}

CaptionSkinSettings ReadCaptionSkinSettings(const QString &iniPath)
{
    // Values stay as text here; parsing and the fallback to defaults happen in
    // MainWindowCaptionSkin.
    CaptionSkinSettings s;
    s.ControlBackColor = vex::ini::text(iniPath, vex::ini::ControlColour);
    s.MainMenuFontSize = vex::ini::text(iniPath, vex::ini::MainMenuFontSize);
    s.MenuTextColor = vex::ini::text(iniPath, vex::ini::MenuTextColour);
    s.SubMenuFontSize = vex::ini::text(iniPath, vex::ini::SubMenuFontSize);
    s.MenuFocusColor = vex::ini::text(iniPath, vex::ini::MenuFocusColour);
    s.SubMenuFontFace = vex::ini::text(iniPath, vex::ini::SubMenuFontFace);
    return s;
}

CaptionSkinOptions MainWindowCaptionSkin(const CaptionSkinSettings &settings)
{
    CaptionSkinOptions o;
    const auto control = WholeNumberFromText(settings.ControlBackColor);
    const auto text = WholeNumberFromText(settings.MenuTextColor);
    const auto focus = WholeNumberFromText(settings.MenuFocusColor);
    if (control)
        o.ActiveCaptionColor = *control;
    if (text)
        o.InActiveCaptionColor = *text;
    if (text)
        o.ActiveMenuColor = *text;
    if (focus)
        o.ActiveMenuColorOver = *focus;
    // 65280 is 0x00FF00, pure green, set whatever the settings hold.
    o.InActiveMenuColor = 65280;
    if (control)
        o.MenuBackgroundColor = *control;
    o.CaptionFontName = QStringLiteral("宋体");
    // Zero and negative sizes parse as numbers but are no usable point size, so they too leave the
    // default of 8.
    if (const auto size = WholeNumberFromText(settings.MainMenuFontSize); size && *size > 0)
        o.CaptionFontSize = *size;
    if (!settings.SubMenuFontFace.trimmed().isEmpty())
        o.MenuFontName = settings.SubMenuFontFace.trimmed();
    if (const auto size = WholeNumberFromText(settings.SubMenuFontSize); size && *size > 0)
        o.MenuFontSize = *size;
    return o;
}

CaptionSkinOptions DialogCaptionSkin()
{
    CaptionSkinOptions o;
    o.ActiveCaptionColor = 0xFFFFFF;
    o.InActiveCaptionColor = 0xC0C0C0;
    o.ActiveMenuColor = 0;
    o.ActiveMenuColorOver = 0;
    o.InActiveMenuColor = 0;
    // Red sits in the low byte of an OLE colour, so this packs to 0xCFCBCF, the same shade as the
    // default FormColor.
    o.MenuBackgroundColor = 207 | (203 << 8) | (207 << 16);
    o.CaptionFontName = QStringLiteral("宋体");
    o.CaptionFontSize = 9;
    o.MenuFontName = QStringLiteral("宋体");
    o.MenuFontSize = 9;
    return o;
}

cNeoCaption *AttachCaptionSkin(QWidget *form, QMenuBar *menuBar, const CaptionSkinOptions &options)
{
    // Colours and fonts are set before Attach, so the caption is fully configured by the time it
    // takes over the form.
    auto *caption = new cNeoCaption;
    caption->setActiveCaptionColor(options.ActiveCaptionColor);
    caption->setInActiveCaptionColor(options.InActiveCaptionColor);
    caption->setActiveMenuColor(options.ActiveMenuColor);
    caption->setActiveMenuColorOver(options.ActiveMenuColorOver);
    caption->setInActiveMenuColor(options.InActiveMenuColor);
    caption->setMenuBackgroundColor(options.MenuBackgroundColor);
    caption->CaptionFont().setFamily(options.CaptionFontName);
    // Qt refuses point sizes of zero or below, so sizes from options filled in elsewhere are
    // raised to at least 1.
    caption->CaptionFont().setPointSize(std::max(1, options.CaptionFontSize));
    caption->MenuFont().setFamily(options.MenuFontName);
    caption->MenuFont().setPointSize(std::max(1, options.MenuFontSize));
    try {
        // Each picture falls back on its own, so a form may supply just one. The geometry is
        // passed on unchanged even then; the built-in caption picture suits the default numbers,
        // with 19 by 20 cells and the inactive copy at column 400.
        caption->Attach(form, options.PicCaption.isNull() ? DefaultCaptionPicture() : options.PicCaption,
                        options.PicBorder.isNull() ? DefaultBorderPicture() : options.PicBorder,
                        options.lButtonWidth, options.lButtonHeight, options.lActiveLeftEnd,
                        options.lActiveRightStart, options.lActiveRightEnd, options.lInactiveOffset, menuBar);
    } catch (...) {
        // The lifetime connection is not made yet at this point, so a failed attach must free the
        // caption here before the caller sees the exception.
        delete caption;
        throw;
    }
    // Not the form's child: a form deletes its children in the middle of its
    // own destructor, and the caption's filters must stay on the form until
    // the last of them (menu bar, client widgets) is gone. The form's
    // destroyed() comes after that, so the caption goes then.
    QPointer<cNeoCaption> owned = caption;
    // The QPointer turns null if the caption is deleted earlier, which makes this delete harmless
    // instead of a double one.
    QObject::connect(form, &QObject::destroyed, [owned] { delete owned.data(); });
    if (options.FormColor) {
        // Reached only after a successful attach, so a failure leaves the form's palette as it
        // was.
        QPalette pal = form->palette();
        pal.setColor(QPalette::Window, *options.FormColor);
        form->setPalette(pal);
        form->setAutoFillBackground(true);
    }
    return caption;
}

// ---- the kit's own skin ----

namespace {

// Paints one 241 by 48 copy of the caption at column x0. Both gradients run vertically, so the
// same coordinates serve either copy; only the rectangles and the emblem move with x0.
void drawStrip(QPainter &p, int x0, const QColor &top, const QColor &bottom, const QColor &lower)
{
    // Upper half: the caption line; lower half: the menu bar's strip.
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(x0, 0, 241, 24), g);
    QLinearGradient l(0, 24, 0, 48);
    l.setColorAt(0, lower.lighter(108));
    l.setColorAt(1, lower);
    p.fillRect(QRect(x0, 24, 241, 24), l);
    p.fillRect(QRect(x0, 24, 241, 1), bottom.darker(130));
    // The ornament: an emblem where the window icon sits.
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gradient's centre lies three pixels up and left of the circle's, which puts the
    // highlight off centre and makes the emblem look rounded.
    QRadialGradient e(QPointF(x0 + 24, 24), 15);
    e.setColorAt(0, top.lighter(170));
    e.setColorAt(1, bottom);
    p.setBrush(e);
    p.setPen(QPen(lower, 1.5));
    p.drawEllipse(QPointF(x0 + 27, 27), 13, 13);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The right part closes the caption with a bevel.
    p.fillRect(QRect(x0 + 238, 0, 3, 48), bottom.darker(140));
}

// Paints one button with its glyph. Pressing swaps the light and dark edges and shifts the glyph
// one pixel right and down, so the button appears to sink.
void drawButtonCell(QPainter &p, const QRect &cell, int glyph, bool pressed)
{
    const QColor face = pressed ? QColor(90, 120, 190) : QColor(120, 150, 215);
    p.fillRect(cell, face);
    p.setPen(pressed ? QColor(40, 60, 120) : QColor(210, 225, 250));
    p.drawLine(cell.topLeft(), cell.topRight());
    p.drawLine(cell.topLeft(), cell.bottomLeft());
    p.setPen(pressed ? QColor(210, 225, 250) : QColor(40, 60, 120));
    p.drawLine(cell.bottomLeft(), cell.bottomRight());
    p.drawLine(cell.topRight(), cell.bottomRight());
    const QRect g = cell.adjusted(5, 5, -5, -5).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    p.setPen(QPen(Qt::white, 2));
    switch (glyph) {
    case 0:   // close
        p.drawLine(g.topLeft(), g.bottomRight());
        p.drawLine(g.topRight(), g.bottomLeft());
        break;
    case 1:   // restore
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(g.adjusted(3, 0, 0, -3));
        // Filling the front window with the face colour hides the part of the back window's
        // outline behind it, so this must come between the two outlines.
        p.fillRect(QRect(g.left(), g.top() + 3, g.width() - 3, g.height() - 3), face);
        p.drawRect(g.adjusted(0, 3, -3, 0));
        break;
    case 2:   // maximise
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(g.adjusted(0, 0, -1, -1));
        p.drawLine(g.left(), g.top() + 1, g.right() - 1, g.top() + 1);
        break;
    default:  // minimise
        p.drawLine(g.left(), g.bottom() - 1, g.right(), g.bottom() - 1);
        break;
    }
}

} // namespace

QImage DefaultCaptionPicture()
{
    // 641 wide so that the inactive copy's right part has its last column.
    QImage img(641, 48, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    QPainter p(&img);
    drawStrip(p, 0, QColor(58, 98, 178), QColor(22, 52, 128), QColor(236, 233, 222));
    drawStrip(p, 400, QColor(150, 150, 150), QColor(105, 105, 105), QColor(228, 228, 228));
    const int w = 19, h = 20;
    // Cells start at columns 241, 259, 278 and 297, indexed by the glyph numbers of
    // drawButtonCell. The first two share column 259, which is why drawing order matters. Row 0
    // holds the normal state and row 1, from y = 20, the pressed one.
    const int cells[4] = {241, 240 + w, 240 + 2 * w, 240 + 3 * w};
    for (int row = 0; row < 2; ++row) {
        for (int i = 3; i >= 0; --i)   // close last: its cell starts one column into the strip's end
            drawButtonCell(p, QRect(cells[i], row * h, w, h), i, row == 1);
    }
    return img;
}

QImage DefaultBorderPicture()
{
    const int bh = 10;
    // Tiles 0, 2, 3, 4 and 6 get drawn below; tiles 1 and 5 keep the plain fill.
    QImage img(7 * bh, bh, QImage::Format_RGB32);
    img.fill(QColor(207, 203, 207));
    QPainter p(&img);
    // Blends linearly over i = 0 to 9 in integer steps: shade(0) is (22, 52, 128), shade(3) is
    // (81, 104, 162) and shade(9) is (200, 210, 232). An index outside that range would leave the
    // blend.
    auto shade = [](int i) {   // outer edge dark, inner edge light
        const int t = 255 * i / 9;
        return QColor(22 + (200 - 22) * t / 255, 52 + (210 - 52) * t / 255, 128 + (232 - 128) * t / 255);
    };
    for (int i = 0; i < bh; ++i) {
        p.fillRect(QRect(0 * bh + i, 0, 1, bh), shade(i));            // left edge
        p.fillRect(QRect(4 * bh + (bh - 1 - i), 0, 1, bh), shade(i)); // right edge
        p.fillRect(QRect(3 * bh, bh - 1 - i, bh, 1), shade(i));       // bottom edge
    }
    for (int y = 0; y < bh; ++y) {
        for (int x = 0; x < bh; ++x) {
            // Corners: the darker of the two edges that meet there.
            img.setPixelColor(2 * bh + x, y, shade(std::min(x, bh - 1 - y)));
            img.setPixelColor(6 * bh + x, y, shade(std::min(bh - 1 - x, bh - 1 - y)));
        }
    }
    return img;
}
