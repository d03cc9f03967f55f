/*
 * Describes the selectable picture editors and starts one of them on a picture. A row is found by
 * its option name, and its key decides where the program comes from: an empty key means a search
 * through the paint program candidates, any other key a command read from the settings. Both
 * results then take the same path to the launch.
 */
#include "main/tools/pictureeditors.h"

#include "common/settingskeys.h"
#include "main/tools/externaleditors.h"
#include "platform/launcher.h"

#include <QFileInfo>

QString PictureEditorSection() { return vex::ini::PictureEditorSection.toString(); }

QString PictureEditor::setPathMessage() const
{
    return QStringLiteral("重新指定") + promptName + QStringLiteral("的所在位置，以便Vexaly将图片导入！");
}

QString PictureEditor::setPathTitle() const
{
    return QStringLiteral("请选择") + promptName + QStringLiteral("的所在位置");
}

QString PictureEditor::setPathFilter() const
{
    // Programs here carry no ".exe": any file may be the program.
    return promptName + QStringLiteral(" (*)");
}

const QList<PictureEditor> &PictureEditors()
{
    // The empty key in the first row is what isPaintProgram() tests, so any row added without a
    // key would start the paint program too.
    static const QList<PictureEditor> rows = {
        {QStringLiteral("Option1"), QStringLiteral("MS 画图"), QString(), QStringLiteral("Command1"),
         QStringLiteral("MS 画图")},
        {QStringLiteral("Option2"), QStringLiteral("FLASH"), vex::ini::FlashPath.key.toString(),
         QStringLiteral("Command2"), QStringLiteral("FLASH")},
        {QStringLiteral("Option3"), QStringLiteral("Fireworks"), vex::ini::FireworksPath.key.toString(),
         QStringLiteral("Command3"), QStringLiteral("Fireworks")},
        {QStringLiteral("Option4"), QStringLiteral("Photoshop"), vex::ini::PhotoshopPath.key.toString(),
         QStringLiteral("Command4"), QStringLiteral("Photoshop")},
    };
    return rows;
}

// The match is exact and case-sensitive. The pointer refers into the static list, so it stays
// valid and must not be deleted; an unknown option gives null.
const PictureEditor *findPictureEditor(const QString &option)
{
    for (const PictureEditor &row : PictureEditors())
        if (row.option == option)
            return &row;
    return nullptr;
}

namespace {

QStringList &candidateOverride()
{
    static QStringList list;
    return list;
}

} // namespace

QStringList PaintProgramCandidates()
{
    if (!candidateOverride().isEmpty())
        return candidateOverride();
    return {QStringLiteral("/usr/bin/gimp"), QStringLiteral("/usr/bin/krita"), QStringLiteral("/usr/bin/kolourpaint")};
}

void setPaintProgramCandidates(const QStringList &candidates) { candidateOverride() = candidates; }

QString SystemPaintProgram()
{
    for (const QString &candidate : PaintProgramCandidates()) {
        const QFileInfo info(candidate);
        // A directory can carry the execute permission too, hence both tests. With krita and
        // kolourpaint present but no gimp, the default list yields /usr/bin/krita.
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return {};
}

bool StartPictureEditor(const PictureEditor &editor, const QString &picture)
{
    const QString stored = editor.isPaintProgram()
                               ? SystemPaintProgram()
                               : vex::ini::text(vex::ini::PictureEditorPath(editor.key));
    // Covers both a paint search without a hit and a key with no command stored.
    if (EditorCommandProgram(stored).isEmpty())
        return false;
    // With no material selected the editor opens empty, as its command line
    // then carried nothing after the program.
    if (picture.isEmpty())
        return vex::StartProgram(EditorCommandProgram(stored), {});
    return StartEditorCommand(stored, picture);
}

QString PictureEditorFailedMessage()
{
    return QStringLiteral("无法调用！原因有以下可能：1你没有安装此软件。2此软件的路径不对，请设置路径。");
}
