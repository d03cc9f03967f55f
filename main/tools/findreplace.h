#pragma once

#include <QColor>
#include <QString>

namespace vex {
class RichTextBox;
}

// Find and replace over the editor's plain text, in which a line break is the
// two characters CR LF and positions count them as two, as the editor's
// selection does.

// The 1-based position of the first occurrence of findText in text that
// begins at or after the 1-based position start; 0 when there is none.
qint32 FindTextFrom(const QString &text, const QString &findText, qint32 start,
                    Qt::CaseSensitivity cs);

// One step of the find: searches from one character after the start of the
// previous match (findPosition, 1-based, 0 = from the top) and moves
// findPosition to the new match, or back to 0 on a miss. Matches may overlap.
qint32 FindNextPosition(const QString &text, const QString &findText, qint32 &findPosition,
                        Qt::CaseSensitivity cs);

// The colour a match is marked with (colour value 255).
QColor FoundTextColor();

// The find step on the editor: on a match selects it and marks it red (the
// mark stays in the document); on a miss leaves the editor as it is.
// Returns whether it found a match.
bool FindNextInEditor(vex::RichTextBox *editor, const QString &findText, qint32 &findPosition,
                      Qt::CaseSensitivity cs);

// Puts the replacement over whatever the editor has selected (in at the caret
// when nothing is), as typing would.
void ReplaceSelection(vex::RichTextBox *editor, const QString &replacement);
