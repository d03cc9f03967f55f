/*
 * Keeps an undo history as one whole text, m_text, and a chain of differences leading to its older
 * and newer neighbours. Recording cuts off the snapshots after m_present, then appends a Meta and,
 * except for the baseline, a Step, so a non-empty history has one step fewer than snapshots. undo
 * and redo apply one step to m_text and move m_present; the entry functions walk the same steps on
 * a copy.
 */
#include "main/window/undostack.h"

#include <algorithm>

namespace {

bool splitsLineBreak(const QString &text, qsizetype at)
{
    return at > 0 && at < text.size() && text.at(at - 1) == u'\r' && text.at(at) == u'\n';
}

} // namespace

TextDifference DifferenceOf(const QString &before, const QString &after, qint32 caretInAfter)
{
    // recordEdit passes a caret relative to its edit, which can fall outside the inserted text.
    const qsizetype caret = std::clamp<qsizetype>(caretInAfter, 0, after.size());
    const qsizetype shorter = std::min(before.size(), after.size());

    // Raw pointers: this runs over the whole text at every keystroke.
    const QChar *b = before.constData();
    const QChar *a = after.constData();
    qsizetype suffix = 0;
    // Typing "a" before "ab" puts the caret at 1 in "aab": the suffix may take 2 characters, and
    // the insertion is found at 0.
    const qsizetype maxSuffix = std::min(shorter, after.size() - caret);
    for (const QChar *be = b + before.size() - 1, *ae = a + after.size() - 1; suffix < maxSuffix && *be == *ae; --be, --ae)
        ++suffix;
    // From "x\r\n" to "x\n" the common "\n" would split the old pair, so it is given up and the
    // whole "\r\n" counts as removed.
    while (suffix > 0 && (splitsLineBreak(before, before.size() - suffix) || splitsLineBreak(after, after.size() - suffix)))
        --suffix;

    qsizetype prefix = 0;
    // Keeps prefix and suffix from overlapping in the shorter text, which would make the lengths
    // below negative.
    const qsizetype maxPrefix = shorter - suffix;
    while (prefix < maxPrefix && b[prefix] == a[prefix])
        ++prefix;
    while (prefix > 0 && (splitsLineBreak(before, prefix) || splitsLineBreak(after, prefix)))
        --prefix;

    TextDifference d;
    d.Start = qint32(prefix);
    d.Removed = before.mid(prefix, before.size() - suffix - prefix);
    d.Inserted = after.mid(prefix, after.size() - suffix - prefix);
    return d;
}

void UndoStack::record(const QString &text, qint32 selStart)
{
    // A new change ends every redo.
    m_meta.resize(m_present + 1);
    // The max covers an empty history, where m_present is -1.
    m_steps.resize(std::max<qsizetype>(m_present, 0));
    if (m_present >= 0) {
        // Must run before m_text is overwritten. An unchanged text still gets a snapshot, joined
        // by an empty step.
        TextDifference d = DifferenceOf(m_text, text, selStart);
        m_steps.append(Step{d.Start, std::move(d.Removed), std::move(d.Inserted)});
    }
    m_meta.append(Meta{selStart, qint32(text.size())});
    m_text = text;
    m_present = m_meta.size() - 1;
}

bool UndoStack::recordEdit(qint32 start, qint32 removedLength, const QString &inserted, qint32 selStart)
{
    if (m_present < 0 || start < 0 || removedLength < 0 || qsizetype(start) + removedLength > m_text.size())
        return false;
    // The edit as reported may hold more than what really changed (a change
    // of the look only, say); the step keeps just the difference, found as a
    // whole-text comparison would find it.
    TextDifference d = DifferenceOf(m_text.mid(start, removedLength), inserted, selStart - start);
    // Back to positions in the whole text. In "hello", replacing "ell" at 1 with "eLl", caret at
    // 3, gives a local start of 1, stored as 2.
    d.Start += start;
    // Trimmed only after the checks, so a refused edit leaves the redo entries in place.
    m_meta.resize(m_present + 1);
    m_steps.resize(m_present);
    m_text.replace(start, removedLength, inserted);
    m_meta.append(Meta{selStart, qint32(m_text.size())});
    m_steps.append(Step{d.Start, std::move(d.Removed), std::move(d.Inserted)});
    m_present = m_meta.size() - 1;
    return true;
}

void UndoStack::clear()
{
    m_meta.clear();
    m_steps.clear();
    m_text.clear();
    m_present = -1;
}

qint32 UndoStack::presentSelStart() const
{
    return m_present >= 0 ? m_meta.at(m_present).selStart : 0;
}

TextDifference UndoStack::undoDifference() const
{
    if (!canUndo())
        return {};
    const Step &s = m_steps.at(m_present - 1);
    // Given in the forward direction: to undo, the caller replaces Inserted with Removed.
    return TextDifference{s.start, s.older, s.newer};
}

TextDifference UndoStack::redoDifference() const
{
    if (!canRedo())
        return {};
    const Step &s = m_steps.at(m_present);
    return TextDifference{s.start, s.older, s.newer};
}

bool UndoStack::undo()
{
    if (!canUndo())
        return false;
    const Step &s = m_steps.at(m_present - 1);
    m_text.replace(s.start, s.newer.size(), s.older);
    --m_present;
    return true;
}

bool UndoStack::redo()
{
    if (!canRedo())
        return false;
    const Step &s = m_steps.at(m_present);
    m_text.replace(s.start, s.older.size(), s.newer);
    ++m_present;
    return true;
}

QString UndoStack::snapshotText(qsizetype index) const
{
    QString text = m_text;
    // Each start counts in the neighbouring snapshot's text, so steps go strictly in turn: from
    // present 3 to index 1, step 2 and then step 1. At most one of the two loops runs.
    for (qsizetype i = m_present; i > index; --i) {
        const Step &s = m_steps.at(i - 1);
        text.replace(s.start, s.newer.size(), s.older);
    }
    for (qsizetype i = m_present; i < index; ++i) {
        const Step &s = m_steps.at(i);
        text.replace(s.start, s.older.size(), s.newer);
    }
    return text;
}

UndoElement UndoStack::entry(qsizetype index) const
{
    if (index < 0 || index >= m_meta.size())
        return {};
    return UndoElement{m_meta.at(index).selStart, m_meta.at(index).textLen, snapshotText(index)};
}

UndoElement UndoStack::undoEntry(qsizetype index) const
{
    if (index < 0 || index >= undoCount())
        return {};
    return entry(index);
}

UndoElement UndoStack::redoEntry(qsizetype index) const
{
    if (index < 0 || index >= redoCount())
        return {};
    // RedoStack runs from the newest snapshot backwards: with 5 snapshots and m_present 2, index 0
    // is snapshot 4 and index 1 is snapshot 3, the next to redo.
    return entry(m_meta.size() - 1 - index);
}

qsizetype UndoStack::storedCharacters() const
{
    qsizetype n = m_text.size();
    for (const Step &s : m_steps)
        n += s.older.size() + s.newer.size();
    return n;
}
