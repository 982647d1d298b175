// A run without a window: the walk over the records, the marking of each
// kind, the limits, the transcript and the ways a run ends.
#include "core/runengine.h"
#include "core/teststate.h"

#include <QTest>

#include <memory>

namespace {
// The slot text that marks the choice just before it as the right one.
const QString R = QStringLiteral("Right");
using Ending = RunEngine::Ending;
using Answer = RunEngine::Answer;

// The seven slots of one label in the order of the record: top, left, the text, then four more
// numbers. The text is the third, so the numbers around it must stay where they are for the label
// to be read.
QStringList labelSlots(const QString &text, const QString &top = QStringLiteral("40"))
{
    return { top, "300", text, "299", "49", "100", "100" };
}
} // namespace

// Besides the engine's own answers, the tests read the TestState fields a run writes, such as
// RunPos, Score and the end marker in Items. Fresh records start at slot 2, which is where the
// slot numbers expected below come from.
class RunEngineTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each row of a
    // _data table, so no run sees the slots or the score of another.
    void init();
    void cleanup();

    void walksTheRecords();
    void endMarkerGoesInBeforeTheFirstScan();
    void endMarkerBetweenRecordsEndsRun();
    void lastRecordEndsWithoutScan();
    void listFullToTheLastSlot_data();
    void listFullToTheLastSlot();

    void marksDirect_data();
    void marksDirect();
    void marksChoice_data();
    void marksChoice();
    void badCountEndsRun_data();
    void badCountEndsRun();
    void marksLabels_data();
    void marksLabels();
    void labellingWithoutLabels();
    void recordsThatEndTheRun_data();
    void recordsThatEndTheRun();

    void scoreAtItsLimit_data();
    void scoreAtItsLimit();
    void transcript();
    void stopWhileQuestionUp();
    void stopAfterMarking();
    void markedOnce();
    void verdictFromAnotherMarker();
    void windowEndsRun();
    void loadedScoreAndSummary();
    void sameTestTwice();

private:
    // Appends the items after LastItem (from slot 2 on a fresh test).
    void put(const QStringList &items, int possible);
    // Answers every question with `answer` until the run ends; the texts
    // of the direct questions asked.
    QStringList runThrough(const Answer &answer = Answer());

    // The engine works on this state by reference, so the state has to be created first and
    // destroyed last.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<RunEngine> m_run;
};

void RunEngineTest::init()
{
    // startUp() comes before the engine is made and before slots are appended; it gives the fresh
    // test that put() adds to.
    m_state = std::make_unique<TestState>();
    m_state->startUp();
    m_run = std::make_unique<RunEngine>(*m_state);
}

void RunEngineTest::cleanup()
{
    // The engine goes first, while the state it refers to still exists.
    m_run.reset();
    m_state.reset();
}

// Possible is set, not added to: with several calls for one test, the last value counts, and each
// has to give the total of the whole test.
void RunEngineTest::put(const QStringList &items, int possible)
{
    for (const QString &item : items)
        m_state->append(item);
    m_state->Possible = qint16(possible);
}

// The summary is left open, so the caller can still read the score of the run. When start() finds
// no question, the list comes back empty and nothing is marked.
QStringList RunEngineTest::runThrough(const Answer &answer)
{
    QStringList asked;
    for (bool up = m_run->start(); up; up = m_run->next()) {
        asked << m_run->current().question.text;
        m_run->mark(answer);
    }
    return asked;
}

