#pragma once

// A labelling question on paper: its picture with a numbered box at the end
// of each label's line, and numbered lines to write the labels on. Within
// quizmo_print.

#include "print/sheetblocks.h"

#include <QImage>

namespace Printing {

// A picture, loaded once per printout however many questions use it.
struct LoadedPicture
{
    QImage image; // null when there is none
    bool missing = false; // a path was given, but it names no picture
    // Why not, when missing: "not found", "too large to show (20000 ×
    // 20000 pixels)", "cannot be read (it is not a regular file)"...
    QString problem;
};

// The picture a labelling question names, from the document's own picture
// bytes where it has them, else from its file (print/picturefile.h: a
// regular file of a bounded size, never a FIFO or a device).
LoadedPicture loadPicture(const QString &path, const Document &document);

// The picture (or, when it cannot be loaded, a frame where it would be) with
// each label's line drawn from its anchor to an empty numbered box where the
// label stands, then numbered lines to write the labels on. The key writes
// each label in its box and on its line.
std::unique_ptr<Block> labellingBlock(const Style &style, const Columns &columns, int number,
                                      const Question &question, const LoadedPicture &picture);

} // namespace Printing
