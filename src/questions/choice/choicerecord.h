#pragma once

#include <QStringList>

#include <optional>
#include <stdexcept>

class ItemList;

// How a multiple-choice record in the item list is read back: its count,
// its choices and which of them is right.
namespace ChoiceRecord {

// The main window has twelve option buttons.
constexpr int MaxChoices = 12;

// The number of choices a count text asks for: its numeric value when that is
// a whole number from 1 to 12, otherwise nothing ("3 choices" is 3; "", "three",
// "0", "-2", "2.5" and "13" give nothing).
std::optional<int> choiceCount(const QString &countText);

// Raised while a question is put up whose count is not a whole number from 1
// to 12: the record's length is then unknown, so the run cannot go on safely.
class CountError : public std::range_error
{
public:
    explicit CountError(const QString &countText);
};

// What the run takes from a record.
struct Choices
{
    QStringList texts; // the captions of options 0, 1, ...: never "Right"
    int rightChoice = -1; // option index of the right choice; -1 when none
    int lastSlot = 0; // the record's last slot
};

// Reads the choices of a record whose first choice slot is `first` and whose
// count is `count` (1 to 12). Throws ItemIndexError when a slot the record
// must have lies beyond slot 5000.
Choices read(const ItemList &items, int first, int count);

} // namespace ChoiceRecord
