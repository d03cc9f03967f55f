#pragma once

#include "chrome/cmemdc.h"
#include "chrome/isubclass.h"

#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <optional>

class CTimer;
class PopupItemStyle;
class QMenu;
class QMenuBar;
class QStyle;
class cToolbarMenu;

// The window's top-level menus drawn inside the caption: painting, hot
// tracking, pressing an item by click or by Alt with its letter. Its popup
// side draws every popup that opens over the window in the skin's colours
// and font for the length of one menu loop.
class cMenuBar : public QObject, public ISubclass
{
    Q_OBJECT

public:
    explicit cMenuBar(QObject *parent = nullptr);
    ~cMenuBar() override;

    void sethMenu(QMenuBar *hTheMenu) { m_menu = hTheMenu; }
    QMenuBar *hMenu() const { return m_menu; }
    void Attach(QWidget *lhWnd);
    void Detach();
    void setCaptionHeight(int lHeight) { m_captionHeight = lHeight; }
    int CaptionHeight() const { return m_captionHeight; }
    // Paints the bar strip at (lLeft, lTop + 2) of the caption being composed,
    // lWidth by lHeight, and rebuilds the item table; lYoffset turns strip y
    // into client-area y.
    void Render(const QFont &hFnt, QImage *lhDC, int lLeft, int lTop, int lWidth, int lHeight, int lYoffset);

    // ISubclass
    EMsgResponse MsgResponse() override { return ResponseConsume; }
    void WindowProc(QWidget *hwnd, QEvent *iMsg) override;

    // Kit-internal (and what tests probe).
    void SetPopupFont(const QFont *font) { m_popupFont = font; }
    void SetMenuColors(qint32 activeMenuColor, qint32 activeMenuColorOver, qint32 inActiveMenuColor,
                       qint32 menuBackgroundColor);
    bool OpenMenuByLetter(int vKey);
    int ItemAtPoint(const QPoint &screenPoint) const;
    int ItemUnderCursor() const;
    int TopItemCount() const { return int(m_items.size()); }
    QMenu *TopItemSubMenu(int index) const;
    void SetPressedItem(int index, bool pressed);
    bool TopItemScreenRect(int index, QRect &rect) const;
    QRect TopItemRect(int index) const;   // bar coordinates
    void SetHotItem(int index);
    int PressedIndex() const { return m_pressed; }
    int HotIndex() const { return m_hot; }
    CTimer *HotTrackTimer() const { return m_cTmr; }
    cToolbarMenu *Tracker() const { return m_tracker; }
    void TrackHotItem();

    qint32 ActiveMenuColor() const { return m_activeMenuColor; }
    qint32 ActiveMenuColorOver() const { return m_activeMenuColorOver; }
    qint32 InActiveMenuColor() const { return m_inActiveMenuColor; }
    qint32 MenuBackgroundColor() const { return m_menuBackgroundColor; }

    // Popup side.
    struct PopupColumns
    {
        int textWidth = 0;       // widest text of the popup + 1
        int shortcutWidth = 0;   // widest shortcut + 1, 0 when none has one
        int itemHeight = 0;      // text height + 1
    };
    void PreparePopupItems(QMenu *popup);
    void RestorePopupItems();
    // The first item of the popup whose caption has this letter after "&".
    QAction *MenuCharItem(QMenu *popup, int key) const;
    bool IsPrepared(const QMenu *popup) const;
    const PopupColumns *ColumnsOf(const QWidget *popup) const;
    QFont PopupFont() const;
    PopupItemStyle *ItemStyle() const { return m_itemStyle.get(); }

protected:
    // Letters typed in a prepared popup (the owner-drawn items hide their
    // underlined letters from the menu itself).
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Repaint();
    void CarryOut(QMenu *popup, QAction *item);
    void TrackHotItemAt(const QPoint &screenPoint);

    struct Item
    {
        QRect rect;   // bar coordinates
        QPointer<QMenu> popup;
    };
    struct PreparedPopup
    {
        QPointer<QMenu> popup;
        bool hadOwnStyle = false;
        QPointer<QStyle> ownStyle;
        bool hadOwnFont = false;
        QFont ownFont;
        PopupColumns columns;
    };

    cMemDC m_surface;
    QPointer<QMenuBar> m_menu;
    QPointer<QWidget> m_window;
    cToolbarMenu *m_tracker = nullptr;
    QList<Item> m_items;
    int m_pressed = 0;
    int m_hot = 0;
    qint32 m_activeMenuColor = 0;
    qint32 m_activeMenuColorOver = 0;
    qint32 m_inActiveMenuColor = 0x808080;
    qint32 m_menuBackgroundColor = 0xFFFFFF;
    int m_captionHeight = 0;
    CTimer *m_cTmr = nullptr;

    QFont m_ownPopupFont;
    const QFont *m_popupFont = nullptr;
    QList<PreparedPopup> m_prepared;
    std::unique_ptr<PopupItemStyle> m_itemStyle;
};

// The letter of a menu caption: the character after its first
// "&", upper case; empty when there is none or "&" ends the text.
QString MenuLetter(const QString &caption);
// A font's size in points taken to whole pixels at 96 dots per inch, the way
// the caption and the popups draw it.
QFont PixelSizedFont(const QFont &font);
