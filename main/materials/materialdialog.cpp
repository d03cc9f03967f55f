/*
 * Keeps the link to the materials tab for the import and export dialogs and closes them from
 * Command2.
 */
#include "main/materials/materialdialog.h"

#include "main/library/filehelpers.h"
#include "main/sounds/module1.h"

MaterialDialog::MaterialDialog(MaterialTabLink tab, QWidget *parent)
    : QDialog(parent, filedialogs::fixedDialogFlags())
    , m_tab(std::move(tab))
{
}

void MaterialDialog::Command2_Click()
{
    PlayButtonSound();
    reject();
}
