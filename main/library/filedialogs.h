#pragma once

// Wires the main window's effect tabs to their dialogs (move, new effect,
// export).
void installFileDialogHooks();
