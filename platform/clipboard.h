#pragma once

#include <QString>

namespace vex {

// Text of the system clipboard.
QString ClipboardText();
void SetClipboardText(const QString &text);
void ClearClipboard();

// Test seam: while installed, the clipboard is this object's text.
class FakeClipboard
{
public:
    FakeClipboard();
    ~FakeClipboard();
    QString text;
    int writes = 0;

private:
    FakeClipboard *m_previous = nullptr;
};

} // namespace vex
