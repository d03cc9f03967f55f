#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vex {

// What a file dialog is asked: the old common dialog's properties.
struct FileDialogRequest
{
    enum Kind { Open, Save };
    Kind kind = Open;
    QString title;
    QString filter;      // "网页文件 (*.htm *.html);;所有文件 (*)"
    QString initialDir;
    QString fileName;    // preset name
};

// Open, save and colour dialogs. A cancel is a missing choice (std::nullopt):
// callers keep their previous file name.
std::optional<QString> ShowOpen(QWidget *parent, const FileDialogRequest &request);
std::optional<QString> ShowSave(QWidget *parent, const FileDialogRequest &request);
std::optional<QColor> ShowColor(QWidget *parent, const QColor &initial);

// A stand-in for the user (platform/seams.h): while one is installed, no
// dialog is shown.
class DialogResponder
{
public:
    virtual ~DialogResponder() = default;
    virtual std::optional<QString> answerFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> answerColor(const QColor &initial) = 0;
};

} // namespace vex
