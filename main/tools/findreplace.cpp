#include "main/tools/findreplace.h"

#include "platform/rtf/richtextbox.h"


qint32 FindTextFrom(const QString &text, const QString &findText, qint32 start,
                    Qt::CaseSensitivity cs)
{
    if (start < 1)
        start = 1;
    // Past the end there is nothing left to find (indexOf would still match
    // an empty text there).
    if (start > text.size() + 1)
        return 0;
    const qsizetype at = text.indexOf(findText, start - 1, cs);
    return at < 0 ? 0 : qint32(at + 1);
}

qint32 FindNextPosition(const QString &text, const QString &findText, qint32 &findPosition,
                        Qt::CaseSensitivity cs)
{
    // An empty find text would "match" at every step and never miss, so the
    // find would never come back to the top.
    findPosition = findText.isEmpty() ? 0 : FindTextFrom(text, findText, findPosition + 1, cs);
    return findPosition;
}

QColor FoundTextColor()
{
    return QColor(255, 0, 0);
}

bool FindNextInEditor(vex::RichTextBox *editor, const QString &findText, qint32 &findPosition,
                      Qt::CaseSensitivity cs)
{
    if (!editor)
        return false;
    if (FindNextPosition(editor->Text(), findText, findPosition, cs) == 0)
        return false;
    editor->setSelStart(findPosition - 1);
    editor->setSelLength(int(findText.size()));
    editor->setSelColor(FoundTextColor());
    return true;
}

void ReplaceSelection(vex::RichTextBox *editor, const QString &replacement)
{
    if (editor)
        editor->setSelText(replacement);
}
