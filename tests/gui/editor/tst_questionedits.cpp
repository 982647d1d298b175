// The table of edits made as the Questions window makes them: through its
// undo commands on the question model, with undo and redo, each row checking
// the slots, LastItem and Possible that the test is left with.
#include "core/questionlist.h"
#include "core/teststate.h"
#include "gui/editor/editcommands.h"
#include "gui/editor/questionsmodel.h"
#include "support/editingfixtures.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace EditingFixture;

namespace {

// Does one step of a row, by the rows the window lists (numbered from 1,
// as it shows them):
//   "edit N answer=T", "edit N text=T", "edit N right=K" (0 is the first),
//   "edit N labels=K" (keeps the first K labels), "edit N label0=T",
//   "delete N", "duplicate N", "move N M" (row N to row M),
//   "add N Q A" (a direct question before row N; one past the last row
//   adds it at the end), "undo", "redo".
QString step(QuestionsModel &model, QUndoStack &stack, const QString &text)
{
    // Splitting at single spaces means that Q and A of an "add" step are one word apiece. A line
    // break is no separator, so the "A\nB" of an edit stays in one word.
    const QStringList words = text.split(u' ');
    const QString &what = words[0];
    // Undo and redo are answered before a row number is read, since these steps have no second
    // word. QUndoStack does nothing when there is nothing to undo or redo, so such a step passes
    // without an error.
    if (what == u"undo") {
        stack.undo();
        return {};
    }
    if (what == u"redo") {
        stack.redo();
        return {};
    }
    // The steps count rows from 1 and the model from 0: "edit 4" works on row 3.
    const int row = words[1].toInt() - 1;
    if (what == u"edit") {
        // The edit is made on a copy, and the model learns of it from the command pushed below.
        // This is what gives undo an old question to go back to.
        Question question = model.question(row);
        question.keptSlots.clear();
        const QString field = words[2].section(u'=', 0, 0);
        // Joining the words again brings back the spaces of the value, and section() from field 1
        // takes all that follows the first "=", so a value may hold further "=" signs.
        // "label0=leaf" gives the field "label0" and the value "leaf".
        const QString value = words.mid(2).join(u' ').section(u'=', 1);
        if (field == u"answer")
            question.answer = value;
        else if (field == u"text")
            question.text = value;
        else if (field == u"right")
            question.rightChoice = value.toInt();
        else if (field == u"labels")
            question.labels.resize(value.toInt());
        else if (field == u"label0")
            question.labels[0].text = value;
        // Commands are addressed by entry, not by row. The entries also write back the blank first
        // slot, which the list has no row for, so a row number must go through entryOfRow(). What
        // push() returns is empty when the change was made and the test's reason when it was
        // refused.
        return QuestionCommand::push(
            &stack, new EditQuestionCommand(&model, model.entryOfRow(row), question));
    }
    if (what == u"delete")
        return QuestionCommand::push(&stack,
                                     new DeleteQuestionCommand(&model, model.entryOfRow(row)));
    if (what == u"duplicate") {
        // The copy goes in at the entry after its original, so "duplicate 3" leaves the two
        // labelling records side by side, and duplicating the last row puts the copy at the end.
        const qsizetype entry = model.entryOfRow(row);
        return QuestionCommand::push(&stack,
                                     new InsertQuestionCommand(&model, entry + 1,
                                                               model.question(row),
                                                               QStringLiteral("Duplicate")));
    }
    if (what == u"move") {
        // The second number is the row where the question ends up, not the row it goes in front
        // of: "move 1 2" exchanges the first two questions, and moveTarget() works out the
        // matching place for the command.
        const int to = words[2].toInt() - 1;
        return QuestionCommand::push(
            &stack,
            new MoveQuestionCommand(&model, model.entryOfRow(row), model.moveTarget(row, to)));
    }
    if (what == u"add") {
        // One past the last row has no entry of its own, so the count of entries stands in for it.
        // In a test with no questions "add 1" gives row 0 of 0 rows, and the question goes in
        // after the blank slot.
        const qsizetype entry
            = row < model.rowCount() ? model.entryOfRow(row) : model.editor().count();
        return QuestionCommand::push(&stack,
                                     new InsertQuestionCommand(&model, entry,
                                                               direct(words[2], words[3]),
                                                               QStringLiteral("Add")));
    }
    // A misspelt step comes back as an error, so edits() fails on it by name instead of passing
    // with the step left out.
    return QStringLiteral("unknown step \"%1\"").arg(text);
}

// A test without questions still has this one empty slot, so its LastItem is 1, and the records of
// a row follow it from slot 2.
const QStringList Blank { "" };
// A multiple-choice record with "x" where its number of choices belongs. It takes up three slots
// and counts for no marks.
const QStringList Unreadable { "[MC]", "x", "y" };
const QStringList Direct3 { "[AQ]", "q", "a" };

} // namespace

