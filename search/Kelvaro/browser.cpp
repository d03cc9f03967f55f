#include "search/Kelvaro/browser.h"

#include "search/Kelvaro/kelvarotexts.h"

#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QPushButton>
#include <QResizeEvent>

namespace kelvaro {

Browser::Browser(QWidget *owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("Browser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(texts::browserCaption());
    setGeometry(vex::twipsRect(4770, 675, 7095, 6735));

    Web = new vex::WebBrowser(this);
    Web->setObjectName(QStringLiteral("Web"));

    Command2 = new QPushButton(QStringLiteral("退出"), this);
    Command2->setObjectName(QStringLiteral("Command2"));

    connect(Command2, &QPushButton::clicked, this, &Browser::Command2_Click);
    // A page that closes its own window ends the browser control for good;
    // the window goes with it, and the next preview makes a new one.
    connect(Web, &vex::WebBrowser::WindowClosing, this, &QWidget::close);
    Form_Resize();
}

void Browser::showAndNavigate(const QString &address)
{
    show();
    raise();
    activateWindow();
    Web->Navigate(address);
    ++m_navigations;
}

void Browser::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Browser::Form_Resize()
{
    const QRect outer = frameGeometry();
    Web->setGeometry(0, 0, qMax(0, outer.width() - vex::twips(20)), qMax(0, outer.height() - vex::twips(150)));
    // The page covers nearly the whole window; the exit button stays reachable
    // in the bottom right corner above it.
    const QSize button = vex::twipsSize(975, 375);
    Command2->setGeometry(width() - button.width() - vex::twips(120), height() - button.height() - vex::twips(120),
                          button.width(), button.height());
    Command2->raise();
}

void Browser::Command2_Click()
{
    close();
}

} // namespace kelvaro
