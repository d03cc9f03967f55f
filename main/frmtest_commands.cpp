#include "main/frmtest.h"

#include <QAction>

// Window and program commands of the menus.

void frmTest::connectCommands()
{
    // 退出 closes the window, which asks first like every other close.
    connect(menuExit, &QAction::triggered, this, [this] { close(); });
}
