#include "main/startup/appstart.h"
#include "main/simplified/formjhb.h"
#include "main/startup/formqd.h"
#include "main/window/frmtest.h"
#include "main/startup/mainwindows.h"
#include "main/settings/form2.h"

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

void installMainWindowOpeners()
{
    MainWindowOpeners &open = mainWindowOpeners();
    open.showFull = [] { frmTest::Load(); };
    open.fullIsLoaded = [] { return frmTest::isLoaded(); };
    open.fullWindow = []() -> QWidget * { return frmTest::isLoaded() ? frmTest::instance() : nullptr; };
    open.openFirstPassword = [] { OpenSettingsCentreForFirstPassword(); };
    open.showSimplified = [] { ShowSimplifiedWindow(); };
    frmTest::setSplashHook([] { formqd::ShowSplash(); });
    frmTest::setRecoveryHook([](frmTest *w) { w->RecoverFromAutoBackup(); });
    // Both main windows can be open at once (a first password is asked for
    // over the full window while the chooser still offers the simplified
    // one): the program ends with the last of them.
    frmTest::setProgramEndHook([] {
        if (!Formjhb::isLoaded())
            QCoreApplication::quit();
    });
}
