#pragma once

#include <QString>
#include <QStringList>

// The 108 HTML tag templates, in the order the template boxes list them. The
// main window's box puts its placeholder in front of them; the edit tool
// window's HTML box lists them alone. Each is inserted exactly as it stands.
const QStringList &HtmlTagTemplates();

// The first item of the main window's template box, which inserts nothing.
QString HtmlTagTemplatesPlaceholder(); // "插入HTML标记"

// The address that the mail link template carries in its href and as its text.
QString HtmlTagTemplatesMailAddress();
