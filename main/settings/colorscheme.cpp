#include "main/settings/colorscheme.h"

// The colour scheme comes with the settings centre.
void ApplyColorScheme(frmTest *) {}

void ApplyColorScheme() {}
