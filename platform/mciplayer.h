#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMediaPlayer;
class QAudioOutput;

namespace vex {

// The old multimedia player control: a file name and a command vocabulary
// ("Open", "Play", "Stop", "Pause", "Close"). A command that cannot be
// carried out raises nothing; "Pause" on a paused device resumes it.
class MciPlayer : public QObject
{
    Q_OBJECT
public:
    enum Mode { NotOpen, Stopped, Playing, Paused };

    explicit MciPlayer(QObject *parent = nullptr);
    ~MciPlayer() override;

    QString FileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    void setCommand(const QString &command);

    Mode mode() const { return m_mode; }
    // The file that was opened last (empty while closed).
    QString openedFile() const { return m_opened; }
    // Every command sent, for tests that check what a procedure did.
    const QStringList &commandLog() const { return m_log; }
    void clearLog() { m_log.clear(); }

    // A switch the settings centre flips from its typing-sound box; it has
    // no audible effect of its own.
    bool Silent() const { return m_silent; }
    void setSilent(bool on) { m_silent = on; }

Q_SIGNALS:
    void Done(); // the media played to its end
    // Each command as it arrives, before it is carried out (for tests that
    // need to know what a command was given, such as the file of a Play).
    void commandSent(const QString &command);

private:
    void ensureBackend();

    QString m_fileName;
    QString m_opened;
    Mode m_mode = NotOpen;
    QStringList m_log;
    bool m_silent = false;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
};

} // namespace vex
