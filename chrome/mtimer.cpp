#include "chrome/mtimer.h"

#include "chrome/ctimer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimerEvent>

#include <array>

namespace {

std::array<CTimer *, TimerSlotCount> g_slots{};
int g_highWater = 0;   // highest slot ever filled; never goes down

// Windowless system timers: one hidden object owns them all and routes the
// ticks by id.
class TimerHost : public QObject
{
protected:
    void timerEvent(QTimerEvent *e) override { SystemTimerProc(e->timerId()); }
};

TimerHost *host()
{
    static QPointer<TimerHost> h;
    if (!h) {
        h = new TimerHost;
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QObject::destroyed, h, &QObject::deleteLater);
    }
    return h;
}

} // namespace

bool StartSystemTimer(CTimer *timer)
{
    const int id = host()->startTimer(timer->Interval());
    timer->setSystemTimerId(id);
    if (id != 0) {
        for (int i = 0; i < TimerSlotCount; ++i) {
            if (!g_slots[i]) {
                g_slots[i] = timer;
                g_highWater = std::max(g_highWater, i + 1);
                return true;
            }
        }
        // No slot: the new system timer would tick for nobody, so it goes again
        // and the object reads as stopped.
        host()->killTimer(id);
        timer->setSystemTimerId(0);
        timer->setInterval(0);
        timer->RaiseTimerError(13651);
    }
    timer->setSystemTimerId(0);
    timer->setInterval(0);
    return false;
}

bool StopSystemTimer(CTimer *timer)
{
    for (int i = 0; i < g_highWater; ++i) {
        if (g_slots[i] && g_slots[i]->SystemTimerId() == timer->SystemTimerId()) {
            host()->killTimer(timer->SystemTimerId());
            g_slots[i] = nullptr;
            return true;
        }
    }
    return false;
}

void SystemTimerProc(int id)
{
    for (int i = 0; i < g_highWater; ++i) {
        if (g_slots[i] && g_slots[i]->SystemTimerId() == id) {
            g_slots[i]->PulseTimer();
            return;
        }
    }
}

int RunningTimerCount()
{
    return int(std::count_if(g_slots.begin(), g_slots.end(), [](CTimer *t) { return t != nullptr; }));
}
