#pragma once

#include "xsession.h"

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// One run of the built programs as a user meets them: a copy of the program
// folder of its own, its own HOME and TMPDIR (where the single-instance
// socket lives), a private display with a window manager, and the programs
// started as processes from that folder.
class DesktopRun
{
public:
    DesktopRun();
    ~DesktopRun();

    bool isValid() const { return m_ok && m_x->isValid(); }
    XSession &x() { return *m_x; }
    QString appDir() const { return m_app.path(); }
    QString file(const QString &relative) const { return m_app.path() + QLatin1Char('/') + relative; }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString scratch() const { return m_dir.path() + QStringLiteral("/scratch"); }

    // The environment a desktop session gives a program it starts.
    QProcessEnvironment environment() const;
    // Starts a program of the folder by its name, from the folder, as a user
    // starting it there would.
    QProcess *start(const QString &program, const QProcessEnvironment &env = {});

    // The processes running an executable of the copied folder, by its name.
    QList<qint64> processesOf(const QString &program) const;
    static QString workingFolderOf(qint64 pid);

    // A value of system.ini as the file holds it now.
    QString ini(const QString &section, const QString &key) const;
    // Sets one value before a start, as an earlier session would have left it.
    bool setIni(const QString &section, const QString &key, const QString &value);

    // Keeps what the screen shows for whoever reads a failure.
    void keepScreenshot(const QString &name);

private:
    void endPrograms();

    QTemporaryDir m_dir;
    QTemporaryDir m_app;
    bool m_ok = false;
    std::unique_ptr<XSession> m_x;
    QList<QProcess *> m_started;
};
