/*
 * Splits a flat list of slots into questions and joins them back, leaving each kind's layout to
 * DirectRecord, ChoiceRecord and LabelRecord. Reading goes from marker to marker: the slot at a
 * marker picks the reader, and the length it returns says where the search goes on. Slots that
 * make no readable question travel in keptSlots, which recordSlots returns ahead of anything it
 * would build, so they come back exactly as they were.
 */
#include "core/questionlist.h"

#include "core/choicerecord.h"
#include "core/directrecord.h"
#include "core/labelrecord.h"
#include "core/teststate.h"

#include <QCoreApplication>

namespace QuestionList {

namespace {

QStringList toList(std::span<const QString> items)
{
    QStringList list;
    list.reserve(qsizetype(items.size()));
    for (const QString &slot : items)
        list << slot;
    return list;
}

Question betweenRecords(std::span<const QString> items)
{
    Question entry;
    entry.kind = QuestionKind::Unreadable;
    entry.betweenRecords = true;
    entry.keptSlots = toList(items);
    return entry;
}

// Whole sentences, one for each kind, so that each language can word them.
QString cutShortSentence(const QString &marker)
{
    if (marker == Marker::Direct)
        return QCoreApplication::translate("QuestionList",
                                           "The direct question is cut short by the end of the "
                                           "test.");
    if (marker == Marker::Choice)
        return QCoreApplication::translate("QuestionList",
                                           "The multiple-choice question is cut short by the end "
                                           "of the test.");
    return QCoreApplication::translate("QuestionList",
                                       "The labelling question is cut short by the end of the "
                                       "test.");
}

} // namespace

bool opensRecord(const QString &slot)
{
    return slot == Marker::Direct || slot == Marker::Choice || slot == Marker::Labelling;
}

RecordRead unreadableRecord(std::span<const QString> items, qsizetype at, const QString &problem)
{
    // The search starts after the marker, so the length is at least 1 even when another marker
    // follows at once. With markers at 4 and 7 the record takes slots 4 to 6.
    qsizetype end = at + 1;
    while (end < qsizetype(items.size()) && !opensRecord(items[size_t(end)]))
        ++end;
    RecordRead read;
    read.length = end - at;
    read.question.kind = QuestionKind::Unreadable;
    read.question.keptSlots = toList(items.subspan(size_t(at), size_t(read.length)));
    read.question.problem = problem;
    return read;
}

RecordRead cutShortRecord(std::span<const QString> items, qsizetype at)
{
    return unreadableRecord(items, at, cutShortSentence(items[size_t(at)]));
}

void keepSlotsIfWrittenOtherwise(Question &question, std::span<const QString> read)
{
    // Cleared first, because recordSlots would otherwise return the old kept slots and the
    // comparison would not be with a newly built record.
    question.keptSlots.clear();
    const QStringList written = recordSlots(question);
    if (!std::equal(read.begin(), read.end(), written.cbegin(), written.cend()))
        question.keptSlots = toList(read);
}

RecordRead readRecord(std::span<const QString> items, qsizetype at)
{
    // The index must lie inside items; it is not checked here.
    const QString &marker = items[size_t(at)];
    if (marker == Marker::Direct)
        return DirectRecord::readRecord(items, at);
    if (marker == Marker::Choice)
        return ChoiceRecord::readRecord(items, at);
    if (marker == Marker::Labelling)
        return LabelRecord::readRecord(items, at);
    // No record opens here: the slot stands between records.
    return { betweenRecords(items.subspan(size_t(at), 1)), 1 };
}

QList<Question> fromSlots(const QStringList &items)
{
    const std::span<const QString> all = span(items);
    QList<Question> entries;
    qsizetype between = 0; // first slot of the text between records not yet kept
    qsizetype at = 0;
    // Neighbouring stray slots become one entry: with the first marker at index 2, between is 0
    // and at is 2, so both slots go in together. When one record directly follows another the two
    // are equal and nothing is added.
    auto keepBetween = [&] {
        if (between < at)
            entries << betweenRecords(all.subspan(size_t(between), size_t(at - between)));
    };
    while (at < items.size()) {
        if (!opensRecord(items[at])) {
            ++at;
            continue;
        }
        keepBetween();
        RecordRead read = readRecord(all, at);
        entries << std::move(read.question);
        // Only this length moves the loop past a marker, so every reader must return at least 1.
        at += read.length;
        between = at;
    }
    keepBetween();
    return entries;
}

QStringList recordSlots(const Question &question)
{
    // Kept slots win over the other fields, so an edit that leaves them in place is lost on
    // writing.
    if (!question.keptSlots.isEmpty())
        return question.keptSlots;
    switch (question.kind) {
    case QuestionKind::Direct:
        return DirectRecord::recordSlots(question);
    case QuestionKind::Choice:
        return ChoiceRecord::recordSlots(question);
    case QuestionKind::Labelling:
        return LabelRecord::recordSlots(question);
    case QuestionKind::Unreadable:
        break;
    }
    // Reached by an unreadable entry with no kept slots: it adds nothing to toSlots, and LessonRun
    // stops filling its test there.
    return {};
}

QStringList toSlots(const QList<Question> &questions)
{
    QStringList items;
    for (const Question &question : questions)
        items << recordSlots(question);
    return items;
}

bool endsRun(const Question &entry)
{
    if (entry.kind != QuestionKind::Unreadable)
        return false;
    // The end marker must be a whole slot: "|" among the stray slots ends the run, "a|b" does not.
    return !entry.betweenRecords || entry.keptSlots.contains(Marker::End);
}

} // namespace QuestionList
