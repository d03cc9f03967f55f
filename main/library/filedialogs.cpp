/*
 * Installs three callbacks on the main window; each looks up frmTest::instance() only when it runs
 * and opens its dialog for that window.
 */
#include "main/library/filedialogs.h"

#include "main/library/form4.h"
#include "main/library/form7.h"
#include "main/library/formzy.h"
#include "main/window/frmtest.h"

void installFileDialogHooks()
{
    frmTest::setMoveEffectDialogHook([] { Formzy::ShowModal(frmTest::instance()); });
    frmTest::setNewEffectDialogHook([] { Form7::ShowModal(frmTest::instance()); });
    frmTest::setExportFavouriteDialogHook([] { Form4::ShowModal(frmTest::instance()); });
}