void RunEngineTest::walksTheRecords()
{
    // Gaps, leftovers and slots that only look like markers between the
    // records; LastItem an empty slot just past the last record.
    const QStringList content { "",   "",   "junk", "[aq]",  "[AQ] ", " [AQ]", "[AQ]",
                                "Q1", "a1", "",     "Right", "[MC]",  "2",     "Q2",
                                "x",  R,    "y",    "",      "[L]",   "p",     "1" };
    // Written straight into Items from slot 0, so an index in the list above is also the slot
    // number: the first real marker is at 6, [MC] at 11 and [L] at 18.
    for (int i = 0; i < content.size(); ++i)
        m_state->Items[i] = content[i];
    int slot = int(content.size());
    for (const QString &text : labelSlots(QStringLiteral("leaf")))
        m_state->Items[slot++] = text;
    // The 21 items and 7 label slots fill slots 0 to 27, so this is slot 28. The last record ends
    // before LastItem, and the run has to look on from there instead of ending at once.
    m_state->Items[slot] = QString();
    m_state->LastItem = qint16(slot);
    m_state->Possible = 3;

    QVERIFY(m_run->start());
    QVERIFY(m_run->running() && m_run->asking());
    // start() puts the end marker into the slot after LastItem, here 29.
    QCOMPARE(m_state->Items[slot + 1], QStringLiteral("|"));
    QCOMPARE(m_run->current().question.kind, QuestionKind::Direct);
    QCOMPARE(m_run->current().question.text, QStringLiteral("Q1"));
    QCOMPARE(m_run->current().firstSlot, 6);
    QCOMPARE(m_run->current().lastSlot, 8);
    // While a question is up, RunPos is on the last slot of its record; the search for the next
    // one goes on from there.
    QCOMPARE(m_state->RunPos, qint16(8));
    QCOMPARE(m_state->DirectAnswer, QStringLiteral("a1"));
    m_run->mark(Answer::typed(QStringLiteral("a1")));
    QVERIFY(!m_run->asking());

    QVERIFY(m_run->next());
    QCOMPARE(m_run->current().question.kind, QuestionKind::Choice);
    QCOMPARE(m_run->current().question.choices, QStringList({ "x", "y" }));
    QCOMPARE(m_run->current().firstSlot, 11);
    QCOMPARE(m_state->RunPos, qint16(16));
    QCOMPARE(m_state->ChoicesShown, qint16(2));
    // Counted from 0: "Right" follows x, the first choice. That slot is not a choice itself, so
    // two are shown although the record goes on to slot 16.
    QCOMPARE(m_state->RightChoice, qint16(0));
    m_run->mark(Answer::choice(0));

    QVERIFY(m_run->next());
    QCOMPARE(m_run->current().question.kind, QuestionKind::Labelling);
    QCOMPARE(m_run->current().question.picturePath, QStringLiteral("p"));
    QCOMPARE(m_run->current().firstSlot, 18);
    QCOMPARE(m_state->RunPos, qint16(slot - 1));
    QCOMPARE(m_state->LabelsShown, qint16(1));
    QCOMPARE(m_state->LabelAnswers[0], QStringLiteral("leaf"));
    // The six numbers of labelSlots() in their order, with the text taken out.
    QCOMPARE(m_run->current().places,
             QList<LabelRecord::Place>({ LabelRecord::Place { 40, 300, 299, 49, 100, 100 } }));
    m_run->mark(Answer::labelTexts({ QStringLiteral("leaf") }));

    // Past the empty slot at LastItem the run is over.
    QVERIFY(!m_run->next());
    QVERIFY(!m_run->running() && m_run->ended() && m_run->finished());
    QCOMPARE(m_run->ending(), Ending::Completed);
    QCOMPARE(m_run->endReason(), QString());
    // The end of a run sets RunPos back to 0, but leaves the score for the summary.
    QCOMPARE(m_state->RunPos, qint16(0));
    QCOMPARE(m_run->score(), qint16(3));
    QCOMPARE(m_run->possible(), qint16(3));
    // The end marker is not part of the test: LastItem does not move when it is written.
    QCOMPARE(m_state->LastItem, qint16(slot));
}

void RunEngineTest::endMarkerGoesInBeforeTheFirstScan()
{
    // A test with no question up to LastItem, over an earlier test's
    // questions: they are not this test's and are not asked.
    for (int i = 5; i < 5 + 3 * 4; i += 3) {
        // Four whole records at slots 5, 8, 11 and 14. The first begins right after slot 4, where
        // the end marker goes, so a search that started before the marker was written would run
        // into it.
        m_state->Items[i] = QStringLiteral("[AQ]");
        m_state->Items[i + 1] = QStringLiteral("old question");
        m_state->Items[i + 2] = QStringLiteral("old answer");
    }
    m_state->Items[2] = QStringLiteral("leftover");
    m_state->LastItem = 3;

    // No question at all is not an error: start() returns false and the run counts as completed
    // and finished, with an empty transcript.
    QVERIFY(!m_run->start());
    QCOMPARE(m_state->Items[4], QStringLiteral("|"));
    QCOMPARE(m_run->ending(), Ending::Completed);
    QVERIFY(m_run->transcript().entries.isEmpty());
    QVERIFY(m_run->transcript().finished);
    QCOMPARE(m_state->RunPos, qint16(0));
    // Just the one slot is overwritten; what lies beyond it stays.
    QCOMPARE(m_state->Items[5], QStringLiteral("[AQ]"));
}

void RunEngineTest::endMarkerBetweenRecordsEndsRun()
{
    // The marker is in slot 5, inside the test, as LastItem is 8. It ends the run there, and Q2 in
    // slots 6 to 8 is not asked.
    put({ "[AQ]", "Q1", "a", "|", "[AQ]", "Q2", "b" }, 2);
    QCOMPARE(runThrough(), QStringList { "Q1" });
    QCOMPARE(m_run->ending(), Ending::Completed);
}

void RunEngineTest::lastRecordEndsWithoutScan()
{
    // Slots 2 to 4, so the end marker goes into slot 5, the one overwritten below.
    put({ "[AQ]", "Q1", "a" }, 1);
    QVERIFY(m_run->start());
    // A record planted past the end marker and over it: a scan after the
    // last record would put it up; the end check does not look.
    m_state->Items[5] = QStringLiteral("[AQ]");
    m_state->Items[6] = QStringLiteral("planted");
    m_state->Items[7] = QStringLiteral("p");
    m_run->mark(Answer::typed(QStringLiteral("a")));
    QVERIFY(!m_run->next());
    QCOMPARE(m_run->ending(), Ending::Completed);
    // The last question can still be read after the run has ended.
    QCOMPARE(m_run->current().question.text, QStringLiteral("Q1"));
}

