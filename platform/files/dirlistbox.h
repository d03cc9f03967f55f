#pragma once

#include "platform/files/classiclistbox.h"
#include "platform/files/folderlister.h"

namespace vex {

// The folder list: the current folder's ancestors from the root down, the
// current folder itself, then its subfolders, the way the old control showed
// them. Indices follow the old control: List(-1) is the current folder,
// List(-2) its parent and so on up to the root; List(0) … List(ListCount()-1)
// are the subfolders. After every change of Path, ListIndex() is -1.
//
// A click (or a keyboard move) only highlights an entry and raises Click; a
// double click opens the highlighted entry, which sets Path and raises
// Change. Change runs synchronously inside setPath and only when the path
// really changes: pointing the list at the folder it already shows does
// nothing, which is why a dependent file list is refreshed by pointing the
// folder list elsewhere and back.
class DirListBox : public ClassicListBox
{
    Q_OBJECT

public:
    // Starts at the process's working folder.
    explicit DirListBox(QWidget *parent = nullptr);

    QString Path() const { return m_path; }
    QByteArray rawPath() const { return m_rawPath; }
    // Relative paths count from the working folder. Returns false and leaves
    // everything as it was when the folder does not exist or cannot be
    // listed (a drive that is not ready): the caller shows its message.
    bool setPath(const QString &path);
    bool setRawPath(const QByteArray &rawPath);

    int ListCount() const { return int(m_subfolders.size()); }
    int ListIndex() const;
    void setListIndex(int index); // raises Click when the highlight moves
    QString List(int index) const;
    QByteArray rawList(int index) const;

    // Reads the subfolders again; Path stays, no Change.
    void Refresh();

    // Whether folders whose names begin with "." are shown (default: no), and
    // whether links to folders are (default: yes).
    bool showHidden() const { return m_options & ListOption::Hidden; }
    void setShowHidden(bool show);
    bool showFolderLinks() const { return !(m_options & ListOption::NoFolderLinks); }
    void setShowFolderLinks(bool show);

Q_SIGNALS:
    void Change();

protected:
    void rowDoubleClicked(int row) override;

private:
    void rebuild();
    int rowOf(int index) const;
    int indexOf(int row) const;

    QByteArray m_rawPath;
    QString m_path;
    QList<QByteArray> m_ancestors; // raw, root first, current folder last
    QList<FolderEntry> m_subfolders;
    ListOptions m_options = ListOption::None;
};

// A path made absolute against the working folder, with ".", ".." and
// doubled separators removed, without a trailing "/" except for the root.
// Works on raw bytes so that names that are not valid UTF-8 survive.
QByteArray cleanRawPath(const QByteArray &path);

} // namespace vex
