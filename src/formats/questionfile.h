#pragma once

// A file of questions told by its ending, and reading the Moodle XML and
// GIFT ones: the one place that decides which reader a file goes to, for
// Tools > Import... and the converter alike.

#include "formats/exchange.h"
#include "formats/exchangepictures.h"

#include <QString>

#include <optional>

namespace Exchange {

// The largest Moodle XML or GIFT file read, the bound of a test file too:
// far more than the 5000 items a test holds take, pictures inside included.
// A larger file is refused before a byte of it is read, and an export that
// would be larger is not written.
constexpr qint64 MaxQuestionsFileBytes = 64 * 1024 * 1024;

// Why an export of `bytes` bytes is not written: the import would refuse it.
QString tooLargeToRead(qint64 bytes);

// The file formats, told by a file's name: ".tst", ".xml" (Moodle XML),
// ".gift" or ".txt" (GIFT), in any letter case.
enum class Format { Tst, MoodleXml, Gift };
std::optional<Format> formatOf(const QString &path);

// The questions of the Moodle XML or GIFT file at `path` (a regular file of
// MaxQuestionsFileBytes at the most), read whole by the reader its ending
// names; `sizer` (may be empty) goes to the Moodle XML
// reader, to put label boxes inside their pictures. When the file cannot be
// opened or read, or its reader cannot read it, ok is false and error says
// why in a sentence ("The file cannot be opened: ...."). Callers tell the
// file's format first: a .tst, or any other ending, is no file of this kind
// and gives ok == false.
ImportResult readQuestionsFile(const QString &path, const PictureSizer &sizer);

} // namespace Exchange
