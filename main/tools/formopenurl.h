#pragma once

#include "platform/commondialogstate.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vex {
class WebBrowser;
}

// "打开": asks for a web address or the path of a document or folder and
// opens it in the main window's browser.
class Formopenurl : public QDialog
{
    Q_OBJECT

public:
    // web: the browser to navigate; addressBox: the address box that then
    // shows the address (the main window's Web and Combo4).
    Formopenurl(vex::WebBrowser *web, QComboBox *addressBox, QWidget *parent = nullptr);

    // The browser bar's "打开": the dialog, modally over parent.
    static void ShowModal(vex::WebBrowser *web, QComboBox *addressBox, QWidget *parent);

    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo1 = nullptr;
    QPushButton *Command1 = nullptr; // 确 定
    QPushButton *Command3 = nullptr; // 取 消
    QPushButton *Command2 = nullptr; // 浏 览
    CommonDialogState dlgRTFDialogs{QStringLiteral("dlgRTFDialogs"), {}};

    void Combo1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    // Neither Enter nor Esc belongs to a button here.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<vex::WebBrowser> m_web;
    QPointer<QComboBox> m_addressBox;
};
