#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The picture editors the picture viewer offers: the system's paint program
// and three editors whose command paths the user sets once.

// The section of the settings file that says where each picture editor lives.
QString PictureEditorSection(); // "图片编辑器"

// One row of the editor choice: the option and its caption, the key of
// section 图片编辑器 that holds its command path (empty for the paint
// program, which needs none), its "设置" button and the name its prompts use.
struct PictureEditor
{
    QString option;     // "Option2"
    QString caption;    // "FLASH"
    QString key;        // "FLASH"
    QString setButton;  // "Command2"
    QString promptName; // "FLASH" in "重新指定FLASH的所在位置…"

    bool isPaintProgram() const { return key.isEmpty(); }
    // "重新指定FLASH的所在位置，以便Vexaly将图片导入！"
    QString setPathMessage() const;
    // "请选择FLASH的所在位置"
    QString setPathTitle() const;
    // The open dialog's filter: any program file, named after the editor.
    QString setPathFilter() const;
};

// The four rows in the order of the viewer: MS 画图, FLASH, Fireworks,
// Photoshop.
const QList<PictureEditor> &PictureEditors();
const PictureEditor *findPictureEditor(const QString &option);

// Where the system's paint program may live, in the order they are tried.
QStringList PaintProgramCandidates(); // gimp, krita, kolourpaint under /usr/bin
// Another list of candidates (an installation that keeps its paint program
// elsewhere, tests); an empty list restores the default.
void setPaintProgramCandidates(const QStringList &candidates);
// The first candidate that is an executable file; empty when there is none.
QString SystemPaintProgram();

// Starts the row's editor on the picture, without waiting: the paint program,
// or the command path stored under the row's key (read from the settings
// file at this moment). The picture reaches the program as its one argument,
// never through a shell. False when no program is set or it cannot start.
bool StartPictureEditor(const PictureEditor &editor, const QString &picture);

// The failure message of every start.
QString PictureEditorFailedMessage();
