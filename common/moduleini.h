#pragma once

#include <QString>

#include <stdexcept>

namespace vex {

// A write of the settings file that could not be carried out.
class IniWriteError : public std::runtime_error
{
public:
    explicit IniWriteError(const QString &why)
        : std::runtime_error(why.toStdString()) {}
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
// cannot be read or replaced; the file is then left as it was.
void WriteIniValue(const QString &path, const QString &section, const QString &key, const QString &value);
