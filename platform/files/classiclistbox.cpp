/*
 * Narrows QListWidget to one selected row and turns its events into the old control's signals. The
 * press, move and key handlers let the base class move the selection, then decide whether Click is
 * due. m_leftPressed links a left press on an entry to the drag and release that follow, so the
 * base class never sees the end of a gesture it was not shown the start of.
 */
#include "platform/files/classiclistbox.h"

#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace vex {

namespace {


int oldButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int oldShift(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift with Alt gives 1 + 4 = 5.
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace

ClassicListBox::ClassicListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setUniformItemSizes(true);
}

int ClassicListBox::selectedRow() const
{
    const QList<QListWidgetItem *> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void ClassicListBox::selectRow(int rowToSelect, bool raiseClick)
{
    const int before = selectedRow();
    // Any row out of range clears the selection, not just -1. NoUpdate lets the current row go
    // without touching the selection again.
    if (rowToSelect < 0 || rowToSelect >= count()) {
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    } else {
        setCurrentRow(rowToSelect, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(rowToSelect));
    }
    // Clearing a selected row counts as a change too, so Click can arrive with selectedRow() at
    // -1.
    if (raiseClick && selectedRow() != before)
        Q_EMIT Click();
}

void ClassicListBox::raiseMouse(QMouseEvent *event, bool down)
{
    const QPoint pos = event->position().toPoint();
    const int button = oldButton(event->button());
    const int shift = oldShift(event->modifiers());
    if (down)
        Q_EMIT MouseDown(button, shift, vex::toTwips(pos.x()), vex::toTwips(pos.y()));
    else
        Q_EMIT MouseUp(button, shift, vex::toTwips(pos.x()), vex::toTwips(pos.y()));
}

void ClassicListBox::mousePressEvent(QMouseEvent *event)
{
    // MouseDown goes out before the selection moves: its receivers still see the old row, those of
    // Click the new one.
    raiseMouse(event, true);
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidgetItem *hit = itemAt(event->position().toPoint());
    if (!hit) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    m_leftPressed = true;
    QListWidget::mousePressEvent(event);
    if (selectedRow() >= 0)
        Q_EMIT Click();
}

void ClassicListBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release whose press went to the base class is passed on to it.
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        QListWidget::mouseReleaseEvent(event);
    } else {
        event->accept();
    }
    raiseMouse(event, false);
}

void ClassicListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends this event in place of the second press, so other buttons raise their MouseDown
    // here. A left double click on one entry gives MouseDown, Click, MouseUp, DblClick, MouseUp.
    if (event->button() != Qt::LeftButton) {
        raiseMouse(event, true);
        event->accept();
        return;
    }
    QListWidgetItem *hit = itemAt(event->position().toPoint());
    event->accept();
    if (!hit)
        return;
    m_leftPressed = true; // the release that follows belongs to this press
    const int hitRow = row(hit);
    // The second press may land on another row than the first; that row is then selected, with its
    // Click, before DblClick.
    if (selectedRow() != hitRow)
        selectRow(hitRow, true);
    // The hook runs first, so receivers of DblClick find its work done, such as a folder list
    // already showing the opened folder.
    rowDoubleClicked(hitRow);
    Q_EMIT DblClick();
}

void ClassicListBox::mouseMoveEvent(QMouseEvent *event)
{
    // Drags with another button, or begun off the entries, would move the selection and stop here;
    // moves with no button held pass.
    if (event->buttons() != Qt::NoButton && !(m_leftPressed && (event->buttons() & Qt::LeftButton))) {
        event->accept();
        return;
    }
    const int before = selectedRow();
    QListWidget::mouseMoveEvent(event);
    if (selectedRow() != before && selectedRow() >= 0)
        Q_EMIT Click();
}

void ClassicListBox::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    QListWidget::keyPressEvent(event);
    if (selectedRow() != before && selectedRow() >= 0)
        Q_EMIT Click();
}

void ClassicListBox::rowDoubleClicked(int)
{
}

} // namespace vex
