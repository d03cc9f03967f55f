#pragma once

#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// How the main window and its parts make their buttons and pictures, so
// that a control moved into a part comes out as it did on the window.

// A button at a place in twips that the colour scheme can dress in its
// pictures, with the pointing hand and an optional tip.
QPushButton *windowButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                          int width, int height, const QString &tip = {});

// A picture box at a place in twips whose picture is stretched to fill it.
QLabel *windowPicture(QWidget *parent, const char *name, int left, int top, int width, int height,
                      const QString &tip = {});

// Runs click when the left button is released over picture, as the old
// picture boxes raised their clicks.
void onPictureClick(QLabel *picture, std::function<void()> click);
