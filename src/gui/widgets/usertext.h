#pragma once

#include <QString>

// Names, questions, answers, titles and paths come from pupils and from
// files, and are shown as the characters they are, never read as HTML: a
// pupil named <img src="/dev/zero"> would otherwise have Qt load that
// "picture" without end. Labels that show such text are set to
// Qt::PlainText and the message boxes are plain (Messages); tooltips cannot
// be, since Qt takes any tooltip that looks like HTML for HTML, so they go
// through here.
namespace UserText {

// `text` as a tooltip that shows it character for character, line breaks
// kept; an empty text stays empty (no tooltip).
QString toolTip(const QString &text);

} // namespace UserText
