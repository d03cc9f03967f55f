/*
 * Finds the number and Chinese text for a failed file command by inspecting the path, not the
 * failed call's own error. Both path checks return at the first cause that fits, so the order of
 * the tests decides which number is shown. Each ends in a catch-all, so neither returns an empty
 * error.
 */
#include "platform/runtimeerror.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace vex {

namespace {

QString descriptionOf(int number)
{
    // The wording a Chinese desktop's run time gives for each number.
    switch (number) {
    case RuntimeError::InvalidProcedureCall: return QStringLiteral("无效的过程调用或参数");
    case RuntimeError::BadFileName: return QStringLiteral("错误的文件名或号码");
    case RuntimeError::FileNotFound: return QStringLiteral("文件未找到");
    case RuntimeError::DeviceIoError: return QStringLiteral("设备 I/O 错误");
    case RuntimeError::DiskFull: return QStringLiteral("磁盘已满");
    case RuntimeError::PermissionDenied: return QStringLiteral("拒绝的权限");
    case RuntimeError::PathFileAccessError: return QStringLiteral("路径/文件访问错误");
    case RuntimeError::PathNotFound: return QStringLiteral("路径未找到");
    case RuntimeError::InvalidFileFormat: return QStringLiteral("无效的文件格式");
    default: return QStringLiteral("应用程序定义或对象定义错误");
    }}

} // namespace

RuntimeError RuntimeError::fromNumber(int number)
{
    // Zero means no failure: the default object keeps isError() false and skips the fallback text.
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
        // With /a missing, /a/b.txt gives 76; with /a there but no b.txt, 53.
        const QFileInfo folder(file.absolutePath());
        return fromNumber(folder.isDir() ? FileNotFound : PathNotFound);
    }
    if (file.isDir() || !file.isReadable())
        return fromNumber(PathFileAccessError);
    // A readable file ends here too, so this result alone does not prove that reading fails.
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
    // A target that does not exist yet is no error here, since a save may create it.
    if (file.isDir())
        return fromNumber(PathFileAccessError);
    // The save goes through a scratch file beside the target, so the folder
    // must be writable even when the file itself is.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return fromNumber(PermissionDenied);
    const QStorageInfo volume(folder.absoluteFilePath());
    // Only exactly zero free bytes count as full; one byte left falls through to 75.
    if (volume.isValid() && volume.bytesAvailable() == 0)
        return fromNumber(DiskFull);
    return fromNumber(PathFileAccessError);
}

RuntimeError RuntimeError::unencodableText()
{
    // Built directly because fromNumber(5) would give the general wording.
    return {InvalidProcedureCall,
            QStringLiteral("文本中有 GBK 代码页无法保存的字符；要保留这些字符，请以 rtf 结尾的文件名保存")};
}

QString RuntimeErrorText(const RuntimeError &error)
{
    return QStringLiteral("Error ") + QString::number(error.number) + QLatin1Char(' ') + error.description;
}

} // namespace vex
