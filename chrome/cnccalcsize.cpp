/*
 * Replaces the desktop's frame of a window with one that an INCAreaModifier measures, paints and
 * hit-tests. Attach hooks the window's events, makes it frameless and lends it the menu's actions,
 * and Detach gives the window its own state back. Watched events arrive in WindowProc; the mouse
 * handlers leave their verdict in m_consumeCurrent, from which MsgResponse decides whether the
 * window sees the event. Hit codes steer presses, cursors and drags, and the margins set by
 * CalcMargins separate frame from client area.
 */
#include "chrome/cnccalcsize.h"

#include "chrome/cwindowmenu.h"
#include "chrome/incareamodifier.h"
#include "chrome/mdeclares.h"
#include "chrome/msubclass.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QVariant>
#include <QWindow>
#include <qdrawutil.h>

namespace {

// Under this name the window carries the INCAreaModifier pointer: Attach sets it, Detach clears it
// and GetImplementation reads it.
const char kImplementationProperty[] = "kodrCNCImplementation";

// The events the manager watches, in attach order.
const QEvent::Type kMessages[] = {
    QEvent::Resize,               // margins
    QEvent::Paint,                // frame painting
    QEvent::WindowActivate,       // activation
    QEvent::WindowDeactivate,
    QEvent::MouseButtonPress,     // presses, releases, double clicks in the frame
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,            // hit testing, cursor, hand-made moves
    QEvent::WindowTitleChange,    // repaint
    QEvent::WindowStateChange,    // repaint (maximise and restore cells)
};

bool isMouse(QEvent::Type t)
{
    return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease
           || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove;
}

// Codes that are not sizing edges give an empty set, which MousePress uses as its test for whether
// to start a resize.
Qt::Edges edgesOf(int code)
{
    switch (code) {
    case HTLEFT: return Qt::LeftEdge;
    case HTRIGHT: return Qt::RightEdge;
    case HTTOP: return Qt::TopEdge;
    case HTBOTTOM: return Qt::BottomEdge;
    case HTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case HTTOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case HTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case HTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
    }
}

} // namespace

cNCCalcSize::cNCCalcSize(QObject *parent) : QObject(parent)
{
    m_appStateConnection = connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                   [this](Qt::ApplicationState s) { m_appActive = (s == Qt::ApplicationActive); });
}

cNCCalcSize::~cNCCalcSize()
{
    Detach();
}

void cNCCalcSize::Redraw(QWidget *hwnd)
{
    if (hwnd)
        hwnd->repaint();
}

void cNCCalcSize::Display(QWidget *f)
{
    if (f)
        f->update();
    // The margins come first, because RepaintFrame covers just the ring outside the applied
    // margins.
    CalcMargins();
    RepaintFrame();
}

void cNCCalcSize::TitleBarMouseDown()
{
    if (!m_window)
        return;
    // The widget that received the press may hold the mouse, and the drag needs the moves that
    // follow.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    StartDrag(HTCAPTION, QCursor::pos());
}

void cNCCalcSize::SysCommand(int eCmd)
{
    QPointer<QWidget> w = m_window;
    if (!w)
        return;
    QPointer<cNCCalcSize> self = this;
    // Runs after the current event, because closing or changing the window inside its own mouse
    // handling could destroy objects still in use. The window is the timer's context, so the call
    // lapses with it; the frame may go earlier and is checked on its own.
    QTimer::singleShot(0, w, [self, w, eCmd] {
        if (!w)
            return;
        switch (eCmd) {
        case SC_CLOSE: w->close(); break;
        case SC_MAXIMIZE: if (self) self->Maximize(true); break;
        case SC_RESTORE:
            // Only a maximised window goes back through Maximize and its remembered geometry; a
            // minimised one is simply shown again.
            if (w->isMaximized() && self)
                self->Maximize(false);
            else
                w->showNormal();
            break;
        case SC_MINIMIZE: w->showMinimized(); break;
        case SC_MOVE: if (self) self->StartKeyboardDrag(HTCAPTION); break;
        case SC_SIZE: if (self) self->StartKeyboardDrag(HTBOTTOMRIGHT); break;
        default: break;
        }
    });
}

