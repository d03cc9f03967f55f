#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vex {
class WebBrowser;
}

// The full-screen viewer: a borderless, maximised window without a taskbar
// entry that shows the preview file, the help pages and the tutorial.
class Browser : public QWidget
{
    Q_OBJECT

public:
    // Created on first use; lives until it is closed or the main window goes.
    static Browser *instance();
    static bool isLoaded();
    static void unload();

    QLabel *Label2 = nullptr;  // title strip
    vex::WebBrowser *Web = nullptr;
    QLabel *Label1 = nullptr;  // status strip
    QPushButton *Command11 = nullptr; // 后退
    QPushButton *Command13 = nullptr; // 前进
    QPushButton *Command2 = nullptr;  // 退出

    void Command11_Click();
    void Command13_Click();
    void Command2_Click();
    void Web_StatusTextChange(const QString &text);
    void Web_TitleChange(const QString &title);
    // A page of the viewer closed its window: the viewer goes with it, and its
    // browser stays ended until the program starts again.
    void Web_WindowClosing();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Browser();
    ~Browser() override;
    void placeControls();
};
