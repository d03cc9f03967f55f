#include "main/frmtest.h"

// Edit and File menus, the toolbar and the tag templates.

void frmTest::connectEditMenus()
{
}

void frmTest::Combo3_Click()
{
}
