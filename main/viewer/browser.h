#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vex {
class WebBrowser;
}

// The full-screen viewer: a borderless, maximised window without a taskbar
// entry that shows the preview file, the help pages and the tutorial. Each
// main window owns its own, so closing the window takes the viewer along.
class Browser : public QWidget
{
    Q_OBJECT

public:
    // The owner's viewer, if one is loaded.
    static Browser *of(QWidget *owner);
    // The owner's viewer, created on first use; lives until it is closed or
    // its owner unloads it.
    static Browser *open(QWidget *owner);
    static void unload(QWidget *owner);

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
    explicit Browser(QWidget *owner);
    void placeControls();

    bool m_closed = false;
};

// Brings the owner's viewer forward (creating it if needed) at a page of the
// program folder; an open viewer only changes its page.
void ShowViewerAt(QWidget *owner, const QString &relativePage);
