/*
 * Holds what the skinned frames of the program share: OLE colour translation, the list of frames
 * and two application-wide event filters. The first filter lives as long as at least one frame is
 * registered; it sends Alt keys to the active frame and tells a popup's owning frame when the
 * popup shows and when the last one has gone. The second exists only between InstallMenuFilterHook
 * and RemoveMenuFilterHook and lets one tracker see menu events before the menus do.
 */
#include "chrome/mdeclares.h"

#include "chrome/cnccalcsize.h"
#include "chrome/ctoolbarmenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QTimer>

// A top byte of 0 means a plain colour and is returned as it is; 0x80 means a system colour index,
// looked up in the application palette. Anything else gives -1, which can't be mistaken for a
// colour because real results stay within 0 to 0xFFFFFF. So 0x80000005 with a white Base gives
// 0xFFFFFF.
qint32 TranslateOleColor(qint32 oleColor)
{
    const quint32 v = quint32(oleColor);
    if ((v & 0xFF000000u) == 0)
        return qint32(v);
    if ((v & 0xFF000000u) != 0x80000000u)
        return -1;
    const QPalette pal = QApplication::palette();
    QColor c;
    switch (v & 0xFFFFFFu) {
    case 0: c = pal.color(QPalette::Window); break;           // scroll bar
    case 1: c = pal.color(QPalette::Window); break;           // desktop
    case 2: case 27: c = pal.color(QPalette::Highlight); break;           // active caption
    case 3: case 28: c = pal.color(QPalette::Inactive, QPalette::Highlight); break;
    case 4: c = pal.color(QPalette::Window); break;           // menu
    case 5: c = pal.color(QPalette::Base); break;             // window background
    case 6: c = pal.color(QPalette::Shadow); break;           // window frame
    case 7: c = pal.color(QPalette::WindowText); break;       // menu text
    case 8: c = pal.color(QPalette::Text); break;             // window text
    case 9: c = pal.color(QPalette::HighlightedText); break;  // caption text
    case 10: case 11: c = pal.color(QPalette::Window); break; // borders
    case 12: c = pal.color(QPalette::Dark); break;            // MDI background
    case 13: c = pal.color(QPalette::Highlight); break;
    case 14: c = pal.color(QPalette::HighlightedText); break;
    case 15: c = pal.color(QPalette::Button); break;          // button face
    case 16: c = pal.color(QPalette::Dark); break;            // button shadow
    case 17: c = pal.color(QPalette::Disabled, QPalette::Text); break;
    case 18: c = pal.color(QPalette::ButtonText); break;
    case 19: c = pal.color(QPalette::Inactive, QPalette::HighlightedText); break;
    case 20: c = pal.color(QPalette::Light); break;           // 3-D highlight
    case 21: c = pal.color(QPalette::Shadow); break;          // 3-D dark shadow
    case 22: c = pal.color(QPalette::Midlight); break;        // 3-D light
    case 23: c = pal.color(QPalette::ToolTipText); break;
    case 24: c = pal.color(QPalette::ToolTipBase); break;
    case 26: c = pal.color(QPalette::Link); break;
    case 29: c = pal.color(QPalette::Highlight); break;       // menu highlight
    case 30: c = pal.color(QPalette::Window); break;          // menu bar
    default: return -1;
    }
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// Red sits in the lowest byte: 0x0000FF becomes QColor(255, 0, 0). A value that can't be
// translated comes out white.
QColor ColorFromOle(qint32 oleColor)
{
    const qint32 v = TranslateOleColor(oleColor);
    if (v < 0)
        return QColor(255, 255, 255);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

namespace {

// Holds plain pointers and owns none of them, so a frame has to be unregistered before it is
// destroyed.
QList<cNCCalcSize *> g_frames;

// Alt with a letter goes to the active skinned window; popups that open over
// a skinned window are handed to its frame for owner drawing.
class ThreadHooks : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            return keyboardHook(static_cast<QKeyEvent *>(e));
        case QEvent::Show:
            if (auto *menu = qobject_cast<QMenu *>(watched)) {
                // An application filter runs before the menu handles its own Show, so the frame
                // can prepare the popup first. The event itself still goes on to the menu.
                if (cNCCalcSize *frame = FrameOfWindow(PopupOwnerWindow(menu)))
                    frame->ForwardInitMenuPopup(menu);
            }
            break;
        case QEvent::Hide:
            if (auto *menu = qobject_cast<QMenu *>(watched)) {
                QPointer<QWidget> owner = PopupOwnerWindow(menu);
                // The loop has ended once no popup is left open.
                QTimer::singleShot(0, this, [owner] {
                    if (owner && !QApplication::activePopupWidget()) {
                        if (cNCCalcSize *frame = FrameOfWindow(owner))
                            frame->ForwardExitMenuLoop();
                    }
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool keyboardHook(QKeyEvent *k)
    {
        const int key = k->key();
        // Ctrl with Alt is left alone; Windows reports AltGr that way, and it types characters on
        // many keyboards.
        if (!(k->modifiers() & Qt::AltModifier) || (k->modifiers() & Qt::ControlModifier))
            return false;
        // These keys keep their usual meaning, so Alt+F4 still reaches the window.
        if (key <= 0 || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Escape
            || key == Qt::Key_Delete || (key >= Qt::Key_F1 && key <= Qt::Key_F12))
            return false;
        // A key event travels up the parents; only its first sighting counts.
        if (m_lastKey == k)
            return false;
        m_lastKey = k;
        bool used = false;
        if (cNCCalcSize *frame = FindActiveFrame())
            used = frame->ForwardAltKey(key);
        m_lastKey = nullptr;
        // True stops the key here, before the focused widget gets it.
        return used;
    }

    QKeyEvent *m_lastKey = nullptr;
};

QPointer<ThreadHooks> g_keyboardHook;

class MenuFilterHook : public QObject
{
public:
    QPointer<cToolbarMenu> tracker;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!tracker || !qobject_cast<QMenu *>(watched))
            return false;
        bool handled = false;
        tracker->FilterMenuMessage(static_cast<QMenu *>(watched), e, handled);
        return handled;
    }
};

QPointer<MenuFilterHook> g_menuHook;

} // namespace

void RegisterFrame(cNCCalcSize *manager)
{
    // The first frame brings the filter in. Without an application object the frame is still
    // listed, and a later registration installs the filter.
    if (!g_keyboardHook && qApp) {
        g_keyboardHook = new ThreadHooks;
        qApp->installEventFilter(g_keyboardHook);
    }
    if (!g_frames.contains(manager))
        g_frames.append(manager);
}

void UnregisterFrame(cNCCalcSize *manager)
{
    g_frames.removeOne(manager);
    if (g_frames.isEmpty() && g_keyboardHook) {
        if (qApp)
            qApp->removeEventFilter(g_keyboardHook);
        // Deleting the object clears the QPointer, so the next RegisterFrame installs a new
        // filter.
        delete g_keyboardHook;
    }
}

// Counts from 1; a manager that isn't listed gives 0, as indexOf returns -1.
int FrameIndex(cNCCalcSize *manager)
{
    return int(g_frames.indexOf(manager)) + 1;
}

int FrameCount()
{
    return int(g_frames.size());
}

cNCCalcSize *FindActiveFrame()
{
    for (cNCCalcSize *f : std::as_const(g_frames)) {
        if (f->WindowActive())
            return f;
    }
    return nullptr;
}

// Matches the frame's window itself, not its children, so a child widget has to be turned into its
// window() first.
cNCCalcSize *FrameOfWindow(const QWidget *window)
{
    if (!window)
        return nullptr;
    for (cNCCalcSize *f : std::as_const(g_frames)) {
        if (f->Window() == window)
            return f;
    }
    return nullptr;
}

bool KeyboardHookInstalled()
{
    return !g_keyboardHook.isNull();
}

// A QMenu is a window of its own, so window() on a cascade's parent would return that menu. The
// loop therefore climbs past menus first: submenu, menu, menu bar, then the bar's window. A popup
// without a parent is taken to belong to the active window.
QWidget *PopupOwnerWindow(const QMenu *popup)
{
    QWidget *w = popup ? popup->parentWidget() : nullptr;
    while (w && (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w))) {
        if (qobject_cast<QMenuBar *>(w))
            return w->window();
        w = w->parentWidget();
    }
    if (w)
        return w->window();
    return QApplication::activeWindow();
}

void InstallMenuFilterHook(cToolbarMenu *tracker)
{
    // One tracker filters at a time; a new one replaces the old.
    RemoveMenuFilterHook();
    if (!qApp)
        return;
    g_menuHook = new MenuFilterHook;
    g_menuHook->tracker = tracker;
    // Qt asks the filter installed last first, so this one sees a menu's events ahead of those
    // installed earlier.
    qApp->installEventFilter(g_menuHook);
}

// Does nothing when no filter is installed, so it can be called twice.
void RemoveMenuFilterHook()
{
    if (g_menuHook) {
        if (qApp)
            qApp->removeEventFilter(g_menuHook);
        delete g_menuHook;
    }
}

bool MenuFilterHookInstalled()
{
    return !g_menuHook.isNull();
}
