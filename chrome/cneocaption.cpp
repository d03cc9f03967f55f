/*
 * Draws a window's caption, buttons, title and borders out of two pictures and turns mouse presses
 * on the buttons into window commands. Attach measures the pictures, then creates a cMenuBar and a
 * cNCCalcSize as children; the latter receives this object as its INCAreaModifier and so gets
 * margins, painting, hit tests and mouse handling from it. Painting and mouse handling share the
 * rectangles that LayoutCaption computes, so each of them lays out again for the current width
 * before using them. Commands go back through the manager's SysCommand.
 */
#include "chrome/cneocaption.h"

#include "chrome/cmenubar.h"
#include "chrome/cnccalcsize.h"
#include "chrome/ctoolbarmenu.h"
#include "chrome/mdeclares.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

// Asks for menuWidget() because QMainWindow::menuBar() would create an empty bar where there is
// none. Failing that, a direct child is taken, so a menu bar inside a nested widget is not
// mistaken for the window's own. The result is null when neither exists.
QMenuBar *GetMenu(QWidget *f)
{
    if (auto *mw = qobject_cast<QMainWindow *>(f)) {
        if (auto *bar = qobject_cast<QMenuBar *>(mw->menuWidget()))
            return bar;
    }
    return f->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

cNeoCaption::cNeoCaption(QObject *parent) : QObject(parent)
{
    m_captionFont = QFont(QStringLiteral("MS Sans Serif"));
    m_captionFont.setPointSize(8);
    // Copied after the size is set, so both fonts start at 8 points.
    m_menuFont = m_captionFont;
}

cNeoCaption::~cNeoCaption()
{
    Detach();
}

void cNeoCaption::WindowGone()
{
    // The window is going: only let go of the kit's registrations; its
    // event filters die with it.
    m_window = nullptr;
    if (m_manager)
        m_manager->Detach();
    if (m_menuBar)
        m_menuBar->Detach();
}

// Lets go of the registrations but deletes neither part; Attach or the QObject parent does that.
// It can run after WindowGone has already detached them, so Detach on both parts has to bear being
// called twice.
void cNeoCaption::Detach()
{
    if (m_manager)
        m_manager->Detach();
    if (m_menuBar)
        m_menuBar->Detach();
}

void cNeoCaption::Attach(QWidget *f, const QImage &PicCaption, const QImage &PicBorder, int lButtonWidth,
                         int lButtonHeight, int lActiveLeftEnd, int lActiveRightStart, int lActiveRightEnd,
                         int lInactiveOffset, QMenuBar *menu)
{
    // Updates stay off while the frame is swapped, so no half-built state is painted. Both the
    // error path and the normal end turn them on again.
    if (f)
        f->setUpdatesEnabled(false);
    Detach();
    // A new attachment replaces the parts of the last one now, not when the
    // caption itself goes (they are its children for that).
    delete m_manager;
    m_manager = nullptr;
    delete m_menuBar;
    m_menuBar = nullptr;
    // Without this, destroying the earlier window would still call WindowGone and detach the new
    // attachment.
    disconnect(m_windowGone);

    m_captionPicture = cMemDC();
    m_borderPicture = cMemDC();
    m_captionScratch = cMemDC();
    m_borderScratch = cMemDC();
    m_captionPicture.CreateFromPicture(PicCaption);
    m_borderPicture.CreateFromPicture(PicBorder);
    // The picture heights set the frame's measures: the caption picture gives the top margin, the
    // border picture the other three.
    m_CH = PicCaption.height();
    m_BH = PicBorder.height();
    m_lButtonWidth = lButtonWidth;
    m_lButtonHeight = lButtonHeight;
    m_lActiveLeftEnd = lActiveLeftEnd;
    m_lActiveRightStart = lActiveRightStart;
    m_lActiveRightEnd = lActiveRightEnd;
    m_lInactiveOffset = lInactiveOffset;
    m_window = f;
    for (int i = 0; i < 3; ++i)
        m_buttonPressed[i] = m_buttonShownPressed[i] = false;

    try {
        m_menuBar = new cMenuBar(this);
        m_menuBar->Attach(f);
        m_menuBar->SetPopupFont(&m_menuFont);
        m_menuBar->SetMenuColors(m_activeMenuColor, m_activeMenuColorOver, m_inActiveMenuColor,
                                 m_menuBackgroundColor);
        m_menuBar->setCaptionHeight(m_CH);

        m_manager = new cNCCalcSize(this);
        m_manager->Attach(this, menu ? menu : GetMenu(f));
    } catch (...) {
        if (f)
            f->setUpdatesEnabled(true);
        // The caller still gets the manager's error, but with a window that can repaint.
        throw;
    }
    m_windowGone = connect(f, &QObject::destroyed, this, &cNeoCaption::WindowGone);
    m_manager->Display(f);
    if (f->isVisible()) {
        f->activateWindow();
        f->setFocus();
        // Set directly, so the frame shows as active without having to wait for an activation
        // event.
        m_manager->setWindowActive(true);
    }
    f->setUpdatesEnabled(true);
}

void cNeoCaption::GetTopMarginHeight(int &cy)
{
    cy = m_CH;
}

void cNeoCaption::GetLeftMarginWidth(int &cx)
{
    cx = m_BH;
}

void cNeoCaption::GetRightMarginWidth(int &cx)
{
    cx = m_BH;
}

void cNeoCaption::GetBottomMarginHeight(int &cy)
{
    cy = m_BH;
}

// The bold argument replaces the font's own weight: false strips bold from a bold font. The work
// is done on a copy, so the stored font keeps its weight.
QFont cNeoCaption::BuildCaptionLogFont(const QFont &font, bool bold) const
{
    QFont f = PixelSizedFont(font);
    f.setBold(bold);
    return f;
}

// Computes the right part's position, the button rectangles and the title rectangle, and records
// which buttons exist. Its results are valid for the given edges alone, so call it again whenever
// the width may have changed.
void cNeoCaption::LayoutCaption(int lLeft, int lTop, int lRight)
{
    // Both ends are inclusive, hence the + 1. Columns 100 to 149 give r = 50, and with lRight =
    // 300 the part starts at x = 251.
    const int r = m_lActiveRightEnd - m_lActiveRightStart + 1;
    int x = lRight - r + 1;
    m_tooNarrow = false;
    // Keeps the right part at least its own width away from the left edge. With r = 50, lLeft = 0
    // and lRight = 90, x would be 41 and becomes 50; NCPaint then leaves the title out.
    if (x < r + lLeft) {
        x = r + lLeft;
        m_tooNarrow = true;
    }
    m_rightPartX = x;

    m_buttonPresent[CloseButton] = m_manager && m_manager->HasCloseBox();
    m_buttonPresent[MaximizeButton] = m_manager && m_manager->HasMaximizeBox();
    m_buttonPresent[MinimizeButton] = m_manager && m_manager->HasMinimizeBox();
    const int step = m_lButtonWidth + 1;
    // Buttons are placed from right to left. With x = 251, r = 50, a border of 4 and a button
    // width of 18, start is 301 and step 19: close begins at 282 and maximize at 263, or minimize
    // at 263 if there is no maximize box. Each rectangle is one pixel wider than the drawn
    // picture, so neighbours meet without a dead gap.
    const int start = x + r - m_BH + 4;
    const int top = lTop + 5;
    const QSize size(m_lButtonWidth + 1, m_lButtonHeight);
    // A missing button gives its place to the next one.
    int left = start;
    if (m_buttonPresent[CloseButton]) {
        left -= step;
        m_buttonRect[CloseButton] = QRect(QPoint(left, top), size);
    } else {
        m_buttonRect[CloseButton] = QRect();
    }
    if (m_buttonPresent[MaximizeButton]) {
        left -= step;
        m_buttonRect[MaximizeButton] = QRect(QPoint(left, top), size);
    } else {
        m_buttonRect[MaximizeButton] = QRect();
    }
    if (m_buttonPresent[MinimizeButton]) {
        left -= step;
        m_buttonRect[MinimizeButton] = QRect(QPoint(left, top), size);
    } else {
        m_buttonRect[MinimizeButton] = QRect();
    }
    // Built from two corner points, which QRect treats as inclusive, hence the - 1 on both. With
    // heights of 50 and 4 it covers rows 5 to 26, in the caption's upper half; the menu bar is
    // rendered from CH / 2 down.
    m_textRect = QRect(QPoint(lLeft + 92, m_BH + 1), QPoint(lRight - 96 - 1, m_BH + 1 + (m_CH - m_BH - 2) / 2 - 1));
}

void cNeoCaption::DrawCaptionButton(QPainter &p, int index, int state)
{
    if (!m_buttonPresent[index])
        return;
    // The picture holds the pressed buttons one button height below the normal ones. The maximize
    // button has two cells, chosen by whether the window is maximized now.
    const int row = state == 1 ? m_lButtonHeight : 0;
    int cell = 241;
    if (index == MaximizeButton)
        cell = (m_window && m_window->isMaximized()) ? 240 + m_lButtonWidth : 240 + 2 * m_lButtonWidth;
    else if (index == MinimizeButton)
        cell = 240 + 3 * m_lButtonWidth;
    p.drawImage(m_buttonRect[index].topLeft(), *m_captionPicture.hdc(),
                QRect(cell, row, m_lButtonWidth, m_lButtonHeight));
}

// Composes the whole caption in a scratch image and copies it to the window in one go, then draws
// the borders directly. Later steps overpaint earlier ones, so their order matters.
void cNeoCaption::NCPaint(QPainter &hdc, int lLeft, int lTop, int lRight, int lBottom)
{
    if (!m_window || m_CH <= 0 || m_captionPicture.hdc()->isNull())
        return;
    const int W = lRight - lLeft, H = lBottom - lTop;
    const int CH = m_CH, BH = m_BH;
    const QImage &pic = *m_captionPicture.hdc();
    m_captionScratch.setWidth(W + 1);
    m_captionScratch.setHeight(CH);
    QImage *S = m_captionScratch.hdc();
    if (S->isNull())
        return;
    const bool active = m_manager && m_manager->WindowActive();
    // The inactive look sits in the same picture, shifted right by this offset; each caption piece
    // adds it to its source column.
    const int o = active ? 0 : m_lInactiveOffset;
    LayoutCaption(lLeft, lTop, lRight);
    const int r = m_lActiveRightEnd - m_lActiveRightStart + 1;
    const int x = m_rightPartX;
    {
        // This painter ends with the inner block, before S is handed to the menu bar, because a
        // QImage accepts one active painter at a time.
        QPainter s(S);
        s.drawImage(QPoint(lLeft, lTop), pic, QRect(o, 0, lLeft + m_lActiveLeftEnd, CH));
        s.drawImage(QPoint(x, lTop), pic, QRect(o + m_lActiveRightStart, 0, r, CH));
        for (int i = 0; i < 3; ++i)
            DrawCaptionButton(s, i, m_buttonShownPressed[i] ? 1 : 0);
        // The middle tiles start at x 90 whatever the ornament's width is.
        for (int c = lLeft + 90; c < x; c += 52)
            s.drawImage(QPoint(c, 0), pic, QRect(m_lActiveLeftEnd + o + 1, 0, std::min(52, x - c), CH));
        if (!m_tooNarrow) {
            const QString title = m_window->windowTitle();
            if (!title.isEmpty()) {
                // An active title is always bold; an inactive one keeps the caption font's own
                // weight.
                const QFont font = BuildCaptionLogFont(m_captionFont, active || m_captionFont.bold());
                s.setFont(font);
                s.setPen(ColorFromOle(active ? m_activeCaptionColor : m_inActiveCaptionColor));
                const QString shown = QFontMetrics(font).elidedText(title, Qt::ElideRight, m_textRect.width());
                s.drawText(m_textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
            }
        }
    }
    if (m_menuBar) {
        m_menuBar->sethMenu(m_manager ? m_manager->hMenu() : nullptr);
        const QFont barFont = BuildCaptionLogFont(m_captionFont, false);
        m_menuBar->Render(barFont, S, m_lActiveLeftEnd, CH / 2, x - m_lActiveLeftEnd, CH / 2, 2 - CH / 2);
    }
    hdc.drawImage(QPoint(0, 0), *S);

    // Side borders, then the bottom border with its corners.
    const QImage &border = *m_borderPicture.hdc();
    // A border height of zero would also keep the loops below from ever advancing.
    if (BH <= 0 || border.isNull())
        return;
    // The border picture is a row of square cells, BH on each side. Side and bottom tiles may
    // overrun their ends; the bottom row and then the two corners are drawn later and cover that.
    for (int y = CH; y < H; y += BH) {
        hdc.drawImage(QPoint(lLeft, y), border, QRect(0, 0, BH, BH));
        hdc.drawImage(QPoint(lRight - BH, y), border, QRect(4 * BH, 0, BH, BH));
    }
    const int y = std::max(lBottom - BH, CH);
    for (int c = lLeft + BH; c < lRight - BH; c += BH)
        hdc.drawImage(QPoint(c, y), border, QRect(3 * BH, 0, BH, BH));
    hdc.drawImage(QPoint(lLeft, y), border, QRect(2 * BH, 0, BH, BH));
    hdc.drawImage(QPoint(lRight - BH, y), border, QRect(6 * BH, 0, BH, BH));
}

// Also updates the pressed look of the buttons, so it is more than a query. eHitTest is left as
// the caller set it when the point is on neither the icon nor a button.
void cNeoCaption::HitTest(int x, int y, int &eHitTest)
{
    const QPoint p(x, y);
    if (CaptionIconRect().contains(p)) {
        eHitTest = HTSYSMENU;
        return;
    }
    if (m_window)
        LayoutCaption(0, 0, m_window->width());
    bool changed = false;
    for (int i = 0; i < 3; ++i) {
        if (!m_buttonPresent[i])
            continue;
        const bool on = m_buttonRect[i].contains(p);
        if (on)
            eHitTest = HTSYSMENU;
        // A pressed button looks pressed only while the mouse is on it.
        const bool shown = m_buttonPressed[i] && on;
        if (shown != m_buttonShownPressed[i]) {
            m_buttonShownPressed[i] = shown;
            changed = true;
        }
    }
    if (changed && m_manager)
        m_manager->RepaintFrame();
}

// Claims the press through bHandled when it lands on a button; elsewhere the flag is left
// untouched.
void cNeoCaption::NCMouseDown(int x, int y, bool &bHandled, int, int, int lRight, int)
{
    LayoutCaption(0, 0, lRight);
    for (int i = 0; i < 3; ++i) {
        if (m_buttonPresent[i] && m_buttonRect[i].contains(QPoint(x, y))) {
            m_buttonPressed[i] = true;
            m_buttonShownPressed[i] = true;
            bHandled = true;
        }
    }
}

void cNeoCaption::NCMouseUp(int x, int y, int, int, int lRight, int)
{
    LayoutCaption(0, 0, lRight);
    const QPoint p(x, y);
    // A command needs press and release on the same button, so sliding off before letting go
    // cancels it.
    auto released = [&](int i) { return m_buttonPresent[i] && m_buttonPressed[i] && m_buttonRect[i].contains(p); };
    if (m_manager) {
        if (released(CloseButton))
            m_manager->SysCommand(cNCCalcSize::SC_CLOSE);
        if (released(MaximizeButton))
            m_manager->SysCommand(m_window && m_window->isMaximized() ? cNCCalcSize::SC_RESTORE
                                                                      : cNCCalcSize::SC_MAXIMIZE);
        if (released(MinimizeButton))
            m_manager->SysCommand(cNCCalcSize::SC_MINIMIZE);
    }
    // SysCommand is posted, so the buttons are reset and repainted before a close or resize takes
    // effect.
    for (int i = 0; i < 3; ++i)
        m_buttonPressed[i] = m_buttonShownPressed[i] = false;
    if (m_manager)
        m_manager->RepaintFrame();
}

void cNeoCaption::InitMenuPopup(QMenu *popup)
{
    if (m_menuBar)
        m_menuBar->PreparePopupItems(popup);
}

// While the tracker is busy the popup items stay as InitMenuPopup prepared them; without a tracker
// they are restored at once.
void cNeoCaption::ExitMenuLoop()
{
    if (m_menuBar && !(m_menuBar->Tracker() && m_menuBar->Tracker()->Busy()))
        m_menuBar->RestorePopupItems();
}

// Returns false without a menu bar, so the key counts as not taken.
bool cNeoCaption::AltKeyAccelerator(int vKey)
{
    return m_menuBar && m_menuBar->OpenMenuByLetter(vKey);
}
