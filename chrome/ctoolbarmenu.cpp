#include "chrome/ctoolbarmenu.h"

#include "chrome/cmenubar.h"
#include "chrome/mdeclares.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {

// The popup and every cascade under it.
void collectTree(QMenu *menu, QList<QMenu *> &menus)
{
    if (!menu || menus.contains(menu) || menus.size() > 64)
        return;
    menus.append(menu);
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectTree(a->menu(), menus);
    }
}

QList<QAction *> treeActions(QMenu *root)
{
    QList<QMenu *> menus;
    collectTree(root, menus);
    QList<QAction *> actions;
    for (QMenu *m : std::as_const(menus)) {
        for (QAction *a : m->actions()) {
            if (!a->menu() && !a->isSeparator() && !actions.contains(a))
                actions.append(a);
        }
    }
    return actions;
}

bool isActivationKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

} // namespace

QPoint PopupPositionFor(const QRect &item, const QSize &popupSize, const QRect &screen)
{
    QPoint p(item.left(), item.top() + item.height());
    const int roomBelow = screen.top() + screen.height() - p.y();
    const int roomAbove = item.top() - screen.top();
    // The item's own rectangle stays clear: the popup goes above it instead.
    if (popupSize.height() > roomBelow && (popupSize.height() <= roomAbove || roomAbove > roomBelow))
        p.setY(item.top() - popupSize.height());
    if (p.x() + popupSize.width() > screen.left() + screen.width())
        p.setX(screen.left() + screen.width() - popupSize.width());
    if (p.x() < screen.left())
        p.setX(screen.left());
    return p;
}

cToolbarMenu::cToolbarMenu(QObject *parent) : QObject(parent) {}

cToolbarMenu::~cToolbarMenu()
{
    DetachOwner();
}

void cToolbarMenu::AttachOwner(QWidget *window, cMenuBar *bar)
{
    m_state = 0;
    DetachOwner();
    m_window = window;
    m_bar = bar;
}

void cToolbarMenu::DetachOwner()
{
    m_window = nullptr;
    m_bar = nullptr;
}

int cToolbarMenu::TrackMenuBar(int index)
{
    if (m_busy)
        return 0;
    m_busy = true;
    m_next = index;
    if (!m_bar) {
        m_busy = false;
        return 0;
    }
    QPointer<cToolbarMenu> self = this;
    int result = 0;
    QPointer<QAction> command;
    while (self && m_next >= 0 && m_bar) {
        m_next = -1;
        const bool inBar = index >= 1 && index <= m_bar->TopItemCount();
        if (inBar)
            m_bar->SetPressedItem(index, true);
        SetTrackState(2, index);
        InstallMenuFilterHook(this);
        QRect r;
        m_bar->TopItemScreenRect(index, r);
        QMenu *popup = m_bar->TopItemSubMenu(index);
        result = 0;
        command = nullptr;
        if (popup) {
            m_tracked = popup;
            m_chosen = nullptr;
            m_bar->PreparePopupItems(popup);
            popup->ensurePolished();
            QScreen *screen = QGuiApplication::screenAt(r.center());
            if (!screen && m_window)
                screen = m_window->screen();
            const QRect area = screen ? screen->availableGeometry() : QRect();
            const QPoint at = area.isValid() ? PopupPositionFor(r, popup->sizeHint(), area)
                                             : QPoint(r.left(), r.top() + r.height());
            QAction *picked = popup->exec(at);
            if (!self)
                return 0;
            command = m_chosen ? m_chosen.data() : picked;
            result = command ? 1 : 0;
        }
        RemoveMenuFilterHook();
        if (m_bar && inBar)
            m_bar->SetPressedItem(index, false);
        SetTrackState(0, index);
        m_tracked = nullptr;
        m_chosen = nullptr;
        index = m_next;
    }
    if (!self)
        return result;
    m_busy = false;
    // The command comes last: a modal window it opens must find the bar
    // released, the filter gone and the popups back in their own dress.
    if (m_bar)
        m_bar->RestorePopupItems();
    if (command)
        command->trigger();
    return result;
}

