#pragma once

#include <QListWidget>

namespace vex {

// A list box with the old control's mouse and selection model, shared by the
// folder and file lists and usable for any plain list box:
// - Click follows every left press on an entry (also on the entry already
//   selected), every selection move by keyboard or by dragging, and every
//   selection made through selectRow(…, true);
// - DblClick follows a left double click on an entry;
// - MouseDown and MouseUp come with the old button numbers (1 left, 2 right,
//   4 middle), shift state (1 Shift, 2 Ctrl, 4 Alt) and position in twips;
// - only the left button selects: a right or middle press leaves the
//   selection where it was (Qt's list would move it);
// - a press below the last entry selects nothing.
// The selection is the one selected row, or -1; the focus frame alone (which
// Qt puts on the first row when the list gets the focus) is no selection.
class ClassicListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit ClassicListBox(QWidget *parent = nullptr);

    int selectedRow() const;
    // Selects a row (-1 clears the selection); Click follows when raiseClick
    // is set and the selection changed.
    void selectRow(int row, bool raiseClick);

Q_SIGNALS:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Called for a left double click on a row, before DblClick.
    virtual void rowDoubleClicked(int row);

private:
    void raiseMouse(QMouseEvent *event, bool down);

    bool m_leftPressed = false;
};

} // namespace vex
