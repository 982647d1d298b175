#include "choicerecord.h"

#include "state/teststate.h"
#include "state/textnum.h"

#include <cmath>

namespace ChoiceRecord {

std::optional<int> choiceCount(const QString &countText)
{
    const double value = TextNum::numericValue(countText);
    if (!(value >= 1 && value <= MaxChoices) || value != std::floor(value))
        return std::nullopt;
    return int(value);
}

CountError::CountError(const QString &countText)
    : std::range_error("multiple-choice count \"" + countText.toStdString()
                       + "\" is not a whole number from 1 to 12")
{ }

namespace {
// A slot that opens a record or ends the test: never part of the record
// before it.
bool opensRecord(const QString &text)
{
    return text == Marker::Direct || text == Marker::Choice || text == Marker::Labelling
        || text == Marker::End;
}
} // namespace

Choices read(const ItemList &items, int first, int count)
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
    for (int slot = first; slot < first + count; ++slot)
        take(items[slot]);

    // A record the dialog completes has one more slot, for "Right". A record
    // written without a tick (or one whose only "Right" is a choice typed so)
    // has not, and the slot after it opens the next record. So the extra slot
    // is part of the question only if it is "Right", or if a "Right" came
    // before and the slot does not open a record or end the test. This keeps
    // the next record's marker from being shown as a choice, never shows more
    // than `count` options, and never reads past slot 5000 for a record that
    // ends there.
    const int extra = first + count;
    bool takeExtra = false;
    if (ItemList::inRange(extra)) {
        const QString &text = items[extra];
        takeExtra = text == Marker::Right || (rightSeen && !opensRecord(text));
    }
    if (takeExtra)
        take(items[extra]);
    result.lastSlot = takeExtra ? extra : extra - 1;
    return result;
}

} // namespace ChoiceRecord
