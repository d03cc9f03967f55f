/*
 * Builds the bar's widgets at fixed twips positions in the constructor and afterwards passes
 * things through: captions and tooltips go in to the labels and the button, clicks come out as
 * signals. Presses on the tab strip and on page backgrounds take a separate path, through an event
 * filter to SSTab1_MouseDown, which plays a sound. Pages arrive later through addTab, and
 * setCurrentTab counts them in the order of those calls.
 */
#include "main/window/effectbar.h"

#include "main/sounds/module1.h"
#include "main/window/eventwatcher.h"
#include "main/window/windowcontrols.h"
#include "platform/formcontrols.h"
#include "platform/twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

using vex::twips;
using vex::twipsRect;

EffectBar::EffectBar(QWidget *client)
    : QFrame(client)
{
    setObjectName(QStringLiteral("Frame6"));
    setGeometry(twipsRect(0, 0, 1650, 7815));

    // Made first so that it lies at the bottom: Qt stacks later siblings above earlier ones, and
    // this picture covers the whole bar.
    Image4 = windowPicture(this, "Image4", 0, 0, 1650, 7815);
    Command30 = windowButton(this, "Command30", QStringLiteral("Stop Move"), 0, 120, 1665, 240,
                             QStringLiteral("单击\"Start Move\"可以移动"));
    PicCloseTab = windowPicture(this, "PicCloseTab", 1440, 0, 210, 165, QStringLiteral("单击关闭"));
    PicCloseTab->setPixmap(style()->standardPixmap(QStyle::SP_TitleBarCloseButton));

    SSTab1 = vex::named(new QTabWidget(this), "SSTab1");
    SSTab1->setGeometry(twipsRect(0, 360, 1845, 5775));
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(true);
    // The three tabs share the bar's visible width, as the old tab control
    // drew them. The sheet stays on the bar: on the tab control it would
    // style the lists of every page too, and they would ignore the scheme.
    SSTab1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; padding: 3px 0px; }").arg(twips(1650) / 3 - 1));

    auto blueLabel = [this](const char *name, int top, int width) {
        auto *l = vex::named(new QLabel(this), name);
        l->setGeometry(twipsRect(120, top, width, 255));
        l->setFont(QFont(QStringLiteral("宋体"), 10)); // 10.5 points
        l->setStyleSheet(QStringLiteral("color: blue"));
        return l;
    };
    Label2 = blueLabel("Label2", 6360, 1455);
    Label1 = blueLabel("Label1", 6720, 1215);
    // QFont's constructor takes whole points, so the labels start at 10 and the half point is set
    // through setPointSizeF. One copy serves both, since blueLabel gave them the same font.
    QFont f = Label2->font();
    f.setPointSizeF(10.5);
    Label2->setFont(f);
    Label1->setFont(f);

    connect(Command30, &QPushButton::clicked, this, &EffectBar::moveModeClicked);
    onPictureClick(PicCloseTab, [this] { emit closeClicked(); });
    watchPresses(SSTab1->tabBar());
}

// Call it once for a given background: each call installs a further watcher, and two on one widget
// would play the sound twice per press.
void EffectBar::addTab(QWidget *page, const QString &caption, QWidget *background)
{
    SSTab1->addTab(page, caption);
    watchPresses(background);
}

void EffectBar::setCurrentTab(int index) { SSTab1->setCurrentIndex(index); }
void EffectBar::setMoveCaption(const QString &caption) { Command30->setText(caption); }

void EffectBar::showClock(const QString &time, const QString &tip)
{
    Label1->setText(time);
    Label1->setToolTip(tip);
}

QString EffectBar::credit() const { return Label2->text(); }

void EffectBar::showCredit(const QString &caption, const QString &tip)
{
    Label2->setText(caption);
    Label2->setToolTip(tip);
}

QList<QWidget *> EffectBar::schemePanels()
{
    return {this, Label2, Label1, SSTab1};
}

QList<QPushButton *> EffectBar::schemeButtons() { return {Command30}; }
QLabel *EffectBar::schemeImage() { return Image4; }

void EffectBar::watchPresses(QWidget *w)
{
    // A button going down on the tab strip or on a page's own background.
    EventWatcher::watch(w, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            // Left becomes 1, right 2 and any other button 4, so a middle press arrives as 4, with
            // its position turned from pixels into twips.
            const int button = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
            SSTab1_MouseDown(button, 0, vex::toTwips(int(m->position().x())), vex::toTwips(int(m->position().y())));
        }
        // False lets the press travel on, so the tab bar still switches pages after the sound.
        return false;
    });
}

void EffectBar::SSTab1_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/)
{
    PlayRefreshSound();
}
