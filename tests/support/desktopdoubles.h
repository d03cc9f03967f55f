#pragma once

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/msgbox.h"
#include "platform/screensampler.h"
#include "platform/seams.h"
#include "tests/support/desktopdoubles.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace vex::test {

// Puts a stand-in into one of the program's seams (platform/seams.h) for as
// long as it lives, and gives the seam back as it was. Every double below
// takes its seam this way; a test takes the plain ones (the modal runner,
// the mute, the opener's verdict time) the same way:
//     vex::test::TakeOver mute(vex::seams().playersMuted, true);
template<typename T>
class TakeOver
{
public:
    TakeOver(T &seam, T standIn)
        : m_seam(seam)
        , m_previous(std::exchange(seam, std::move(standIn)))
    {
    }
    ~TakeOver() { m_seam = std::move(m_previous); }
    TakeOver(const TakeOver &) = delete;
    TakeOver &operator=(const TakeOver &) = delete;

private:
    T &m_seam;
    T m_previous;
};

// Silences every player of the test program for the test object's life.
struct MutedPlayers : TakeOver<bool>
{
    MutedPlayers() : TakeOver(seams().playersMuted, true) {}
};

// Runs each modal dialog through a test's function instead of its own loop.
struct ModalRunner : TakeOver<std::function<void(QDialog *)>>
{
    explicit ModalRunner(std::function<void(QDialog *)> runner) : TakeOver(seams().modalRunner, std::move(runner)) {}
};

} // namespace vex::test

namespace vex {

// Answers boxes from queues and records every box. A message box with no
// queued answer gets its first button (OK, Abort, Yes, Retry), which also
// ends retry loops; an input box with no queued answer is cancelled.
class ScriptedBoxes : public BoxResponder
{
public:
    void queueAnswer(int answer) { m_answers.append(answer); }
    void queueInput(const std::optional<QString> &text) { m_inputs.append(text); }

    const QList<RecordedBox> &boxes() const { return m_boxes; }
    QStringList prompts() const;
    void clear() { m_boxes.clear(); }

    // Called for each box before it is answered (may queue answers, inspect windows).
    std::function<void(const RecordedBox &)> onBox;

    int answerMessage(const RecordedBox &box) override;
    std::optional<QString> answerInput(const RecordedBox &box) override;

private:
    test::TakeOver<BoxResponder *> m_seat{seams().boxes, this};
    QList<int> m_answers;
    QList<std::optional<QString>> m_inputs;
    QList<RecordedBox> m_boxes;
};

// Answers file and colour dialogs from queues and records every request; an
// empty queue cancels.
class ScriptedDialogs : public DialogResponder
{
public:
    void queueFile(const std::optional<QString> &path) { m_files.append(path); }
    void queueColor(const std::optional<QColor> &color) { m_colors.append(color); }
    const QList<FileDialogRequest> &fileRequests() const { return m_requests; }
    int colorRequests() const { return m_colorRequests; }

    std::optional<QString> answerFile(const FileDialogRequest &request) override;
    std::optional<QColor> answerColor(const QColor &initial) override;

private:
    test::TakeOver<DialogResponder *> m_seat{seams().dialogs, this};
    QList<std::optional<QString>> m_files;
    QList<std::optional<QColor>> m_colors;
    QList<FileDialogRequest> m_requests;
    int m_colorRequests = 0;
};

// Records every launch. By default a start succeeds when the resolved file
// exists and is executable (so the working-folder rule is exercised for
// real), and every shell open succeeds.
class RecordingLauncher : public LaunchResponder
{
public:
    bool answerLaunch(const LaunchRecord &record) override;
    const QList<LaunchRecord> &launches() const { return m_launches; }
    bool shellSucceeds = true;

private:
    test::TakeOver<LaunchResponder *> m_seat{seams().launcher, this};
    QList<LaunchRecord> m_launches;
};

// A clipboard of the test's own: the desktop's is shared with everything
// else running.
class FakeClipboard : public ClipboardResponder
{
public:
    QString read() const override { return text; }
    void write(const QString &newText) override
    {
        text = newText;
        ++writes;
    }
    QString text;
    int writes = 0;

private:
    test::TakeOver<ClipboardResponder *> m_seat{seams().clipboard, this};
};

} // namespace vex
