#include "main/window/layoutmodel.h"

namespace {

// Design geometry of the window, in twips.
constexpr TwipsPlace kFrame6{0, 0, 1650, 7815};
constexpr TwipsPlace kFrame1{0, 7080, 11895, 735};
constexpr TwipsPlace kText1{1680, 600, 10215, 6495};
constexpr TwipsPlace kWeb{1680, 600, 10185, 6495};
constexpr TwipsPlace kToolbar1{1680, -120, 10215, 705};

// Editor widths and lefts of the docked and undocked states.
constexpr int kEditorLeftBesideBar = 1635;
constexpr int kEditorWidthBesideBar = 10260;
constexpr int kEditorFullWidth = 11805;
constexpr int kToolbarLeftBesideBar = 1680;
constexpr int kToolbarWidthBesideBar = 10215;
constexpr int kToolbarFullWidth = 11895;

// Effect bar places.
constexpr int kEffectBarRightLeft = 10250;
constexpr int kEffectBarDockedHeight = 7815;
constexpr int kEffectBarFloatingHeight = 6200;

// Operation bar places and the editor heights that go with them.
constexpr int kBottomBarTop = 7080;
constexpr int kBottomBarWidth = 11835;
constexpr int kBarHeight = 735;
constexpr int kCompactLeft = 5880;
constexpr int kCompactTop = 600;
constexpr int kCompactWidth = 3735;
constexpr int kFloatingWideWidth = 7395;
constexpr int kEditorHeightAboveBar = 6495;
constexpr int kEditorFullHeight = 7215;

// Thresholds of leaving the move mode and of a mouse move.
constexpr int kRightmostLeft = 9840;     // a bar further right is put at 9839
constexpr int kTopmostTop = 600;         // below the toolbar
constexpr int kDockLeftBelow = 500;
constexpr int kDockRightAbove = 9000;
constexpr int kDockBottomBelowTop = 6000;
constexpr int kEditorFreedFrom = 670;    // a floating bar this far right frees the editor
constexpr int kEditorFreedBefore = 10200;

// The walking picture.
constexpr int kWalkStart = 720;
constexpr int kWalkEnd = 11000;
constexpr int kWalkStep = 100;

const QString kDockedLeft = QStringLiteral("0");
const QString kDockedRight = QStringLiteral("1");
const QString kHidden = QStringLiteral("2");

// The stored value read as a number; text that is no number counts as 0.
int storedNumber(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? int(v) : 0;
}

} // namespace

QString BarLayout::movingCaption() { return QStringLiteral("Srart Move"); }
QString BarLayout::stoppedCaption() { return QStringLiteral("Stop Move"); }

BarLayout::BarLayout()
    : Frame6(kFrame6)
    , Frame1(kFrame1)
    , text1(kText1)
    , Web(kWeb)
    , Toolbar1(kToolbar1)
    , Command30Caption(stoppedCaption())
    , Command31Caption(stoppedCaption())
{
}

void BarLayout::setEditorLeftWidth(int left, int width)
{
    text1.Left = Web.Left = left;
    setEditorWidth(width);
}

void BarLayout::setEditorWidth(int width)
{
    text1.Width = Web.Width = width;
}

void BarLayout::setEditorHeight(int height)
{
    text1.Height = Web.Height = height;
}

void BarLayout::dockEffectBarLeft()
{
    Frame6.Left = 0;
    Frame6.Top = 0;
    Frame6.Height = kEffectBarDockedHeight;
    setEditorLeftWidth(kEditorLeftBesideBar, kEditorWidthBesideBar);
    Toolbar1.Left = kToolbarLeftBesideBar;
}

void BarLayout::dockEffectBarRight()
{
    // The editor's left and the toolbar stay: after a move they already stand
    // at the left edge, without one they keep the right-docked layout.
    Frame6.Left = kEffectBarRightLeft;
    Frame6.Top = 0;
    Frame6.Height = kEffectBarDockedHeight;
    setEditorWidth(kEditorWidthBesideBar);
}

void BarLayout::limitBarOnLeavingMove(TwipsPlace &bar)
{
    if (bar.Left > kRightmostLeft)
        bar.Left = kRightmostLeft - 1;
    else if (bar.Top < kTopmostTop)
        bar.Top = kTopmostTop;
}

void BarLayout::placeEffectBarAtStart(const QString &stored)
{
    menuTXlChecked = true;
    menuCaozuolanChecked = true;
    switch (storedNumber(stored)) {
    case 1:
        Frame6.Left = kEffectBarRightLeft;
        Frame6.Top = 0;
        Frame6.Height = kEffectBarDockedHeight;
        setEditorLeftWidth(0, kEditorWidthBesideBar);
        Toolbar1.Left = 0;
        break;
    case 2:
        menuTXlChecked = false;
        Frame6Visible = false;
        Toolbar1.Width = kToolbarFullWidth;
        setEditorLeftWidth(0, kEditorFullWidth);
        Toolbar1.Left = 0;
        break;
    default:
        break;
    }
}

