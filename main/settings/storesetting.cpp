/*
 * Stores a single setting, addressed either by its settings key or by section and key name. A
 * failed write gives both a message box and a false result, so a caller need not report it again.
 */
#include "main/settings/storesetting.h"

#include "common/moduleini.h"
#include "platform/msgbox.h"
#include "platform/programfolder.h"

bool StoreSetting(vex::ini::Key key, const QString &value)
{
    if (vex::ini::storeIfPossible(key, value))
        return true;
    ReportSettingsNotSaved();
    return false;
}

bool StoreSetting(const QString &section, const QString &key, const QString &value)
{
    if (WriteIniValueIfPossible(vex::IniPath(), section, key, value))
        return true;
    ReportSettingsNotSaved();
    return false;
}

void ReportSettingsNotSaved()
{
    vex::MsgBox(QStringLiteral("设置没有能保存！设置文件不能写入。"), vex::vbExclamation);
}
