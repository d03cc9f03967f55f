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

// A stand-in for the user (platform/seams.h): while one is installed no
// window is shown; every box is handed to it and its answer is taken.
class BoxResponder
{
public:
    virtual ~BoxResponder() = default;
    virtual int answerMessage(const RecordedBox &box) = 0;
    virtual std::optional<QString> answerInput(const RecordedBox &box) = 0;
};

// The answers of a box's buttons, in the order they stand (vbOKCancel:
// vbOK, vbCancel).
QList<int> BoxAnswers(int buttons);

} // namespace vex
