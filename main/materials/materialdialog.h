#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;
class frmTest;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// What every material import and export dialog has: a drive and a folder
// list, 确定, a button that only closes, and the main window whose materials
// tab it serves.
class MaterialDialog : public QDialog
{
    Q_OBJECT

public:
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command2 = nullptr; // 关 闭 / 取 消

    void Command2_Click();

protected:
    MaterialDialog(frmTest *mainWindow, QWidget *parent);

    QPointer<frmTest> m_main;
};
