// The edit operations on a test as data: what they refuse, and what they
// leave around the test (the items after it, Possible). What each change
// writes, with undo and redo, is the table in tst_questionedits.
#include "core/questionlist.h"
#include "core/testeditor.h"
#include "core/teststate.h"
#include "support/editingfixtures.h"

#include <QTest>

#include <functional>

using namespace EditingFixture;

using Operation = std::function<TestEditor::Result(TestEditor &)>;
// The test tables hold whole edits as cells, and QTest stores and fetches a column through its
// metatype.
Q_DECLARE_METATYPE(Operation)

namespace {

// A test of one direct question whose items reach `lastItem`: blank items
// after it fill the rest, as text between questions.
QStringList slotsUpTo(int lastItem)
{
    // The leading blank item is slot 1, so the question is entry 1 and starts in slot 2. Padding
    // only adds: a lastItem below the length of this start leaves the list as it is.
    QStringList items = QStringList { "" } + Direct1;
    while (items.size() < lastItem)
        items << QString();
    return items;
}

// An unreadable record (its count is no number), a direct question, and
// text between questions after it.
const QStringList UnreadableSlots { "", "[MC]", "x", "y", "[AQ]", "q", "a", "stray" };

} // namespace

// Each editing test builds a state from a list of items, puts an editor on it, runs one edit and
// then reads the state to see what was written. Entries count from 0 and slots from 1, and a
// stretch of text between questions is an entry too, so in the mixed test entry 0 is the blank
// slot and entry 1 the first question.
class TestEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheTestAsItsEntries();
    void refusals_data();
    void refusals();
    void aFullTestTakesItsLastSlot();
    void slotsLeftByTheTestAreEmptied();
    void possibleChangesByTheMarksOnly_data();
    void possibleChangesByTheMarksOnly();
    void storedAlike_data();
    void storedAlike();
    void everyChangeMarksTheTestChanged();
};

void TestEditorTest::readsTheTestAsItsEntries()
{
    auto state = stateWith(mixedSlots(), MixedPossible);
    TestEditor editor(*state);
    // The blank slot 1, then the four questions.
    QCOMPARE(editor.count(), 5);
    QVERIFY(!TestEditor::isListed(editor.entry(0)));
    QCOMPARE(editor.entry(1).kind, QuestionKind::Direct);
    QCOMPARE(editor.entry(2).kind, QuestionKind::Choice);
    QCOMPARE(editor.entry(3).kind, QuestionKind::Labelling);
    QCOMPARE(editor.entry(4).text, QStringLiteral("Line one\nline two"));
    // The blank takes slot 1, the direct question 2 to 4 and the choice question 5 to 11, so the
    // labelling question starts in slot 12.
    QCOMPARE(editor.firstSlot(3), 12);
    // Turning the entries back into slots must give the very items that were read, or an edit
    // could alter questions it was not aimed at.
    QCOMPARE(QuestionList::toSlots(editor.entries()), mixedSlots());

    // Text between questions that is not blank is listed, to be seen and
    // deleted; so is an unreadable record.
    auto other = stateWith(UnreadableSlots, 1);
    TestEditor withStray(*other);
    // The eight items make four entries: the blank, the record in slots 2 to 4, the direct
    // question in 5 to 7 and the stray text in 8.
    QCOMPARE(withStray.count(), 4);
    QVERIFY(!TestEditor::isListed(withStray.entry(0)));
    QVERIFY(TestEditor::isListed(withStray.entry(1)));
    QVERIFY(!TestEditor::isEditable(withStray.entry(1)));
    QVERIFY(TestEditor::isListed(withStray.entry(3)));
    QVERIFY(!TestEditor::isEditable(withStray.entry(3)));
}

