/*
 * Runs small tests through the run engine and checks that the missed questions can be made into a
 * new test and run again. The helpers build questions, write their records into a TestState and
 * play a list of answers, giving a transcript. Retry works from that transcript alone, filling a
 * second TestState, so the tests also check that the first one keeps its contents.
 */
#include "questions/questionlist.h"
#include "results/retry.h"
#include "state/runengine.h"
#include "state/teststate.h"

#include <QTest>

namespace {

Question directQuestion(const QString &text, const QString &answer)
{
    Question question;
    question.kind = QuestionKind::Direct;
    question.text = text;
    question.answer = answer;
    return question;
}

// right counts from 0 into choices, so 1 picks the second of them, as Answer::choice() does when a
// question is answered.
Question choiceQuestion(const QString &text, const QStringList &choices, int right)
{
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = text;
    question.choices = choices;
    question.rightChoice = right;
    return question;
}

Question labelQuestion(const QStringList &texts)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    // Each label is set 40 lower than the one before, so no two share a place: the first has top
    // 20 and the second 60.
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
    // The slots alone do not carry the total, so Score and Possible start from zero and each
    // question adds its own marks: one for a direct question or a choice, one a label for
    // labelling.
    state.newTest();
    state.Score = 0;
    state.Possible = 0;
    for (const Question &question : questions) {
        for (const QString &slot : QuestionList::recordSlots(question))
            state.append(slot);
        state.addPossible(question.marks());
    }
}

// Runs the test to its end with these answers, one a question.
Transcript runWith(TestState &state, const QList<RunEngine::Answer> &answers)
{
    RunEngine engine(state);
    bool up = engine.start();
    // Stops as soon as the engine has no further question up, so answers beyond the last question
    // are never marked. The retry test relies on this by passing one too many.
    for (const RunEngine::Answer &answer : answers) {
        if (!up)
            break;
        engine.mark(answer);
        up = engine.next();
    }
    // Taken before the summary is closed, and returned by value, so it outlives the engine.
    const Transcript transcript = engine.transcript();
    engine.summaryClosed();
    return transcript;
}

} // namespace

class TestRetry : public QObject
{
    Q_OBJECT

private slots:
    void theMissedQuestionsRunAgainFromACopy()
    {
        const QList<Question> questions = {
            directQuestion(QStringLiteral("Capital of France?"), QStringLiteral("paris")),
            choiceQuestion(QStringLiteral("A mammal?"),
                           { QStringLiteral("trout"), QStringLiteral("whale") }, 1),
            directQuestion(QStringLiteral("2 + 2?"), QStringLiteral("4")),
            labelQuestion({ QStringLiteral("crown"), QStringLiteral("trunk") }),
        };
        TestState state;
        makeTest(state, questions);
        state.HasFile = true;
        state.FilePath = QStringLiteral("nature.tst");
        const qint16 lastItem = state.LastItem;
        // Every slot is copied, not just those in use, so that a stray write anywhere in the list
        // shows up at the end.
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
        // One right label out of two still makes the question missed, and its whole record is
        // taken, both labels included. The records follow in the order they were asked.
        QCOMPARE(Retry::missedSlots(first),
                 QuestionList::recordSlots(questions[1]) + QuestionList::recordSlots(questions[3]));

        TestState copy;
        Retry::makeTest(first, copy);
        // One mark for the choice and two for the labels. The label already right the first time
        // counts again, since the question is asked anew in full.
        QCOMPARE(copy.Possible, qint16(3));
        // The copy must not take over the file: it is not the test saved as nature.tst.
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
                 { directQuestion(QStringLiteral("a?"), QStringLiteral("a")),
                   directQuestion(QStringLiteral("b?"), QStringLiteral("b")),
                   directQuestion(QStringLiteral("c?"), QStringLiteral("c")) });
        // The engine is driven by hand here because runWith() never calls stop().
        RunEngine engine(state);
        QVERIFY(engine.start());
        engine.mark(RunEngine::Answer::typed(QStringLiteral("x")));
        QVERIFY(engine.next());
        engine.stop(); // the second question up, not answered
        const Transcript stopped = engine.transcript();
        engine.summaryClosed();
        QVERIFY(!stopped.finished);

        TestState copy;
        Retry::makeTest(stopped, copy);
        // Only "a?" was answered, and wrongly. "b?" was up without an answer and "c?" was never
        // reached, so neither counts as missed and the retry is worth one mark.
        QCOMPARE(copy.Possible, qint16(1));
        QCOMPARE(Retry::missedSlots(stopped),
                 QStringList({ Marker::Direct, QStringLiteral("a?"), QStringLiteral("a") }));
    }
};

QTEST_GUILESS_MAIN(TestRetry)
#include "tst_retry.moc"
