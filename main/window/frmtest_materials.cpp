#include "main/window/frmtest.h"

#include "main/window/materialstab.h"

#include <QGroupBox>
#include <QLineEdit>

// The materials tab is a part of its own; the window shows what it reports
// on the operation bar.
void frmTest::connectMaterials()
{
    connect(m_materials, &MaterialsTab::bannerTextChanged, Text5, &QLineEdit::setText);
    connect(m_materials, &MaterialsTab::countTextChanged, Frame1, &QGroupBox::setTitle);
}
