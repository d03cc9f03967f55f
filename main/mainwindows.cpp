/*
 * Hands out one shared MainWindowOpeners by reference, built on the first call.
 */
#include "main/mainwindows.h"

MainWindowOpeners &mainWindowOpeners()
{
    static MainWindowOpeners openers;
    return openers;
}
