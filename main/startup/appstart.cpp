#include "main/startup/appstart.h"

#include "main/startup/frmlogin.h"
#include "main/startup/mainprogram.h"
#include "platform/programstart.h"
#include "platform/singleinstance.h"

#include <QApplication>
#include <QDir>

#ifdef HAVE_VEXWEB
#include "platform/web/webengine.h"
#endif

namespace {

// Brings the running instance's main window to the front when a later start asks.
void activateOwnWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().startsWith(QLatin1String("Vexaly"))) {
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
            return;
        }
    }
}

} // namespace

void installWebEngineSettings()
{
#ifdef HAVE_VEXWEB
    vex::prepareWebEngine();
#endif
}

int runMainProgram(int argc, char *argv[])
{
    installWebEngineSettings();
    QApplication app(argc, argv);
    vex::PrepareProgram(QStringLiteral("Vexaly"));
    MainProgram program;
    QObject::connect(&program, &MainProgram::lastMainWindowClosed, &app, &QCoreApplication::quit);

    vex::SingleInstance instance;
    QObject::connect(&instance, &vex::SingleInstance::activationRequested, &app, &activateOwnWindow);

    frmLogin login(program);
    if (!login.Form_Load(instance))
        return 0;
    if (login.ended())
        return 0;
    return app.exec();
}