void RunEngineTest::listFullToTheLastSlot_data()
{
    // LastItem 5000 leaves no slot for the end marker.
    QTest::addColumn<int>("marker");
    // The record takes slots 4998 to 5000, so its end is the end of the test.
    QTest::addRow("last record ends at LastItem") << 4998;
    // The record takes slots 4997 to 4999. Slot 5000 is empty, and the search for another question
    // has to stop there without an end marker.
    QTest::addRow("an empty slot after the last record") << 4997;
}

void RunEngineTest::listFullToTheLastSlot()
{
    QFETCH(int, marker);
    // Q1 is in slots 2 to 4; the empty slots between it and the planted record are passed over.
    put({ "[AQ]", "Q1", "a" }, 2);
    m_state->Items[marker] = QStringLiteral("[AQ]");
    m_state->Items[marker + 1] = QStringLiteral("Q2");
    m_state->Items[marker + 2] = QStringLiteral("b");
    m_state->LastItem = 5000;

    // Run twice to see that the first run left the full list as it was. "a" is right for Q1 and
    // wrong for Q2, which gives a score of 1 both times.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(runThrough(Answer::typed(QStringLiteral("a"))), QStringList({ "Q1", "Q2" }));
        QCOMPARE(m_run->ending(), Ending::Completed);
        QCOMPARE(m_run->score(), qint16(1));
        m_run->summaryClosed();
    }
    // The end marker must not replace a slot of the test either, as the last one can hold an
    // answer.
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY(m_state->Items[i] != QStringLiteral("|"));
    QCOMPARE(m_state->LastItem, qint16(5000));
}

void RunEngineTest::marksDirect_data()
{
    // The answer is compared with the stored text as it is: nothing is trimmed and case is not
    // evened out. Two empty texts are equal, so an empty stored answer is right when left empty.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");

    QTest::addRow("same letters") << "new york"
                                  << "new york" << true;
    QTest::addRow("trailing blank") << "new york"
                                    << "new york " << false;
    QTest::addRow("leading blank") << "new york"
                                   << " new york" << false;
    QTest::addRow("other word") << "new york"
                                << "boston" << false;
    QTest::addRow("empty answer left empty") << ""
                                             << "" << true;
    QTest::addRow("empty answer, something typed") << ""
                                                   << "x" << false;
    // From a file: an answer with capitals is compared as stored, and what
    // the answer box gives is lower-case.
    QTest::addRow("stored with capitals") << "Paris"
                                          << "paris" << false;
}

void RunEngineTest::marksDirect()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    // The test is this one record, so next() has to end the run after the marking, whether the
    // answer was right or wrong.
    put({ "[AQ]", "Q", stored }, 1);
    QVERIFY(m_run->start());
    QCOMPARE(m_state->DirectAnswer, stored);
    const Verdict verdict = m_run->mark(Answer::typed(typed));
    QCOMPARE(verdict.partsRight, QList<bool> { right });
    QCOMPARE(verdict.gained, right ? 1 : 0);
    QCOMPARE(verdict.possible, 1);
    QCOMPARE(verdict.allRight(), right);
    // The right answer is handed back as stored, also when it was the one given.
    QCOMPARE(verdict.rightAnswers, QStringList { stored });
    QCOMPARE(m_state->Score, qint16(right ? 1 : 0));
    QVERIFY(!m_run->next());
}

void RunEngineTest::marksChoice_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("rightChoice");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("answered");

    // The "Right" after b makes index 1 the right choice, while c keeps index 2: the marker slot
    // does not count as an option.
    const QStringList abc { "[MC]", "3", "Q", "a", "b", R, "c" };
    const QStringList options { "a", "b", "c" };
    QTest::addRow("the right one") << abc << 1 << options << 1 << true << "b";
    QTest::addRow("a wrong one") << abc << 0 << options << 1 << false << "a";
    QTest::addRow("another wrong one") << abc << 2 << options << 1 << false << "c";
    QTest::addRow("nothing") << abc << -1 << options << 1 << false << "";
    // The indexes run from 0 to 2, so 3 is taken as no answer: the transcript gets an empty text
    // and -1.
    QTest::addRow("an option that is not shown") << abc << 3 << options << 1 << false << "";
    // The number at the start of the text is enough; the words after it are passed over.
    QTest::addRow("count with words") << QStringList { "[MC]", "3 choices", "Q", "a", R, "b", "c" }
                                      << 0 << options << 0 << true << "a";
    QTest::addRow("twelve, the last right")
        << QStringList { "[MC]", "12", "Q", "1", "2",  "3",  "4",  "5",
                         "6",    "7",  "8", "9", "10", "11", "12", R }
        << 11 << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" } << 11
        << true << "12";
    // Without "Right" no answer gains the mark.
    QTest::addRow("no Right") << QStringList { "[MC]", "3", "Q", "a", "b", "c" } << 0 << options
                              << -1 << false << "a";
    // Both the choice and the right index are -1 here. That they are equal must not gain the mark.
    QTest::addRow("no Right, nothing chosen")
        << QStringList { "[MC]", "3", "Q", "a", "b", "c" } << -1 << options << -1 << false << "";
    // Several: the last one straight after a choice counts.
    QTest::addRow("two Rights") << QStringList { "[MC]", "3", "Q", "a", R, "b", R } << 1
                                << QStringList { "a", "b" } << 1 << true << "b";
    QTest::addRow("two Rights, the first one chosen")
        << QStringList { "[MC]", "3", "Q", "a", R, "b", R } << 0 << QStringList { "a", "b" } << 1
        << false << "a";
    // The second "Right" does not follow a choice, so a stays the right one.
    QTest::addRow("Right after Right") << QStringList { "[MC]", "3", "Q", "a", R, R, "b" } << 0
                                       << QStringList { "a", "b" } << 0 << true << "a";
}

