#pragma once

class QDialog;

namespace vex {

// Shows a dialog modally. The program runs the dialog's own loop; a test
// puts a runner in platform/seams.h that fills in, inspects or closes the
// window instead of waiting for a user.
void RunModal(QDialog *dialog);

} // namespace vex
