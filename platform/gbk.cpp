/*
 * Converts between QString and the bytes of text files, with GBK as the storage encoding. Reading
 * can try UTF-8 first and falls back to fromGbk(); writing goes through toGbk(), whose verdict
 * decides whether the file is touched at all.
 */
#include "platform/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace vex {

QString fromGbk(const QByteArray &bytes)
{
    QStringDecoder dec("GBK");
    // Without a GBK codec in this Qt build the system locale's encoding is used.
    if (!dec.isValid())
        return QString::fromLocal8Bit(bytes);
    return dec.decode(bytes);
}

QByteArray toGbk(const QString &text, bool *ok)
{
    QStringEncoder enc("GBK");
    // encode() does its work only when converted to QByteArray, so the error state must be read
    // after this line.
    QByteArray out = enc.encode(text);
    if (ok)
        *ok = enc.isValid() && !enc.hasError();
    return out;
}

QString decodeTextAuto(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return asUtf8;
    return fromGbk(bytes);
}

QString toCrLf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            // Skips the LF of an existing pair: "a\r\nb\rc" becomes "a\r\nb\r\nc".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

bool writeGbkFile(const QString &path, const QString &text, QString *error)
{
    bool ok = false;
    const QByteArray bytes = toGbk(text, &ok);
    if (!ok) {
        if (error)
            *error = QStringLiteral("text holds characters that GBK cannot store");
        return false;
    }
    return writeFileAtomically(path, bytes, error);
}

} // namespace vex
