/*
 * Paints a push button by hand on top of QAbstractButton, which supplies the click, the focus and
 * the pressed state. The colour and appearance setters and the mouse handlers store a value and
 * call update(), leaving all drawing to paintEvent. There the face colour is settled first, then
 * the chosen appearance is drawn with it, and the caption and focus frame go on top.
 */
#include "main/window/curtbutton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

CurtButton::CurtButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

CurtButton::CurtButton(const QString &caption, QWidget *parent)
    : CurtButton(parent)
{
    setText(caption);
}

void CurtButton::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

void CurtButton::setHoverColor(const QColor &color)
{
    m_hoverColor = color;
    update();
}

void CurtButton::setEdgeColor(const QColor &color)
{
    m_edgeColor = color;
    update();
}

void CurtButton::setAppearance(int appearance)
{
    // The range check happens on storing, so a value such as 7 also reads back from Appearance()
    // as 3.
    m_appearance = (appearance >= Flat && appearance <= Soft) ? appearance : Soft;
    update();
}

QColor CurtButton::fromColorValue(qint32 value)
{
    // The low byte is red: 0xFF8000 gives red 0, green 128, blue 255. Bits above the lowest 24 are
    // masked away.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QSize CurtButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 16, fm.height() + 10);
}

QSize CurtButton::minimumSizeHint() const
{
    return sizeHint();
}

void CurtButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CurtButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CurtButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A checkable button that is checked keeps the pressed look after the mouse is released.
    const bool down = isDown() || isChecked();
    // The face follows the palette (colour schemes reach the button) until
    // the mouse comes over it.
    QColor face = m_hovered && isEnabled() ? m_hoverColor : palette().color(QPalette::Button);
    if (down)
        face = face.darker(112);

    // Half-pixel insets put a one-pixel edge exactly on the outer pixels.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPen edge(m_edgeColor, 1);

    switch (m_appearance) {
    case Flat:
        p.fillRect(rect(), face);
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawRect(outline);
        break;
    case Raised: {
        p.fillRect(rect(), face);
        const QRectF inner = outline.adjusted(1, 1, -1, -1);
        // Pressing swaps the two bevel shades: the top and left lines turn dark and the bottom and
        // right ones light, so the face looks sunken.
        const QColor light = down ? face.darker(140) : face.lighter(150);
        const QColor dark = down ? face.lighter(150) : face.darker(140);
        p.setPen(QPen(light, 1));
        p.drawLine(inner.topLeft(), inner.topRight());
        p.drawLine(inner.topLeft(), inner.bottomLeft());
        p.setPen(QPen(dark, 1));
        p.drawLine(inner.bottomLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomRight());
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawRect(outline);
        break;
    }
    case Rounded:
    case Soft:
    default: {
        p.setRenderHint(QPainter::Antialiasing);
        const qreal radius = m_appearance == Rounded ? 5.0 : 3.0;
        QPainterPath path;
        path.addRoundedRect(outline, radius, radius);
        if (m_appearance == Soft) {
            QLinearGradient g(outline.topLeft(), outline.bottomLeft());
            // Pressing also turns the gradient round, from light above and dark below to the
            // reverse.
            g.setColorAt(0.0, down ? face.darker(105) : face.lighter(118));
            g.setColorAt(0.5, face);
            g.setColorAt(1.0, down ? face.lighter(110) : face.darker(108));
            p.fillPath(path, g);
        } else {
            p.fillPath(path, face);
        }
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        // Smoothing goes off again so that the dotted focus frame stays sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    }
    }

    QRect textRect = rect();
    if (down)
        textRect.translate(1, 1);
    p.setFont(font());
    p.setPen(isEnabled() ? m_foreColor : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        QPen focus(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's right and bottom edges, hence
        // 4 there against 3. On a button 100 wide it covers columns 3 to 96, leaving three free on
        // both sides.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}
