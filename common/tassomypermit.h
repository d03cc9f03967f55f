#pragma once

// The start permit of the effect keyword search, key pnod of section 自动备份:
// the main window grants one start, the search program takes it.
inline constexpr int kTassomyPermitting = 1;
inline constexpr int kTassomyRefusing = 0;
