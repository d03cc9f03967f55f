#include "main/materials/materialdialog.h"

#include "main/window/frmtest.h"
#include "main/sounds/module1.h"
#include "main/library/filedialogs.h"

MaterialDialog::MaterialDialog(frmTest *mainWindow, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_main(mainWindow)
{
}

void MaterialDialog::Command2_Click()
{
    PlayButtonSound();
    reject();
}
