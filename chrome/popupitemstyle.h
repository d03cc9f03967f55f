#pragma once

#include <QProxyStyle>

class cMenuBar;

// Owner drawing of popup items: set on a popup only while its menu loop
// lasts. Sizes and places items in the popup's own columns and paints them in
// the menu bar's colours and popup font.
class PopupItemStyle : public QProxyStyle
{
    Q_OBJECT

public:
    PopupItemStyle(QStyle *base, cMenuBar *bar);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    // One text of an item: embossed when disabled.
    static void DrawItemText(QPainter *p, const QString &text, const QRect &rect, bool disabled, int flags,
                             const QColor &color);

private:
    cMenuBar *m_bar;
};
