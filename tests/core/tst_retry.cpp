/*
 * Checks that the questions missed in one run can be run again as a test of their own, without
 * touching the test they came from. A test is built in a TestState slot by slot, a RunEngine is
 * walked over it with prepared answers, and the Transcript that comes out is what Retry works
 * from. Retry is used in two ways: makeTest() fills a TestState the caller owns, while Retry::Run
 * brings its own test and engine. The source test is compared with a snapshot afterwards, so a
 * retry that wrote into it would show.
 */
#include "core/questionlist.h"
#include "core/retry.h"
#include "core/runengine.h"
#include "core/teststate.h"
#include "support/questionfixtures.h"

#include <QTest>

namespace {

// The positions just differ from label to label: the second one (i = 1) gets top 60, Y1 70 and Y2
// 80. Two labels make a question worth two marks, which the totals below count on.
Question labelQuestion(const QStringList &texts)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        LabelRecord::Label label;
        label.text = texts[i];
        label.top = float(20 + 40 * i);
        label.left = 300;
        label.X1 = 300;
        label.Y1 = float(30 + 40 * i);
        label.X2 = 100;
        label.Y2 = float(50 + 30 * i);
        question.labels.append(label);
    }
    return question;
}

// A test as the dialogs make it: each record appended with its marks.
void makeTest(TestState &state, const QList<Question> &questions)
{
    // addPossible() adds to what is there, so Possible has to be 0 before the first question.
    state.newTest();
    state.Score = 0;
    state.Possible = 0;
    for (const Question &question : questions) {
        for (const QString &slot : QuestionList::recordSlots(question))
            state.append(slot);
        state.addPossible(question.marks());
    }
}

// Runs the engine's test to its end with these answers, one a question.
Transcript runOn(RunEngine &engine, const QList<RunEngine::Answer> &answers)
{
    bool up = engine.start();
    for (const RunEngine::Answer &answer : answers) {
        // Answers left over when the run has ended are dropped here, so the number of entries
        // tells how many questions were really asked.
        if (!up)
            break;
        engine.mark(answer);
        up = engine.next();
    }
    // Taken as a copy before summaryClosed(), which sets the test's score back to 0; the copy also
    // outlives the engine in runWith().
    const Transcript transcript = engine.transcript();
    engine.summaryClosed();
    return transcript;
}

Transcript runWith(TestState &state, const QList<RunEngine::Answer> &answers)
{
    RunEngine engine(state);
    return runOn(engine, answers);
}

} // namespace

