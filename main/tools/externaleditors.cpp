/*
 * Passes the page being edited to an outside editor. A table ties each editor's option to its
 * settings key and preset path, and the lookups return pointers into that table. AdvancedEdit
 * either opens the selection dialog or saves the page under a name the user picks and starts the
 * default editor on it; each failure along that second path ends in the same message.
 */
#include "main/tools/externaleditors.h"

#include "main/sounds/module1.h"
#include "main/tools/formgjbj.h"
#include "platform/commondialogstate.h"
#include "platform/gbk.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/rtf/richtextbox.h"

#include <QDir>

// The presets name the editors a Debian desktop offers for each role; the
// shipped settings file carries the same paths.
const QList<ExternalEditor> &ExternalEditors()
{
    using namespace vex::ini;
    // Rows follow their own order, with Option5 third, so look a row up by its option and not by
    // its position.
    static const QList<ExternalEditor> rows = {
        {QStringLiteral("Option1"), QStringLiteral("FrontPage"), FrontPagePath.key.toString(),
         QStringLiteral("Command2"), QStringLiteral("/usr/bin/bluefish "), QStringLiteral("FrontPage")},
        {QStringLiteral("Option2"), QStringLiteral("Dreamweaver"), DreamweaverPath.key.toString(),
         QStringLiteral("Command3"), QStringLiteral("/usr/bin/kompozer "), QStringLiteral("Dreamweaver")},
        {QStringLiteral("Option5"), QStringLiteral("MS Word"), WordPath.key.toString(),
         QStringLiteral("Command5"), QStringLiteral("/usr/bin/lowriter "), QStringLiteral("MS Word")},
        {QStringLiteral("Option3"), QStringLiteral("MS 记事本"), NotepadPath.key.toString(),
         QStringLiteral("Command4"), QStringLiteral("/usr/bin/gedit "), QStringLiteral("NOTEPAD")},
        {QStringLiteral("Option4"), QStringLiteral("自定义:"), CustomEditorPath.key.toString(),
         QStringLiteral("Command6"), QString(), QString()},
    };
    return rows;
}

const ExternalEditor *findExternalEditor(const QString &option)
{
    // The list is static, so the returned pointer stays valid until the program exits; an unknown
    // option gives nullptr.
    for (const ExternalEditor &e : ExternalEditors())
        if (e.option == option)
            return &e;
    return nullptr;
}

const ExternalEditor *findDefaultEditor(const QString &caption)
{
    // The user's own editor is passed over, so its caption can never select it as the default.
    for (const ExternalEditor &e : ExternalEditors())
        if (!e.isUsersOwn() && e.caption == caption)
            return &e;
    return nullptr;
}

// "2K" is the same install as the reset; "XP" is a locally built one.
QString FrontPageXpPath() { return QStringLiteral("/usr/local/bin/bluefish "); }
// The result is used without a null test, so the Option1 row must stay in the table.
QString FrontPage2kPath() { return findExternalEditor(QStringLiteral("Option1"))->resetValue; }

QString EditorHandOffFile()
{
    return QDir::homePath() + QStringLiteral("/Vexaly-预览.html");
}

bool WriteEditorHandOffFile(const QString &text, QString *error)
{
    return vex::writeGbkFile(EditorHandOffFile(), text + QStringLiteral("\r\n"), error);
}

QString EditorCommandProgram(const QString &storedCommand)
{
    QString program = storedCommand;
    // Only trailing white space goes: the preset "/usr/bin/gedit " becomes "/usr/bin/gedit", while
    // spaces inside a path stay.
    while (!program.isEmpty() && program.back().isSpace())
        program.chop(1);
    return program;
}

bool StartEditorCommand(const QString &storedCommand, const QString &file)
{
    const QString program = EditorCommandProgram(storedCommand);
    // A command that is empty or all blanks counts as not started.
    if (program.isEmpty())
        return false;
    // The stored text is passed whole as the program, not split into arguments, and the file goes
    // separately, so a file name with spaces stays one argument.
    return vex::StartProgram(program, {file});
}

bool StartNotepad(const QString &file)
{
    return StartEditorCommand(vex::ini::text(vex::ini::NotepadPath), file);
}

QString EditorHandOffFailedMessage()
{
    return QStringLiteral("无法导入！原因有以下可能：1你没有安装此软件。2此软件的路径不对，请设置路径。");
}

std::optional<QString> AskEditorPageName(QWidget *parent, CommonDialogState &saveDialog)
{
    return vex::AskSave(parent, saveDialog, QStringLiteral("htm (*.htm);;html (*.html)"),
                        QStringLiteral("保存文件，然后将用编辑器打开。"));
}

void AdvancedEdit(vex::RichTextBox *editor, CommonDialogState &saveDialog, QWidget *parent)
{
    PlayWindowSound();
    const QString defaultEditor = vex::ini::text(vex::ini::DefaultEditor);
    const QString useDefault = vex::ini::text(vex::ini::UseDefaultEditor);
    // Any value other than "1", an empty one included, leads to the selection dialog.
    if (useDefault != QLatin1String("1")) {
        Formgjbj dialog(editor, parent);
        dialog.exec();
        return;
    }

    const std::optional<QString> chosen = AskEditorPageName(parent, saveDialog);
    // Cancelling the save dialog is no failure, so no message follows.
    if (!chosen)
        return;

    bool started = false;
    // The page is saved before the editor starts, so that the file is there to open. A missing
    // editor control, a failed save, an unknown default name or a failed start all leave started
    // false.
    if (editor && editor->SaveFile(*chosen, vex::RtfFileType::PlainText)) {
        if (const ExternalEditor *e = findDefaultEditor(defaultEditor))
            started = StartEditorCommand(vex::ini::text(e->setting()), *chosen);
    }
    if (!started)
        vex::MsgBox(EditorHandOffFailedMessage(), vex::vbOKCancel | vex::vbCritical);
}
