#include "search/Tassomy/startpermit.h"

#include "common/moduleini.h"
#include "common/settingskeys.h"

#include <QRegularExpression>

#include <optional>

namespace tassomy {

QString permitSection() { return vex::ini::TassomyPermit.section.toString(); }

QString permitKey() { return vex::ini::TassomyPermit.key.toString(); }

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

namespace {

// The read and the withdrawal under one lock; nullopt when the reader would
// have to report a failure.
std::optional<PermitAnswer> takeUnderLock(const QString &iniPath)
{
    vex::IniLock lock(iniPath);
    const std::optional<QString> text = vex::ReadIniValueSilently(iniPath, permitSection(), permitKey());
    if (!text)
        return std::nullopt;
    double value = 0;
    if (!readPermitNumber(*text, &value))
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

} // namespace

PermitAnswer TakeStartPermit(const QString &iniPath)
{
    if (const std::optional<PermitAnswer> answer = takeUnderLock(iniPath))
        return *answer;
    // The reader's report waits for the user, and no lock may be held
    // meanwhile: every write of the main program would fail until the box
    // is answered. The file may have been mended by then.
    ReadIniValue(iniPath, permitSection(), permitKey());
    return takeUnderLock(iniPath).value_or(PermitAnswer::NotANumber);
}

} // namespace tassomy
