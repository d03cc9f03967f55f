#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class frmTest;

namespace vex {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace vex

// "导入音乐": copies music files into the music materials; it stays open for
// the next one.
class Form12 : public QDialog
{
    Q_OBJECT

public:
    explicit Form12(frmTest *mainWindow, QWidget *parent = nullptr);

    // The materials tab's "导入" for music: the dialog, modally.
    static void ShowModal(frmTest *mainWindow);

    vex::DriveListBox *Drive1 = nullptr;
    vex::DirListBox *Dir1 = nullptr;
    QLabel *Label1 = nullptr;
    vex::FileListBox *File1 = nullptr;
    QLineEdit *Text1 = nullptr; // full path of the clicked file, out of sight
    QGroupBox *Frame1 = nullptr; // 音乐格式：
    QRadioButton *Option1 = nullptr; // .MID
    QRadioButton *Option3 = nullptr; // .AVI
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command2 = nullptr; // 关 闭

    void Option1_Click();
    void Option3_Click();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    bool importMusic();

    QPointer<frmTest> m_main;
};
