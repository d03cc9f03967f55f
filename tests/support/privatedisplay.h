#pragma once

#include <QSize>
#include <QString>

#include <sys/types.h>

namespace vex::test {

// A private X server for tests that must see what a real desktop does (a
// window manager that is absent, or openbox): start() runs Xvfb on a free
// display, startWindowManager() puts openbox on it. Everything it started
// ends with it, and with the test process should that die first.
class PrivateDisplay
{
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;
    ~PrivateDisplay();

    // Whether the programs are there at all (openbox's readiness is read with
    // xprop): a test skips when they are not, and fails when they are there
    // and do not start.
    static bool serverInstalled();
    static bool windowManagerInstalled();

    // False when Xvfb cannot start. The environment stays as it is.
    bool start(QSize screen = QSize(1024, 768));
    bool isRunning() const { return m_server > 0; }
    QString name() const { return m_name; }   // ":N"

    // Points this process at the display (DISPLAY, QT_QPA_PLATFORM=xcb); for
    // before the QApplication exists.
    void makeDefault() const;

    // Starts openbox on the display, with HOME there when given, and waits
    // until it manages the screen; false when it cannot.
    bool startWindowManager(const QString &home = {}, int timeoutMs = 10000);
    bool hasWindowManager() const { return m_windowManager > 0; }

private:
    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    QString m_name;
};

} // namespace vex::test
