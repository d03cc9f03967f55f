#pragma once

class frmTest;

// Colours the full main window from the three colour keys of the settings
// file (read afresh at every call) and dresses its buttons and tab panels in
// the pictures of the preset whose button colour is stored. A stored value
// it cannot use is reported, and the three keys are reset to the system
// colours for the next call; nothing reaches the caller.
void ApplyColorScheme(frmTest *window);

// The same on the main window, which is loaded first when it is not yet.
void ApplyColorScheme();