// Only edits() is driven by a table; the other two tests go through step() by hand, because they
// look at the undo stack and the model's signals in between the steps.
class QuestionEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void edits_data();
    void edits();
    void refusedChangeIsNotUndone();
    void rowsFollowTheChanges();
};

// A row gives the test before, the steps, and the test after them. The expected slots are built
// from the same fixture records as the starting test, so a record that should not be touched has
// to come through slot for slot.
void QuestionEditsTest::edits_data()
{
    QTest::addColumn<QStringList>("test"); // slots 1 to LastItem
    QTest::addColumn<int>("possible");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected"); // slots 1 to LastItem afterwards
    QTest::addColumn<int>("expectedPossible");

    const QStringList mixed = mixedSlots();
    const int p = MixedPossible; // 7: two more than the five marks given

    // In a direct record, slot 0 is the tag, 1 the question and 2 the answer.
    QStringList answered = Direct1;
    answered[2] = QStringLiteral("four");
    QTest::addRow("edit a direct answer") << mixed << p << QStringList { "edit 1 answer=four" }
                                          << Blank + answered + Choice1 + Label1 + Direct2 << p;
    QTest::addRow("edit, undo") << mixed << p << QStringList { "edit 1 answer=four", "undo" }
                                << mixed << p;
    QTest::addRow("edit, undo, redo")
        << mixed << p << QStringList { "edit 1 answer=four", "undo", "redo" }
        << Blank + answered + Choice1 + Label1 + Direct2 << p;
    // The line break stays inside the question's slot: the record is still three slots long and
    // nothing after it shifts.
    QTest::addRow("edit a question onto two lines")
        << mixed << p << QStringList { "edit 4 text=A\nB" }
        << Blank + Direct1 + Choice1 + Label1 + QStringList { "[AQ]", "A\nB", "paris" } << p;
    // The right choice is marked by a "Right" slot directly after it. Going from the second choice
    // to the first moves that slot, while the record keeps its seven slots and its one mark.
    QTest::addRow("edit the right choice") << mixed << p << QStringList { "edit 2 right=0" }
                                           << Blank + Direct1
            + QStringList { "[MC]", "3", "Pick one", "a", "Right", "b", "c" } + Label1 + Direct2
                                           << p;
    // Label1 is three slots of heading and then seven for a label, so slot 5 is the text of the
    // first label.
    QTest::addRow("edit a label's text") << mixed << p << QStringList { "edit 3 label0=leaf" }
                                         << Blank + Direct1 + Choice1 + Label1.mid(0, 5)
            + QStringList { "leaf" } + Label1.mid(6) + Direct2
                                         << p;
    // The heading with its count put down to 1, then the seven slots of the first label. The
    // record shrinks from 17 slots to 10, and the test from 31 to 24.
    const QStringList oneLabel = QStringList { "[L]", "tree.bmp", "1" } + Label1.mid(3, 7);
    QTest::addRow("edit away a label: a mark less")
        << mixed << p << QStringList { "edit 3 labels=1" }
        << Blank + Direct1 + Choice1 + oneLabel + Direct2 << p - 1;
    QTest::addRow("edit away a label, undo")
        << mixed << p << QStringList { "edit 3 labels=1", "undo" } << mixed << p;

    QTest::addRow("delete a choice question")
        << mixed << p << QStringList { "delete 2" } << Blank + Direct1 + Label1 + Direct2 << p - 1;
    QTest::addRow("delete two labels")
        << mixed << p << QStringList { "delete 3" } << Blank + Direct1 + Choice1 + Direct2 << p - 2;
    QTest::addRow("delete the last")
        << mixed << p << QStringList { "delete 4" } << Blank + Direct1 + Choice1 + Label1 << p - 1;
    QTest::addRow("delete, undo") << mixed << p << QStringList { "delete 2", "undo" } << mixed << p;
    QTest::addRow("delete, undo, redo") << mixed << p << QStringList { "delete 2", "undo", "redo" }
                                        << Blank + Direct1 + Label1 + Direct2 << p - 1;
    // The questions below move up after a deletion, so "delete 1" four times empties the list.
    // Possible goes down by the marks removed and is not counted anew: 7 - 1 - 1 - 2 - 1 leaves
    // the 2 that no question accounts for.
    QTest::addRow("delete every question")
        << mixed << p << QStringList { "delete 1", "delete 1", "delete 1", "delete 1" } << Blank
        << 2;
    QTest::addRow("delete every question, undo all")
        << mixed << p << QStringList { "delete 1", "delete 1", "delete 1", "delete 1",
                                       "undo",     "undo",     "undo",     "undo" }
        << mixed << p;

    // Two labels bring two marks, so Possible goes from 7 to 9, and the test grows from 31 slots
    // to 48.
    QTest::addRow("duplicate the labels")
        << mixed << p << QStringList { "duplicate 3" }
        << Blank + Direct1 + Choice1 + Label1 + Label1 + Direct2 << p + 2;
    QTest::addRow("duplicate, undo")
        << mixed << p << QStringList { "duplicate 3", "undo" } << mixed << p;
    QTest::addRow("duplicate the last, undo, redo")
        << mixed << p << QStringList { "duplicate 4", "undo", "redo" }
        << Blank + Direct1 + Choice1 + Label1 + Direct2 + Direct2 << p + 1;

    QTest::addRow("move down one") << mixed << p << QStringList { "move 1 2" }
                                   << Blank + Choice1 + Direct1 + Label1 + Direct2 << p;
    QTest::addRow("move up one") << mixed << p << QStringList { "move 3 2" }
                                 << Blank + Direct1 + Label1 + Choice1 + Direct2 << p;
    QTest::addRow("move the last to the top") << mixed << p << QStringList { "move 4 1" }
                                              << Blank + Direct2 + Direct1 + Choice1 + Label1 << p;
    QTest::addRow("move the first to the end") << mixed << p << QStringList { "move 1 4" }
                                               << Blank + Choice1 + Label1 + Direct2 + Direct1 << p;
    QTest::addRow("move, undo") << mixed << p << QStringList { "move 4 1", "undo" } << mixed << p;
    // The second move exchanges Direct1 and Choice1; undoing it must leave the first move in
    // place.
    QTest::addRow("move twice, undo once")
        << mixed << p << QStringList { "move 4 1", "move 2 3", "undo" }
        << Blank + Direct2 + Direct1 + Choice1 + Label1 << p;
    QTest::addRow("move, undo, redo") << mixed << p << QStringList { "move 1 4", "undo", "redo" }
                                      << Blank + Choice1 + Label1 + Direct2 + Direct1 << p;

    QTest::addRow("add at the end") << mixed << p << QStringList { "add 5 Why? because" }
                                    << mixed + QStringList { "[AQ]", "Why?", "because" } << p + 1;
    QTest::addRow("add before the first")
        << mixed << p << QStringList { "add 1 Why? because" }
        << Blank + QStringList { "[AQ]", "Why?", "because" } + Direct1 + Choice1 + Label1 + Direct2
        << p + 1;
    QTest::addRow("add, undo") << mixed << p << QStringList { "add 2 Why? because", "undo" }
                               << mixed << p;
    QTest::addRow("add to an empty test") << Blank << 0 << QStringList { "add 1 Why? because" }
                                          << Blank + QStringList { "[AQ]", "Why?", "because" } << 1;

    // Pushing the move discards the undone deletion, so the last "redo" finds nothing and Direct1
    // stays in the test.
    QTest::addRow("a new change drops the redo")
        << mixed << p << QStringList { "delete 1", "undo", "move 4 1", "redo" }
        << Blank + Direct2 + Direct1 + Choice1 + Label1 << p;
    QTest::addRow("undo with nothing done")
        << mixed << p << QStringList { "undo", "redo" } << mixed << p;
    // After the deletion and the copy the list is Direct1, Direct1, Label1, Direct2, and the move
    // brings Direct2 to the top. The two undos take back the edit and the move, and the redo
    // repeats the move alone. Possible goes 7, 6, 7.
    QTest::addRow("a mixed day") << mixed << p << QStringList { "delete 2", "duplicate 1",
                                                                "move 4 1", "edit 2 answer=four",
                                                                "undo",     "undo",
                                                                "redo" }
                                 << Blank + Direct2 + Direct1 + Direct1 + Label1 << p;

    // Unreadable records are written back exactly, wherever they go.
    const QStringList unreadable = Blank + Unreadable + Direct3;
    // The record gave no marks, so Possible stays at the 1 of Direct3.
    QTest::addRow("delete an unreadable record")
        << unreadable << 1 << QStringList { "delete 1" } << Blank + Direct3 << 1;
    QTest::addRow("move an unreadable record down")
        << unreadable << 1 << QStringList { "move 1 2" } << Blank + Direct3 + Unreadable << 1;
    QTest::addRow("move it down, undo")
        << unreadable << 1 << QStringList { "move 1 2", "undo" } << unreadable << 1;
    QTest::addRow("delete it, undo")
        << unreadable << 1 << QStringList { "delete 1", "undo" } << unreadable << 1;
}

