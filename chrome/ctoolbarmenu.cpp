#include "chrome/ctoolbarmenu.h"

#include "chrome/cmenubar.h"
#include "chrome/mdeclares.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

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
        if (popup) {
            m_tracked = popup;
            m_bar->PreparePopupItems(popup);
            // Opens with its top-left corner at the item's bottom-left corner.
            QAction *chosen = popup->exec(QPoint(r.left(), r.top() + r.height()));
            result = chosen ? 1 : 0;
        }
        if (!self)
            return result;
        RemoveMenuFilterHook();
        if (m_bar && inBar)
            m_bar->SetPressedItem(index, false);
        SetTrackState(0, index);
        index = m_next;
    }
    if (self)
        m_busy = false;
    return result;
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
    QTimer::singleShot(0, this, [] {
        for (int guard = 0; guard < 16; ++guard) {
            QWidget *p = QApplication::activePopupWidget();
            if (!p)
                break;
            p->close();
        }
    });
    m_next = k;
}

void cToolbarMenu::FilterMenuMessage(QMenu *menu, QEvent *e, bool &handled)
{
    handled = false;
    if (!m_bar || m_state == 0)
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
        }
        break;
    }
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
