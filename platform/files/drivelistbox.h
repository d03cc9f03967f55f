#pragma once

#include "platform/files/drives.h"

#include <QComboBox>

namespace vex {

// The drive list: one entry per mounted volume, the volume of the working
// folder selected at the start. Change follows every change of the selected
// drive, whether the user picks it or code sets it, and runs before the call
// returns. Choosing a drive does not check that it can be read: the handler
// that points a folder list at it finds out (DirListBox::setPath fails) and
// shows its message, while this list keeps showing the drive that failed.
class DriveListBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveListBox(QWidget *parent = nullptr);

    // The selected drive as the list shows it, and its root folder.
    QString Drive() const;
    QString DrivePath() const;
    // Selects the drive whose text is given, or else the drive that holds the
    // given path. Returns false, changing nothing, when no drive matches.
    bool setDrive(const QString &driveOrPath);

    int ListCount() const { return int(m_drives.size()); }
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QString List(int index) const;     // text of an entry
    QString ListPath(int index) const; // root folder of an entry
    const QList<DriveEntry> &drives() const { return m_drives; }

    // Reads the mounted volumes again (or takes the given ones) and keeps the
    // selected drive when it is still there, else selects the drive of the
    // working folder. No Change is raised.
    void Refresh();
    void setDrives(const QList<DriveEntry> &drives);

Q_SIGNALS:
    void Change();

private:
    void onCurrentIndexChanged(int index);

    QList<DriveEntry> m_drives;
    bool m_filling = false;
};

} // namespace vex