void cNCCalcSize::Maximize(bool maximize)
{
    if (!m_window)
        return;
    QPointer<QWidget> w = m_window;
    const QRect before = w->geometry();
    if (maximize) {
        // Taken before the state changes, since this is the place a later restore returns to.
        m_normalGeometry = before;
        w->showMaximized();
    } else {
        w->showNormal();
        // What the frame maximised by hand it restores by hand: Qt already
        // records the normal geometry again, so no change would be seen.
        if (m_maximizedByHand) {
            m_maximizedByHand = false;
            if (m_normalGeometry.isValid())
                w->setGeometry(m_normalGeometry);
            return;
        }
    }
    // Without a window manager nobody resizes the window for its new state:
    // the frame does it by hand, as it moves and sizes it by hand there.
    QPointer<cNCCalcSize> self = this;
    // Copied for the timer, because m_normalGeometry may be overwritten by another call before it
    // fires.
    const QRect normal = m_normalGeometry;
    // If the geometry is still the same after 250 ms, nobody has resized the window and the frame
    // steps in; any other geometry means the change has been dealt with.
    QTimer::singleShot(250, w, [self, w, before, normal, maximize] {
        if (!w || w->geometry() != before)
            return;
        if (maximize) {
            if (QScreen *screen = w->screen()) {
                w->setGeometry(screen->availableGeometry());
                // Qt takes a geometry set by the program as leaving the
                // maximised state, silently: the window is maximised, so the
                // frame draws the restore cell and its button restores.
                w->setWindowState(w->windowState() | Qt::WindowMaximized);
                if (self)
                    self->m_maximizedByHand = true;
            }
        } else if (normal.isValid()) {
            // The desktop's own record of the state may have brought the
            // maximised flag back; the window is normal now.
            if (w->isMaximized())
                w->setWindowState(w->windowState() & ~Qt::WindowMaximized);
            w->setGeometry(normal);
        }
    });
}

void cNCCalcSize::OpenWindowMenu(quint64 pressTime)
{
    if (!m_window)
        return;
    // Created on first use as a child of the window and kept for later openings, so it goes when
    // the window goes.
    if (!m_windowMenu)
        m_windowMenu = new cWindowMenu(m_window);
    cWindowMenu::Abilities a;
    a.sizable = Sizable();
    a.minimizeBox = HasMinimizeBox();
    a.maximizeBox = HasMaximizeBox();
    a.closeBox = HasCloseBox();
    // It opens below the caption at the icon, as the desktop's does.
    const QRect icon(m_window->mapToGlobal(CaptionIconRect().topLeft()), CaptionIconRect().size());
    const int cmd = m_windowMenu->Track(m_window->mapToGlobal(QPoint(m_margins.left(), m_margins.top())), a, icon,
                                        pressTime);
    // A result of 0 means that there is no command to carry out.
    if (cmd)
        SysCommand(cmd);
}

void cNCCalcSize::StartKeyboardDrag(int hitCode)
{
    // Only one keyboard drag runs at a time; a second command leaves the first one going.
    if (!m_window || m_keyDragCode)
        return;
    m_keyDragCode = hitCode;
    m_dragStartGeometry = m_window->geometry();
    // A move is held at the middle of the caption, a resize at the bottom right corner: a window
    // of 400 by 300 with a top margin of 30 gives (200, 15) or (399, 299).
    const QPoint anchor = hitCode == HTCAPTION ? QPoint(m_window->width() / 2, m_margins.top() / 2)
                                               : QPoint(m_window->width() - 1, m_window->height() - 1);
    m_dragStartGlobal = m_window->mapToGlobal(anchor);
    // With the cursor on the anchor the first offset is zero, so the window does not jump when the
    // drag begins.
    QCursor::setPos(m_dragStartGlobal);
    m_window->installEventFilter(this);
    // The two grabs bring mouse and keyboard input to the window, where the filter sees it before
    // the window does. EndKeyboardDrag has to release both.
    m_window->grabMouse();
    m_window->grabKeyboard();
}

