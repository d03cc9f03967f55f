/*
 * Copies a file picked from the folder lists into a material folder and has the materials tab
 * reread that folder. Changing the folder refills File1, and importInto takes the source path from
 * Text1 but the target name from File1.
 */
#include "main/materials/materialimportdialog.h"

#include "main/library/filehelpers.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/files/drivelistbox.h"
#include "platform/files/filelistbox.h"

#include <QLineEdit>
#include <QPushButton>

MaterialImportDialog::MaterialImportDialog(MaterialTabLink tab, QWidget *parent)
    : MaterialDialog(std::move(tab), parent)
{
}

void MaterialImportDialog::connectCommonHandlers()
{
    StartListsAtProgramFolder(Drive1, Dir1);
    // Set by hand, because Dir1_Change is not connected yet.
    File1->setPath(Dir1->Path());
    connect(Dir1, &vex::DirListBox::Change, this, &MaterialImportDialog::Dir1_Change);
    connect(Command2, &QPushButton::clicked, this, &MaterialDialog::Command2_Click);
}

void MaterialImportDialog::Dir1_Change()
{
    PlayOpenSound();
    File1->setPath(Dir1->Path());
}

bool MaterialImportDialog::importInto(const QString &folder)
{
    const QString name = File1->FileName();
    // After a folder change File1 may have no selection while Text1 still holds the old path; the
    // name test stops that.
    if (!m_tab.servesATab() || Text1->text().isEmpty() || !IsPlainFileName(name))
        return false;
    if (!CopyFileReplacing(Text1->text(), JoinLibraryPath(folder, name)))
        return false;
    return m_tab.reread(folder);
}
