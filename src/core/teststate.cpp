#include "core/teststate.h"

#include <limits>
#include <string>

ItemIndexError::ItemIndexError(int index)
    : std::out_of_range("item slot " + std::to_string(index) + " is outside 0 to 5000"),
      m_index(index)
{ }

namespace {
// What every slot reads as before the first is written: all-zero empty
// strings, set up by the loader and never touched unless read.
constinit const std::array<QString, ItemList::Size> EmptySlots {};
} // namespace

ItemList::ItemList(const ItemList &other)
    : m_slots(other.m_slots ? std::make_unique<Slots>(*other.m_slots) : nullptr)
{ }

ItemList &ItemList::operator=(const ItemList &other)
{
    if (this != &other)
        m_slots = other.m_slots ? std::make_unique<Slots>(*other.m_slots) : nullptr;
    return *this;
}

ItemList::Slots &ItemList::writable()
{
    if (!m_slots)
        m_slots = std::make_unique<Slots>();
    return *m_slots;
}

QString &ItemList::operator[](int index)
{
    if (!inRange(index))
        throw ItemIndexError(index);
    return writable()[static_cast<size_t>(index)];
}

const QString &ItemList::operator[](int index) const
{
    if (!inRange(index))
        throw ItemIndexError(index);
    return view()[static_cast<size_t>(index)];
}

std::span<const QString, ItemList::Size> ItemList::view() const
{
    if (m_slots)
        return *m_slots;
    return EmptySlots;
}

void ItemList::clear()
{
    if (!m_slots)
        return; // nothing written yet: every slot is empty
    for (QString &slot : *m_slots)
        slot.clear();
}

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
    // (the window's label placer starts afresh and hides Finished Labelling here)
    RunPos = 0;
    setModified(false);
}

void TestState::newTest()
{
    LastItem = 1;
    Items.clear();
    HasFile = false;
    FilePath.clear();
    // (the window's caption becomes "Quizmo - New Test" here; its label
    // placer starts afresh and it hides Finished Labelling)
    RunPos = 0;
    DirectAnswer.clear();
    Score = 0;
    Possible = 0;
    for (QString &answer : LabelAnswers)
        answer.clear();
    setModified(false);
}

void TestState::append(const QString &text)
{
    const int next = LastItem + 1;
    Items[next] = text; // throws before LastItem moves
    LastItem = static_cast<qint16>(next);
    setModified(true);
}

bool TestState::canAppend(int count) const
{
    return count >= 0 && int(LastItem) + count <= ItemList::LastSlot;
}

const QString &TestState::consume()
{
    const int next = RunPos + 1;
    const QString &slot = Items[next];
    RunPos = static_cast<qint16>(next);
    return slot;
}
