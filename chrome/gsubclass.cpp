/*
 * Hands calls on to the global dispatcher functions; without the leading :: these methods would
 * call themselves, as the names are the same.
 */
#include "chrome/gsubclass.h"

void GSubclass::AttachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg)
{
    ::AttachMessage(iwp, hwnd, iMsg);
}

void GSubclass::DetachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg)
{
    ::DetachMessage(iwp, hwnd, iMsg);
}

QEvent *GSubclass::CurrentMessage() const
{
    return ::CurrentMessage();
}

bool GSubclass::CallOldWindowProc(QWidget *hwnd, QEvent *iMsg)
{
    return ::CallOldWindowProc(hwnd, iMsg);
}
