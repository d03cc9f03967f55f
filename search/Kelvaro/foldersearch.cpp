#include "search/Kelvaro/foldersearch.h"

#include "platform/files/folderlister.h"

#include <QFile>
#include <QStorageInfo>

namespace kelvaro {

WalkEnd FolderSearch::run(const QByteArray &rawRoot, const QString &pattern)
{
    m_matcher = vex::WildcardMatcher(pattern);
    return walk(rawRoot);
}

bool FolderSearch::handBack()
{
    if (doEvents)
        doEvents();
    return !(abandoned && abandoned());
}

WalkEnd FolderSearch::walk(const QByteArray &rawFolder)
{
    bool ok = true;
    const QList<vex::FolderEntry> files =
        vex::listFolderEntries(rawFolder, m_matcher, vex::ListOption::Hidden, &ok);
    if (!ok)
        return WalkEnd::Failed;
    for (const vex::FolderEntry &file : files) {
        const QByteArray raw = vex::joinRawPath(rawFolder, file.raw);
        if (onHit)
            onHit(QFile::decodeName(raw), raw);
        if (!handBack())
            return WalkEnd::Stopped;
    }
    if (onFolder)
        onFolder(QFile::decodeName(rawFolder));
    if (takeStop && takeStop())
        return WalkEnd::Stopped;

    const QList<vex::FolderEntry> subfolders = vex::listSubfolderEntries(
        rawFolder, vex::ListOption::Hidden | vex::ListOption::NoFolderLinks | vex::ListOption::SameDevice,
        &ok);
    if (!ok)
        return WalkEnd::Failed;
    for (const vex::FolderEntry &sub : subfolders) {
        const QByteArray path = vex::joinRawPath(rawFolder, sub.raw);
        if (m_mountPoints.contains(path))
            continue;
        if (!handBack())
            return WalkEnd::Stopped;
        const WalkEnd end = walk(path);
        if (end != WalkEnd::Finished)
            return end;
    }
    return WalkEnd::Finished;
}

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes of a path as "\ooo".
QByteArray unescapeMountPath(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return out;
}

} // namespace

QSet<QByteArray> currentMountPoints()
{
    QSet<QByteArray> points;
    QFile info(QStringLiteral("/proc/self/mountinfo"));
    if (info.open(QIODevice::ReadOnly)) {
        // "36 35 98:0 /mnt1 /mnt/parent rw ..." — the fifth field is the mount point.
        for (const QByteArray &line : info.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 4)
                points.insert(unescapeMountPath(fields.at(4)));
        }
    }
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes)
        points.insert(QFile::encodeName(volume.rootPath()));
    return points;
}

} // namespace kelvaro
