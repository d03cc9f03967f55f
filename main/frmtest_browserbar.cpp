#include "main/frmtest.h"

// The browser bar over the local preview.

void frmTest::connectBrowserBar()
{
}
