#include "core/choicerecord.h"

#include "core/questionlist.h"
#include "core/teststate.h"
#include "core/textnum.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace ChoiceRecord {

std::optional<int> choiceCount(const QString &countText)
{
    const double value = TextNum::numericValue(countText);
    if (!(value >= 1 && value <= MaxChoices) || value != std::floor(value))
        return std::nullopt;
    return int(value);
}

namespace {
// A slot that opens a record or ends the test: never part of the record
// before it.
bool opensRecord(const QString &text)
{
    return QuestionList::opensRecord(text) || text == Marker::End;
}
} // namespace

Choices readChoices(std::span<const QString> items, qsizetype first, int count)
{
    Choices result;
    bool afterChoice = false; // the slot just read was a choice
    bool rightSeen = false;
    auto take = [&](const QString &text) {
        if (text == Marker::Right) {
            rightSeen = true;
            // "Right" marks the choice just before it. One that follows no
            // choice (at the start, or after another "Right") marks nothing.
            // With more than one, the last that marks a choice counts.
            if (afterChoice)
                result.rightChoice = int(result.texts.size()) - 1;
            afterChoice = false;
        } else {
            result.texts << text;
            afterChoice = true;
        }
    };

    // The count is trusted for the first `count` slots: they belong to the
    // question whatever they hold.
    for (qsizetype slot = first; slot < first + count; ++slot)
        take(items[size_t(slot)]);

    // A record the dialog completes has one more slot, for "Right". A record
    // written without a tick (or one whose only "Right" is a choice typed so)
    // has not, and the slot after it opens the next record. So the extra slot
    // is part of the question only if it is "Right", or if a "Right" came
    // before and the slot does not open a record or end the test. This keeps
    // the next record's marker from being shown as a choice, never shows more
    // than `count` options, and never reads past the end of the slots for a
    // record that ends there.
    const qsizetype extra = first + count;
    bool takeExtra = false;
    if (extra >= 0 && extra < qsizetype(items.size())) {
        const QString &text = items[size_t(extra)];
        takeExtra = text == Marker::Right || (rightSeen && !opensRecord(text));
    }
    if (takeExtra)
        take(items[size_t(extra)]);
    result.lastSlot = int(takeExtra ? extra : extra - 1);
    return result;
}

QStringList recordSlots(const Question &question)
{
    QStringList record { Marker::Choice,
                         question.countText.isEmpty()
                             ? TextNum::intText(int(question.choices.size()))
                             : question.countText,
                         question.text };
    for (qsizetype i = 0; i < question.choices.size(); ++i) {
        record << question.choices[i];
        if (i == question.rightChoice)
            record << Marker::Right;
    }
    return record;
}

RecordRead readRecord(std::span<const QString> items, qsizetype at)
{
    const qsizetype size = qsizetype(items.size());
    if (at + 1 >= size)
        return QuestionList::cutShortRecord(items, at);
    const QString &countText = items[size_t(at + 1)];
    const std::optional<int> count = choiceCount(countText);
    // Without a count the record's length is unknown: nothing after the
    // marker can be told apart from the next question.
    if (!count) {
        return QuestionList::unreadableRecord(
            items, at,
            QCoreApplication::translate(
                "ChoiceRecord",
                "The multiple-choice question's number of choices, \"%1\", is not a "
                "whole number from 1 to 12.")
                .arg(countText));
    }
    // The question and every choice the count asks for must be in the test.
    if (at + 2 + *count >= size)
        return QuestionList::cutShortRecord(items, at);

    const Choices choices = readChoices(items, at + 3, *count);
    RecordRead record;
    Question &question = record.question;
    question.kind = QuestionKind::Choice;
    question.text = items[size_t(at + 2)];
    question.choices = choices.texts;
    question.rightChoice = choices.rightChoice;
    // The count is kept as typed ("3 choices") when it gives the number of
    // choices read, so that the question written afresh reads back whole;
    // when it does not (a choice typed as "Right" took a choice's place),
    // the record keeps its slots and a fresh writing gives the true number.
    const int read = int(choices.texts.size());
    if (countText != TextNum::intText(read) && choiceCount(countText) == read)
        question.countText = countText;
    record.length = choices.lastSlot - at + 1;
    QuestionList::keepSlotsIfWrittenOtherwise(question,
                                              items.subspan(size_t(at), size_t(record.length)));
    return record;
}

} // namespace ChoiceRecord
