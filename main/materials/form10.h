#pragma once

#include "main/materials/materialimportdialog.h"

class QRadioButton;

// "导入图片": copies pictures from anywhere into the picture materials; it
// stays open for the next one.
class Form10 : public MaterialImportDialog
{
    Q_OBJECT

public:
    explicit Form10(MaterialTabLink tab, QWidget *parent = nullptr);

    // The materials tab's "导入" for pictures: the dialog, modally.
    static void ShowModal(const MaterialTabLink &tab, QWidget *owner);

    // Frame1: 图片格式：
    QRadioButton *Option1 = nullptr; // .gif
    QRadioButton *Option3 = nullptr; // .jpg
    QRadioButton *Option2 = nullptr; // .bmp
    QRadioButton *Option4 = nullptr; // " 全部"
    QPushButton *Command4 = nullptr; // 预 览
    QPushButton *Command3 = nullptr; // 说 明
    QPushButton *Command5 = nullptr; // 搜 索

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Drive1_Change();
    void File1_Click();
    void File1_DblClick();
    void Command1_Click();
    void Command4_Click();
    void Command3_Click();
    void Command5_Click();
};
