#pragma once

#include <QByteArray>
#include <QString>

// The preview file of the program folder, system/心情.html, which every
// preview of every window and program overwrites.
QString PreviewFilePath();

// The bytes a preview of text writes: the text followed by CR LF, in GBK. A
// character GBK cannot hold is written as a numeric character reference, so
// the page still shows it instead of a "?".
QByteArray PreviewFileContent(const QString &text);

// Replaces the preview file with a preview of text; false (and a reason in
// *error) when it cannot be written.
bool WritePreviewFile(const QString &text, QString *error = nullptr);

// WritePreviewFile that tells the user when the file cannot be written, so
// that no older preview is ever shown as this one; false then.
bool WritePreviewFileOrSay(const QString &text);

// The external preview: the preview of text in the desktop's default
// browser.
void OpenPreviewInDefaultBrowser(const QString &text);
