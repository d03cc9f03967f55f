#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace parvent {

// The page that belongs to a listed text file: the name without its last
// four characters (the list only holds names ending in ".txt" in some case,
// so these are four single bytes), followed by ".html". Raw names, because a
// file name on Linux need not be valid UTF-8 and must still be found again.
QByteArray PageNameFor(const QByteArray &rawTextFileName);

struct PageFileResult
{
    enum Status { Converted, SourceUnreadable, PageUnwritable };
    Status status = Converted;
    qint64 lines = 0;
    QString detail; // the system's reason, for diagnostics
    bool ok() const { return status == Converted; }
};

// Converts one text file into its page. The page is written to a temporary
// file beside it and put in place only once it is complete, so a source that
// cannot be read to its end, or a page that cannot be written, leaves any
// old page exactly as it was. A page that replaces an old one keeps the old
// one's permissions; a link in the page's place is followed, as writing
// through it would have been. progress, when given, hears the number of
// source lines done so far now and then while a large file is converted.
PageFileResult ConvertTextFile(const QByteArray &rawSource, const QByteArray &rawPage,
                               const QByteArray &headerLine,
                               const std::function<void(qint64 lines)> &progress = {});

} // namespace parvent
