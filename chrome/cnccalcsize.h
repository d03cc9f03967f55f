#pragma once

#include "chrome/isubclass.h"

#include <QAction>
#include <QMargins>
#include <QMenuBar>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

class INCAreaModifier;
class cWindowMenu;
class QAction;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPainter;
class QWidget;

// Takes over the frame of one window: the window becomes frameless, keeps
// margins of its own around its client area (its contents margins), paints
// them through an INCAreaModifier, answers hit tests, moves and sizes the
// window itself when the desktop cannot, tracks activation, and hides the
// window's own menu bar (whose menu stays readable through hMenu).
class cNCCalcSize : public QObject, public ISubclass
{
    Q_OBJECT

public:
    // SysCommand commands.
    enum {
        SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060,
        SC_RESTORE = 0xF120
    };

    explicit cNCCalcSize(QObject *parent = nullptr);
    ~cNCCalcSize() override;

    void Redraw(QWidget *hwnd);
    // Recomputes the margins and repaints the frame.
    void Display(QWidget *f);
    bool WindowActive() const { return m_windowActive; }
    bool AppActive() const { return m_appActive; }
    void TitleBarMouseDown();
    // Posted: takes effect after the current event.
    void SysCommand(int eCmd);
    // Raises the dispatcher's errors.
    void Attach(INCAreaModifier *iTo, QMenuBar *menu);
    QMenuBar *hMenu() const { return m_menu; }
    void Detach();
    void DefaultNCPaint(QPainter &hdc, int lLeft, int lTop, int lRight, int lBottom);
    bool GetImplementation(INCAreaModifier *&iTo) const;

    // Kit-internal (and what tests probe).
    QWidget *Window() const { return m_window; }
    bool ForwardAltKey(int vKey);
    // True when a mouse event at this point belongs to the frame, not the client.
    bool FrameOwnsMouse(const QPoint &windowPos);
    void ForwardInitMenuPopup(QMenu *popup);
    void ForwardExitMenuLoop();
    int HitTestAt(const QPoint &windowPos);   // the frame's hit code at a window point
    int LastHitCode() const { return m_lastHitCode; }
    QMargins Margins() const { return m_margins; }
    bool HasCloseBox() const;
    bool HasMaximizeBox() const;
    bool HasMinimizeBox() const;
    bool Sizable() const;
    cWindowMenu *WindowMenu() const { return m_windowMenu; }
    // Moving or sizing chosen from the window menu: mouse and arrow keys,
    // ended by a click or Enter, undone by Escape.
    bool KeyboardDragActive() const { return m_keyDragCode != 0; }
    void setWindowActive(bool active);
    void RepaintFrame();

    // ISubclass
    EMsgResponse MsgResponse() override;
    void WindowProc(QWidget *hwnd, QEvent *iMsg) override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void OpenWindowMenu(quint64 pressTime);
    void Maximize(bool maximize);
    void StartKeyboardDrag(int hitCode);
    void EndKeyboardDrag(bool keep);
    void ApplyDrag(int hitCode, const QRect &start, const QPoint &delta);
    int ComputeHitCode(const QPoint &windowPos);
    void CalcMargins();
    void NCPaintNow();
    void MousePress(QMouseEvent *e);
    void MouseRelease(QMouseEvent *e);
    void MouseMove(QMouseEvent *e);
    void MouseDoubleClick(QMouseEvent *e);
    void StartDrag(int hitCode, const QPoint &globalPos);
    void ApplyCursor(int hitCode);

    QPointer<QWidget> m_window;
    QPointer<QMenuBar> m_menu;
    bool m_menuWasVisible = false;
    Qt::WindowFlags m_savedFlags;
    bool m_windowActive = false;
    bool m_appActive = true;
    QMargins m_margins;          // of the last margin computation
    QMargins m_appliedMargins;   // what the window's contents carry now
    int m_lastHitCode = 0;
    bool m_consumeCurrent = false;
    bool m_ncButtonDown = false;
    bool m_inCursorHandling = false;

    // Moving and sizing by hand where the desktop does not do it.
    int m_dragCode = 0;
    bool m_moveWaitsForDrag = false;   // a caption press that has not moved yet
    QPoint m_dragStartGlobal;
    QRect m_dragStartGeometry;

    int m_keyDragCode = 0;
    QRect m_normalGeometry;   // before the last maximise
    bool m_maximizedByHand = false; // no window manager took the last maximise
    cWindowMenu *m_windowMenu = nullptr;   // a child of the window

    QList<QPointer<QAction>> m_addedActions;   // menu actions lent to the window
    QMetaObject::Connection m_appStateConnection;
};
