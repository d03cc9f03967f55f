#pragma once

#include <QColor>
#include <QRect>
#include <QtGlobal>

class QMenu;
class QObject;
class QWidget;
class cNCCalcSize;
class cToolbarMenu;

// Hit codes of the frame.
enum {
    HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3, HTMENU = 5,
    HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14,
    HTBOTTOM = 15, HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17,
};

// The classic desktop metrics the frame geometry is built on (pixels).
constexpr int SystemCaptionHeight = 19;   // caption line
constexpr int SystemFrameWidth = 4;       // sizing frame

// The window icon of the skinned caption, in window coordinates (left and top
// edges in, right and bottom out): a press there opens the window menu, a
// double click there closes the window.
inline QRect CaptionIconRect() { return QRect(12, 11, 30, 32); }

// An OLE colour (&HBBGGRR, or &H80000000 + a system colour index) as a plain
// &HBBGGRR value; -1 when it cannot be translated.
qint32 TranslateOleColor(qint32 oleColor);
// The colour a translated value draws with (-1 draws white, as the old
// drawing calls did with an invalid colour).
QColor ColorFromOle(qint32 oleColor);

// Registry of attached frame managers and the application-wide keyboard
// filter that exists while any skinned window does.
void RegisterFrame(cNCCalcSize *manager);
void UnregisterFrame(cNCCalcSize *manager);
int FrameIndex(cNCCalcSize *manager);   // from 1; 0 when absent
int FrameCount();
cNCCalcSize *FindActiveFrame();
cNCCalcSize *FrameOfWindow(const QWidget *window);
bool KeyboardHookInstalled();
// The window a popup opens over: its owner chain, else the active window.
QWidget *PopupOwnerWindow(const QMenu *popup);

// Menu filter: an application-wide event filter that exists only while a
// popup of the caption menu bar is open.
void InstallMenuFilterHook(cToolbarMenu *tracker);
void RemoveMenuFilterHook();
bool MenuFilterHookInstalled();
