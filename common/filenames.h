#pragma once

#include <QString>

// Whether name is one plain file name that every library folder can hold and
// the user can type again: not empty, not "." or "..", no control character
// and none of / \ : * ? " < > |. Blanks and any other character are allowed;
// nothing is trimmed.
bool IsPlainFileName(const QString &name);
