#pragma once

#include <QList>
#include <QString>

// One snapshot of the editor, right after a change. Positions and lengths
// count a line break as the two characters CR LF, as the editor does.
struct UndoElement
{
    qint32 SelStart = 0;
    qint32 TextLen = 0;
    QString Text;
};

// The one contiguous difference between two texts: before[Start, Start +
// Removed.size()) became after[Start, Start + Inserted.size()).
struct TextDifference
{
    qint32 Start = 0;
    QString Removed;
    QString Inserted;
    bool isEmpty() const { return Removed.isEmpty() && Inserted.isEmpty(); }
};

// The difference between before and after, found from the common start and
// end of the two. An edit is taken to end at the caret in after, so the
// common end may not reach in front of caretInAfter: typing "b" behind "ab"
// is the "b" at 2, not the one at 1. Neither end splits a CR LF pair.
TextDifference DifferenceOf(const QString &before, const QString &after, qint32 caretInAfter);

// The window's UndoStack and RedoStack. Undo takes the last entry of
// UndoStack to RedoStack and Redo brings it back, so the two lists together
// are one line of snapshots with the present one in the middle: UndoStack
// holds the oldest up to the present, RedoStack the newer ones, the most
// recently undone last.
//
// Only the present snapshot is kept whole; every other one is kept as its
// difference from its neighbour, so memory grows with the size of the edits
// and not with the size of the text times their number. Every snapshot can
// still be had whole (entry functions), walking from the present one.
class UndoStack
{
public:
    // Appends a snapshot of the editor to UndoStack and empties RedoStack.
    void record(const QString &text, qint32 selStart);
    // The same for a text that differs from the present snapshot's only in
    // that removedLength characters at start gave way to inserted: costs the
    // size of the edit, not of the text. False, and nothing recorded, when
    // there is no present snapshot or the edit does not fit in it.
    bool recordEdit(qint32 start, qint32 removedLength, const QString &inserted, qint32 selStart);
    void clear();

    qsizetype undoCount() const { return m_present + 1; } // entries of UndoStack
    qsizetype redoCount() const { return m_meta.size() - m_present - 1; } // entries of RedoStack

    // The baseline is never undone.
    bool canUndo() const { return undoCount() > 1; }
    bool canRedo() const { return redoCount() > 0; }

    // UndoStack's entries, 0 the oldest; RedoStack's, 0 the first undone
    // of those still there, redoCount() - 1 the most recently undone.
    UndoElement undoEntry(qsizetype index) const;
    UndoElement redoEntry(qsizetype index) const;

    // The last entry of UndoStack (the present snapshot), without a copy of
    // its text; and the last of RedoStack (the next to redo).
    const QString &presentText() const { return m_text; }
    qint32 presentSelStart() const;
    UndoElement nextRedo() const { return redoEntry(redoCount() - 1); }

    // The change that led to the present snapshot (what undo takes back), and
    // the one that leads to the next redo, both as recorded.
    TextDifference undoDifference() const;
    TextDifference redoDifference() const;

    // Moves the last entry of UndoStack to RedoStack; false when only the
    // baseline is left (or nothing was recorded).
    bool undo();
    // Moves the last entry of RedoStack back to UndoStack; false when empty.
    bool redo();

    // Characters held for all snapshots together (the present text included),
    // for a look at what the history costs.
    qsizetype storedCharacters() const;

private:
    struct Meta
    {
        qint32 selStart;
        qint32 textLen;
    };
    // Between snapshot i and i + 1: what i had at Start and what i + 1 has.
    struct Step
    {
        qint32 start;
        QString older;
        QString newer;
    };
    QString snapshotText(qsizetype index) const;
    UndoElement entry(qsizetype index) const;

    QList<Meta> m_meta;   // every snapshot, oldest first
    QList<Step> m_steps;  // m_steps[i] joins snapshot i and i + 1
    qsizetype m_present = -1;
    QString m_text;       // the whole text of snapshot m_present
};
