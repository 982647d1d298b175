#pragma once

// A file of questions told by its ending, and reading the Moodle XML and
// GIFT ones: the one place that decides which reader a file goes to, for
// Tools > Import... and the converter alike.

#include "formats/exchange.h"
#include "formats/exchangepictures.h"

#include <QString>

#include <optional>

namespace Exchange {

// The file formats, told by a file's name: ".tst", ".xml" (Moodle XML),
// ".gift" or ".txt" (GIFT), in any letter case.
enum class Format { Tst, MoodleXml, Gift };
std::optional<Format> formatOf(const QString &path);

// The questions of the Moodle XML or GIFT file at `path`, read whole by the
// reader its ending names; `sizer` (may be empty) goes to the Moodle XML
// reader, to put label boxes inside their pictures. When the file cannot be
// opened or read, or its reader cannot read it, ok is false and error says
// why in a sentence ("The file cannot be opened: ...."). Callers tell the
// file's format first: a .tst, or any other ending, is no file of this kind
// and gives ok == false.
ImportResult readQuestionsFile(const QString &path, const PictureSizer &sizer);

} // namespace Exchange
