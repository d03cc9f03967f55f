/*
 * Moves a group box title right when its first visible character would start before m_clearX, and
 * leaves other geometry to the base style.
 */
#include "main/window/titleclearstyle.h"

#include <QApplication>
#include <QStyleOption>

TitleClearStyle::TitleClearStyle(int clearX)
    : QProxyStyle(QApplication::style()->name())
    , m_clearX(clearX)
{
}

QRect TitleClearStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                      const QWidget *widget) const
{
    QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
    const auto *box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
    if (control != CC_GroupBox || sub != SC_GroupBoxLabel || !box || box->text.isEmpty())
        return r;
    // The title's own leading blanks count towards the clearance.
    qsizetype blanks = 0;
    while (blanks < box->text.size() && box->text.at(blanks).isSpace())
        ++blanks;
    // With m_clearX 62, a title at 9 and 8 pixels of blanks, firstVisible is 17 and the shift 45.
    const int firstVisible = r.left() + box->fontMetrics.horizontalAdvance(box->text.left(blanks));
    if (firstVisible < m_clearX)
        r.translate(m_clearX - firstVisible, 0);
    return r;
}
