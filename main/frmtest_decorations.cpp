#include "main/frmtest.h"

// Clock, banner and window animation.

void frmTest::connectDecorations()
{
}
