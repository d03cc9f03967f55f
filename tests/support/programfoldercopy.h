#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A fresh copy of the assembled program folder for one test case, so that a
// test may write settings, delete effects or leave scratch files behind
// without touching the build's own folder or another test.
class ProgramFolderCopy
{
public:
    ProgramFolderCopy();
    bool isValid() const { return m_ok; }
    QString path() const { return m_dir.path(); }
    // path() + "/" + relative, with "\" turned into "/".
    QString file(const QString &relative) const;

    // Where the build assembled the program folder.
    static QString buildAppDir();

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// Copies a folder tree; returns false when any entry could not be copied.
bool copyTree(const QString &from, const QString &to);

} // namespace vex::test
