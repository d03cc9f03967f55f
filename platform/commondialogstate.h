#pragma once

#include <QString>

#include <optional>

class QWidget;

// A common dialog of a form keeps its properties between uses: the next
// open or save starts from the name the last one chose.
struct CommonDialogState
{
    QString objectName;
    QString FileName;
};

namespace vex {

// The open or the save dialog over a form's dialog: it starts from the name
// kept there and keeps the one chosen. A cancel is a missing choice and
// leaves the kept name as it was.
std::optional<QString> AskOpen(QWidget *parent, CommonDialogState &dialog, const QString &filter,
                               const QString &title);
std::optional<QString> AskSave(QWidget *parent, CommonDialogState &dialog, const QString &filter,
                               const QString &title);

} // namespace vex
