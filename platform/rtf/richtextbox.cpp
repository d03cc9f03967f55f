#include "platform/rtf/richtextbox.h"

#include "platform/gbk.h"
#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QThread>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <memory>

namespace vex {

namespace {

// Line breaks in any convention become the document's paragraph breaks.
// One pass, in place when the text is not shared: a page of megabytes has
// hundreds of thousands of them.
QString toLf(QString text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QChar *const begin = text.data();
    QChar *to = begin;
    const QChar *from = begin;
    const QChar *const end = begin + text.size();
    while (from != end) {
        if (*from == QLatin1Char('\r')) {
            *to++ = QLatin1Char('\n');
            if (++from != end && *from == QLatin1Char('\n'))
                ++from;
        } else {
            *to++ = *from++;
        }
    }
    text.truncate(to - begin);
    return text;
}

// The document's paragraph breaks as CR LF, widened in place from the end
// in one pass.
QString toBoxText(QString raw)
{
    const qsizetype breaks = raw.count(QChar::ParagraphSeparator);
    if (breaks == 0)
        return raw;
    const qsizetype oldSize = raw.size();
    raw.resize(oldSize + breaks);
    QChar *const begin = raw.data();
    QChar *to = begin + raw.size();
    for (const QChar *from = begin + oldSize; from != begin;) {
        const QChar c = *--from;
        if (c == QChar::ParagraphSeparator) {
            *--to = QLatin1Char('\n');
            *--to = QLatin1Char('\r');
        } else {
            *--to = c;
        }
    }
    return raw;
}

// Bulk loads replace everything; keeping the built-in undo history of a
// multi-megabyte replacement would only cost memory.
class UndoPause
{
public:
    explicit UndoPause(QTextDocument *doc)
        : m_doc(doc), m_was(doc->isUndoRedoEnabled())
    {
        m_doc->setUndoRedoEnabled(false);
    }
    ~UndoPause() { m_doc->setUndoRedoEnabled(m_was); }

private:
    QTextDocument *m_doc;
    bool m_was;
};

// From this size on a file is read into a document of its own on another
// thread, so that the window goes on painting; smaller ones are read in less
// time than a repaint takes.
constexpr qsizetype backgroundLoadBytes = 1024 * 1024;

// What a box's document carries over into one that takes its place.
struct DocumentSettings
{
    QFont font;
    QTextOption option;
    qreal margin = 0;
    bool undoRedo = false;
};

// Runs on the loading thread; the document is handed over to home. Plain
// bytes are let go once decoded, to keep the peak of memory down.
QTextDocument *buildDocument(QByteArray &bytes, RtfFileType type, const DocumentSettings &settings, QThread *home)
{
    auto *doc = new QTextDocument;
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(settings.font);
    doc->setDefaultTextOption(settings.option);
    doc->setDocumentMargin(settings.margin);
    doc->setDocumentLayout(new QPlainTextDocumentLayout(doc));
    if (type == RtfFileType::RichText) {
        readRtf(bytes, doc);
    } else {
        QString text = decodeTextAuto(bytes);
        bytes = QByteArray();
        text = toLf(std::move(text));
        QTextCursor cursor(doc);
        cursor.insertText(text);
    }
    doc->setUndoRedoEnabled(settings.undoRedo);
    doc->moveToThread(home);
    return doc;
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Page code reads left to right. Saying so spares the layout a scan of
    // every paragraph after an edit for its direction, which in a text of
    // many thousand lines is most of what a keystroke costs.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    connect(document(), &QTextDocument::contentsChange, this, &RichTextBox::document_contentsChange);
}

void RichTextBox::setTracksTextChanges(bool on)
{
    m_tracking = on;
    m_changes.clear();
    m_pendingCharacters = 0;
    m_changesLost = false;
    m_trackedLength = TextLength();
}

bool RichTextBox::takeTextChanges(QList<BoxTextChange> *changes)
{
    const bool followed = m_tracking && !m_changesLost;
    if (followed)
        changes->swap(m_changes);
    m_changes.clear();
    m_pendingCharacters = 0;
    m_changesLost = false;
    return followed;
}

void RichTextBox::document_contentsChange(int position, int charsRemoved, int charsAdded)
{
    if (!m_tracking)
        return;
    const int oldLength = m_trackedLength;
    m_trackedLength = TextLength();
    if (m_changesLost)
        return;
    // A change that reaches the end of the document counts its closing
    // paragraph mark, which is no part of the text, among both the removed
    // and the added characters.
    const int end = document()->characterCount() - 1;
    if (position + charsAdded > end) {
        const int over = position + charsAdded - end;
        charsAdded -= over;
        charsRemoved -= over;
    }
    BoxTextChange change;
    if (position >= 0 && charsAdded >= 0 && charsRemoved >= 0) {
        change.Start = toBoxPosition(position);
        QTextCursor cursor(document());
        cursor.setPosition(position);
        cursor.setPosition(position + charsAdded, QTextCursor::KeepAnchor);
        change.Inserted = toBoxText(cursor.selectedText());
        // What stands outside the change is the same before and after it.
        change.RemovedLength = oldLength - (m_trackedLength - int(change.Inserted.size()));
    }
    // Past this much the caller does better reading the whole text once.
    constexpr qsizetype pendingLimit = 64;
    m_pendingCharacters += change.Inserted.size();
    if (position < 0 || charsAdded < 0 || charsRemoved < 0 || change.RemovedLength < 0
        || change.Start + change.RemovedLength > oldLength || m_changes.size() >= pendingLimit
        || m_pendingCharacters > qsizetype(64) * 1024 * 1024) {
        m_changes.clear();
        m_changesLost = true;
        return;
    }
    m_changes.append(std::move(change));
}

QString RichTextBox::Text() const
{
    return toBoxText(document()->toRawText());
}

void RichTextBox::setText(const QString &text)
{
    replaceWithPlainText(toLf(text));
}

void RichTextBox::replaceWithPlainText(const QString &text)
{
    UndoPause pause(document());
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertText(text);
    cursor.endEditBlock();
    QTextCursor start(document());
    setTextCursor(start);
}

int RichTextBox::TextLength() const
{
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int RichTextBox::toBoxPosition(int cursorPosition) const
{
    const QTextDocument *doc = document();
    cursorPosition = qBound(0, cursorPosition, doc->characterCount() - 1);
    return cursorPosition + doc->findBlock(cursorPosition).blockNumber();
}

int RichTextBox::toCursorPosition(int boxPosition, bool roundUp) const
{
    const QTextDocument *doc = document();
    boxPosition = qBound(0, boxPosition, TextLength());
    // The last block whose box start is at or before the position; a block's
    // box start is its cursor position plus one for each earlier CR LF.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= boxPosition)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int offset = boxPosition - (block.position() + lo);
    const int textLength = block.length() - 1;
    if (offset <= textLength)
        return block.position() + offset;
    // Between the CR and the LF of this block's line break.
    return roundUp ? block.position() + textLength + 1 : block.position() + textLength;
}

int RichTextBox::SelStart() const
{
    return toBoxPosition(textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(toCursorPosition(start));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return toBoxPosition(cursor.selectionEnd()) - toBoxPosition(cursor.selectionStart());
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int boxEnd = toBoxPosition(start) + qMax(0, length);
    cursor.setPosition(start);
    cursor.setPosition(toCursorPosition(boxEnd, true), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    return toBoxText(textCursor().selectedText());
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection() && text.isEmpty())
        return;
    cursor.beginEditBlock();
    cursor.insertText(toLf(text));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

QColor RichTextBox::SelColor() const
{
    const QTextCursor cursor = textCursor();
    const auto colourOf = [this](const QTextCharFormat &f) {
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            return f.foreground().color();
        return palette().color(QPalette::Text);
    };
    if (!cursor.hasSelection())
        return colourOf(cursor.charFormat());
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    QColor result;
    bool first = true;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= from || fragment.position() >= to)
                continue;
            const QColor c = colourOf(fragment.charFormat());
            if (first) {
                result = c;
                first = false;
            } else if (c != result) {
                return QColor();
            }
        }
    }
    return first ? colourOf(cursor.charFormat()) : result;
}

void RichTextBox::setSelColor(const QColor &color)
{
    // Only the look changes: no textChanged, so no undo step for the same text.
    const QSignalBlocker blocker(this);
    QTextCharFormat f;
    f.setForeground(color);
    mergeCurrentCharFormat(f); // the selection, or what is typed next at the caret
}

QString RichTextBox::TextRTF() const
{
    return QString::fromLatin1(writeRtf(document()));
}

void RichTextBox::setTextRTF(const QByteArray &rtf)
{
    if (!isRichText(rtf)) {
        setText(decodeTextAuto(rtf));
        return;
    }
    UndoPause pause(document());
    readRtf(rtf, document());
    setTextCursor(QTextCursor(document()));
}

void RichTextBox::setTextRTF(const QString &rtf)
{
    // Characters beyond ASCII in an RTF string stand for themselves.
    QByteArray bytes;
    bytes.reserve(rtf.size());
    for (const QChar c : rtf) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
        } else {
            bytes += "\\u";
            bytes += QByteArray::number(c.unicode() >= 0x8000 ? int(c.unicode()) - 0x10000 : int(c.unicode()));
            bytes += '?';
        }
    }
    if (!isRichText(bytes)) {
        setText(rtf);
        return;
    }
    setTextRTF(bytes);
}

