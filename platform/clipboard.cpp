/*
 * Each call asks seams() first: an installed responder takes the place of the system clipboard,
 * which is then left untouched.
 */
#include "platform/clipboard.h"

#include "platform/seams.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vex {

QString ClipboardText()
{
    if (const ClipboardResponder *standIn = seams().clipboard)
        return standIn->read();
    return QGuiApplication::clipboard()->text();
}

void SetClipboardText(const QString &text)
{
    if (ClipboardResponder *standIn = seams().clipboard) {
        standIn->write(text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void ClearClipboard()
{
    if (ClipboardResponder *standIn = seams().clipboard) {
        // The responder has no clear of its own, so a null string stands for it.
        standIn->write(QString());
        return;
    }
    QGuiApplication::clipboard()->clear();
}

} // namespace vex
