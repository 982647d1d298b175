/*
 * Writes a direct question as marker, question and answer, and reads such a record back, reporting
 * one that runs past the end of the items as cut short.
 */
#include "core/directrecord.h"

#include "core/questionlist.h"
#include "core/teststate.h"
#include "core/textnum.h"

namespace DirectRecord {

QStringList recordSlots(const Question &question)
{
    return { Marker::Direct, question.text, TextNum::lowerCase(question.answer) };
}

RecordRead readRecord(std::span<const QString> items, qsizetype at)
{
    // Checked before any slot is read, since a span does not check its indexes.
    if (at + RecordSize::Direct > qsizetype(items.size()))
        return QuestionList::cutShortRecord(items, at);
    RecordRead read;
    read.length = RecordSize::Direct;
    read.question.kind = QuestionKind::Direct;
    read.question.text = items[size_t(at + 1)];
    // As stored: the run compares the typed answer with it unchanged.
    read.question.answer = items[size_t(at + 2)];
    // Writing lower-cases the answer, so a stored answer with capitals would not come out the same
    // from the question's fields alone.
    QuestionList::keepSlotsIfWrittenOtherwise(read.question,
                                              items.subspan(size_t(at), RecordSize::Direct));
    return read;
}

} // namespace DirectRecord
