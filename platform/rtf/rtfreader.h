#pragma once

#include <QByteArrayView>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace vex {

enum class RtfReadResult {
    Ok,
    NotRichText, // the bytes do not begin with "{\rtf" (after optional white space)
};

// True when the bytes begin, after optional white space, with "{\rtf".
bool isRichText(QByteArrayView data);

// Replaces the whole content of the document with the rich text, in one
// edit block, so that the document reports one change; like
// QTextDocument::setPlainText, it starts the document's undo history afresh
// (whether the document records undo stays as it was). The document is left
// untouched when the bytes are not rich text. Any input is safe: malformed,
// truncated or hostile documents give what can be read, in linear time.
RtfReadResult readRtf(QByteArrayView data, QTextDocument *doc);

// Inserts the rich text at the cursor (replacing its selection).
RtfReadResult insertRtf(QByteArrayView data, QTextCursor &cursor);

// The plain text alone, with CR LF line breaks, without building a document.
// Empty (and *isRtf false) when the bytes are not rich text.
QString rtfPlainText(QByteArrayView data, bool *isRtf = nullptr);

} // namespace vex
