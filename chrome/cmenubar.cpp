/*
 * Draws a menu bar's top items into a caption image, follows which one is hot or pressed, and
 * dresses popups for the length of a menu loop. Render rebuilds the item table, and hit testing
 * and popup lookup read that table, so they find nothing before the first painting. Mouse events
 * and timer ticks both end in TrackHotItemAt, which asks for a repaint when the hot item changes.
 * Item numbers count from 1, and 0 means no item.
 */
#include "chrome/cmenubar.h"

#include "chrome/chromeerror.h"
#include "chrome/cnccalcsize.h"
#include "chrome/ctimer.h"
#include "chrome/ctoolbarmenu.h"
#include "chrome/mdeclares.h"
#include "chrome/msubclass.h"
#include "chrome/popupitemstyle.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QTimer>
#include <QKeyEvent>
#include <qdrawutil.h>

namespace {

const QEvent::Type kMessages[] = {QEvent::MouseButtonPress, QEvent::MouseMove};

// Render and OpenMenuByLetter both take their items from here, so position i of this list matches
// entry i of m_items as long as the menu is unchanged since the last painting.
QList<QAction *> barActions(QMenuBar *menu)
{
    QList<QAction *> result;
    if (!menu)
        return result;
    // Top items without a popup are neither painted nor counted.
    for (QAction *a : menu->actions()) {
        if (a->menu() && a->isVisible())
            result.append(a);
    }
    return result;
}

} // namespace

QString MenuLetter(const QString &caption)
{
    // "E&xit" has its "&" at 1 and gives "X".
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp == caption.size() - 1)
        return QString();
    return caption.mid(amp + 1, 1).toUpper();
}

QFont PixelSizedFont(const QFont &font)
{
    QFont f = font;
    // Points are rounded to a whole number first, then converted with rounding: 8 points give (768
    // + 36) / 72 = 11 pixels. A font that was set in pixels reports no point size and is returned
    // unchanged.
    const int points = font.pointSizeF() > 0 ? int(std::lround(font.pointSizeF())) : 0;
    if (points > 0)
        f.setPixelSize((points * 96 + 36) / 72);
    return f;
}

cMenuBar::cMenuBar(QObject *parent) : QObject(parent)
{
    m_ownPopupFont = QFont(QStringLiteral("MS Sans Serif"));
    m_ownPopupFont.setPointSize(8);
}

cMenuBar::~cMenuBar()
{
    // The prepared popups still use m_itemStyle, which dies with this object, so they get their
    // own look back first.
    RestorePopupItems();
    Detach();
}

void cMenuBar::Attach(QWidget *lhWnd)
{
    // Attaching again must first drop the old tracker and the old window's events.
    Detach();
    m_window = lhWnd;
    m_tracker = new cToolbarMenu(this);
    m_tracker->AttachOwner(lhWnd, this);
    for (QEvent::Type t : kMessages)
        AttachMessage(this, lhWnd, t);
}

void cMenuBar::Detach()
{
    if (m_window) {
        for (QEvent::Type t : kMessages)
            DetachMessage(this, m_window, t);
    }
    if (m_tracker) {
        m_tracker->DetachOwner();
        delete m_tracker;
        m_tracker = nullptr;
    }
}

void cMenuBar::SetMenuColors(qint32 activeMenuColor, qint32 activeMenuColorOver, qint32 inActiveMenuColor,
                             qint32 menuBackgroundColor)
{
    m_activeMenuColor = activeMenuColor;
    m_activeMenuColorOver = activeMenuColorOver;
    m_inActiveMenuColor = inActiveMenuColor;
    m_menuBackgroundColor = menuBackgroundColor;
}

