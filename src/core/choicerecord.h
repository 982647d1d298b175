#pragma once

#include <QStringList>

#include <optional>
#include <span>

struct Question;
struct RecordRead;

// How a multiple-choice record in the item list is read back: its count,
// its choices and which of them is right.
namespace ChoiceRecord {

// The main window has twelve option buttons.
constexpr int MaxChoices = 12;

// The number of choices a count text asks for: its numeric value when that is
// a whole number from 1 to 12, otherwise nothing ("3 choices" is 3; "", "three",
// "0", "-2", "2.5" and "13" give nothing).
std::optional<int> choiceCount(const QString &countText);

// What the run takes from a record.
struct Choices
{
    QStringList texts; // the captions of options 0, 1, ...: never "Right"
    int rightChoice = -1; // option index of the right choice; -1 when none
    int lastSlot = 0; // the record's last slot
};

// Reads the choices of a record whose first choice slot is `first` and whose
// count is `count` (1 to 12): items[first] to items[first + count - 1] must
// lie within `items`. The slot after them, which a record may take for
// its "Right", is taken only when it lies within `items` too: past the end
// stands the end of the test. lastSlot is an index into `items`.
Choices readChoices(std::span<const QString> items, qsizetype first, int count);

// The record of a multiple-choice question as the Multiple Choice Question
// dialog writes it: "[MC]", the count as typed (Question::countText, or the
// number of choices when that is empty), the question, then each choice,
// with "Right" straight after the right one.
QStringList recordSlots(const Question &question);

// The multiple-choice record whose marker is items[at], as a run reads it
// (see QuestionList::readRecord).
RecordRead readRecord(std::span<const QString> items, qsizetype at);

} // namespace ChoiceRecord
