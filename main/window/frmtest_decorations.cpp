#include "main/window/frmtest.h"

#include "common/moduleini.h"
#include "main/window/decorationsteps.h"
#include "main/window/eventwatcher.h"
#include "main/window/layoutmodel.h"
#include "main/sounds/module1.h"
#include "main/settings/storesetting.h"
#include "platform/programfolder.h"
#include "platform/twips.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

// Clock, banner and window animation.

namespace {

qint32 colorValueOf(const QColor &c) { return qint32(c.red() | (c.green() << 8) | (c.blue() << 16)); }
QColor colorOf(qint32 v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

QString animationFrameFile(const QString &frame)
{
    return vex::AppFile(QStringLiteral("动画图片\\ico\\icon") + frame + QStringLiteral(".ico"));
}

} // namespace

void frmTest::connectDecorations()
{
    // Design values of the decorations: the first animation frame and the
    // first credit.
    Picture9->setToolTip(QStringLiteral("1"));
    Label2->setText(Credits().first().caption);
    Label2->setToolTip(Credits().first().toolTip);
    menuchuangtidonghaun->setChecked(true);

    connect(Timer1, &QTimer::timeout, this, &frmTest::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmTest::Timer2_Timer);
    connect(menuchuangtidonghaun, &QAction::triggered, this, [this](bool checked) {
        menuchuangtidonghaun->setChecked(!checked);
        menuchuangtidonghaun_Click();
    });
    connect(Text5, &QLineEdit::textChanged, this, &frmTest::Text5_Change);

    // A button going down on the tab strip or on a tab page's own background;
    // the controls on the pages take their presses themselves.
    const auto mouseDown = [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto *m = static_cast<QMouseEvent *>(e);
            const int button = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 4;
            SSTab1_MouseDown(button, 0, vex::toTwips(int(m->position().x())), vex::toTwips(int(m->position().y())));
        }
        return false;
    };
    EventWatcher::watch(SSTab1->tabBar(), mouseDown);
    for (QGroupBox *page : {Frame2, Frame4, Frame5})
        EventWatcher::watch(page, mouseDown);
}

void frmTest::Timer1_Timer()
{
    if (windowTitle() == QStringLiteral("http:///---本地浏览器"))
        setWindowTitle(frmTestCaption());

    m_browserBar->blinkCodeButton();

    const QLocale locale;
    const QTime now = QTime::currentTime();
    Label1->setText(TimeOfDayText(now, locale));
    Label1->setToolTip(ClockToolTip(QDate::currentDate(), now, locale));

    const QString frame = NextAnimationFrame(Picture9->toolTip());
    if (frame != Picture9->toolTip()) {
        // A frame that is missing or unreadable keeps the last picture; the
        // animation goes on counting, so it picks up at the next good frame.
        const QPixmap picture(animationFrameFile(frame));
        if (!picture.isNull())
            Picture9->setPixmap(picture);
        Picture9->setToolTip(frame);
    }

    const QString banner = NextBannerText(Text5->text());
    if (banner != Text5->text())
        Text5->setText(banner);

    m_barLayout->stepWalkingPicture();
    Picture1->move(vex::twips(m_barLayout->Picture1Left), Picture1->y());
}

void frmTest::Timer2_Timer()
{
    QPalette p = Text5->palette();
    const qint32 colour = colorValueOf(p.color(QPalette::Text));
    const qint32 next = NextBannerColor(colour);
    if (next != colour) {
        p.setColor(QPalette::Text, colorOf(next));
        Text5->setPalette(p);
    }

    const int credit = NextCreditIndex(Label2->text());
    if (credit >= 0) {
        Label2->setText(Credits().at(credit).caption);
        Label2->setToolTip(Credits().at(credit).toolTip);
    }
}

void frmTest::menuchuangtidonghaun_Click()
{
    const bool on = !menuchuangtidonghaun->isChecked();
    menuchuangtidonghaun->setChecked(on);
    // The switch still works for this run; the next start finds the old value.
    StoreSetting(QStringLiteral("窗体动画"), QStringLiteral("窗体动画"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (on) {
        Timer1->start();
        Timer2->start();
    } else {
        Timer1->stop();
        Timer2->stop();
    }
}

void frmTest::Text5_Change()
{
    Text5->setToolTip(QStringLiteral("当前你选取的特效名称:") + Text5->text());
}

void frmTest::SSTab1_MouseDown(int /*button*/, int /*shift*/, int /*x*/, int /*y*/)
{
    PlayRefreshSound();
}
