#pragma once

class Form6;
class frmTest;

// What the full main window's callers and the sound procedures ask of the
// application object, which owns the main windows and the sound players.
// They live below the start-up that creates the application object, so they
// reach it through this interface and never through its class.
class ProgramHost
{
public:
    // The running program's application object; nullptr before it exists
    // and after it is gone.
    static ProgramHost *current();

    // The full main window; with create, one is made (not loaded) if none is open.
    virtual frmTest *fullWindow(bool create) = 0;
    // Loads the full main window if needed and shows it.
    virtual frmTest *showFullWindow() = 0;

    // The sound players; with load, they are made on first use.
    virtual Form6 *soundPlayers(bool load) = 0;
    virtual void unloadSoundPlayers() = 0;

protected:
    ProgramHost();
    virtual ~ProgramHost();
    ProgramHost(const ProgramHost &) = delete;
    ProgramHost &operator=(const ProgramHost &) = delete;

private:
    // A test may make a second one for a while; the first counts again
    // once the second is gone.
    ProgramHost *m_previous = nullptr;
};
