// Writes one key of a settings file over and over: "ini_hammer FILE KEY COUNT
// [WAIT]" (COUNT 0 writes until killed). Used to test writers of two programs
// at once. With WAIT (milliseconds) the lock waits that long for another
// program, and "writing" is printed just before the first write starts.
#include "common/moduleini.h"

#include <QCoreApplication>
#include <QStringList>

#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const int count = a.at(3).toInt();
    const bool announce = a.size() > 4;
    const int waitMs = announce ? a.at(4).toInt() : vex::IniLock::kDefaultWaitMs;
    for (int i = 1; count == 0 || i <= count; ++i) {
        if (announce && i == 1) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
        }
        try {
            const vex::IniLock lock(a.at(1), waitMs);
            WriteIniValues(a.at(1), {vex::IniEntry{QStringLiteral("自动备份"), a.at(2), QString::number(i)}}, lock);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        // A program writes a key when the user changes it; a writer that
        // re-locks at once would starve the other one, which polls.
        QThread::usleep(1500);
        if (i == 1 && !announce) {
            std::fputs("started\n", stdout);
            std::fflush(stdout);
        }
    }
    return 0;
}
