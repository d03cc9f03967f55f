#pragma once

#include "common/tassomypermit.h"

#include <QString>

namespace tassomy {

// The start permit the main program grants through vex::ini::TassomyPermit
// of the settings file: it writes the permitting value when its main
// window has come up and right before each start of this program, and the
// refusing value when its main window closes. This program only ever writes
// the refusing value. The main window uses the same two numbers.
inline constexpr int kPermitting = kTassomyPermitting;
inline constexpr int kRefusing = kTassomyRefusing;

// vex::ini::TassomyPermit's section and key.
QString permitSection();
QString permitKey();

enum class PermitAnswer {
    Granted,     // the permit was there and is now withdrawn: run
    Refused,     // the refusing value: end without a window
    NotANumber,  // not a number (also the empty text of a missing key): end
    NotWithdrawn // the refusing value could not be written: end
};

// Whether the text reads as a number, and which (blanks around it allowed,
// a sign and a decimal fraction too).
bool readPermitNumber(const QString &text, double *value);

// Reads the permit and, unless it refuses, withdraws it at once. The read and
// the write happen under the settings lock, so that of two starts that
// follow one grant closely only one can take it.
PermitAnswer TakeStartPermit(const QString &iniPath);

} // namespace tassomy
