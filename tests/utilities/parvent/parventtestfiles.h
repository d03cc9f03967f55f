#pragma once

#include "tests/support/testfiles.h"

#include <QFile>

namespace {

// The bytes of a page, or a marker that no page has: a page that could not be
// read must not compare equal to an empty one.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll();
}

using vex::test::writeBytes;

} // namespace
