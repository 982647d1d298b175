#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

class QFileDevice;

// The one way Quizmo writes a file (tests, exports, the converter's outputs,
// PDFs, CSV and pictures all go through here) and the one way it reads one
// that someone else may have put there.
namespace SafeFile {

// Reads the whole of the regular file at `path`, at most `maxBytes` of it.
// Anything else is refused at once with a sentence in `error`: a folder, a
// FIFO or a device (opened without waiting, and checked on the open file, so
// that nothing can be swapped in between), or a file larger than `maxBytes`.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error);

// What a file on disk was at one moment: enough to tell whether it has been
// changed since by anyone.
struct Stamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash; // SHA-256 of the bytes
    bool operator==(const Stamp &) const = default;
};
// The file at `path` as it is now (a file that cannot be read counts as
// absent); read up to `maxBytes`, beyond which only size and time count.
Stamp stampOf(const QString &path, qint64 maxBytes);

// Writes `bytes` to the file at `path`, whole or not at all: into a new file
// beside it, every write checked (a full disk is seen at the byte it stops
// at, not lost in a buffer), synced to the disk, and only then put in the old
// file's place. On failure the old file is as it was, nothing is left beside
// it, and `error` holds a sentence with the real reason, such as "The file
// cannot be written: the disk is full."
bool write(const QString &path, QByteArrayView bytes, QString *error);

// Writes all of `bytes` to the open `file`, each write checked; false with
// the reason in `error` (as above) at the first that fails.
bool writeAll(QFileDevice &file, QByteArrayView bytes, QString *error);

} // namespace SafeFile
