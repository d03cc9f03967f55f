#pragma once

#include <QByteArray>

class QTextDocument;

namespace vex {

// The document as rich text in the system's code page 936:
// {\rtf1\ansi\ansicpg936\deff0{\fonttbl...}{\colortbl;...} ... }
// Characters GBK holds are written as \'hh bytes, all others as \uN?, so the
// plain text comes back exactly; fonts, sizes, bold, italic, underline,
// strike-out and text colours are kept. The result is pure ASCII.
QByteArray writeRtf(const QTextDocument *doc);

} // namespace vex
