#pragma once

#include <functional>

class QDialog;

namespace kelvaro {

// Shows a dialog modally. Tests install a runner that fills in and presses the
// dialog's controls instead of waiting for a user; without one, exec() runs.
using ModalRunner = std::function<void(QDialog &dialog)>;

void setModalRunner(ModalRunner runner); // an empty runner restores exec()
void RunModal(QDialog &dialog);

} // namespace kelvaro
