/*
 * Builds a window's system menu once and runs it on demand. Track sets the enabled items, then
 * blocks in the menu's own loop while eventFilter watches for a second press on the icon. The
 * result is the command code stored in the chosen action, and carrying it out is left to the
 * caller.
 */
#include "chrome/cwindowmenu.h"

#include "chrome/cnccalcsize.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>

namespace {
const char kWindowMenuProperty[] = "vexWindowMenu";
}

cWindowMenu::cWindowMenu(QWidget *window) : QObject(window), m_window(window)
{
    m_menu = new QMenu(window);
    m_menu->setObjectName(QStringLiteral("vexWindowMenu"));
    m_menu->setProperty(kWindowMenuProperty, true);
    m_restore = m_menu->addAction(QStringLiteral("还原(&R)"));
    m_move = m_menu->addAction(QStringLiteral("移动(&M)"));
    m_size = m_menu->addAction(QStringLiteral("大小(&S)"));
    m_minimize = m_menu->addAction(QStringLiteral("最小化(&N)"));
    m_maximize = m_menu->addAction(QStringLiteral("最大化(&X)"));
    m_menu->addSeparator();
    m_close = m_menu->addAction(QStringLiteral("关闭(&C)\tAlt+F4"));
    m_menu->setDefaultAction(m_close);
    // Track returns this number as its result, so an action without data would read as 0, the
    // answer for no choice.
    m_restore->setData(int(cNCCalcSize::SC_RESTORE));
    m_move->setData(int(cNCCalcSize::SC_MOVE));
    m_size->setData(int(cNCCalcSize::SC_SIZE));
    m_minimize->setData(int(cNCCalcSize::SC_MINIMIZE));
    m_maximize->setData(int(cNCCalcSize::SC_MAXIMIZE));
    m_close->setData(int(cNCCalcSize::SC_CLOSE));
}

bool cWindowMenu::IsWindowMenu(const QWidget *popup)
{
    return popup && popup->property(kWindowMenuProperty).toBool();
}

// A maximized window can be restored or minimized but not moved or sized; a normal one has only
// Restore greyed by its state.
void cWindowMenu::UpdateItems(const Abilities &a)
{
    const bool maximized = m_window && m_window->isMaximized();
    const bool minimized = m_window && m_window->isMinimized();
    const bool normal = !maximized && !minimized;
    m_restore->setEnabled(!normal);
    m_move->setEnabled(!maximized);
    m_size->setEnabled(a.sizable && !maximized);
    m_minimize->setEnabled(a.minimizeBox && !minimized);
    m_maximize->setEnabled(a.maximizeBox && !maximized);
    m_close->setEnabled(a.closeBox);
}

bool cWindowMenu::eventFilter(QObject *watched, QEvent *e)
{
    // The menu opens on the first press of a double click, so the second
    // one arrives here, not at the window.
    if (watched == m_menu && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        auto *me = static_cast<QMouseEvent *>(e);
        // With a double-click time of 400 ms and the first press at 1000, a press at 1300 closes
        // and one at 1500 doesn't. The difference is unsigned, so a press stamped before the first
        // one wraps to a huge value and doesn't count.
        if (me->button() == Qt::LeftButton && m_closeArea.contains(me->globalPosition().toPoint())
            && me->timestamp() - m_pressTime < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval())) {
            m_closedByIcon = true;
            m_menu->close();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}

int cWindowMenu::Track(const QPoint &at, const Abilities &abilities, const QRect &closeArea, quint64 pressTime)
{
    UpdateItems(abilities);
    // An empty rectangle contains no point, so a window without a close box can't be closed by a
    // double click.
    m_closeArea = abilities.closeBox ? closeArea : QRect();
    m_pressTime = pressTime;
    m_closedByIcon = false;
    m_menu->installEventFilter(this);
    QPointer<cWindowMenu> self = this;
    // The command acts on the window once the menu is gone.
    QAction *chosen = m_menu->exec(at);
    if (!self)
        return 0;   // the window went while its menu was open
    m_menu->removeEventFilter(this);
    m_closeArea = QRect();
    // Closing the menu from the filter leaves exec() with no chosen action, so the flag carries
    // the answer instead.
    if (m_closedByIcon)
        return int(cNCCalcSize::SC_CLOSE);
    return chosen ? chosen->data().toInt() : 0;
}