LoadResult RichTextBox::LoadFileEx(const QString &path, RtfFileType type, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return LoadResult::IoError;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return LoadResult::IoError;
    }
    if (type == RtfFileType::RichText && !isRichText(bytes)) {
        if (error)
            *error = QStringLiteral("invalid file format");
        return LoadResult::NotRichText;
    }
    if (bytes.size() >= backgroundLoadBytes)
        loadInBackground(std::move(bytes), type, QFileInfo(path).fileName());
    else if (type == RtfFileType::PlainText)
        setText(decodeTextAuto(bytes));
    else
        setTextRTF(bytes);
    return LoadResult::Ok;
}

void RichTextBox::loadInBackground(QByteArray bytes, RtfFileType type, const QString &fileName)
{
    const QTextDocument *doc = document();
    const DocumentSettings settings{doc->defaultFont(), doc->defaultTextOption(), doc->documentMargin(),
                                    doc->isUndoRedoEnabled()};
    QTextDocument *built = nullptr;
    QThread *home = thread();
    const std::unique_ptr<QThread> loader(
        QThread::create([&bytes, type, &settings, home, &built] { built = buildDocument(bytes, type, settings, home); }));
    QEventLoop loop;
    connect(loader.get(), &QThread::finished, &loop, &QEventLoop::quit);

    // The window keeps painting meanwhile but takes no input, which would be
    // lost when the loaded text takes the box's place; past half a second a
    // busy bar says why.
    QProgressDialog progress(window());
    progress.setWindowModality(Qt::WindowModal);
    progress.setWindowTitle(window()->windowTitle());
    progress.setLabelText(fileName);
    progress.setCancelButton(nullptr);
    progress.setRange(0, 0);
    progress.setMinimumDuration(500);
    progress.setValue(0); // starts the half second
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    loader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    loader->wait();
    bytes = QByteArray(); // not held while the new text is taken in
    QGuiApplication::restoreOverrideCursor();
    progress.reset();
    adoptDocument(built);
}

