#pragma once

#include <QString>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QTime>

// The steps of the main window's decorations, one tick at a time. Each takes
// what a control shows now and gives what it shows after the tick; a value
// outside its cycle is given back unchanged, so a decoration stops while
// something else (an effect's name in the banner, say) occupies its control.

// The time of day as the clocks of both main windows show it: the locale's
// long time format (with seconds) without its time-zone part.
QString TimeOfDayText(const QTime &time, const QLocale &locale = QLocale());

// The slogan the banner types: "谢谢使用Vexaly".
QString BannerSlogan();

// The whole slogan becomes its first character; a proper, non-empty beginning
// of it grows by one character.
QString NextBannerText(const QString &shown);

// The banner's colour cycle, colour values as &HBBGGRR: black, red, yellow,
// green, blue, cyan, magenta, then black again.
qint32 NextBannerColor(qint32 colorValue);

// The icon animation's frame number "1" … "8" (the picture's tooltip): the
// next one, "1" after "8", and the unchanged text for any other.
QString NextAnimationFrame(const QString &frame);

// The credit label's cycle: four captions, each with its own tooltip.
struct Credit
{
    QString caption;
    QString toolTip;
};
const QList<Credit> &Credits();
// Index into Credits() of the caption after this one; -1 when the caption is
// none of them.
int NextCreditIndex(const QString &caption);

// The clock label's tooltip "日期：<date>  时间：<time>", the date in the
// locale's short form and the time as the clock shows it (TimeOfDayText).
QString ClockToolTip(const QDate &date, const QTime &time, const QLocale &locale);
