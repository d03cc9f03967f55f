#include "main/window/frmtest.h"

#include "common/addresses.h"
#include "main/window/eventwatcher.h"
#include "main/sounds/module1.h"
#include "main/tools/formopenurl.h"
#include "platform/web/webbrowser.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// The browser bar over the local preview.

namespace {

// The address box's placeholder: the scheme and three slashes.
const QString kPlaceholder = QStringLiteral("http:///");

constexpr int kEnter = 13;

} // namespace

void frmTest::connectBrowserBar()
{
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

    connect(Combo4, &QComboBox::editTextChanged, this, &frmTest::Combo4_Change);
    connect(Combo4, &QComboBox::activated, this, &frmTest::Combo4_Click);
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

    connect(Command27, &QPushButton::clicked, this, &frmTest::Command27_Click);
    connect(Command11, &QPushButton::clicked, this, &frmTest::Command11_Click);
    connect(Command13, &QPushButton::clicked, this, &frmTest::Command13_Click);
    connect(Command28, &QPushButton::clicked, this, &frmTest::Command28_Click);
    connect(Command29, &QPushButton::clicked, this, &frmTest::Command29_Click);
}

void frmTest::Combo4_Change()
{
    if (Combo4->currentText() == kPlaceholder)
        Combo4->setEditText(vex::HomePageAddress());
}

void frmTest::Combo4_Click()
{
    navigateToAddress();
}

void frmTest::Combo4_KeyPress(int KeyAscii)
{
    if (KeyAscii == kEnter)
        navigateToAddress();
}

void frmTest::navigateToAddress()
{
    PlayButtonSound();
    // The browser shows its own error page for an address it cannot reach.
    Web->Navigate(Combo4->currentText());
}

void frmTest::Command27_Click()
{
    navigateToAddress();
}

void frmTest::goInHistory(bool back)
{
    PlayButtonSound();
    const bool went = back ? Web->GoBack() : Web->GoForward();
    Combo4->setEditText(Web->LocationURL());
    if (!went)
        QApplication::beep();
}

void frmTest::Command11_Click()
{
    goInHistory(true);
}

void frmTest::Command13_Click()
{
    goInHistory(false);
}

void frmTest::Command28_Click()
{
    PlayButtonSound();
    Web->Refresh();
}

void frmTest::Command29_Click()
{
    PlayButtonSound();
    Formopenurl::ShowModal(Web, Combo4, this);
}
