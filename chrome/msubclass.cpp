#include "chrome/msubclass.h"

#include "chrome/chromeerror.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QThread>
#include <QWidget>

namespace {

struct Dispatch
{
    QEvent *event = nullptr;
    bool oldCalled = false;
};

QList<Dispatch> g_dispatches;   // innermost last
QEvent *g_currentMessage = nullptr;

class SubclassHook : public QObject
{
public:
    explicit SubclassHook(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("vexSubclassHook"));
    }

    int attachments = 0;                         // over all events and watchers
    QHash<int, QList<ISubclass *>> watchers;     // per event type, in attach order
    QSet<QEvent *> bypass;                       // events handed to the window itself

    bool callOld(QEvent *e)
    {
        for (auto it = g_dispatches.rbegin(); it != g_dispatches.rend(); ++it) {
            if (it->event == e) {
                if (it->oldCalled)
                    return e->isAccepted();
                it->oldCalled = true;
                break;
            }
        }
        bypass.insert(e);
        const bool r = QCoreApplication::sendEvent(m_window, e);
        bypass.remove(e);
        return r;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != m_window || bypass.contains(e))
            return false;
        const int type = int(e->type());
        const int n = watchers.value(type).size();   // read once per dispatch
        if (n <= 0)
            return false;

        g_dispatches.append({e, false});
        QEvent *const outerMessage = g_currentMessage;
        for (int i = 0; i < n; ++i) {
            const QList<ISubclass *> list = watchers.value(type);
            ISubclass *w = i < list.size() ? list.at(i) : nullptr;
            if (!w) {   // the list shrank during this dispatch
                callOld(e);
                continue;
            }
            g_currentMessage = e;
            if (i == 0 && w->MsgResponse() == ResponseOriginalFirst)
                callOld(e);
            g_currentMessage = e;
            w->WindowProc(m_window, e);
            g_currentMessage = e;
            if (i == n - 1 && w->MsgResponse() == ResponseOriginalAfter)
                callOld(e);
        }
        g_dispatches.removeLast();
        // Kept per dispatch: a nested dispatch does not leave its event behind.
        g_currentMessage = outerMessage;
        return true;
    }

private:
    QWidget *m_window;
};

SubclassHook *hookOf(QObject *hwnd)
{
    return hwnd ? hwnd->findChild<SubclassHook *>(QStringLiteral("vexSubclassHook"),
                                                  Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

bool WindowBelongsToProcess(QObject *hwnd)
{
    return hwnd && hwnd->thread() == QThread::currentThread();
}

void AttachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg)
{
    if (!hwnd)
        RaiseSubclassError(13083);
    if (!WindowBelongsToProcess(hwnd))
        RaiseSubclassError(13084);
    SubclassHook *hook = hookOf(hwnd);
    if (hook && hook->watchers.value(int(iMsg)).contains(iwp))
        RaiseSubclassError(13082);
    auto *window = qobject_cast<QWidget *>(hwnd);
    if (!window)
        RaiseSubclassError(13081);
    if (!hook)
        hook = new SubclassHook(window);
    if (hook->attachments == 0)
        window->installEventFilter(hook);
    ++hook->attachments;
    hook->watchers[int(iMsg)].append(iwp);
}

void DetachMessage(ISubclass *iwp, QObject *hwnd, QEvent::Type iMsg)
{
    SubclassHook *hook = hookOf(hwnd);
    if (!hook)
        return;
    auto it = hook->watchers.find(int(iMsg));
    if (it == hook->watchers.end() || !it->contains(iwp))
        return;
    if (hook->attachments == 1) {
        hwnd->removeEventFilter(hook);
        hook->attachments = 0;
    } else {
        --hook->attachments;
    }
    it->removeOne(iwp);   // the count entry itself stays, possibly at 0
}

QEvent *CurrentMessage()
{
    return g_currentMessage;
}

bool CallOldWindowProc(QWidget *hwnd, QEvent *iMsg)
{
    if (SubclassHook *hook = hookOf(hwnd))
        return hook->callOld(iMsg);
    return QCoreApplication::sendEvent(hwnd, iMsg);
}

bool IsSubclassed(QObject *hwnd)
{
    SubclassHook *hook = hookOf(hwnd);
    return hook && hook->attachments > 0;
}

int AttachmentCount(QObject *hwnd)
{
    SubclassHook *hook = hookOf(hwnd);
    return hook ? hook->attachments : 0;
}

int WatcherCount(QObject *hwnd, QEvent::Type iMsg)
{
    SubclassHook *hook = hookOf(hwnd);
    return hook ? int(hook->watchers.value(int(iMsg)).size()) : 0;
}
