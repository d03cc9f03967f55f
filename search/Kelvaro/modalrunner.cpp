/*
 * Sends modal dialogs through one replaceable function shared by the whole process, with
 * QDialog::exec as the fallback.
 */
#include "search/Kelvaro/modalrunner.h"

#include <QDialog>

namespace kelvaro {

namespace {
ModalRunner &runner()
{
    static ModalRunner installed;
    return installed;
}
} // namespace

void setModalRunner(ModalRunner r)
{
    runner() = std::move(r);
}

void RunModal(QDialog &dialog)
{
    if (runner())
        runner()(dialog);
    else
        dialog.exec();
}

} // namespace kelvaro
