/*
 * Checks the slot list that stores a test and the counters that walk along it. Questions are runs
 * of strings in one list of fixed size; LastItem is the index of the last slot written and RunPos
 * that of the last slot read, so append and consume both step first and then touch the slot. The
 * cases pin where records land, how many slots each kind takes, and that a step past the list's
 * end or past 16 bits throws and leaves the counter as it was. Each case builds its own state, so
 * none depends on another having run.
 */
#include "core/testroom.h"
#include "core/teststate.h"
#include "support/coretest.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

class TestStateTest : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void untouchedListReadsEmpty();
    void copiesAreIndependent();
    void startUpValues();
    void newValues();
    void appendConvention();
    void recordsFollowEachOther();
    void appendPastTheLastSlot();
    void consumeConvention();
    void consumePastTheLastSlot();
    void roomForAQuestion();
    void countersNeverWrap();
};

void TestStateTest::startsEmpty()
{
    const auto state = std::make_unique<TestState>();
    QCOMPARE(state->LastItem, qint16(0));
    QVERIFY(!state->HasFile);
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY(state->Items[i].isEmpty());
}

void TestStateTest::untouchedListReadsEmpty()
{
    // Read only, never written: every slot reads empty, the ends are checked.
    const auto items = std::make_unique<const ItemList>();
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY((*items)[i].isEmpty());
    // isNull is stricter than isEmpty: a slot that had been given "" would pass the loop above but
    // fail here.
    QVERIFY(std::all_of(items->view().begin(), items->view().end(),
                        [](const QString &slot) { return slot.isNull(); }));
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, (*items)[-1]);
    // Size is already one step too far; LastSlot is the highest index that may be read.
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, (*items)[ItemList::Size]);

    // Cleared before anything was written, then written to.
    auto list = std::make_unique<ItemList>();
    list->clear();
    (*list)[ItemList::LastSlot] = QStringLiteral("last");
    // as_const picks the const operator[], so the check uses the read-only path and not the one
    // that hands out a writable slot.
    QCOMPARE(std::as_const(*list)[ItemList::LastSlot], QStringLiteral("last"));
    QCOMPARE(list->view()[ItemList::LastSlot], QStringLiteral("last"));
    QVERIFY(std::as_const(*list)[0].isEmpty());
}

void TestStateTest::copiesAreIndependent()
{
    auto original = std::make_unique<ItemList>();
    (*original)[1] = QStringLiteral("[AQ]");
    (*original)[2] = QStringLiteral("What is 2 + 2?");

    // Copied before slot 2 changes: a copy that shared its storage with the original would show
    // "changed" below.
    const auto copy = std::make_unique<ItemList>(*original);
    (*original)[2] = QStringLiteral("changed");
    QCOMPARE((*copy)[1], QStringLiteral("[AQ]"));
    QCOMPARE((*copy)[2], QStringLiteral("What is 2 + 2?"));

    // Assigning an untouched list empties every slot.
    const auto untouched = std::make_unique<ItemList>();
    *original = *untouched;
    QVERIFY(std::as_const(*original)[1].isEmpty());
    QVERIFY(std::as_const(*original)[2].isEmpty());
    (*original)[3] = QStringLiteral("again");
    // A write after the assignment must not reach back into the list that was assigned from.
    QVERIFY(std::as_const(*untouched)[3].isEmpty());
}

// With LastItem at 1 the first append lands in slot 2, and with RunPos at 0 the first consume
// reads slot 1, which stays empty.
void TestStateTest::startUpValues()
{
    TestState state;
    state.startUp();
    QCOMPARE(state.HasFile, false);
    QCOMPARE(state.FilePath, QString());
    QCOMPARE(state.Possible, qint16(0));
    QCOMPARE(state.LastItem, qint16(1));
    QCOMPARE(state.RunPos, qint16(0));
}

void TestStateTest::newValues()
{
    TestState state;
    state.startUp();
    // A longer test left slots beyond LastItem behind; a run left its state.
    CoreTest::fillEveryField(state);

    // Called on a filled state on purpose: after startUp alone, a field that newTest forgot to
    // reset could go unnoticed.
    state.newTest();

    CoreTest::checkNewTestOf(state);
}

// LastItem goes from 1 to 4 over three appends, which fill slots 2, 3 and 4; slots 0 and 1 are
// never written.
void TestStateTest::appendConvention()
{
    TestState state;
    state.startUp();
    state.append(Marker::Direct);
    state.append(QStringLiteral("Capital of France?"));
    state.append(QStringLiteral("paris"));
    QCOMPARE(state.LastItem, qint16(4));
    QCOMPARE(state.Items[0], QString());
    QCOMPARE(state.Items[1], QString());
    QCOMPARE(state.Items[2], Marker::Direct);
    QCOMPARE(state.Items[3], QStringLiteral("Capital of France?"));
    QCOMPARE(state.Items[4], QStringLiteral("paris"));
}

