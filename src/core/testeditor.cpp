/*
 * Keeps a test as two parallel lists, the questions and the slots each one takes up, and carries
 * every accepted edit back into the shared TestState. An edit is checked for room and marks where
 * it can change them, then made in both lists, then the records around it are read again from
 * their slots. If they come back differently, both lists are restored and the state is left
 * untouched. Otherwise the slots are written out from the first changed entry on. Both lists must
 * therefore change together, and m_slotCount must follow them before the next edit.
 */
#include "core/testeditor.h"

#include "core/choicerecord.h"
#include "core/questionlist.h"
#include "core/teststate.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// An entry without slots counts as not opening a record, which also keeps first() from being
// called on an empty list.
bool startsRecord(const QStringList &record)
{
    return !record.isEmpty() && QuestionList::opensRecord(record.first());
}

// Texts a run reads as markers wherever they stand in a record.
bool isMarker(const QString &text)
{
    // The whole text must match: a marker with anything before or after it passes as ordinary
    // text.
    return text == Marker::Right || text == Marker::Direct || text == Marker::Choice
        || text == Marker::Labelling || text == Marker::End;
}

QString notReadBackAlike()
{
    return QCoreApplication::translate(
        "TestEditor",
        "The change has not been made: next to the unreadable record it would change where "
        "that record ends, and with it how the rest of the test reads.");
}

} // namespace

TestEditor::TestEditor(TestState &state) : m_state(state)
{
    QStringList items;
    // The stored count is forced into the range of real slots before it is used as a loop bound; a
    // negative one gives an empty test.
    const int lastItem = std::clamp(int(state.LastItem), 0, int(ItemList::LastSlot));
    items.reserve(lastItem);
    for (int k = 1; k <= lastItem; ++k)
        items << state.Items[k];
    m_entries = QuestionList::fromSlots(items);
    m_slots.reserve(m_entries.size());
    for (const Question &entry : std::as_const(m_entries)) {
        // The slots are taken from the entry rather than copied from the state, so m_slots[i] is
        // what recordSlots() gives for m_entries[i]. The edits keep to this, and
        // readsBackAsListed() compares against it.
        m_slots << QuestionList::recordSlots(entry);
        m_slotCount += m_slots.last().size();
    }
}

// Slots count from 1, so with records of 3 and 4 slots the entry at index 2 begins at slot 8. An
// index equal to the number of entries gives the slot just after the last record, which
// writeFrom() relies on when the last entry has been removed.
int TestEditor::firstSlot(qsizetype index) const
{
    qsizetype slot = 1;
    for (qsizetype i = 0; i < index && i < m_slots.size(); ++i)
        slot += m_slots[i].size();
    return int(slot);
}

bool TestEditor::isListed(const Question &entry)
{
    if (entry.kind != QuestionKind::Unreadable || !entry.betweenRecords)
        return true;
    // Leftover slots between records are listed only if at least one holds text; a run of empty
    // ones is hidden but still kept as an entry, so indexes count it too.
    return std::any_of(entry.keptSlots.cbegin(), entry.keptSlots.cend(),
                       [](const QString &slot) { return !slot.isEmpty(); });
}

bool TestEditor::isEditable(const Question &entry)
{
    return entry.kind != QuestionKind::Unreadable;
}

QString TestEditor::problemWith(const Question &question)
{
    switch (question.kind) {
    case QuestionKind::Direct:
        return {}; // as in making one: any question, any answer
    case QuestionKind::Choice: {
        const qsizetype count = question.choices.size();
        if (count < 1 || count > ChoiceRecord::MaxChoices)
            return QCoreApplication::translate(
                "TestEditor", "A multiple-choice question has from 1 to 12 choices.");
        for (const QString &choice : question.choices) {
            if (isMarker(choice)) {
                return QCoreApplication::translate(
                           "TestEditor",
                           "A choice cannot read exactly \"%1\": the test uses that "
                           "text as a marker. Please type it differently.")
                    .arg(choice);
            }
        }
        if (question.rightChoice < 0 || question.rightChoice >= count)
            return QCoreApplication::translate("TestEditor",
                                               "None of the choices is marked as the right one.");
        // An empty count text is accepted as it is. One that is present has to agree with the
        // list: "5" beside four choices is refused.
        if (!question.countText.isEmpty()
            && ChoiceRecord::choiceCount(question.countText) != int(count)) {
            return QCoreApplication::translate(
                       "TestEditor",
                       "The number of choices, \"%1\", does not match the %2 choices.")
                .arg(question.countText)
                .arg(count);
        }
        return {};
    }
    case QuestionKind::Labelling:
        if (question.labels.size() > LabelRecord::MaxLabels)
            return QCoreApplication::translate("TestEditor",
                                               "A labelling question has at most 12 labels.");
        return {};
    case QuestionKind::Unreadable:
        return QCoreApplication::translate("TestEditor", "An unreadable record cannot be edited.");
    }
    return {};
}

