/*
 * Runs a periodic tick through the shared system timer functions: a positive interval starts it,
 * zero or less stops it, and PulseTimer passes a tick on as ThatTime.
 */
#include "chrome/ctimer.h"

#include "chrome/chromeerror.h"
#include "chrome/mtimer.h"

CTimer::CTimer(QObject *parent) : QObject(parent) {}

CTimer::~CTimer()
{
    // Stops a timer that is still running before the object goes.
    setInterval(0);
}

void CTimer::setInterval(int iIntervalA)
{
    if (iIntervalA <= 0) {
        if (m_interval > 0) {
            m_interval = 0;
            StopSystemTimer(this);
        }
        return;
    }
    if (iIntervalA == m_interval)
        return;   // a running timer is not restarted
    // Going from 100 to 250 stops the running timer first, then starts it again.
    if (m_interval != 0)
        StopSystemTimer(this);
    m_interval = iIntervalA;
    if (!StartSystemTimer(this))
        RaiseTimerError(13652);
}

void CTimer::PulseTimer()
{
    emit ThatTime();
}

void CTimer::RaiseTimerError(int n)
{
    if (n == 13651)
        throw ChromeError(n, QStringLiteral("No more than %1 timers allowed").arg(TimerSlotCount));
    throw ChromeError(n, QStringLiteral("Can't create system timer"));
}
