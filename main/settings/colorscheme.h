#pragma once

#include <QList>

class QLabel;
class QPushButton;
class QWidget;

// What a colour scheme dresses, by group, each in the order it is set. The
// window that wears the scheme gathers it from its parts.
struct ColorSchemeTargets
{
    // Take the text colour as their background: list and edit boxes as
    // Base, a drop-down box that cannot be typed in on its face as well.
    QList<QWidget *> textAreas;
    // Take the control colour as their background: frames, labels, the tab
    // control and picture boxes fill their window, a line edit its Base, a
    // tool button its face too.
    QList<QWidget *> panels;
    // Wear the preset's button picture.
    QList<QPushButton *> pictureButtons;
    // Show the preset's panel picture.
    QList<QLabel *> panelPictures;
    // Take the button colour as their face.
    QList<QPushButton *> colouredButtons;
};

// Colours the targets from the three colour keys of the settings file (read
// afresh at every call) and dresses the buttons and panels in the pictures
// of the preset whose button colour is stored. A stored value it cannot use
// is reported, and the three keys are reset to the system colours for the
// next call; nothing reaches the caller.
void ApplyColorScheme(const ColorSchemeTargets &targets);
