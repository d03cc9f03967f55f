#pragma once

#include "chrome/msubclass.h"

// The dispatcher's operations for code outside the kit; each forwards unchanged.
class GSubclass
{
public:
    void AttachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg);
    void DetachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg);
    QEvent *CurrentMessage() const;
    bool CallOldWindowProc(QWidget *hwnd, QEvent *iMsg);
};
