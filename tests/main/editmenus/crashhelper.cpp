// Runs the main window against the program folder given as the first
// argument, puts the second argument into the editor, lets the backup timer
// tick once (at a short interval), types on, reports "backed-up" on its
// standard output and then waits to be killed.

#include "main/window/autobackup.h"
#include "main/startup/mainprogram.h"
#include "main/window/frmtest.h"
#include "platform/mciplayer.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "tests/support/mainwindowcontrols.h"
#include "tests/support/desktopdoubles.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("Vexaly"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    static const vex::test::MutedPlayers muted;
    vex::setAppPath(args.at(1));
    vex::ScriptedBoxes boxes; // a recovery offer of an earlier run is declined

    MainProgram program(MainProgram::OffersRecovery);
    frmTest *w = program.showFullWindow();
    frm::text1(w)->setText(args.at(2));

    const QString backup = AutoBackup::AutoBackupFile();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QFileInfo::exists(backup))
            return;
        poll.stop();
        frm::Timer3(w)->stop();
        frm::text1(w)->setSelText(QStringLiteral(" typed after the backup"));
        std::fputs("backed-up\n", stdout);
        std::fflush(stdout);
    });
    frm::Timer3(w)->setInterval(20);
    poll.start(5);
    return app.exec();
}
