/*
 * Prepares the web engine before the application object exists, then shows the search window and
 * runs the event loop until that window reports Unloaded.
 */
#include "search/Kelvaro/form1.h"
#include "search/Kelvaro/kelvarotexts.h"

#include "platform/programstart.h"
#include "platform/web/webengine.h"

#include <QApplication>

int main(int argc, char **argv)
{
    vex::prepareWebEngine();
    QApplication app(argc, argv);
    vex::PrepareProgram(kelvaro::texts::programTitle());

    kelvaro::Form1 form;
    // Queued, so quit runs from the event loop after the emitting handler has returned.
    QObject::connect(&form, &kelvaro::Form1::Unloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    form.show();
    return app.exec();
}
