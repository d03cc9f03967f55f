#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace kelvaro {

// What the two naming dialogs share: one row with the name box and 确定, a
// small tool window without a taskbar entry. 确定 refuses an empty name, and
// a copy that fails (for whatever reason) keeps the dialog open with the
// dialog's own message; a copy that succeeds closes it.
class NamingDialog : public QDialog
{
    Q_OBJECT

public:
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

protected:
    NamingDialog(QWidget *owner, const QString &caption, const QString &failureMessage);

    // Copies the find under the typed (not empty) name; false on failure.
    virtual bool copyUnder(const QString &name) = 0;

private:
    void Command1_Click();

    QString m_failureMessage;
};

} // namespace kelvaro
