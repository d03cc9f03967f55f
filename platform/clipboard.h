#pragma once

#include <QString>

namespace vex {

// Text of the system clipboard.
QString ClipboardText();
void SetClipboardText(const QString &text);
void ClearClipboard();

// A stand-in for the desktop's clipboard (platform/seams.h).
class ClipboardResponder
{
public:
    virtual ~ClipboardResponder() = default;
    virtual QString read() const = 0;
    virtual void write(const QString &text) = 0;
};

} // namespace vex
