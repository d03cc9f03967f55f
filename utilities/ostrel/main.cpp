#include "platform/programfolder.h"
#include "platform/programstart.h"
#include "utilities/ostrel/homepage.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The launcher lives in the program folder's system subfolder.
    QDir programFolder(vex::executableFolder());
    programFolder.cdUp();
    vex::PrepareProgram(QStringLiteral("ostrel"), programFolder.path());
    return ostrel::RunHomePageLauncher();
}
