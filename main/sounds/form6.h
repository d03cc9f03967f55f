#pragma once

#include "platform/mciplayer.h"

#include <QObject>

// The hidden form that owns the sound players: one per kind of sound, so a
// new sound stops only the previous sound of its own kind. It never shows,
// so it holds its players without being a window. The application object
// owns it; it is made on first use and unloaded when a main window closes.
class Form6 : public QObject
{
    Q_OBJECT
public:
    explicit Form6(QObject *owner);
    ~Form6() override;

    vex::MciPlayer *MM1 = nullptr; // background music, start-up tune, auditions
    vex::MciPlayer *MM3 = nullptr; // typing sound
    vex::MciPlayer *My2 = nullptr; // operation sounds
};
