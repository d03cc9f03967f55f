#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// Starts a program of the program folder by its bare file name, as the old
// command line did: the name is looked up in the current working folder only
// (never PATH), started detached with no arguments, never through a shell.
bool StartProgramByName(const QString &name);

// Starts a program at a path with one argument list, detached; a name
// without a folder is taken from the working folder, as above.
bool StartProgram(const QString &program, const QStringList &arguments);

// Asks the desktop to open a page, file or mail address; a relative file
// name is one of the working folder.
bool ShellOpen(const QString &target);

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
