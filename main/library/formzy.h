#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class frmTest;

// "请选择要转移到的目标：": moves the effect selected on the effect tab into
// another category.
class Formzy : public QDialog
{
    Q_OBJECT

public:
    explicit Formzy(frmTest *mainWindow, QWidget *parent = nullptr);

    // The effect tab's "转移": the dialog over the main window, modally.
    static void ShowModal(frmTest *mainWindow);

    QGroupBox *Frame1 = nullptr;     // 请选择要转移到：
    QRadioButton *Option1 = nullptr; // 跟踪目标
    QRadioButton *Option2 = nullptr; // 不跟踪目标
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr; // 确定
    QPushButton *Command2 = nullptr; // 取消

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    bool moveEffect();

    QPointer<frmTest> m_main;
};
