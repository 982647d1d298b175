#pragma once

// The pictures of labelling questions on their way in and out of Moodle XML:
// read from the files a test names, measured, named, and written beside the
// test when they came inside a file.

#include "formats/exchange.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Exchange {

// The bytes of the picture file a labelling question names, or nothing when
// it cannot be read.
using PictureLoader = std::function<std::optional<QByteArray>(const QString &path)>;
// The size in pixels of a picture given as its file's bytes; an invalid size
// when it cannot be told. The formats decode no pictures: the windows and the
// converter pass one made with QImageReader.
using PictureSizer = std::function<QSize(const QByteArray &bytes)>;

// The largest picture file read: far beyond any photo a test needs, and
// small enough that a test of a few of them still fits in memory.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

// Reads picture files, a relative path taken from `folder`, as the program
// takes a typed path from its current directory: regular files of
// MaxPictureBytes at the most (a FIFO, a device, a folder or a larger file
// reads as no picture, at once).
PictureLoader filesIn(const QString &folder);

// The kind of picture `bytes` hold by their first bytes, as the ending that
// goes with it ("png", "jpg", "gif", "bmp"), or empty when they are none of
// these. Told here from the bytes alone, since the formats decode no
// pictures; these four are the kinds the program's windows offer.
QString pictureSuffix(const QByteArray &bytes);

// A picture's file name fit to write into a folder: no folder part, and an
// ending that fits its bytes: kept when it does ("tree.JPEG"), else put on
// or in place of the one there ("tree" or "tree.tst" as "tree.png";
// "picture.png" for no name). Empty when the bytes are no picture of the
// four kinds, which is then not written.
QString pictureFileName(const QString &name, const QByteArray &bytes);

// Writes each imported picture into `folder` and points its question at it
// by the file name alone (a test finds its pictures beside it). A name taken
// by a file with other bytes gets a free one ("tree-2.png"); a file with the
// same bytes is used as it is. The files made are added to `created`, so
// that a caller who gives up can remove them; on failure `error` says which
// file could not be written and why.
bool savePictures(ImportResult &result, const QString &folder, QStringList *created,
                  QString *error);

} // namespace Exchange
