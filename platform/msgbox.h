#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace vex {

// Answers of a message box, with the old numbering so stored logic reads alike.
enum MsgResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Button sets and icons, combined with "|" as the old style argument was.
enum MsgStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};

constexpr int msgButtons(int style) { return style & 0x0F; }
constexpr int msgIcon(int style) { return style & 0x70; }

// The title a box shows when it is given none ("Vexaly" in the main program).
void setProgramTitle(const QString &title);
QString programTitle();

// Shows a modal message box and returns one of MsgResult.
int MsgBox(const QString &prompt, int style = vbOKOnly, const QString &title = QString());

// Shows an input box; std::nullopt when the user cancels.
std::optional<QString> InputBox(const QString &prompt, const QString &title = QString(),
                                const QString &defaultText = QString());

// One box as the user would have seen it.
struct RecordedBox
{
    enum Kind { Message, Input };
    Kind kind = Message;
    QString prompt;
    QString title;       // the title shown (program title when none was given)
    int buttons = 0;     // vbOKOnly, vbOKCancel, ...
    int icon = 0;        // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
    QString defaultText; // input boxes
};

// Test seam: while a responder is installed no window is shown; every box is
// handed to it and its answer is taken.
class BoxResponder
{
public:
    virtual ~BoxResponder() = default;
    virtual int answerMessage(const RecordedBox &box) = 0;
    virtual std::optional<QString> answerInput(const RecordedBox &box) = 0;
};

void setBoxResponder(BoxResponder *responder); // nullptr restores real boxes
BoxResponder *boxResponder();

// A responder for tests: answers from queues, records every box. A message box
// with no queued answer gets its first button (OK, Abort, Yes, Retry), which
// also ends retry loops; an input box with no queued answer is cancelled.
class ScriptedBoxes : public BoxResponder
{
public:
    ScriptedBoxes();  // installs itself
    ~ScriptedBoxes() override; // restores the previous responder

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
    BoxResponder *m_previous = nullptr;
    QList<int> m_answers;
    QList<std::optional<QString>> m_inputs;
    QList<RecordedBox> m_boxes;
};

} // namespace vex
