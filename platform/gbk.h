#pragma once

#include "platform/atomicfile.h"

#include <QByteArray>
#include <QString>

namespace vex {

// The system keeps its own text files in the GBK code page.
QString fromGbk(const QByteArray &bytes);
// Returns false in *ok (when given) if a character cannot be held by GBK;
// such a character must never silently become "?" in a user's document.
QByteArray toGbk(const QString &text, bool *ok = nullptr);

// Text of a plain file that may come from a Linux disk: UTF-8 when the bytes
// carry a UTF-8 byte order mark or are valid UTF-8, otherwise GBK.
QString decodeTextAuto(const QByteArray &bytes);

// Turns every lone LF or CR into CR LF (CR LF itself is kept).
QString toCrLf(const QString &text);

// GBK text written atomically; fails without writing if GBK cannot hold it.
bool writeGbkFile(const QString &path, const QString &text, QString *error = nullptr);

} // namespace vex
