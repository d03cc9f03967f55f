#include "main/settings/graphicalbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

GraphicalButton::GraphicalButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void GraphicalButton::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent *event)
{
    if (m_picture.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    // The bevel stays visible around the face; a pressed button moves its
    // face one pixel down and to the right, as the old buttons did.
    const int bevel = 2;
    const QPoint pressed = isDown() || isChecked() ? QPoint(1, 1) : QPoint();
    p.save();
    p.setClipRect(rect().adjusted(bevel, bevel, -bevel, -bevel));
    p.drawPixmap(QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2) + pressed, m_picture);
    p.restore();

    opt.rect.translate(pressed);
    p.drawControl(QStyle::CE_PushButtonLabel, opt);
}
