#include "main/viewer/browser.h"

#include "main/sounds/module1.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QPushButton>

Browser *Browser::of(QWidget *owner)
{
    if (!owner)
        return nullptr;
    // A viewer that was closed is on its way out and counts as unloaded.
    for (Browser *b : owner->findChildren<Browser *>(QString(), Qt::FindDirectChildrenOnly))
        if (!b->m_closed)
            return b;
    return nullptr;
}

Browser *Browser::open(QWidget *owner)
{
    if (Browser *b = of(owner))
        return b;
    return new Browser(owner);
}

void Browser::unload(QWidget *owner)
{
    delete of(owner);
}

void ShowViewerAt(QWidget *owner, const QString &relativePage)
{
    Browser *viewer = Browser::open(owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    viewer->Web->Navigate(vex::AppFile(relativePage));
}

// A tool window needs an owner to stay off the taskbar: the main window that
// opens it.
Browser::Browser(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Browser"));
    setWindowTitle(QStringLiteral("预览"));
    resize(vex::twipsSize(12000, 9000));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFrameShape(QFrame::Box);
    Label2->setAutoFillBackground(true);
    QPalette strip = Label2->palette();
    strip.setColor(QPalette::Window, QColor(128, 128, 255));
    Label2->setPalette(strip);

    Web = new vex::WebBrowser(this);
    Web->setObjectName(QStringLiteral("Web"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameShape(QFrame::Box);

    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->resize(vex::twipsSize(615, 255));
        return b;
    };
    Command11 = button("Command11", QStringLiteral("后退"));
    Command13 = button("Command13", QStringLiteral("前进"));
    Command2 = button("Command2", QStringLiteral("退出"));

    connect(Command11, &QPushButton::clicked, this, &Browser::Command11_Click);
    connect(Command13, &QPushButton::clicked, this, &Browser::Command13_Click);
    connect(Command2, &QPushButton::clicked, this, &Browser::Command2_Click);
    connect(Web, &vex::WebBrowser::StatusTextChange, this, &Browser::Web_StatusTextChange);
    connect(Web, &vex::WebBrowser::TitleChange, this, &Browser::Web_TitleChange);
    connect(Web, &vex::WebBrowser::WindowClosing, this, &Browser::Web_WindowClosing);

    // Without a window manager to maximise it, the viewer still covers the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    placeControls();
    setWindowState(Qt::WindowMaximized);
}

void Browser::placeControls()
{
    // The strips and the browser stretch with the maximised window; the
    // buttons keep their places over the page's right edge.
    const int w = width();
    const int h = height();
    Label2->setGeometry(0, 0, w, vex::twips(255));
    Label1->setGeometry(0, h - vex::twips(300), w, vex::twips(300));
    Web->setGeometry(0, vex::twips(240), w, std::max(0, h - vex::twips(240) - vex::twips(300)));
    const int right = w - vex::twips(12015 - 11040);
    Command11->move(right, vex::twips(360));
    Command13->move(right, vex::twips(720));
    Command2->move(right, vex::twips(1080));
    for (QPushButton *b : {Command11, Command13, Command2})
        b->raise();
}

void Browser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
}

void Browser::Command11_Click()
{
    if (!Web->GoBack())
        QApplication::beep();
}

void Browser::Command13_Click()
{
    if (!Web->GoForward())
        QApplication::beep();
}

void Browser::Command2_Click()
{
    PlayButtonSound();
    close();
}

void Browser::Web_StatusTextChange(const QString &text)
{
    Label1->setText(text);
}

void Browser::Web_TitleChange(const QString &title)
{
    Label2->setText(title);
}

void Browser::Web_WindowClosing()
{
    hide();
}

void Browser::closeEvent(QCloseEvent *event)
{
    // Closing unloads: the next use makes a fresh viewer. A page that ended
    // the browser only hid the viewer, which stays loaded with its ended
    // browser, so the next full-screen preview learns of it.
    event->accept();
    m_closed = true;
    deleteLater();
}
