#include "main/window/frmtest.h"

#include "main/window/listtab.h"
#include "main/window/operationbar.h"

#include "common/companions.h"
#include "common/settingskeys.h"
#include "main/library/formzy.h"
#include "main/library/libraryfiles.h"
#include "main/sounds/module1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Effect library tab: the category box, the effect list and its buttons. The
// tab is a ListTab; the window shows what it reports and opens what lies
// behind 转移 and 查找.

void frmTest::connectListTab(ListTab *tab, void (frmTest::*bottomLeft)(), void (frmTest::*bottomRight)())
{
    connect(tab, &ListTab::nameShown, m_operationBar, &OperationBar::setBanner);
    connect(tab, &ListTab::countShown, this, [this](int count) { m_operationBar->setTitle(LibraryCountText(count)); });
    connect(tab, &ListTab::previewRequested, this, &frmTest::Command4_Click);
    connect(tab, &ListTab::outsidePreviewRequested, this, &frmTest::Command1_Click);
    connect(tab, &ListTab::bottomLeftClicked, this, bottomLeft);
    connect(tab, &ListTab::bottomRightClicked, this, bottomRight);
}

void frmTest::connectLibrary()
{
    connectListTab(m_effects, &frmTest::Command26_Click, &frmTest::Command22_Click);
}

EffectMove frmTest::effectToMove()
{
    return {m_effects->selectedPath(), m_effects->selectedName(),
            [this](const QString &category) { m_effects->showCategory(category); }};
}

void frmTest::Combo1_Click() { m_effects->Combo_Click(); }
void frmTest::File2_Click() { m_effects->List_Click(); }
void frmTest::File2_DblClick() { m_effects->List_DblClick(); }
void frmTest::File2_MouseDown(int button, int shift, int x, int y) { m_effects->List_MouseDown(button, shift, x, y); }

void frmTest::Command12_Click() { m_effects->Refresh_Click(); }
void frmTest::Command23_Click() { m_effects->Delete_Click(); }
void frmTest::Command24_Click() { m_effects->Save_Click(); }
void frmTest::Command25_Click() { m_effects->Rename_Click(); }

void frmTest::Command26_Click()
{
    PlayWindowSound();
    Formzy::ShowModal(effectToMove(), this);
}

void frmTest::Command22_Click()
{
    PlayWindowSound();
    // Without a permit the search program ends on its own at once; a
    // settings file that cannot be written is no reason to keep it from
    // trying, as at the window's load.
    vex::ini::storeIfPossible(vex::ini::TassomyPermit, kTassomyPermitting);
    vex::StartCompanion(vex::Companion::KeywordSearch);
}
