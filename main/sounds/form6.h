#pragma once

#include "platform/mciplayer.h"

#include <QWidget>

// The hidden form that owns the sound players: one per kind of sound, so a
// new sound stops only the previous sound of its own kind.
class Form6 : public QWidget
{
    Q_OBJECT
public:
    // Created on first use; lives until the main window unloads it.
    static Form6 *instance();
    static bool isLoaded();
    static void unload();

    vex::MciPlayer *MM1 = nullptr; // background music, start-up tune, auditions
    vex::MciPlayer *MM3 = nullptr; // typing sound
    vex::MciPlayer *My2 = nullptr; // operation sounds

private:
    Form6();
    ~Form6() override;
};