void TestStateTest::recordsFollowEachOther()
{
    // A direct question, then a choice question of three choices with the
    // second marked right, then a labelling question with no label.
    TestState state;
    state.startUp();
    for (const char *slot : { "[AQ]", "Capital of France?", "paris" })
        state.append(QLatin1String(slot));
    state.addPossible(1);
    for (const char *slot : { "[MC]", "3", "Largest planet?", "Mars", "Jupiter", "Right", "Venus" })
        state.append(QLatin1String(slot));
    state.addPossible(1);
    // Must be taken before the labelling record is appended. LastItem is 11 here (1, plus 3 slots,
    // plus 7), so the record starts at 12.
    const int labellingStart = state.LastItem + 1;
    for (const char *slot : { "[L]", "tree.bmp", "0" })
        state.append(QLatin1String(slot));

    const QStringList expected { "",      "",         "[AQ]",  "Capital of France?",
                                 "paris", "[MC]",     "3",     "Largest planet?",
                                 "Mars",  "Jupiter",  "Right", "Venus",
                                 "[L]",   "tree.bmp", "0",     "" };
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(state.Items[i], expected[i]);
    QCOMPARE(labellingStart, 12);
    QCOMPARE(state.LastItem, qint16(14));
    QCOMPARE(state.Possible, qint16(2));
    // Seven slots: marker, count, question, three choices and the "Right" that follows the chosen
    // one. It matches slots 5 to 11 above.
    QCOMPARE(RecordSize::choice(3, true), 7);
    QCOMPARE(RecordSize::labelling(0), 3);
}

void TestStateTest::appendPastTheLastSlot()
{
    TestState state;
    state.startUp();
    state.LastItem = ItemList::LastSlot - 1;
    state.append(QStringLiteral("last"));
    QCOMPARE(state.LastItem, qint16(ItemList::LastSlot));
    // The step is refused as a whole: LastItem must not move and the last slot must keep its text,
    // or the list would claim a slot it does not have.
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, state.append(QStringLiteral("one too many")));
    QCOMPARE(state.LastItem, qint16(ItemList::LastSlot));
    QCOMPARE(state.Items[ItemList::LastSlot], QStringLiteral("last"));
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, state.Items[ItemList::Size]);
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, state.Items[-1]);
}

void TestStateTest::consumeConvention()
{
    TestState state;
    state.startUp();
    state.append(Marker::Direct);
    QCOMPARE(state.consume(), QString()); // slot 1
    QCOMPARE(state.RunPos, qint16(1));
    QCOMPARE(state.consume(), Marker::Direct);
    QCOMPARE(state.RunPos, qint16(2));
}

void TestStateTest::consumePastTheLastSlot()
{
    TestState state;
    // The next read would need the slot after LastSlot, so consume has to throw before RunPos
    // moves.
    state.RunPos = ItemList::LastSlot;
    QVERIFY_THROWS_EXCEPTION(ItemIndexError, state.consume());
    QCOMPARE(state.RunPos, qint16(ItemList::LastSlot));
}

void TestStateTest::roomForAQuestion()
{
    TestState state;
    state.startUp();
    // Leaves exactly three free slots, the size of a direct record and of a labelling record
    // without labels.
    state.LastItem = ItemList::LastSlot - 3;
    QVERIFY(state.canAppend(3));
    QVERIFY(!state.canAppend(4));
    QVERIFY(TestRoom::of(state).fits(RecordSize::Direct, 1));
    // Room has two sides, slots and marks. One more mark would pass the 16-bit limit although the
    // slots still suffice; a record worth no marks still fits.
    state.Possible = 32767;
    QVERIFY(!TestRoom::of(state).fits(RecordSize::Direct, 1));
    QVERIFY(TestRoom::of(state).fits(RecordSize::labelling(0), 0));
    // Three slots plus seven for each label gives 3 + 12 * 7 = 87.
    QCOMPARE(RecordSize::labelling(12), 87);
    QCOMPARE(RecordSize::choice(3, true), 7);
}

void TestStateTest::countersNeverWrap()
{
    TestState state;
    state.Possible = 32767;
    QVERIFY_THROWS_EXCEPTION(CounterOverflow, state.addPossible(1));
    QCOMPARE(state.Possible, qint16(32767));
    state.Score = 32767;
    QVERIFY_THROWS_EXCEPTION(CounterOverflow, state.gainMark());
    QCOMPARE(state.Score, qint16(32767));
    // -32768 is the lowest 16-bit value and still allowed; only the step below it throws.
    QCOMPARE(checkedAdd(-32767, -1), qint16(-32768));
    QVERIFY_THROWS_EXCEPTION(CounterOverflow, checkedAdd(-32768, -1));
}

// Runs the private slots without a GUI application. The .moc include after it is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestStateTest)
#include "tst_teststate.moc"
