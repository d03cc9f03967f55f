#include "platform/msgbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace vex {

namespace {
QString g_title = QStringLiteral("Vexaly");
BoxResponder *g_responder = nullptr;

QWidget *activeParent()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w;
}

QMessageBox::Icon qtIcon(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QList<int> answersOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

QString captionOf(int answer)
{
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
void setBoxResponder(BoxResponder *responder) { g_responder = responder; }
BoxResponder *boxResponder() { return g_responder; }

int MsgBox(const QString &prompt, int style, const QString &title)
{
    RecordedBox box;
    box.kind = RecordedBox::Message;
    box.prompt = prompt;
    box.title = title.isEmpty() ? g_title : title;
    box.buttons = msgButtons(style);
    box.icon = msgIcon(style);
    if (g_responder)
        return g_responder->answerMessage(box);

    QMessageBox mb(qtIcon(box.icon), box.title, prompt, QMessageBox::NoButton, activeParent());
    const QList<int> answers = answersOf(box.buttons);
    QList<QPushButton *> buttons;
    for (int a : answers) {
        const bool isCancel = a == vbCancel || (answers.size() == 1);
        QPushButton *b = mb.addButton(captionOf(a), isCancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        buttons.append(b);
    }
    mb.setDefaultButton(buttons.first());
    // Closing a box without a Cancel button answers as its last button did.
    if (!answers.contains(vbCancel))
        mb.setEscapeButton(buttons.size() == 1 ? buttons.first() : nullptr);
    mb.exec();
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
    if (g_responder)
        return g_responder->answerInput(box);

    QInputDialog dialog(activeParent());
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(captionOf(vbOK));
    dialog.setCancelButtonText(captionOf(vbCancel));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

ScriptedBoxes::ScriptedBoxes()
    : m_previous(g_responder)
{
    g_responder = this;
}

ScriptedBoxes::~ScriptedBoxes()
{
    g_responder = m_previous;
}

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
    if (onBox)
        onBox(box);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return answersOf(box.buttons).first();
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

} // namespace vex
