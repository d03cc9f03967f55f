#include "main/frmtest.h"

// Auto-backup and crash recovery.

void frmTest::connectAutoBackup()
{
}
