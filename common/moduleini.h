#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

namespace vex {

// A write of the settings file that could not be carried out.
class IniWriteError : public std::runtime_error
{
public:
    // entry: the position, in the write's list, of the value the file
    // cannot hold; -1 when the file itself is at fault.
    explicit IniWriteError(const QString &why, int entry = -1)
        : std::runtime_error(why.toStdString()), m_entry(entry) {}
    int entry() const { return m_entry; }

private:
    int m_entry = -1;
};

// One key of one section with the value a write gives it.
struct IniEntry
{
    QString section;
    QString key;
    QString value;
};

// Holds the settings lock shared by every program of the folder for as long
// as it lives, so that a read and the write that depends on it happen as one
// step. Nested locks in one process are free.
class IniLock
{
public:
    explicit IniLock(const QString &iniPath);
    ~IniLock();
    bool isLocked() const { return m_locked; }

    // How long a lock waits for another program to let go before it gives
    // up (about a second, so that no window freezes for long). Tests that
    // hold the lock themselves may lengthen it.
    static int waitLimit();
    static void setWaitLimit(int milliseconds);

    IniLock(const IniLock &) = delete;
    IniLock &operator=(const IniLock &) = delete;

private:
    bool m_locked = false;
    bool m_owner = false;
};

} // namespace vex

// The value of key in section of the settings file at path, or the empty
// text after a failure that the reader reported with its own box.
QString ReadIniValue(const QString &path, const QString &section, const QString &key);

// Sets key of section to value. Throws vex::IniWriteError when the file
// cannot be read or replaced, when the lock is not free within
// vex::IniLock::waitLimit(), or when GBK cannot hold the value; the file is
// then left as it was.
void WriteIniValue(const QString &path, const QString &section, const QString &key, const QString &value);

// Sets several keys, in order, exactly as that many WriteIniValue calls
// would, but as one replace of the file under one lock: either every entry
// is stored or none. A value GBK cannot hold is refused before anything is
// written, and the error's entry() names it.
void WriteIniValues(const QString &path, const QList<vex::IniEntry> &entries);
