#pragma once

#include "main/materials/materialtablink.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "为图片改名": renames the picture selected on the materials tab inside the
// picture materials, with a name and a choice of extension.
class Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit Form5(MaterialTabLink tab, QWidget *parent = nullptr);

    // The materials tab's "改名" for pictures: the dialog, modally.
    static void ShowModal(const MaterialTabLink &tab, QWidget *owner);

    QGroupBox *Frame1 = nullptr; // 请输入新名称：
    QLineEdit *Text1 = nullptr;
    QGroupBox *Frame2 = nullptr; // 图片格式为：
    QRadioButton *Option1 = nullptr; // .gif
    QRadioButton *Option3 = nullptr; // .jpg
    QRadioButton *Option4 = nullptr; // .dib
    QRadioButton *Option2 = nullptr; // .bmp, never visible
    QPushButton *Command1 = nullptr; // 确定
    QPushButton *Command2 = nullptr; // 取消
    QPushButton *Command3 = nullptr; // 警告

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The extension of the ticked option.
    QString chosenExtension() const;

private:
    bool renamePicture();

    MaterialTabLink m_tab;
};
