#include "print/picturefile.h"

#include "core/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace PictureFile {

QImage decode(const QByteArray &bytes, QString *problem)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    const QImage image = reader.read();
    if (!image.isNull())
        return image;
    // Qt refuses to decode a picture that would take more memory than its
    // allocation limit; four bytes a pixel is what most pictures take.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limit > 0 && qint64(size.width()) * size.height() * 4 > limit)
        *problem = QCoreApplication::translate("PictureFile", "too large to show (%1 × %2 pixels)")
                       .arg(size.width())
                       .arg(size.height());
    else
        *problem = QCoreApplication::translate("PictureFile",
                                               "damaged, or of a kind Quizmo cannot show");
    return QImage();
}

namespace {

// The file's bytes, unread and undecoded; else nothing, with why.
std::optional<QByteArray> readBytes(const QString &path, QString *problem)
{
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        *problem = QCoreApplication::translate("PictureFile", "not found");
        return std::nullopt;
    }
    QString error;
    std::optional<QByteArray> bytes = SafeFile::read(path, MaxBytes, &error);
    if (!bytes) {
        // "It is not a regular file." as "(it is not a regular file)".
        if (error.endsWith(u'.'))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        *problem = QCoreApplication::translate("PictureFile", "cannot be read (%1)").arg(error);
    }
    return bytes;
}

} // namespace

QImage load(const QString &path, QString *problem)
{
    const std::optional<QByteArray> bytes = readBytes(path, problem);
    return bytes ? decode(*bytes, problem) : QImage();
}

std::optional<QByteArray> readShowable(const QString &path, QString *problem)
{
    std::optional<QByteArray> bytes = readBytes(path, problem);
    if (bytes && decode(*bytes, problem).isNull())
        return std::nullopt;
    return bytes;
}

} // namespace PictureFile
