#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The companion programs the main program starts by bare file name from the
// working folder, and how a failed start is reported.
namespace vex {

enum class Companion { ColourTools, KeywordSearch, SearchAssistant, Converter, Notepad };

struct CompanionProgram
{
    Companion id;
    QStringView fileName;
    int missingStyle; // MsgBox style of the "没有找到:" box
};

// color, Tassomy, Kelvaro, parvent, Moravine.
const QList<CompanionProgram> &CompanionPrograms();
const CompanionProgram &companion(Companion id);

// "没有找到:" + the file name.
QString MissingCompanionMessage(const CompanionProgram &program);

// Starts the program by its bare file name in the working folder, detached
// and without arguments; when that fails the user is told in a box of the
// program's style. True when it started.
bool StartCompanion(Companion id);

// The two programs of the suite that the main program never starts: itself,
// and the home-page launcher in the program folder's system folder, started
// from the browser's toolbar.
inline constexpr QStringView MainProgram = u"brolvex";
inline constexpr QStringView HomePageLauncher = u"ostrel";

// The file names of all the programs above: the companions, then those two.
const QList<QStringView> &ProgramFileNames();

} // namespace vex
