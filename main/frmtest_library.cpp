#include "main/frmtest.h"

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
// Effect library tab: the category box, the effect list and its buttons.

void frmTest::connectLibrary()
{
    // The effect list follows its folder list.
    connect(Dir2, &vex::DirListBox::Change, this, [this] { File2->setPath(Dir2->Path()); });
}

void frmTest::Combo1_Click()
{
}
