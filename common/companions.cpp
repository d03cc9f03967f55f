/*
 * Keeps one table of companion programs from which the lookup, the list of file names and the
 * start routine all work. StartCompanion finds the row, tries to start its file name, and on
 * failure shows a box in that row's style.
 */
#include "common/companions.h"

#include "platform/launcher.h"
#include "platform/msgbox.h"

namespace vex {

namespace {

// Our own programs missing from the folder are an error; the search
// assistant and the outside notepad only deserve a warning.
constexpr int kOwnProgramMissing = vbOKCancel | vbCritical;
constexpr int kOptionalProgramMissing = vbOKOnly | vbExclamation;

} // namespace

const QList<CompanionProgram> &CompanionPrograms()
{
    static const QList<CompanionProgram> programs{
        {Companion::ColourTools, u"color", kOwnProgramMissing},
        {Companion::KeywordSearch, u"Tassomy", kOwnProgramMissing},
        {Companion::SearchAssistant, u"Kelvaro", kOptionalProgramMissing},
        {Companion::Converter, u"parvent", kOwnProgramMissing},
        {Companion::Notepad, u"Moravine", kOptionalProgramMissing},
    };
    return programs;
}

// Every Companion value needs a row in the table: a value without one reaches Q_UNREACHABLE, which
// is undefined behaviour.
const CompanionProgram &companion(Companion id)
{
    for (const CompanionProgram &p : CompanionPrograms())
        if (p.id == id)
            return p;
    Q_UNREACHABLE();
}

QString MissingCompanionMessage(const CompanionProgram &program)
{
    return QStringLiteral("没有找到:") + program.fileName.toString();
}

const QList<QStringView> &ProgramFileNames()
{
    // Filled once, on the first call. The views stay valid because they point at string literals.
    static const QList<QStringView> names = [] {
        QList<QStringView> n;
        for (const CompanionProgram &p : CompanionPrograms())
            n << p.fileName;
        return n << MainProgram << HomePageLauncher;
    }();
    return names;
}

bool StartCompanion(Companion id)
{
    const CompanionProgram &program = companion(id);
    if (StartProgramByName(program.fileName.toString()))
        return true;
    // The box's answer is not used: OK and Cancel both end in false.
    MsgBox(MissingCompanionMessage(program), program.missingStyle);
    return false;
}

} // namespace vex
