/*
 * Builds the one-row naming window and runs its confirm step, leaving the copy itself to the
 * subclass through copyUnder. An empty name or a failed copy shows a message and returns with the
 * typed text untouched, so the user can correct it and press again; only a successful copy accepts
 * the dialog.
 */
#include "search/Kelvaro/namingdialog.h"

#include "search/Kelvaro/kelvarotexts.h"

#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace kelvaro {

NamingDialog::NamingDialog(QWidget *owner, const QString &caption, const QString &failureMessage)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_failureMessage(failureMessage)
{
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(vex::twipsSize(4590, 450));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(vex::twipsRect(60, 60, 3480, 330));

    Command1 = new QPushButton(QStringLiteral("确定"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(vex::twipsRect(3600, 45, 930, 360));
    // As the default button it also answers Enter pressed in Text1.
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &NamingDialog::Command1_Click);
}

void NamingDialog::Command1_Click()
{
    // Taken untrimmed: a name of spaces alone is not empty and goes on to copyUnder.
    const QString name = Text1->text();
    if (name.isEmpty()) {
        vex::MsgBox(texts::emptyName(), vex::vbOKOnly);
        return;
    }
    if (!copyUnder(name)) {
        vex::MsgBox(m_failureMessage, vex::vbOKOnly);
        return;
    }
    accept();
}

} // namespace kelvaro