void TestEditorTest::refusals_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("possible");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("error"); // the start of the reason

    const QStringList mixed = mixedSlots();
    // The question is captured by value, because the operation runs in refusals(), after this
    // function and its temporaries are gone.
    const auto insertAtEnd = [](const Question &question) {
        return Operation(
            [question](TestEditor &editor) { return editor.insert(editor.count(), question); });
    };
    // Entry 2 is the choice question of the mixed test, so these rows fit only that list of items.
    const auto replaceChoice = [](const Question &question) {
        return Operation([question](TestEditor &editor) { return editor.replace(2, question); });
    };
    const QStringList twelve { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" };

    QTest::addRow("13 choices") << mixed << 7
                                << replaceChoice(choice("Q", twelve + QStringList { "13" }, 0))
                                << "A multiple-choice question has from 1 to 12 choices.";
    QTest::addRow("no choice") << mixed << 7 << replaceChoice(choice("Q", {}, -1))
                               << "A multiple-choice question has from 1 to 12 choices.";
    // The marker is the second choice and the first is marked right, so the question is sound in
    // every other way and only the text of that choice can cause the refusal.
    for (const char *marker : { "Right", "[AQ]", "[MC]", "[L]", "|" }) {
        QTest::addRow("a choice reads %s", marker)
            << mixed << 7 << insertAtEnd(choice("Q", { "a", marker }, 0))
            << QStringLiteral("A choice cannot read exactly \"%1\"").arg(marker);
    }
    QTest::addRow("none marked right") << mixed << 7 << replaceChoice(choice("Q", { "a", "b" }, -1))
                                       << "None of the choices is marked as the right one.";
    // Choices count from 0: with two of them the right one can be 0 or 1, and 2 is the first value
    // out of range.
    QTest::addRow("right one past the choices")
        << mixed << 7 << replaceChoice(choice("Q", { "a", "b" }, 2))
        << "None of the choices is marked as the right one.";
    QTest::addRow("13 labels") << mixed << 7 << insertAtEnd(labelling("a.bmp", 13))
                               << "A labelling question has at most 12 labels.";
    QTest::addRow("editing an unreadable record")
        << UnreadableSlots << 1
        << Operation([](TestEditor &editor) { return editor.replace(1, direct("q", "a")); })
        << "An unreadable record cannot be edited.";
    // Here the target can be edited and the new content is the unreadable record, so the check has
    // to cover the question passed in, not only the one replaced.
    QTest::addRow("a question in place of an unreadable one")
        << UnreadableSlots << 1
        << Operation([](TestEditor &editor) { return editor.replace(2, editor.entry(1)); })
        << "An unreadable record cannot be edited.";

    // A full test: 5000 items, or Possible at 32767.
    QTest::addRow("no room for a direct question")
        << slotsUpTo(4998) << 1 << insertAtEnd(direct("q", "a"))
        << "The test is full: there is no room in it for another question.";
    // The copy needs three items: 4998 and 3 make 5001, one more than a test holds. With 4997 the
    // same question fits, as aFullTestTakesItsLastSlot shows.
    QTest::addRow("no room for a duplicate")
        << slotsUpTo(4998) << 1
        << Operation([](TestEditor &editor) { return editor.insert(2, editor.entry(1)); })
        << "The test is full: there is no room";
    // The blank items that fill the test up to 5000 count as used, so a replacement may not grow
    // into them.
    QTest::addRow("no room for a longer question")
        << slotsUpTo(5000) << 1
        << Operation([](TestEditor &editor) { return editor.replace(1, labelling("a.bmp", 1)); })
        << "The test is full: there is no room in it for the question as it now stands.";
    // Possible is a qint16 and stands at its highest value. The mixed test has only 31 items, so
    // it is the marks that run out here, not the slots.
    QTest::addRow("no more marks for a question")
        << mixed << 32767 << insertAtEnd(direct("q", "a"))
        << "The test is full: it cannot give any more marks.";
    // Entry 3 has two labels and each gives a mark: a third would take Possible to 32768.
    QTest::addRow("no more marks for a label")
        << mixed << 32767
        << Operation([](TestEditor &editor) { return editor.replace(3, labelling("tree.bmp", 3)); })
        << "The test is full: it cannot give any more marks.";
    // Removing the question takes away its one mark, which would bring Possible to -32769, below
    // what a qint16 holds.
    QTest::addRow("marks possible below -32768")
        << mixed << -32768 << Operation([](TestEditor &editor) { return editor.remove(1); })
        << "The marks possible would go below -32768.";

    // The unreadable record runs on to the next question: with the direct
    // question gone from after it, it would take in the stray text too.
    QTest::addRow("deleting the question after an unreadable record")
        << UnreadableSlots << 1 << Operation([](TestEditor &editor) { return editor.remove(2); })
        << "The change has not been made: next to the unreadable record";
    // The question would go to the front and leave the stray text right behind the record, which
    // would then read on over it.
    QTest::addRow("moving the question after an unreadable record")
        << UnreadableSlots << 1 << Operation([](TestEditor &editor) { return editor.move(2, 0); })
        << "The change has not been made: next to the unreadable record";
    // The text would land between the record and the question whose marker ends it, and so become
    // part of the record.
    QTest::addRow("moving stray text after an unreadable record")
        << UnreadableSlots << 1 << Operation([](TestEditor &editor) { return editor.move(3, 2); })
        << "The change has not been made: next to the unreadable record";
}

