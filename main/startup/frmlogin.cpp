/*
 * Guards the start of the program: it turns away a second instance, then either asks for the
 * start-up password or goes straight to the edition chooser. Form_Load takes that decision from
 * the settings, and the password path joins the direct one in ShowChooser once the typed text
 * matches the stored digest. Two flags tell closeEvent why the window goes: m_passedOn means the
 * chooser has taken over, m_ended means the program is ending. One of them has to be set before
 * close() is called, since a close with neither set quits the program.
 */
#include "main/startup/frmlogin.h"

#include "common/settingskeys.h"

#include "common/moduleini.h"
#include "main/startup/formbb.h"
#include "main/startup/mainwindows.h"
#include "main/sounds/module1.h"
#include "main/settings/passworddigest.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using vex::twipsRect;

namespace {

void KeepChooserInFront(MainWindowOpeners &open, Formbb *chooser)
{
    // Callers hold the chooser in a QPointer, so a chooser destroyed in the meantime arrives here
    // as null.
    if (!chooser)
        return;
    // A window manager puts the main window, shown later, over the chooser
    // and keeps it there; as the main window's own dialog the chooser stays
    // in front of it. Without a window manager raising it is enough.
    QWidget *main = open.fullWindow();
    // Once the chooser belongs to the main window, a later call skips this block and only raises
    // it. setParent hides a widget and resets its position, hence the saved place and the second
    // show(). The window flags are handed on because without them the chooser would turn into a
    // child drawn inside the main window.
    if (main && chooser->parentWidget() != main) {
        const QPoint place = chooser->pos();
        chooser->setParent(main, chooser->windowFlags());
        chooser->move(place);
        chooser->show();
    }
    chooser->raise();
    chooser->activateWindow();
}

} // namespace

frmLogin::frmLogin(MainWindowOpeners &open, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint)
    , m_open(open)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("如果没有设置过,密码则为空."));
    // A twip is 1/1440 inch, so at 96 dpi 4665 by 1740 twips come to 311 by 116 pixels.
    setFixedSize(vex::twipsSize(4665, 1740));

    QFont boxFont(QStringLiteral("宋体"));
    boxFont.setPointSizeF(10.5);
    QFont labelFont(QStringLiteral("楷体_GB2312"));
    labelFont.setPointSizeF(10.5);

    Frame1 = new QGroupBox(QStringLiteral("密码验证"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(120, 60, 3135, 1500));

    lblLabels1 = new QLabel(QStringLiteral("用户名称(&U):"), Frame1);
    lblLabels1->setObjectName(QStringLiteral("lblLabels1"));
    lblLabels1->setFont(labelFont);
    lblLabels1->setGeometry(twipsRect(120, 360, 1200, 270));
    txtUserName = new QLineEdit(Frame1);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setFont(boxFont);
    // Display only: Form_Load fills in the name, and cmdOK_Click compares nothing but the
    // password.
    txtUserName->setEnabled(false);
    txtUserName->setGeometry(twipsRect(1320, 330, 1680, 345));
    lblLabels1->setBuddy(txtUserName);

    lblLabels2 = new QLabel(QStringLiteral("密码(&P):"), Frame1);
    lblLabels2->setObjectName(QStringLiteral("lblLabels2"));
    lblLabels2->setFont(labelFont);
    lblLabels2->setGeometry(twipsRect(120, 900, 1200, 270));
    text2 = new QLineEdit(Frame1);
    text2->setObjectName(QStringLiteral("text2"));
    text2->setFont(boxFont);
    text2->setEchoMode(QLineEdit::Password);
    // The typed password shows as "*", as it always did.
    text2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    text2->setGeometry(twipsRect(1320, 870, 1680, 345));
    lblLabels2->setBuddy(text2);

    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(3390, 390, 1140, 390));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(3390, 930, 1140, 390));

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    // Enter in the password box depends on this connection: a default button receives Enter from
    // other widgets only in a QDialog, and this form is a plain QWidget.
    connect(text2, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);

    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Returns true when start-up may go on, false when this instance has to end.
bool frmLogin::CheckExist(vex::SingleInstance &instance)
{
    if (!instance.otherInstanceRunning())
        return true;
    vex::MsgBox(QStringLiteral("只能同时打开一个程序！如果此窗口重复出现，请尝试重启计算机！"), vex::vbCritical,
                QStringLiteral("Vexaly"));
    // Nothing of this instance may be taken for the running one, which comes
    // to the front only now that the user has read the message.
    vex::setProgramTitle(QString());
    setWindowTitle(QString());
    instance.activateRunningInstance();
    return false;
}

bool frmLogin::Form_Load(vex::SingleInstance &instance)
{
    txtUserName->setText(vex::ini::text(vex::ini::ProfileField(1)));
    const QString password1 = vex::ini::text(vex::ini::PasswordCheck);
    const QString password3 = vex::ini::text(vex::ini::PasswordSet);

    if (!CheckExist(instance))
        return false;

    // PasswordSet "0" opens the chooser, the full window and the first-password settings. Any
    // other PasswordSet with PasswordCheck "1" opens the chooser alone. All other combinations,
    // empty values included, fall through to the login window.
    if (password3 == QLatin1String("0") || password1 == QLatin1String("1")) {
        ShowChooser();
        if (password3 == QLatin1String("0")) {
            // The settings centre takes the editor's colour from the full
            // main window, so that window comes up first.
            // The login window may be gone once the question is answered.
            MainWindowOpeners &open = m_open;
            open.showFull();
            // A local copy, so that nothing after the modal question has to read a member of this
            // form.
            const QPointer<Formbb> chooser = m_chooser;
            KeepChooserInFront(open, chooser);
            open.openFirstPassword();
            // Repeated because the settings centre was in front in the meantime, and the chooser
            // may have been destroyed while it was open.
            KeepChooserInFront(open, chooser);
        }
        return true;
    }
    show();
    text2->setFocus();
    return true;
}

void frmLogin::ShowChooser()
{
    m_chooser = new Formbb(m_open);
    m_chooser->show();
    // Set before close(), so that closeEvent lets the window go without quitting. The chooser is
    // already on screen by then, so a visible window remains throughout.
    m_passedOn = true;
    close();
}

void frmLogin::cmdOK_Click()
{
    PlayButtonSound();
    try {
        const QString stored = vex::ini::text(vex::ini::PasswordDigest);
        if (!PasswordMatches(text2->text(), stored)) {
            vex::MsgBox(QStringLiteral("密码不正确，请重试!"), vex::vbExclamation, QStringLiteral("登录"));
            // The login window stays open with the rejected text selected, so the next key typed
            // replaces it.
            text2->setFocus();
            text2->selectAll();
            return;
        }
        ShowChooser();
    } catch (const std::exception &) {
        // Both buttons of this message lead to the same result, as the answer is not looked at.
        vex::MsgBox(QStringLiteral("密码出现错误！请重新设置！"), vex::vbCritical | vex::vbOKCancel);
    }
}

void frmLogin::cmdCancel_Click()
{
    PlayButtonSound();
    // Set first, so that closeEvent does not schedule a second quit.
    m_ended = true;
    close();
    // The zero timer lets the close finish and quits from the event loop; a quit() made before the
    // loop runs would have no effect.
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

void frmLogin::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // Reached with both flags clear when the user closes the window from its title bar, which
    // counts as cancelling.
    if (!m_passedOn && !m_ended) {
        m_ended = true;
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    event->accept();
}
