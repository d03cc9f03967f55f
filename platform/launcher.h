#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vex {

// Starts a program of the program folder by its bare file name, as the old
// command line did: the name is looked up in the current working folder only
// (never PATH), started detached with no arguments, never through a shell.
bool StartProgramByName(const QString &name);

// Starts a program at a path with one argument list, detached; a name
// without a folder is taken from the working folder, as above.
bool StartProgram(const QString &program, const QStringList &arguments);

// Asks the desktop to open a page, file or mail address; a relative file
// name is one of the working folder. When nothing can open it, onFailure
// runs: at once when no opener is there, or from the event loop once the
// desktop's opener has ended in failure. False when it failed at once.
bool ShellOpen(const QString &target, std::function<void()> onFailure = {});

// ShellOpen that tells the user in a message box when nothing could open the
// target, naming it.
void ShellOpenOrSay(const QString &target);
// How long after its start a failing end of the desktop's opener counts as
// a failure to open (later, the opener was the browser itself); tests
// shorten it.
void setOpenerVerdictMs(qint64 ms);

// The message of that box.
QString NoOpenerMessage(const QString &target);

// One start or open as the seam saw it.
struct LaunchRecord
{
    enum Kind { ByName, Program, Shell };
    Kind kind = ByName;
    QString program;      // resolved path for ByName / Program; the target for Shell
    QStringList arguments;
};

// Test seam: while installed, nothing is started; the responder decides
// whether a start succeeds.
class LaunchResponder
{
public:
    virtual ~LaunchResponder() = default;
    virtual bool answerLaunch(const LaunchRecord &record) = 0;
};

void setLaunchResponder(LaunchResponder *responder);

// Records every launch. By default a start succeeds when the resolved file
// exists and is executable (so the working-folder rule is exercised for
// real), and every shell open succeeds.
class RecordingLauncher : public LaunchResponder
{
public:
    RecordingLauncher();
    ~RecordingLauncher() override;

    bool answerLaunch(const LaunchRecord &record) override;
    const QList<LaunchRecord> &launches() const { return m_launches; }
    bool shellSucceeds = true;

private:
    LaunchResponder *m_previous = nullptr;
    QList<LaunchRecord> m_launches;
};

// The path the working-folder rule gives a bare name.
QString resolveInWorkingFolder(const QString &name);

} // namespace vex
