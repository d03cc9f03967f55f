#pragma once

#include "platform/formcontrols.h"

#include <QString>
#include <Qt>

class QColor;
class QFont;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vex {
class DirListBox;
class DriveListBox;
} // namespace vex

// What the dialogs that move, import, export and rename library files share:
// the one way a file is copied over another, the drive and folder lists, and
// the way their controls are made.

// Whether both paths name one and the same existing file, however spelt
// (another path, a link).
bool IsSameFile(const QString &a, const QString &b);

// Copies the file source byte for byte to target, replacing a file of that
// name. The bytes go into a scratch file beside the target that is then
// renamed over it, so a copy that fails half way leaves the old target whole.
// False, with nothing changed, when source is no readable regular file, when
// target is source itself, or when the target's folder cannot take the file.
bool CopyFileReplacing(const QString &source, const QString &target);

// Points the folder list at the drive chosen in the drive list; false (the
// folder list unchanged) when the drive cannot be read.
bool ShowDriveInFolderList(const vex::DriveListBox *drive, vex::DirListBox *folders);

// Points a dialog's drive and folder lists at the program folder, where
// every folder list of these dialogs starts.
void StartListsAtProgramFolder(vex::DriveListBox *drive, vex::DirListBox *folders);

// Construction helpers of the dialogs.
namespace filedialogs {

// A fixed-size dialog without minimise and maximise buttons.
Qt::WindowFlags fixedDialogFlags();

// Named controls placed in twips, as every form makes them.
using vex::button;
using vex::named;
using vex::option;

void setCaptionColor(QWidget *widget, const QColor &color);
void setBackgroundColor(QWidget *widget, const QColor &color);
// One of the system's fonts ("宋体", "楷体_GB2312") at a point size.
QFont systemFont(const QString &family, qreal pointSize);

// The colours the dialogs name.
QColor darkRed();  // &H000000C0
QColor red();      // &H000000FF
QColor darkCyan(); // &H00808000
QColor darkBlue(); // &H00800000

} // namespace filedialogs
