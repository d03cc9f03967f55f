#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The window menu a press on the caption icon opens: 还原, 移动, 大小,
// 最小化, 最大化 and 关闭, each enabled by the window's state. It is the
// desktop's own menu, so the kit's owner drawing leaves it alone.
class cWindowMenu : public QObject
{
    Q_OBJECT

public:
    struct Abilities
    {
        bool sizable = true;
        bool minimizeBox = true;
        bool maximizeBox = true;
        bool closeBox = true;
    };

    explicit cWindowMenu(QWidget *window);

    // Runs the menu at a screen point, opened by the press at pressTime (an
    // input event timestamp); the chosen command (the frame's SysCommand
    // codes), 0 when none was chosen. A second press on closeArea (screen
    // coordinates) within the double-click time of the first makes that
    // press a double click on the window icon: the menu goes and the command
    // is SC_CLOSE.
    int Track(const QPoint &at, const Abilities &abilities, const QRect &closeArea = {}, quint64 pressTime = 0);
    QMenu *Menu() const { return m_menu; }

    // Marks the popups the owner drawing must not touch.
    static bool IsWindowMenu(const QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void UpdateItems(const Abilities &abilities);

    QPointer<QWidget> m_window;
    QMenu *m_menu = nullptr;
    QAction *m_restore = nullptr;
    QAction *m_move = nullptr;
    QAction *m_size = nullptr;
    QAction *m_minimize = nullptr;
    QAction *m_maximize = nullptr;
    QAction *m_close = nullptr;

    // While Track runs: where and until when a second press closes.
    QRect m_closeArea;
    quint64 m_pressTime = 0;
    bool m_closedByIcon = false;
};
