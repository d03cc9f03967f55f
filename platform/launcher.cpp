#include "platform/launcher.h"

#include "platform/msgbox.h"
#include "platform/seams.h"

#include <QCoreApplication>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace vex {

namespace {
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

bool IsRunnableFile(const QString &path)
{
    const QFileInfo fi(path);
    return fi.isFile() && fi.isExecutable();
}


QString resolveInWorkingFolder(const QString &name)
{
    return QDir::current().absoluteFilePath(name);
}

bool StartProgramByName(const QString &name)
{
    LaunchRecord r;
    r.kind = LaunchRecord::ByName;
    r.program = resolveInWorkingFolder(name);
    if (LaunchResponder *standIn = seams().launcher)
        return standIn->answerLaunch(r);
    if (!IsRunnableFile(r.program))
        return false;
    return QProcess::startDetached(r.program, {}, QDir::currentPath());
}

bool StartProgram(const QString &program, const QStringList &arguments)
{
    LaunchRecord r;
    r.kind = LaunchRecord::Program;
    r.program = programPath(program);
    r.arguments = arguments;
    if (LaunchResponder *standIn = seams().launcher)
        return standIn->answerLaunch(r);
    return QProcess::startDetached(r.program, arguments);
}

bool ShellOpen(const QString &target, std::function<void()> onFailure)
{
    LaunchRecord r;
    r.kind = LaunchRecord::Shell;
    r.program = target;
    const auto failedAtOnce = [&onFailure] {
        if (onFailure)
            onFailure();
        return false;
    };
    if (LaunchResponder *standIn = seams().launcher)
        return standIn->answerLaunch(r) || failedAtOnce();
    // The desktop's own opener, whatever the window platform: Qt's offscreen
    // and minimal platforms open nothing.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QUrl url = targetUrl(target);
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url) || failedAtOnce();
    const QString argument = url.isLocalFile() ? url.toLocalFile() : url.toString();
    if (!onFailure)
        return QProcess::startDetached(opener, {argument});

    // Only the opener's exit code says whether anything took the page. It can
    // run as long as the browser it hands the page to, so it must outlive this
    // program: the process object is never destroyed (which would kill it)
    // before it has ended, and it shares no pipe with us.
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const auto failedLater = [onFailure] {
        if (onFailure)
            QMetaObject::invokeMethod(QCoreApplication::instance(), onFailure, Qt::QueuedConnection);
    };
    // The opener often becomes the browser itself, whose own end, minutes
    // later and with whatever code, says nothing about the opening: only an
    // end soon after the start is the opener's verdict.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater, sinceStart](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && sinceStart.elapsed() < seams().openerVerdictMs)
                             failedLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failedLater](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        process->deleteLater();
        failedLater();
    });
    process->start(opener, {argument});
    return true;
}


QString NoOpenerMessage(const QString &target)
{
    const QUrl url = targetUrl(target);
    const QString shown = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : target;
    return QStringLiteral("没有找到可以打开这个网页或地址的程序：\n") + shown;
}

void ShellOpenOrSay(const QString &target)
{
    const QString message = NoOpenerMessage(target);
    ShellOpen(target, [message] { MsgBox(message, vbOKOnly | vbExclamation); });
}

} // namespace vex
