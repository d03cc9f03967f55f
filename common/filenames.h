#pragma once

#include <QString>

// Whether name is one plain file name that every library folder can hold and
// the user can type again: not empty, not "." or "..", no control character
// and none of / \ : * ? " < > |. Blanks and any other character are allowed;
// nothing is trimmed.
bool IsPlainFileName(const QString &name);

// A plain file name that a folder's listing shows again: a leading "." hides
// the file from every list, so the user could never reach it there.
bool IsListedFileName(const QString &name);
