#include "main/window/frmtest.h"

#include "common/moduleini.h"
#include "main/window/eventwatcher.h"
#include "main/window/layoutmodel.h"
#include "main/sounds/module1.h"
#include "main/settings/storesetting.h"
#include "platform/programfolder.h"
#include "platform/rtf/richtextbox.h"
#include "platform/twips.h"
#include "platform/web/webbrowser.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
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

// A click on a picture: the left button released over it.
void onPictureClick(QLabel *picture, std::function<void()> click)
{
    EventWatcher::watch(picture, [picture, click = std::move(click)](QEvent *e) {
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() == Qt::LeftButton && picture->rect().contains(m->position().toPoint()))
            click();
        return false;
    });
}

} // namespace

void frmTest::connectBars()
{
    m_barLayout = std::make_shared<BarLayout>();

    connect(Command30, &QPushButton::clicked, this, &frmTest::Command30_Click);
    connect(Command31, &QPushButton::clicked, this, &frmTest::Command31_Click);
    // The handlers own the ticks: they read them as they were before the click.
    connect(menuTXl, &QAction::triggered, this, [this](bool checked) {
        menuTXl->setChecked(!checked);
        menuTXl_Click();
    });
    connect(menuCaozuolan, &QAction::triggered, this, [this](bool checked) {
        menuCaozuolan->setChecked(!checked);
        menuCaozuolan_Click();
    });
    onPictureClick(PicCloseTab, [this] { PicCloseTab_Click(); });
    onPictureClick(Picture1, [this] { Picture1_Click(); });
    onPictureClick(Picture3, [this] { Picture3_Click(); });
    onPictureClick(Picture7, [this] { Picture7_Click(); });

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

BarLayout &frmTest::barLayout()
{
    return *m_barLayout;
}

void frmTest::MirrorBarLayout()
{
    const BarLayout &m = *m_barLayout;
    Frame6->setGeometry(pixelsOf(m.Frame6));
    Frame6->setVisible(m.Frame6Visible);
    Frame1->setGeometry(pixelsOf(m.Frame1));
    Frame1->setVisible(m.Frame1Visible);
    text1->setGeometry(pixelsOf(m.text1));
    Web->setGeometry(pixelsOf(m.Web));
    Toolbar1->setGeometry(pixelsOf(m.Toolbar1));
    menuTXl->setChecked(m.menuTXlChecked);
    menuCaozuolan->setChecked(m.menuCaozuolanChecked);
    Command30->setText(m.Command30Caption);
    Command31->setText(m.Command31Caption);
    Picture1->move(vex::twips(m.Picture1Left), Picture1->y());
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
    adopt(Frame6, m.Frame6);
    adopt(Frame1, m.Frame1);
    adopt(text1, m.text1);
    adopt(Web, m.Web);
    adopt(Toolbar1, m.Toolbar1);
    m.Frame6Visible = !Frame6->isHidden();
    m.Frame1Visible = !Frame1->isHidden();
    m.menuTXlChecked = menuTXl->isChecked();
    m.menuCaozuolanChecked = menuCaozuolan->isChecked();
}

void frmTest::storeEffectBarPosition(const QString &value)
{
    // A settings file that cannot be written keeps the last place; the bar
    // still moves now, and the user hears that it will not stay there.
    StoreSetting(QStringLiteral("窗体位置"), QStringLiteral("特效栏位置"), value);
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
