/*
 * Runs the favourites tab by passing list and button events to its ListTab. For import and export
 * the window gathers what the dialog needs, the editor or the selected entry, and opens the dialog
 * modally with itself as parent.
 */
#include "main/window/frmtest.h"

#include "main/window/listtab.h"
#include "main/window/operationbar.h"

#include "main/library/form4.h"
#include "main/library/form7.h"
#include "main/sounds/module1.h"

#include <QAction>

// Favourites tab: the favourites list and its buttons. The tab is a ListTab;
// the window shows what it reports and opens the dialogs behind 导入 and 导出.

void frmTest::connectFavourites()
{
    connect(menuSctx, &QAction::triggered, this, &frmTest::menuSctx_Click);
    connectListTab(m_favourites, &frmTest::Command19_Click, &frmTest::Command20_Click);
}

NewEffectSource frmTest::newEffectSource()
{
    // The callback lets the dialog switch the effects tab to a category. It captures the window,
    // so it must not be kept beyond the window's life.
    return {text1, [this](const QString &category) { m_effects->showCategory(category); }};
}

FavouriteExport frmTest::favouriteToExport() const
{
    // Read at the moment of the click, so the export concerns the entry selected then.
    return {m_favourites->selectedPath(), m_favourites->selectedName()};
}

void frmTest::File1_Click() { m_favourites->List_Click(); }
void frmTest::File1_DblClick() { m_favourites->List_DblClick(); }
void frmTest::File1_MouseDown(int button, int shift, int x, int y) { m_favourites->List_MouseDown(button, shift, x, y); }

void frmTest::Command16_Click() { m_favourites->Refresh_Click(); }
void frmTest::Command15_Click() { m_favourites->Rename_Click(); }
void frmTest::Command17_Click() { m_favourites->Delete_Click(); }
void frmTest::Command18_Click() { m_favourites->Save_Click(); }

void frmTest::Command19_Click()
{
    PlayWindowSound();
    Form7::ShowModal(newEffectSource(), this);
}

void frmTest::Command20_Click()
{
    PlayWindowSound();
    Form4::ShowModal(favouriteToExport(), this);
}

// The same dialog as behind Command19, without the window sound.
void frmTest::menuSctx_Click() { Form7::ShowModal(newEffectSource(), this); }
