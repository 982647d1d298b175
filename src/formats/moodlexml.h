#pragma once

// Moodle XML, the question bank format of the Moodle learning platform.
//
// Out: a direct question becomes a short answer question (letter case not
// checked, one answer worth full marks), a multiple-choice question a
// single-answer multiple choice question with its choices in the test's
// order (not shuffled), the right one worth full marks, and a labelling
// question a "drag and drop onto image" question with the picture inside the
// file and a drop zone for each label, its top-left corner on the label's
// anchor; the label's box and line ride along on an element of their own in
// the drop zone, which Moodle passes over, so that the question comes back
// here exactly. Texts are written as plain text.
//
// In: short answer, multiple choice with one right answer, true/false and
// the two labelling kinds ("drag and drop onto image" and "drag and drop
// markers"). Everything else is left out, each with its reason.

#include "formats/exchange.h"
#include "formats/exchangepictures.h"

namespace MoodleXml {

// The file holding `questions` (a test's entries, unreadable ones too). The
// pictures of labelling questions come from `pictures`; `sizer` (may be
// empty) tells their sizes, for a word on pictures that Moodle shrinks.
Exchange::ExportResult write(const QList<Question> &questions,
                             const Exchange::PictureLoader &pictures,
                             const Exchange::PictureSizer &sizer = {});

// The questions of a Moodle XML file. `sizer` (may be empty) tells the size
// of a labelling question's picture, so that its label boxes are put inside
// it. A file that is no well-formed XML, or no Moodle question file, gives
// ok == false and an error naming the line and column.
Exchange::ImportResult read(const QByteArray &bytes, const Exchange::PictureSizer &sizer = {});

} // namespace MoodleXml
