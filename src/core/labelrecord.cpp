/*
 * Writes labelling questions as item-list slots, reads them back, and works out pixel places from
 * them. A record is a head followed by one equal group of slots a label, and the order within a
 * group is shared by recordSlots, readRecord and places: a change to one must be made in all
 * three. Reading checks the count first, then the length it implies, and only then touches the
 * labels' slots.
 */
#include "core/labelrecord.h"

#include "core/questionlist.h"
#include "core/teststate.h"
#include "core/textnum.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace LabelRecord {

namespace {

constexpr qsizetype HeadSlots = 3; // "[L]", the path, the count

// A position slot as a label's coordinate. Positions are pixels held in 16
// bits, so a value beyond that range is taken at its end; this also keeps
// every coordinate a finite number that writes out as a number again.
float coordinate(const QString &slot)
{
    const double value = TextNum::numericValue(slot);
    return float(std::clamp(value, double(std::numeric_limits<qint16>::min()),
                            double(std::numeric_limits<qint16>::max())));
}

// Whole pixels for placing, where coordinate keeps the fraction for the question's own fields.
qint16 pixels(const QString &slot)
{
    return TextNum::toInt16(TextNum::numericValue(slot));
}

} // namespace

QStringList recordSlots(const QString &path, const QList<Label> &labels)
{
    QStringList record { Marker::Labelling, path, TextNum::intText(int(labels.size())) };
    for (const Label &label : labels) {
        record << TextNum::singleText(label.top) << TextNum::singleText(label.left)
               << TextNum::lowerCase(label.text) << TextNum::singleText(label.X1)
               << TextNum::singleText(label.Y1) << TextNum::singleText(label.X2)
               << TextNum::singleText(label.Y2);
    }
    return record;
}

QStringList recordSlots(const Question &question)
{
    return recordSlots(question.picturePath, question.labels);
}

RecordRead readRecord(std::span<const QString> items, qsizetype at)
{
    const qsizetype size = qsizetype(items.size());
    if (at + HeadSlots > size)
        return QuestionList::cutShortRecord(items, at);
    const QString &countText = items[size_t(at + 2)];
    const int count = TextNum::toInt16(TextNum::numericValue(countText));
    // Refused before the length is worked out, so too high a count is reported as such and not as
    // a record cut short.
    if (count > MaxLabels) {
        return QuestionList::unreadableRecord(
            items, at,
            QCoreApplication::translate(
                "LabelRecord", "The labelling question has %1 labels; at most 12 can be asked.")
                .arg(count));
    }
    // A count of zero or less gives a record of the head alone, with no labels.
    const int labels = std::max(count, 0);
    // Two labels at the seven slots recordSlots writes for each make 3 + 2 x 7 = 17 slots.
    const qsizetype length = HeadSlots + qsizetype(RecordSize::LabelSlots) * labels;
    if (at + length > size)
        return QuestionList::cutShortRecord(items, at);

    RecordRead read;
    read.length = length;
    Question &question = read.question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = items[size_t(at + 1)];
    for (int j = 0; j < labels; ++j) {
        const auto slot = [&](int position) -> const QString & {
            return items[size_t(at + HeadSlots + RecordSize::LabelSlots * j + position)];
        };
        Label label;
        label.top = coordinate(slot(0));
        label.left = coordinate(slot(1));
        label.text = slot(2); // as stored: the run compares with it unchanged
        label.X1 = coordinate(slot(3));
        label.Y1 = coordinate(slot(4));
        label.X2 = coordinate(slot(5));
        label.Y2 = coordinate(slot(6));
        question.labels << label;
    }
    // Numbers are parsed and clamped on reading, so the fields may not give back the slots' exact
    // text.
    QuestionList::keepSlotsIfWrittenOtherwise(question, items.subspan(size_t(at), size_t(length)));
    return read;
}

// Goes by the slots present and not by the count slot; an incomplete group at the end is dropped.
// The third slot of each group, the text, is skipped.
QList<Place> places(const QStringList &record)
{
    QList<Place> result;
    for (qsizetype first = HeadSlots; first + RecordSize::LabelSlots <= record.size();
         first += RecordSize::LabelSlots) {
        result << Place { pixels(record[first]),     pixels(record[first + 1]),
                          pixels(record[first + 3]), pixels(record[first + 4]),
                          pixels(record[first + 5]), pixels(record[first + 6]) };
    }
    return result;
}

// Puts the box beside freeX, on the side away from the anchor, and centres it on freeY. With the
// free end at (100, 50) and a box 40 by 19, top is 50 - 9 = 41; an anchor at 150 gives left 60,
// and one at 100 or less gives 101. Either way column freeX stays uncovered.
QPoint dragBoxPlace(int freeX, int freeY, double anchorX, int boxWidth, int boxHeight)
{
    const int halfHeight = int(TextNum::roundHalfEven(boxHeight)) / 2; // 19 gives 9
    const int top = freeY - halfHeight;
    const int left = anchorX > freeX ? freeX - boxWidth : freeX + 1;
    return { left, top };
}

} // namespace LabelRecord