// Two readable questions are alike when they would be stored in the same slots. The kept slots are
// cleared in copies first, so a difference in those alone does not count; for unreadable records
// they are all there is to compare.
bool TestEditor::storedAlike(const Question &a, const Question &b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == QuestionKind::Unreadable)
        return a.keptSlots == b.keptSlots;
    Question x = a;
    Question y = b;
    x.keptSlots.clear();
    y.keptSlots.clear();
    return QuestionList::recordSlots(x) == QuestionList::recordSlots(y);
}

// Both numbers are changes, not totals, and may be negative. The sum is made in int because
// Possible has 16 bits: 32760 with 8 more marks gives 32768, which is refused here instead of
// wrapping round.
TestEditor::Result TestEditor::checkFits(qsizetype slotCount, int marks,
                                         const QString &noRoom) const
{
    if (m_slotCount + slotCount > ItemList::LastSlot)
        return { noRoom };
    const int possible = int(m_state.Possible) + marks;
    if (possible > std::numeric_limits<qint16>::max())
        return { QCoreApplication::translate("TestEditor",
                                             "The test is full: it cannot give any more marks.") };
    if (possible < std::numeric_limits<qint16>::min())
        return { QCoreApplication::translate("TestEditor",
                                             "The marks possible would go below -32768.") };
    return {};
}

// Tells whether the slots, read afresh, still split into the entries listed. It must be called
// after the lists have been changed. For a removal, `last` is `first` - 1, an empty range: with
// entry 2 of five gone and each entry left opening a record, entries 1 to 3 are read again.
bool TestEditor::readsBackAsListed(qsizetype first, qsizetype last) const
{
    const qsizetype count = m_entries.size();
    if (count == 0)
        return true;
    // Reading may start afresh at a record's marker (or the start of the
    // test), and everything up to the next marker after the change is read
    // again, with the record that opens there.
    qsizetype from = std::clamp<qsizetype>(first - 1, 0, count - 1);
    while (from > 0 && !startsRecord(m_slots[from]))
        --from;
    qsizetype to = std::clamp<qsizetype>(last + 1, 0, count - 1);
    while (to + 1 < count && !startsRecord(m_slots[to + 1]))
        ++to;
    if (to + 1 < count)
        ++to;

    QStringList items;
    for (qsizetype i = from; i <= to; ++i)
        items << m_slots[i];
    const QList<Question> read = QuestionList::fromSlots(items);
    // A different number of entries means that records have merged or split. Leaving here also
    // keeps the index into m_slots below within the range that was read.
    if (read.size() != to - from + 1)
        return false;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (QuestionList::recordSlots(read[i]) != m_slots[from + i])
            return false;
    }
    return true;
}

// Entries before `first` must be unchanged, as their slots are not rewritten. `oldLastItem` is the
// length before the edit: when a test of 10 slots loses a record of 3, LastItem becomes 7 and
// slots 8 to 10 are emptied.
void TestEditor::writeFrom(qsizetype first, int oldLastItem)
{
    int slot = firstSlot(first);
    for (qsizetype i = first; i < m_slots.size(); ++i) {
        for (const QString &text : std::as_const(m_slots[i]))
            m_state.Items[slot++] = text;
    }
    const int lastItem = slot - 1;
    // Slots the test held and holds no more are emptied, so that nothing of
    // a deleted question lingers after the test.
    for (int k = lastItem + 1; k <= oldLastItem && k <= ItemList::LastSlot; ++k)
        m_state.Items[k].clear();
    m_state.LastItem = static_cast<qint16>(lastItem);
    m_state.setModified(true);
}

void TestEditor::changePossible(int marks)
{
    m_state.Possible = checkedAdd(m_state.Possible, marks);
}