void RunEngineTest::marksChoice()
{
    QFETCH(QStringList, record);
    QFETCH(int, chosen);
    QFETCH(QStringList, options);
    QFETCH(int, rightChoice);
    QFETCH(bool, right);
    QFETCH(QString, answered);

    // The next record follows at once, so its marker must not be read as a choice.
    put(record + QStringList { "[AQ]", "Q2", "x" }, 2);
    QVERIFY(m_run->start());
    QCOMPARE(m_run->current().question.choices, options);
    QCOMPARE(m_run->current().question.rightChoice, rightChoice);
    QCOMPARE(m_state->ChoicesShown, qint16(options.size()));
    QCOMPARE(m_state->RightChoice, qint16(rightChoice));
    // The record starts at slot 2, so its last slot is its size plus 1: the seven slots of the
    // first rows end at 8. A wrong value here would make the run lose its place before Q2.
    QCOMPARE(m_state->RunPos, qint16(1 + record.size()));

    const Verdict verdict = m_run->mark(Answer::choice(chosen));
    QCOMPARE(verdict.partsRight, QList<bool> { right });
    QCOMPARE(verdict.gained, right ? 1 : 0);
    QCOMPARE(verdict.possible, 1);
    // With no right choice in the record there is nothing to show, and the list is empty.
    QCOMPARE(verdict.rightAnswers,
             rightChoice >= 0 ? QStringList { options[rightChoice] } : QStringList());
    QCOMPARE(m_state->Score, qint16(right ? 1 : 0));
    const TranscriptEntry &entry = m_run->transcript().entries.last();
    QCOMPARE(entry.answers, QStringList { answered });
    // An empty text stands for no valid choice, as the options in the table all have a text; -1 is
    // then kept, also where 3 was given.
    QCOMPARE(entry.chosen, answered.isEmpty() ? -1 : chosen);

    // The run goes on with the next record.
    QVERIFY(m_run->next());
    QCOMPARE(m_run->current().question.text, QStringLiteral("Q2"));
}

void RunEngineTest::badCountEndsRun_data()
{
    QTest::addColumn<QString>("count");
    // One more than the 12 choices a question can have.
    QTest::addRow("too many") << "13";
    QTest::addRow("far too many") << "40";
    QTest::addRow("zero") << "0";
    QTest::addRow("negative") << "-2";
    // Not read as 2: a number that goes on after a point is not a whole number, unlike "3 choices"
    // above.
    QTest::addRow("fraction") << "2.5";
    QTest::addRow("words") << "three";
    QTest::addRow("empty") << "";
}

void RunEngineTest::badCountEndsRun()
{
    QFETCH(QString, count);
    // How long the record is cannot be known, so the run ends with the marks
    // gained so far.
    put({ "[MC]", "1", "Q1", "x", R, "[MC]", count, "Q2", "a", R, "b", "[AQ]", "Q3", "c" }, 3);
    // The first question is readable and right, so it brings the 1 mark. The search does not go on
    // to the [AQ] record behind the bad one.
    QCOMPARE(runThrough(Answer::choice(0)), QStringList { "Q1" });
    QCOMPARE(m_run->ending(), Ending::Unreadable);
    // An unreadable record ends the run early, but it still counts as finished; a run that is
    // stopped does not.
    QVERIFY(m_run->finished());
    QCOMPARE(m_run->endReason(),
             QStringLiteral("The multiple-choice question's number of choices, \"%1\", is not a "
                            "whole number from 1 to 12.")
                 .arg(count));
    QCOMPARE(m_run->score(), qint16(1));
    QCOMPARE(m_state->RunPos, qint16(0));
}

void RunEngineTest::marksLabels_data()
{
    // Each label is marked by itself with the same exact comparison as a direct answer, and each
    // right one gains 1 mark: true, false, true is 2 of 3.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QList<bool>>("partsRight");

    QTest::addRow("all right") << QStringList { "leaf", "trunk", "root" }
                               << QStringList { "leaf", "trunk", "root" }
                               << QList<bool> { true, true, true };
    QTest::addRow("two of three") << QStringList { "leaf", "trunk", "root" }
                                  << QStringList { "leaf", "bark", "root" }
                                  << QList<bool> { true, false, true };
    QTest::addRow("blanks count") << QStringList { "leaf", "trunk" }
                                  << QStringList { " leaf", "trunk " }
                                  << QList<bool> { false, false };
    QTest::addRow("stored empty, left empty")
        << QStringList { "" } << QStringList { "" } << QList<bool> { true };
    QTest::addRow("stored empty, blank typed")
        << QStringList { "" } << QStringList { " " } << QList<bool> { false };
    QTest::addRow("stored with capitals, from a file")
        << QStringList { "Leaf" } << QStringList { "leaf" } << QList<bool> { false };
    // The missing second text counts as empty. It is right here because the stored label is empty
    // as well.
    QTest::addRow("fewer boxes given: the rest are empty")
        << QStringList { "leaf", "" } << QStringList { "leaf" } << QList<bool> { true, true };
}

