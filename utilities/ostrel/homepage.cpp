#include "utilities/ostrel/homepage.h"

#include "common/addresses.h"
#include "platform/launcher.h"
#include "utilities/ostrel/form1.h"

namespace ostrel {

void OpenHomePage()
{
    vex::ShellOpen(vex::HomePageAddress());
}

int RunHomePageLauncher()
{
    // Form1 unloads itself while it loads, so it is never shown and nothing
    // waits for an event loop.
    Form1 form;
    form.Form_Load();
    return 0;
}

} // namespace ostrel
