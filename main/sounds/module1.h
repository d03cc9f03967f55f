#pragma once

// Operation sounds from the sound set chosen in the settings centre. The set
// is read at every sound, so a change applies to the very next one. Without
// an application object there are no players, and the sounds stay silent.
void PlayButtonSound();
void PlayOpenSound();
void PlayMenuSound();
void PlayWindowSound();
void PlayRefreshSound();

// The typing sound; its caller decides whether typing sounds are on.
void PlayTypingSound();