void RichTextBox::adoptDocument(QTextDocument *doc)
{
    QPointer<QTextDocument> old = document();
    disconnect(old, &QTextDocument::contentsChange, this, &RichTextBox::document_contentsChange);
    doc->setParent(this);
    {
        // One whole change, announced once below like any other load.
        const QSignalBlocker blocker(this);
        setDocument(doc);
        setTextCursor(QTextCursor(doc));
    }
    connect(doc, &QTextDocument::contentsChange, this, &RichTextBox::document_contentsChange);
    if (old && old->parent() == this)
        delete old;
    if (m_tracking) {
        // Nothing to follow it by: the caller reads the whole text.
        m_changes.clear();
        m_pendingCharacters = 0;
        m_changesLost = true;
        m_trackedLength = TextLength();
    }
    emit textChanged();
}

bool RichTextBox::LoadFile(const QString &path, RtfFileType type, QString *error)
{
    return LoadFileEx(path, type, error) == LoadResult::Ok;
}

bool RichTextBox::SaveFile(const QString &path, RtfFileType type, QString *error)
{
    if (type == RtfFileType::PlainText)
        return writeGbkFile(path, Text(), error); // Text() already ends lines in CR LF
    return writeFileAtomically(path, writeRtf(document()), error);
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

// Pasted and dropped text arrives as plain text: a page's HTML must not turn
// into tables and images that have no place in the page code.
void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        setSelText(source->text());
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would make a soft line break, which has no place in the
    // CR LF text model; it makes a paragraph like Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text(), event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace vex
