#pragma once

#include "tests/support/privatedisplay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QThread>

#include <memory>

// A private X display with a real window manager, seen and driven the way a
// user sees and drives it: windows by their titles, real pointer and key
// input through XTest, and the pixels the screen shows.

using XWindowId = unsigned long;

struct XWindowInfo
{
    XWindowId id = 0;
    QString title;
    qint64 pid = 0;
    QRect frame;       // what the window manager draws around it, on the screen
    QRect client;      // the program's own window, on the screen
    bool viewable = false;
    bool iconic = false;   // minimised: still managed, but off the screen
};

class XSession
{
public:
    explicit XSession(const QString &home);
    ~XSession();
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

    // The display is up and the window manager manages it.
    bool isValid() const { return m_display != nullptr && m_wmReady; }
    QString displayName() const { return m_name; }
    QSize screenSize() const;

    // The windows the window manager manages, bottom to top.
    QList<XWindowInfo> windows();
    // Override-redirect windows that are on screen: menus, combo lists, tool tips.
    QList<XWindowInfo> popups();
    // The topmost managed, viewable window whose title is exactly this.
    XWindowInfo window(const QString &title);
    XWindowInfo waitForWindow(const QString &title, int timeout = 20000);
    // No window of this title is on the screen any more, and the window
    // manager has taken down the frames of the windows that went: until it
    // has, a frame stays on the screen and takes the clicks meant for what
    // lies under it.
    bool waitForNoWindow(const QString &title, int timeout = 30000);
    XWindowId activeWindow();
    // The window manager has given the window the keys.
    bool waitForActive(const XWindowInfo &w, int timeout = 20000);

    // Pointer and keys, in screen coordinates.
    void moveTo(QPoint screen);
    void press(int button = 1);
    void release(int button = 1);
    void click(QPoint screen, int button = 1);
    // A point of a window's own area (client coordinates).
    void click(const XWindowInfo &w, QPoint local, int button = 1);
    void doubleClick(const XWindowInfo &w, QPoint local);
    // "ctrl+a", "alt+f", "Return", "Escape", "Down", "F7"...
    void key(const QString &combo);
    // Any text, Chinese included: a character the keyboard map lacks gets a
    // spare key for the moment of its press.
    void type(const QString &text);

    // A plain patch of one colour on the screen, above the managed windows.
    XWindowId showPatch(const QRect &screenRect, QRgb colour);

    // What the screen shows.
    QImage grab(QRect screenRect);
    QImage grab(const XWindowInfo &w) { return grab(w.client); }
    QImage screenshot();

    // Pixels within a rectangle of a picture that are the given colour, give
    // or take the tolerance on each channel.
    static int countNear(const QImage &img, const QRect &area, QRgb colour, int tolerance);

private:
    void sync();
    void waitForPointerThrough();
    XWindowInfo describe(XWindowId id);
    bool windowGoing();
    unsigned keycodeFor(unsigned long keysym, bool *shift);

    vex::test::PrivateDisplay m_server;
    void *m_display = nullptr;   // Display*
    QString m_name;
    bool m_wmReady = false;
    unsigned m_spareKeycode = 0;
};

// Waits in short slices for a condition, without events of our own to run.
template<typename Predicate>
bool waitFor(Predicate ready, int timeout = 15000, int slice = 40)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (ready())
            return true;
        if (t.elapsed() > timeout)
            return false;
        QThread::msleep(slice);
    }
}
