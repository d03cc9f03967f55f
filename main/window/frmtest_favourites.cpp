#include "main/window/frmtest.h"

#include "main/window/listtab.h"

#include "main/library/form4.h"
#include "main/library/form7.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>

// Favourites tab: the favourites list and its buttons. The tab is a ListTab;
// the window shows what it reports and opens the dialogs behind 导入 and 导出.

void frmTest::connectFavourites()
{
    connect(menuSctx, &QAction::triggered, this, &frmTest::menuSctx_Click);
    connect(m_favourites, &ListTab::nameShown, Text5, &QLineEdit::setText);
    connect(m_favourites, &ListTab::countShown, this, [this](int count) { Frame1->setTitle(LibraryCountText(count)); });
    connect(m_favourites, &ListTab::previewRequested, this, &frmTest::Command4_Click);
    connect(m_favourites, &ListTab::outsidePreviewRequested, this, &frmTest::Command1_Click);
    connect(m_favourites, &ListTab::bottomLeftClicked, this, &frmTest::Command19_Click);
    connect(m_favourites, &ListTab::bottomRightClicked, this, &frmTest::Command20_Click);
}

NewEffectSource frmTest::newEffectSource()
{
    return {text1, [this](const QString &category) { m_effects->showCategory(category); }};
}

FavouriteExport frmTest::favouriteToExport() const
{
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

void frmTest::menuSctx_Click() { Form7::ShowModal(newEffectSource(), this); }