class TestRetry : public QObject
{
    Q_OBJECT

private slots:
    void theMissedQuestionsRunAgainFromACopy()
    {
        // Worth 1 + 1 + 1 + 2 marks. The last argument of choice() is the index of the right one,
        // here 1 for the whale.
        const QList<Question> questions = {
            QuestionFixtures::direct(QStringLiteral("Capital of France?"), QStringLiteral("paris")),
            QuestionFixtures::choice(QStringLiteral("A mammal?"),
                                     { QStringLiteral("trout"), QStringLiteral("whale") }, 1),
            QuestionFixtures::direct(QStringLiteral("2 + 2?"), QStringLiteral("4")),
            labelQuestion({ QStringLiteral("crown"), QStringLiteral("trunk") }),
        };
        TestState state;
        makeTest(state, questions);
        // Given a file so that a copy which took the file over would be noticed: HasFile must come
        // out false below.
        state.HasFile = true;
        state.FilePath = QStringLiteral("nature.tst");
        const qint16 lastItem = state.LastItem;
        QStringList itemsBefore;
        for (int i = 0; i <= ItemList::LastSlot; ++i)
            itemsBefore << state.Items[i];

        // Right, wrong, right, one label of two right.
        const Transcript first = runWith(
            state,
            { RunEngine::Answer::typed(QStringLiteral("paris")), RunEngine::Answer::choice(0),
              RunEngine::Answer::typed(QStringLiteral("4")),
              RunEngine::Answer::labelTexts({ QStringLiteral("crown"), QStringLiteral("bark") }) });
        QCOMPARE(first.entries.size(), 4);
        QVERIFY(Retry::hasMissed(first));
        // One wrong label makes the whole question missed: its complete record comes back, the
        // label that was right included.
        QCOMPARE(Retry::missedSlots(first),
                 QuestionList::recordSlots(questions[1]) + QuestionList::recordSlots(questions[3]));

        TestState copy;
        Retry::makeTest(first, copy);
        // 1 mark for the choice and 2 for the labels; the two direct questions were right and add
        // nothing.
        QCOMPARE(copy.Possible, qint16(3));
        QCOMPARE(copy.HasFile, false);
        // The retry asks the two missed questions, in order, and nothing else.
        const Transcript retry = runWith(
            copy,
            { RunEngine::Answer::choice(1),
              RunEngine::Answer::labelTexts({ QStringLiteral("crown"), QStringLiteral("trunk") }),
              RunEngine::Answer::typed(QStringLiteral("one too many")) });
        QCOMPARE(retry.entries.size(), 2);
        QCOMPARE(retry.entries[0].question.text, QStringLiteral("A mammal?"));
        QCOMPARE(retry.entries[1].question.kind, QuestionKind::Labelling);
        QCOMPARE(retry.score, qint16(3));
        QCOMPARE(retry.possible, qint16(3));
        QVERIFY(retry.finished);
        QVERIFY(!Retry::hasMissed(retry));
        QVERIFY(Retry::missedSlots(retry).isEmpty());

        // The test itself is as it was.
        QCOMPARE(state.LastItem, lastItem);
        QCOMPARE(state.FilePath, QStringLiteral("nature.tst"));
        for (int i = 0; i <= ItemList::LastSlot; ++i) {
            // (a run puts its end marker after LastItem)
            if (i != lastItem + 1)
                QCOMPARE(state.Items[i], itemsBefore[i]);
        }
    }

    void aStoppedRunRetriesOnlyWhatItAsked()
    {
        TestState state;
        makeTest(state,
                 { QuestionFixtures::direct(QStringLiteral("a?"), QStringLiteral("a")),
                   QuestionFixtures::direct(QStringLiteral("b?"), QStringLiteral("b")),
                   QuestionFixtures::direct(QStringLiteral("c?"), QStringLiteral("c")) });
        RunEngine engine(state);
        QVERIFY(engine.start());
        engine.mark(RunEngine::Answer::typed(QStringLiteral("x")));
        QVERIFY(engine.next());
        engine.stop(); // the second question up, not answered
        const Transcript stopped = engine.transcript();
        engine.summaryClosed();
        QVERIFY(!stopped.finished);

        TestState copy;
        // "b?" was up without an answer and "c?" was not reached, so neither has an entry to be
        // missed. The retry is "a?" alone, worth 1 mark.
        Retry::makeTest(stopped, copy);
        QCOMPARE(copy.Possible, qint16(1));
        QCOMPARE(Retry::missedSlots(stopped),
                 QStringList({ Marker::Direct, QStringLiteral("a?"), QStringLiteral("a") }));
    }

