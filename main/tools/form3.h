#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class frmTest;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// "导出音乐": copies the music file selected on the materials tab into a
// folder.
class Form3 : public QDialog
{
    Q_OBJECT

public:
    explicit Form3(frmTest *mainWindow, QWidget *parent = nullptr);

    // The materials tab's "导出" for music: the dialog, modally.
    static void ShowModal(frmTest *mainWindow);

    QGroupBox *Frame1 = nullptr; // 音乐导出后放在下面位置：
    QLabel *Label1 = nullptr;
    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QLineEdit *Text3 = nullptr; // the target folder, read-only
    QPushButton *Command1 = nullptr; // 确定
    QPushButton *Command2 = nullptr; // 取消

    void Form_Load();
    void Dir1_Change();
    void Drive1_Change();
    void Command1_Click();
    void Command2_Click();

private:
    QPointer<frmTest> m_main;
};
