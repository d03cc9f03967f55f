/*
 * Gives callers a reference to one shared openers object.
 */
#include "main/startup/mainwindows.h"

MainWindowOpeners &mainWindowOpeners()
{
    static MainWindowOpeners openers;
    return openers;
}
