#include "search/Kelvaro/form1.h"
#include "search/Kelvaro/kelvarotexts.h"

#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"
#include "platform/translations.h"
#include "platform/web/webengine.h"

#include <QApplication>

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vex::setProgramTitle(kelvaro::texts::programTitle());
    vex::setAppPath(vex::executableFolder());
    vex::InstallFontSubstitutions();
    vex::InstallQtTranslations();

    kelvaro::Form1 form;
    QObject::connect(&form, &kelvaro::Form1::Unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
