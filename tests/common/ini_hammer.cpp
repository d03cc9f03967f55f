// Writes one key of a settings file over and over: "ini_hammer FILE KEY COUNT
// [WAIT]" (COUNT 0 writes until killed). Used to test writers of two programs
// at once. With WAIT (milliseconds) the lock waits that long for another
// program, and "writing" is printed just before the first write starts.
// "ini_hammer FILE KEY COUNT WAIT VALUE" writes VALUE instead of the count.
// With INI_HAMMER_PAUSE_BEFORE_RENAME set, every write stops once its new
// files are complete, before their rename, prints "paused" and goes on when
// a line arrives on its input.
#include "common/moduleini.h"

#include <QCoreApplication>
#include <QStringList>

#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

void pauseBeforeRename()
{
    std::fputs("paused\n", stdout);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    const int count = a.at(3).toInt();
    const bool announce = a.size() > 4;
    const int waitMs = announce ? a.at(4).toInt() : vex::IniLock::kDefaultWaitMs;
    if (qEnvironmentVariableIsSet("INI_HAMMER_PAUSE_BEFORE_RENAME"))
        vex::setIniBeforeRenameHook(&pauseBeforeRename);
    for (int i = 1; count == 0 || i <= count; ++i) {
        if (announce && i == 1) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
        }
        try {
            const vex::IniLock lock(a.at(1), waitMs);
            WriteIniValues(a.at(1), {vex::IniEntry{QStringLiteral("自动备份"), a.at(2), a.size() > 5 ? a.at(5) : QString::number(i)}}, lock);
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
