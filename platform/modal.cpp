#include "platform/modal.h"

#include <QDialog>

namespace vex {

namespace {
std::function<void(QDialog *)> &runner()
{
    static std::function<void(QDialog *)> r;
    return r;
}
} // namespace

void RunModal(QDialog *dialog)
{
    if (runner())
        runner()(dialog);
    else
        dialog->exec();
}

void setModalRunner(std::function<void(QDialog *)> r) { runner() = std::move(r); }

} // namespace vex
