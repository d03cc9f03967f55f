#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>

class QAction;
class QEvent;
class QMenu;
class QWidget;
class cMenuBar;

// Runs the popups of the caption menu bar like those of a desktop menu bar:
// the popup opens below its item (above it when there is no room below, never
// over it), the item looks pressed while it is open, Left and Right go to the
// neighbouring menu, and moving the mouse onto another item switches to that
// item's popup. A command chosen in a popup is carried out once the loop has
// ended and left nothing of itself behind.
class cToolbarMenu : public QObject
{
    Q_OBJECT

public:
    explicit cToolbarMenu(QObject *parent = nullptr);
    ~cToolbarMenu() override;

    void AttachOwner(QWidget *window, cMenuBar *bar);
    void DetachOwner();
    // The popup loop; 1 when the last popup ended with a chosen command.
    int TrackMenuBar(int index);
    // An event a popup is about to handle; handled = the tracker used it.
    void FilterMenuMessage(QMenu *menu, QEvent *e, bool &handled);
    // True while menu is the popup of the running loop or one of its cascades.
    bool OwnsPopup(const QMenu *menu) const;
    // Ends the loop with this command; it runs once the loop is over.
    void ChooseCommand(QAction *command);

    int State() const { return m_state; }
    int CurrentIndex() const { return m_current; }
    bool Busy() const { return m_busy; }
    QMenu *TrackedPopup() const { return m_tracked; }

private:
    void SetTrackState(int state, int index);
    void SwitchToItem(int k);
    int NeighbourItem(int from, bool leftwards) const;
    void CloseOwnPopups();
    void DispatchWithoutCommands(QMenu *menu, QEvent *e);

    QPointer<QWidget> m_window;
    QPointer<cMenuBar> m_bar;
    int m_state = 0;
    int m_current = 0;
    int m_next = -1;
    QPointer<QMenu> m_tracked;
    QPointer<QAction> m_chosen;
    bool m_busy = false;
    bool m_dispatching = false;
};

// Where a popup of this size opens for a bar item's screen rectangle: below
// it, or above it when the screen has no room below; kept on the screen
// sideways.
QPoint PopupPositionFor(const QRect &item, const QSize &popupSize, const QRect &screen);
