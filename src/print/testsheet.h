#pragma once

// A test on paper: the sheet a pupil fills in, and the teacher's answer key.
//
// Both are laid out the same way, page for page, so that the key can be laid
// over the sheet: a header with the test's title and lines for the pupil's
// name and the date; the questions numbered in the test's order, each with
// its marks and never split across pages (one taller than a page is scaled
// down to fit it); the total marks at the end; and a footer with the title
// and the page number on every page. The key writes every answer in, in a
// dark blue that stays dark on a grey-scale printer.
//
// Everything is drawn on a QPagedPaintDevice with QPainter, so the same code
// fills a PDF file and the print preview. Text is drawn as text, so a PDF's
// text can be selected and searched, and Qt's font fallback finds glyphs
// (Greek, Chinese, emoji) that the main font lacks wherever a font has them.

#include "core/question.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

namespace Printing {

enum class Sheet {
    Test, // the questions with room for the answers
    AnswerKey, // the same pages with every answer written in
};

struct Document
{
    Document(QString title, QList<Question> questions, QString pictureFolder = {})
        : title(std::move(title)),
          questions(std::move(questions)),
          pictureFolder(std::move(pictureFolder))
    { }

    QString title; // printed at the top and in each page's footer
    QList<Question> questions; // in the test's order
    // Where pictures with a relative path are looked for; empty means the
    // current directory, as when the program itself loads them.
    QString pictureFolder;
    // Where set, gives the bytes of a picture file by its path as the test
    // names it (nothing when there is none), in place of reading files; for
    // pictures that came inside a file of another format.
    std::function<std::optional<QByteArray>(const QString &path)> pictureBytes;
};

// What came of painting a document.
struct Report
{
    int pages = 0;
    int printed = 0; // questions on the pages
    // Unreadable entries, which are not printed; empty slots between
    // records are passed over without a word.
    int leftOut = 0;
    QStringList missingPictures; // picture paths that loaded nothing, once each
    // Why each of them loaded nothing, where known: "not found", "too large
    // to show (20000 × 20000 pixels)"...
    QHash<QString, QString> pictureProblems;
    QString error; // why painting stopped, when it did
};

// Lays `document` out on the pages of `device` and paints them through
// `painter`, which must be active on `device`; every page after the first is
// started with device.newPage(). The layout depends on the page size alone,
// not on the sheet, so a sheet and its key always have the same pages.
Report paint(const Document &document, Sheet sheet, QPagedPaintDevice &device, QPainter &painter);

// What a person should know about a printout, one sentence each (entries
// left out, pictures that could not be loaded); empty when there is nothing.
QString notes(const Report &report);

// The page a printout uses unless the teacher picks another: A4, or Letter
// where the locale uses US measures, with margins for a printer's grip.
QPageLayout defaultPageLayout();

// Writes `document` as a PDF to `device`, open for writing. On failure
// `error` says why.
bool writePdf(QIODevice *device, const Document &document, Sheet sheet, Report *report,
              QString *error);

} // namespace Printing
