/*
 * Starts a private X server with a window manager and drives it over one Xlib connection: window
 * state is read from properties, input goes in through XTest, and pixels are copied from the root
 * window. The constructor opens the connection that nearly everything else uses, so isValid() has
 * to hold before other calls are made. Queries sync first so that earlier requests have taken
 * effect, and input calls sync and pause after their events. The waiting calls poll those same
 * queries until they hold or time runs out.
 */
#include "xsession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

namespace {

Display *dpy(void *d) { return static_cast<Display *>(d); }

// Gaps between the halves of a click and between keys, so that the toolkit
// sees a person's pace rather than a burst (and no double clicks by chance).
constexpr int kStepMs = 25;

void pause(int ms) { QThread::msleep(ms); }

// Returns the raw bytes of a property and, through items, how many items they hold. A failed call
// or an absent property gives no bytes and a count of zero, so callers test the count or the size
// before they cast.
QByteArray property(Display *d, Window w, const char *name, Atom type, unsigned long *items = nullptr)
{
    Atom prop = XInternAtom(d, name, False);
    Atom actual = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char *data = nullptr;
    // The length limit counts 32-bit units, so 1 << 20 allows 4 MiB.
    if (XGetWindowProperty(d, w, prop, 0, 1 << 20, False, type, &actual, &format, &n, &after, &data) != Success
        || !data) {
        if (items)
            *items = 0;
        return {};
    }
    // Xlib hands out format-32 items as C longs whatever their size on the wire. With 8-byte
    // longs, three items take 24 bytes, not 12, which is why readers cast to long.
    const int unit = format == 32 ? int(sizeof(long)) : format / 8;
    QByteArray out(reinterpret_cast<const char *>(data), int(n) * unit);
    XFree(data);
    if (items)
        *items = n;
    return out;
}

// Xlib's default handler ends the process. A window can vanish between being listed and being
// asked about, so such an error must only make the one call fail.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

} // namespace

// An early return leaves m_display null, and a window manager that does not come up leaves
// m_wmReady false; isValid() reports both.
XSession::XSession(const QString &home)
{
    XSetErrorHandler(ignoreErrors);
    if (!m_server.start(QSize(1280, 1024)))
        return;
    m_name = m_server.name();
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display)
        return;
    m_wmReady = m_server.startWindowManager(home, 20000);
    Display *d = dpy(m_display);
    // A key is held for a moment between its press and its release; on a
    // busy machine that moment can outlast the repeat delay, and the server
    // would type the key again on its own.
    XAutoRepeatOff(d);

    // A key that carries no symbol, for characters the keyboard map lacks.
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeySym *map = XGetKeyboardMapping(d, KeyCode(minCode), maxCode - minCode + 1, &perCode);
    // The map is one flat table with perCode symbols for each keycode. With minCode 8 and perCode
    // 7, keycode 10 owns entries 14 to 20. If every key carries a symbol, m_spareKeycode stays 0.
    for (int code = maxCode; code >= minCode && map; --code) {
        bool empty = true;
        for (int i = 0; i < perCode; ++i)
            empty = empty && map[(code - minCode) * perCode + i] == NoSymbol;
        if (empty) {
            m_spareKeycode = unsigned(code);
            break;
        }
    }
    if (map)
        XFree(map);
}

