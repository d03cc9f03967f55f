#pragma once

#include <QColor>
#include <QList>
#include <QString>


// One window style of the settings centre: its option button, its caption,
// the three colours it stores (&HBBGGRR values) and the pictures the main
// window's buttons and tab panels wear with it.
struct ColorSchemePreset
{
    QString option;        // objectName of its option button
    QString caption;
    qint32 textColor;      // 文本背景颜色
    qint32 controlColor;   // 控件背景颜色
    qint32 buttonColor;    // 按钮背景颜色
    QString buttonPicture; // under 动画图片\ico\ of the program folder
    QString panelPicture;
};

// The seventeen presets in the order of their option buttons (Option12 …
// Option26, Option37, Option38). Their control colours are all different, and
// so are their button colours.
const QList<ColorSchemePreset> &ColorSchemePresets();

// The preset a stored control colour stands for, tried in the settings
// centre's order; nullptr for a custom colour.
const ColorSchemePreset *FindPresetByControlColor(double value);
// The preset whose pictures a stored button colour asks for, tried in the
// order of the picture table; nullptr for a custom colour.
const ColorSchemePreset *FindPresetByButtonColor(double value);

// What the three colour keys hold after a reset: the system colours of a
// window background and of a button face.
QString resetTextColorText();   // "&H80000005"
QString resetControlColorText(); // "&H8000000F"

// The &HBBGGRR value of a colour.
qint32 ColorValue(const QColor &color);
