#pragma once

#include "platform/singleinstance.h"

#include <QPointer>
#include <QWidget>

class Formbb;
class MainWindowOpeners;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The start-up form: the single-instance check and the start-up password.
class frmLogin : public QWidget
{
    Q_OBJECT
public:
    explicit frmLogin(MainWindowOpeners &open, QWidget *parent = nullptr);

    // Runs the start of the chain. Returns false when this instance must end
    // at once (another one runs); otherwise the login window or the chooser is up.
    bool Form_Load(vex::SingleInstance &instance);

    QGroupBox *Frame1 = nullptr;
    QLabel *lblLabels1 = nullptr;
    QLabel *lblLabels2 = nullptr;
    QLineEdit *txtUserName = nullptr;
    QLineEdit *text2 = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    // True once the user cancelled or closed the login window.
    bool ended() const { return m_ended; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool CheckExist(vex::SingleInstance &instance);
    void ShowChooser();
    void cmdOK_Click();
    void cmdCancel_Click();

    MainWindowOpeners &m_open;
    QPointer<Formbb> m_chooser;
    bool m_ended = false;
    bool m_passedOn = false;
};
