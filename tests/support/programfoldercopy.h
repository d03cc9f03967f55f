#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vex::test {

// A fresh copy of the assembled program folder for one test case, so that a
// test may write settings, delete effects or leave scratch files behind
// without touching the build's own folder or another test. The programs
// themselves are left out: they are most of the folder's bytes, no test case
// in the process runs them, and a test that starts one copies it itself.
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

enum class Programs { Copied, LeftOut };

// Copies a folder tree; returns false when any entry could not be copied.
// With Programs::LeftOut, executable program files are not copied.
bool copyTree(const QString &from, const QString &to, Programs programs = Programs::Copied);

} // namespace vex::test