void RunEngineTest::marksLabels()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    QFETCH(QList<bool>, partsRight);

    // Marker, picture, number of labels, then seven slots for each label, so three labels make a
    // record of 3 + 21 = 24 slots.
    QStringList record { "[L]", "tree.bmp", QString::number(stored.size()) };
    for (const QString &text : stored)
        record << labelSlots(text);
    put(record, int(stored.size()));
    QVERIFY(m_run->start());
    // The state gets the number of labels and their right texts when the question goes up, before
    // anything is marked.
    QCOMPARE(m_state->LabelsShown, qint16(stored.size()));
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(m_state->LabelAnswers[i], stored[i]);

    const Verdict verdict = m_run->mark(Answer::labelTexts(typed));
    QCOMPARE(verdict.partsRight, partsRight);
    const int gained = int(partsRight.count(true));
    QCOMPARE(verdict.gained, gained);
    QCOMPARE(verdict.possible, stored.size());
    QCOMPARE(verdict.rightAnswers, stored);
    QCOMPARE(m_state->Score, qint16(gained));
    // The transcript has one answer for each stored label, even when fewer texts were given.
    QCOMPARE(m_run->transcript().entries.last().answers.size(), stored.size());
}

void RunEngineTest::labellingWithoutLabels()
{
    // Asked with its picture and OK alone, nothing to gain; the run goes on.
    put({ "[L]", "tree.bmp", "0", "[AQ]", "q", "a" }, 1);
    QVERIFY(m_run->start());
    QCOMPARE(m_run->current().question.kind, QuestionKind::Labelling);
    QVERIFY(m_run->current().places.isEmpty());
    QCOMPARE(m_state->LabelsShown, qint16(0));
    // The record is slots 2 to 4 and has no label slots to follow, so the next search starts right
    // after the count.
    QCOMPARE(m_state->RunPos, qint16(4)); // on the count slot
    // The question still has to be marked, with no texts, before the run can go on.
    const Verdict verdict = m_run->mark(Answer::labelTexts({}));
    QCOMPARE(verdict.possible, 0);
    QCOMPARE(verdict.gained, 0);
    QVERIFY(m_run->next());
    QCOMPARE(m_run->current().question.text, QStringLiteral("q"));
}

void RunEngineTest::recordsThatEndTheRun_data()
{
    QTest::addColumn<QStringList>("record"); // the test's last record
    QTest::addColumn<QString>("reason");

    // The record under test comes last, after a whole direct question in slots 2 to 4, so it
    // begins at slot 5.
    const QString cut = QStringLiteral("The %1 question is cut short by the end of the test.");
    QTest::addRow("[AQ] as the last slot") << QStringList { "[AQ]" } << cut.arg("direct");
    QTest::addRow("a direct question without its answer")
        << QStringList { "[AQ]", "Q" } << cut.arg("direct");
    QTest::addRow("[MC] as the last slot") << QStringList { "[MC]" } << cut.arg("multiple-choice");
    QTest::addRow("choices cut short")
        << QStringList { "[MC]", "3", "Pick", "c1" } << cut.arg("multiple-choice");
    QTest::addRow("[L] without its count") << QStringList { "[L]", "p" } << cut.arg("labelling");
    // Two labels need 14 slots and there are 7: the first label is complete, yet the question is
    // not asked with that one alone.
    QTest::addRow("labels cut short")
        << (QStringList { "[L]", "p", "2" } + labelSlots(QStringLiteral("x")))
        << cut.arg("labelling");
    // This record is cut short too, with slots for one label out of 13. The reason expected is the
    // limit, so the count has to be judged before the length.
    QTest::addRow("thirteen labels")
        << (QStringList { "[L]", "p", "13" } + labelSlots(QStringLiteral("x")))
        << QStringLiteral("The labelling question has 13 labels; at most 12 can be asked.");
}

void RunEngineTest::recordsThatEndTheRun()
{
    QFETCH(QStringList, record);
    QFETCH(QString, reason);

    put(QStringList { "[AQ]", "Q1", "a" } + record, 2);
    // Beyond the end marker, an earlier test's slots that would complete
    // the record if it were read on.
    const int beyond = m_state->LastItem + 2;
    // Numbers from 1 to 3, which would do as texts, counts and positions alike, so a record read
    // on past the end would look whole and be asked.
    for (int i = 0; i < 100; ++i)
        m_state->Items[beyond + i] = QString::number(i % 3 + 1);

    QCOMPARE(runThrough(Answer::typed(QStringLiteral("a"))), QStringList { "Q1" });
    QCOMPARE(m_run->ending(), Ending::Unreadable);
    QCOMPARE(m_run->endReason(), reason);
    QCOMPARE(m_run->score(), qint16(1));
    // The question that could not be read leaves no entry; the marks gained before it stay.
    QCOMPARE(m_run->transcript().entries.size(), 1);
    QCOMPARE(m_state->RunPos, qint16(0));
}

