#include "main/frmtest.h"

// Bars, docking and move mode.

void frmTest::connectBars()
{
}
