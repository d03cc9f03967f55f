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

// Test seam: while installed, no dialog is shown.
class DialogResponder
{
public:
    virtual ~DialogResponder() = default;
    virtual std::optional<QString> answerFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> answerColor(const QColor &initial) = 0;
};

void setDialogResponder(DialogResponder *responder);

// Answers from queues and records every request; an empty queue cancels.
class ScriptedDialogs : public DialogResponder
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void queueFile(const std::optional<QString> &path) { m_files.append(path); }
    void queueColor(const std::optional<QColor> &color) { m_colors.append(color); }
    const QList<FileDialogRequest> &fileRequests() const { return m_requests; }
    int colorRequests() const { return m_colorRequests; }

    std::optional<QString> answerFile(const FileDialogRequest &request) override;
    std::optional<QColor> answerColor(const QColor &initial) override;

private:
    DialogResponder *m_previous = nullptr;
    QList<std::optional<QString>> m_files;
    QList<std::optional<QColor>> m_colors;
    QList<FileDialogRequest> m_requests;
    int m_colorRequests = 0;
};

} // namespace vex
