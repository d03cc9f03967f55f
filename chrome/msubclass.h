#pragma once

#include "chrome/isubclass.h"

#include <QEvent>

class QObject;
class QWidget;

// Several watchers share one event filter per window; the filter lives on
// the window as a child object, so everything it knows dies with the window.
// Watchers are held by raw pointer: they must detach before they go away.

// Raises 13083 (no window), 13084 (a window of another thread), 13082 (the
// watcher is attached for that event already), 13081 (not a widget).
void AttachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg);
void DetachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg);

// The event being dispatched; meaningful inside MsgResponse and WindowProc.
QEvent *CurrentMessage();

// Lets the window handle the event being dispatched in its own way (its
// other filters and its event()); returns the window's result. A window
// handles one event at most once per dispatch.
bool CallOldWindowProc(QWidget *hwnd, QEvent *iMsg);

// Windows of another thread cannot be watched.
bool WindowBelongsToProcess(QObject *hwnd);

// State of a window, for the kit's own checks and for tests.
bool IsSubclassed(QObject *hwnd);
int AttachmentCount(QObject *hwnd);
int WatcherCount(QObject *hwnd, QEvent::Type iMsg);
