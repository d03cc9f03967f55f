/*
 * Answers old font face names from one constant table, by two routes. InstallFontSubstitutions()
 * gives each row to Qt's global substitution list, which font matching consults when a requested
 * family is not installed. substituteFontFamily() reads the same rows directly, for callers that
 * need a family name to use at once.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QHash>
#include <QStringList>

namespace vex {

namespace {
// Serif-like faces go to AR PL UMing, brush faces to AR PL UKai, the rest to
// WenQuanYi Zen Hei.
const QHash<QString, QStringList> &table()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QHash<QString, QStringList> t = {
        {QStringLiteral("宋体"), {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")}},
        {QStringLiteral("新宋体"), {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")}},
        {QStringLiteral("华文中宋"), {QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")}},
        {QStringLiteral("黑体"), {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("华文细黑"), {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("幼圆"), {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("华文彩云"), {QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UKai CN")}},
        {QStringLiteral("楷体_GB2312"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("隶书"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("华文新魏"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("华文行楷"), {QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("Fixedsys"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("WenQuanYi Zen Hei")}},
        {QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei")}},
    };
    return t;
}
} // namespace

void InstallFontSubstitutions()
{
    // Both table() calls return the same object, so the two iterators belong together. Qt skips
    // substitutes it already holds for a family, so a second run adds nothing.
    for (auto it = table().cbegin(); it != table().cend(); ++it)
        QFont::insertSubstitutions(it.key(), it.value());
}

QString substituteFontFamily(const QString &face)
{
    // The match is exact, case included; a face without a row comes back unchanged.
    const auto it = table().constFind(face);
    if (it == table().cend())
        return face;
    // Only the first choice is used: "隶书" gives "AR PL UKai CN". A row must therefore never have
    // an empty list.
    return it->first();
}

} // namespace vex
