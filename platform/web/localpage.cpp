#include "platform/web/localpage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace vex {

namespace {
// Handed-over content travels as a data address, which the engine caps at
// 2 MB after percent-encoding (up to three characters a byte).
constexpr qint64 kMaxHandOver = 600 * 1024;
// The engine looks for a meta charset in the first 1024 bytes; a little more
// here costs nothing and never overrides a declaration it would see.
constexpr int kMetaScan = 4096;

bool isAscii(const QByteArray &bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    Q_UNUSED(text);
    return !utf8.hasError();
}

QByteArray mimeOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm" || suffix == u"html" || suffix == u"shtml" || suffix == u"hta")
        return QByteArrayLiteral("text/html");
    if (suffix == u"txt" || suffix == u"text" || suffix == u"log" || suffix == u"ini")
        return QByteArrayLiteral("text/plain");
    return QByteArray();
}
} // namespace

QByteArray undeclaredCharset(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QByteArray();
    if (isAscii(bytes))
        return QByteArray();
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset\\s*="),
                                         QRegularExpression::CaseInsensitiveOption);
    if (meta.match(QString::fromLatin1(bytes.left(kMetaScan))).hasMatch())
        return QByteArray();
    return isUtf8(bytes) ? QByteArrayLiteral("UTF-8") : QByteArrayLiteral("GBK");
}

std::optional<LocalPage> localPageFor(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray mime = mimeOf(path);
    if (mime.isEmpty() || !info.isFile() || info.size() > kMaxHandOver)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LocalPage page;
    page.bytes = file.read(kMaxHandOver + 1);
    if (page.bytes.size() > kMaxHandOver)
        return std::nullopt;
    const QByteArray charset = undeclaredCharset(page.bytes);
    if (charset.isEmpty())
        return std::nullopt;
    page.mimeType = mime + ";charset=" + charset;
    return page;
}

} // namespace vex
