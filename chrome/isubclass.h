#pragma once

class QEvent;
class QWidget;

// How the dispatcher involves the window's own event handling ("the old
// procedure") for the message being dispatched.
enum EMsgResponse {
    ResponseConsume = 0,        // the watcher calls CallOldWindowProc itself when it wants it
    ResponseOriginalAfter = 1,  // asked of the last watcher after it ran: the window handles it then
    ResponseOriginalFirst = 2,  // asked of the first watcher before it runs: the window handles it first
};

// A watcher of chosen events of one window, attached through AttachMessage.
class ISubclass
{
public:
    // Answer from CurrentMessage().
    virtual EMsgResponse MsgResponse() = 0;
    virtual void WindowProc(QWidget *hwnd, QEvent *iMsg) = 0;

protected:
    ~ISubclass() = default;
};