BarLayout::StoredPosition BarLayout::toggleEffectBarMove()
{
    Command30Caption = effectBarMoving() ? stoppedCaption() : movingCaption();
    limitBarOnLeavingMove(Frame6);
    if (Frame6.Left < kDockLeftBelow) {
        dockEffectBarLeft();
        Toolbar1.Width = kToolbarWidthBesideBar;
        return kDockedLeft;
    }
    if (Frame6.Left > kDockRightAbove) {
        dockEffectBarRight();
        return kDockedRight;
    }
    return std::nullopt;
}

void BarLayout::toggleOperationBarMove()
{
    Command31Caption = operationBarMoving() ? stoppedCaption() : movingCaption();
    limitBarOnLeavingMove(Frame1);
    if (Frame1.Top > kDockBottomBelowTop)
        dockOperationBarAtBottom();
}

void BarLayout::editorMouseMove(int x, int y)
{
    // The bars take the mouse position in the editor's coordinates as their
    // own, so a bar in move mode sits just right of and below the pointer's
    // place in the editor.
    if (effectBarMoving()) {
        Frame6.Left = x;
        Frame6.Top = y;
    }
    if (operationBarMoving()) {
        Frame1.Left = x;
        Frame1.Top = y;
    }
    if (effectBarMoving() && Frame6.Left > 0 && Frame6.Left < kEditorFreedBefore) {
        setEditorLeftWidth(0, kEditorFullWidth);
        Frame6.Height = kEffectBarFloatingHeight;
        Toolbar1.Left = 0;
        Toolbar1.Width = kToolbarFullWidth;
    }
    if (Frame6.Left > kEditorFreedFrom && Frame6.Left < kEditorFreedBefore)
        setEditorLeftWidth(0, kEditorFullWidth);
    if (Frame1.Top < kBottomBarTop) {
        setEditorHeight(kEditorFullHeight);
        Frame1.Height = kBarHeight;
        if (Frame1.Width > kCompactWidth)
            Frame1.Width = kFloatingWideWidth;
    }
}

BarLayout::StoredPosition BarLayout::switchEffectBar()
{
    if (menuTXlChecked) {
        Frame6Visible = false;
        menuTXlChecked = false;
        Toolbar1.Width = kToolbarWidthBesideBar;
        if (Frame6.Left <= kDockRightAbove) {
            text1.Left = Web.Left = 0;
            Toolbar1.Left = 0;
            Toolbar1.Width = kToolbarFullWidth;
        }
        setEditorWidth(kEditorFullWidth);
        return kHidden;
    }
    Frame6Visible = true;
    menuTXlChecked = true;
    if (Frame6.Left > kDockRightAbove) {
        dockEffectBarRight();
        return kDockedRight;
    }
    if (Frame6.Left >= kDockLeftBelow)
        return std::nullopt; // shown where it floated
    dockEffectBarLeft();
    return kDockedLeft;
}

BarLayout::StoredPosition BarLayout::closeEffectBar()
{
    menuTXlChecked = false;
    Frame6Visible = false;
    setEditorLeftWidth(0, kEditorFullWidth);
    Toolbar1.Left = 0;
    Toolbar1.Width = kToolbarFullWidth;
    return kHidden;
}

void BarLayout::switchOperationBar()
{
    if (menuCaozuolanChecked) {
        Frame1Visible = false;
        menuCaozuolanChecked = false;
        setEditorHeight(kEditorFullHeight);
        return;
    }
    Frame1Visible = true;
    if (Frame1.Top > kDockBottomBelowTop)
        setEditorHeight(kEditorHeightAboveBar);
    menuCaozuolanChecked = true;
}

void BarLayout::compactOperationBar()
{
    Command31Caption = stoppedCaption();
    Frame1 = TwipsPlace{kCompactLeft, kCompactTop, kCompactWidth, kBarHeight};
    setEditorHeight(kEditorFullHeight);
}

void BarLayout::dockOperationBarAtBottom()
{
    setEditorHeight(kEditorHeightAboveBar);
    Frame1.Left = 0;
    Frame1.Top = kBottomBarTop;
    Frame1.Width = kBottomBarWidth;
}

void BarLayout::closeOperationBar()
{
    setEditorHeight(kEditorFullHeight);
    Frame1Visible = false;
    menuCaozuolanChecked = false;
}

void BarLayout::enterLocalPreview()
{
    Frame6Visible = false;
    Toolbar1.Width = kToolbarFullWidth;
    setEditorLeftWidth(0, kEditorFullWidth);
    Toolbar1.Left = 0;
}

void BarLayout::leaveLocalPreview()
{
    if (!menuTXlChecked)
        return;
    Frame6Visible = true;
    if (Frame6.Left > kDockRightAbove) {
        dockEffectBarRight();
    } else if (Frame6.Left < kDockLeftBelow) {
        dockEffectBarLeft();
    }
    // Otherwise the bar was moved freely: it keeps its place and the editor
    // keeps the full width.
}

void BarLayout::stepWalkingPicture()
{
    Picture1Left = Picture1Left < kWalkEnd ? Picture1Left + kWalkStep : kWalkStart;
}
