#pragma once

class QWidget;

// How the start-up chain reaches the windows it opens: the application
// object in the program, a test double in the tests.
class MainWindowOpeners
{
public:
    virtual ~MainWindowOpeners() = default;

    virtual void showSimplified() = 0; // Formjhb
    virtual void showFull() = 0;       // frmTest (loads it if needed)
    virtual QWidget *fullWindow() = 0; // frmTest once it is loaded, else nullptr
    virtual void openFirstPassword() = 0; // the settings centre, modal, first-password state
};