bool cToolbarMenu::OwnsPopup(const QMenu *menu) const
{
    if (m_state != 2 || !m_tracked || !menu)
        return false;
    QList<QMenu *> menus;
    collectTree(m_tracked, menus);
    return menus.contains(const_cast<QMenu *>(menu));
}

void cToolbarMenu::ChooseCommand(QAction *command)
{
    if (!m_busy || m_state != 2)
        return;
    m_chosen = command;
    CloseOwnPopups();
}

void cToolbarMenu::CloseOwnPopups()
{
    for (int guard = 0; guard < 16; ++guard) {
        auto *p = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!p || !OwnsPopup(p))
            break;
        p->close();
    }
}

void cToolbarMenu::SetTrackState(int state, int index)
{
    if (state == m_state)
        return;
    if (m_bar)
        m_bar->SetHotItem(state == 2 ? index : -1);
    if (state == 2)
        m_current = index;
    m_state = state;
}

int cToolbarMenu::NeighbourItem(int from, bool leftwards) const
{
    const int count = m_bar ? m_bar->TopItemCount() : 0;
    if (leftwards)
        return from - 1 < 1 ? count : from - 1;
    return from + 1 > count ? 1 : from + 1;
}

void cToolbarMenu::SwitchToItem(int k)
{
    if (k <= 0 || k == m_current || !m_bar)
        return;
    if (!m_bar->TopItemSubMenu(k))
        return;
    // Closing the open popups is posted, as the desktop's cancel-mode message
    // is, so that the popup finishes the event it is handling first.
    QTimer::singleShot(0, this, &cToolbarMenu::CloseOwnPopups);
    m_next = k;
}

void cToolbarMenu::DispatchWithoutCommands(QMenu *menu, QEvent *e)
{
    // The menu decides what the event chooses, but inside its own loop the
    // command must not run yet: the actions stay mute while the menu handles
    // the event, a tick it set is taken back, and the loop carries the
    // choice out once it has ended (exec() returns what was chosen).
    struct Muted
    {
        QPointer<QAction> action;
        bool blocked;
        bool checked;
    };
    QList<Muted> muted;
    for (QAction *a : treeActions(m_tracked)) {
        muted.append({a, a->signalsBlocked(), a->isChecked()});
        a->blockSignals(true);
    }
    m_dispatching = true;
    QPointer<cToolbarMenu> self = this;
    QCoreApplication::sendEvent(menu, e);
    if (self)
        m_dispatching = false;
    for (const Muted &m : std::as_const(muted)) {
        if (!m.action)
            continue;
        if (m.action->isChecked() != m.checked)
            m.action->setChecked(m.checked);
        m.action->blockSignals(m.blocked);
    }
}

void cToolbarMenu::FilterMenuMessage(QMenu *menu, QEvent *e, bool &handled)
{
    handled = false;
    // Only the kit's own popup of the running loop: a context menu in a
    // window that a command opened is none of the bar's business.
    if (m_dispatching || !m_bar || m_state == 0 || !OwnsPopup(menu))
        return;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Left) {
            // In a cascaded submenu Left only closes that submenu.
            if (menu == m_tracked) {
                SwitchToItem(NeighbourItem(m_current, true));
                handled = true;
            }
        } else if (key == Qt::Key_Right) {
            QAction *selected = menu->activeAction();
            // Right on an item with a submenu opens the submenu instead.
            if (!selected || !selected->menu()) {
                SwitchToItem(NeighbourItem(m_current, false));
                handled = true;
            }
        } else if (isActivationKey(key)) {
            DispatchWithoutCommands(menu, e);
            handled = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        DispatchWithoutCommands(menu, e);
        handled = true;
        break;
    case QEvent::MouseMove: {
        const int k = m_bar->ItemAtPoint(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        if (k >= 1 && k != m_current)
            SwitchToItem(k);
        break;
    }
    case QEvent::MouseButtonPress: {
        // A press on the open item's own bar item keeps the popup open.
        const int k = m_bar->ItemAtPoint(static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        if (k >= 1 && k == m_current)
            handled = true;
        break;
    }
    default:
        break;
    }
}
