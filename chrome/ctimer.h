#pragma once

#include <QObject>
#include <QVariant>

// A periodic tick that belongs to no window; runs on the program-wide timer
// slot table (mtimer.h). Interval 0 means stopped.
class CTimer : public QObject
{
    Q_OBJECT

public:
    explicit CTimer(QObject *parent = nullptr);
    ~CTimer() override;

    QVariant Item;   // the owner's own value; the kit never reads it

    int Interval() const { return m_interval; }
    // Starts, restarts or stops the timer; raises 13651 or 13652.
    void setInterval(int iIntervalA);
    void PulseTimer();

    // Kit-internal.
    int SystemTimerId() const { return m_systemTimerId; }
    void setSystemTimerId(int id) { m_systemTimerId = id; }
    [[noreturn]] void RaiseTimerError(int n);

signals:
    void ThatTime();

private:
    int m_interval = 0;
    int m_systemTimerId = 0;
};
