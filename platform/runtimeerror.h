#pragma once

#include <QString>

namespace vex {

// A failure as the old run time reported it: a number and its text, in the
// words a Chinese desktop gives.
// The messages that show "Error <number> <description>" take both from here,
// so a failure reads the same wherever it is shown.
struct RuntimeError
{
    int number = 0;
    QString description;

    bool isError() const { return number != 0; }

    // The run time's own numbers for the failures our file commands meet.
    static constexpr int InvalidProcedureCall = 5;
    static constexpr int BadFileName = 52;
    static constexpr int FileNotFound = 53;
    static constexpr int DeviceIoError = 57;
    static constexpr int DiskFull = 61;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathFileAccessError = 75;
    static constexpr int PathNotFound = 76;
    static constexpr int InvalidFileFormat = 321;

    // The error of that number with the run time's text for it.
    static RuntimeError fromNumber(int number);

    // Why reading the file failed (or would fail), judged from the file
    // system as it stands now: a missing folder, a missing file, a folder in
    // place of the file, no read permission.
    static RuntimeError forReading(const QString &path);
    // The same for writing the file.
    static RuntimeError forWriting(const QString &path);
    // A plain-text save whose text the GBK code page cannot hold.
    static RuntimeError unencodableText();
};

// "Error 53 文件未找到": the form every message puts after its own words.
QString RuntimeErrorText(const RuntimeError &error);

} // namespace vex
