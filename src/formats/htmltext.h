#pragma once

#include <QString>

// HTML texts of learning platforms as the plain text a test holds, and back.
namespace HtmlText {

// The plain text of an HTML fragment as a browser shows it: tags dropped
// (script and style with their contents, comments too), character references
// decoded, each run of white space in the source shown as one blank, <br> and
// the ends of paragraphs, list items, headings and other blocks as line
// breaks, blanks and breaks at either end dropped. A no-break space is an
// ordinary blank here, since nobody types one into an answer. With
// `sourceBreaks`, each line break of the source is a line break too (the
// platforms' "auto-format" texts).
QString toText(const QString &html, bool sourceBreaks = false);

// The same text on one line, for choices and labels: each line break becomes
// a single blank.
QString toLine(const QString &html);

// An HTML fragment that toLine() reads back as `text` exactly, blanks at the
// ends and blanks in a row included: &, < and > as references, and each
// blank that a browser would drop or merge as &nbsp;.
QString fromLine(const QString &text);

// Whether the fragment shows a picture (an <img> tag), which plain text loses.
bool hasPicture(const QString &html);

} // namespace HtmlText