// Leaves the window where the drag brought it when keep is true; otherwise the geometry from the
// start returns, as for Escape. Without a running drag it does nothing, so Detach can call it
// unconditionally.
void cNCCalcSize::EndKeyboardDrag(bool keep)
{
    if (!m_keyDragCode)
        return;
    m_keyDragCode = 0;
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->releaseMouse();
        m_window->releaseKeyboard();
        if (!keep)
            m_window->setGeometry(m_dragStartGeometry);
    }
}

bool cNCCalcSize::eventFilter(QObject *watched, QEvent *e)
{
    if (watched != m_window || !m_keyDragCode)
        return QObject::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::MouseMove:
        // The offset is measured from the start of the drag and applied to the start geometry, so
        // limits hit on the way do not add up to a drift.
        ApplyDrag(m_keyDragCode, m_dragStartGeometry,
                  static_cast<QMouseEvent *>(e)->globalPosition().toPoint() - m_dragStartGlobal);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        EndKeyboardDrag(true);
        return true;
    // These do nothing for the drag but are kept from the window while it lasts, so that keys do
    // not trigger its shortcuts.
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        QPoint step;
        switch (key) {
        case Qt::Key_Left: step = QPoint(-8, 0); break;
        case Qt::Key_Right: step = QPoint(8, 0); break;
        case Qt::Key_Up: step = QPoint(0, -8); break;
        case Qt::Key_Down: step = QPoint(0, 8); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: EndKeyboardDrag(true); return true;
        case Qt::Key_Escape: EndKeyboardDrag(false); return true;
        default: return true;
        }
        // Moving the cursor may bring a mouse move or may not, so the offset is applied here as
        // well. Both use the same starting point, so doing it twice gives the same geometry: Right
        // at (500, 300) leads to (508, 300) either way.
        const QPoint to = QCursor::pos() + step;
        QCursor::setPos(to);
        ApplyDrag(m_keyDragCode, m_dragStartGeometry, to - m_dragStartGlobal);
        return true;
    }
    default:
        return QObject::eventFilter(watched, e);
    }
}

// d is the whole distance from the start of the drag, not the step since the last call, and start
// is the geometry from that moment.
void cNCCalcSize::ApplyDrag(int hitCode, const QRect &start, const QPoint &d)
{
    if (!m_window)
        return;
    QRect g = start;
    if (hitCode == HTCAPTION) {
        // A maximised window that is moved stays maximised, and its restore
        // button still brings its normal place back; Qt would take the move
        // as leaving the state.
        const bool maximized = m_window->isMaximized();
        m_window->move(g.topLeft() + d);
        if (maximized && !m_window->isMaximized())
            m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
        return;
    }
    const Qt::Edges edges = edgesOf(hitCode);
    // The lower limit is the largest of the size hint, the set minimum and the margins plus one
    // pixel, so opposite parts of the frame cannot overlap.
    const QSize minSize = m_window->minimumSizeHint().expandedTo(m_window->minimumSize())
                              .expandedTo(QSize(m_margins.left() + m_margins.right() + 1,
                                                m_margins.top() + m_margins.bottom() + 1));
    // The opposite edge stays fixed and the dragged one stops at the minimum size. With left 100,
    // right 499 and a minimum width of 150, a drag by 300 asks for 400 but stops at 499 - 150 + 1
    // = 350.
    if (edges & Qt::LeftEdge)
        g.setLeft(std::min(g.left() + d.x(), g.right() - minSize.width() + 1));
    if (edges & Qt::RightEdge)
        g.setRight(std::max(g.right() + d.x(), g.left() + minSize.width() - 1));
    if (edges & Qt::TopEdge)
        g.setTop(std::min(g.top() + d.y(), g.bottom() - minSize.height() + 1));
    // The lower edge is limited the other way round: top 50 and a minimum height of 100 keep
    // bottom at 149 or more.
    if (edges & Qt::BottomEdge)
        g.setBottom(std::max(g.bottom() + d.y(), g.top() + minSize.height() - 1));
    m_window->setGeometry(g);
}

// Fails when there is no window or no modifier, with iTo null, and callers then use the built-in
// behaviour or do nothing. The pointer is not owned, so the modifier has to live until Detach.
bool cNCCalcSize::GetImplementation(INCAreaModifier *&iTo) const
{
    iTo = nullptr;
    if (!m_window)
        return false;
    const QVariant v = m_window->property(kImplementationProperty);
    if (!v.isValid())
        return false;
    iTo = static_cast<INCAreaModifier *>(v.value<void *>());
    return iTo != nullptr;
}

