/*
 * Maps a picture search pattern to the extension its copy receives, by scanning a fixed table that
 * is built on the first call and handed out by reference.
 */
#include "search/Kelvaro/picturepatterns.h"

namespace kelvaro {

const QList<PicturePattern> &PicturePatterns()
{
    // Both spellings lead to the lower-case extension: "*.JPG" gives ".jpg". A mixed spelling such
    // as "*.Jpg" equals no row, so PictureExtension returns nullopt for it.
    static const QList<PicturePattern> patterns = {
        {QStringLiteral("*.gif"), QStringLiteral(".gif")},   {QStringLiteral("*.GIF"), QStringLiteral(".gif")},
        {QStringLiteral("*.jpg"), QStringLiteral(".jpg")},   {QStringLiteral("*.JPG"), QStringLiteral(".jpg")},
        {QStringLiteral("*.jpeg"), QStringLiteral(".jpeg")}, {QStringLiteral("*.JPEG"), QStringLiteral(".jpeg")},
        {QStringLiteral("*.dib"), QStringLiteral(".dib")},   {QStringLiteral("*.DIB"), QStringLiteral(".dib")},
        {QStringLiteral("*.bmp"), QStringLiteral(".bmp")},   {QStringLiteral("*.BMP"), QStringLiteral(".bmp")},
    };
    return patterns;
}

std::optional<QString> PictureExtension(const QString &patternOfRecord)
{
    for (const PicturePattern &row : PicturePatterns()) {
        if (row.pattern == patternOfRecord)
            return row.extension;
    }
    return std::nullopt;
}

} // namespace kelvaro
