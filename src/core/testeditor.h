#pragma once

#include "core/question.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TestState;

// Changes to a test after it is made: edit, delete, duplicate, move and add.
// Each is checked as making a question is checked, and each is written
// straight back into the test state: item slots 1 to LastItem, LastItem and
// Possible. A change that cannot be made changes nothing and says why.
//
// The editor holds the test as its entries (QuestionList::fromSlots): the
// questions in order, with whatever stands between them, so that writing
// every entry back gives the very slots it was read from. Blank slots
// between questions (slot 1, which a test never uses, is one) and unreadable
// records stay where they are until they are deleted or moved.
//
// Possible always changes by exactly the marks added or taken away, never
// to the sum of the marks: a file's Possible may differ from that sum, and
// the difference is kept.
class TestEditor
{
public:
    // A change made (no error) or refused (its reason, a sentence).
    struct Result
    {
        QString error;
        explicit operator bool() const { return error.isEmpty(); }
    };

    // Reads slots 1 to LastItem of `state`, which it then writes back into.
    explicit TestEditor(TestState &state);

    qsizetype count() const { return m_entries.size(); }
    const QList<Question> &entries() const { return m_entries; }
    const Question &entry(qsizetype index) const { return m_entries[index]; }
    // The item slot that holds the first slot of an entry.
    int firstSlot(qsizetype index) const;

    // Whether an entry is shown in a list of the test's questions: every
    // entry but blank slots between questions.
    static bool isListed(const Question &entry);
    // Whether an entry can be edited or duplicated: readable questions only.
    static bool isEditable(const Question &entry);

    // What keeps a question from being stored, as making it would say, or
    // an empty text: a multiple-choice question needs 1 to 12 choices, no
    // choice reading exactly as a marker, and one of them marked right; a
    // labelling question has at most 12 labels.
    static QString problemWith(const Question &question);

    // Whether two questions would be stored alike (kept slots set aside).
    static bool storedAlike(const Question &a, const Question &b);

    // Whether replace() and insert() would take `question`, without making
    // the change: for a form to say so while it is still open.
    Result canReplace(qsizetype index, const Question &question) const;
    Result canInsert(const Question &question) const;

    // Puts `question` in the place of entry `index` (a readable question in
    // the place of a readable one).
    Result replace(qsizetype index, const Question &question);
    // Puts `question` before entry `index` (`count()` to add it at the end).
    Result insert(qsizetype index, const Question &question);
    // Takes entry `index` out.
    Result remove(qsizetype index);
    // Takes entry `from` out and puts it back so that it becomes entry `to`
    // (as QList::move); move(to, from) undoes it.
    Result move(qsizetype from, qsizetype to);

private:
    // Whether the slots now in m_slots, read again, give the entries now in
    // m_entries from entry `first` to entry `last`: a record's neighbours can
    // change how much of the test it takes (an unreadable record runs on to
    // the next question).
    bool readsBackAsListed(qsizetype first, qsizetype last) const;
    // Whether the test has room for `slots` more slots (else `noRoom`) and
    // Possible for `marks` more marks.
    Result checkFits(qsizetype slots, int marks, const QString &noRoom) const;
    // Writes the slots of every entry from `first` on, empties the slots
    // the test no longer uses, and sets LastItem.
    void writeFrom(qsizetype first, int oldLastItem);
    void changePossible(int marks);

    TestState &m_state;
    QList<Question> m_entries;
    QList<QStringList> m_slots; // each entry's slots as written
    qsizetype m_slotCount = 0;
};
