#pragma once

class CTimer;

// All CTimer objects of the program share 100 slots.
constexpr int TimerSlotCount = 100;

bool StartSystemTimer(CTimer *timer);   // raises 13651 when every slot is taken
bool StopSystemTimer(CTimer *timer);
void SystemTimerProc(int id);
int RunningTimerCount();                // filled slots, for tests