void RunEngineTest::scoreAtItsLimit_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<int>("startScore");
    QTest::addColumn<int>("gained");

    // The score is already at the largest 16-bit value, so the one mark cannot be added and 0 is
    // gained.
    QTest::addRow("direct") << QStringList { "[AQ]", "Q1", "a", "[AQ]", "Q2", "b" }
                            << QVariant::fromValue(QStringList { "a" }) << 32767 << 0;
    // 32766 + 1 reaches 32767 with the first label; the second right label would go past it and is
    // not added, so 1 is gained.
    QTest::addRow("labels: the second would pass")
        << (QStringList { "[L]", "p", "2" } + labelSlots("x") + labelSlots("y")
            + QStringList { "[AQ]", "Q2", "b" })
        << QVariant::fromValue(QStringList { "x", "y" }) << 32766 << 1;
}

void RunEngineTest::scoreAtItsLimit()
{
    // A loaded test can bring a score along: a mark past the 16-bit range is
    // not added, and the run ends with the summary after that question.
    QFETCH(QStringList, items);
    QFETCH(QVariant, answer);
    QFETCH(int, startScore);
    QFETCH(int, gained);

    put(items, 32767);
    m_state->Score = qint16(startScore);
    QVERIFY(m_run->start());
    const QStringList texts = answer.toStringList();
    // One text is given as a direct answer, several as labels; this suits the two rows of the
    // table.
    const Verdict verdict
        = m_run->mark(texts.size() == 1 ? Answer::typed(texts[0]) : Answer::labelTexts(texts));
    QCOMPARE(verdict.gained, gained);
    // The two are kept apart: partsRight says what was right, gained says what was added to the
    // score.
    QVERIFY(!verdict.partsRight.contains(false)); // right, only not counted
    QCOMPARE(m_state->Score, qint16(32767));
    // Q2 is still in the test, but the run ends instead of asking it.
    QVERIFY(!m_run->next());
    QCOMPARE(m_run->ending(), Ending::ScoreLimit);
    QVERIFY(!m_run->endReason().isEmpty());
    QCOMPARE(m_run->score(), qint16(32767));
    QCOMPARE(m_run->transcript().score, qint16(32767));
    m_run->summaryClosed();
    // Closing the summary clears the score, so a second run does not begin at the limit.
    QCOMPARE(m_state->Score, qint16(0));
}

void RunEngineTest::transcript()
{
    // The empty item takes slot 2, which moves the records on: [AQ] is at 3, [MC] at 6 and [L] at
    // 13.
    put({ "", "[AQ]", "Capital of France?", "paris", "[MC]", "3", "Pick", "a", "b", R, "c", "[L]",
          "tree.bmp", "2" },
        4);
    // Goes on from slot 16 with the 14 slots of the two labels. The total is given again because
    // put() replaces it: 1 + 1 + 2 = 4.
    put(labelSlots("leaf") + labelSlots("root"), 4);

    QVERIFY(m_run->start());
    m_run->mark(Answer::typed(QStringLiteral("paris")));
    QVERIFY(m_run->next());
    m_run->mark(Answer::choice(2));
    QVERIFY(m_run->next());
    m_run->mark(Answer::labelTexts({ QStringLiteral("leaf"), QStringLiteral("stem") }));
    QVERIFY(!m_run->next());

    const Transcript &transcript = m_run->transcript();
    QCOMPARE(transcript.entries.size(), 3);
    // 1 for the direct question, 0 for the choice and 1 for the first label.
    QCOMPARE(transcript.score, qint16(2));
    QCOMPARE(transcript.possible, qint16(4));
    QVERIFY(transcript.finished);

    const TranscriptEntry &direct = transcript.entries[0];
    QCOMPARE(direct.question.kind, QuestionKind::Direct);
    QCOMPARE(direct.question.text, QStringLiteral("Capital of France?"));
    QCOMPARE(direct.firstSlot, 3);
    QCOMPARE(direct.answers, QStringList { "paris" });
    // There is no index to keep for a direct question, so it has the same -1 as a choice left
    // open.
    QCOMPARE(direct.chosen, -1);
    QCOMPARE(direct.verdict.partsRight, QList<bool> { true });
    QCOMPARE(direct.verdict.gained, 1);
    QCOMPARE(direct.verdict.rightAnswers, QStringList { "paris" });

    const TranscriptEntry &choice = transcript.entries[1];
    QCOMPARE(choice.question.choices, QStringList({ "a", "b", "c" }));
    QCOMPARE(choice.firstSlot, 6);
    QCOMPARE(choice.answers, QStringList { "c" });
    QCOMPARE(choice.chosen, 2);
    QCOMPARE(choice.verdict.partsRight, QList<bool> { false });
    QCOMPARE(choice.verdict.gained, 0);
    QCOMPARE(choice.verdict.possible, 1);
    // The entry keeps both what was chosen and what was right, so a reader of the transcript does
    // not need the test any more.
    QCOMPARE(choice.verdict.rightAnswers, QStringList { "b" });

    const TranscriptEntry &labels = transcript.entries[2];
    QCOMPARE(labels.question.picturePath, QStringLiteral("tree.bmp"));
    QCOMPARE(labels.firstSlot, 13);
    QCOMPARE(labels.answers, QStringList({ "leaf", "stem" }));
    QCOMPARE(labels.verdict.partsRight, QList<bool>({ true, false }));
    QCOMPARE(labels.verdict.gained, 1);
    QCOMPARE(labels.verdict.possible, 2);
    QCOMPARE(labels.verdict.rightAnswers, QStringList({ "leaf", "root" }));
}

