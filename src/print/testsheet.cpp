/*
 * Turns a test into numbered pages in two passes. paint() first builds a measured block for each
 * piece and gives it a page, a top and a scale; only then does it draw, page by page, since each
 * footer names the total number of pages. What went wrong on the way is gathered in a Report,
 * which notes() puts into sentences. writePdf() runs the same painting on a PDF writer and treats
 * the report's error as failure.
 */
#include "print/testsheet.h"

#include "print/labellingblock.h"
#include "print/sheetblocks.h"
#include "print/sheettext.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <vector>

namespace Printing {

namespace {

// Where a block goes: its page, its top and the scale it is drawn at.
struct Placement
{
    // Borrowed: paint()'s list of blocks owns it and must outlive the placements.
    const Block *block;
    // Counts from 0; the footer adds one.
    int page;
    qreal top;
    qreal scale;
};

// Empty slots with no question: every test starts with one. Anything else
// that cannot be printed is worth a word.
bool isBlank(const Question &entry)
{
    // True as well for an entry that kept no slots at all, since all_of() holds for an empty
    // range. A single slot with text makes the entry count as left out.
    return std::all_of(entry.keptSlots.cbegin(), entry.keptSlots.cend(),
                       [](const QString &slot) { return slot.isEmpty(); });
}

} // namespace

Report paint(const Document &document, Sheet sheet, QPagedPaintDevice &device, QPainter &painter)
{
    Report report;
    // Declared before the blocks, as are the columns: the blocks refer to both, and locals are
    // destroyed in reverse order.
    const Style style(device);
    const qreal width = device.width();
    const qreal pageHeight = device.height();

    // Counted ahead because the number column needs the highest number before the first question
    // is laid out.
    int readable = 0;
    for (const Question &question : document.questions)
        readable += question.kind != QuestionKind::Unreadable;
    const Columns columns(style, width, readable);

    // Every block, in order.
    std::vector<std::unique_ptr<Block>> blocks;
    blocks.push_back(headerBlock(style, document.title, width));
    // Each path is loaded once, however many questions share it. Failures are kept too, so a
    // missing picture is reported once.
    QHash<QString, LoadedPicture> pictures;
    int total = 0;
    for (const Question &question : document.questions) {
        // Taken from the questions printed so far, so an unreadable entry between two others
        // leaves no gap: they are numbered 1 and 2.
        const int number = report.printed + 1;
        switch (question.kind) {
        case QuestionKind::Unreadable:
            if (!isBlank(question))
                ++report.leftOut;
            // Goes on to the next question, past the counting below the switch that a break would
            // reach.
            continue;
        case QuestionKind::Direct:
            blocks.push_back(directBlock(style, columns, number, question));
            break;
        case QuestionKind::Choice:
            blocks.push_back(choiceBlock(style, columns, number, question));
            break;
        case QuestionKind::Labelling: {
            auto found = pictures.find(question.picturePath);
            if (found == pictures.end()) {
                found = pictures.insert(question.picturePath,
                                        loadPicture(question.picturePath, document));
                if (found->missing) {
                    report.missingPictures << question.picturePath;
                    report.pictureProblems.insert(question.picturePath, found->problem);
                }
            }
            blocks.push_back(labellingBlock(style, columns, number, question, *found));
            break;
        }
        }
        ++report.printed;
        total += question.marks();
    }
    // The total still follows, so an empty test ends with "Total: 0 marks".
    if (report.printed == 0)
        blocks.push_back(closingBlock(
            style, QCoreApplication::translate("TestSheet", "This test has no questions."),
            style.italic, width, Qt::AlignLeft, false));
    blocks.push_back(closingBlock(
        style,
        total == 1 ? QCoreApplication::translate("TestSheet", "Total: 1 mark")
                   : QCoreApplication::translate("TestSheet", "Total: %1 marks").arg(total),
        style.strong, width, Qt::AlignRight, true));

    // Pages: a block goes on the page it fits on whole; one taller than a
    // page gets a page to itself, scaled down to fit it.
    const QFontMetricsF footerMetrics = style.metrics(style.small);
    const qreal footerHeight = footerMetrics.height() + style.pt(10);
    // The minimum of 72 points keeps the room, and so the scale worked out from it, above zero on
    // a tiny page.
    const qreal room = std::max(style.pt(72), pageHeight - footerHeight);
    const qreal gap = style.pt(18);
    std::vector<Placement> placements;
    int page = 0;
    qreal y = 0;
    for (const auto &block : blocks) {
        qreal height = block->height();
        qreal scale = 1;
        if (height > room) {
            // A block 1000 high in a room of 800 is drawn at 0.8, in width as well as height, and
            // counts as 800 from here on.
            scale = room / height;
            height = room;
        }
        // With a room of 700 and y at 500, a block of 200 just fits and one of 250 starts a new
        // page. A scaled block fills the whole room, so it starts a page unless it is already at
        // the top of one.
        if (y > 0 && y + height > room) {
            ++page;
            y = 0;
        }
        placements.push_back({ block.get(), page, y, scale });
        // The gap is added after the test, so a block may end exactly at the foot of the room.
        y += height + gap;
    }
    report.pages = page + 1;

    const QString footerTitle = sheet == Sheet::AnswerKey
        ? QCoreApplication::translate("TestSheet", "%1 \u2013 answer key").arg(document.title)
        : document.title;
    // Runs on from page to page without going back, which works because placements are stored in
    // rising page order.
    auto placed = placements.cbegin();
    for (int current = 0; current < report.pages; ++current) {
        // The first page is there once the painter is active; only later ones are asked for.
        if (current > 0 && !device.newPage()) {
            report.error = QCoreApplication::translate("TestSheet", "page %1 could not be started")
                               .arg(current + 1);
            return report;
        }
        for (; placed != placements.cend() && placed->page == current; ++placed) {
            // Undoes the block's shift and scale, so that the footer is drawn in page coordinates.
            painter.save();
            painter.translate(0, placed->top);
            painter.scale(placed->scale, placed->scale);
            placed->block->paint(painter, sheet);
            painter.restore();
        }
        // The footer: the title on the left, the page on the right.
        const QString pageText = QCoreApplication::translate("TestSheet", "Page %1 of %2")
                                     .arg(current + 1)
                                     .arg(report.pages);
        const qreal pageTextWidth = footerMetrics.horizontalAdvance(pageText);
        // Puts the lowest strokes of the letters on the page's bottom edge.
        const qreal baseline = pageHeight - footerMetrics.descent();
        painter.setFont(style.small);
        painter.setPen(Quiet);
        painter.drawText(QPointF(0, baseline),
                         footerMetrics.elidedText(footerTitle, Qt::ElideRight,
                                                  width - pageTextWidth - style.pt(24)));
        painter.drawText(QPointF(width - pageTextWidth, baseline), pageText);
    }
    return report;
}

QString notes(const Report &report)
{
    QStringList sentences;
    if (report.leftOut == 1)
        sentences << QStringLiteral("1 unreadable entry of the test is left out.");
    else if (report.leftOut > 1)
        sentences << QStringLiteral("%1 unreadable entries of the test are left out.")
                         .arg(report.leftOut);
    // Each named, with why where it is there but cannot be shown.
    QStringList named;
    bool reasons = false;
    for (const QString &path : report.missingPictures) {
        const QString problem = report.pictureProblems.value(path);
        // The sentence already says that the picture could not be loaded, so a bare "not found"
        // adds nothing.
        if (problem.isEmpty() || problem == u"not found") {
            named << path;
        } else {
            // Both values go in with one arg() call, so a "%2" within a path is not taken for a
            // place to fill.
            named << QStringLiteral("%1, %2").arg(path, problem);
            // Reasons bring commas of their own, so one of them is enough to part the whole list
            // with semicolons.
            reasons = true;
        }
    }
    const auto missing = named.size();
    if (missing == 1)
        sentences << QStringLiteral("1 picture could not be loaded: %1.").arg(named.first());
    else if (missing > 1)
        sentences << QStringLiteral("%1 pictures could not be loaded: %2.")
                         .arg(missing)
                         .arg(named.join(reasons ? QStringLiteral("; ") : QStringLiteral(", ")));
    return sentences.join(u' ');
}

QPageLayout defaultPageLayout()
{
    // Britain measures in inches too, but on A4 paper.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    // Margins are left, top, right and bottom: on A4 they leave 174 × 270 mm to print on.
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
}

bool writePdf(QIODevice *device, const Document &document, Sheet sheet, Report *report,
              QString *error)
{
    QPdfWriter writer(device);
    // Set before painting begins, as paint() takes the page's size from the writer.
    writer.setPageLayout(defaultPageLayout());
    writer.setCreator(QStringLiteral("Quizmo"));
    writer.setTitle(
        sheet == Sheet::AnswerKey
            ? QCoreApplication::translate("TestSheet", "%1 \u2013 answer key").arg(document.title)
            : document.title);
    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QCoreApplication::translate("TestSheet", "the PDF could not be started");
        return false;
    }
    const Report done = paint(document, sheet, writer, painter);
    painter.end(); // writes the file's end
    // Filled in even when painting stopped half-way, but left untouched when it could not begin.
    // `report` may be null; `error` may not.
    if (report)
        *report = done;
    if (!done.error.isEmpty()) {
        *error = done.error;
        return false;
    }
    return true;
}

} // namespace Printing
