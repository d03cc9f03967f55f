#pragma once

#include <QImage>
#include <QLineEdit>
#include <QStyle>

namespace vex::test {

// Whether a line edit paints its whole text, read from painted pixels: a
// wide twin with the same font, frame, text and cursor paints the text
// unscrolled, so the edit must match the twin wherever it shows text, and
// the twin must paint nothing past the edit's own text area. Empty when the
// text shows whole; otherwise what went wrong.
inline QString lineEditClipping(QLineEdit *edit)
{
    const int inset = 3; // the frame and a pixel of margin
    auto paint = [edit](const QString &text, int width) {
        QLineEdit twin;
        twin.setAttribute(Qt::WA_DontShowOnScreen);
        twin.setFont(edit->font());
        twin.setPalette(edit->palette());
        twin.setFrame(edit->hasFrame());
        twin.setAlignment(edit->alignment());
        twin.setTextMargins(edit->textMargins());
        twin.setReadOnly(edit->isReadOnly());
        twin.setEnabled(edit->isEnabled());
        twin.resize(width, edit->height());
        twin.setText(text);
        twin.setCursorPosition(std::min<int>(edit->cursorPosition(), text.size()));
        twin.show();
        return twin.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // A centred or right-aligned text lies in the wide twin as far in from
    // its left as the edit's own does: compare the edit with that stretch.
    const int extra = edit->width() * 4;
    const int wide = edit->width() + extra;
    const Qt::Alignment across = QStyle::visualAlignment(edit->layoutDirection(), edit->alignment())
        & Qt::AlignHorizontal_Mask;
    const int offset = across & Qt::AlignHCenter ? extra / 2 : across & Qt::AlignRight ? extra : 0;
    const QImage twin = paint(edit->text(), wide);
    const QImage blank = paint(QString(), wide);
    const QImage own = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A focused edit may show its blinking cursor, which the twin never has.
    const QRect cursor = edit->hasFocus()
        ? edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().adjusted(-1, 0, 1, 0)
        : QRect();
    for (int y = inset; y < edit->height() - inset; ++y) {
        for (int x = inset; x < edit->width() - inset; ++x)
            if (own.pixel(x, y) != twin.pixel(offset + x, y) && !cursor.contains(x, y))
                return QStringLiteral("\"%1\" is scrolled or clipped at x %2").arg(edit->text()).arg(x);
        for (int x = inset; x < wide - inset; ++x) {
            if (x >= offset + inset && x < offset + edit->width() - inset)
                continue;
            if (twin.pixel(x, y) != blank.pixel(x, y))
                return QStringLiteral("\"%1\" runs past the %2 edge to x %3 of %4")
                    .arg(edit->text(), x < offset ? QStringLiteral("left") : QStringLiteral("right"))
                    .arg(x - offset).arg(edit->width());
        }
    }
    return {};
}

} // namespace vex::test