XSession::~XSession()
{
    // The window manager and the server end after this, with m_server.
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

QSize XSession::screenSize() const
{
    Display *d = dpy(m_display);
    return QSize(DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
}

// Flushes what is queued and waits until the server has processed it; False keeps events already
// received.
void XSession::sync() { XSync(dpy(m_display), False); }

// A window that disappears midway keeps the defaults for whatever could not be read, so a set id
// alone does not prove that the window still exists.
XWindowInfo XSession::describe(XWindowId id)
{
    Display *d = dpy(m_display);
    XWindowInfo info;
    info.id = id;
    QByteArray name = property(d, id, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
    if (name.isEmpty())
        name = property(d, id, "WM_NAME", XA_STRING);
    info.title = QString::fromUtf8(name);
    const QByteArray pid = property(d, id, "_NET_WM_PID", XA_CARDINAL);
    if (pid.size() >= int(sizeof(long)))
        info.pid = *reinterpret_cast<const long *>(pid.constData());
    XWindowAttributes a;
    if (XGetWindowAttributes(d, id, &a)) {
        int x = 0, y = 0;
        Window child = 0;
        // The window manager may have put the window inside a frame, and then a.x and a.y count
        // from that frame. Translating the window's own origin to the root gives its place on the
        // screen.
        XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        info.client = QRect(x, y, a.width, a.height);
        info.viewable = a.map_state == IsViewable;
    }
    info.frame = info.client;
    unsigned long n = 0;
    constexpr long kIconicState = 3;
    const QByteArray state = property(d, id, "WM_STATE", XInternAtom(d, "WM_STATE", False), &n);
    info.iconic = n >= 1 && *reinterpret_cast<const long *>(state.constData()) == kIconicState;
    const QByteArray extents = property(d, id, "_NET_FRAME_EXTENTS", XA_CARDINAL, &n);
    if (n == 4) {
        const long *e = reinterpret_cast<const long *>(extents.constData());
        // The property lists left, right, top, bottom, while adjusted() takes left, top, right,
        // bottom. Extents 2, 2, 24, 2 around a 300x200 client at (100, 100) give a 304x226 frame
        // at (98, 76).
        info.frame = info.client.adjusted(int(-e[0]), int(-e[2]), int(e[1]), int(e[3]));
    }
    return info;
}

QList<XWindowInfo> XSession::windows()
{
    Display *d = dpy(m_display);
    sync();
    unsigned long n = 0;
    // The window manager keeps this list on the root window. Without it n is 0 and the result is
    // empty.
    const QByteArray list = property(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW, &n);
    QList<XWindowInfo> out;
    const long *ids = reinterpret_cast<const long *>(list.constData());
    for (unsigned long i = 0; i < n; ++i)
        out.append(describe(XWindowId(ids[i])));
    return out;
}

QList<XWindowInfo> XSession::popups()
{
    Display *d = dpy(m_display);
    sync();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    QList<XWindowInfo> out;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n))
        return out;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        // A child may have gone since XQueryTree; the failed call then stops the test before the
        // unfilled attributes are read.
        if (XGetWindowAttributes(d, children[i], &a) && a.override_redirect && a.map_state == IsViewable
            && a.width > 1 && a.height > 1)
            out.append(describe(children[i]));
    }
    if (children)
        XFree(children);
    return out;
}

XWindowInfo XSession::window(const QString &title)
{
    const QList<XWindowInfo> all = windows();
    // The list runs bottom to top, so searching from its end finds the topmost match. No match
    // gives an id of 0, which the waiting calls test for.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->title == title && it->viewable)
            return *it;
    }
    return {};
}

XWindowInfo XSession::waitForWindow(const QString &title, int timeout)
{
    XWindowInfo found;
    // Each poll overwrites found, so after a timeout it holds the empty result with id 0.
    waitFor([&] {
        found = window(title);
        return found.id != 0;
    }, timeout);
    return found;
}

bool XSession::waitForNoWindow(const QString &title, int timeout)
{
    return waitFor([&] { return window(title).id == 0 && !windowGoing(); }, timeout);
}

bool XSession::windowGoing()
{
    // A window its program has hidden or destroyed stays in the window
    // manager's list, its frame still mapped, until the manager has dealt
    // with it; on a busy machine that takes a while.
    const QList<XWindowInfo> all = windows();
    // Minimised windows are not viewable either but stay managed, so without the iconic test one
    // of them would keep waitForNoWindow() waiting until its timeout.
    return std::any_of(all.cbegin(), all.cend(), [](const XWindowInfo &w) { return !w.viewable && !w.iconic; });
}

