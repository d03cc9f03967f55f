#include "platform/runtimeerror.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace vex {

namespace {

QString descriptionOf(int number)
{
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case RuntimeError::BadFileName: return QStringLiteral("Bad file name or number");
    case RuntimeError::FileNotFound: return QStringLiteral("File not found");
    case RuntimeError::DeviceIoError: return QStringLiteral("Device I/O error");
    case RuntimeError::DiskFull: return QStringLiteral("Disk full");
    case RuntimeError::PermissionDenied: return QStringLiteral("Permission denied");
    case RuntimeError::PathFileAccessError: return QStringLiteral("Path/File access error");
    case RuntimeError::PathNotFound: return QStringLiteral("Path not found");
    case RuntimeError::InvalidFileFormat: return QStringLiteral("Invalid file format");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace

RuntimeError RuntimeError::fromNumber(int number)
{
    if (number == 0)
        return {};
    return {number, descriptionOf(number)};
}

RuntimeError RuntimeError::forReading(const QString &path)
{
    if (path.isEmpty())
        return fromNumber(BadFileName);
    const QFileInfo file(path);
    if (!file.exists()) {
        const QFileInfo folder(file.absolutePath());
        return fromNumber(folder.isDir() ? FileNotFound : PathNotFound);
    }
    if (file.isDir() || !file.isReadable())
        return fromNumber(PathFileAccessError);
    return fromNumber(DeviceIoError);
}

RuntimeError RuntimeError::forWriting(const QString &path)
{
    if (path.isEmpty())
        return fromNumber(BadFileName);
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return fromNumber(PathNotFound);
    if (file.isDir())
        return fromNumber(PathFileAccessError);
    // The save goes through a scratch file beside the target, so the folder
    // must be writable even when the file itself is.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return fromNumber(PermissionDenied);
    const QStorageInfo volume(folder.absoluteFilePath());
    if (volume.isValid() && volume.bytesAvailable() == 0)
        return fromNumber(DiskFull);
    return fromNumber(PathFileAccessError);
}

RuntimeError RuntimeError::unencodableText()
{
    return {InvalidProcedureCall,
            QStringLiteral("The text holds characters that the GBK code page cannot store; "
                           "save it under a name ending in rtf to keep them")};
}

QString RuntimeErrorText(const RuntimeError &error)
{
    return QStringLiteral("Error ") + QString::number(error.number) + QLatin1Char(' ') + error.description;
}

} // namespace vex
