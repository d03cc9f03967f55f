#pragma once

#include "main/materials/materialdialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace vex {
class FileListBox;
} // namespace vex

// What the picture and the music import dialogs share: drive and folder
// lists on the left, the folder's files on the right, the clicked file's
// full path out of sight in Text1, a frame of file kinds, and the copy into
// a material folder. They stay open for the next file.
class MaterialImportDialog : public MaterialDialog
{
    Q_OBJECT

public:
    QLabel *Label1 = nullptr;
    vex::FileListBox *File1 = nullptr;
    QLineEdit *Text1 = nullptr; // full path of the clicked file, out of sight
    QGroupBox *Frame1 = nullptr; // the file kinds

    void Dir1_Change();

protected:
    MaterialImportDialog(MaterialTabLink tab, QWidget *parent);

    // Starts the lists at the program folder and connects the handlers both
    // dialogs have: the derived dialog calls it once its controls exist.
    void connectCommonHandlers();

    // Copies the clicked file into folder under the file list's name and
    // has the materials tab's list show it. A file of another
    // folder than the one clicked, or a name no library file can have, is
    // no import.
    bool importInto(const QString &folder);
};
