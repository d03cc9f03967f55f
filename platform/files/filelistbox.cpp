/*
 * Shows the matching files of one folder as list rows and keeps folder, pattern and rows in step.
 * The setters store the new state, call reread, and raise their signal last, so a handler already
 * sees the new list. reread fills m_entries and the rows together in the same order, which is why
 * a row number can index m_entries directly.
 */
#include "platform/files/filelistbox.h"

#include "platform/files/dirlistbox.h"

#include <QDir>
#include <QFile>

namespace vex {

FileListBox::FileListBox(QWidget *parent)
    : ClassicListBox(parent)
    , m_matcher(QStringLiteral("*.*"))
{
    // The start folder is not tested first: if it cannot be opened, the list is empty and
    // lastReadComplete returns false.
    m_rawPath = cleanRawPath(QByteArray("."));
    m_path = QFile::decodeName(m_rawPath);
    reread();
}

bool FileListBox::setPath(const QString &path)
{
    return setRawPath(QFile::encodeName(path));
}

bool FileListBox::setRawPath(const QByteArray &rawPath)
{
    if (rawPath.isEmpty())
        return false;
    const QByteArray clean = cleanRawPath(rawPath);
    // Tested before a member changes, so a refusal leaves path, entries and selection as they
    // were.
    if (!isReadableFolder(clean))
        return false;
    if (clean == m_rawPath) {
        reread();
        return true;
    }
    m_rawPath = clean;
    m_path = QFile::decodeName(clean);
    reread();
    Q_EMIT PathChange();
    return true;
}

void FileListBox::setPattern(const QString &pattern)
{
    if (pattern == m_matcher.pattern())
        return;
    m_matcher = WildcardMatcher(pattern);
    reread();
    Q_EMIT PatternChange();
}

QString FileListBox::FileName() const
{
    return List(selectedRow());
}

QByteArray FileListBox::rawFileName() const
{
    return rawList(selectedRow());
}

bool FileListBox::setFileName(const QString &name)
{
    QString rest = name;
    const qsizetype slash = name.lastIndexOf(u'/');
    if (slash >= 0) {
        const QString folder = slash == 0 ? QStringLiteral("/") : name.left(slash);
        if (!setPath(folder))
            return false;
        rest = name.mid(slash + 1);
    }
    if (rest.isEmpty())
        return true;
    if (rest.contains(u'*') || rest.contains(u'?')) {
        setPattern(rest);
        return true;
    }
    // Names differing only in case can stand side by side, so an exact match further down must win
    // over a looser one above it.
    int found = -1;
    for (int i = 0; i < m_entries.size() && found < 0; ++i) {
        if (m_entries.at(i).name == rest)
            found = i;
    }
    for (int i = 0; i < m_entries.size() && found < 0; ++i) {
        if (m_entries.at(i).name.compare(rest, Qt::CaseInsensitive) == 0)
            found = i;
    }
    if (found < 0)
        return false;
    // Selecting the row that is already selected moves nothing, so Click is raised here by hand.
    if (selectedRow() == found)
        Q_EMIT Click();
    else
        selectRow(found, true);
    return true;
}

void FileListBox::setListIndex(int index)
{
    selectRow(index, true);
}

QString FileListBox::List(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).name : QString();
}

QByteArray FileListBox::rawList(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).raw : QByteArray();
}

void FileListBox::Refresh()
{
    reread();
}

void FileListBox::setHidden(bool show)
{
    if (show == Hidden())
        return;
    m_options.setFlag(ListOption::Hidden, show);
    reread();
}

void FileListBox::reread()
{
    m_entries = listFolderEntries(m_rawPath, m_matcher, m_options, &m_lastReadOk);
    // Emptying and refilling would otherwise raise signals for rows in between. The earlier
    // blocking state is put back, so a caller that had blocked signals itself keeps them blocked.
    const bool blocked = blockSignals(true);
    clear();
    for (const FolderEntry &entry : m_entries)
        addItem(entry.name);
    selectRow(-1, false);
    blockSignals(blocked);
}

} // namespace vex
