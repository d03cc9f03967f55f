/*
 * Turns a password into a salted text for storage and checks typed text against a stored one. Both
 * directions go through derive, and matching takes the salt and iteration count from the stored
 * text, so digests made with another count can still be checked.
 */
#include "main/settings/passworddigest.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

constexpr int kIterations = 600000;
constexpr int kSaltBytes = 16;
// Also part of the format check: a stored digest must have 64 hex characters, and one of any other
// length is compared as plain text.
constexpr int kDigestBytes = 32;
const char kAlgorithm[] = "PBKDF2-SHA256";

bool g_digestFails = false;

QByteArray derive(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QByteArray out(kDigestBytes, Qt::Uninitialized);
    if (g_digestFails
        || PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), int(out.size()), reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        throw std::runtime_error("password digest failed");
    return out;
}

// Checked before decoding because QByteArray::fromHex skips invalid characters instead of
// reporting them.
bool isUpperHex(const QString &s)
{
    if (s.isEmpty() || s.size() % 2)
        return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    return true;
}

} // namespace

int passwordDigestIterations() { return kIterations; }

void setPasswordDigestFails(bool fails) { g_digestFails = fails; }

QString PasswordDigest(const QString &password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1)
        throw std::runtime_error("no random salt");
    // PasswordMatches must encode the typed text as UTF-8 too, or equal passwords would give
    // different digests.
    const QByteArray digest = derive(password.toUtf8(), salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kAlgorithm))
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toHex().toUpper()), QString::fromLatin1(digest.toHex().toUpper()));
}

bool PasswordMatches(const QString &typed, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool iterationsOk = false;
    // The count is read only when there are four parts; otherwise index 1 might not exist.
    const int iterations = parts.size() == 4 ? parts.at(1).toInt(&iterationsOk) : 0;
    const bool isDigest = parts.size() == 4 && parts.at(0) == QLatin1String(kAlgorithm) && iterationsOk
                          && iterations > 0 && isUpperHex(parts.at(2)) && isUpperHex(parts.at(3))
                          && parts.at(3).size() == kDigestBytes * 2;
    if (!isDigest) {
        const QByteArray a = typed.toUtf8();
        const QByteArray b = stored.toUtf8();
        // CRYPTO_memcmp reads the same number of bytes from both buffers, so the sizes must be
        // compared first.
        return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
    }
    const QByteArray salt = QByteArray::fromHex(parts.at(2).toLatin1());
    const QByteArray want = QByteArray::fromHex(parts.at(3).toLatin1());
    const QByteArray got = derive(typed.toUtf8(), salt, iterations);
    return got.size() == want.size() && CRYPTO_memcmp(got.constData(), want.constData(), size_t(got.size())) == 0;
}
