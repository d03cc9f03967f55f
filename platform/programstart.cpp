/*
 * Runs the process-wide setup in one call; title and folder land in globals that later boxes and
 * paths read.
 */
#include "platform/programstart.h"

#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/translations.h"

#include <QApplication>

namespace vex {

void PrepareProgram(const QString &title, const QString &programFolder)
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    setProgramTitle(title);
    setAppPath(programFolder);
    InstallFontSubstitutions();
    InstallChineseLocale();
    InstallQtTranslations();
}

} // namespace vex
