#pragma once

// Sets up the application the way every start of the main program needs it
// and runs the start-up chain.
int runMainProgram(int argc, char *argv[]);

// Must run before the application object exists.
void installWebEngineSettings();
