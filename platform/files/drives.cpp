/*
 * Turns the system's mount table into the list of volumes a user can pick from, and finds which
 * entry of such a list holds a given path. mountedDrives asks QStorageInfo, drops what
 * isHiddenFileSystemType names, and sorts the rest; driveIndexOf works on whatever list it is
 * handed and does not depend on that order. Nothing read from the system is kept between calls, so
 * a caller sees a new mount after calling mountedDrives again.
 */
#include "platform/files/drives.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

namespace vex {

QString DriveEntry::text() const
{
    if (!label.isEmpty())
        return rootPath + QStringLiteral(" [") + label + u']';
    if (rootPath == u"/")
        return QStringLiteral("/ [root]");
    return rootPath;
}

bool isHiddenFileSystemType(const QString &type)
{
    // Built once, at the first call. Entries must be written in lower case, because the lookup
    // lowers the type before it searches.
    static const QSet<QString> hidden = {
        // kernel and run-time pseudo file systems
        QStringLiteral("proc"), QStringLiteral("sysfs"), QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"), QStringLiteral("cgroup"), QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"), QStringLiteral("debugfs"), QStringLiteral("tracefs"),
        QStringLiteral("configfs"), QStringLiteral("fusectl"), QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"), QStringLiteral("pstore"), QStringLiteral("bpf"),
        QStringLiteral("autofs"), QStringLiteral("binfmt_misc"), QStringLiteral("efivarfs"),
        QStringLiteral("rpc_pipefs"), QStringLiteral("nsfs"), QStringLiteral("rootfs"),
        QStringLiteral("selinuxfs"), QStringLiteral("nfsd"), QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"), QStringLiteral("fuse.lxcfs"),
        // memory file systems: gone at the next start
        QStringLiteral("tmpfs"), QStringLiteral("ramfs"),
        // read-only images (packages, snaps, live systems)
        QStringLiteral("squashfs"), QStringLiteral("erofs"), QStringLiteral("cramfs"),
        QStringLiteral("fuse.snapfuse"),
    };
    return hidden.contains(type.toLower());
}

QList<DriveEntry> mountedDrives()
{
    QList<DriveEntry> out;
    QSet<QString> seen;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid())
            continue;
        const QString root = volume.rootPath();
        const bool isRoot = root == u"/";
        // The root volume skips the type test, so a live system running from a squashfs or tmpfs
        // root still shows "/".
        if (!isRoot && isHiddenFileSystemType(QString::fromLatin1(volume.fileSystemType())))
            continue;
        // Containers bind single files (/etc/hosts) as mounts of their own.
        if (!QFileInfo(root).isDir())
            continue;
        // Volumes mounted over one another can report the same root twice; the first one reported
        // gives the label.
        if (seen.contains(root))
            continue;
        seen.insert(root);
        out.append({root, volume.name()});
    }
    // Keeps the list from ever being empty, even when the system reports nothing usable.
    if (!seen.contains(QStringLiteral("/")))
        out.append({QStringLiteral("/"), QString()});
    std::sort(out.begin(), out.end(), [](const DriveEntry &a, const DriveEntry &b) {
        return a.rootPath < b.rootPath;
    });
    return out;
}

int driveIndexOf(const QList<DriveEntry> &drives, const QString &path)
{
    // A relative path counts from the process's working folder. cleanPath resolves ".." and
    // trailing slashes as text, without following links.
    const QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < drives.size(); ++i) {
        const QString root = QDir::cleanPath(drives.at(i).rootPath);
        // The added slash keeps "/media/usb2" from counting as inside "/media/usb". "/" needs its
        // own case, since adding a slash would give "//".
        const bool holds = root == u"/" ? clean.startsWith(u'/')
                                        : (clean == root || clean.startsWith(root + u'/'));
        // For "/media/user/USB/a" both "/" (length 1) and "/media/user/USB" (length 15) hold the
        // path, and the longer one wins.
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace vex
