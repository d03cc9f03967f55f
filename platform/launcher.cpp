#include "platform/launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

// A name without a folder is a file of the working folder, as the old
// command line took it; QProcess would look for it along PATH instead.
QString programPath(const QString &program)
{
    return program.contains(QLatin1Char('/')) ? program : resolveInWorkingFolder(program);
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
    r.program = programPath(program);
    r.arguments = arguments;
    if (g_launcher)
        return g_launcher->answerLaunch(r);
    return QProcess::startDetached(r.program, arguments);
}

bool ShellOpen(const QString &target)
{
    LaunchRecord r;
    r.kind = LaunchRecord::Shell;
    r.program = target;
    if (g_launcher)
        return g_launcher->answerLaunch(r);
    // The desktop's own opener, whatever the window platform: Qt's offscreen
    // and minimal platforms open nothing.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QUrl url = targetUrl(target);
    if (!opener.isEmpty())
        return QProcess::startDetached(opener, {url.isLocalFile() ? url.toLocalFile() : url.toString()});
    return QDesktopServices::openUrl(url);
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
