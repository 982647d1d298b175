#include "core/safefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace SafeFile {

namespace {
QString reasonOf(int cause)
{
    if (cause == ENOSPC)
        return QCoreApplication::translate("SafeFile", "the disk is full");
    return qt_error_string(cause);
}
} // namespace

std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error)
{
    if (path.isEmpty() || path.contains(QChar(0))) {
        *error = QCoreApplication::translate("SafeFile", "The name cannot be a file name.");
        return std::nullopt;
    }
    if (QFileInfo(path).isDir()) {
        *error = QCoreApplication::translate("SafeFile", "It is a folder, not a file.");
        return std::nullopt;
    }
    QFile file;
#ifdef Q_OS_UNIX
    // Opened without waiting: a FIFO (or a name swapped for one since it was
    // chosen) would otherwise hold the program in open() until some writer
    // came. The type is then checked on the open file itself, so that
    // nothing can be put in its place between the check and the read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QCoreApplication::translate("SafeFile", "The file cannot be opened: %1.")
                     .arg(qt_error_string(errno));
        return std::nullopt;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = QCoreApplication::translate("SafeFile", "It is not a regular file.");
        return std::nullopt;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QCoreApplication::translate("SafeFile", "The file cannot be opened: %1.")
                     .arg(file.errorString());
        return std::nullopt;
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QCoreApplication::translate("SafeFile", "The file cannot be opened: %1.")
                     .arg(file.errorString());
        return std::nullopt;
    }
#endif
    const QString tooLarge
        = QCoreApplication::translate(
              "SafeFile", "The file is larger than Quizmo reads (%1 bytes at the most).")
              .arg(maxBytes);
    if (file.size() > maxBytes) {
        *error = tooLarge;
        return std::nullopt;
    }
    // One byte more than is allowed tells a file that has grown since.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = QCoreApplication::translate("SafeFile", "The file cannot be read: %1.")
                     .arg(file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        *error = tooLarge;
        return std::nullopt;
    }
    return bytes;
}

Stamp stampOf(const QString &path, qint64 maxBytes)
{
    Stamp stamp;
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    stamp.size = info.size();
    stamp.modified = info.lastModified().toUTC();
    QString ignored;
    if (const std::optional<QByteArray> bytes = read(path, maxBytes, &ignored))
        stamp.hash = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256);
    return stamp;
}

bool write(const QString &path, QByteArrayView bytes, QString *error)
{
    // Qt would cut the name at a NUL and write some other file.
    if (path.isEmpty() || path.contains(QChar(0))) {
        *error = QCoreApplication::translate("SafeFile", "The name cannot be a file name.");
        return false;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails only when the buffer is
    // flushed at the commit goes unnoticed by QSaveFile, which would then put
    // a cut-off file in place of the old one. Written this way, every failure
    // is seen here and the old file is kept.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = QCoreApplication::translate("SafeFile", "The file cannot be created: %1.")
                     .arg(file.errorString());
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
        *error = QCoreApplication::translate("SafeFile", "The file cannot be written: %1.")
                     .arg(reasonOf(errno));
        file.cancelWriting();
        return false;
    }
#endif
    if (!file.commit()) {
        *error = QCoreApplication::translate("SafeFile", "The file cannot be written: %1.")
                     .arg(file.errorString());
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
            *error = QCoreApplication::translate("SafeFile", "The file cannot be written: %1.")
                         .arg(reason);
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace SafeFile
