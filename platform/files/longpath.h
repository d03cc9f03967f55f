#pragma once

#include <QByteArray>

namespace vex {

// open(2) for a path of any length. The system takes at most PATH_MAX bytes
// of path in one call; a longer path is gone through a stretch at a time,
// each stretch opened relative to the folder before it, so a deep tree stays
// reachable by the same path the user is shown. Links and rights count as
// they do for a path opened at once; flags apply to the last stretch only.
// Returns the descriptor, or -1 with errno set.
int openLongPath(const QByteArray &rawPath, int flags);

} // namespace vex
