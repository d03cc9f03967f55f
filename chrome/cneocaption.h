#pragma once

#include "chrome/cmemdc.h"
#include "chrome/incareamodifier.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QMenuBar;
class cMenuBar;
class cNCCalcSize;

// A skinned frame for one form: caption bar, side and bottom borders and
// three caption buttons painted from two skin pictures, the caption text in
// chosen colours and font, and the form's menu bar drawn inside the caption.
// Set colours and fonts first, then Attach. It detaches itself when the
// form is destroyed; AttachCaptionSkin (captionskin.h) is the usual way in.
class cNeoCaption : public QObject, public INCAreaModifier
{
    Q_OBJECT

public:
    explicit cNeoCaption(QObject *parent = nullptr);
    ~cNeoCaption() override;

    void Detach();
    // Raises the dispatcher's errors (ChromeError). menu: the form's menu bar;
    // by default the one the form carries (QMainWindow::menuWidget or a
    // QMenuBar child).
    void Attach(QWidget *f, const QImage &PicCaption, const QImage &PicBorder, int lButtonWidth,
                int lButtonHeight, int lActiveLeftEnd, int lActiveRightStart, int lActiveRightEnd,
                int lInactiveOffset, QMenuBar *menu = nullptr);

    // Colours are OLE colours: &HBBGGRR or &H80000000 + a system colour index.
    qint32 MenuBackgroundColor() const { return m_menuBackgroundColor; }
    void setMenuBackgroundColor(qint32 oColor) { m_menuBackgroundColor = oColor; }
    qint32 ActiveCaptionColor() const { return m_activeCaptionColor; }
    void setActiveCaptionColor(qint32 oColor) { m_activeCaptionColor = oColor; }
    qint32 InActiveCaptionColor() const { return m_inActiveCaptionColor; }
    void setInActiveCaptionColor(qint32 oColor) { m_inActiveCaptionColor = oColor; }
    // The font objects themselves: callers set name and size in place.
    QFont &CaptionFont() { return m_captionFont; }
    void setCaptionFont(const QFont &iFnt) { m_captionFont = iFnt; }
    QFont &MenuFont() { return m_menuFont; }
    void setMenuFont(const QFont &iFnt) { m_menuFont = iFnt; }
    qint32 ActiveMenuColor() const { return m_activeMenuColor; }
    qint32 ActiveMenuColorOver() const { return m_activeMenuColorOver; }
    qint32 InActiveMenuColor() const { return m_inActiveMenuColor; }
    void setActiveMenuColor(qint32 oColor) { m_activeMenuColor = oColor; }
    void setActiveMenuColorOver(qint32 oColor) { m_activeMenuColorOver = oColor; }
    void setInActiveMenuColor(qint32 oColor) { m_inActiveMenuColor = oColor; }

    // INCAreaModifier
    QWidget *hwnd() override { return m_window; }
    void GetTopMarginHeight(int &cy) override;
    void GetLeftMarginWidth(int &cx) override;
    void GetRightMarginWidth(int &cx) override;
    void GetBottomMarginHeight(int &cy) override;
    void NCPaint(QPainter &hdc, int lLeft, int lTop, int lRight, int lBottom) override;
    void HitTest(int x, int y, int &eHitTest) override;
    void NCMouseDown(int x, int y, bool &bHandled, int lLeft, int lTop, int lRight, int lBottom) override;
    void NCMouseUp(int x, int y, int lLeft, int lTop, int lRight, int lBottom) override;
    void InitMenuPopup(QMenu *popup) override;
    void ExitMenuLoop() override;
    bool AltKeyAccelerator(int vKey) override;

    // Kit-internal (and what tests probe).
    cNCCalcSize *Manager() const { return m_manager; }
    cMenuBar *MenuBar() const { return m_menuBar; }
    enum { CloseButton = 0, MaximizeButton = 1, MinimizeButton = 2 };
    QRect ButtonRect(int index) const { return m_buttonRect[index]; }
    bool ButtonPresent(int index) const { return m_buttonPresent[index]; }
    bool ButtonPressed(int index) const { return m_buttonPressed[index]; }
    QRect CaptionTextRect() const { return m_textRect; }

private:
    void LayoutCaption(int lLeft, int lTop, int lRight);
    void DrawCaptionButton(QPainter &p, int index, int state);
    QFont BuildCaptionLogFont(const QFont &font, bool bold) const;
    void WindowGone();

    QPointer<QWidget> m_window;
    cNCCalcSize *m_manager = nullptr;
    cMenuBar *m_menuBar = nullptr;
    cMemDC m_captionPicture;
    cMemDC m_borderPicture;
    cMemDC m_captionScratch;
    cMemDC m_borderScratch;
    int m_CH = 0;   // caption height: the caption picture's height
    int m_BH = 0;   // border width: the border picture's height
    int m_lButtonWidth = 0;
    int m_lButtonHeight = 0;
    int m_lActiveLeftEnd = 0;
    int m_lActiveRightStart = 0;
    int m_lActiveRightEnd = 0;
    int m_lInactiveOffset = 0;

    qint32 m_activeCaptionColor = 0xCCCCCC;
    qint32 m_inActiveCaptionColor = 0x999999;
    qint32 m_activeMenuColor = 0;
    qint32 m_activeMenuColorOver = 0;
    qint32 m_inActiveMenuColor = 0x808080;
    qint32 m_menuBackgroundColor = 0xFFFFFF;
    QFont m_captionFont;
    QFont m_menuFont;

    QRect m_buttonRect[3];
    bool m_buttonPresent[3] = {false, false, false};
    bool m_buttonPressed[3] = {false, false, false};
    bool m_buttonShownPressed[3] = {false, false, false};
    int m_rightPartX = 0;
    bool m_tooNarrow = false;
    QRect m_textRect;
    QMetaObject::Connection m_windowGone;
};