void RunEngineTest::stopWhileQuestionUp()
{
    put({ "[AQ]", "Q1", "a", "[AQ]", "Q2", "a", "[AQ]", "Q3", "a" }, 3);
    QVERIFY(m_run->start());
    m_run->mark(Answer::typed(QStringLiteral("a")));
    QVERIFY(m_run->next());
    // Q2 is up and has no answer, so there is nothing to mark; just Q1 has an entry.
    m_run->stop();

    // Not marked and not kept; the marks so far against the whole test.
    QVERIFY(m_run->ended() && !m_run->finished() && !m_run->running());
    QCOMPARE(m_run->ending(), Ending::Stopped);
    QCOMPARE(m_run->endReason(), QString());
    QCOMPARE(m_run->transcript().entries.size(), 1);
    QVERIFY(!m_run->transcript().finished);
    QCOMPARE(m_run->score(), qint16(1));
    QCOMPARE(m_run->possible(), qint16(3));
    QCOMPARE(m_state->RunPos, qint16(0));
    // After the end an answer is not marked: the verdict is empty, with nothing possible, and the
    // score below is still 1.
    QCOMPARE(m_run->mark(Answer::typed(QStringLiteral("a"))).possible, 0);
    QVERIFY(!m_run->next());
    QCOMPARE(m_state->Score, qint16(1)); // until the summary has been shown
    m_run->summaryClosed();
    QCOMPARE(m_state->Score, qint16(0));

    // The next run starts afresh at the first question.
    QVERIFY(m_run->start());
    QCOMPARE(m_run->current().question.text, QStringLiteral("Q1"));
    QVERIFY(m_run->transcript().entries.isEmpty());
    QCOMPARE(m_run->ending(), Ending::None);
}

void RunEngineTest::stopAfterMarking()
{
    // Stop Test during the pause: the mark counts, and the run ends instead
    // of going on.
    put({ "[AQ]", "Q1", "a", "[AQ]", "Q2", "b" }, 2);
    QVERIFY(m_run->start());
    m_run->mark(Answer::typed(QStringLiteral("a")));
    // Q1 is marked but next() has not been called, so the run is between two questions.
    m_run->stop();
    QCOMPARE(m_run->ending(), Ending::Stopped);
    QCOMPARE(m_run->score(), qint16(1));
    QCOMPARE(m_run->transcript().entries.size(), 1);
}

void RunEngineTest::markedOnce()
{
    put({ "[AQ]", "Q1", "a", "[AQ]", "Q2", "b" }, 2);
    QVERIFY(m_run->start());
    const Verdict first = m_run->mark(Answer::typed(QStringLiteral("a")));
    // A second answer to the same question gets the first verdict back. Marking it again would add
    // to the score or the transcript twice, and the wrong answer could undo the right one.
    const Verdict again = m_run->mark(Answer::typed(QStringLiteral("wrong")));
    QCOMPARE(again.partsRight, first.partsRight);
    QCOMPARE(again.gained, 1);
    QCOMPARE(m_state->Score, qint16(1));
    QCOMPARE(m_run->transcript().entries.size(), 1);
    // The repeated call does not block the run: Q2 comes up and waits for its answer.
    QVERIFY(m_run->next());
    QVERIFY(m_run->asking());
}

namespace {
// A marker that keeps each request until the test answers it, as one on
// another computer would: the verdict comes when `answer` is called.
class HeldMarker : public AnswerMarker
{
public:
    QList<MarkRequest> requests;
    QList<Done> pending;

    // Nothing is called back from here; the callback is kept, and the engine has to go on without
    // a verdict.
    void mark(const MarkRequest &request, Done done) override
    {
        requests << request;
        pending << std::move(done);
    }
    // Works the verdict out from the request alone, with the same marking as LocalMarker, and then
    // hands it to the engine.
    void answer(qsizetype i) { pending[i](LocalMarker::verdict(requests[i])); }
};
} // namespace

