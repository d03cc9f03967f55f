#include "main/frmtest.h"

// Background music.

void frmTest::connectMusic()
{
}