void cNCCalcSize::Attach(INCAreaModifier *iTo, QMenuBar *menu)
{
    Detach();
    // A null iTo gives a null window; the loop relies on AttachMessage to refuse it, because the
    // code after the loop uses w unchecked.
    QWidget *w = iTo ? iTo->hwnd() : nullptr;
    for (QEvent::Type t : kMessages) {
        try {
            AttachMessage(this, w, t);
        } catch (...) {
            // One failure takes back the whole set, including events that were not attached yet.
            // m_window is still null at this point, so a failed Attach leaves this object
            // detached.
            for (QEvent::Type u : kMessages)
                DetachMessage(this, w, u);
            throw;
        }
    }
    m_window = w;
    m_menu = menu;

    // The desktop's frame goes; the window's outer rectangle stays where it was.
    m_savedFlags = w->windowFlags();
    // Read before setWindowFlags, which hides a visible window; show() below brings it back.
    const bool visible = w->isVisible();
    // A visible window has a desktop frame around it, and the frameless window takes over that
    // whole rectangle.
    const QRect outer = visible ? w->frameGeometry() : w->geometry();
    Qt::WindowFlags flags = m_savedFlags;
    flags &= ~Qt::CustomizeWindowHint;   // combined with frameless it brings a frame back
    flags |= Qt::FramelessWindowHint;
    w->setWindowFlags(flags);
    w->setGeometry(outer);
    if (visible)
        w->show();
    // Without tracking, moves arrive only while a button is down, and the frame could not change
    // the cursor or show hot items.
    w->setMouseTracking(true);
    if (m_menu) {
        // isHidden is asked rather than isVisible, since the latter is also false for a bar whose
        // window has not been shown yet.
        m_menuWasVisible = !m_menu->isHidden();
        m_menu->hide();
        // A hidden menu bar no longer fires its actions' shortcuts: the window
        // carries them instead.
        std::function<void(const QList<QAction *> &)> lend = [&](const QList<QAction *> &actions) {
            for (QAction *a : actions) {
                if (a->menu())
                    lend(a->menu()->actions());
                else if (!a->isSeparator() && !w->actions().contains(a)) {
                    w->addAction(a);
                    m_addedActions.append(a);
                }
            }
        };
        lend(m_menu->actions());
    }

    // Until this is set GetImplementation fails, so a Resize during the steps above gets the
    // system's default margins.
    w->setProperty(kImplementationProperty, QVariant::fromValue<void *>(iTo));
    m_windowActive = w->isActiveWindow();
    RegisterFrame(this);
}

void cNCCalcSize::Detach()
{
    UnregisterFrame(this);
    if (!m_window) {
        m_windowMenu = nullptr;   // went with its window
        m_window = nullptr;
        m_menu = nullptr;
        return;
    }
    QWidget *w = m_window;
    for (QEvent::Type t : kMessages)
        DetachMessage(this, w, t);
    if (m_dragCode) {
        m_dragCode = 0;
        w->releaseMouse();
    }
    // Ends a keyboard drag with its grabs and filter, while m_window is still set, and leaves the
    // window where it is.
    EndKeyboardDrag(true);
    // Give the window its own frame, contents and menu bar back.
    if (!w->layout()) {
        for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->pos() - QPoint(m_appliedMargins.left(), m_appliedMargins.top()));
        }
    }
    w->setContentsMargins(0, 0, 0, 0);
    m_appliedMargins = {};
    // Changing the flags hides the window here too, so its visibility and place are noted first.
    const bool visible = w->isVisible();
    const QRect outer = w->geometry();
    w->setWindowFlags(m_savedFlags);
    w->setGeometry(outer);
    if (visible)
        w->show();
    w->unsetCursor();
    // The pointers are guarded, as a lent action may have been deleted in the meantime.
    for (const QPointer<QAction> &a : std::as_const(m_addedActions)) {
        if (a)
            w->removeAction(a);
    }
    m_addedActions.clear();
    if (m_menu && m_menuWasVisible)
        m_menu->show();
    w->setProperty(kImplementationProperty, QVariant());
    m_window = nullptr;
    m_menu = nullptr;
}

