#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The pieces of page code that the edit tool window writes into the editor.
// Each text is inserted exactly as it stands; inner quotation marks belong to
// the text.

// One keyed toolbar button: its key (also its objectName), what it shows, and
// the text it inserts.
struct KeyedInsert
{
    QString key;
    QString caption;
    QString text;
};

// The format tag buttons in toolbar order. The row with key "font" has no
// fixed text: it inserts FontTagText() of the current font settings.
const QList<KeyedInsert> &FormatTagButtons();

// <font face="F" Size ="S" color="C"> (no closing tag, as it always was).
QString FontTagText(const QString &face, const QString &size, const QString &colorText);

// The text of a format tag button, found by its key compared exactly; a null
// string for a key that matches no button.
QString FormatTagText(const QString &key, const QString &face, const QString &size,
                      const QString &colorText);

// The character entity buttons in toolbar order.
const QList<KeyedInsert> &EntityButtons();

// The entity of a key compared exactly; a null string for an unknown key.
QString EntityText(const QString &key);

// The starting text of the symbol box: 37 symbols on two lines between line
// breaks (CR LF), one of them a plain question mark.
QString SymbolPalette();

// The 140 entries of the ASP box, in order (two entries occur twice).
const QStringList &AspKeywords();

// The three input element builders. Fields go in as typed: no quotation
// marks, no checks.
QString CheckBoxElementText(const QString &name, const QString &value, const QString &caption,
                            bool checked);
QString RadioButtonElementText(const QString &name, const QString &value,
                               const QString &caption, bool checked);
QString TextInputElementText(const QString &name, const QString &value, const QString &size,
                             const QString &maxLength);