void cMenuBar::Render(const QFont &hFnt, QImage *lhDC, int lLeft, int lTop, int lWidth, int lHeight, int lYoffset)
{
    if (!m_menu)
        return;
    // The surface only grows, so it can be larger than the strip; the copies in and out below are
    // therefore limited to lWidth by lHeight.
    m_surface.setWidth(lWidth);
    m_surface.setHeight(lHeight);
    // Emptied before the early return, so that a bar without items or area leaves no old
    // rectangles to hit.
    m_items.clear();
    const QList<QAction *> actions = barActions(m_menu);
    if (actions.isEmpty() || lWidth <= 0 || lHeight <= 0 || m_surface.hdc()->isNull())
        return;

    QImage *s = m_surface.hdc();
    QPainter p(s);
    // The caption composed so far becomes the background, taken from the same place the finished
    // strip goes back to.
    p.drawImage(QPoint(0, 0), *lhDC, QRect(lLeft, lTop + 2, lWidth, lHeight));
    p.setFont(hFnt);
    const QFontMetrics fm(hFnt);
    const QPalette pal = QApplication::palette();
    int x = 8;
    for (QAction *a : actions) {
        const QString text = a->text();
        const QSize size = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        const int w = size.width(), h = size.height();
        QRect textRect(x, 2, w, h);
        // For x = 8 and a text 30 wide and 13 high the box covers x 6 to 46 and y 0 to 16. The
        // next item starts at x = 49 and its box at 47, so neighbouring boxes touch without
        // overlapping.
        const QRect box(QPoint(x - 2, 0), QPoint(x + w + 9 - 1, h + 4 - 1));
        m_items.append({box, a->menu()});
        const int k = int(m_items.size());
        QColor color = ColorFromOle(m_activeMenuColor);
        // Pressed with the mouse still on it, an item looks sunken and its text moves one pixel;
        // with only one of the two it looks raised.
        if (k == m_pressed && k == m_hot) {
            color = ColorFromOle(m_activeMenuColorOver);
            qDrawShadeRect(&p, box, pal, true, 1);
            textRect.translate(1, 1);
        } else if (k == m_pressed || k == m_hot) {
            color = ColorFromOle(m_activeMenuColorOver);
            qDrawShadeRect(&p, box, pal, false, 1);
        }
        p.setPen(color);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        // Drawing needed strip coordinates; from here on the table holds bar coordinates, which
        // ItemAtPoint compares with.
        m_items.last().rect = box.translated(lLeft, lYoffset);
        x += w + 11;
    }
    p.end();
    QPainter back(lhDC);
    back.drawImage(QPoint(lLeft, lTop + 2), *s, QRect(0, 0, lWidth, lHeight));
}

int cMenuBar::ItemAtPoint(const QPoint &screenPoint) const
{
    if (!m_window)
        return 0;
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    // Bar coordinates start m_captionHeight below the window's top, so points in the caption have
    // a negative y. With the window at (100, 50) and a caption height of 60, screen point (130,
    // 90) becomes (30, -20).
    const QPoint p(screenPoint.x() - origin.x(), screenPoint.y() - origin.y() - m_captionHeight);
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).rect.contains(p))
            return i + 1;
    }
    return 0;
}

int cMenuBar::ItemUnderCursor() const
{
    if (m_items.isEmpty())
        return 0;
    return ItemAtPoint(QCursor::pos());
}

QMenu *cMenuBar::TopItemSubMenu(int index) const
{
    if (index < 1 || index > m_items.size())
        return nullptr;
    return m_items.at(index - 1).popup;
}

QRect cMenuBar::TopItemRect(int index) const
{
    if (index < 1 || index > m_items.size())
        return QRect();
    return m_items.at(index - 1).rect;
}

bool cMenuBar::TopItemScreenRect(int index, QRect &rect) const
{
    if (index < 1 || index > m_items.size() || !m_window)
        return false;
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    rect = m_items.at(index - 1).rect.translated(origin.x(), origin.y() + m_captionHeight);
    return true;
}

void cMenuBar::SetPressedItem(int index, bool pressed)
{
    // A release clears the state only for the item that is still pressed, so a late release of one
    // item cannot undo the press of another.
    if (pressed)
        m_pressed = index;
    else if (m_pressed == index)
        m_pressed = 0;
    Repaint();
}

void cMenuBar::SetHotItem(int index)
{
    m_hot = index > 0 ? index : 0;
    Repaint();
}

void cMenuBar::Repaint()
{
    if (!m_window)
        return;
    // In a framed window the strip is part of the frame's painting, so the frame has to be
    // repainted, not the client area.
    if (cNCCalcSize *frame = FrameOfWindow(m_window))
        frame->RepaintFrame();
    else
        m_window->update();
}

void cMenuBar::TrackHotItem()
{
    TrackHotItemAt(QCursor::pos());
}