bool cNCCalcSize::HasCloseBox() const
{
    // The flags from before Attach count, because the window itself is frameless now. Without the
    // customize hint a close box is assumed.
    if (m_savedFlags & Qt::CustomizeWindowHint)
        return m_savedFlags.testFlag(Qt::WindowCloseButtonHint);
    return true;
}

bool cNCCalcSize::HasMaximizeBox() const
{
    if (m_savedFlags & Qt::CustomizeWindowHint)
        return m_savedFlags.testFlag(Qt::WindowMaximizeButtonHint);
    // A plain Qt::Window has the box without asking for it; other types, such as dialogs, need the
    // hint.
    return (m_savedFlags & Qt::WindowType_Mask) == Qt::Window || m_savedFlags.testFlag(Qt::WindowMaximizeButtonHint);
}

bool cNCCalcSize::HasMinimizeBox() const
{
    if (m_savedFlags & Qt::CustomizeWindowHint)
        return m_savedFlags.testFlag(Qt::WindowMinimizeButtonHint);
    return (m_savedFlags & Qt::WindowType_Mask) == Qt::Window || m_savedFlags.testFlag(Qt::WindowMinimizeButtonHint);
}

bool cNCCalcSize::Sizable() const
{
    if (!m_window || m_savedFlags.testFlag(Qt::MSWindowsFixedSizeDialogHint))
        return false;
    // Equal minimum and maximum sizes mean a fixed window; one that is fixed in a single direction
    // still counts as sizable.
    return m_window->minimumSize() != m_window->maximumSize();
}

void cNCCalcSize::setWindowActive(bool active)
{
    m_windowActive = active;
    RepaintFrame();
}

void cNCCalcSize::RepaintFrame()
{
    if (!m_window)
        return;
    const QRect all = m_window->rect();
    // Only the ring between the window's edge and the applied margins is updated, which spares the
    // client area. Before margins are applied the ring is empty and nothing is repainted.
    m_window->update(QRegion(all) - all.marginsRemoved(m_appliedMargins));
}

bool cNCCalcSize::ForwardAltKey(int vKey)
{
    INCAreaModifier *impl = nullptr;
    return GetImplementation(impl) && impl->AltKeyAccelerator(vKey);
}

void cNCCalcSize::ForwardInitMenuPopup(QMenu *popup)
{
    // The window menu is the desktop's: no owner drawing for it.
    if (cWindowMenu::IsWindowMenu(popup))
        return;
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl))
        impl->InitMenuPopup(popup);
    RepaintFrame();
}

void cNCCalcSize::ForwardExitMenuLoop()
{
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl))
        impl->ExitMenuLoop();
    RepaintFrame();
}

void cNCCalcSize::CalcMargins()
{
    if (!m_window)
        return;
    // The system's values are the starting point: the modifier gets each by reference and may
    // leave it as it is.
    int l = SystemFrameWidth, t = SystemCaptionHeight + SystemFrameWidth, r = SystemFrameWidth,
        b = SystemFrameWidth;
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl)) {
        impl->GetLeftMarginWidth(l);
        impl->GetTopMarginHeight(t);
        impl->GetRightMarginWidth(r);
        impl->GetBottomMarginHeight(b);
    }
    m_margins = QMargins(l, t, r, b);
    // Resizes arrive often and mostly change nothing here; leaving early also keeps the children
    // from being moved without need.
    if (m_margins == m_appliedMargins)
        return;
    // A window without a layout places its controls by hand: they move below
    // the caption with the client area.
    if (!m_window->layout()) {
        // Only the difference to the applied margins is added: a top margin going from 0 to 30
        // moves the controls by 30, and a later change to 40 moves them by 10.
        const QPoint shift(m_margins.left() - m_appliedMargins.left(), m_margins.top() - m_appliedMargins.top());
        for (QWidget *child : m_window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            // A child that is a window of its own has a position on the screen, not in this
            // window, and stays.
            if (!child->isWindow())
                child->move(child->pos() + shift);
        }
    }
    m_window->setContentsMargins(m_margins);
    m_appliedMargins = m_margins;
}

