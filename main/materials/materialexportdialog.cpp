#include "main/materials/materialexportdialog.h"

#include "main/window/frmtest.h"
#include "main/sounds/module1.h"
#include "main/library/filedialogs.h"
#include "platform/files/dirlistbox.h"
#include "platform/msgbox.h"

#include <QLineEdit>
#include <QPushButton>

MaterialExportDialog::MaterialExportDialog(frmTest *mainWindow, QWidget *parent)
    : MaterialDialog(mainWindow, parent)
{
}

void MaterialExportDialog::connectCommonHandlers()
{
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
    if (!ExportSelectedMaterial(m_main, Text3->text())) {
        vex::MsgBox(failureMessage, vex::vbOKOnly | vex::vbExclamation);
        return;
    }
    accept();
}
