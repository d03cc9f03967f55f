#include "search/Tassomy/form1.h"

#include "platform/programstart.h"
#include "platform/web/webengine.h"

#include <QApplication>

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    vex::PrepareProgram(QStringLiteral("Tassomy"));

    tassomy::Form1 form;
    // Without a start permit from the main program there is no window.
    if (!form.Form_Load())
        return 0;
    QObject::connect(&form, &tassomy::Form1::Unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
