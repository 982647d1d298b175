#include "core/safefile.h"

#include <QSaveFile>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace SafeFile {

namespace {
QString reasonOf(int cause)
{
    if (cause == ENOSPC)
        return QStringLiteral("the disk is full");
    return qt_error_string(cause);
}
} // namespace

bool write(const QString &path, QByteArrayView bytes, QString *error)
{
    // Qt would cut the name at a NUL and write some other file.
    if (path.isEmpty() || path.contains(QChar(0))) {
        *error = QStringLiteral("The name cannot be a file name.");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the buffer is
    // flushed at the commit goes unnoticed by QSaveFile, which would then put
    // a cut-off file in place of the old one. Written this way, every failure
    // is seen here and the old file is kept.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QStringLiteral("The file cannot be created: %1.").arg(file.errorString());
        return false;
    }
    if (!writeAll(file, bytes, error)) {
        file.cancelWriting();
        return false;
    }
#ifdef Q_OS_UNIX
    // Some file systems report a full disk only when the data goes out.
    // (QSaveFile syncs as well, but does not look at the result.)
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *error = QStringLiteral("The file cannot be written: %1.").arg(reasonOf(errno));
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        *error = QStringLiteral("The file cannot be written: %1.").arg(file.errorString());
        return false;
    }
    return true;
}

bool writeAll(QFileDevice &file, QByteArrayView bytes, QString *error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // A write the disk can take only part of returns short; the next
        // one fails with the reason.
        errno = 0;
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            const int cause = errno;
            QString reason;
            if (cause == ENOSPC || file.error() == QFileDevice::ResourceError)
                reason = reasonOf(ENOSPC);
            else if (cause != 0)
                reason = reasonOf(cause);
            else
                reason = file.errorString();
            *error = QStringLiteral("The file cannot be written: %1.").arg(reason);
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace SafeFile
