/*
 * Creates the main windows, sound players and splash on demand and tracks them through QPointers,
 * which turn null when an object is destroyed elsewhere. Signals drive the rest: the full window's
 * loading signals show and close the splash, and each main window's closed signal clears its
 * pointer before the shared end-of-program check runs. That order matters, because the check takes
 * a non-null pointer for a window still open.
 */
#include "main/startup/mainprogram.h"

#include "main/settings/form2.h"
#include "main/simplified/formjhb.h"
#include "main/sounds/form6.h"
#include "main/startup/formqd.h"
#include "main/window/frmtest.h"

MainProgram::MainProgram(Steps steps, QObject *parent)
    : QObject(parent)
    , m_steps(steps)
{
    setObjectName(QStringLiteral("MainProgram"));
}

MainProgram::~MainProgram()
{
    // Whatever is still open goes with the program.
    delete m_full;
    // Deleting a null pointer does nothing, so objects that are already gone need no test.
    delete m_simplified;
    delete m_splash;
    delete m_sounds;
}

frmTest *MainProgram::fullWindow(bool create)
{
    // The connections are made once per window and before the caller can show it, so the first
    // loading signals are not missed. The steps are read only here.
    if (!m_full && create) {
        m_full = new frmTest;
        m_full->setAttribute(Qt::WA_DeleteOnClose);
        frmTest *w = m_full;
        if (m_steps & ShowsSplash) {
            connect(w, &frmTest::loadingStarted, this, &MainProgram::showSplash);
            connect(w, &frmTest::recoveryQuestionComing, this, &MainProgram::closeSplash);
        }
        if (m_steps & OffersRecovery)
            connect(w, &frmTest::firstShown, w, &frmTest::RecoverFromAutoBackup);
        connect(w, &frmTest::closed, this, &MainProgram::fullWindow_Closed);
    }
    return m_full;
}

frmTest *MainProgram::showFullWindow()
{
    frmTest *w = fullWindow(true);
    w->Show();
    return w;
}

Formjhb *MainProgram::simplifiedWindow(bool create)
{
    if (!m_simplified && create) {
        m_simplified = new Formjhb;
        m_simplified->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_simplified, &Formjhb::closed, this, &MainProgram::simplifiedWindow_Closed);
    }
    return m_simplified;
}

Formjhb *MainProgram::showSimplifiedWindow()
{
    Formjhb *w = simplifiedWindow(true);
    w->Show();
    return w;
}

Form6 *MainProgram::soundPlayers(bool load)
{
    if (!m_sounds && load)
        m_sounds = new Form6(this);
    return m_sounds;
}

void MainProgram::unloadSoundPlayers()
{
    delete m_sounds;
}

void MainProgram::showSimplified() { showSimplifiedWindow(); }

void MainProgram::showFull() { showFullWindow(); }

QWidget *MainProgram::fullWindow() { return m_full; }

void MainProgram::openFirstPassword() { OpenSettingsCentreForFirstPassword(); }

void MainProgram::bringMainWindowForward()
{
    // The full window is tried first, and only the first visible one is brought up. A minimized
    // window still counts as visible in Qt, so it is restored before being raised.
    for (QWidget *w : {static_cast<QWidget *>(m_full), static_cast<QWidget *>(m_simplified)}) {
        if (w && w->isVisible()) {
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
            return;
        }
    }
}

formqd *MainProgram::showSplash()
{
    // The splash deletes itself on closing, which empties the pointer; a later call then makes a
    // new one.
    if (!m_splash)
        m_splash = new formqd;
    m_splash->show();
    m_splash->raise();
    return m_splash;
}

void MainProgram::closeSplash()
{
    if (m_splash)
        m_splash->Unload();
}

formqd *MainProgram::splash() const { return m_splash; }

void MainProgram::fullWindow_Closed()
{
    // The window is deleted once its close is over; from now on it counts
    // as unloaded.
    m_full = nullptr;
    mainWindowClosed();
}

void MainProgram::simplifiedWindow_Closed()
{
    m_simplified = nullptr;
    mainWindowClosed();
}

void MainProgram::mainWindowClosed()
{
    // Either main window unloads the sound players as it goes. Both can be
    // open at once (a first password is asked for over the full window
    // while the chooser still offers the simplified one).
    unloadSoundPlayers();
    // With both windows open, closing the full one unloads the sounds but sends no signal; closing
    // the simplified one afterwards does.
    if (!m_full && !m_simplified)
        emit lastMainWindowClosed();
}
