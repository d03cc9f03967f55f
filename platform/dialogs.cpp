#include "platform/dialogs.h"

#include "platform/seams.h"

#include "platform/filedialogcolumns.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

#include <algorithm>

namespace vex {

namespace {

QString startPath(const FileDialogRequest &r)
{
    if (r.fileName.isEmpty())
        return r.initialDir;
    if (QDir::isAbsolutePath(r.fileName))
        return r.fileName;
    if (r.initialDir.isEmpty())
        return r.fileName;
    return r.initialDir + QLatin1Char('/') + r.fileName;
}

// A window manager keeps an always-on-top window above every ordinary one,
// the dialogs of other windows included: a dialog opened while such a window
// is shown must stay on top as well, or it can open beneath it.
bool topmostWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        return w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &r, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, r.title, startPath(r), r.filter);
    dialog.setAcceptMode(mode);
    // As the old open dialog did, a typed name that does not exist is passed
    // on; the caller's open then reports it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setProxyModel(new FileDialogColumns(&dialog));
    if (topmostWindowShown())
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace


std::optional<QString> ShowOpen(QWidget *parent, const FileDialogRequest &request)
{
    FileDialogRequest r = request;
    r.kind = FileDialogRequest::Open;
    if (DialogResponder *standIn = seams().dialogs)
        return standIn->answerFile(r);
    return runFileDialog(parent, r, QFileDialog::AcceptOpen);
}

std::optional<QString> ShowSave(QWidget *parent, const FileDialogRequest &request)
{
    FileDialogRequest r = request;
    r.kind = FileDialogRequest::Save;
    if (DialogResponder *standIn = seams().dialogs)
        return standIn->answerFile(r);
    return runFileDialog(parent, r, QFileDialog::AcceptSave);
}

std::optional<QColor> ShowColor(QWidget *parent, const QColor &initial)
{
    if (DialogResponder *standIn = seams().dialogs)
        return standIn->answerColor(initial);
    // Every call starts with sixteen black custom colours: the dialog keeps
    // none from one call to the next.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(0, 0, 0));
    QColorDialog dialog(initial, parent);
    if (topmostWindowShown())
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace vex
