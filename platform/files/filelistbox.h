#pragma once

#include "platform/files/classiclistbox.h"
#include "platform/files/folderlister.h"
#include "platform/files/wildcardmatcher.h"

namespace vex {

// The file list: the names of the files of one folder that match Pattern,
// sorted as listFolderEntries sorts them, read synchronously whenever Path or
// Pattern changes (PathChange / PatternChange follow, inside the setter).
// Pointing it at the folder it already shows reads the folder again without
// PathChange, as Refresh does; every reading leaves nothing selected.
// Hidden files (names beginning with ".") are left out unless setHidden(true).
// A right press raises MouseDown(2, …) and leaves the selection alone.
class FileListBox : public ClassicListBox
{
    Q_OBJECT

public:
    // Starts at the process's working folder with the pattern "*.*".
    explicit FileListBox(QWidget *parent = nullptr);

    QString Path() const { return m_path; }
    QByteArray rawPath() const { return m_rawPath; }
    // Returns false and keeps the old folder and list when the folder does not
    // exist or cannot be listed.
    bool setPath(const QString &path);
    bool setRawPath(const QByteArray &rawPath);

    QString Pattern() const { return m_matcher.pattern(); }
    void setPattern(const QString &pattern);

    // The selected name, empty when nothing is selected.
    QString FileName() const;
    QByteArray rawFileName() const;
    // A name with a folder part first moves to that folder; a name holding
    // "*" or "?" becomes the pattern; a plain name selects that entry (exact
    // spelling first, else without regard to case) and raises Click. Returns
    // false when a folder cannot be listed or the plain name is not listed.
    bool setFileName(const QString &name);

    int ListCount() const { return count(); }
    int ListIndex() const { return selectedRow(); }
    void setListIndex(int index); // raises Click when the selection moves
    QString List(int index) const;
    QByteArray rawList(int index) const;

    void Refresh();

    bool Hidden() const { return m_options & ListOption::Hidden; }
    void setHidden(bool show);

    // Whether the last reading of the folder went to its end.
    bool lastReadComplete() const { return m_lastReadOk; }

Q_SIGNALS:
    void PathChange();
    void PatternChange();

private:
    void reread();

    QByteArray m_rawPath;
    QString m_path;
    WildcardMatcher m_matcher;
    QList<FolderEntry> m_entries;
    ListOptions m_options = ListOption::None;
    bool m_lastReadOk = true;
};

} // namespace vex
