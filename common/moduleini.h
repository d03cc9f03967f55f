#pragma once

#include <QList>
#include <QString>

#include <optional>

#include <stdexcept>

namespace vex {

// A write of the settings file that could not be carried out.
//
// No error may leave a slot or an event handler: Qt's signal dispatch and the
// loops of exec() cannot be unwound through, so an error that escapes ends
// the program instead of telling the user. Every handler that calls code
// which throws (this writer, the password digest) catches at its own
// boundary and shows its message there.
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
// step (the write then goes through the WriteIniValues that takes the held
// lock). It waits at most waitMs for another program to let go: about a
// second, so that no window freezes for long.
class IniLock
{
public:
    static constexpr int kDefaultWaitMs = 1000;

    explicit IniLock(const QString &iniPath, int waitMs = kDefaultWaitMs);
    ~IniLock();
    bool isLocked() const { return m_fd >= 0; }

    IniLock(const IniLock &) = delete;
    IniLock &operator=(const IniLock &) = delete;

private:
    int m_fd = -1; // the lock file, while the lock is held
};

// ReadIniValue without its boxes, for a caller that must not wait for the
// user while it holds the lock: nullopt where ReadIniValue would report a
// failure (and return the empty text).
std::optional<QString> ReadIniValueSilently(const QString &path, const QString &section, const QString &key);

// Test seam: called by every write once both new files are complete and
// before either is put in place. nullptr (the default) calls nothing.
void setIniBeforeRenameHook(void (*hook)());

} // namespace vex

// The value of key in section of the settings file at path, or the empty
// text after a failure that the reader reported with its own box.
QString ReadIniValue(const QString &path, const QString &section, const QString &key);

// Sets key of section to value. Throws vex::IniWriteError when the file
// cannot be read or replaced, when it has no header line of the section,
// when the lock is not free within
// vex::IniLock::kDefaultWaitMs, or when GBK cannot hold the value; the file
// is then left as it was.
void WriteIniValue(const QString &path, const QString &section, const QString &key, const QString &value);

// WriteIniValue for a value the program can do without: when the file
// cannot take it, what the user is doing goes on and the next start finds
// the old value. False when the value was not stored.
bool WriteIniValueIfPossible(const QString &path, const QString &section, const QString &key,
                             const QString &value);
bool WriteIniValuesIfPossible(const QString &path, const QList<vex::IniEntry> &entries);

// Sets several keys, in order, exactly as that many WriteIniValue calls
// would, but as one replace of the file under one lock: either every entry
// is stored or none. A value GBK cannot hold is refused before anything is
// written, and the error's entry() names it.
void WriteIniValues(const QString &path, const QList<vex::IniEntry> &entries);
// The same under a lock on path that the caller holds already.
void WriteIniValues(const QString &path, const QList<vex::IniEntry> &entries, const vex::IniLock &held);
