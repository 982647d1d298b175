/*
 * Keeps the test in memory as numbered item slots with counters beside them. Both index operators
 * throw on a slot out of range, and append and consume index the slot before they move LastItem or
 * RunPos, so a throw leaves the counter where it was. startUp and newTest put both counters back
 * to the start.
 */
#include "teststate.h"

#include <limits>
#include <string>

ItemIndexError::ItemIndexError(int index)
    : std::out_of_range("item slot " + std::to_string(index) + " is outside 0 to 5000"),
      m_index(index)
{ }

RecordCutShort::RecordCutShort(int index)
    : std::out_of_range("a record reaches past the last item, to slot " + std::to_string(index))
{ }

QString &ItemList::operator[](int index)
{
    if (!inRange(index))
        throw ItemIndexError(index);
    return m_slots[static_cast<size_t>(index)];
}

const QString &ItemList::operator[](int index) const
{
    if (!inRange(index))
        throw ItemIndexError(index);
    return m_slots[static_cast<size_t>(index)];
}

void ItemList::clear()
{
    for (QString &slot : m_slots)
        slot.clear();
}

// Adding in int keeps the true sum for the check: 32767 + 1 gives 32768, which throws instead of
// wrapping to -32768.
qint16 checkedAdd(qint16 value, int delta)
{
    const int sum = int(value) + delta;
    if (sum > std::numeric_limits<qint16>::max() || sum < std::numeric_limits<qint16>::min())
        throw CounterOverflow();
    return static_cast<qint16>(sum);
}

void TestState::startUp()
{
    HasFile = false;
    FilePath.clear();
    Possible = 0;
    LastItem = 1;
    LabelMode = false;
    PlaceStep = 1;
    LabelsPlaced = 0;
    // (the window hides Finished Labelling here)
    RunPos = 0;
}

void TestState::newTest()
{
    // Item 1 stays as the empty first item, so the first append goes to slot 2.
    LastItem = 1;
    Items.clear();
    HasFile = false;
    FilePath.clear();
    // (the window's caption becomes "Quizmo - New Test" here)
    LabelMode = false;
    PlaceStep = 1;
    LabelsPlaced = 0;
    // (the window hides Finished Labelling here)
    RunPos = 0;
    CurrentKind.clear();
    DirectAnswer.clear();
    Score = 0;
    Possible = 0;
    for (QString &answer : LabelAnswers)
        answer.clear();
}

void TestState::append(const QString &text)
{
    const int next = LastItem + 1;
    Items[next] = text; // throws before LastItem moves
    LastItem = static_cast<qint16>(next);
}

bool TestState::canAppend(int count) const
{
    return count >= 0 && int(LastItem) + count <= ItemList::LastSlot;
}

// With Possible at 32760, 7 more marks fit and 8 do not.
bool TestState::canAddQuestion(int count, int marks) const
{
    return canAppend(count) && int(Possible) + marks <= std::numeric_limits<qint16>::max();
}

const QString &TestState::consume()
{
    const int next = RunPos + 1;
    const QString &slot = Items[next];
    RunPos = static_cast<qint16>(next);
    return slot;
}

// Stops at LastItem, where consume would read on into slots past the test's end.
const QString &TestState::consumeRecordSlot()
{
    if (RunPos >= LastItem)
        throw RecordCutShort(RunPos + 1);
    return consume();
}