void QuestionEditsTest::edits()
{
    QFETCH(QStringList, test);
    QFETCH(int, possible);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedPossible);

    auto state = stateWith(test, qint16(possible));
    QuestionsModel model(*state);
    QUndoStack stack;
    // The greatest length the test has had at the start or after a step. Slots up to here may have
    // been written to, even when the test ends shorter.
    int longest = state->LastItem;
    for (const QString &text : std::as_const(steps)) {
        const QString error = step(model, stack, text);
        QVERIFY2(error.isEmpty(), qPrintable(text + QStringLiteral(": ") + error));
        longest = std::max(longest, int(state->LastItem));
    }

    QCOMPARE(slotsOf(*state), expected);
    QCOMPARE(state->LastItem, qint16(expected.size()));
    QCOMPARE(state->Possible, qint16(expectedPossible));
    // What the test held past its new end is emptied; what lay past its
    // longest end is as it was (three slots of "old").
    for (int k = int(expected.size()) + 1; k <= longest; ++k)
        QVERIFY2(state->Items[k].isEmpty(), qPrintable(QString::number(k)));
    // With 31 slots at the start, "old" lies in 32 to 34. "duplicate, undo" reaches 48, so the
    // loop above wants 32 to 48 empty and this one has nothing left to look at.
    for (int k = longest + 1; k <= test.size() + 3; ++k)
        QCOMPARE(state->Items[k], QStringLiteral("old"));

    // The list shows what the test now holds: read afresh, the same entries.
    QCOMPARE(QuestionList::toSlots(model.editor().entries()), expected);
    // A second model built from the finished state shows whether the first one kept pace: a
    // number, text or mark that a command left out of date would differ here.
    QuestionsModel fresh(*state);
    QCOMPARE(model.rowCount(), fresh.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < QuestionsModel::ColumnCount; ++column)
            QCOMPARE(model.index(row, column).data(), fresh.index(row, column).data());
    }
}

