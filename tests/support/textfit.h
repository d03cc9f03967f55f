#pragma once

#include <QImage>
#include <QLineEdit>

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
    const int wide = edit->width() * 4;
    const QImage twin = paint(edit->text(), wide);
    const QImage blank = paint(QString(), wide);
    const QImage own = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = inset; y < edit->height() - inset; ++y) {
        for (int x = inset; x < edit->width() - inset; ++x)
            if (own.pixel(x, y) != twin.pixel(x, y))
                return QStringLiteral("\"%1\" is scrolled or clipped at x %2").arg(edit->text()).arg(x);
        for (int x = edit->width() - inset; x < wide; ++x)
            if (twin.pixel(x, y) != blank.pixel(x, y))
                return QStringLiteral("\"%1\" runs past the right edge to x %2 of %3")
                    .arg(edit->text()).arg(x).arg(edit->width());
    }
    return {};
}

} // namespace vex::test