int cNCCalcSize::ComputeHitCode(const QPoint &p)
{
    INCAreaModifier *impl = nullptr;
    if (!m_window || !GetImplementation(impl))
        return HTNOWHERE;
    const bool sizable = Sizable();
    int code = HTCLIENT;
    const int W = m_window->width(), H = m_window->height();
    const int L = m_margins.left(), T = m_margins.top(), R = m_margins.right(), B = m_margins.bottom();
    const int x = p.x(), y = p.y();
    if (x >= 0 && y >= 0 && x < W && y < H) {
        // Column and row split the window into a grid of three by three. For W = 400 and side
        // margins of 4, x from 0 to 4 is column 0, 396 to 399 is column 2, and the rest is column
        // 1.
        const int col = x <= L ? 0 : (x >= W - R ? 2 : 1);
        // The bottom margin also sets the height of the top sizing edge.
        const int row = y <= B ? 0 : (y >= H - B ? 2 : 1);
        if (col == 0) {
            // In a window of fixed size the border keeps HTCLIENT unless the modifier says
            // otherwise.
            if (sizable)
                code = row == 0 ? HTTOPLEFT : (row == 2 ? HTBOTTOMLEFT : HTLEFT);
        } else if (col == 2) {
            if (sizable)
                code = row == 0 ? HTTOPRIGHT : (row == 2 ? HTBOTTOMRIGHT : HTRIGHT);
        } else if (row == 0) {
            if (sizable)
                code = HTTOP;
        } else if (row == 2) {
            if (sizable)
                code = HTBOTTOM;
        }
        // The caption is the part of the middle cell within the top margin, at most
        // SystemCaptionHeight below the sizing edge; its left end, as wide as the caption is high,
        // counts as the icon.
        if (col == 1 && row == 1 && y <= T && y <= B + SystemCaptionHeight)
            code = x <= SystemCaptionHeight ? HTSYSMENU : HTCAPTION;
    }
    // The modifier has the last word: it receives the computed code and can replace it, also for
    // points outside the window.
    impl->HitTest(x, y, code);
    return code;
}

bool cNCCalcSize::FrameOwnsMouse(const QPoint &windowPos)
{
    // While a drag runs or a button pressed in the frame is held, the mouse belongs to the frame
    // wherever it is.
    if (m_dragCode || m_ncButtonDown)
        return true;
    const int hit = HitTestAt(windowPos);
    return hit != HTCLIENT && hit != HTNOWHERE;
}

int cNCCalcSize::HitTestAt(const QPoint &windowPos)
{
    // The unmapped code is kept for MousePress, while callers see the menu strip as client area,
    // so that the menu bar gets its presses. Asking for a hit code therefore changes
    // m_lastHitCode.
    m_lastHitCode = ComputeHitCode(windowPos);
    return m_lastHitCode == HTMENU ? HTCLIENT : m_lastHitCode;
}

// For mouse events the answer depends on what the handler has just decided, so the window's turn
// comes after it or not at all. For other events the window goes first, so the frame is painted
// after the window's own painting.
EMsgResponse cNCCalcSize::MsgResponse()
{
    QEvent *e = CurrentMessage();
    if (e && isMouse(e->type()))
        return m_consumeCurrent ? ResponseConsume : ResponseOriginalAfter;
    return ResponseOriginalFirst;
}

void cNCCalcSize::WindowProc(QWidget *, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Resize:
        CalcMargins();
        break;
    case QEvent::Paint:
        NCPaintNow();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        setWindowActive(e->type() == QEvent::WindowActivate);
        break;
    case QEvent::MouseButtonPress:
        MousePress(static_cast<QMouseEvent *>(e));
        break;
    case QEvent::MouseButtonRelease:
        MouseRelease(static_cast<QMouseEvent *>(e));
        break;
    case QEvent::MouseButtonDblClick:
        MouseDoubleClick(static_cast<QMouseEvent *>(e));
        break;
    case QEvent::MouseMove:
        MouseMove(static_cast<QMouseEvent *>(e));
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowStateChange:
        RepaintFrame();
        break;
    default:
        break;
    }
}

