/*
 * Gives a test its own copy of the built program's folder, without the ELF executables. The
 * constructor picks the source and copies it at once, keeping the outcome in m_ok. Afterwards
 * file() turns a relative path, with either kind of slash, into one inside the copy.
 */
#include "tests/support/programfoldercopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vex::test {

QString ProgramFolderCopy::buildAppDir()
{
    const QByteArray env = qgetenv("VEX_APP_DIR");
    // A variable that is set but empty counts as unset.
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStringLiteral(VEX_BUILD_APP_DIR);
}

ProgramFolderCopy::ProgramFolderCopy()
{
    m_ok = m_dir.isValid() && copyTree(buildAppDir(), m_dir.path(), Programs::LeftOut);
}

QString ProgramFolderCopy::file(const QString &relative) const
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return m_dir.path() + QLatin1Char('/') + rel;
}

namespace {

bool isProgram(const QFileInfo &fi)
{
    if (!fi.isExecutable())
        return false;
    QFile f(fi.filePath());
    // The literal is split because \x7fE would be read as one longer hex escape.
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF");
}

} // namespace

bool copyTree(const QString &from, const QString &to, Programs programs)
{
    QDir src(from);
    if (!src.exists())
        return false;
    if (!QDir().mkpath(to))
        return false;
    bool ok = true;
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(fi.filePath());
        // A link to a directory fails both tests and is skipped.
        if (fi.isDir() && !fi.isSymLink()) {
            ok = QDir().mkpath(target) && ok;
        } else if (fi.isFile()) {
            if (programs == Programs::LeftOut && isProgram(fi))
                continue;
            // QFile::copy() does not overwrite, so an older target goes first.
            QFile::remove(target);
            ok = QFile::copy(fi.filePath(), target) && ok;
            QFile::setPermissions(target, fi.permissions() | QFileDevice::WriteOwner);
        }
    }
    return ok;
}

} // namespace vex::test
