/*
 * Passes the command line on; runMainProgram's result becomes the exit code.
 */
#include "main/startup/appstart.h"

int main(int argc, char *argv[])
{
    return runMainProgram(argc, argv);
}
