#pragma once

#include "common/settingskeys.h"

#include <QList>
#include <QString>

#include <optional>

struct CommonDialogState;
class QWidget;

namespace vex {
class RichTextBox;
}

// One row of the editor choice: the option and its caption, the key of
// section 编辑器 that holds its command path, its "设置" button, what "重置"
// stores (empty: the row is never reset) and the name its prompts use.
struct ExternalEditor
{
    QString option;      // "Option1"
    QString caption;     // "FrontPage"
    QString key;         // "FrontPage"
    QString setButton;   // "Command2"
    QString resetValue;  // "/usr/bin/bluefish "
    QString promptName;  // "FrontPage" in "重新指定FrontPage的所在位置…"

    // Where the row's command path is kept; the Key refers to this row, so
    // only a row of the table below should be asked.
    vex::ini::Key setting() const { return vex::ini::EditorPath(key); }
    // The user's own editor, which no default choice and no reset names.
    bool isUsersOwn() const { return key == vex::ini::CustomEditorPath.key; }
};

// The five rows in the order of the dialog: FrontPage, Dreamweaver, MS Word,
// Notepad, the user's own editor (whose caption is "自定义:" and a name).
const QList<ExternalEditor> &ExternalEditors();
const ExternalEditor *findExternalEditor(const QString &option);
// The row a default choice names by its caption ("MS 记事本"), the user's own
// never; null for any other name.
const ExternalEditor *findDefaultEditor(const QString &caption);

// The FrontPage paths of the two quick buttons "XP" and "2K".
QString FrontPageXpPath();
QString FrontPage2kPath();

// The hand-off file: Vexaly-预览.html in the user's home folder.
QString EditorHandOffFile();
// Rewrites the hand-off file with text and one CR LF, in GBK. Fails (and
// leaves the old file as it was) when the text holds a character GBK cannot
// hold: the editor would otherwise get a page with "?" in it.
bool WriteEditorHandOffFile(const QString &text, QString *error = nullptr);

// A stored command is a program path followed by one blank, made to have a
// file's path appended. The program is started with the file as its one
// argument, never through a shell, so that blanks, quotes or ";" in either
// part can neither split the file name nor run anything else.
QString EditorCommandProgram(const QString &storedCommand);
bool StartEditorCommand(const QString &storedCommand, const QString &file);

// Notepad always stood ready on the old system; here the path kept under
// NOTEPAD is the notepad.
bool StartNotepad(const QString &file);

// The failure message of every hand-off.
QString EditorHandOffFailedMessage();

// The save dialog for a page an editor is then started on; the name chosen
// is kept in saveDialog. Nothing when cancelled.
std::optional<QString> AskEditorPageName(QWidget *parent, CommonDialogState &saveDialog);

// The main window's "高级编辑": the editor dialog, or, when a default editor
// is set, a save under a chosen name and that editor started on it. The save
// dialog is the main window's own (saveDialog keeps its file name).
void AdvancedEdit(vex::RichTextBox *editor, CommonDialogState &saveDialog, QWidget *parent);
