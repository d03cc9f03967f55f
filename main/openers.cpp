#include "main/appstart.h"
#include "main/mainwindows.h"

#ifdef HAVE_VEXWEB
#include "platform/web/webengine.h"
#endif

void installWebEngineSettings()
{
#ifdef HAVE_VEXWEB
    vex::prepareWebEngine();
#endif
}

void installMainWindowOpeners()
{
    MainWindowOpeners &open = mainWindowOpeners();
    (void)open;
}
