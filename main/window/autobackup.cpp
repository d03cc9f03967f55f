#include "main/window/autobackup.h"

#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "common/moduleini.h"
#include "main/settings/storesetting.h"
#include "main/window/windowcontrols.h"
#include "platform/formcontrols.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

// The clean-exit flag as the old Val() read it, except that a text which is
// no number at all (the empty text after a reader failure) counts as an
// unclean end: offering the backup once too often costs a question, not
// offering it may cost the user's text.
bool lastRunEndedCleanly(const QString &flag)
{
    bool ok = false;
    const int value = flag.trimmed().toInt(&ok);
    return ok && value != 0;
}

bool storeTick(const QString &value)
{
    return StoreSetting(vex::ini::AutoBackup.section.toString(), vex::ini::AutoBackup.key.toString(), value);
}

} // namespace

AutoBackup::AutoBackup(vex::RichTextBox *editor, QWidget *window)
    : QObject(window)
    , m_editor(editor)
    , m_window(window)
{
    Timer3 = vex::named(new QTimer(this), "Timer3");
    Timer3->setInterval(60000);
    connect(Timer3, &QTimer::timeout, this, &AutoBackup::Timer3_Timer);
    Timer3->start();
}

void AutoBackup::addImportItem(QMenu *fileMenu)
{
    meundrzdbf = addWindowMenuItem(m_window, fileMenu, "meundrzdbf", QStringLiteral("导入自动备份的文本"));
    connect(meundrzdbf, &QAction::triggered, this, &AutoBackup::meundrzdbf_Click);
}

void AutoBackup::addSettingItems(QMenu *settingsMenu)
{
    menuZDBF = addWindowMenuItem(m_window, settingsMenu, "menuZDBF", QStringLiteral("自动备份"));
    menuZDBF->setCheckable(true);
    menuZDBF1 = addMenuSeparator(settingsMenu, "menuZDBF1");
    // The action has already toggled when triggered arrives; the handler
    // decides on the tick from before the click, so it is put back first.
    connect(menuZDBF, &QAction::triggered, this, [this](bool checked) {
        menuZDBF->setChecked(!checked);
        menuZDBF_Click();
    });
}

QString AutoBackup::AutoBackupFile()
{
    return vex::layout::full(vex::layout::AutoBackupFile);
}

void AutoBackup::readSetting()
{
    menuZDBF->setChecked(vex::ini::number(vex::ini::AutoBackup) == 1);
}

void AutoBackup::setImportEnabled(bool on)
{
    meundrzdbf->setEnabled(on);
}

void AutoBackup::releaseHold()
{
    m_backupOnHold = false;
}

void AutoBackup::markCleanEnd()
{
    // A settings file that cannot be written must not keep the window from
    // closing; the next start then offers the backup once too often.
    vex::ini::storeIfPossible(vex::ini::CleanExit, QStringLiteral("1"));
}

void AutoBackup::Timer3_Timer()
{
    // The recovery question runs its own event loop, so ticks arrive while
    // it waits for the user.
    if (m_backupOnHold || !menuZDBF->isChecked() || !m_editor)
        return;
    // The save goes through a scratch file, so a failed backup keeps the
    // previous one; the user's work is not interrupted for it.
    m_editor->SaveFile(AutoBackupFile(), vex::RtfFileType::RichText);
}

void AutoBackup::RecoverFromAutoBackup()
{
    if (!lastRunEndedCleanly(vex::ini::text(vex::ini::CleanExit))) {
        emit recoveryQuestionComing();
        const int answer = vex::MsgBox(
            QStringLiteral("上次“Vexaly”非正常关闭，这有可能造成用户正在编辑的文本丢失。“Vexaly”正试图恢复发生错误前一分的资料，即将导入系统自动备份中的文本。是否继续？"),
            vex::vbYesNo | vex::vbQuestion);
        bool failed = false;
        if (answer == vex::vbYes) {
            failed = !m_editor || !m_editor->LoadFile(AutoBackupFile(), vex::RtfFileType::RichText);
            if (!failed)
                vex::MsgBox(QStringLiteral("恢复完毕！对因此而造成您的损失，我们深表谦意！"), vex::vbOKOnly | vex::vbExclamation);
        }
        if (!failed)
            failed = !vex::ini::storeIfPossible(vex::ini::CleanExit, QStringLiteral("0"));
        if (failed)
            vex::MsgBox(QStringLiteral("无法导入。"), vex::vbOKCancel | vex::vbCritical);
        return;
    }
    // The start goes on; the next start then finds the clean flag of the run
    // before, which is all a settings file that cannot be written allows.
    vex::ini::storeIfPossible(vex::ini::CleanExit, QStringLiteral("0"));
}

void AutoBackup::menuZDBF_Click()
{
    if (menuZDBF->isChecked()) {
        const int answer = vex::MsgBox(
            QStringLiteral("你确定不要自动备份吗？说明：自动备份可以每隔1分钟时间，备份一次主窗体的文本。（在发生意外情况，没有来得及保存的文本可以从自动备份中恢复！只能恢复发生意外前一分钟的文本）"),
            vex::vbOKCancel | vex::vbQuestion);
        if (answer != vex::vbOK)
            return;
        menuZDBF->setChecked(false);
        storeTick(QStringLiteral("0"));
        return;
    }
    menuZDBF->setChecked(true);
    storeTick(QStringLiteral("1"));
}

void AutoBackup::meundrzdbf_Click()
{
    if (vex::MsgBox(QStringLiteral("即将导入系统自动备份中的文本来替换现有窗体中的文本。是否继续？"),
                    vex::vbYesNo | vex::vbQuestion) != vex::vbYes)
        return;
    if (!m_editor || !m_editor->LoadFile(AutoBackupFile(), vex::RtfFileType::RichText))
        vex::MsgBox(QStringLiteral("无法导入"), vex::vbOKOnly);
}
