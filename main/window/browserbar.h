#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QComboBox;
class QFrame;
class QPushButton;
class QWidget;

namespace vex {
class WebBrowser;
}

// The browser bar over the local preview: back, forward, the address box,
// connect, open and refresh for the window's browser, and the code button
// that returns to the editor.
class BrowserBar : public QObject
{
    Q_OBJECT

public:
    // Makes the bar Frame8 on toolbar, hidden.
    explicit BrowserBar(QWidget *toolbar);

    // The browser the bar drives.
    void setBrowser(vex::WebBrowser *web);

    void show();
    void hide();
    // The bar as wide as the window's client area was drawn.
    void setWidth(int pixels);
    // The address box shows address.
    void showAddress(const QString &address);
    // The local preview's places: the buttons at the right end of the wider
    // bar, the address box stretched up to them.
    void arrangeForLocalPreview();
    // The code button's caption blinks with the window's clock.
    void blinkCodeButton();

    // What the colour scheme dresses: the bar and its buttons.
    QFrame *frame() const { return Frame8; }
    QList<QPushButton *> buttons() const;
    QComboBox *addressBox() const { return Combo4; }

    void Combo4_Change();
    void Combo4_Click();                // an entry picked from the list
    void Combo4_KeyPress(int KeyAscii); // 13 (Enter) navigates
    void Command27_Click(); // 连接
    void Command11_Click(); // 后退
    void Command13_Click(); // 前进
    void Command28_Click(); // 刷新
    void Command29_Click(); // 打开

signals:
    // 代码 was pressed: back to the editor.
    void codeRequested();

private:
    void navigateToAddress();
    void goInHistory(bool back);

    QPointer<vex::WebBrowser> m_web;
    QFrame *Frame8 = nullptr;
    QPushButton *Command14 = nullptr;
    QPushButton *Command11 = nullptr;
    QPushButton *Command13 = nullptr;
    QComboBox *Combo4 = nullptr;
    QPushButton *Command27 = nullptr;
    QPushButton *Command29 = nullptr;
    QPushButton *Command28 = nullptr;
};
