#pragma once

#include <QObject>

class EffectBar;
class OperationBar;
class QTimer;

// What keeps the main window moving while 窗体动画 is on: every second
// (Timer1) the clock, the animation picture and the banner typing itself
// out; every ten seconds (Timer2) the banner's colour and the makers'
// credit. The window's own part of each second (its caption, the code
// button, the walking picture) is asked for by the signals, in the order
// the second runs them.
class Decorations : public QObject
{
    Q_OBJECT

public:
    Decorations(OperationBar &operationBar, EffectBar &effectBar, QObject *parent);

    // Both timers together, as the menu and the load switch them.
    void setRunning(bool on);
    // The menu's switch: stored for the next start, then run or stopped.
    void switchAnimation(bool on);

    void Timer1_Timer();
    void Timer2_Timer();

signals:
    void secondBegins(); // before the clock: the window's caption and the code button
    void secondEnds();   // after the banner: the walking picture

private:
    OperationBar &m_operationBar;
    EffectBar &m_effectBar;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};
