/*
 * Sets up a dialog tied to the main window; its Command2 handler plays a sound, then rejects.
 */
#include "main/tools/materialdialog.h"

#include "main/frmtest.h"
#include "main/module1.h"
#include "main/tools/filedialogs.h"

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
