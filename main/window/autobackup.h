#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace vex {
class RichTextBox;
}

// The auto-backup of the editor and the recovery after a run that did not
// end cleanly. The backup timer runs from the window's creation whatever the
// setting; the 自动备份 tick decides at each tick whether it saves.
class AutoBackup : public QObject
{
    Q_OBJECT

public:
    // editor: what is saved and what a recovery writes; window takes the
    // menu items' keys.
    AutoBackup(vex::RichTextBox *editor, QWidget *window);

    // 导入自动备份的文本, at its place in the file menu.
    void addImportItem(QMenu *fileMenu);
    // 自动备份 and the separator after it, at their place in the settings menu.
    void addSettingItems(QMenu *settingsMenu);

    // The backup of the editor: the program folder + system/自动备份.rtf.
    static QString AutoBackupFile();

    // The load's tick from the stored setting.
    void readSetting();
    // The import item is off while the editor is not shown.
    void setImportEnabled(bool on);
    // After the window shows: offers the backup when the last run did not
    // end cleanly, then marks this run as going on.
    void RecoverFromAutoBackup();
    // The start has offered the previous run's backup (and loaded it when
    // the user took it): from now on a tick may save over it.
    void releaseHold();
    // The run ends cleanly: the next start offers no backup.
    void markCleanEnd();

    void Timer3_Timer();     // every minute: the backup while menuZDBF is ticked
    void menuZDBF_Click();   // 自动备份 (the handler owns the tick)
    void meundrzdbf_Click(); // 导入自动备份的文本

Q_SIGNALS:
    // The recovery question is about to be asked: the splash goes first.
    void recoveryQuestionComing();

private:
    QPointer<vex::RichTextBox> m_editor;
    QWidget *m_window;
    QTimer *Timer3 = nullptr;
    QAction *meundrzdbf = nullptr;
    QAction *menuZDBF = nullptr;
    QAction *menuZDBF1 = nullptr;
    // Until the start has offered the previous run's backup (and, when the
    // user took it, loaded it), a tick would save this run's editor over it.
    bool m_backupOnHold = true;
};
