#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vex {

namespace {
FakeClipboard *g_fake = nullptr;
}

QString ClipboardText()
{
    if (g_fake)
        return g_fake->text;
    return QGuiApplication::clipboard()->text();
}

void SetClipboardText(const QString &text)
{
    if (g_fake) {
        g_fake->text = text;
        ++g_fake->writes;
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void ClearClipboard()
{
    if (g_fake) {
        g_fake->text.clear();
        ++g_fake->writes;
        return;
    }
    QGuiApplication::clipboard()->clear();
}

FakeClipboard::FakeClipboard()
    : m_previous(g_fake)
{
    g_fake = this;
}

FakeClipboard::~FakeClipboard() { g_fake = m_previous; }

} // namespace vex
