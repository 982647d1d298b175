#pragma once

// GIFT, the plain-text question format of the Moodle learning platform.
//
// Out: a direct question becomes `::Q1:: question {=answer}` and a
// multiple-choice question `::Q2:: question {=right ~wrong ...}`, its choices
// in the test's order; ~ = # { } : and the backslash are written behind a
// backslash and line breaks as \n. Labelling questions have no form in GIFT.
//
// In: short answer, multiple choice with one right answer and true/false
// questions, from UTF-8 text; everything else is left out, each with its
// reason.

#include "formats/exchange.h"

namespace Gift {

// The text of `questions` (a test's entries, unreadable ones too), UTF-8.
Exchange::ExportResult write(const QList<Question> &questions);

// The questions of a GIFT file. A file that is not UTF-8, or whose text
// breaks the format (an answer block that is never closed, a name without
// its closing ::), gives ok == false and an error naming the line.
Exchange::ImportResult read(const QByteArray &bytes);

} // namespace Gift
