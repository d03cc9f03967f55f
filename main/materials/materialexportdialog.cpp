/*
 * Copies the selected material into the folder named in Text3, keeping the name shown in the tab's
 * list. A derived dialog creates its controls, calls connectCommonHandlers, and later calls
 * exportSelected from its 确定 handler.
 */
#include "main/materials/materialexportdialog.h"

#include "main/library/filehelpers.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"
#include "platform/files/dirlistbox.h"
#include "platform/msgbox.h"

#include <QLineEdit>
#include <QPushButton>

MaterialExportDialog::MaterialExportDialog(MaterialTabLink tab, QWidget *parent)
    : MaterialDialog(std::move(tab), parent)
{
}

void MaterialExportDialog::connectCommonHandlers()
{
    // The lists need a folder before Form_Load copies Dir1's path into Text3.
    StartListsAtProgramFolder(Drive1, Dir1);
    connect(Dir1, &vex::DirListBox::Change, this, &MaterialExportDialog::Dir1_Change);
    connect(Command2, &QPushButton::clicked, this, &MaterialDialog::Command2_Click);
    Form_Load();
}

void MaterialExportDialog::Form_Load() { Text3->setText(Dir1->Path()); }

void MaterialExportDialog::Dir1_Change() { Text3->setText(Dir1->Path()); }

void MaterialExportDialog::exportSelected(const QString &failureMessage)
{
    PlayButtonSound();
    if (!copySelectedInto(Text3->text())) {
        vex::MsgBox(failureMessage, vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    accept();
}

bool MaterialExportDialog::copySelectedInto(const QString &folder) const
{
    const QString name = m_tab.name();
    const QString source = m_tab.path();
    // With nothing selected the source is empty, and a name that is not a plain file name is
    // refused before it is joined to the folder.
    if (source.isEmpty() || !IsPlainFileName(name))
        return false;
    return CopyFileReplacing(source, JoinLibraryPath(folder, name));
}