void cMenuBar::TrackHotItemAt(const QPoint &screenPoint)
{
    const int hot = m_items.isEmpty() ? 0 : ItemAtPoint(screenPoint);
    if (hot != m_hot) {
        m_hot = hot;
        Repaint();
    }
    if (!m_cTmr) {
        m_cTmr = new CTimer(this);
        connect(m_cTmr, &CTimer::ThatTime, this, &cMenuBar::TrackHotItem);
    }
    // The mouse can leave the window without a further move event, so the position is polled for
    // as long as an item is hot or pressed.
    const bool poll = m_hot >= 1 || m_pressed;
    // The bar does not watch button releases, so the button's state is read here. poll keeps its
    // value, and a later call finds nothing pressed and ends the polling.
    if (poll && m_pressed && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        m_pressed = 0;
        Repaint();
    }
    // This runs from mouse events and timer ticks, where no error may leave:
    // when the system refuses a timer the bar goes without polling and still
    // follows the mouse by its moves.
    try {
        m_cTmr->setInterval(poll ? 50 : 0);
    } catch (const ChromeError &) {
    }
}

void cMenuBar::WindowProc(QWidget *hwnd, QEvent *e)
{
    // Only presses and moves are attached in kMessages, so the cast holds.
    auto *me = static_cast<QMouseEvent *>(e);
    cNCCalcSize *frame = FrameOfWindow(hwnd);
    // Presses and moves over the frame are the frame's; the bar sees only
    // those of the client area (the strip below the caption line is client).
    const bool frameOwns = frame && frame->FrameOwnsMouse(me->position().toPoint());
    const QPoint global = me->globalPosition().toPoint();
    if (e->type() == QEvent::MouseMove) {
        // MsgResponse consumes the event, so the window gets it only through this call; what
        // belongs to the frame is not passed on.
        if (!frameOwns)
            CallOldWindowProc(hwnd, e);
        TrackHotItemAt(global);
        return;
    }
    // MouseButtonPress
    if (frameOwns)
        return;
    CallOldWindowProc(hwnd, e);
    if (me->button() != Qt::LeftButton)
        return;
    const int pressed = m_items.isEmpty() ? 0 : ItemAtPoint(global);
    if (pressed != m_pressed) {
        m_pressed = pressed;
        Repaint();
    }
    if (m_pressed) {
        // Polling pauses while the menu is tracked; a tick that found the button up would clear
        // m_pressed under the open popup.
        if (m_cTmr)
            m_cTmr->setInterval(0);
        // The bar may be deleted while the menu is being tracked, so members are touched
        // afterwards only if it still exists.
        QPointer<cMenuBar> self = this;
        m_tracker->TrackMenuBar(m_pressed);
        if (self)
            RestorePopupItems();
    }
}

// Returns true as soon as a caption has the letter, even if its item is not painted yet and
// nothing opens. With several matches the next one is opened after TrackMenuBar returns for the
// one before.
bool cMenuBar::OpenMenuByLetter(int vKey)
{
    bool matched = false;
    const QString key = QString(QChar(vKey)).toUpper();
    QPointer<cMenuBar> self = this;
    const QList<QAction *> actions = barActions(m_menu);
    for (int i = 0; i < actions.size() && self; ++i) {
        if (MenuLetter(actions.at(i)->text()) != key)
            continue;
        matched = true;
        if (i + 1 > m_items.size())
            continue;   // not painted yet: nothing to open
        SetPressedItem(i + 1, true);
        if (m_cTmr)
            m_cTmr->setInterval(0);
        if (m_tracker)
            m_tracker->TrackMenuBar(m_pressed);
        if (self)
            RestorePopupItems();
    }
    return matched;
}

// ---- popup side ----

QFont cMenuBar::PopupFont() const
{
    return PixelSizedFont(m_popupFont ? *m_popupFont : m_ownPopupFont);
}

bool cMenuBar::IsPrepared(const QMenu *popup) const
{
    return ColumnsOf(popup) != nullptr;
}

// The result points into m_prepared, so it holds only until the next PreparePopupItems or
// RestorePopupItems.
const cMenuBar::PopupColumns *cMenuBar::ColumnsOf(const QWidget *popup) const
{
    for (const PreparedPopup &p : m_prepared) {
        if (p.popup && p.popup == popup)
            return &p.columns;
    }
    return nullptr;
}

