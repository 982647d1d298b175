// A made question comes into the test whole or not at all.
#include "core/appendquestion.h"
#include "core/question.h"
#include "core/testroom.h"
#include "core/teststate.h"

#include <QTest>

#include <memory>

// Checks the two limits on adding a question, 5000 slots and 32767 marks, first as a plain
// question of room and then through appendQuestion() itself. Each row sets LastItem and Possible
// on a new TestState to place the test just inside or just past a limit. For the append, the slots
// are filled with recognisable text beforehand, so that a refused question can be shown to have
// changed nothing.
class AppendQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    void room_data();
    void room();
    void appendsWholeOrNothing_data();
    void appendsWholeOrNothing();
};

void AppendQuestionTest::room_data()
{
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("fits");
    QTest::addRow("empty test") << 1 << 0 << 3 << 1 << true;
    // 4997 + 3 = 5000 is the last slot and still fits; the next row's 4998 + 3 = 5001 does not.
    QTest::addRow("fills the last slot") << 4997 << 0 << 3 << 1 << true;
    QTest::addRow("one slot short") << 4998 << 0 << 3 << 1 << false;
    QTest::addRow("list full, no slots asked") << 5000 << 0 << 0 << 0 << true;
    QTest::addRow("last mark") << 10 << 32766 << 3 << 1 << true;
    // 32767 is the largest qint16, so one more mark has no room although the slots do.
    QTest::addRow("no mark left") << 10 << 32767 << 3 << 1 << false;
    QTest::addRow("no mark left, none asked") << 10 << 32767 << 3 << 0 << true;
    // A negative total is not refused: -5 + 1 = -4 is within the limit.
    QTest::addRow("negative possible from a file") << 10 << -5 << 3 << 1 << true;
}

void AppendQuestionTest::room()
{
    QFETCH(int, lastItem);
    QFETCH(int, possible);
    QFETCH(int, count);
    QFETCH(int, marks);
    QFETCH(bool, fits);
    const auto state = std::make_unique<TestState>();
    state->LastItem = qint16(lastItem);
    state->Possible = qint16(possible);
    QCOMPARE(TestRoom::of(*state).fits(count, marks), fits);
}

void AppendQuestionTest::appendsWholeOrNothing_data()
{
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<int>("possible");
    QTest::addColumn<bool>("fits");
    // The question below takes 7 slots and 1 mark.
    QTest::addRow("fits exactly") << 4993 << 4 << true;
    QTest::addRow("one slot short") << 4994 << 4 << false;
    // Slots are plentiful here, so only the marks can cause the refusal.
    QTest::addRow("marks full") << 10 << 32767 << false;
}

void AppendQuestionTest::appendsWholeOrNothing()
{
    QFETCH(int, lastItem);
    QFETCH(int, possible);
    QFETCH(bool, fits);
    const auto state = std::make_unique<TestState>();
    for (int i = 2; i <= ItemList::LastSlot; ++i)
        state->Items[i] = QStringLiteral("slot %1").arg(i);
    state->LastItem = qint16(lastItem);
    state->Possible = qint16(possible);

    Question question;
    question.kind = QuestionKind::Choice;
    question.countText = QStringLiteral("3 choices");
    question.text = QStringLiteral("Which?");
    question.choices = QStringList { "a", "b", "c" };
    // Counted from 0, so "b" is right and "Right" is expected directly after it.
    question.rightChoice = 1;

    QCOMPARE(appendQuestion(*state, question), fits);
    if (fits) {
        QStringList written;
        for (int i = lastItem + 1; i <= lastItem + 7; ++i)
            written << state->Items[i];
        QCOMPARE(written, QStringList({ "[MC]", "3 choices", "Which?", "a", "b", "Right", "c" }));
        QCOMPARE(state->LastItem, qint16(lastItem + 7));
        QCOMPARE(state->Possible, qint16(possible + 1));
    } else {
        QCOMPARE(state->LastItem, qint16(lastItem));
        QCOMPARE(state->Possible, qint16(possible));
        // Goes through the whole list, not just the seven slots after lastItem, so a record
        // written in part before the refusal would show.
        for (int i = 2; i <= ItemList::LastSlot; ++i)
            QCOMPARE(state->Items[i], QStringLiteral("slot %1").arg(i));
    }
}

QTEST_GUILESS_MAIN(AppendQuestionTest)
#include "tst_appendquestion.moc"
