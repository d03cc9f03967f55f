#pragma once

#include <QByteArray>
#include <QString>

namespace vex {

// A file replaced in one step. The bytes go into a scratch file beside the
// target (so the rename stays on one file system), which is flushed to disk
// and renamed over the target only once it is complete: a reader sees the old
// file or the new one, never a part, and a write that fails half way leaves
// the old file exactly as it was. A link in the target's place is followed,
// so the link stays a link; a replaced file keeps its permissions. Names are
// raw bytes, because a Linux file name need not be valid UTF-8.
class AtomicFile
{
public:
    explicit AtomicFile(const QByteArray &rawPath);
    ~AtomicFile(); // a scratch file that was not committed is removed
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // Creates the scratch file. Refuses a target that exists and may not be
    // written, as the system would refuse to write it in place.
    bool open();
    bool write(const char *data, qsizetype size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Puts the complete file in the target's place.
    bool commit();

    // What went wrong last, with the system's reason.
    QString errorString() const { return m_error; }

private:
    bool fail(const char *what);

    QByteArray m_target;
    QByteArray m_scratch;
    int m_fd = -1;
    QString m_error;
};

// Writes bytes to path through an AtomicFile. Returns false on failure and
// puts a short reason in *error.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace vex
