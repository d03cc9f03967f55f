/*
 * Lays out a fixed-size preview window and ties it to its web view: title and status changes from
 * the page go to the caption and the line below the page. Closing by button leaves the object
 * alive for another showAndNavigate, while a page that closes its own browser also destroys the
 * window.
 */
#include "search/Tassomy/browser.h"

#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QLineEdit>
#include <QPushButton>

namespace tassomy {

Browser::Browser(QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Browser"));
    setWindowTitle(QStringLiteral("预览"));
    // 5925 x 5280 twips outside; this is what a single border and the caption
    // leave inside.
    setFixedSize(vex::twipsSize(5835, 4875));
    move(vex::twipsPoint(6090, 2805));

    Web = new vex::WebBrowser(this);
    Web->setObjectName(QStringLiteral("Web"));
    Web->setGeometry(vex::twipsRect(0, 0, 5835, 4155));

    label1 = new QLineEdit(this);
    label1->setObjectName(QStringLiteral("label1"));
    label1->setReadOnly(true);
    label1->setFocusPolicy(Qt::NoFocus);
    // The row starts 75 twips below the page, which ends at 4155, and ends at 4605 of the 4875
    // available.
    label1->setGeometry(vex::twipsRect(0, 4230, 4680, 375));
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(12);
    label1->setFont(font);
    QPalette palette = label1->palette();
    palette.setColor(QPalette::Base, QColor(212, 208, 200)); // the scroll-bar colour
    label1->setPalette(palette);

    Command2 = new QPushButton(QStringLiteral("退出"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(vex::twipsRect(4770, 4230, 975, 375));

    connect(Command2, &QPushButton::clicked, this, &Browser::Command2_Click);
    connect(Web, &vex::WebBrowser::TitleChange, this, &Browser::Web_TitleChange);
    connect(Web, &vex::WebBrowser::StatusTextChange, this, &Browser::Web_StatusTextChange);
    connect(Web, &vex::WebBrowser::WindowClosing, this, &Browser::Web_WindowClosing);
}

bool Browser::showAndNavigate(const QString &address)
{
    show();
    raise();
    activateWindow();
    // The window is already visible here and stays so even when the result is false.
    return Web->Navigate(address);
}

void Browser::Command2_Click()
{
    // Without WA_DeleteOnClose, close only hides the window; the object and its web view remain.
    close();
}

void Browser::Web_TitleChange(const QString &title)
{
    setWindowTitle(title);
}

void Browser::Web_StatusTextChange(const QString &text)
{
    label1->setText(text);
}

void Browser::Web_WindowClosing()
{
    // The page ended its browser for good: this window goes with it, and the
    // next preview makes a new one.
    close();
    // Deferred because this slot runs inside a signal of Web, a child of this window; deleting at
    // once would destroy the sender while it is still emitting.
    deleteLater();
}

} // namespace tassomy
