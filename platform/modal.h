#pragma once

#include <functional>

class QDialog;

namespace vex {

// Shows a dialog modally. The program runs the dialog's own loop; tests
// install a runner that fills in, inspects or closes the window instead of
// waiting for a user.
void RunModal(QDialog *dialog);
// An empty function restores the dialog's own loop.
void setModalRunner(std::function<void(QDialog *)> runner);

} // namespace vex
