#pragma once

#include "common/filenames.h"

#include <QByteArray>
#include <QString>

namespace kelvaro {


// Copies a found file byte for byte to folder + "/" + name, replacing a file
// of that name. The copy is written beside the target and renamed over it,
// so a failure leaves an existing target as it was. A source that is the
// target itself (the same file, also through a link) is left untouched and
// counts as copied. The source's path may be of any length. Fails without writing when the name is not a plain file
// name, the source is not a readable regular file or the folder is missing.
bool CopyFind(const QByteArray &rawSource, const QString &folder, const QString &name);

} // namespace kelvaro
