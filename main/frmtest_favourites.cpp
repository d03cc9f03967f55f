#include "main/frmtest.h"

#include "platform/files/dirlistbox.h"
#include "platform/files/filelistbox.h"
// Favourites tab: the favourites list and its buttons.

void frmTest::connectFavourites()
{
    connect(Dir1, &vex::DirListBox::Change, this, [this] { File1->setPath(Dir1->Path()); });
}
