#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// Hands the events of one object to a function, for handlers that the old
// controls raised from events Qt keeps inside the widget (mouse moves over an
// editor, key presses in a combo box's edit field). The function returns true
// to swallow the event. The watcher is a child of the watched object and
// lives as long as it.
class EventWatcher : public QObject
{
public:
    using Handler = std::function<bool(QEvent *)>;

    static EventWatcher *watch(QObject *watched, Handler handler)
    {
        auto *w = new EventWatcher(watched, std::move(handler));
        watched->installEventFilter(w);
        return w;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && m_handler && m_handler(event))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    EventWatcher(QObject *watched, Handler handler)
        : QObject(watched)
        , m_handler(std::move(handler))
    {
    }

    Handler m_handler;
};
