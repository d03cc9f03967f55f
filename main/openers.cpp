/*
 * Prepares the web engine where it is compiled in, and gives the main window openers and the
 * splash hook their functions, which run only when called.
 */
#include "main/appstart.h"
#include "main/formqd.h"
#include "main/frmtest.h"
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
    open.showFull = [] { frmTest::Load(); };
    open.fullIsLoaded = [] { return frmTest::isLoaded(); };
    frmTest::setSplashHook([] { formqd::ShowSplash(); });
}
