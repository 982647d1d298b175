#pragma once

// A small test of every kind, as items, and questions made as data, for the
// tests of editing a test after it is made.

#include "core/question.h"
#include "core/teststate.h"
#include "support/questionfixtures.h"

#include <QStringList>

#include <memory>

namespace EditingFixture {

// The records of the test, one question each.
inline const QStringList Direct1 { "[AQ]", "What is 2+2?", "4" };
inline const QStringList Choice1 { "[MC]", "3", "Pick one", "a", "b", "Right", "c" };
inline const QStringList Label1 { "[L]", "tree.bmp", "2",
                                  // top, left, text, X1, Y1, X2, Y2 of each label
                                  "10", "20", "crown", "133", "29", "200", "100", //
                                  "30", "40", "trunk", "153", "39", "220", "150" };
inline const QStringList Direct2 { "[AQ]", "Line one\nline two", "paris" };

// Slot 1 is left blank, as making a test leaves it.
inline QStringList mixedSlots()
{
    return QStringList { "" } + Direct1 + Choice1 + Label1 + Direct2;
}
// The file's Possible: two more than the five marks its questions give, a
// difference that editing keeps.
constexpr qint16 MixedPossible = 7;

// Puts `items` into slots 1 to LastItem of `state`, with `possible`; slots
// past the test hold "old" (as a longer test loaded before leaves them).
inline void fill(TestState &state, const QStringList &items, qint16 possible, int leftovers = 3)
{
    for (int k = 0; k < items.size(); ++k)
        state.Items[k + 1] = items[k];
    for (int k = int(items.size()) + 1; k <= items.size() + leftovers && k <= ItemList::LastSlot;
         ++k)
        state.Items[k] = QStringLiteral("old");
    state.LastItem = qint16(items.size());
    state.Possible = possible;
    state.setModified(false);
}

// A state as start-up leaves it, then filled.
inline std::unique_ptr<TestState> stateWith(const QStringList &items, qint16 possible,
                                            int leftovers = 3)
{
    auto state = std::make_unique<TestState>();
    state->startUp();
    fill(*state, items, possible, leftovers);
    return state;
}

// Slots 1 to LastItem of a state.
inline QStringList slotsOf(const TestState &state)
{
    QStringList items;
    for (int k = 1; k <= state.LastItem; ++k)
        items << state.Items[k];
    return items;
}

using QuestionFixtures::choice;
using QuestionFixtures::direct;

inline Question labelling(const QString &path, int labels)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = path;
    for (int n = 0; n < labels; ++n)
        question.labels << LabelRecord::Label {
            float(40 + 24 * n), 8, QStringLiteral("l%1").arg(n), 121, float(49 + 24 * n), 300,
            float(60 + 24 * n)
        };
    return question;
}

} // namespace EditingFixture
