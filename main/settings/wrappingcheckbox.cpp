/*
 * Paints a check box in two steps: the style draws it without its caption, then the caption is
 * drawn word-wrapped beside the indicator.
 */
#include "main/settings/wrappingcheckbox.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

WrappingCheckBox::WrappingCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    // The indicator stands at the top, beside the first line of the caption.
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int lineHeight = fontMetrics().height();
    // Styles usually centre the indicator in the given rectangle; cutting that to one line keeps
    // it from sinking to the middle of a tall box.
    opt.rect.setHeight(qMax(indicator.height(), lineHeight));
    style()->drawControl(QStyle::CE_CheckBox, &opt, &p, this);

    // right() is the last pixel inside the indicator, hence the 1: a right() of 15 and a spacing
    // of 6 start the caption at 22.
    const int left = indicator.right() + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this) + 1;
    const QRect textRect(left, 0, width() - left, height());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    // Clicks on the further caption lines count as well.
    return rect().contains(pos);
}