void cNCCalcSize::NCPaintNow()
{
    if (!m_window || !m_window->isVisible())
        return;
    QPainter p(m_window);
    const QRect all = m_window->rect();
    // The window has already painted its client area, and the clip keeps the modifier from drawing
    // over it.
    p.setClipRegion(QRegion(all) - all.marginsRemoved(m_appliedMargins));
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl))
        impl->NCPaint(p, 0, 0, all.width(), all.height());
    else
        DefaultNCPaint(p, 0, 0, all.width(), all.height());
}

// Stands in when there is no modifier: a plain border and caption in the palette's active or
// inactive colours.
void cNCCalcSize::DefaultNCPaint(QPainter &hdc, int lLeft, int lTop, int lRight, int lBottom)
{
    const QPalette pal = QApplication::palette();
    const QRect r(lLeft, lTop, lRight - lLeft, lBottom - lTop);
    hdc.fillRect(r, pal.color(m_windowActive ? QPalette::Active : QPalette::Inactive, QPalette::Window));
    const QRect caption(lLeft + SystemFrameWidth, lTop + SystemFrameWidth,
                        r.width() - 2 * SystemFrameWidth, SystemCaptionHeight);
    hdc.fillRect(caption, pal.color(m_windowActive ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    hdc.setPen(pal.color(QPalette::HighlightedText));
    if (m_window)
        hdc.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::TextSingleLine, m_window->windowTitle());
    qDrawShadeRect(&hdc, r, pal, false, 1);
}

void cNCCalcSize::MousePress(QMouseEvent *e)
{
    // Cleared first in each mouse handler, or the verdict on an earlier event would apply to this
    // one.
    m_consumeCurrent = false;
    if (e->button() != Qt::LeftButton)
        return;
    const int hit = HitTestAt(e->position().toPoint());
    if (hit == HTCLIENT || hit == HTNOWHERE)
        return;   // a press in the client area is the window's own
    m_consumeCurrent = true;
    // Marks the press as the frame's, so that MouseRelease claims the matching release even over
    // the client area.
    m_ncButtonDown = true;
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl)) {
        // A press on the caption is kept from the modifier: it only arms a move, which MouseMove
        // starts.
        if (m_lastHitCode == HTCAPTION) {
            if (!m_window->isActiveWindow())
                m_window->activateWindow();
            // The move starts once the mouse moves with the button down: a
            // desktop's move takes the mouse, so it would swallow the
            // second click of a double click on the caption.
            m_dragCode = HTCAPTION;
            m_moveWaitsForDrag = true;
            m_dragStartGlobal = e->globalPosition().toPoint();
            m_dragStartGeometry = m_window->geometry();
            return;
        }
        bool handled = false;
        const QPoint p = e->position().toPoint();
        impl->NCMouseDown(p.x(), p.y(), handled, 0, 0, m_window->width(), m_window->height());
        RepaintFrame();
        // The modifier took the press; m_ncButtonDown stays set, so the release reaches its
        // NCMouseUp.
        if (handled)
            return;
    }
    if (hit == HTSYSMENU) {
        // The menu takes the release: the press ends here.
        m_ncButtonDown = false;
        OpenWindowMenu(e->timestamp());
        return;
    }
    // The desktop's own handling of the frame: sizing edges.
    if (edgesOf(hit))
        StartDrag(hit, e->globalPosition().toPoint());
    RepaintFrame();
}

void cNCCalcSize::StartDrag(int hitCode, const QPoint &globalPos)
{
    if (!m_window)
        return;
    QWindow *handle = m_window->windowHandle();
    if (handle) {
        // The window system is asked first and handles the mouse itself once it accepts, so
        // m_dragCode is left alone in that case.
        const bool started = hitCode == HTCAPTION ? handle->startSystemMove()
                                                  : handle->startSystemResize(edgesOf(hitCode));
        if (started)
            return;
    }
    // The desktop does not move windows for us here: do it by hand while the
    // button stays down.
    m_dragCode = hitCode;
    m_moveWaitsForDrag = false;
    m_dragStartGlobal = globalPos;
    m_dragStartGeometry = m_window->geometry();
}

