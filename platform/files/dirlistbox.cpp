/*
 * Lists a folder's ancestors and subfolders as rows. After construction, each change of path goes
 * through setRawPath, which cleans and checks it, stores it, has rebuild refill the rows and then
 * raises Change. m_path, m_ancestors and m_subfolders all derive from m_rawPath, so an index is
 * good only until the next rebuild. rowOf and indexOf translate between widget rows, counted from
 * the root, and old indices, counted from the first subfolder.
 */
#include "platform/files/dirlistbox.h"

#include <QDir>
#include <QFile>
#include <QStyle>

#include <cerrno>

#include <unistd.h>

namespace vex {

namespace {

QByteArray workingFolder()
{
    QByteArray buffer(4096, '\0');
    // ERANGE means the buffer is too short: six tries double it from 4096 to 131072 bytes. Any
    // other error falls back to Qt's answer.
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (::getcwd(buffer.data(), size_t(buffer.size())))
            return QByteArray(buffer.constData());
        if (errno != ERANGE)
            break;
        buffer.resize(buffer.size() * 2);
    }
    return QFile::encodeName(QDir::currentPath());
}

} // namespace

QByteArray cleanRawPath(const QByteArray &path)
{
    QByteArray absolute = path.startsWith('/') ? path : joinRawPath(workingFolder(), path);
    QList<QByteArray> parts;
    for (const QByteArray &part : absolute.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        // Works on the text alone, without resolving links: "/a/./b//../c" becomes "/a/c", and
        // ".." at the root is dropped.
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    QByteArray out;
    for (const QByteArray &part : parts)
        out += '/' + part;
    return out.isEmpty() ? QByteArray("/") : out;
}

DirListBox::DirListBox(QWidget *parent)
    : ClassicListBox(parent)
{
    m_rawPath = cleanRawPath(workingFolder());
    m_path = QFile::decodeName(m_rawPath);
    rebuild();
}

bool DirListBox::setPath(const QString &path)
{
    return setRawPath(QFile::encodeName(path));
}

bool DirListBox::setRawPath(const QByteArray &rawPath)
{
    if (rawPath.isEmpty())
        return false;
    const QByteArray clean = cleanRawPath(rawPath);
    // Tested before the folder is read, so the path already shown succeeds even if its folder has
    // since gone.
    if (clean == m_rawPath)
        return true;
    if (!isReadableFolder(clean))
        return false;
    m_rawPath = clean;
    m_path = QFile::decodeName(clean);
    rebuild();
    // Raised last, so receivers already read the new path and entries.
    Q_EMIT Change();
    return true;
}

int DirListBox::ListIndex() const
{
    const int row = selectedRow();
    return row < 0 ? -1 : indexOf(row);
}

void DirListBox::setListIndex(int index)
{
    // Index -1 highlights the current folder; an index outside the list clears the highlight.
    selectRow(rowOf(index), true);
}

QString DirListBox::List(int index) const
{
    const QByteArray raw = rawList(index);
    return raw.isEmpty() ? QString() : QFile::decodeName(raw);
}

QByteArray DirListBox::rawList(int index) const
{
    const int row = rowOf(index);
    if (row < 0)
        return QByteArray();
    if (row < m_ancestors.size())
        return m_ancestors.at(row);
    return joinRawPath(m_rawPath, m_subfolders.at(row - m_ancestors.size()).raw);
}

void DirListBox::Refresh()
{
    rebuild();
}

void DirListBox::setShowHidden(bool show)
{
    m_options.setFlag(ListOption::Hidden, show);
    rebuild();
}

void DirListBox::setShowFolderLinks(bool show)
{
    m_options.setFlag(ListOption::NoFolderLinks, !show);
    rebuild();
}

void DirListBox::rowDoubleClicked(int row)
{
    const QByteArray target = rawList(indexOf(row));
    if (!target.isEmpty())
        setRawPath(target); // an entry that cannot be opened any more stays closed
}

int DirListBox::rowOf(int index) const
{
    // For "/home/a" there are three ancestor rows: index -1 is row 2, -3 the root in row 0, and 0
    // the first subfolder in row 3.
    const int row = int(m_ancestors.size()) + index;
    return row >= 0 && row < count() ? row : -1;
}

int DirListBox::indexOf(int row) const
{
    return row - int(m_ancestors.size());
}

void DirListBox::rebuild()
{
    m_ancestors.clear();
    m_ancestors.append(QByteArray("/"));
    QByteArray walk;
    for (const QByteArray &part : m_rawPath.split('/')) {
        if (part.isEmpty())
            continue;
        walk += '/' + part;
        m_ancestors.append(walk);
    }
    m_subfolders = listSubfolderEntries(m_rawPath, m_options);

    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Keeps this widget's signals from reaching receivers while the rows are half filled; the
    // earlier blocking state is put back afterwards.
    const bool blocked = blockSignals(true);
    clear();
    for (int level = 0; level < m_ancestors.size(); ++level) {
        const QByteArray &raw = m_ancestors.at(level);
        // The root has no text after its slash, so its name is given outright.
        const QString name = level == 0 ? QStringLiteral("/")
                                        : QFile::decodeName(raw.mid(raw.lastIndexOf('/') + 1));
        addItem(new QListWidgetItem(open, QString(level * 2, u' ') + name));
    }
    // Two spaces a level: below "/home/a" subfolders are indented by six.
    const QString indent(int(m_ancestors.size()) * 2, u' ');
    for (const FolderEntry &folder : m_subfolders)
        addItem(new QListWidgetItem(closed, indent + folder.name));
    blockSignals(blocked);
    // The last ancestor row is the current folder, so ListIndex() becomes -1, without a Click.
    selectRow(int(m_ancestors.size()) - 1, false);
}

} // namespace vex
