#include "tests/support/privatedisplay.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vex::test {

namespace {

// Runs argv with stdin, stdout and stderr on /dev/null and without closeFd
// (other descriptors stay open in it); the child goes when the test does,
// even after a crash.
pid_t spawn(const char *const argv[], int closeFd = -1)
{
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
    execvp(argv[0], const_cast<char *const *>(argv));
    _exit(127);
}

void end(pid_t &pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

} // namespace

PrivateDisplay::~PrivateDisplay()
{
    end(m_windowManager);
    end(m_server);
}

bool PrivateDisplay::start()
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const QByteArray fd = QByteArray::number(fds[1]);
    const char *const argv[] = {"Xvfb", "-displayfd", fd.constData(), "-screen", "0", "1024x768x24",
                                "-nolisten", "tcp", nullptr};
    const pid_t pid = spawn(argv, fds[0]);
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    // The server writes its display number once it listens.
    QByteArray number;
    const QDeadlineTimer deadline(10000);
    while (!number.endsWith('\n') && !deadline.hasExpired()) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, int(deadline.remainingTime())) <= 0)
            break;
        char c;
        if (read(fds[0], &c, 1) != 1)
            break;   // it ended (not installed, or failed)
        number.append(c);
    }
    close(fds[0]);
    m_server = pid;
    if (!number.endsWith('\n')) {
        end(m_server);
        return false;
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    qputenv("DISPLAY", m_name.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

bool PrivateDisplay::startWindowManager(int timeoutMs)
{
    if (!isRunning())
        return false;
    if (hasWindowManager())
        return true;
    // It runs its start-up command once it has taken the screen over: that
    // command marks the root window.
    const char *const argv[] = {"openbox", "--startup", "xprop -root -f VEX_WM_READY 8s -set VEX_WM_READY 1",
                                nullptr};
    m_windowManager = spawn(argv);
    if (m_windowManager < 0) {
        m_windowManager = 0;
        return false;
    }
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (waitpid(m_windowManager, nullptr, WNOHANG) == m_windowManager) {
            m_windowManager = 0;   // not installed, or it failed
            return false;
        }
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-display"), m_name, QStringLiteral("-root"),
                                              QStringLiteral("VEX_WM_READY")});
        if (!xprop.waitForFinished(2000))
            break;
        if (xprop.readAllStandardOutput().contains("= \"1\""))
            return true;
        QThread::msleep(50);
    }
    end(m_windowManager);
    return false;
}

} // namespace vex::test
