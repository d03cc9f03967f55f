#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/translations.h"
#include "utilities/ostrel/homepage.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(QStringLiteral("ostrel"));
    // The launcher lives in the program folder's system subfolder.
    QDir programFolder(vex::executableFolder());
    programFolder.cdUp();
    vex::setAppPath(programFolder.path());
    vex::InstallFontSubstitutions();
    vex::InstallQtTranslations();
    return ostrel::RunHomePageLauncher();
}
