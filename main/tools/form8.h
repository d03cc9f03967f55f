#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLineEdit;
class QPushButton;
class frmTest;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// "图片导出后放在下面位置：": copies the picture selected on the materials
// tab into a folder.
class Form8 : public QDialog
{
    Q_OBJECT

public:
    explicit Form8(frmTest *mainWindow, QWidget *parent = nullptr);

    // The materials tab's "导出" for pictures: the dialog, modally.
    static void ShowModal(frmTest *mainWindow);

    QGroupBox *Frame1 = nullptr; // 请选择导出后图片要存放的位置：
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QLineEdit *Text3 = nullptr; // the target folder
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command2 = nullptr; // 取 消

    void Form_Load();
    void Dir1_Change();
    void Dir1_Click();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    QPointer<frmTest> m_main;
};