void QuestionEditsTest::refusedChangeIsNotUndone()
{
    // A change the test refuses leaves nothing on the stack to undo.
    auto state = stateWith(mixedSlots(), 32767);
    // Possible starts at the largest qint16. Deleting the direct question brings it to 32766,
    // which leaves room for one mark, but the copy of the labels needs two.
    QuestionsModel model(*state);
    QUndoStack stack;
    QVERIFY(step(model, stack, "delete 1").isEmpty());
    QCOMPARE(step(model, stack, "duplicate 2"), // the two labels
             QStringLiteral("The test is full: it cannot give any more marks."));
    // Only the deletion is on the stack, so the undo below takes that back and not the refused
    // copy.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Delete"));
    stack.undo();
    QCOMPARE(slotsOf(*state), mixedSlots());
    QCOMPARE(state->Possible, qint16(32767));
}

void QuestionEditsTest::rowsFollowTheChanges()
{
    // The view keeps its rows from the model's signals: a move is a move of
    // one row (so the selection goes with it), a delete removes one row, and
    // each change names the row to select.
    auto state = stateWith(mixedSlots(), MixedPossible);
    QuestionsModel model(*state);
    QUndoStack stack;
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy selected(&model, &QuestionsModel::rowChanged);

    QVERIFY(step(model, stack, "move 4 2").isEmpty());
    QCOMPARE(moved.count(), 1);
    // The arguments of rowsMoved are the parent, the first and last row, the new parent and the
    // row it goes before, hence 1 and 4 here.
    QCOMPARE(moved[0][1].toInt(), 3); // from row 3
    QCOMPARE(moved[0][4].toInt(), 1); // to before row 1
    QCOMPARE(selected.takeLast()[0].toInt(), 1);
    // The number belongs to the place and not to the question, so the moved question now shows 2.
    QCOMPARE(model.index(1, QuestionsModel::Number).data().toInt(), 2);
    QCOMPARE(model.index(1, QuestionsModel::Text).data().toString(), QStringLiteral("Line one"));

    QVERIFY(step(model, stack, "delete 4").isEmpty());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][1].toInt(), 3);
    // With the bottom row deleted there is no row 3 to select, so the choice falls back to row 2.
    QCOMPARE(selected.takeLast()[0].toInt(), 2); // the last row left

    stack.undo();
    // One insertion in all: the move earlier did not pass as a removal and an insertion, and
    // undoing the deletion brings back a single row.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][1].toInt(), 3);
    QCOMPARE(selected.takeLast()[0].toInt(), 3);
}

// The model and the undo stack are tested without a window, so a QCoreApplication is enough. The
// .moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(QuestionEditsTest)
#include "tst_questionedits.moc"
