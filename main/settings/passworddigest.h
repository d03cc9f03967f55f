#pragma once

#include <QString>

// The start-up password is kept only as a salted one-way digest:
// "PBKDF2-SHA256$<iterations>$<salt hex>$<digest hex>", upper-case hex,
// a fresh 16-byte salt at every store. Both functions throw
// std::runtime_error when the crypto library fails; as with every error
// thrown here, the handler that calls them catches it (see
// vex::IniWriteError).
QString PasswordDigest(const QString &password);

// Whether a typed text matches the stored value of password2. A stored value
// that is not a digest in the form above is the password itself (settings
// files from before digests); an empty stored value matches an empty entry.
bool PasswordMatches(const QString &typed, const QString &stored);

// The iteration count new digests are made with.
int passwordDigestIterations();

// Test seam: while set, every digest fails as a failing crypto library's
// would.
void setPasswordDigestFails(bool fails);
