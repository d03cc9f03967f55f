#include "platform/launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace vex {

namespace {
LaunchResponder *g_launcher = nullptr;

bool runnable(const QString &path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}

QUrl targetUrl(const QString &target)
{
    const QUrl url(target);
    if (url.isValid() && url.scheme().size() > 1)
        return url; // http:, https:, mailto:, file:
    return QUrl::fromLocalFile(target);
}
} // namespace

void setLaunchResponder(LaunchResponder *responder) { g_launcher = responder; }

QString resolveInWorkingFolder(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

bool StartProgramByName(const QString &name)
{
    LaunchRecord r;
    r.kind = LaunchRecord::ByName;
    r.program = resolveInWorkingFolder(name);
    if (g_launcher)
        return g_launcher->answerLaunch(r);
    if (!runnable(r.program))
        return false;
    return QProcess::startDetached(r.program, {}, QDir::currentPath());
}

bool StartProgram(const QString &program, const QStringList &arguments)
{
    LaunchRecord r;
    r.kind = LaunchRecord::Program;
    r.program = program;
    r.arguments = arguments;
    if (g_launcher)
        return g_launcher->answerLaunch(r);
    return QProcess::startDetached(program, arguments);
}

bool ShellOpen(const QString &target)
{
    LaunchRecord r;
    r.kind = LaunchRecord::Shell;
    r.program = target;
    if (g_launcher)
        return g_launcher->answerLaunch(r);
    return QDesktopServices::openUrl(targetUrl(target));
}

RecordingLauncher::RecordingLauncher()
    : m_previous(g_launcher)
{
    g_launcher = this;
}

RecordingLauncher::~RecordingLauncher() { g_launcher = m_previous; }

bool RecordingLauncher::answerLaunch(const LaunchRecord &record)
{
    m_launches.append(record);
    if (record.kind == LaunchRecord::Shell)
        return shellSucceeds;
    return runnable(record.program);
}

} // namespace vex