void cNCCalcSize::MouseMove(QMouseEvent *e)
{
    m_consumeCurrent = false;
    if (!m_window)
        return;
    if (m_dragCode) {
        m_consumeCurrent = true;
        // The button is up although no release arrived, as when it went to another window, so the
        // drag ends here.
        if (!(e->buttons() & Qt::LeftButton)) {
            m_dragCode = 0;
            return;
        }
        if (m_moveWaitsForDrag) {
            const QPoint moved = e->globalPosition().toPoint() - m_dragStartGlobal;
            // Within the double-click distance it may still be a double click.
            if (moved.manhattanLength() <= QGuiApplication::styleHints()->mouseDoubleClickDistance())
                return;
            // Cleared before the system is asked, so the request is made once; if it is refused,
            // this and later moves drag the window by hand.
            m_moveWaitsForDrag = false;
            QWindow *handle = m_window->windowHandle();
            if (handle && handle->startSystemMove()) {
                m_dragCode = 0;
                return;
            }
        }
        ApplyDrag(m_dragCode, m_dragStartGeometry, e->globalPosition().toPoint() - m_dragStartGlobal);
        return;
    }
    const int hit = HitTestAt(e->position().toPoint());
    // Guards against re-entry, should setting the cursor bring in another mouse move.
    if (!m_inCursorHandling) {
        m_inCursorHandling = true;
        ApplyCursor(hit);
        m_inCursorHandling = false;
    }
    RepaintFrame();
    // The window does not see moves over the frame, nor moves over its client area that belong to
    // a press begun in the frame.
    m_consumeCurrent = m_ncButtonDown || (hit != HTCLIENT && hit != HTNOWHERE);
}

void cNCCalcSize::ApplyCursor(int hitCode)
{
    switch (hitCode) {
    case HTLEFT: case HTRIGHT: m_window->setCursor(Qt::SizeHorCursor); break;
    case HTTOP: case HTBOTTOM: m_window->setCursor(Qt::SizeVerCursor); break;
    case HTTOPLEFT: case HTBOTTOMRIGHT: m_window->setCursor(Qt::SizeFDiagCursor); break;
    case HTTOPRIGHT: case HTBOTTOMLEFT: m_window->setCursor(Qt::SizeBDiagCursor); break;
    // Elsewhere the frame sets no cursor of its own, so a sizing cursor does not linger over the
    // client area.
    default: m_window->unsetCursor(); break;
    }
}

void cNCCalcSize::MouseRelease(QMouseEvent *e)
{
    m_consumeCurrent = false;
    if (e->button() != Qt::LeftButton || !m_window)
        return;
    // Ends a drag done by hand, and also a plain click on the caption, which armed a move that did
    // not start. The modifier is not told of it.
    if (m_dragCode) {
        m_dragCode = 0;
        m_ncButtonDown = false;
        m_consumeCurrent = true;
        return;
    }
    // The press was not the frame's, so its release goes to the window even when it happens over
    // the frame.
    if (!m_ncButtonDown)
        return;
    m_ncButtonDown = false;
    m_consumeCurrent = true;
    INCAreaModifier *impl = nullptr;
    if (GetImplementation(impl)) {
        const QPoint p = e->position().toPoint();
        impl->NCMouseUp(p.x(), p.y(), 0, 0, m_window->width(), m_window->height());
    }
    RepaintFrame();
}

void cNCCalcSize::MouseDoubleClick(QMouseEvent *e)
{
    m_consumeCurrent = false;
    if (e->button() != Qt::LeftButton || !m_window)
        return;
    const QPoint p = e->position().toPoint();
    const int hit = HitTestAt(p);
    if (hit == HTCLIENT || hit == HTNOWHERE)
        return;
    // Qt sends this event in place of the second press, so MousePress does not run for it and its
    // marks are set here.
    m_consumeCurrent = true;
    m_ncButtonDown = true;   // its release belongs to the frame too
    // The desktop's rules: a double click on the caption maximises or
    // restores, one on the window icon closes (its first press opens the
    // window menu, which takes the second press and closes from there).
    if (hit == HTCAPTION && HasMaximizeBox())
        SysCommand(m_window->isMaximized() ? SC_RESTORE : SC_MAXIMIZE);
    else if (hit == HTSYSMENU && HasCloseBox() && CaptionIconRect().contains(p))
        SysCommand(SC_CLOSE);
    RepaintFrame();
}
