#include "search/Tassomy/startpermit.h"

#include "common/moduleini.h"

#include <QRegularExpression>

namespace tassomy {

QString permitSection()
{
    return QStringLiteral("自动备份");
}

QString permitKey()
{
    return QStringLiteral("pnod");
}

bool readPermitNumber(const QString &text, double *value)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    if (value)
        *value = v;
    return true;
}

PermitAnswer TakeStartPermit(const QString &iniPath)
{
    vex::IniLock lock(iniPath);
    double value = 0;
    if (!readPermitNumber(ReadIniValue(iniPath, permitSection(), permitKey()), &value))
        return PermitAnswer::NotANumber;
    if (value == kRefusing)
        return PermitAnswer::Refused;
    try {
        WriteIniValues(iniPath, {vex::IniEntry{permitSection(), permitKey(), QString::number(kRefusing)}}, lock);
    } catch (const vex::IniWriteError &) {
        // A permit that cannot be withdrawn would let every later start run.
        return PermitAnswer::NotWithdrawn;
    }
    return PermitAnswer::Granted;
}

} // namespace tassomy
