#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kelvaro {

// A pattern of record that counts as a picture search, and the extension it
// gives a copy in the picture materials.
struct PicturePattern
{
    QString pattern;
    QString extension;
};

// The ten picture patterns, each in lower and in upper case.
const QList<PicturePattern> &PicturePatterns();

// The extension for a pattern of record, compared exactly and with case (no
// trimming); std::nullopt when the pattern is not a picture search.
std::optional<QString> PictureExtension(const QString &patternOfRecord);

} // namespace kelvaro
