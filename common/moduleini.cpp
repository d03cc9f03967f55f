#include "common/moduleini.h"

#include "common/programlayout.h"
#include "platform/atomicfile.h"
#include "platform/gbk.h"
#include "platform/msgbox.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cerrno>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace vex {

namespace {
QString lockPathFor(const QString &iniPath) { return iniPath + QStringLiteral(".lock"); }
} // namespace

// The lock is the system's advisory lock on a file beside the settings
// file: the kernel lets go of it the moment its holder ends, also when the
// holder was killed, so no lock is ever left behind to wait for. The file
// itself stays; removing it would let two programs lock two different files.
IniLock::IniLock(const QString &iniPath, int waitMs)
{
    const QByteArray lockPath = QFile::encodeName(lockPathFor(iniPath));
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    // A holder lets go by closing the file: waiting for that close, rather
    // than looking again now and then, gives a waiting writer its turn even
    // while another program writes over and over. The watch is set up only
    // once the lock turns out to be taken, and the lock is tried again after
    // that, so a close in between is not missed.
    int closes = -1;
    bool triedWatch = false;
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            break;
        }
        const qint64 left = deadline.remainingTime();
        if ((errno != EWOULDBLOCK && errno != EINTR) || left <= 0) {
            ::close(fd);
            break;
        }
        if (!triedWatch) {
            triedWatch = true;
            closes = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (closes >= 0 && ::inotify_add_watch(closes, lockPath.constData(), IN_CLOSE) < 0) {
                ::close(closes);
                closes = -1;
            }
            continue;
        }
        if (closes < 0) { // no watch to be had: look again now and then
            QThread::msleep(5);
            continue;
        }
        pollfd wake{closes, POLLIN, 0};
        ::poll(&wake, 1, int(std::min<qint64>(left, 50)));
        char events[4096];
        while (::read(closes, events, sizeof events) > 0) {
        }
    }
    if (closes >= 0)
        ::close(closes);
}

IniLock::~IniLock()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

} // namespace vex

namespace {

// The reader walks the text one character at a time, as the settings file
// has always been read: a key is only found on a line that follows a line
// holding "=" or its own section header.
class CharReader
{
public:
    explicit CharReader(const QString &text) : m_text(text) {}
    bool atEnd() const { return m_pos >= m_text.size(); }
    bool get(QChar &c)
    {
        if (atEnd())
            return false;
        c = m_text.at(m_pos++);
        return true;
    }
    // The rest of the line; the line end (CR, CR LF) is dropped.
    QString restOfLine()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos) != QLatin1Char('\r'))
            ++m_pos;
        const QString line = m_text.mid(start, m_pos - start);
        if (m_pos < m_text.size()) {
            ++m_pos;
            if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\n'))
                ++m_pos;
        }
        return line;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

QString notFound()
{
    // Retry and Ignore run into the same end of file again.
    while (vex::MsgBox(QStringLiteral("在文件中没有找到所要查找的字段"), vex::vbAbortRetryIgnore,
                       QStringLiteral("错误信息"))
           != vex::vbAbort) {
    }
    return QString();
}

QString nodeNotFound()
{
    vex::MsgBox(QStringLiteral("节点未找到"), vex::vbOKOnly);
    return QString();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

bool isKeyLine(const QString &line, const QString &key)
{
    const QString t = line.trimmed();
    return t.startsWith(key + QLatin1Char('=')) && !key.isEmpty();
}

QString headerOf(const QString &section)
{
    return QLatin1Char('[') + section.trimmed() + QLatin1Char(']');
}

bool hasHeader(const QStringList &lines, const QString &section)
{
    const QString header = headerOf(section);
    return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.trimmed() == header; });
}

// The lines with key of section set to value: its line is replaced where it
// stands, a missing key is added at the very end of the file (a section's
// region runs to the end of the file). No header, nothing changes.
QStringList withKey(const QStringList &lines, const vex::IniEntry &e)
{
    const QString header = headerOf(e.section);
    const QString k = e.key.trimmed();
    QStringList out;
    out.reserve(lines.size() + 1);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        out << lines.at(i);
        if (lines.at(i).trimmed() != header)
            continue;
        qsizetype j = i + 1;
        for (; j < lines.size(); ++j) {
            if (isKeyLine(lines.at(j), k))
                break;
            out << lines.at(j);
        }
        out << e.key + QLatin1Char('=') + e.value;
        i = j; // the replaced line is dropped; at the end of the file j == size
    }
    return out;
}

void (*g_beforeRename)() = nullptr;

// The copies a writer puts beside the two files it replaces. Every writer
// makes them only while it holds the settings lock, so the one that holds
// it now finds none of a live writer: whatever is there was left by a writer
// that was killed before its rename, each a whole settings file.
void removeAbandonedCopies(const QString &iniPath)
{
    const QFileInfo ini(iniPath);
    const QByteArray folder = QFile::encodeName(ini.absolutePath());
    const QByteArray fronts[] = {'.' + QFile::encodeName(ini.fileName()) + '.',
                                 '.' + QFile::encodeName(vex::layout::SettingsScratch.toString()) + '.'};
    // Every write passes here: a plain walk of the folder's names, without
    // looking at the files themselves.
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.endsWith(".tmp"))
            continue;
        for (const QByteArray &front : fronts) {
            if (!name.startsWith(front))
                continue;
            // What AtomicFile puts between the target's name and ".tmp".
            const QByteArray tag = name.mid(front.size(), name.size() - front.size() - 4);
            const bool isCopy = !tag.isEmpty() && std::all_of(tag.begin(), tag.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
            });
            if (isCopy && (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN))
                ::unlinkat(dirFd, entry->d_name, 0);
            break;
        }
    }
    ::closedir(dir);
}

} // namespace

