#pragma once

// A picture file read and decoded for showing or printing, by the one safe
// reader: a regular file only (a FIFO or a device is refused at once, never
// waited on or read without end), MaxBytes at the most, and no larger in
// pixels than Qt decodes (QImageReader's allocation limit). For the printout
// and the windows alike.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace PictureFile {

// The largest picture file read: far beyond any photo a test needs, the
// exchange formats' bound too.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

// The picture in `bytes`; a null image when it cannot be shown, with why in
// `problem`: "too large to show (20000 × 20000 pixels)" or "damaged, or of a
// kind Quizmo cannot show".
QImage decode(const QByteArray &bytes, QString *problem);

// The picture file at `path`; a null image when it cannot be shown, with why
// in `problem`: "not found", "cannot be read (it is not a regular file)", or
// one of decode()'s.
QImage load(const QString &path, QString *problem);

// The bytes of the picture file at `path`, when they hold a picture that can
// be shown, to be handed on as they are; else nothing, with why in `problem`
// as load() says it.
std::optional<QByteArray> readShowable(const QString &path, QString *problem);

} // namespace PictureFile