void TestEditorTest::refusals()
{
    QFETCH(QStringList, items);
    QFETCH(int, possible);
    QFETCH(Operation, operation);
    QFETCH(QString, error);
    auto state = stateWith(items, qint16(possible));
    TestEditor editor(*state);
    // A copy taken before the operation, to compare with what the editor holds after the refusal.
    const QList<Question> entries = editor.entries();

    const TestEditor::Result result = operation(editor);
    QVERIFY(!result);
    QVERIFY2(result.error.startsWith(error), qPrintable(result.error));

    // Nothing changed: not the test, not the editor's entries.
    QCOMPARE(slotsOf(*state), items);
    QCOMPARE(state->LastItem, qint16(items.size()));
    QCOMPARE(state->Possible, qint16(possible));
    // The slot just after the test holds "old" from the setup, so a refused edit that had already
    // written past the end would show. A test that reaches the last slot has none after it to look
    // at.
    if (items.size() < ItemList::LastSlot)
        QCOMPARE(state->Items[int(items.size()) + 1], QStringLiteral("old"));
    QVERIFY(!state->Modified);
    QCOMPARE(QuestionList::toSlots(editor.entries()), QuestionList::toSlots(entries));
}

void TestEditorTest::aFullTestTakesItsLastSlot()
{
    // 4997 items and a direct question: slot 5000 is the last, and it fits.
    auto state = stateWith(slotsUpTo(4997), 32766, 0);
    TestEditor editor(*state);
    QVERIFY(editor.insert(editor.count(), direct("q", "a")));
    // Both limits are met exactly: 4997 items and 3 make 5000, and 32766 marks and 1 make 32767.
    QCOMPARE(state->LastItem, qint16(5000));
    QCOMPARE(state->Items[5000], QStringLiteral("a"));
    QCOMPARE(state->Possible, qint16(32767));
}

void TestEditorTest::slotsLeftByTheTestAreEmptied()
{
    // Deleting the choice question (7 items): the items it leaves at the end
    // of the test are emptied; the items that were never the test's keep
    // what they held.
    auto state = stateWith(mixedSlots(), MixedPossible);
    TestEditor editor(*state);
    QVERIFY(editor.remove(2));
    // Of the 31 items 24 remain, the later questions having moved down by seven. Slots 25 to 31
    // are the ones given up, and 32 to 34 lie outside the test before and after.
    QCOMPARE(state->LastItem, qint16(31 - 7));
    for (int k = 25; k <= 31; ++k)
        QVERIFY2(state->Items[k].isEmpty(), qPrintable(QString::number(k)));
    for (int k = 32; k <= 34; ++k)
        QCOMPARE(state->Items[k], QStringLiteral("old"));
}

