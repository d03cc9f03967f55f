#include "chrome/popupitemstyle.h"

#include "chrome/cmenubar.h"
#include "chrome/mdeclares.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

PopupItemStyle::PopupItemStyle(QStyle *base, cMenuBar *bar) : QProxyStyle(base), m_bar(bar)
{
    setObjectName(QStringLiteral("vexPopupItemStyle"));
}

QSize PopupItemStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                       const QWidget *widget) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const cMenuBar::PopupColumns *cols = m_bar ? m_bar->ColumnsOf(widget) : nullptr;
    if (type != CT_MenuItem || !mi || !cols)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // 24 for the check column, 8 between text and shortcut, 6 at the right.
    const int width = cols->shortcutWidth > 0 ? cols->textWidth + cols->shortcutWidth + 38 : cols->textWidth + 30;
    if (mi->menuItemType == QStyleOptionMenuItem::Separator)
        return QSize(width, 6);
    return QSize(width, cols->itemHeight + 8);
}

void PopupItemStyle::DrawItemText(QPainter *p, const QString &text, const QRect &rect, bool disabled, int flags,
                                  const QColor &color)
{
    if (disabled) {
        p->setPen(ColorFromOle(qint32(0x80000014)));   // 3-D highlight
        p->drawText(rect.translated(1, 1), flags, text);
        p->setPen(ColorFromOle(qint32(0x80000010)));   // button shadow
        p->drawText(rect, flags, text);
        return;
    }
    p->setPen(color);
    p->drawText(rect, flags, text);
}

void PopupItemStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    const auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const cMenuBar::PopupColumns *cols = m_bar ? m_bar->ColumnsOf(widget) : nullptr;
    if (element == CE_MenuEmptyArea && cols) {
        painter->fillRect(option->rect, ColorFromOle(m_bar->MenuBackgroundColor()));
        return;
    }
    if (element != CE_MenuItem || !mi || !cols) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    const int W = r.width(), H = r.height();
    const QPalette pal = QApplication::palette();
    painter->save();
    painter->translate(r.topLeft());
    painter->fillRect(QRect(0, 0, W, H), ColorFromOle(m_bar->MenuBackgroundColor()));

    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        const int top = (H - 2) / 2;
        qDrawShadeLine(painter, QPoint(8, top), QPoint(W - 8, top), pal, true, 1, 0);
        painter->restore();
        return;
    }

    const bool disabled = !(option->state & State_Enabled);
    const bool highlighted = option->state & State_Selected;
    const bool marked = mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked;
    const bool radio = mi->checkType == QStyleOptionMenuItem::Exclusive;
    const QColor color = ColorFromOle(highlighted ? m_bar->ActiveMenuColorOver() : m_bar->ActiveMenuColor());
    painter->setFont(m_bar->PopupFont());

    if (marked) {
        const QRect box(QPoint(6, 4), QPoint(H - 1 - 1, H - 4 - 1));
        qDrawShadeRect(painter, box, pal, true, 1);
        // The glyphs the desktop draws with its symbol font: a tick, or a dot
        // for an item of a group.
        painter->setRenderHint(QPainter::Antialiasing, true);
        const QColor glyph = disabled ? ColorFromOle(qint32(0x80000010)) : color;
        const QPointF c = QRectF(box).center();
        if (radio) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(glyph);
            painter->drawEllipse(c, 2.5, 2.5);
        } else {
            QPainterPath tick;
            tick.moveTo(c.x() - 3.5, c.y());
            tick.lineTo(c.x() - 1, c.y() + 2.5);
            tick.lineTo(c.x() + 3.5, c.y() - 2.5);
            painter->setPen(QPen(glyph, 1.6));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(tick);
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
    }

    QString text = mi->text;
    QString shortcut;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = text.mid(tab + 1);
        text = text.left(tab);
    }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    DrawItemText(painter, text, QRect(24, 0, W - 24, H), disabled, flags, color);
    if (!shortcut.isEmpty()) {
        const int x = 24 + cols->textWidth + 8;
        DrawItemText(painter, shortcut, QRect(x, 0, std::max(0, W - x), H), disabled, flags, color);
    }
    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
        QStyleOption arrow = *option;
        arrow.rect = QRect(W - 14, (H - 8) / 2, 8, 8);
        arrow.palette.setColor(QPalette::ButtonText, color);
        arrow.palette.setColor(QPalette::WindowText, color);
        QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }
    if (highlighted && !disabled)
        qDrawShadeRect(painter, QRect(2, 0, W - 4, H), pal, false, 1);
    painter->restore();
}

void PopupItemStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    if ((element == PE_PanelMenu || element == PE_FrameMenu) && m_bar && m_bar->ColumnsOf(widget)) {
        if (element == PE_PanelMenu)
            painter->fillRect(option->rect, ColorFromOle(m_bar->MenuBackgroundColor()));
        qDrawShadeRect(painter, option->rect, QApplication::palette(), false, 1);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
