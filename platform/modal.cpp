/*
 * Uses the installed runner if any, else blocks in exec(), whose result is dropped.
 */
#include "platform/modal.h"

#include "platform/seams.h"

#include <QDialog>

namespace vex {

void RunModal(QDialog *dialog)
{
    if (const auto &runner = seams().modalRunner)
        runner(dialog);
    else
        dialog->exec();
}

} // namespace vex