void cMenuBar::PreparePopupItems(QMenu *popup)
{
    if (!popup)
        return;
    PreparedPopup *entry = nullptr;
    for (PreparedPopup &p : m_prepared) {
        if (p.popup == popup)
            entry = &p;
    }
    // The popup's own style and font are recorded on its first preparation only; a second
    // recording would save the kit's look as the original.
    if (!entry) {
        PreparedPopup p;
        p.popup = popup;
        p.hadOwnStyle = popup->testAttribute(Qt::WA_SetStyle);
        p.ownStyle = p.hadOwnStyle ? popup->style() : nullptr;
        p.hadOwnFont = popup->testAttribute(Qt::WA_SetFont);
        p.ownFont = popup->font();
        m_prepared.append(p);
        entry = &m_prepared.last();
    }
    const QFont font = PopupFont();
    const QFontMetrics fm(font);
    PopupColumns cols;
    for (QAction *a : popup->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        QString text = a->text();
        QString shortcut;
        // A shortcut written into the caption wins over the action's own: "Cut\tCtrl+X" splits
        // into "Cut" and "Ctrl+X".
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            shortcut = text.mid(tab + 1);
            text = text.left(tab);
        } else if (!a->shortcut().isEmpty()) {
            shortcut = a->shortcut().toString(QKeySequence::NativeText);
        }
        const QSize t = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        cols.textWidth = std::max(cols.textWidth, t.width() + 1);
        cols.itemHeight = t.height() + 1;
        if (!shortcut.isEmpty()) {
            const QSize s = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, shortcut);
            cols.shortcutWidth = std::max(cols.shortcutWidth, s.width() + 1);
            cols.itemHeight = s.height() + 1;
        }
    }
    // A popup with no visible items still gets a usable height from the font.
    if (cols.itemHeight == 0)
        cols.itemHeight = fm.height() + 1;
    entry->columns = cols;

    if (!m_itemStyle)
        m_itemStyle = std::make_unique<PopupItemStyle>(QStyleFactory::create(QApplication::style()->name()), this);
    popup->setFont(font);
    if (popup->style() != m_itemStyle.get())
        popup->setStyle(m_itemStyle.get());
    // Qt keeps a filter only once per object, so preparing a popup again does not double its key
    // handling.
    popup->installEventFilter(this);
}

void cMenuBar::RestorePopupItems()
{
    // The list is emptied before the popups are touched, so IsPrepared is already false for any
    // event the style and font changes set off.
    const QList<PreparedPopup> prepared = m_prepared;
    m_prepared.clear();
    for (const PreparedPopup &p : prepared) {
        if (!p.popup)
            continue;
        p.popup->removeEventFilter(this);
        // A null style puts the popup back on the application's style.
        p.popup->setStyle(p.hadOwnStyle ? p.ownStyle.data() : nullptr);
        if (p.hadOwnFont)
            p.popup->setFont(p.ownFont);
        else {
            p.popup->setFont(QFont());
            p.popup->setAttribute(Qt::WA_SetFont, false);
        }
    }
}

QAction *cMenuBar::MenuCharItem(QMenu *popup, int key) const
{
    // A QChar holds 16 bits, so larger codes cannot be looked up.
    if (!popup || key <= 0 || key > 0xFFFF)
        return nullptr;
    const QString letter = QString(QChar(key)).toUpper();
    for (QAction *a : popup->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = a->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (MenuLetter(tab >= 0 ? text.left(tab) : text) == letter)
            return a;
    }
    return nullptr;
}

bool cMenuBar::eventFilter(QObject *watched, QEvent *e)
{
    auto *popup = qobject_cast<QMenu *>(watched);
    if (!popup || e->type() != QEvent::KeyPress || !IsPrepared(popup))
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Shift is let through; keys with Ctrl, Alt or Meta and keys without text stay with the menu.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || k->text().isEmpty())
        return false;
    // Qt's codes for A to Z and 0 to 9 equal the character codes; for other keys the first typed
    // character counts.
    const int key = (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9)
                        ? k->key()
                        : k->text().at(0).unicode();
    QAction *item = MenuCharItem(popup, key);
    if (!item)
        return false;   // the menu's own handling
    if (item->menu())
        popup->setActiveAction(item);   // opens the cascade
    else if (item->isEnabled())
        CarryOut(popup, item);
    // A disabled item also ends here, so the menu does not look for another use of the key.
    return true;
}

void cMenuBar::CarryOut(QMenu *popup, QAction *item)
{
    if (m_tracker && m_tracker->OwnsPopup(popup)) {
        m_tracker->ChooseCommand(item);   // runs when the bar's loop has ended
        return;
    }
    // A popup of the window's own (the editor's right-click menu): close it,
    // then carry the item out after the current event.
    for (int guard = 0; guard < 16; ++guard) {
        auto *p = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!p || !IsPrepared(p))
            break;
        p->close();
    }
    // The action may be deleted before the timer fires.
    QPointer<QAction> command = item;
    QTimer::singleShot(0, this, [command] {
        if (command)
            command->trigger();
    });
}
