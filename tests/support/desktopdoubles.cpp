/*
 * Answers the program's boxes, dialogs and launches from what a test queued, recording each
 * request first. Queues are consumed front to back, one entry per request, and an empty one falls
 * back to a fixed default.
 */
#include "tests/support/desktopdoubles.h"

namespace vex {

QStringList ScriptedBoxes::prompts() const
{
    QStringList out;
    for (const RecordedBox &b : m_boxes)
        out << b.prompt;
    return out;
}

int ScriptedBoxes::answerMessage(const RecordedBox &box)
{
    m_boxes.append(box);
    // Runs before the queue is looked at, so an answer queued inside onBox serves this very box.
    if (onBox)
        onBox(box);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return BoxAnswers(box.buttons).first();
}

std::optional<QString> ScriptedBoxes::answerInput(const RecordedBox &box)
{
    m_boxes.append(box);
    if (onBox)
        onBox(box);
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::answerFile(const FileDialogRequest &request)
{
    m_requests.append(request);
    if (m_files.isEmpty())
        return std::nullopt;
    return m_files.takeFirst();
}

std::optional<QColor> ScriptedDialogs::answerColor(const QColor &)
{
    ++m_colorRequests;
    if (m_colors.isEmpty())
        return std::nullopt;
    return m_colors.takeFirst();
}

bool RecordingLauncher::answerLaunch(const LaunchRecord &record)
{
    m_launches.append(record);
    if (record.kind == LaunchRecord::Shell)
        return shellSucceeds;
    return IsRunnableFile(record.program);
}

} // namespace vex
