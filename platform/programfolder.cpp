/*
 * Keeps the program folder in one global and builds the fixed paths from it.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace vex {

namespace {
QString g_appPath;
}

void setAppPath(const QString &folder)
{
    g_appPath = QDir::cleanPath(folder);
}

QString AppPath()
{
    // With no folder set, the first call settles on the executable's folder and keeps it.
    if (g_appPath.isEmpty())
        g_appPath = executableFolder();
    return g_appPath;
}

QString AppFile(const QString &relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes go, so "\data\a.txt" joins as "data/a.txt" with one separator.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return AppPath() + QLatin1Char('/') + rel;
}

QString IniPath() { return AppFile(QStringLiteral("system.ini")); }

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace vex
