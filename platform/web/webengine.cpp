/*
 * Builds the engine's flag string and puts it into the process environment. prepareWebEngine
 * gathers the facts about the process and passes them to webEngineFlags, which only computes a
 * value; the result is written back only where it differs.
 */
#include "platform/web/webengine.h"

#include <QCoreApplication>
#include <QList>

#include <unistd.h>

namespace vex {

namespace {
void appendFlag(QByteArray &flags, const QByteArray &flag)
{
    // Compares whole words, so a longer flag such as "--disable-gpu-compositing" does not pass for
    // "--disable-gpu".
    const QList<QByteArray> present = flags.simplified().split(' ');
    if (present.contains(flag))
        return;
    flags = flags.trimmed();
    if (!flags.isEmpty())
        flags += ' ';
    flags += flag;
}
} // namespace

QByteArray webEngineFlags(const QByteArray &existing, bool runningAsRoot, bool offscreen)
{
    QByteArray flags = existing;
    if (runningAsRoot)
        appendFlag(flags, "--no-sandbox");
    if (offscreen)
        appendFlag(flags, "--disable-gpu");
    return flags;
}

void prepareWebEngine()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    const bool root = ::geteuid() == 0;
    const bool offscreen = qgetenv("QT_QPA_PLATFORM").trimmed() == "offscreen";
    const QByteArray before = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QByteArray after = webEngineFlags(before, root, offscreen);
    // With nothing to add, an unset variable stays unset.
    if (after != before)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", after);
    if (root)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace vex
