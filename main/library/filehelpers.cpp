/*
 * Gives the library dialogs their file copy, drive and folder list handling, and control styling.
 * A copy passes through checks on both paths before a byte is read, then hands the whole content
 * to an atomic write. The list helpers pass a path from one list to the other, and the styling
 * helpers edit a widget's own palette.
 */
#include "main/library/filehelpers.h"

#include "platform/atomicfile.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/programfolder.h"

#include <QColor>
#include <QFile>
#include <QFont>
#include <QPalette>
#include <QWidget>

#include <sys/stat.h>

bool IsSameFile(const QString &a, const QString &b)
{
    // An empty path names no file, so two empty paths do not count as the same one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    struct stat sa;
    struct stat sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    // An inode number is unique only within one device, so both numbers must match. This sees
    // through symbolic and hard links, since stat follows the former and the latter share an
    // inode.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool CopyFileReplacing(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty())
        return false;
    struct stat st;
    // Folders, pipes and devices are turned away here, before the open and readAll below.
    if (::stat(QFile::encodeName(source).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Copying a file over itself would first empty it on the old system; here
    // it simply is no copy.
    if (IsSameFile(source, target))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll reports a read error only through error(); without this test a partly read file
    // would replace the target.
    if (in.error() != QFileDevice::NoError)
        return false;
    return vex::writeFileAtomically(target, bytes);
}

bool ShowDriveInFolderList(const vex::DriveListBox *drive, vex::DirListBox *folders)
{
    const QString root = drive->DrivePath();
    return !root.isEmpty() && folders->setPath(root);
}

void StartListsAtProgramFolder(vex::DriveListBox *drive, vex::DirListBox *folders)
{
    folders->setPath(vex::AppPath());
    // The drive is taken from the folder list after it has moved, so both lists show the same
    // place.
    drive->setDrive(folders->Path());
}

namespace filedialogs {

Qt::WindowFlags fixedDialogFlags()
{
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
           | Qt::WindowCloseButtonHint;
}

void setCaptionColor(QWidget *widget, const QColor &color)
{
    // Works on a copy of the palette, so the roles not set here keep their present colours.
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::Text, color);
    widget->setPalette(p);
}

void setBackgroundColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Button, color);
    widget->setPalette(p);
    // A plain child widget does not paint its Window colour unless this is switched on.
    widget->setAutoFillBackground(true);
}

QFont systemFont(const QString &family, qreal pointSize)
{
    QFont f(family);
    f.setPointSizeF(pointSize);
    return f;
}

QColor darkRed() { return QColor(0xC0, 0x00, 0x00); }
QColor red() { return QColor(0xFF, 0x00, 0x00); }
QColor darkCyan() { return QColor(0x00, 0x80, 0x80); }
QColor darkBlue() { return QColor(0x00, 0x00, 0x80); }

} // namespace filedialogs
