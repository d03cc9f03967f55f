#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QPlainTextEdit>

class QMimeData;

namespace vex {

enum class RtfFileType { RichText, PlainText };

enum class LoadResult {
    Ok,
    NotRichText, // a rich-text load of a file that is not rich text; nothing changed
    IoError,     // the file could not be read; nothing changed
};

// One change of a box's text in box positions: RemovedLength characters at
// Start gave way to Inserted.
struct BoxTextChange
{
    int Start = 0;
    int RemovedLength = 0;
    QString Inserted;
};

// The rich text box the programs were written against, over QPlainTextEdit:
// its text is page code, one line a paragraph, and its only formatting is
// what a loaded rich-text file brings along. The document keeps every
// character format (font, size, colour, bold, italic, underline) and the box
// paints them; laying the text out line by line instead of as a rich page
// keeps a keystroke in a text of megabytes as quick as in a plain editor.
//
// Positions and lengths count a line break as the two characters CR LF, as
// Text() shows it; QTextCursor positions count a paragraph break as one.
// Every whole change (setText, setSelText, setTextRTF, LoadFile) reaches
// textChanged() exactly once; setSelColor() changes no text and emits none.
class RichTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Plain text with CR LF line breaks.
    QString Text() const;
    // Replaces the whole text (CR LF, CR or LF line breaks); caret at 0.
    void setText(const QString &text);
    // Length of Text().
    int TextLength() const;

    int SelStart() const;
    // Caret to the position (clamped to the text), selection emptied.
    void setSelStart(int start);
    int SelLength() const;
    // Selects from SelStart() on (clamped to the text).
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection (or inserts at the caret); caret after the text.
    void setSelText(const QString &text);
    // The text colour of the selection (of the character before the caret when
    // nothing is selected); an invalid colour when the selection mixes colours.
    QColor SelColor() const;
    void setSelColor(const QColor &color);

    // The document as rich text (pure ASCII) and back. Text that is not rich
    // text is taken as plain text, as the old control did.
    QString TextRTF() const;
    void setTextRTF(const QByteArray &rtf);
    void setTextRTF(const QString &rtf);
    void setTextRTF(const char *rtf) { setTextRTF(QByteArray(rtf)); }

    // RichText: our RTF reader (fails with NotRichText for other files);
    // PlainText: UTF-8 or GBK text, detected. The box is unchanged on failure.
    // A large file is read on another thread while the event loop runs
    // (user input excluded) and then takes the place of the box's document,
    // so document() changes.
    LoadResult LoadFileEx(const QString &path, RtfFileType type, QString *error = nullptr);
    bool LoadFile(const QString &path, RtfFileType type, QString *error = nullptr);
    // RichText: our RTF writer; PlainText: GBK with CR LF line breaks, failing
    // (file untouched) when GBK cannot hold the text. Written atomically.
    bool SaveFile(const QString &path, RtfFileType type, QString *error = nullptr);

    // Conversions between the two counts of positions (exposed for tests and
    // for callers that hold a QTextCursor).
    int toBoxPosition(int cursorPosition) const;
    // A position between CR and LF rounds down, or up with roundUp.
    int toCursorPosition(int boxPosition, bool roundUp = false) const;

    // With tracking on, the box keeps every change of its text until
    // takeTextChanges() hands them over, so that a caller can follow a large
    // text by its changes instead of copying it whole after each one.
    void setTracksTextChanges(bool on);
    // The changes since the last call, oldest first; false (and nothing
    // handed over) when the changes could not be followed exactly, so the
    // caller must look at the whole text.
    bool takeTextChanges(QList<BoxTextChange> *changes);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void replaceWithPlainText(const QString &text);
    void loadInBackground(QByteArray bytes, RtfFileType type, const QString &fileName);
    void adoptDocument(QTextDocument *doc);
    void document_contentsChange(int position, int charsRemoved, int charsAdded);

    bool m_tracking = false;
    bool m_changesLost = false;
    int m_trackedLength = 0; // TextLength() after the last tracked change
    qsizetype m_pendingCharacters = 0;
    QList<BoxTextChange> m_changes;
};

} // namespace vex
