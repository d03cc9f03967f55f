#include "main/frmtest.h"

void frmTest::AttachCaptionSkin()
{
    // The skinned caption comes with the chrome kit; until then the window
    // keeps the desktop's own caption and menu bar.
}
