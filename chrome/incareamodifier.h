#pragma once

class QMenu;
class QPainter;
class QWidget;

// What the non-client manager asks of whoever paints a window's frame.
// Coordinates are window-relative pixels; the rectangle is (0, 0, W, H).
class INCAreaModifier
{
public:
    virtual QWidget *hwnd() = 0;
    virtual void GetTopMarginHeight(int &cy) = 0;
    virtual void GetLeftMarginWidth(int &cx) = 0;
    virtual void GetRightMarginWidth(int &cx) = 0;
    virtual void GetBottomMarginHeight(int &cy) = 0;
    // Paints the whole frame; called inside the window's paint event.
    virtual void NCPaint(QPainter &hdc, int lLeft, int lTop, int lRight, int lBottom) = 0;
    virtual void HitTest(int x, int y, int &eHitTest) = 0;
    // A left press in the frame; bHandled = true consumes it.
    virtual void NCMouseDown(int x, int y, bool &bHandled, int lLeft, int lTop, int lRight, int lBottom) = 0;
    virtual void NCMouseUp(int x, int y, int lLeft, int lTop, int lRight, int lBottom) = 0;
    // A popup that opens over the window, and the end of its menu loop.
    virtual void InitMenuPopup(QMenu *popup) = 0;
    virtual void ExitMenuLoop() = 0;
    // Alt with a key while the window is active; true when the key was used.
    virtual bool AltKeyAccelerator(int vKey) = 0;

protected:
    ~INCAreaModifier() = default;
};
