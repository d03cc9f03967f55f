#pragma once

#include <QtGlobal>

#include <functional>

class QDialog;

namespace vex {

class BoxResponder;
class ClipboardResponder;
class DialogResponder;
class LaunchResponder;
class ScreenSampler;

// The places where the program meets the user's desktop in a way a test has
// to take over: boxes and dialogs that would wait for a person, programs and
// pages that would open on the desktop, the shared clipboard, the screen's
// pixels, a dialog's own modal loop, the sound card. Each stands empty (the
// real desktop) unless a test puts a stand-in there (tests/support/
// desktopdoubles.h); the program itself never fills them.
struct Seams
{
    BoxResponder *boxes = nullptr;       // MsgBox, InputBox
    DialogResponder *dialogs = nullptr;  // open, save and colour dialogs
    LaunchResponder *launcher = nullptr; // program starts and pages opened
    ClipboardResponder *clipboard = nullptr;
    ScreenSampler *screen = nullptr;     // cursor and screen pixels
    std::function<void(QDialog *)> modalRunner; // RunModal
    bool playersMuted = false;           // every MciPlayer
    // How long after its start a failing end of the desktop's opener counts
    // as a failure to open (later, the opener was the browser itself).
    qint64 openerVerdictMs = 30000;
};

Seams &seams();

} // namespace vex
