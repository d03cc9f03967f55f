/*
 * Sets up a disposable copy of the built programs and drives them as separate processes. The
 * constructor makes the folders before the display, and every path handed out later is derived
 * from those two temporary folders. Launches go through start(), which records each process, while
 * processesOf() finds detached companions through /proc. The ini methods read and rewrite the
 * copied settings file directly, so setIni() belongs before the start that is to see the value.
 * Teardown kills the programs first, then drops the display, and the folders go last.
 */
#include "desktoprun.h"

#include "tests/support/programfoldercopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

#include <csignal>

namespace {

// The program folder goes beside the build rather than into the system's
// temporary folder: that may be a memory file system, which the search
// assistant rightly never walks. HOME and TMPDIR go there too, so that the
// journeys' own comings and goings stay out of the system's temporary folder,
// which the search assistant does walk when it shares the volume.
QString runTemplate(const char *kind)
{
    // QTemporaryDir fills in the XXXXXX but does not create missing parent folders, so the root
    // must exist first.
    const QString root = QStringLiteral(VEX_DESKTOP_RUNS);
    QDir().mkpath(root);
    return root + QLatin1Char('/') + QLatin1String(kind) + QStringLiteral("-XXXXXX");
}

} // namespace

DesktopRun::DesktopRun()
    : m_dir(runTemplate("run"))
    , m_app(runTemplate("app"))
{
    // The chain stops at the first failure, and isValid() then reports the whole run as unusable.
    m_ok = m_dir.isValid() && m_app.isValid()
           && vex::test::copyTree(vex::test::ProgramFolderCopy::buildAppDir(), m_app.path())
           && QDir().mkpath(home()) && QDir().mkpath(scratch())
           && QDir().mkpath(m_dir.path() + QStringLiteral("/tmp"));
    // The same folder serves as XDG_RUNTIME_DIR, which must be accessible to its owner alone.
    QFile::setPermissions(m_dir.path() + QStringLiteral("/tmp"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Created even when the copy failed, because isValid() and x() dereference it without a null
    // check.
    m_x = std::make_unique<XSession>(home());
}

DesktopRun::~DesktopRun()
{
    endPrograms();
    m_x.reset();
}

QProcessEnvironment DesktopRun::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_x->displayName());
    env.insert(QStringLiteral("HOME"), home());
    env.insert(QStringLiteral("TMPDIR"), m_dir.path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path() + QStringLiteral("/tmp"));
    // The suite runs headless in-process; these programs get the real display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // LC_ALL overrides LANG, so the fallback applies only when neither is set.
    if (!env.contains(QStringLiteral("LANG")) && !env.contains(QStringLiteral("LC_ALL")))
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    return env;
}

// The run keeps ownership of the returned process and deletes it in endPrograms(). An empty env
// means environment(). The process is returned even if it has not started after ten seconds.
QProcess *DesktopRun::start(const QString &program, const QProcessEnvironment &env)
{
    auto *p = new QProcess;
    p->setWorkingDirectory(m_app.path());
    p->setProcessEnvironment(env.isEmpty() ? environment() : env);
    // Both streams append to one log named after the last path part, so "system/ostrel" writes
    // ostrel.log. Without appending, the two handles would overwrite each other and a second start
    // would erase the first one's output.
    p->setStandardOutputFile(scratch() + QStringLiteral("/") + QFileInfo(program).fileName() + QStringLiteral(".log"),
                             QIODevice::Append);
    p->setStandardErrorFile(scratch() + QStringLiteral("/") + QFileInfo(program).fileName() + QStringLiteral(".log"),
                            QIODevice::Append);
    p->start(file(program), {});
    p->waitForStarted(10000);
    m_started.append(p);
    return p;
}

QList<qint64> DesktopRun::processesOf(const QString &program) const
{
    // The exe links in /proc hold resolved paths, so the wanted path is resolved too. It is empty
    // when the file no longer exists, and the check below then keeps it from matching processes
    // whose link cannot be read.
    const QString wanted = QFileInfo(file(program)).canonicalFilePath();
    QList<qint64> out;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        bool ok = false;
        const qint64 pid = e.toLongLong(&ok);
        if (!ok)
            continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (!wanted.isEmpty() && exe == wanted)
            out.append(pid);
    }
    return out;
}

QString DesktopRun::workingFolderOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).symLinkTarget();
}

// Returns the first match, with bracketed markers for failures so that a key with an empty value
// stays distinguishable. Trimming drops the carriage return: "password3=1\r" gives "1".
QString DesktopRun::ini(const QString &section, const QString &key) const
{
    QFile f(file(QStringLiteral("system.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    QStringDecoder gbk("GBK");
    const QString text = gbk(f.readAll());
    bool inSection = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inSection = line == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inSection && line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<missing>");
}

// Replaces existing keys only. If the section or key is absent it returns false and leaves the
// file untouched, since done is tested before the truncating open.
bool DesktopRun::setIni(const QString &section, const QString &key, const QString &value)
{
    QFile f(file(QStringLiteral("system.ini")));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QStringDecoder gbk("GBK");
    QStringList lines = QString(gbk(f.readAll())).split(QStringLiteral("\r\n"));
    // An open QFile refuses a second open(), so it is closed before being reopened for writing.
    f.close();
    bool inSection = false;
    bool done = false;
    for (QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inSection = line.trimmed() == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inSection && line.startsWith(key + QLatin1Char('='))) {
            line = key + QLatin1Char('=') + value;
            done = true;
        }
    }
    QStringEncoder toGbk("GBK");
    return done && f.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && f.write(toGbk(lines.join(QStringLiteral("\r\n")))) > 0;
}

void DesktopRun::keepScreenshot(const QString &name)
{
    // Outside the temporary folders, so the picture outlives the run.
    const QString folder = QStringLiteral(VEX_DESKTOP_RUNS) + QStringLiteral("/failures");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (m_x->isValid() && m_x->screenshot().save(path))
        qWarning("screen at the failure: %s", qPrintable(path));
}

void DesktopRun::endPrograms()
{
    // Our own starts, and whatever they started from the folder (the
    // companion programs are started detached and outlive their starter).
    QList<qint64> pids;
    for (QProcess *p : m_started) {
        // A finished process reports pid 0, and kill() with 0 would signal the test's own process
        // group.
        if (p->state() != QProcess::NotRunning)
            pids.append(p->processId());
    }
    const QStringList programs = {QStringLiteral("brolvex"), QStringLiteral("color"), QStringLiteral("Tassomy"),
                                  QStringLiteral("Kelvaro"), QStringLiteral("parvent"),
                                  QStringLiteral("system/ostrel")};
    for (const QString &p : programs)
        pids += processesOf(p);
    for (qint64 pid : pids)
        ::kill(pid_t(pid), SIGKILL);
    // Everything has been signalled by now, so these waits are short. Waiting before the delete
    // avoids destroying a QProcess that is still running.
    for (QProcess *p : m_started) {
        p->waitForFinished(5000);
        delete p;
    }
    m_started.clear();
}