void TestEditorTest::possibleChangesByTheMarksOnly_data()
{
    QTest::addColumn<int>("possible");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("expected");
    // The file says 7 where its questions give 5; the 2 stay.
    QTest::addRow("delete a direct question")
        << 7 << Operation([](TestEditor &editor) { return editor.remove(1); }) << 6;
    // The labelling question gives one mark for each of its two labels, so 7 becomes 5.
    QTest::addRow("delete two labels")
        << 7 << Operation([](TestEditor &editor) { return editor.remove(3); }) << 5;
    QTest::addRow("a label more") << 7 << Operation([](TestEditor &editor) {
        return editor.replace(3, labelling("t.bmp", 3));
    }) << 8;
    // Two marks go and one comes, so 7 becomes 6: a replacement counts the difference between the
    // old and the new question.
    QTest::addRow("a direct question for the labels")
        << 7 << Operation([](TestEditor &editor) { return editor.replace(3, direct("q", "a")); })
        << 6;
    // The copy goes in right after the original and brings its own two marks, 7 to 9.
    QTest::addRow("duplicate the labels")
        << 7 << Operation([](TestEditor &editor) { return editor.insert(4, editor.entry(3)); })
        << 9;
    QTest::addRow("move") << 7 << Operation([](TestEditor &editor) { return editor.move(3, 1); })
                          << 7;
    // Below the sum of the marks, even below 0: the same difference.
    QTest::addRow("negative Possible, delete")
        << -3 << Operation([](TestEditor &editor) { return editor.remove(2); }) << -4;
}

void TestEditorTest::possibleChangesByTheMarksOnly()
{
    QFETCH(int, possible);
    QFETCH(Operation, operation);
    QFETCH(int, expected);
    auto state = stateWith(mixedSlots(), qint16(possible));
    TestEditor editor(*state);
    QVERIFY(operation(editor));
    QCOMPARE(state->Possible, qint16(expected));
}

void TestEditorTest::storedAlike_data()
{
    QTest::addColumn<Question>("a");
    QTest::addColumn<Question>("b");
    QTest::addColumn<bool>("alike");
    QTest::addRow("the same") << direct("q", "a") << direct("q", "a") << true;
    // Answers and label texts are stored lower-case.
    QTest::addRow("answer in capitals") << direct("q", "a") << direct("q", "A") << true;
    QTest::addRow("other answer") << direct("q", "a") << direct("q", "b") << false;
    QTest::addRow("other question") << direct("q", "a") << direct("Q", "a") << false;
    QTest::addRow("other right choice")
        << choice("q", { "a", "b" }, 0) << choice("q", { "a", "b" }, 1) << false;
    // Both questions have the same two choices and differ only in the text of the count, which is
    // enough to make them unlike.
    Question counted = choice("q", { "a", "b" }, 0);
    counted.countText = QStringLiteral("2 choices");
    QTest::addRow("count as typed") << counted << choice("q", { "a", "b" }, 0) << false;
    // The items kept from reading have the answer as a capital A, and the question still counts as
    // the same as one without them.
    Question kept = direct("q", "a");
    kept.keptSlots = QStringList { "[AQ]", "q", "A" };
    QTest::addRow("items kept as read") << kept << direct("q", "a") << true;
    // One coordinate of the second label differs by 1, so the positions are compared exactly, with
    // no tolerance.
    Question moved = labelling("t.bmp", 2);
    moved.labels[1].X2 += 1;
    QTest::addRow("an anchor moved") << labelling("t.bmp", 2) << moved << false;
    QTest::addRow("other kind") << direct("q", "a") << choice("q", { "a" }, 0) << false;
}

void TestEditorTest::storedAlike()
{
    QFETCH(Question, a);
    QFETCH(Question, b);
    QFETCH(bool, alike);
    QCOMPARE(TestEditor::storedAlike(a, b), alike);
}

void TestEditorTest::everyChangeMarksTheTestChanged()
{
    const QList<Operation> operations {
        [](TestEditor &editor) { return editor.replace(1, direct("q", "a")); },
        [](TestEditor &editor) { return editor.insert(1, direct("q", "a")); },
        [](TestEditor &editor) { return editor.remove(1); },
        [](TestEditor &editor) { return editor.move(1, 2); },
    };
    for (const Operation &operation : operations) {
        // A new state for each operation, since Modified left set by one edit would hide that the
        // next one fails to set it.
        auto state = stateWith(mixedSlots(), MixedPossible);
        TestEditor editor(*state);
        QVERIFY(operation(editor));
        QVERIFY(state->Modified);
    }
}

QTEST_GUILESS_MAIN(TestEditorTest)
#include "tst_testeditor.moc"
