#pragma once

// The size of a picture given as its file's bytes, for the Moodle XML reader
// and writer; for the windows and the converter, which link Qt Gui (the core
// decodes no pictures).

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>

namespace PictureSize {

inline QSize of(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

} // namespace PictureSize
