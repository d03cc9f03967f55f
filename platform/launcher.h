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

// A stand-in for the desktop (platform/seams.h): while one is installed,
// nothing is started; it decides whether a start succeeds.
class LaunchResponder
{
public:
    virtual ~LaunchResponder() = default;
    virtual bool answerLaunch(const LaunchRecord &record) = 0;
};

// The path the working-folder rule gives a bare name.
QString resolveInWorkingFolder(const QString &name);

// Whether path names a file this user may run.
bool IsRunnableFile(const QString &path);

} // namespace vex
