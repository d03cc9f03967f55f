#include "main/window/frmtest.h"

#include "common/settingskeys.h"
#include "main/window/effectbar.h"
#include "main/window/eventwatcher.h"
#include "main/window/layoutmodel.h"
#include "main/window/operationbar.h"
#include "main/sounds/module1.h"
#include "main/settings/storesetting.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

// Bars, docking and move mode. The rules live in BarLayout; the handlers here
// play the sounds, store the effect bar's place and mirror the layout.

using vex::twipsRect;

namespace {

QRect pixelsOf(const TwipsPlace &p) { return twipsRect(p.Left, p.Top, p.Width, p.Height); }

TwipsPlace twipsOf(const QRect &r)
{
    return TwipsPlace{vex::toTwips(r.x()), vex::toTwips(r.y()), vex::toTwips(r.width()), vex::toTwips(r.height())};
}

// Mouse buttons and shift keys as the old mouse events counted them.
int oldButtons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int oldShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

void frmTest::connectBars()
{
    m_barLayout = std::make_shared<BarLayout>();

    connect(m_effectBar, &EffectBar::moveModeClicked, this, &frmTest::Command30_Click);
    connect(m_effectBar, &EffectBar::closeClicked, this, &frmTest::PicCloseTab_Click);
    connect(m_operationBar, &OperationBar::moveModeClicked, this, &frmTest::Command31_Click);
    connect(m_operationBar, &OperationBar::compactClicked, this, &frmTest::Picture1_Click);
    connect(m_operationBar, &OperationBar::dockAtBottomClicked, this, &frmTest::Picture3_Click);
    connect(m_operationBar, &OperationBar::closeClicked, this, &frmTest::Picture7_Click);
    // The preview buttons and 高级编辑 stand on the bar; their topics do the work.
    connect(m_operationBar, &OperationBar::localPreviewClicked, this, &frmTest::Command4_Click);
    connect(m_operationBar, &OperationBar::outsidePreviewClicked, this, &frmTest::Command1_Click);
    connect(m_operationBar, &OperationBar::fullScreenPreviewClicked, this, &frmTest::Command21_Click);
    connect(m_operationBar, &OperationBar::htmlCodeClicked, this, &frmTest::Command2_Click);
    connect(m_operationBar, &OperationBar::advancedEditClicked, this, &frmTest::Command3_Click);
    // The handlers own the ticks: they read them as they were before the click.
    connect(menuTXl, &QAction::triggered, this, [this](bool checked) {
        menuTXl->setChecked(!checked);
        menuTXl_Click();
    });
    connect(menuCaozuolan, &QAction::triggered, this, [this](bool checked) {
        menuCaozuolan->setChecked(!checked);
        menuCaozuolan_Click();
    });

    // A bar in move mode follows every mouse move over the editor, with or
    // without a button held.
    QWidget *editorArea = text1->viewport();
    editorArea->setMouseTracking(true);
    EventWatcher::watch(editorArea, [this, editorArea](QEvent *e) {
        if (e->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint p = editorArea->mapTo(text1, m->position().toPoint());
            text1_MouseMove(oldButtons(m->buttons()), oldShift(m->modifiers()), vex::toTwips(p.x()),
                            vex::toTwips(p.y()));
        }
        return false;
    });
}

const BarLayout &frmTest::barLayout() const
{
    return *m_barLayout;
}

void frmTest::MirrorBarLayout()
{
    const BarLayout &m = *m_barLayout;
    m_effectBar->setGeometry(pixelsOf(m.Frame6));
    m_effectBar->setVisible(m.Frame6Visible);
    m_operationBar->setGeometry(pixelsOf(m.Frame1));
    m_operationBar->setVisible(m.Frame1Visible);
    text1->setGeometry(pixelsOf(m.text1));
    Web->setGeometry(pixelsOf(m.Web));
    Toolbar1->setGeometry(pixelsOf(m.Toolbar1));
    menuTXl->setChecked(m.menuTXlChecked);
    menuCaozuolan->setChecked(m.menuCaozuolanChecked);
    m_effectBar->setMoveCaption(m.Command30Caption);
    m_operationBar->setMoveCaption(m.Command31Caption);
    m_operationBar->setWalkingPictureX(vex::twips(m.Picture1Left));
}

void frmTest::adoptLayoutSetElsewhere()
{
    // Code that places these widgets without going through the layout (the
    // load and the previews before they call PlaceEffectBar and
    // LayoutFor/AfterLocalPreview) is taken over as it left them, so the
    // rules below start from what the user sees.
    BarLayout &m = *m_barLayout;
    const auto adopt = [](QWidget *w, TwipsPlace &place) {
        if (w->geometry() != pixelsOf(place))
            place = twipsOf(w->geometry());
    };
    adopt(m_effectBar, m.Frame6);
    adopt(m_operationBar, m.Frame1);
    adopt(text1, m.text1);
    adopt(Web, m.Web);
    adopt(Toolbar1, m.Toolbar1);
    m.Frame6Visible = !m_effectBar->isHidden();
    m.Frame1Visible = !m_operationBar->isHidden();
    m.menuTXlChecked = menuTXl->isChecked();
    m.menuCaozuolanChecked = menuCaozuolan->isChecked();
}

void frmTest::storeEffectBarPosition(const QString &value)
{
    // A settings file that cannot be written keeps the last place; the bar
    // still moves now, and the user hears that it will not stay there.
    const vex::ini::Key key = vex::ini::EffectBarPosition;
    StoreSetting(key.section.toString(), key.key.toString(), value);
}

void frmTest::PlaceEffectBar(const QString &storedPosition)
{
    m_barLayout->placeEffectBarAtStart(storedPosition);
    MirrorBarLayout();
}

void frmTest::LayoutForLocalPreview()
{
    adoptLayoutSetElsewhere();
    m_barLayout->enterLocalPreview();
    MirrorBarLayout();
}

void frmTest::LayoutAfterLocalPreview()
{
    adoptLayoutSetElsewhere();
    m_barLayout->leaveLocalPreview();
    MirrorBarLayout();
}

void frmTest::Command30_Click()
{
    PlayButtonSound();
    adoptLayoutSetElsewhere();
    const BarLayout::StoredPosition stored = m_barLayout->toggleEffectBarMove();
    MirrorBarLayout();
    if (stored)
        storeEffectBarPosition(*stored);
}

void frmTest::Command31_Click()
{
    PlayButtonSound();
    adoptLayoutSetElsewhere();
    m_barLayout->toggleOperationBarMove();
    MirrorBarLayout();
}

void frmTest::text1_MouseMove(int /*button*/, int /*shift*/, int x, int y)
{
    adoptLayoutSetElsewhere();
    m_barLayout->editorMouseMove(x, y);
    MirrorBarLayout();
}

void frmTest::menuTXl_Click()
{
    adoptLayoutSetElsewhere();
    const BarLayout::StoredPosition stored = m_barLayout->switchEffectBar();
    MirrorBarLayout();
    if (stored)
        storeEffectBarPosition(*stored);
}

void frmTest::PicCloseTab_Click()
{
    adoptLayoutSetElsewhere();
    const BarLayout::StoredPosition stored = m_barLayout->closeEffectBar();
    MirrorBarLayout();
    if (stored)
        storeEffectBarPosition(*stored);
}

void frmTest::menuCaozuolan_Click()
{
    adoptLayoutSetElsewhere();
    m_barLayout->switchOperationBar();
    MirrorBarLayout();
}

void frmTest::Picture1_Click()
{
    adoptLayoutSetElsewhere();
    m_barLayout->compactOperationBar();
    MirrorBarLayout();
}

void frmTest::Picture3_Click()
{
    adoptLayoutSetElsewhere();
    m_barLayout->dockOperationBarAtBottom();
    MirrorBarLayout();
}

void frmTest::Picture7_Click()
{
    adoptLayoutSetElsewhere();
    m_barLayout->closeOperationBar();
    MirrorBarLayout();
}
