#include "main/window/browserbar.h"

#include "common/addresses.h"
#include "main/sounds/module1.h"
#include "main/tools/formopenurl.h"
#include "main/window/eventwatcher.h"
#include "main/window/windowcontrols.h"
#include "platform/formcontrols.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using vex::twips;
using vex::twipsRect;

namespace {

// The address box's placeholder: the scheme and three slashes.
const QString kPlaceholder = QStringLiteral("http:///");

constexpr int kEnter = 13;

} // namespace

BrowserBar::BrowserBar(QWidget *toolbar)
    : QObject(toolbar)
{
    Frame8 = vex::named(new QFrame(toolbar), "Frame8");
    Frame8->setGeometry(twipsRect(0, 120, 10215, 605));
    Frame8->setAutoFillBackground(true);
    Frame8->hide();
    Command14 = windowButton(Frame8, "Command14", QStringLiteral("代码"), 105, 120, 615, 420, QStringLiteral("显示源代码"));
    Command11 = windowButton(Frame8, "Command11", QStringLiteral("后退"), 720, 120, 615, 420);
    Command13 = windowButton(Frame8, "Command13", QStringLiteral("前进"), 1320, 120, 615, 420);
    Combo4 = vex::named(new QComboBox(Frame8), "Combo4");
    Combo4->setEditable(true);
    Combo4->setInsertPolicy(QComboBox::NoInsert);
    Combo4->setGeometry(twipsRect(2040, 190, 5925, 300));
    Combo4->setToolTip(QStringLiteral("地址输入栏（输入完成后按下回车键即连接）"));
    Command27 = windowButton(Frame8, "Command27", QStringLiteral("连接"), 8040, 120, 615, 420,
                             QStringLiteral("在地址输入栏输入地址后，单击此按钮连接。"));
    Command29 = windowButton(Frame8, "Command29", QStringLiteral("打开"), 8640, 120, 615, 420,
                             QStringLiteral("打开磁盘上的网页或网站"));
    Command28 = windowButton(Frame8, "Command28", QStringLiteral("刷新"), 9250, 120, 615, 420, QStringLiteral("刷新"));

    // The list the box offers: our home page, then three public sites.
    Combo4->clear();
    Combo4->addItems({vex::HomePageAddress(), QStringLiteral("https://www.w3.org/"),
                      QStringLiteral("https://developer.mozilla.org/"), QStringLiteral("https://www.wikipedia.org/")});
    Combo4->setEditText(vex::HomePageAddress());
    // The box goes to the address as typed: no completion, and Enter neither
    // inserts the text into the list nor activates an entry (that would
    // navigate a second time).
    Combo4->setCompleter(nullptr);
    Combo4->setInsertPolicy(QComboBox::NoInsert);

    connect(Combo4, &QComboBox::editTextChanged, this, &BrowserBar::Combo4_Change);
    connect(Combo4, &QComboBox::activated, this, &BrowserBar::Combo4_Click);
    // The combo box is its edit field's focus proxy: typed keys arrive at the
    // box, which hands them to the field directly, past any filter there. So
    // Enter is caught on the box (and on the field, for a key sent to it
    // alone) and goes no further, or the field would activate a list entry of
    // the same text and navigate a second time.
    const auto enterNavigates = [this](QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Combo4_KeyPress(kEnter);
            return true;
        }
        return false;
    };
    EventWatcher::watch(Combo4, enterNavigates);
    EventWatcher::watch(Combo4->lineEdit(), enterNavigates);

    connect(Command14, &QPushButton::clicked, this, &BrowserBar::codeRequested);
    connect(Command27, &QPushButton::clicked, this, &BrowserBar::Command27_Click);
    connect(Command11, &QPushButton::clicked, this, &BrowserBar::Command11_Click);
    connect(Command13, &QPushButton::clicked, this, &BrowserBar::Command13_Click);
    connect(Command28, &QPushButton::clicked, this, &BrowserBar::Command28_Click);
    connect(Command29, &QPushButton::clicked, this, &BrowserBar::Command29_Click);
}

void BrowserBar::setBrowser(vex::WebBrowser *web)
{
    m_web = web;
}

void BrowserBar::show()
{
    Frame8->show();
}

void BrowserBar::hide()
{
    Frame8->hide();
}

void BrowserBar::setWidth(int pixels)
{
    Frame8->resize(pixels, Frame8->height());
}

void BrowserBar::showAddress(const QString &address)
{
    Combo4->setEditText(address);
}

void BrowserBar::arrangeForLocalPreview()
{
    Command27->move(twips(9840), Command27->y());
    Command28->move(twips(10440), Command28->y());
    Command29->move(twips(11040), Command29->y());
    Combo4->resize(twips(7725), Combo4->height());
}

void BrowserBar::blinkCodeButton()
{
    Command14->setText(Command14->text() != QStringLiteral("代码") ? QStringLiteral("代码") : QStringLiteral("代√"));
}

QList<QPushButton *> BrowserBar::buttons() const
{
    return {Command14, Command11, Command13, Command27, Command29, Command28};
}

void BrowserBar::Combo4_Change()
{
    if (Combo4->currentText() == kPlaceholder)
        Combo4->setEditText(vex::HomePageAddress());
}

void BrowserBar::Combo4_Click()
{
    navigateToAddress();
}

void BrowserBar::Combo4_KeyPress(int KeyAscii)
{
    if (KeyAscii == kEnter)
        navigateToAddress();
}

void BrowserBar::navigateToAddress()
{
    PlayButtonSound();
    // The browser shows its own error page for an address it cannot reach.
    if (m_web)
        m_web->Navigate(Combo4->currentText());
}

void BrowserBar::Command27_Click()
{
    navigateToAddress();
}

void BrowserBar::goInHistory(bool back)
{
    PlayButtonSound();
    if (!m_web)
        return;
    const bool went = back ? m_web->GoBack() : m_web->GoForward();
    Combo4->setEditText(m_web->LocationURL());
    if (!went)
        QApplication::beep();
}

void BrowserBar::Command11_Click()
{
    goInHistory(true);
}

void BrowserBar::Command13_Click()
{
    goInHistory(false);
}

void BrowserBar::Command28_Click()
{
    PlayButtonSound();
    if (m_web)
        m_web->Refresh();
}

void BrowserBar::Command29_Click()
{
    PlayButtonSound();
    Formopenurl::ShowModal(m_web, Combo4, Frame8->window());
}
