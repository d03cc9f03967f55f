/*
 * AskOpen and AskSave differ only in the kind they hand to ask, which turns the form's kept name
 * into a request, shows the matching dialog and stores the answer back.
 */
#include "platform/commondialogstate.h"

#include "platform/dialogs.h"

namespace vex {

namespace {

std::optional<QString> ask(QWidget *parent, CommonDialogState &dialog, FileDialogRequest::Kind kind,
                           const QString &filter, const QString &title)
{
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.filter = filter;
    // initialDir stays empty, so the kept name alone decides where the dialog starts: a full path
    // leads back to its folder.
    request.fileName = dialog.FileName;
    std::optional<QString> chosen = kind == FileDialogRequest::Save ? ShowSave(parent, request)
                                                                    : ShowOpen(parent, request);
    if (chosen)
        dialog.FileName = *chosen;
    return chosen;
}

} // namespace

std::optional<QString> AskOpen(QWidget *parent, CommonDialogState &dialog, const QString &filter,
                               const QString &title)
{
    return ask(parent, dialog, FileDialogRequest::Open, filter, title);
}

std::optional<QString> AskSave(QWidget *parent, CommonDialogState &dialog, const QString &filter,
                               const QString &title)
{
    return ask(parent, dialog, FileDialogRequest::Save, filter, title);
}

} // namespace vex
