/*
 * Runs the start-up chain in order: web engine, application object, main program, single-instance
 * guard, login, then the event loop.
 */
#include "main/startup/appstart.h"

#include "main/startup/frmlogin.h"
#include "main/startup/mainprogram.h"
#include "platform/programstart.h"
#include "platform/singleinstance.h"

#include <QApplication>

#ifdef HAVE_VEXWEB
#include "platform/web/webengine.h"
#endif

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
    QObject::connect(&instance, &vex::SingleInstance::activationRequested, &program,
                     &MainProgram::bringMainWindowForward);

    frmLogin login(program);
    if (!login.Form_Load(instance))
        return 0;
    // A quit sent before exec() has no effect, so a start that ended during the login has to
    // return here.
    if (login.ended())
        return 0;
    return app.exec();
}