XWindowId XSession::activeWindow()
{
    Display *d = dpy(m_display);
    sync();
    const QByteArray v = property(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return v.size() >= int(sizeof(long)) ? XWindowId(*reinterpret_cast<const long *>(v.constData())) : 0;
}

bool XSession::waitForActive(const XWindowInfo &w, int timeout)
{
    // An empty w, as a timed-out waitForWindow() returns, fails at once. Its id 0 would otherwise
    // equal the 0 that activeWindow() gives when no window is active.
    return w.id && waitFor([&] { return activeWindow() == w.id; }, timeout);
}

void XSession::moveTo(QPoint screen)
{
    XTestFakeMotionEvent(dpy(m_display), -1, screen.x(), screen.y(), 0);
    sync();
    pause(kStepMs);
}

void XSession::press(int button)
{
    XTestFakeButtonEvent(dpy(m_display), unsigned(button), True, 0);
    sync();
    pause(kStepMs);
}

void XSession::release(int button)
{
    XTestFakeButtonEvent(dpy(m_display), unsigned(button), False, 0);
    sync();
    pause(kStepMs);
}

void XSession::click(QPoint screen, int button)
{
    moveTo(screen);
    press(button);
    release(button);
    // The window manager takes each click on a window first and holds the
    // pointer until it passes the click on; keys sent meanwhile would reach
    // the program before the click, on a busy machine, so the next input
    // waits until the click is through.
    waitForPointerThrough();
    // Keep two clicks in a row from reading as one double click.
    pause(300);
}

// Probes with a grab of its own. GrabFrozen means another client's grab holds the pointer frozen,
// so the wait goes on, polling every 5 ms for up to 20 seconds; a timeout is not reported.
void XSession::waitForPointerThrough()
{
    Display *d = dpy(m_display);
    waitFor([&] {
        const int grab = XGrabPointer(d, DefaultRootWindow(d), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                                      CurrentTime);
        // The probe's grab is given up at once, and the sync below makes sure it is gone before
        // further input.
        if (grab == GrabSuccess)
            XUngrabPointer(d, CurrentTime);
        sync();
        // A grab of the program's own (an open menu) is no hold.
        return grab != GrabFrozen;
    }, 20000, 5);
}

void XSession::click(const XWindowInfo &w, QPoint local, int button)
{
    click(w.client.topLeft() + local, button);
}

void XSession::doubleClick(const XWindowInfo &w, QPoint local)
{
    moveTo(w.client.topLeft() + local);
    // The presses come about 50 ms apart, so they read as one double click; the closing pause
    // keeps a later click from joining them.
    press();
    release();
    press();
    release();
    pause(300);
}

// Returns 0 when the keyboard map has no key for the symbol. On a US layout, A and a give the same
// keycode, and shift is set only for A.
unsigned XSession::keycodeFor(unsigned long keysym, bool *shift)
{
    Display *d = dpy(m_display);
    *shift = false;
    const KeyCode code = XKeysymToKeycode(d, keysym);
    if (code == 0)
        return 0;
    // Upper-case letters and the symbols above the digits sit on the shifted level.
    *shift = XkbKeycodeToKeysym(d, code, 0, 0) != keysym && XkbKeycodeToKeysym(d, code, 0, 1) == keysym;
    return code;
}

void XSession::key(const QString &combo)
{
    Display *d = dpy(m_display);
    // "ctrl+shift+Tab" leaves ctrl and shift in parts and Tab in last. A modifier other than ctrl,
    // alt or shift is pressed as Super_L.
    QStringList parts = combo.split(QLatin1Char('+'));
    const QString last = parts.takeLast();
    QList<unsigned> mods;
    for (const QString &m : parts) {
        const char *sym = m == QLatin1String("ctrl") ? "Control_L"
                          : m == QLatin1String("alt") ? "Alt_L"
                          : m == QLatin1String("shift") ? "Shift_L" : "Super_L";
        mods.append(XKeysymToKeycode(d, XStringToKeysym(sym)));
    }
    const KeySym sym = XStringToKeysym(last.toLatin1().constData());
    bool shift = false;
    const unsigned code = keycodeFor(sym, &shift);
    if (shift)
        mods.append(XKeysymToKeycode(d, XStringToKeysym("Shift_L")));
    for (unsigned m : mods)
        XTestFakeKeyEvent(d, m, True, 0);
    XTestFakeKeyEvent(d, code, True, 0);
    sync();
    pause(kStepMs);
    XTestFakeKeyEvent(d, code, False, 0);
    // Modifiers come up in reverse order and only after the key, so they are still down when its
    // release arrives.
    for (auto it = mods.crbegin(); it != mods.crend(); ++it)
        XTestFakeKeyEvent(d, *it, False, 0);
    sync();
    pause(kStepMs * 2);
}

void XSession::type(const QString &text)
{
    Display *d = dpy(m_display);
    const unsigned shiftCode = XKeysymToKeycode(d, XStringToKeysym("Shift_L"));
    for (const QChar c : text) {
        // Printable ASCII characters are their own keysyms. Others follow X's rule for Unicode,
        // 0x01000000 plus the code: U+4E2D becomes 0x01004E2D.
        KeySym sym = c.unicode() == u'\n' ? XK_Return
                     : (c.unicode() >= 0x20 && c.unicode() < 0x7f) ? KeySym(c.unicode())
                                                                   : KeySym(0x01000000 | c.unicode());
        bool shift = false;
        unsigned code = keycodeFor(sym, &shift);
        const bool borrowed = code == 0;
        if (borrowed) {
            // As a user's input method would: the character arrives as one key.
            code = m_spareKeycode;
            KeySym one = sym;
            // Programs learn of the new symbol by a notice from the server and need time to reload
            // their map, or the key would arrive without its character. The longer pause after the
            // release lets them look it up before the next character redefines the same key.
            XChangeKeyboardMapping(d, int(code), 1, &one, 1);
            sync();
            pause(60);
        }
        if (shift)
            XTestFakeKeyEvent(d, shiftCode, True, 0);
        XTestFakeKeyEvent(d, code, True, 0);
        sync();
        pause(kStepMs);
        XTestFakeKeyEvent(d, code, False, 0);
        if (shift)
            XTestFakeKeyEvent(d, shiftCode, False, 0);
        sync();
        pause(borrowed ? 60 : kStepMs);
    }
    if (m_spareKeycode) {
        // Leaves the spare key without a symbol, as the constructor found it.
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(d, int(m_spareKeycode), 1, &none, 1);
        sync();
    }
}

XWindowId XSession::showPatch(const QRect &r, QRgb colour)
{
    Display *d = dpy(m_display);
    XSetWindowAttributes a;
    // Override-redirect keeps the window manager from framing or placing the patch. The window
    // lasts until the connection closes.
    a.override_redirect = True;
    a.background_pixel = (unsigned long)(qRed(colour) << 16 | qGreen(colour) << 8 | qBlue(colour));
    const Window w = XCreateWindow(d, DefaultRootWindow(d), r.x(), r.y(), unsigned(r.width()), unsigned(r.height()), 0,
                                   CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XMapRaised(d, w);
    sync();
    return w;
}

QImage XSession::grab(QRect rect)
{
    Display *d = dpy(m_display);
    sync();
    // XGetImage fails for a rectangle that reaches off the screen. The clipped picture starts at
    // the clipped corner: 100x50 asked for at (-10, 0) gives 90x50 from (0, 0).
    rect = rect.intersected(QRect(QPoint(0, 0), screenSize()));
    if (rect.isEmpty())
        return {};
    XImage *x = XGetImage(d, DefaultRootWindow(d), rect.x(), rect.y(), unsigned(rect.width()),
                          unsigned(rect.height()), AllPlanes, ZPixmap);
    if (!x)
        return {};
    QImage img(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int xx = 0; xx < rect.width(); ++xx) {
            const unsigned long p = XGetPixel(x, xx, y);
            line[xx] = qRgb(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
        }
    }
    XDestroyImage(x);
    return img;
}

QImage XSession::screenshot() { return grab(QRect(QPoint(0, 0), screenSize())); }

// The area is in the picture's coordinates, and any part outside it counts for nothing. The
// tolerance is inclusive: 10 around a channel value of 200 accepts 190 to 210.
int XSession::countNear(const QImage &img, const QRect &area, QRgb colour, int tolerance)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) <= tolerance && qAbs(qGreen(p) - qGreen(colour)) <= tolerance
                && qAbs(qBlue(p) - qBlue(colour)) <= tolerance)
                ++n;
        }
    }
    return n;
}
