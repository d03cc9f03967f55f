#pragma once

#include <QString>

#include <sys/types.h>

namespace vex::test {

// A private X server for tests that must see what a real desktop does (a
// window manager that is absent, or openbox): start() runs Xvfb on a free
// display before the QApplication exists and points the test at it through
// DISPLAY and QT_QPA_PLATFORM=xcb. Everything it started ends with it.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay();

    // False, with the environment left as it was, when Xvfb cannot start.
    bool start();
    bool isRunning() const { return m_server > 0; }
    QString name() const { return m_name; }   // ":N"

    // Starts openbox on the display and waits until it manages windows;
    // false when it cannot (openbox or xprop missing).
    bool startWindowManager(int timeoutMs = 5000);
    bool hasWindowManager() const { return m_windowManager > 0; }

private:
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    QString m_name;
};

} // namespace vex::test
