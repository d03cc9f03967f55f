#pragma once

#include <QByteArray>

namespace vex {

// Call once in main() BEFORE the QApplication is constructed, in every program
// that shows a WebBrowser (and in test mains):
//
//     int main(int argc, char **argv)
//     {
//         vex::prepareWebEngine();
//         QApplication app(argc, argv);
//         ...
//     }
//
// It shares OpenGL contexts between windows (the web engine insists on this
// being decided before the application object exists) and prepares the
// engine's command line:
// - only when the process runs as root (geteuid() == 0) the Chromium sandbox is
//   switched off ("--no-sandbox" appended to QTWEBENGINE_CHROMIUM_FLAGS and
//   QTWEBENGINE_DISABLE_SANDBOX=1); Chromium refuses to start a sandbox as
//   root, and ordinary users keep theirs;
// - under the offscreen platform (QT_QPA_PLATFORM=offscreen) "--disable-gpu" is
//   appended, since there is no display to render on.
// Flags already present in the environment are kept and not repeated.
void prepareWebEngine();

// The value QTWEBENGINE_CHROMIUM_FLAGS gets from its present value; the rule
// above without touching the process.
QByteArray webEngineFlags(const QByteArray &existing, bool runningAsRoot, bool offscreen);

} // namespace vex
