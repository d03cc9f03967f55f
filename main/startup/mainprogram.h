#pragma once

#include "main/program/programhost.h"
#include "main/startup/mainwindows.h"

#include <QFlags>
#include <QObject>
#include <QPointer>

class Form6;
class Formjhb;
class formqd;
class frmTest;

// The application object: made once at start, it owns the main windows, the
// sound players and the splash, opens what the start-up chain asks for and
// answers the windows' signals. The program ends with its last main window.
class MainProgram : public QObject, public ProgramHost, public MainWindowOpeners
{
    Q_OBJECT

public:
    // What a start does besides opening windows; a test picks the steps it
    // looks at.
    enum Step {
        ShowsSplash = 0x1,    // the splash while the full window loads
        OffersRecovery = 0x2, // the backup offer once the full window stands
    };
    Q_DECLARE_FLAGS(Steps, Step)
    static constexpr Steps EveryStep = Steps(ShowsSplash | OffersRecovery);

    explicit MainProgram(Steps steps = EveryStep, QObject *parent = nullptr);
    ~MainProgram() override;

    // ProgramHost
    frmTest *fullWindow(bool create) override;
    frmTest *showFullWindow() override;
    Form6 *soundPlayers(bool load) override;
    void unloadSoundPlayers() override;

    // MainWindowOpeners
    void showSimplified() override;
    void showFull() override;
    QWidget *fullWindow() override;
    void openFirstPassword() override;

    // The simplified window; with create, one is made (not loaded) if none is open.
    Formjhb *simplifiedWindow(bool create);
    // Loads the simplified window if needed, shows it and brings it forward.
    Formjhb *showSimplifiedWindow();

    // A later start asked for the running one: its open main window comes
    // to the front.
    void bringMainWindowForward();

    // Shown without being waited for; a second call keeps the one splash.
    formqd *showSplash();
    void closeSplash();
    formqd *splash() const;

Q_SIGNALS:
    // The last open main window closed: the program ends (the start connects
    // this to the application's quit).
    void lastMainWindowClosed();

private:
    void fullWindow_Closed();
    void simplifiedWindow_Closed();
    void mainWindowClosed();

    Steps m_steps;
    QPointer<frmTest> m_full;
    QPointer<Formjhb> m_simplified;
    QPointer<Form6> m_sounds;
    QPointer<formqd> m_splash;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MainProgram::Steps)
