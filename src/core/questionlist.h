#pragma once

#include "core/question.h"

#include <span>

// A test's item slots as a list of questions, and back.
namespace QuestionList {

// Slots 1 to LastItem (slot 1 first, as TstFormat::Content::items holds
// them) read as questions in order. A record that cannot be read as its
// kind, and any text between records, becomes an Unreadable entry holding
// its slots exactly, so that toSlots(fromSlots(s)) == s for every list.
QList<Question> fromSlots(const QStringList &items);

// The slots of every entry in order.
QStringList toSlots(const QList<Question> &questions);

// The slots of one entry: its record as made today, or its kept slots.
QStringList recordSlots(const Question &question);

// Whether a slot opens a record: "[AQ]", "[MC]" or "[L]" exactly.
bool opensRecord(const QString &slot);

// The record whose marker is items[at], read as a run reads it. The record
// must lie wholly within `items`: one that would reach past the end is
// Unreadable. So is a multiple-choice record whose count is not a whole
// number from 1 to 12 and a labelling record of more than twelve labels. An
// Unreadable record takes its marker and every slot up to the next slot that
// opens a record. A readable record whose slots differ from how it would be
// written now keeps them in Question::keptSlots.
RecordRead readRecord(std::span<const QString> items, qsizetype at);

// The Unreadable record whose marker is items[at], for the readers of each
// kind: the marker and every slot up to the next that opens a record.
RecordRead unreadableRecord(std::span<const QString> items, qsizetype at, const QString &problem);

// The Unreadable record whose marker is items[at] and which would reach past
// the end of `items`: "The direct question is cut short by the end of the
// test."
RecordRead cutShortRecord(std::span<const QString> items, qsizetype at);

// Keeps the slots a record was read from when they differ from how the
// question would be written now (for the readers of each kind).
void keepSlotsIfWrittenOtherwise(Question &question, std::span<const QString> read);

// Whether a run that comes to this entry ends there: an Unreadable record,
// or text between records that holds the end marker "|". The run asks the
// readable entries before the first such entry, in order, and none after it
// (unless the window ends it sooner: a picture that cannot be loaded).
bool endsRun(const Question &entry);

// A QStringList as the span the readers take.
inline std::span<const QString> span(const QStringList &items)
{
    return { items.constData(), size_t(items.size()) };
}

} // namespace QuestionList
