#include "main/frmtest.h"

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
// Materials tab: music and picture materials.

void frmTest::connectMaterials()
{
    connect(Dir3, &vex::DirListBox::Change, this, [this] { File3->setPath(Dir3->Path()); });
}

void frmTest::Combo2_Click()
{
}
