#include "tests/support/privatedisplay.h"

#include <QByteArrayList>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace vex::test {

namespace {

QString executable(const char *name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

std::vector<char *> pointers(QByteArrayList &list)
{
    std::vector<char *> out;
    for (QByteArray &item : list)
        out.push_back(item.data());
    out.push_back(nullptr);
    return out;
}

// Runs program with stdin, stdout and stderr on /dev/null and without
// closeFd (other descriptors stay open in it); the child goes when the test
// does, even after a crash. All that the child needs is made before the
// fork: the test may have threads by then.
pid_t spawn(const QString &program, const QStringList &args, const QProcessEnvironment &env, int closeFd = -1)
{
    if (program.isEmpty())
        return -1;
    QByteArrayList argList{QFile::encodeName(program)};
    for (const QString &a : args)
        argList.append(a.toLocal8Bit());
    QByteArrayList envList;
    for (const QString &e : env.toStringList())
        envList.append(e.toLocal8Bit());
    const std::vector<char *> argv = pointers(argList);
    const std::vector<char *> envp = pointers(envList);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (closeFd >= 0)
        close(closeFd);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

void end(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const QDeadlineTimer deadline(5000);
    while (waitpid(pid, nullptr, WNOHANG) == 0) {
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            break;
        }
        QThread::msleep(10);
    }
    pid = 0;
}

} // namespace

PrivateDisplay::~PrivateDisplay()
{
    end(m_windowManager);
    end(m_server);
}

bool PrivateDisplay::serverInstalled() { return !executable("Xvfb").isEmpty(); }

bool PrivateDisplay::windowManagerInstalled()
{
    return !executable("openbox").isEmpty() && !executable("xprop").isEmpty();
}

bool PrivateDisplay::start(QSize screen)
{
    if (isRunning())
        return true;
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // -displayfd: the server takes a free display itself and tells its number.
    const pid_t pid = spawn(executable("Xvfb"),
                            {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                             QStringLiteral("0"), geometry, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-noreset")},
                            QProcessEnvironment::systemEnvironment(), fds[0]);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    // The number comes once it listens.
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, int(deadline.remainingTime())) <= 0)
            break;
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;   // it ended
        number.append(c);
    }
    close(fds[0]);
    m_server = pid;
    if (!number.endsWith('\n')) {
        end(m_server);
        return false;
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    return true;
}

void PrivateDisplay::makeDefault() const
{
    qputenv("DISPLAY", m_name.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool PrivateDisplay::startWindowManager(const QString &home, int timeoutMs)
{
    if (!isRunning())
        return false;
    if (hasWindowManager())
        return true;
    // It runs its start-up command once it has taken the screen over: that
    // command marks the root window. The mark stays on the display, clear of
    // the file system, which some tests walk meanwhile.
    const QString xprop = executable("xprop");
    if (xprop.isEmpty())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    if (!home.isEmpty())
        env.insert(QStringLiteral("HOME"), home);
    m_windowManager = spawn(executable("openbox"),
                            {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                             QStringLiteral("'%1' -root -f VEX_WM_READY 8s -set VEX_WM_READY 1").arg(xprop)},
                            env);
    if (m_windowManager < 0) {
        m_windowManager = 0;
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (waitpid(m_windowManager, nullptr, WNOHANG) == m_windowManager) {
            m_windowManager = 0;   // it failed
            return false;
        }
        QProcess ask;
        ask.start(xprop, {QStringLiteral("-display"), m_name, QStringLiteral("-root"), QStringLiteral("VEX_WM_READY")});
        if (!ask.waitForFinished(2000))
            break;
        if (ask.readAllStandardOutput().contains("= \"1\""))
            return true;
        QThread::msleep(50);
    }
    end(m_windowManager);
    return false;
}

} // namespace vex::test
