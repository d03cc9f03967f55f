#pragma once

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace vex {
class RichTextBox;
}

// The clipboard board ("剪贴控制板（文本）"): collects what the user copies,
// in any program, into six slots, and inserts a slot into the editor with
// one click. Always on top; polls the clipboard once a second while open.
// Closing it discards the slots.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // editor: where a clicked slot goes (the main window's text1).
    explicit Form1(vex::RichTextBox *editor, QWidget *parent = nullptr);

    // The main window's Edit menu "粘贴控制板": opens the owner's board
    // modeless over its editor, or brings the open one to the front.
    static Form1 *ShowBoard(vex::RichTextBox *editor, QWidget *owner);

    static constexpr int kShortHeight = 1590;
    static constexpr int kTallHeight = 3645;
    static constexpr int kWidth = 5430;
    // A clipboard text longer than this is not taken: a text box that big
    // would stall the board at every poll.
    static constexpr int kLargestText = 1 << 20;

    QTextEdit *text1 = nullptr; // slot 1
    QTextEdit *Text2 = nullptr;
    QTextEdit *Text3 = nullptr;
    QTextEdit *Text4 = nullptr;
    QTextEdit *Text5 = nullptr;
    QTextEdit *Text6 = nullptr; // slot 6
    QGroupBox *Frame1 = nullptr;
    QPushButton *Command1 = nullptr; // 显示/关闭Windows粘贴板
    QPushButton *Command3 = nullptr; // 清空剪贴控制板
    QPushButton *Command2 = nullptr; // 使用说明
    QPushButton *Command4 = nullptr; // -
    QTextEdit *Text7 = nullptr;      // the clipboard view
    QLineEdit *Text8 = nullptr;      // number of the last filled slot
    QTimer *Timer1 = nullptr;

    // The slot of number 1 to 6.
    QTextEdit *slot(int number) const;

    void Form_Load();
    void Form_Unload();
    void Form_MouseMove();
    void Timer1_Timer();
    void gotoxs();
    void text1_Click();
    void Text2_Click();
    void Text3_Click();
    void Text4_Click();
    void Text5_Click();
    void Text6_Click();
    void text1_MouseMove();
    void Text2_MouseMove();
    void Text3_MouseMove();
    void Text4_MouseMove();
    void Text5_MouseMove();
    void Text6_MouseMove();
    void Command1_Click();
    void Command3_Click();
    void Command2_Click();
    void Command4_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void insertSlot(int number);
    void hoverSlot(int number);
    int slotOfViewport(QObject *watched) const;

    QPointer<vex::RichTextBox> m_editor;
    // The text that last could not be taken, so that it is reported once
    // and not again at every poll.
    QString m_refusedText;
    bool m_hasRefused = false;
};
