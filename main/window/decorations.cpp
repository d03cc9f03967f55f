/*
 * Drives the window's moving parts from two timers that are started and stopped together. For the
 * picture, the banner and the credit, a tick reads what the bar shows, asks a step function for
 * its successor and writes that back, so the bars hold the state and no counter is kept here. The
 * bars are held by reference and must exist as long as the timers can tick.
 */
#include "main/window/decorations.h"

#include "common/programlayout.h"
#include "common/settingskeys.h"
#include "main/settings/storesetting.h"
#include "main/window/decorationsteps.h"
#include "main/window/effectbar.h"
#include "main/window/operationbar.h"
#include "platform/formcontrols.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QPixmap>
#include <QTime>
#include <QTimer>

namespace {

// Packs red into the low byte, the form NextBannerColor compares with: yellow (255, 255, 0)
// becomes 65535. Alpha is dropped.
qint32 colorValueOf(const QColor &c) { return qint32(c.red() | (c.green() << 8) | (c.blue() << 16)); }
QColor colorOf(qint32 v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

} // namespace

Decorations::Decorations(OperationBar &operationBar, EffectBar &effectBar, QObject *parent)
    : QObject(parent)
    , m_operationBar(operationBar)
    , m_effectBar(effectBar)
{
    Timer1 = vex::named(new QTimer(this), "Timer1");
    Timer1->setInterval(1000);
    Timer2 = vex::named(new QTimer(this), "Timer2");
    Timer2->setInterval(10000);

    // Design values: the first animation frame and the first credit.
    m_operationBar.setAnimationFrame(QStringLiteral("1"));
    // The starting caption has to be one from Credits(), or NextCreditIndex would not find it and
    // the credit would never change.
    m_effectBar.showCredit(Credits().first().caption, Credits().first().toolTip);

    connect(Timer1, &QTimer::timeout, this, &Decorations::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Decorations::Timer2_Timer);
}

void Decorations::setRunning(bool on)
{
    if (on) {
        Timer1->start();
        Timer2->start();
    } else {
        Timer1->stop();
        Timer2->stop();
    }
}

void Decorations::switchAnimation(bool on)
{
    // The switch still works for this run; the next start finds the old value.
    const vex::ini::Key key = vex::ini::WindowAnimation;
    StoreSetting(key.section.toString(), key.key.toString(), on ? QStringLiteral("1") : QStringLiteral("0"));
    setRunning(on);
}

void Decorations::Timer1_Timer()
{
    emit secondBegins();

    const QLocale locale;
    const QTime now = QTime::currentTime();
    m_effectBar.showClock(TimeOfDayText(now, locale), ClockToolTip(QDate::currentDate(), now, locale));

    const QString shown = m_operationBar.animationFrame();
    const QString frame = NextAnimationFrame(shown);
    // An equal text means the shown frame is outside 1 to 8, so no picture is loaded and the frame
    // stays as it is.
    if (frame != shown) {
        // A frame that is missing or unreadable keeps the last picture; the
        // animation goes on counting, so it picks up at the next good frame.
        const QPixmap picture(vex::layout::full(vex::layout::animationFrame(frame.toInt())));
        if (!picture.isNull())
            m_operationBar.setAnimationPicture(picture);
        m_operationBar.setAnimationFrame(frame);
    }

    const QString banner = NextBannerText(m_operationBar.banner());
    if (banner != m_operationBar.banner())
        m_operationBar.setBanner(banner);

    emit secondEnds();
}

void Decorations::Timer2_Timer()
{
    const qint32 colour = colorValueOf(m_operationBar.bannerColour());
    const qint32 next = NextBannerColor(colour);
    if (next != colour)
        m_operationBar.setBannerColour(colorOf(next));

    const int credit = NextCreditIndex(m_effectBar.credit());
    // The index is -1 while the label shows a foreign caption, which is then left alone.
    if (credit >= 0)
        m_effectBar.showCredit(Credits().at(credit).caption, Credits().at(credit).toolTip);
}
