#pragma once

#include "platform/commondialogstate.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
struct ExternalEditor;

namespace vex {
class RichTextBox;
}

// The choice of an external web editor for the editor's text ("编辑"),
// shown modally by the main window's "高级编辑" (see AdvancedEdit()).
class Formgjbj : public QDialog
{
    Q_OBJECT

public:
    // editor: the text to hand over (the main window's text1).
    explicit Formgjbj(vex::RichTextBox *editor, QWidget *parent = nullptr);

    // Heights of the window: without and with the advanced frame.
    static constexpr int kShortHeight = 3945;
    static constexpr int kTallHeight = 5490;
    static constexpr int kWidth = 6495;

    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr; // FrontPage
    QRadioButton *Option2 = nullptr; // Dreamweaver
    QRadioButton *Option5 = nullptr; // MS Word
    QRadioButton *Option3 = nullptr; // MS 记事本
    QRadioButton *Option4 = nullptr; // 自定义:
    QPushButton *Command2 = nullptr;  // 设置 FrontPage
    QPushButton *Command3 = nullptr;  // 设置 Dreamweaver
    QPushButton *Command5 = nullptr;  // 设置 MS Word
    QPushButton *Command4 = nullptr;  // 设置 Notepad
    QPushButton *Command6 = nullptr;  // 设置 自定义
    QPushButton *Command15 = nullptr; // 2K
    QPushButton *Command14 = nullptr; // XP
    QPlainTextEdit *Text1 = nullptr;  // the command path last read or chosen
    QLabel *Label1 = nullptr;

    QGroupBox *Frame2 = nullptr;
    QPushButton *Command7 = nullptr;  // 立即确定
    QPushButton *Command10 = nullptr; // 选择确定

    QGroupBox *Frame3 = nullptr;
    QPushButton *Command11 = nullptr; // 使用帮助
    QPushButton *Command1 = nullptr;  // 高级设置
    QPushButton *Command9 = nullptr;  // 重置
    QPushButton *Command8 = nullptr;  // 取消

    QGroupBox *Frame4 = nullptr;      // 高级设置
    QLabel *Label2 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command12 = nullptr; // 确定
    QPushButton *Command13 = nullptr; // 取消

    CommonDialogState dlgRTFDialogs{QStringLiteral("dlgRTFDialogs"), {}};
    CommonDialogState dlgRTFDialogs2{QStringLiteral("dlgRTFDialogs2"), {}};

    void Form_Load();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Command7_Click();  // 立即确定
    void Command10_Click(); // 选择确定
    void Command14_Click(); // XP
    void Command15_Click(); // 2K
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command4_Click();
    void Command6_Click();
    void Command9_Click();  // 重置
    void Command1_Click();  // 高级设置
    void Command12_Click(); // 确定 of 高级设置
    void Command13_Click(); // 取消 of 高级设置
    void Combo1_Click();
    void Command11_Click(); // 使用帮助
    void Command8_Click();  // 取消

private:
    enum class HandOver { Started, Failed, NothingSelected };
    HandOver handOverTo(const QString &file);
    void enableOnlySetButton(QPushButton *button);
    void chooseEditorProgram(const ExternalEditor &row);
    // The open dialog for an editor program; the choice goes into Text1 and
    // is remembered for the next dialog. False when cancelled.
    bool askEditorPath(const QString &filter, const QString &title);
    void setHeight(int heightTwips);

    QPointer<vex::RichTextBox> m_editor;
};
