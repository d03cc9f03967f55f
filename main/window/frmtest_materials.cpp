#include "main/window/frmtest.h"

#include "main/window/materialstab.h"
#include "main/window/operationbar.h"

#include <QGroupBox>
#include <QLineEdit>

// The materials tab is a part of its own; the window shows what it reports
// on the operation bar.
void frmTest::connectMaterials()
{
    connect(m_materials, &MaterialsTab::bannerTextChanged, m_operationBar, &OperationBar::setBanner);
    connect(m_materials, &MaterialsTab::countTextChanged, m_operationBar, &QGroupBox::setTitle);
}
