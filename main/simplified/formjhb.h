#pragma once

#include "platform/controlsfwd.h"

#include <QLocale>
#include <QString>
#include <QTime>
#include <QWidget>

class CurtButton;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTimer;

// The simplified main window: category, effect list, code and preview, and a
// strip of buttons for copying, previewing outside and the companion pages.
// It keeps nothing of the full window's session state: no backup, no undo,
// no clean-exit flag, no search permit.
class Formjhb : public QWidget
{
    Q_OBJECT

public:
    // Made by the application object, which owns the one simplified window.
    Formjhb();
    ~Formjhb() override;

    // Runs the load if needed, shows the window and brings it to the front.
    void Show();

    // The caption of the window.
    static QString designCaption(); // "Vexaly（简化版）"

    CurtButton *Command25 = nullptr;   // 复制代码
    CurtButton *Command12 = nullptr;   // 外部预览
    CurtButton *CurtButton1 = nullptr; // 特效教程
    CurtButton *CurtButton2 = nullptr; // 屏幕取色
    CurtButton *CurtButton3 = nullptr; // 作者网站
    CurtButton *CurtButton4 = nullptr; // 使用帮助
    QFrame *Frame2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *Combo1 = nullptr;
    vex::FileListBox *File2 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    vex::RichTextBox *text1 = nullptr;
    vex::WebBrowser *Web = nullptr;
    QLabel *Label2 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    vex::DirListBox *Dir2 = nullptr;
    QLineEdit *Text4 = nullptr;
    QPushButton *Command1 = nullptr;   // hidden 预览

    // The status bar's panels: 1 the browser's status text, 2 to 4 the
    // key-state panels "NUM", "Ins" and "CAPS".
    QLabel *statusPanel(int index) const;

    void Form_Load();
    void Combo1_Click();
    void Dir2_Change();
    void File2_Click();
    void Command1_Click();
    void Command25_Click();
    void Command12_Click();
    void CurtButton1_Click();
    void CurtButton2_Click();
    void CurtButton3_Click();
    void CurtButton4_Click();
    void SSTab1_DblClick();
    void Timer1_Timer();
    void Web_StatusTextChange(const QString &text);
    void Web_TitleChange(const QString &title);

Q_SIGNALS:
    // The window unloaded; the application object ends the program with its
    // last main window.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Unload();
    void showUsageText();

    QLabel *m_panels[4] = {};
    bool m_loaded = false;
    bool m_unloaded = false;
};
