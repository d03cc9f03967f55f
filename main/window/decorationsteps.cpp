/*
 * Computes what the banner, its colour, the animation and the credit show next, and formats the
 * clock's texts, without touching a timer or widget. No position is remembered between calls: the
 * shown value itself is looked up to find its place in the cycle.
 */
#include "main/window/decorationsteps.h"

#include <array>

QString TimeOfDayText(const QTime &time, const QLocale &locale)
{
    // Some locales (zh_CN among them) put the time zone into the long format;
    // a wall clock shows only the time of day. Quoted literals stay as they are.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        kept += c;
    }
    // Dropping the zone letters can leave a stray blank, which simplified() removes: "HH:mm:ss t"
    // becomes "HH:mm:ss".
    return locale.toString(time, kept.simplified());
}

QString BannerSlogan() { return QStringLiteral("谢谢使用Vexaly"); }

QString NextBannerText(const QString &shown)
{
    const QString slogan = BannerSlogan();
    if (shown == slogan)
        return slogan.left(1);
    // An empty banner stays empty. The ten-character slogan grows from one character to full
    // length in nine ticks, and the tenth starts it over.
    if (!shown.isEmpty() && shown.size() < slogan.size() && slogan.startsWith(shown))
        return slogan.left(shown.size() + 1);
    return shown;
}

qint32 NextBannerColor(qint32 colorValue)
{
    static constexpr std::array<qint32, 7> cycle{0, 255, 65535, 65280, 16711680, 16776960, 16711935};
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (cycle[i] == colorValue)
            return cycle[(i + 1) % cycle.size()];
    return colorValue;
}

QString NextAnimationFrame(const QString &frame)
{
    bool ok = false;
    const int n = frame.toInt(&ok);
    if (!ok || n < 1 || n > 8)
        return frame;
    // Frame 3 gives 3 % 8 + 1 = 4, and frame 8 gives 0 + 1 = 1.
    return QString::number(n % 8 + 1);
}

const QList<Credit> &Credits()
{
    // Four forms of the makers' credit: net name, name, net name in pinyin,
    // English name.
    static const QList<Credit> credits{
        {QStringLiteral("制作：Vexaly 开发组"), QStringLiteral("作者的网名")},
        {QStringLiteral("作者：Vexaly 开发组"), QStringLiteral("作者的姓名")},
        {QStringLiteral("Vexaly Team"), QStringLiteral("作者的拼音网名")},
        {QStringLiteral("By the Vexaly Team"), QStringLiteral("作者英文名")},
    };
    return credits;
}

int NextCreditIndex(const QString &caption)
{
    const QList<Credit> &credits = Credits();
    for (int i = 0; i < credits.size(); ++i)
        if (credits[i].caption == caption)
            return (i + 1) % credits.size();
    return -1;
}

QString ClockToolTip(const QDate &date, const QTime &time, const QLocale &locale)
{
    return QStringLiteral("日期：") + locale.toString(date, QLocale::ShortFormat)
         + QStringLiteral("  时间：") + TimeOfDayText(time, locale);
}
