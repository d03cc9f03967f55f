#include "main/window/frmtest.h"

#include "chrome/captionskin.h"
#include "chrome/chromeerror.h"
#include "platform/programfolder.h"

void frmTest::AttachCaptionSkin()
{
    // The caption's colours and fonts are read once, at the load: a change in
    // the settings centre shows at the next start.
    try {
        ::AttachCaptionSkin(this, MenuBar, MainWindowCaptionSkin(ReadCaptionSkinSettings(vex::IniPath())));
    } catch (const ChromeError &) {
        // Without its skin the window keeps the desktop's caption and menu bar.
    }
}
