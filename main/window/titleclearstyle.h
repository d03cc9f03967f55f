#pragma once

#include <QProxyStyle>

// A group box style whose title's first visible character starts no further
// left than a given x: small pictures sitting on the frame's top line to
// the left would otherwise be drawn over the title's first characters.
class TitleClearStyle : public QProxyStyle
{
public:
    explicit TitleClearStyle(int clearX);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;

private:
    int m_clearX;
};