TestEditor::Result TestEditor::canReplace(qsizetype index, const Question &question) const
{
    if (index < 0 || index >= count())
        return { QCoreApplication::translate("TestEditor", "There is no such question.") };
    const Question &old = m_entries[index];
    if (!isEditable(old) || !isEditable(question))
        return { QCoreApplication::translate("TestEditor",
                                             "An unreadable record cannot be edited.") };
    if (const QString problem = problemWith(question); !problem.isEmpty())
        return { problem };
    // Only the difference from the old record has to fit: a question growing from 4 slots to 6
    // needs room for 2, and one that shrinks can be replaced even in a full test.
    return checkFits(
        QuestionList::recordSlots(question).size() - m_slots[index].size(),
        question.marks() - old.marks(),
        QCoreApplication::translate("TestEditor",
                                    "The test is full: there is no room in it for the question "
                                    "as it now stands."));
}

TestEditor::Result TestEditor::canInsert(const Question &question) const
{
    // An unreadable record may be inserted although it cannot be edited. problemWith() would
    // refuse it, so it goes straight to the check for room and marks.
    if (isEditable(question)) {
        if (const QString problem = problemWith(question); !problem.isEmpty())
            return { problem };
    }
    return checkFits(
        QuestionList::recordSlots(question).size(), question.marks(),
        QCoreApplication::translate(
            "TestEditor", "The test is full: there is no room in it for another question."));
}

TestEditor::Result TestEditor::replace(qsizetype index, const Question &question)
{
    if (Result can = canReplace(index, question); !can)
        return can;
    const QStringList record = QuestionList::recordSlots(question);
    const int marks = question.marks() - m_entries[index].marks();

    // Taken before m_slotCount changes, since writeFrom() needs the old length to find the slots
    // to empty.
    const int oldLastItem = int(m_slotCount);
    Question kept = std::exchange(m_entries[index], question);
    QStringList keptSlots = std::exchange(m_slots[index], record);
    if (!readsBackAsListed(index, index)) {
        m_entries[index] = std::move(kept);
        m_slots[index] = std::move(keptSlots);
        return { notReadBackAlike() };
    }
    m_slotCount += record.size() - keptSlots.size();
    changePossible(marks);
    writeFrom(index, oldLastItem);
    return {};
}

TestEditor::Result TestEditor::insert(qsizetype index, const Question &question)
{
    // An index equal to count() is allowed and appends the question at the end.
    if (index < 0 || index > count())
        return { QCoreApplication::translate("TestEditor", "There is no such place in the test.") };
    if (Result can = canInsert(question); !can)
        return can;
    const QStringList record = QuestionList::recordSlots(question);

    const int oldLastItem = int(m_slotCount);
    m_entries.insert(index, question);
    m_slots.insert(index, record);
    if (!readsBackAsListed(index, index)) {
        m_entries.removeAt(index);
        m_slots.removeAt(index);
        return { notReadBackAlike() };
    }
    m_slotCount += record.size();
    changePossible(question.marks());
    writeFrom(index, oldLastItem);
    return {};
}

TestEditor::Result TestEditor::remove(qsizetype index)
{
    if (index < 0 || index >= count())
        return { QCoreApplication::translate("TestEditor", "There is no such question.") };
    const int marks = -m_entries[index].marks();
    // Taking a record away needs no room, but the marks still matter: a removal that would bring
    // Possible below -32768 is refused.
    if (Result fits = checkFits(0, marks, QString()); !fits)
        return fits;

    const int oldLastItem = int(m_slotCount);
    Question kept = m_entries.takeAt(index);
    QStringList keptSlots = m_slots.takeAt(index);
    if (!readsBackAsListed(index, index - 1)) {
        m_entries.insert(index, std::move(kept));
        m_slots.insert(index, std::move(keptSlots));
        return { notReadBackAlike() };
    }
    m_slotCount -= keptSlots.size();
    changePossible(marks);
    writeFrom(index, oldLastItem);
    return {};
}

// Slot count and marks stay as they are, so no check for room is needed; what can go wrong is how
// the records read beside their new neighbours.
TestEditor::Result TestEditor::move(qsizetype from, qsizetype to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return { QCoreApplication::translate("TestEditor", "There is no such question.") };
    if (from == to)
        return {};
    m_entries.move(from, to);
    m_slots.move(from, to);
    // Read again where it left and where it arrived.
    const qsizetype left = from < to ? from : from + 1;
    if (!readsBackAsListed(to, to) || !readsBackAsListed(left, left - 1)) {
        m_entries.move(to, from);
        m_slots.move(to, from);
        return { notReadBackAlike() };
    }
    // Entries before the lower of the two places have not shifted, so writing starts there.
    writeFrom(std::min(from, to), int(m_slotCount));
    return {};
}
