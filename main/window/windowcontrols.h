#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

// How the main window and its parts make their buttons, pictures and menu
// items, so that a control moved into a part comes out as it did on the
// window.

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

// An item at the end of menu, named name. It is the window's action too: the
// menu bar may be hidden behind the skinned caption, and a hidden bar's
// actions fire no keys.
QAction *addWindowMenuItem(QWidget *window, QMenu *menu, const char *name, const QString &caption,
                           const QKeySequence &key = {});
QAction *addMenuSeparator(QMenu *menu, const char *name);
