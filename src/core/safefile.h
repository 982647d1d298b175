#pragma once

#include <QByteArrayView>
#include <QString>

class QFileDevice;

// The one way Quizmo writes a file: tests, exports, the converter's outputs,
// PDFs, CSV and pictures all go through here.
namespace SafeFile {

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
