#pragma once

#include <QString>

#include <array>
#include <memory>
#include <span>
#include <stdexcept>

// Record markers. A slot is a marker only when its whole text equals one of
// these exactly, letter case included. They are keywords of the test file,
// the same in every language Quizmo speaks: never translated (no tr()), or
// a test made in one language would not read in another.
namespace Marker {
inline const QString Direct = QStringLiteral("[AQ]");
inline const QString Choice = QStringLiteral("[MC]");
inline const QString Labelling = QStringLiteral("[L]");
inline const QString Right = QStringLiteral("Right");
inline const QString End = QStringLiteral("|");
} // namespace Marker

// Slots a record takes in the item list.
namespace RecordSize {
constexpr int Direct = 3;
constexpr int choice(int choices, bool withRight)
{
    return 3 + choices + (withRight ? 1 : 0);
}
constexpr int labelling(int labels)
{
    return 3 + 7 * labels;
}
constexpr int LabelSlots = 7;
} // namespace RecordSize

// Raised by any access to a slot outside 0..5000. The run's scan catches it
// and ends the run; everything that appends checks the room first.
class ItemIndexError : public std::out_of_range
{
public:
    explicit ItemIndexError(int index);
    int index() const { return m_index; }

private:
    int m_index;
};

// Raised when a 16-bit counter would go past its range instead of wrapping.
class CounterOverflow : public std::overflow_error
{
public:
    CounterOverflow() : std::overflow_error("16-bit counter out of range") { }
};

// The test: 5001 text slots, 0 to 5000. Every access is bounds-checked.
class ItemList
{
public:
    static constexpr int LastSlot = 5000;
    static constexpr int Size = LastSlot + 1;

    static bool inRange(int index) { return index >= 0 && index <= LastSlot; }

    ItemList() = default;
    ItemList(const ItemList &other);
    ItemList &operator=(const ItemList &other);
    ItemList(ItemList &&) noexcept = default;
    ItemList &operator=(ItemList &&) noexcept = default;
    ~ItemList() = default;

    QString &operator[](int index);
    const QString &operator[](int index) const;

    void clear(); // empties every slot, 0 to 5000, in ascending order

    // Every slot, 0 to 5000, for the record readers (index = slot).
    std::span<const QString, Size> view() const;

private:
    using Slots = std::array<QString, Size>;
    Slots &writable();

    // Made when a slot is first written to; until then every slot reads as
    // empty. A program that is only started never fills in the 120 KiB.
    std::unique_ptr<Slots> m_slots;
};

// Adds to a 16-bit counter, throwing CounterOverflow rather than wrapping.
qint16 checkedAdd(qint16 value, int delta);

// The test and the run's fields, for the life of the program. The windows
// read and write the fields directly; the helpers below hold the slot
// conventions so that no window does its own index arithmetic. What a window
// only works with (placing labels, the pause) is that window's own.
struct TestState
{
    qint16 LastItem = 0;
    ItemList Items;
    qint16 RunPos = 0;
    QString DirectAnswer;
    qint16 RightChoice = 0;
    std::array<QString, 13> LabelAnswers;
    qint16 ChoicesShown = 0;
    qint16 LabelsShown = 0;
    qint16 Score = 0;
    qint16 Possible = 0;
    bool HasFile = false;
    QString FilePath;
    // The test has changed since it was last saved or loaded (or since
    // start-up or New): a question made, edited, moved or deleted, an
    // import. Cleared by start-up, New, and a good save or load.
    bool Modified = false;

    // The state's part of start-up and of File > New, each in its order.
    // The window does its own steps (hiding Finished Labelling, the caption,
    // the label placer's fields).
    void startUp();
    void newTest();

    // Append: LastItem moves on one, then the text goes into that slot.
    // Throws ItemIndexError past slot 5000 (having changed nothing).
    void append(const QString &text);
    // Whether `count` more slots fit after LastItem.
    bool canAppend(int count) const;

    // Consume: RunPos moves on one, then that slot is read. Throws
    // ItemIndexError past slot 5000.
    const QString &consume();

    // The one place that marks the test changed or unchanged. Appending a
    // slot and adding marks mark it changed themselves.
    void setModified(bool modified) { Modified = modified; }

    void addPossible(int marks)
    {
        Possible = checkedAdd(Possible, marks);
        setModified(true);
    }
    void gainMark() { Score = checkedAdd(Score, 1); }
};
