/*
 * Runs a small fixed-size dialog that takes a typed or browsed address and hands it to a browser.
 * The text of Combo1 is the state everything turns on: typing and the file dialog both write it,
 * its change signal switches Command1 on or off, and Command1 reads it. The browser and the
 * address box are held as guarded pointers, so one that is destroyed while the dialog is open is
 * skipped.
 */
#include "main/tools/formopenurl.h"

#include "main/sounds/module1.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"
#include "platform/formcontrols.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using vex::twipsRect;

using vex::named;

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int l, int t)
{
    auto *b = named(new QPushButton(caption, parent), name);
    b->setGeometry(twipsRect(l, t, 1215, 375));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would then
    // press one of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

} // namespace

Formopenurl::Formopenurl(vex::WebBrowser *web, QComboBox *addressBox, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_web(web)
    , m_addressBox(addressBox)
{
    setObjectName(QStringLiteral("Formopenurl"));
    setWindowTitle(QStringLiteral("打开"));
    setFixedSize(vex::twipsSize(5250, 1875));
    move(vex::twipsPoint(6240, 2100));

    Frame1 = named(new QGroupBox(this), "Frame1");
    Frame1->setGeometry(twipsRect(120, 0, 5055, 1815));
    Label1 = named(new QLabel(QStringLiteral("键入Internet或文档、文件夹的地址，Vexaly将为你打开。"), Frame1), "Label1");
    Label1->setGeometry(twipsRect(240, 240, 4695, 375));
    Label1->setWordWrap(true);
    // The box stands on the window, over the frame.
    Combo1 = named(new QComboBox(this), "Combo1");
    Combo1->setGeometry(twipsRect(240, 720, 4815, 300));
    Combo1->setEditable(true);
    // Without this, Enter in the editable box would add the typed text to its list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Command1 = button(this, "Command1", QStringLiteral("确 定"), 840, 1200);
    // The box starts empty and no change signal has come yet, so the state that Combo1_Change
    // would give is set by hand.
    Command1->setEnabled(false);
    Command3 = button(this, "Command3", QStringLiteral("取 消"), 2280, 1200);
    Command2 = button(this, "Command2", QStringLiteral("浏 览"), 3720, 1200);

    // This signal also comes when code sets the text, so a path chosen in Command2_Click enables
    // Command1 without a further call.
    connect(Combo1, &QComboBox::editTextChanged, this, &Formopenurl::Combo1_Change);
    connect(Command1, &QPushButton::clicked, this, &Formopenurl::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Formopenurl::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Formopenurl::Command3_Click);
}

void Formopenurl::ShowModal(vex::WebBrowser *web, QComboBox *addressBox, QWidget *parent)
{
    Formopenurl dialog(web, addressBox, parent);
    dialog.exec();
}

void Formopenurl::Combo1_Change()
{
    // The text is not trimmed: a single blank already counts as an address.
    Command1->setEnabled(!Combo1->currentText().isEmpty());
}

void Formopenurl::Command1_Click()
{
    PlayButtonSound();
    const QString address = Combo1->currentText();
    if (m_web)
        m_web->Navigate(address);
    if (m_addressBox)
        m_addressBox->setEditText(address);
    accept();
}

void Formopenurl::Command2_Click()
{
    PlayWindowSound();
    vex::AskOpen(this, dlgRTFDialogs, QStringLiteral("All Files (*)"), QStringLiteral("打开"));
    // A cancel writes the dialog's earlier name all the same.
    Combo1->setEditText(dlgRTFDialogs.FileName);
}

void Formopenurl::Command3_Click()
{
    PlayButtonSound();
    reject();
}

void Formopenurl::keyPressEvent(QKeyEvent *event)
{
    // QDialog itself would close on Esc and press a default button on Enter. Key_Return is the
    // main key and Key_Enter the one on the keypad, so both are named.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
