#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace vex {

// The engine reads a local page that names no charset by guessing from its
// bytes and pays no heed to its default encoding; with a few Chinese words
// (a button caption, a short title) the guess is Western, and the page shows
// garbage. The system's pages are GBK, so such files are read here and handed
// over with their charset named: UTF-8 when the bytes are valid UTF-8 (a file
// written on Linux), GBK otherwise.
struct LocalPage
{
    QByteArray bytes;
    QByteArray mimeType; // "text/html;charset=GBK"
};

// The charset to name for these bytes of a page or text file, or empty when
// the engine may read them itself: they carry a byte order mark, declare a
// charset in a meta tag, or are plain ASCII.
QByteArray undeclaredCharset(const QByteArray &bytes);

// The page to hand over for a local file, or nothing when the engine should
// load the file itself (a folder, not a page or text file, too big to hand
// over, unreadable, or its charset is known).
std::optional<LocalPage> localPageFor(const QString &path);

} // namespace vex
