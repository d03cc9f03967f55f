#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// How the multi-line note travels in a one-line settings value: "\" becomes
// "\\" and each line break "\n"; any other "\" sequence reads back as it
// stands.
QString EncodeProfileNote(const QString &note);
QString DecodeProfileNote(const QString &value);

// The personal profile: 28 facts about the user, each kept in a key
// 资料1 … 资料28 of section database.
class Form9 : public QDialog
{
    Q_OBJECT

public:
    explicit Form9(QWidget *parent = nullptr);
    ~Form9() override;

    // Creates the window, loads it and shows it modally. What the main
    // window's 个人资料 command and its 用户 button call.
    static void ShowModal(QWidget *owner = nullptr);

    QGroupBox *Frame1 = nullptr; // 个人基本小档案
    QGroupBox *Frame3 = nullptr; // 个人网络小资料
    QGroupBox *Frame4 = nullptr; // 最喜欢的网友
    QGroupBox *Frame2 = nullptr; // 备注

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QComboBox *text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QLineEdit *Text5 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *Text7 = nullptr;
    QComboBox *text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text10 = nullptr;
    QLineEdit *Text11 = nullptr;
    QComboBox *text12 = nullptr;
    QComboBox *text13 = nullptr;
    QComboBox *text14 = nullptr;
    QComboBox *text15 = nullptr;
    QPlainTextEdit *Text16 = nullptr;
    QLineEdit *Text17 = nullptr;
    QLineEdit *Text18 = nullptr;
    QLineEdit *Text19 = nullptr;
    QLineEdit *Text20 = nullptr;
    QLineEdit *Text21 = nullptr;
    QLineEdit *Text22 = nullptr;
    QComboBox *text23 = nullptr;
    QComboBox *text24 = nullptr;
    QLineEdit *Text25 = nullptr;
    QLineEdit *Text26 = nullptr;
    QLineEdit *Text27 = nullptr;
    QLineEdit *Text28 = nullptr;

    QScrollBar *VScroll1 = nullptr; // 年龄
    QScrollBar *VScroll2 = nullptr; // 身高
    QScrollBar *VScroll3 = nullptr; // 体重
    QScrollBar *VScroll4 = nullptr; // 生日 (month)
    QScrollBar *VScroll5 = nullptr; // 生日 (day)

    QPushButton *Command1 = nullptr; // 确认修改
    QPushButton *Command4 = nullptr; // 退出窗口
    QPushButton *Command2 = nullptr; // 查看资料 (hidden)

    // The text of field n (1 … 28) as it would be stored, and setting it.
    QString fieldText(int n) const;
    void setFieldText(int n, const QString &text);
    // The caption a user reads beside field n (1 … 28).
    QString fieldCaption(int n) const;
    // The number a spin bar shows (the top end is the larger number).
    static int spinValue(const QScrollBar *bar);

    void Form_Load();
    void Command2_Click();
    void Command1_Click();
    void Command4_Click();
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void VScroll4_Change();
    void VScroll5_Change();

private:
    QScrollBar *spinBar(QWidget *parent, const char *name, int top, int bottom, int start,
                        int left, int topTwips);
    void setCaption();

    QWidget *m_fields[29] = {};
    QString m_captions[29];
};
