/*
 * A combo box whose items match m_drives row for row, so one index serves both. setDrives alone
 * fills them; the setters only move the current index, and Change follows from the combo box's own
 * signal unless m_filling holds it back.
 */
#include "platform/files/drivelistbox.h"

#include <QDir>

namespace vex {

DriveListBox::DriveListBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::onCurrentIndexChanged);
    Refresh();
}

QString DriveListBox::Drive() const
{
    return List(currentIndex());
}

QString DriveListBox::DrivePath() const
{
    return ListPath(currentIndex());
}

bool DriveListBox::setDrive(const QString &driveOrPath)
{
    int index = -1;
    for (int i = 0; i < m_drives.size(); ++i) {
        if (m_drives.at(i).text().compare(driveOrPath, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    // The shown text is tried first, ignoring case; only without a match is the argument taken as
    // a path.
    if (index < 0 && !driveOrPath.isEmpty())
        index = driveIndexOf(m_drives, driveOrPath);
    if (index < 0)
        return false;
    // Choosing the current drive again returns true but raises no Change.
    setCurrentIndex(index);
    return true;
}

void DriveListBox::setListIndex(int index)
{
    if (index >= -1 && index < m_drives.size())
        setCurrentIndex(index);
}

QString DriveListBox::List(int index) const
{
    return index >= 0 && index < m_drives.size() ? m_drives.at(index).text() : QString();
}

QString DriveListBox::ListPath(int index) const
{
    return index >= 0 && index < m_drives.size() ? m_drives.at(index).rootPath : QString();
}

void DriveListBox::Refresh()
{
    setDrives(mountedDrives());
}

void DriveListBox::setDrives(const QList<DriveEntry> &drives)
{
    // Read before m_drives is replaced, because DrivePath looks it up there.
    const QString previous = DrivePath();
    m_filling = true;
    m_drives = drives;
    clear();
    for (const DriveEntry &drive : m_drives)
        addItem(drive.text());
    int index = -1;
    for (int i = 0; i < m_drives.size() && !previous.isEmpty(); ++i) {
        if (m_drives.at(i).rootPath == previous)
            index = i;
    }
    // If the earlier root path is gone, the working folder's drive is chosen, then the first; an
    // empty list ends at -1. No Change tells of the switch.
    if (index < 0)
        index = driveIndexOf(m_drives, QDir::currentPath());
    if (index < 0 && !m_drives.isEmpty())
        index = 0;
    setCurrentIndex(index);
    m_filling = false;
}

void DriveListBox::onCurrentIndexChanged(int)
{
    if (!m_filling)
        Q_EMIT Change();
}

} // namespace vex