    void aRetryRunLeavesTheTestAsItWas()
    {
        const QList<Question> questions = {
            QuestionFixtures::direct(QStringLiteral("a?"), QStringLiteral("a")),
            QuestionFixtures::choice(QStringLiteral("b?"),
                                     { QStringLiteral("x"), QStringLiteral("y") }, 0),
            labelQuestion({ QStringLiteral("crown"), QStringLiteral("trunk") }),
        };
        TestState state;
        makeTest(state, questions);
        state.HasFile = true;
        state.FilePath = QStringLiteral("nature.tst");
        // The opposite of what the retry's own test ends up with, so a flag shared between the two
        // tests would be caught.
        state.setModified(false);
        const Transcript first = runWith(
            state,
            { RunEngine::Answer::typed(QStringLiteral("x")), RunEngine::Answer::choice(0),
              RunEngine::Answer::labelTexts({ QStringLiteral("crown"), QStringLiteral("x") }) });
        // Every field as the run left it, the end marker after LastItem included.
        const TestState before = state;

        // Made from the transcript alone: the source test is not passed in. The run is driven by
        // hand here, since the question that is up is looked at between the answers.
        Retry::Run retry(first);
        RunEngine &engine = retry.engine();
        QVERIFY(engine.start());
        QCOMPARE(engine.current().question.text, QStringLiteral("a?"));
        engine.mark(RunEngine::Answer::typed(QStringLiteral("a")));
        QVERIFY(engine.next());
        QCOMPARE(engine.current().question.kind, QuestionKind::Labelling);
        engine.mark(
            RunEngine::Answer::labelTexts({ QStringLiteral("crown"), QStringLiteral("x") }));
        // The direct question is right this time and one label is wrong again: 1 + 1 gained of 1 +
        // 2 possible.
        QVERIFY(!engine.next());
        QCOMPARE(engine.score(), qint16(2));
        QCOMPARE(engine.possible(), qint16(3));
        engine.summaryClosed();
        QCOMPARE(retry.test().HasFile, false);
        QCOMPARE(retry.test().Modified, true); // never asked about: it is let go

        QCOMPARE(state.LastItem, before.LastItem);
        QCOMPARE(state.Possible, before.Possible);
        QCOMPARE(state.Score, before.Score);
        QCOMPARE(state.HasFile, before.HasFile);
        QCOMPARE(state.FilePath, before.FilePath);
        QCOMPARE(state.Modified, before.Modified);
        QCOMPARE(state.RunPos, before.RunPos);
        QCOMPARE(state.DirectAnswer, before.DirectAnswer);
        QCOMPARE(state.LabelsShown, before.LabelsShown);
        QCOMPARE(state.LabelAnswers, before.LabelAnswers);
        // No slot is left out here, unlike in the first test: the snapshot was taken after the
        // run, with the end marker already in place.
        for (int i = 0; i <= ItemList::LastSlot; ++i)
            QCOMPARE(state.Items[i], before.Items[i]);
    }

    void aTestFullFromItsFirstSlotIsRetriedWhole()
    {
        // A file may start with a record: 1,665 direct questions and one
        // multiple-choice question of one choice fill all 5000 slots.
        TestState state;
        state.newTest();
        // Makes the first append go into slot 1. The records then take 1665 * 3 + 5 = 5000 slots,
        // the 5 being marker, count, text, choice and "Right".
        state.LastItem = 0;
        QList<Question> questions;
        for (int i = 0; i < 1665; ++i)
            questions << QuestionFixtures::direct(QStringLiteral("q%1").arg(i),
                                                  QStringLiteral("a"));
        questions << QuestionFixtures::choice(QStringLiteral("last"), { QStringLiteral("only") },
                                              0);
        for (const Question &question : questions) {
            for (const QString &slot : QuestionList::recordSlots(question))
                state.append(slot);
            state.addPossible(question.marks());
        }
        QCOMPARE(state.LastItem, qint16(ItemList::LastSlot));
        QList<RunEngine::Answer> wrong(1665, RunEngine::Answer::typed(QStringLiteral("x")));
        // -1 chooses nothing, which is wrong too, so the whole test is missed.
        wrong << RunEngine::Answer::choice(-1);
        const Transcript first = runWith(state, wrong);
        QCOMPARE(first.entries.size(), 1666);

        Retry::Run retry(first);
        // The retry has to begin at slot 1 as well: from slot 2 on, the same records would need a
        // slot 5001.
        QCOMPARE(retry.test().LastItem, qint16(ItemList::LastSlot));
        QCOMPARE(retry.test().Possible, qint16(1666));
        const Transcript again = runOn(retry.engine(), wrong);
        QCOMPARE(again.entries.size(), 1666);
        QCOMPARE(again.entries.last().question.text, QStringLiteral("last"));
        // With no slot left for an end marker, the run still has to stop by itself after the last
        // record.
        QVERIFY(again.finished);
    }
};

// The Qt Test main without a GUI application. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TestRetry)
#include "tst_retry.moc"