// The verdict comes when the marker gives it: until then the question is
// answered but not marked (a second answer is not asked about), and a
// verdict for a run stopped meanwhile counts for nothing.
void RunEngineTest::verdictFromAnotherMarker()
{
    put({ "[AQ]", "Q1", "a", "[MC]", "2", "Q2", "x", R, "y", "[AQ]", "Q3", "c" }, 3);
    HeldMarker marker;
    // Has to be set before the first answer is submitted, so that its request goes to this marker.
    m_run->setMarker(&marker);
    QVERIFY(m_run->start());
    QList<Verdict> verdicts;
    // Called when the engine accepts a verdict, so the length of the list shows how many have
    // counted.
    auto keep = [&verdicts](const Verdict &verdict) {
        verdicts << verdict;
    };
    m_run->submit(Answer::typed(QStringLiteral("a")), keep);
    QVERIFY(m_run->awaitingVerdict() && !m_run->asking());
    // Sent while the first verdict is awaited: it makes no second request, and the one kept still
    // holds "a".
    m_run->submit(Answer::typed(QStringLiteral("b")), keep);
    QCOMPARE(marker.requests.size(), 1);
    QCOMPARE(marker.requests[0].directAnswer, QStringLiteral("a"));
    QVERIFY(verdicts.isEmpty());
    QCOMPARE(m_state->Score, qint16(0));
    // The score, the transcript and the callback follow at this point, not when the answer was
    // submitted.
    marker.answer(0);
    QCOMPARE(verdicts.size(), 1);
    QCOMPARE(verdicts[0].gained, 1);
    QCOMPARE(m_state->Score, qint16(1));
    QVERIFY(!m_run->awaitingVerdict());
    QCOMPARE(m_run->transcript().entries.size(), 1);

    // The request carries what the run holds as right.
    QVERIFY(m_run->next());
    m_run->submit(Answer::choice(0), keep);
    QCOMPARE(marker.requests[1].choicesShown, 2);
    QCOMPARE(marker.requests[1].rightChoice, 0);
    marker.answer(1);
    QCOMPARE(m_state->Score, qint16(2));

    // Stopped while the third verdict is awaited: it comes, and is dropped.
    QVERIFY(m_run->next());
    m_run->submit(Answer::typed(QStringLiteral("c")), keep);
    m_run->stop();
    // The callback is run after the end. It must not add the third mark or entry, so the score,
    // the entries and the list stay at 2.
    marker.answer(2);
    QCOMPARE(verdicts.size(), 2);
    QCOMPARE(m_run->transcript().entries.size(), 2);
    QCOMPARE(m_run->transcript().score, qint16(2));
    QCOMPARE(m_run->transcript().finished, false);
    // The marker is a local object and is gone before cleanup() destroys the engine, so the
    // pointer to it is taken back.
    m_run->setMarker(nullptr);
}

void RunEngineTest::windowEndsRun()
{
    // The engine reads no pictures: the window tells it when one cannot be
    // loaded, and the run ends with the reason kept for the message.
    put(QStringList { "[L]", "gone.bmp", "1" } + labelSlots("x") + QStringList { "[AQ]", "Q", "a" },
        2);
    // The question goes up as usual, as the missing picture does not stop the engine.
    QVERIFY(m_run->start());
    const QString reason = QStringLiteral("The picture \"gone.bmp\" cannot be loaded.");
    // Ends the run while the question is up: it is not marked and has no entry, and the direct
    // question after it is not asked.
    m_run->end(reason);
    QCOMPARE(m_run->ending(), Ending::Window);
    QCOMPARE(m_run->endReason(), reason);
    QVERIFY(!m_run->running());
    QVERIFY(m_run->transcript().entries.isEmpty());
    QCOMPARE(m_state->RunPos, qint16(0));
}

void RunEngineTest::loadedScoreAndSummary()
{
    // A loaded test brings its Score into the run.
    put({ "[AQ]", "Q1", "a" }, 1);
    // Set after the test is made and before the run, as loading would leave it: 5 brought along +
    // 1 gained = 6.
    m_state->Score = 5;
    QCOMPARE(runThrough(Answer::typed(QStringLiteral("a"))), QStringList { "Q1" });
    QCOMPARE(m_run->score(), qint16(6));
    QCOMPARE(m_run->transcript().score, qint16(6));

    // The summary was never closed: the next run starts at 0 all the same.
    QVERIFY(m_run->start());
    QCOMPARE(m_state->Score, qint16(0));
}

void RunEngineTest::sameTestTwice()
{
    put({ "[AQ]", "Q1", "a", "[AQ]", "Q2", "b" }, 2);
    // The six items end at slot 7, so this is slot 8, the one the end marker has to take over. If
    // it stayed, the run would find another marker right after Q2.
    m_state->Items[m_state->LastItem + 1] = QStringLiteral("[AQ]"); // left over beyond the test
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(runThrough(Answer::typed(QStringLiteral("a"))), QStringList({ "Q1", "Q2" }));
        QCOMPARE(m_state->Items[8], QStringLiteral("|"));
        QCOMPARE(m_run->score(), qint16(1));
        m_run->summaryClosed();
        QCOMPARE(m_state->Score, qint16(0));
        QCOMPARE(m_state->RunPos, qint16(0));
    }
    // Two runs have written the end marker into the same slot; had it been appended to the test,
    // LastItem would have grown.
    QCOMPARE(m_state->LastItem, qint16(7));
}

// The engine needs no window, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(RunEngineTest)
#include "tst_runengine.moc"
