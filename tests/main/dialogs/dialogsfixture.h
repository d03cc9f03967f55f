#pragma once

#include "tests/main/loadedmainwindow.h"

#include <QDialog>

#include <functional>

// A loaded main window per test case with a modal runner that hands each
// modal dialog to the test instead of waiting for a user.
class DialogsFixture : public LoadedMainWindow
{
public:
    // Runs every modal dialog of type D through act (shown, so that a close
    // is seen as the dialog going away); other dialogs are left unanswered.
    template<typename D>
    void onModal(std::function<void(D &)> act)
    {
        runModalsWith([act](QDialog *d) {
            if (auto *dialog = qobject_cast<D *>(d)) {
                dialog->show();
                act(*dialog);
                dialog->hide();
            }
        });
    }
};