namespace {

enum class ReadFailure { None, NoNode, NotFound };

// The reader without its boxes: which box the failure calls for.
QString readValue(const QString &path, const QString &section, const QString &key, ReadFailure *failure)
{
    *failure = ReadFailure::None;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *failure = ReadFailure::NoNode;
        return QString();
    }
    const QString text = vex::fromGbk(f.readAll());
    f.close();

    CharReader in(text);
    QString header;
    QChar c;
    bool inKeys = false;
    while (in.get(c)) {
        if (c == QLatin1Char('[')) {
            QChar h;
            while (in.get(h) && h != QLatin1Char(']'))
                header += h;
        }
        if (header == section) {
            QChar crlf;
            if (!in.get(crlf) || !in.get(crlf)) {
                *failure = ReadFailure::NoNode;
                return QString();
            }
            inKeys = true;
            break;
        }
        header.clear();
    }
    *failure = ReadFailure::NotFound;
    if (!inKeys)
        return QString(); // the key phase starts at the end of the file

    for (;;) {
        QString candidate;
        bool sawEquals = false;
        while (in.get(c)) {
            if (c == QLatin1Char('=')) {
                sawEquals = true;
                break;
            }
            candidate += c;
        }
        if (!sawEquals)
            return QString();
        if (candidate == key) {
            *failure = ReadFailure::None;
            return in.restOfLine();
        }
        if (in.atEnd())
            return QString();
        in.restOfLine();
    }
}

} // namespace

QString ReadIniValue(const QString &path, const QString &section, const QString &key)
{
    ReadFailure failure;
    const QString value = readValue(path, section, key, &failure);
    switch (failure) {
    case ReadFailure::None: return value;
    case ReadFailure::NoNode: return nodeNotFound();
    case ReadFailure::NotFound: return notFound();
    }
    return QString();
}

std::optional<QString> vex::ReadIniValueSilently(const QString &path, const QString &section, const QString &key)
{
    ReadFailure failure;
    const QString value = readValue(path, section, key, &failure);
    if (failure != ReadFailure::None)
        return std::nullopt;
    return value;
}

void WriteIniValue(const QString &path, const QString &section, const QString &key, const QString &value)
{
    WriteIniValues(path, {vex::IniEntry{section, key, value}});
}

bool WriteIniValueIfPossible(const QString &path, const QString &section, const QString &key,
                             const QString &value)
{
    return WriteIniValuesIfPossible(path, {vex::IniEntry{section, key, value}});
}

bool WriteIniValuesIfPossible(const QString &path, const QList<vex::IniEntry> &entries)
{
    try {
        WriteIniValues(path, entries);
        return true;
    } catch (const vex::IniWriteError &) {
        return false;
    }
}

void WriteIniValues(const QString &path, const QList<vex::IniEntry> &entries)
{
    const vex::IniLock lock(path);
    WriteIniValues(path, entries, lock);
}

void WriteIniValues(const QString &path, const QList<vex::IniEntry> &entries, const vex::IniLock &held)
{
    // Refuse what GBK cannot hold before touching anything, and say which.
    for (int n = 0; n < entries.size(); ++n) {
        bool encodable = false;
        vex::toGbk(entries.at(n).value, &encodable);
        if (!encodable)
            throw vex::IniWriteError(QStringLiteral("the value holds characters that GBK cannot store"), n);
    }

    if (!held.isLocked())
        throw vex::IniWriteError(QStringLiteral("the settings file is locked by another program"));

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw vex::IniWriteError(f.errorString());
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw vex::IniWriteError(f.errorString());
    f.close();
    // Root may write anything; a file its owner marked read-only stays as it is.
    const QFileInfo info(path);
    if (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner))
        throw vex::IniWriteError(QStringLiteral("the settings file is read-only"));

    QStringList lines = splitLines(vex::fromGbk(bytes));
    // A key without its section's header would not be stored anywhere: the
    // file stays as it is, and the caller learns that nothing was saved.
    for (const vex::IniEntry &e : entries) {
        if (!hasHeader(lines, e.section))
            throw vex::IniWriteError(QStringLiteral("the settings file has no section ") + headerOf(e.section));
    }
    for (const vex::IniEntry &e : entries)
        lines = withKey(lines, e);

    QString text = lines.join(QStringLiteral("\r\n"));
    if (!lines.isEmpty())
        text += QStringLiteral("\r\n");
    bool encodable = false;
    const QByteArray newBytes = vex::toGbk(text, &encodable);
    if (!encodable)
        throw vex::IniWriteError(QStringLiteral("the settings file holds characters that GBK cannot store"));

    removeAbandonedCopies(path);

    // Both files are only ever replaced by a rename, never written in place,
    // so a program reading at any moment sees a whole file.
    const QString scratch = QFileInfo(path).absolutePath() + u'/' + vex::layout::SettingsScratch.toString();
    vex::AtomicFile scratchFile(QFile::encodeName(scratch));
    vex::AtomicFile iniFile(QFile::encodeName(path));
    if (!scratchFile.open() || !scratchFile.write(newBytes))
        throw vex::IniWriteError(scratchFile.errorString());
    if (!iniFile.open() || !iniFile.write(newBytes))
        throw vex::IniWriteError(iniFile.errorString());
    if (g_beforeRename)
        g_beforeRename();
    if (!scratchFile.commit())
        throw vex::IniWriteError(scratchFile.errorString());
    if (!iniFile.commit())
        throw vex::IniWriteError(iniFile.errorString());
}

void vex::setIniBeforeRenameHook(void (*hook)())
{
    g_beforeRename = hook;
}
