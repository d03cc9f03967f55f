/*
 * Shows message and input boxes and translates between the numeric style and answer codes and Qt's
 * widgets. Both functions first fill a RecordedBox; an installed responder answers from it before
 * any widget is made. Otherwise a modal Qt box runs, and the click is mapped back to a code
 * through the order given by BoxAnswers().
 */
#include "platform/msgbox.h"

#include "platform/seams.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vex {

namespace {
QString g_title = QStringLiteral("Vexaly");

QWidget *activeParent()
{
    // An open modal dialog comes first, so the box stands above it and not behind. With no active
    // window the result is null and the box has no parent.
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w;
}

QMessageBox::Icon qtIcon(int icon)
{
    // Icon codes are whole values, not separate flags: vbExclamation (48) holds the bits of both
    // vbCritical (16) and vbQuestion (32).
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

QList<int> BoxAnswers(int buttons)
{
    // The order matters: MsgBox() makes the first answer the default button. Unknown sets get a
    // single OK, so the list is never empty.
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

namespace {

QString captionOf(int answer)
{
    // The letter after & becomes the button's Alt shortcut.
    switch (answer) {
    case vbOK: return QStringLiteral("确定");
    case vbCancel: return QStringLiteral("取消");
    case vbAbort: return QStringLiteral("终止(&A)");
    case vbRetry: return QStringLiteral("重试(&R)");
    case vbIgnore: return QStringLiteral("忽略(&I)");
    case vbYes: return QStringLiteral("是(&Y)");
    case vbNo: return QStringLiteral("否(&N)");
    }
    return QString();
}
} // namespace

void setProgramTitle(const QString &title) { g_title = title; }
QString programTitle() { return g_title; }

int MsgBox(const QString &prompt, int style, const QString &title)
{
    RecordedBox box;
    box.kind = RecordedBox::Message;
    box.prompt = prompt;
    box.title = title.isEmpty() ? g_title : title;
    // Style 36, vbYesNo | vbQuestion, splits into buttons 4 and icon 32.
    box.buttons = msgButtons(style);
    box.icon = msgIcon(style);
    if (BoxResponder *standIn = seams().boxes)
        return standIn->answerMessage(box);

    QMessageBox mb(qtIcon(box.icon), box.title, prompt, QMessageBox::NoButton, activeParent());
    const QList<int> answers = BoxAnswers(box.buttons);
    QList<QPushButton *> buttons;
    for (int a : answers) {
        // Cancel, or the only button, takes the reject role.
        const bool isCancel = a == vbCancel || (answers.size() == 1);
        QPushButton *b = mb.addButton(captionOf(a), isCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        buttons.append(b);
    }
    mb.setDefaultButton(buttons.first());
    // Closing a box without a Cancel button answers as its last button did.
    if (!answers.contains(vbCancel))
        mb.setEscapeButton(buttons.size() == 1 ? buttons.first() : nullptr);
    mb.exec();
    // Buttons and answers were filled in step, so one index serves both: in a Yes/No/Cancel box a
    // click on No has index 1 and returns vbNo. Index -1 means no button was clicked.
    const int idx = buttons.indexOf(static_cast<QPushButton *>(mb.clickedButton()));
    if (idx < 0)
        return answers.contains(vbCancel) ? vbCancel : answers.first();
    return answers.at(idx);
}

std::optional<QString> InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    RecordedBox box;
    box.kind = RecordedBox::Input;
    box.prompt = prompt;
    box.title = title.isEmpty() ? g_title : title;
    box.defaultText = defaultText;
    if (BoxResponder *standIn = seams().boxes)
        return standIn->answerInput(box);

    QInputDialog dialog(activeParent());
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(captionOf(vbOK));
    dialog.setCancelButtonText(captionOf(vbCancel));
    // OK on an empty field returns an empty string, which callers can tell apart from a cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace vex
