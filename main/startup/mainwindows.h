#pragma once

#include <functional>

class QWidget;

// How the start-up chain reaches the windows it opens. The program installs
// the real ones at start; tests install their own.
struct MainWindowOpeners
{
    std::function<void()> showSimplified; // Formjhb
    std::function<void()> showFull;       // frmTest (loads it if needed)
    std::function<bool()> fullIsLoaded;
    std::function<QWidget *()> fullWindow; // frmTest once it is loaded, else nullptr
    std::function<void()> openFirstPassword; // the settings centre, modal, first-password state
};

MainWindowOpeners &mainWindowOpeners();
