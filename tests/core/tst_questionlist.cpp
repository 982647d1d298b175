// A test's slots read as a list of questions and written back: every list
// comes back slot for slot, each record reads as the run reads it, and each
// kind is written as its dialog writes it.
#include "core/choicerecord.h"
#include "core/directrecord.h"
#include "core/labelrecord.h"
#include "core/questionlist.h"
#include "core/runengine.h"
#include "core/teststate.h"
#include "support/questionfixtures.h"

#include <QTest>

#include <memory>

namespace {

// Feeds literal slot lists to QuestionList and checks how they are split into entries, what each
// entry holds and what is written back. shape() condenses the entries into short codes, so one
// table can state the expected split of many lists. That table serves both roundTrip() and
// runAsksWhatIsRead(), which holds the reader against RunEngine over the same slots. A recurring
// theme is keptSlots: it holds the original slots when writing the question from its fields would
// give something else, and it must be cleared once the question is edited.
const QString R = QStringLiteral("Right");

// Seven slots of one label: box top and left, text, line X1, Y1, X2, Y2.
QStringList labelSlots(const QString &text = QStringLiteral("leaf"))
{
    // The default text is lower-case because the writer lower-cases label text; these slots
    // therefore come back the same from the fields, with no need to be kept.
    return { "40", "300", text, "299", "49", "100", "100" };
}

// The entries' kinds and lengths: "D3" a direct question, "C7" a multiple-
// choice one, "L10" a labelling one, each with "*" when it keeps the slots
// it was read from; "U4" a record that cannot be asked, "-2" text between
// records.
QStringList shape(const QList<Question> &entries)
{
    // The codes show where one entry ends and the next begins, which the round trip alone would
    // not: wrongly split entries could still join up to the same list.
    QStringList result;
    for (const Question &entry : entries) {
        QString code;
        switch (entry.kind) {
        case QuestionKind::Direct:
            code = QStringLiteral("D");
            break;
        case QuestionKind::Choice:
            code = QStringLiteral("C");
            break;
        case QuestionKind::Labelling:
            code = QStringLiteral("L");
            break;
        case QuestionKind::Unreadable:
            code = entry.betweenRecords ? QStringLiteral("-") : QStringLiteral("U");
            break;
        }
        code += QString::number(QuestionList::recordSlots(entry).size());
        // Unreadable entries get no star, since holding their slots is all they do.
        if (entry.kind != QuestionKind::Unreadable && !entry.keptSlots.isEmpty())
            code += QLatin1Char('*');
        result << code;
    }
    return result;
}

using QuestionFixtures::direct;

// The right choice counts from 0, with -1 for none. An empty countText makes the writer use the
// number of choices. keptSlots stays empty, so the record is written from these fields.
Question choice(const QString &countText, const QString &text, const QStringList &choices,
                int rightChoice)
{
    Question question;
    question.kind = QuestionKind::Choice;
    question.countText = countText;
    question.text = text;
    question.choices = choices;
    question.rightChoice = rightChoice;
    return question;
}

} // namespace

class QuestionListTest : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void roundTrip();
    // QtTest finds a test's data by the name with "_data" added, so each test sharing the lists
    // needs a forwarding function of its own.
    void roundTrip_data() { lists_data(); }
    void runAsksWhatIsRead();
    void runAsksWhatIsRead_data() { lists_data(); }

    void readsDirect();
    void readsChoice_data();
    void readsChoice();
    void readsLabelling();
    void unreadableEntries_data();
    void unreadableEntries();

    void writesAsTheDialogs_data();
    void writesAsTheDialogs();
    void editedQuestionIsWrittenAfresh();
};

void QuestionListTest::lists_data()
{
    QTest::addColumn<QStringList>("items"); // slot 1 first
    QTest::addColumn<QStringList>("shape");

    QTest::addRow("nothing") << QStringList() << QStringList();
    // The empty first slot is an entry of its own, "-1". The direct record takes 3 slots, the
    // choice record 3 + 3 choices + "Right" = 7, and the labelling record 3 + 7 = 10.
    QTest::addRow("one of each kind, as made after New")
        << (QStringList { "", "[AQ]", "Capital of France?", "paris", "[MC]", "3", "Pick one", "a",
                          "b", R, "c", "[L]", "tree.bmp", "1" }
            + labelSlots())
        << QStringList { "-1", "D3", "C7", "L10" };
    QTest::addRow("question on two lines, blanks kept")
        << QStringList { "[AQ]", "Two\nlines ", " a b " } << QStringList { "D3" };
    // A fresh writing would give "paris", so the slots are kept, as the star shows.
    QTest::addRow("answer not lower-case")
        << QStringList { "[AQ]", "Q", "Paris" } << QStringList { "D3*" };
    // After a marker the slots are taken by position: the first record takes "[MC]" and "|" as its
    // question and answer, and only then is a marker looked for again.
    QTest::addRow("markers as a question's data")
        << QStringList { "[AQ]", "[MC]", "|", "[AQ]", "[L]", "right" }
        << QStringList { "D3", "D3" };
    QTest::addRow("Greek") << QStringList { "[AQ]", "Πρωτεύουσα;", "αθήνα", "[AQ]", "Q", "ΑΘΗΝΑ" }
                           << QStringList { "D3", "D3*" };

    // No star, although the count is not a bare number: countText carries "3 choices" back to the
    // writer.
    QTest::addRow("count with words")
        << QStringList { "[MC]", "3 choices", "Q", "a", R, "b", "c" } << QStringList { "C7" };
    // "012" is read as decimal 12, not as octal, so the record takes 3 + 12 choices + "Right" = 16
    // slots.
    QTest::addRow("count 012") << QStringList { "[MC]", "012", "Q", "1", "2",  "3",  "4", "5",
                                                "6",    "7",   "8", "9", "10", "11", R,   "12" }
                               << QStringList { "C16" };
    // A count of 3 spans four slots from the first choice on, here a, Right, b, Right. That leaves
    // two choices, which a fresh writing would put down with count 2 and one "Right", so the slots
    // are kept.
    QTest::addRow("two Rights") << QStringList { "[MC]", "3", "Q", "a", R, "b", R }
                                << QStringList { "C7*" };
    QTest::addRow("Right before any choice")
        << QStringList { "[MC]", "2", "Q", R, "a", "b", "[AQ]", "Q", "x" }
        << QStringList { "C6*", "D3" };
    // With no "Right" the record stops after its two choices, at 5 slots; taking a sixth would
    // swallow the next record's "[AQ]".
    QTest::addRow("no Right") << QStringList { "[MC]", "2", "Q", "a", "b", "[AQ]", "Q", "x" }
                              << QStringList { "C5", "D3" };
    QTest::addRow("no Right, a leftover after it")
        << QStringList { "[MC]", "2", "Q", "a", "b", "old" } << QStringList { "C5", "-1" };
    // The first three slots hold two choices and a "Right". The fourth is the next record's
    // marker, so the record ends at 6 slots.
    QTest::addRow("a choice typed Right and no tick")
        << QStringList { "[MC]", "3", "Q", "a", R, "b", "[L]", "p", "0" }
        << QStringList { "C6*", "L3" };
    // One "Right" has been met among a, Right, x, which completes the record at 6 slots; the
    // second one is left between records.
    QTest::addRow("a Right after the count's choices, past a Right")
        << QStringList { "[MC]", "2", "Q", "a", R, "x", R } << QStringList { "C6", "-1" };

    // None of these is a whole number from 1 to 12. With no usable count the record's length is
    // unknown, so it takes the 6 slots up to the next "[AQ]".
    for (const char *count : { "three", "0", "13", "", "2.5", "-1" }) {
        QTest::addRow("count \"%s\"", count)
            << QStringList { "[MC]", count, "Q", "a", R, "b", "[AQ]", "Q", "a" }
            << QStringList { "U6", "D3" };
    }

    QTest::addRow("[AQ] as the last slot")
        << QStringList { "", "[AQ]", "Q", "a", "[AQ]" } << QStringList { "-1", "D3", "U1" };
    QTest::addRow("direct without its answer")
        << QStringList { "[AQ]", "Q" } << QStringList { "U2" };
    QTest::addRow("choices cut short")
        << QStringList { "[MC]", "3", "Pick", "c1" } << QStringList { "U4" };
    QTest::addRow("[MC] as the last slot") << QStringList { "[MC]" } << QStringList { "U1" };
    QTest::addRow("no question after the count")
        << QStringList { "[MC]", "1" } << QStringList { "U2" };
    // Two labels need 3 + 2 x 7 = 17 slots and only 10 are there. The entry takes them all instead
    // of keeping the one complete label.
    QTest::addRow("labels cut short")
        << (QStringList { "[L]", "p", "2" } + labelSlots()) << QStringList { "U10" };
    QTest::addRow("[L] without its count") << QStringList { "[L]", "p" } << QStringList { "U2" };

    // The count is read as 1 and would be written as "1". Unlike a choice question's count, its
    // text survives only in the kept slots.
    QTest::addRow("label count 01")
        << (QStringList { "[L]", "p", "01" } + labelSlots()) << QStringList { "L10*" };
    QTest::addRow("position 012") << QStringList { "[L]",  "p",   "1",  "012", "300",
                                                   "leaf", "299", "49", "100", "100" }
                                  << QStringList { "L10*" };
    // Odd positions do not make the record unreadable. The question can be asked, and its slots
    // are kept because the writer would put plain numbers in their place.
    QTest::addRow("positions as written by hand")
        << QStringList { "[L]", "p", "1", " 1 21 px", "\t87", "leaf", "2e2", "top", "-9", "" }
        << QStringList { "L10*" };
    QTest::addRow("label text with capitals")
        << (QStringList { "[L]", "p", "1" } + labelSlots(QStringLiteral("Leaf")))
        << QStringList { "L10*" };
    QTest::addRow("positions past 16 bits")
        << QStringList { "[L]", "p", "1", "1e9", "-1e40", "x", "40000", "1e999", "0", "0" }
        << QStringList { "L10*" };
    // No labels is a valid count: the record is just its first three slots, and the next marker is
    // found straight after them.
    QTest::addRow("label count 0, a question follows")
        << QStringList { "[L]", "", "0", "[AQ]", "Q", "a" } << QStringList { "L3", "D3" };
    // A negative count reads as no labels, so "x" is already outside the record.
    QTest::addRow("label count -2")
        << QStringList { "[L]", "p", "-2", "x" } << QStringList { "L3*", "-1" };
    // The count comes to two, so the record takes 3 + 14 = 17 slots; written afresh it would say
    // "2", hence the star.
    QTest::addRow("label count 1.5: two labels")
        << (QStringList { "[L]", "p", "1.5" } + labelSlots() + labelSlots())
        << QStringList { "L17*" };
    // One more than the 12 allowed makes the whole record unreadable, and it runs to the next
    // marker: 3 + 7 = 10 slots.
    QTest::addRow("thirteen labels")
        << (QStringList { "[L]", "p", "13" } + labelSlots() + QStringList { "[AQ]", "Q", "a" })
        << QStringList { "U10", "D3" };
    QStringList twelve { "[L]", "p", "12" };
    for (int i = 0; i < 12; ++i)
        twelve << labelSlots(QString::number(i));
    // The largest labelling record: 3 + 12 x 7 = 87 slots.
    QTest::addRow("twelve labels") << twelve << QStringList { "L87" };

    // A marker must match exactly: another case or a space on either side makes it ordinary text,
    // so the first six slots form one entry.
    QTest::addRow("leftovers and look-alike markers")
        << QStringList { "junk", "[aq]", " [AQ]", "[AQ] ", "Right", "", "[AQ]", "Q", "a", "" }
        << QStringList { "-6", "D3", "-1" };
    // The end marker does not stop the reading: it joins the text around it, and the record after
    // it is still listed, though a run would not get there.
    QTest::addRow("an end marker between records")
        << QStringList { "", "|", "[AQ]", "Q", "a", "left" } << QStringList { "-2", "D3", "-1" };
    // Only a question marker ends an unreadable record. The "|" inside is taken along, giving 5
    // slots.
    QTest::addRow("an unreadable record takes what follows up to the next record")
        << QStringList { "[MC]", "x", "Q", "|", "old", "[AQ]", "Q", "a" }
        << QStringList { "U5", "D3" };
}

void QuestionListTest::roundTrip()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, shape);

    const QList<Question> entries = QuestionList::fromSlots(items);
    // The leading :: reaches the function, which the fetched column of the same name hides here.
    QCOMPARE(::shape(entries), shape);
    QCOMPARE(QuestionList::toSlots(entries), items);
}

void QuestionListTest::runAsksWhatIsRead()
{
    // A run over the same slots asks the readable entries in order, each at
    // its own slots, up to the first entry that ends a run.
    QFETCH(QStringList, items);
    const QList<Question> entries = QuestionList::fromSlots(items);
    QList<RunEngine::Shown> expected;
    // Slots count from 1. This running position is compared with the engine's, so entries that are
    // skipped must move it on as well.
    int slot = 1;
    for (const Question &entry : entries) {
        // Checked before anything is appended, because the entry that ends the run is itself not
        // asked.
        if (QuestionList::endsRun(entry))
            break;
        const int length = int(QuestionList::recordSlots(entry).size());
        if (entry.kind != QuestionKind::Unreadable)
            expected.append({ entry, slot, slot + length - 1, {} });
        slot += length;
    }

    auto state = std::make_unique<TestState>();
    state->startUp();
    // Starting from 0 makes the increment in the loop put the first item in slot 1, where the
    // expected positions begin.
    state->LastItem = 0; // the items from slot 1 on
    for (const QString &item : items)
        state->Items[++state->LastItem] = item;
    // An earlier, longer test's leftovers beyond LastItem.
    for (int i = state->LastItem + 2; i < state->LastItem + 8; ++i)
        state->Items[i] = QStringLiteral("[AQ]");

    RunEngine engine(*state);
    QList<RunEngine::Shown> asked;
    for (bool up = engine.start(); up; up = engine.next()) {
        asked << engine.current();
        // An empty answer will do, since only which questions come up, and where they stand, is
        // compared.
        engine.mark(RunEngine::Answer());
    }
    // The sizes come first, so that the loop below cannot index past the shorter list.
    QCOMPARE(asked.size(), expected.size());
    for (qsizetype i = 0; i < asked.size(); ++i) {
        QVERIFY(asked[i].question == expected[i].question);
        QCOMPARE(asked[i].firstSlot, expected[i].firstSlot);
        QCOMPARE(asked[i].lastSlot, expected[i].lastSlot);
    }
    // The run has to end in one of two ways: all questions asked, or stopped at an entry it could
    // not read.
    QVERIFY(engine.finished() || engine.ending() == RunEngine::Ending::Unreadable);
}

void QuestionListTest::readsDirect()
{
    const QList<Question> entries = QuestionList::fromSlots(
        { "[AQ]", "Capital of\nFrance? ", "paris", "[AQ]", "Q", "New York" });
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries[0] == direct(QStringLiteral("Capital of\nFrance? "), QStringLiteral("paris")));
    QCOMPARE(entries[0].marks(), 1);
    // Read as stored: the run compares with it unchanged, so no typed answer
    // is ever right; its slots are kept, for the writer lower-cases.
    QCOMPARE(entries[1].answer, QStringLiteral("New York"));
    QCOMPARE(entries[1].keptSlots, QStringList({ "[AQ]", "Q", "New York" }));
}

void QuestionListTest::readsChoice_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("rightChoice");
    // Empty when the count is the plain number of choices, because the writer gives that by
    // itself; other wording such as "3 choices" is held here.
    QTest::addColumn<QString>("countText");

    QTest::addRow("second right") << QStringList { "[MC]", "3", "Q", "a", "b", R, "c" }
                                  << QStringList { "a", "b", "c" } << 1 << "";
    QTest::addRow("last right") << QStringList { "[MC]", "3", "Q", "a", "b", "c", R }
                                << QStringList { "a", "b", "c" } << 2 << "";
    QTest::addRow("count with words") << QStringList { "[MC]", "3 choices", "Q", "a", R, "b", "c" }
                                      << QStringList { "a", "b", "c" } << 0 << "3 choices";
    // The count "3" no longer gives the number of choices read: a fresh
    // writing gives the true one.
    QTest::addRow("two Rights: the last after a choice")
        << QStringList { "[MC]", "3", "Q", "a", R, "b", R } << QStringList { "a", "b" } << 1 << "";
    QTest::addRow("Right after Right")
        << QStringList { "[MC]", "3", "Q", "a", R, R, "b" } << QStringList { "a", "b" } << 0 << "";
    QTest::addRow("no Right") << QStringList { "[MC]", "2", "Q", "a", "b" }
                              << QStringList { "a", "b" } << -1 << "";
    QTest::addRow("choices that look like markers")
        << QStringList { "[MC]", "3", "Q", "[AQ]", "|", "[L]", R }
        << QStringList { "[AQ]", "|", "[L]" } << 2 << "";
}

void QuestionListTest::readsChoice()
{
    QFETCH(QStringList, record);
    QFETCH(QStringList, choices);
    QFETCH(int, rightChoice);
    QFETCH(QString, countText);

    const QList<Question> entries = QuestionList::fromSlots(record);
    // A single entry shows that the record took every slot, with nothing left over behind it.
    QCOMPARE(entries.size(), 1);
    const Question &question = entries[0];
    QCOMPARE(question.kind, QuestionKind::Choice);
    QCOMPARE(question.text, QStringLiteral("Q"));
    QCOMPARE(question.choices, choices);
    QCOMPARE(question.rightChoice, rightChoice);
    QCOMPARE(question.countText, countText);
    QCOMPARE(question.marks(), 1);
    // Holds whether the record is rebuilt from the fields or returned from the kept slots, as with
    // two "Right"s.
    QCOMPARE(QuestionList::recordSlots(question), record);
}

void QuestionListTest::readsLabelling()
{
    // Two labels of seven slots after the three at the head, 17 in all. The second has a capital,
    // exponents, a leading space and a unit.
    const QStringList record { "[L]", "pics/tree.bmp", "2",    "40",   "300", "leaf", "299",
                               "49",  "100",           "100",  "12.5", "-7",  "Root", "1e9",
                               "0.1", " 3 px",         "-1e40" };
    const QList<Question> entries = QuestionList::fromSlots(record);
    QCOMPARE(entries.size(), 1);
    const Question &question = entries[0];
    QCOMPARE(question.kind, QuestionKind::Labelling);
    QCOMPARE(question.picturePath, QStringLiteral("pics/tree.bmp"));
    // A labelling question gives one mark for each label, where the other two kinds give one in
    // all.
    QCOMPARE(question.marks(), 2);
    const QList<LabelRecord::Label> labels {
        { 40, 300, "leaf", 299, 49, 100, 100 },
        // Positions beyond 16 bits are taken at its ends; the text as stored.
        { 12.5f, -7, "Root", 32767, 0.1f, 3, -32768 },
    };
    QCOMPARE(question.labels, labels);
    // "1e9" was taken as 32767 and "Root" would be written in lower case, so only the kept slots
    // can give the record back unchanged.
    QCOMPARE(question.keptSlots, record);

    // Where the run puts them: each slot's value rounded, halves to even.
    const QList<LabelRecord::Place> places {
        { 40, 300, 299, 49, 100, 100 },
        { 12, -7, 32767, 0, 3, -32768 },
    };
    // The places are worked out from the slots' text: 12.5 rounds to 12 and 0.1 to 0, while -1e40
    // ends at -32768.
    QCOMPARE(LabelRecord::places(QuestionList::recordSlots(question)), places);
}

void QuestionListTest::unreadableEntries_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("betweenRecords");
    QTest::addColumn<bool>("endsRun");
    QTest::addColumn<QString>("problem");

    QTest::addRow("leftovers") << QStringList { "", "old", "[aq]" } << true << false << "";
    // Text between records is passed over by a run unless an end marker stands in it. The problem
    // stays empty in both cases, since no question is damaged.
    QTest::addRow("an end marker among them") << QStringList { "old", "|" } << true << true << "";
    QTest::addRow("bad count") << QStringList { "[MC]", "three", "Q" } << false << true
                               << "The multiple-choice question's number of choices, \"three\", "
                                  "is not a whole number from 1 to 12.";
    QTest::addRow("cut short") << QStringList { "[AQ]", "Q" } << false << true
                               << "The direct question is cut short by the end of the test.";
    QTest::addRow("choices cut short")
        << QStringList { "[MC]", "3", "Pick", "c1" } << false << true
        << "The multiple-choice question is cut short by the end of the test.";
    // One label needs 3 + 7 = 10 slots and only 4 are there.
    QTest::addRow("labels cut short")
        << QStringList { "[L]", "p", "1", "40" } << false << true
        << "The labelling question is cut short by the end of the test.";
    // The slots for the labels are absent here as well, yet the message is about the count: too
    // many labels is reported ahead of a record cut short.
    QTest::addRow("thirteen labels")
        << QStringList { "[L]", "p", "13" } << false << true
        << "The labelling question has 13 labels; at most 12 can be asked.";
}

void QuestionListTest::unreadableEntries()
{
    QFETCH(QStringList, items);
    QFETCH(bool, betweenRecords);
    QFETCH(bool, endsRun);
    QFETCH(QString, problem);

    const QList<Question> entries = QuestionList::fromSlots(items);
    QCOMPARE(entries.size(), 1);
    const Question &entry = entries[0];
    QCOMPARE(entry.kind, QuestionKind::Unreadable);
    QCOMPARE(entry.betweenRecords, betweenRecords);
    QCOMPARE(QuestionList::endsRun(entry), endsRun);
    QCOMPARE(entry.problem, problem);
    // Nothing of an unreadable entry is dropped, so writing the list leaves it as it was; it adds
    // no marks to the test.
    QCOMPARE(entry.keptSlots, items);
    QCOMPARE(entry.marks(), 0);
}

void QuestionListTest::writesAsTheDialogs_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QStringList>("record");

    // The question as typed, the answer lower-cased.
    QTest::addRow("direct") << direct("Capital of\nFrance? ", "New York ")
                            << QStringList { "[AQ]", "Capital of\nFrance? ", "new york " };
    QTest::addRow("direct, Greek")
        << direct("Πού;", "ΑΘΉΝΑ") << QStringList { "[AQ]", "Πού;", "αθήνα" };
    // Empty texts still take their slots; leaving them out would shift every record that follows.
    QTest::addRow("direct, empty") << direct("", "") << QStringList { "[AQ]", "", "" };

    // The count as typed, or the number of choices; "Right" after the right one.
    QTest::addRow("choice") << choice("", "Q", { "a", "b", "c" }, 1)
                            << QStringList { "[MC]", "3", "Q", "a", "b", R, "c" };
    QTest::addRow("choice, count as typed")
        << choice("3 choices", "Q", { "a", "b", "c" }, 2)
        << QStringList { "[MC]", "3 choices", "Q", "a", "b", "c", R };
    QTest::addRow("choice, one") << choice("", "Q", { "only" }, 0)
                                 << QStringList { "[MC]", "1", "Q", "only", R };
    // With no right choice there is no "Right" slot, and the record is one shorter.
    QTest::addRow("choice, none right")
        << choice("", "Q", { "a", "b" }, -1) << QStringList { "[MC]", "2", "Q", "a", "b" };

    Question labelling;
    labelling.kind = QuestionKind::Labelling;
    labelling.picturePath = QStringLiteral("My Pictures/tree.bmp");
    // The numbers try the writer's format: 1e-3 must come out as "0.001" without an exponent,
    // minus zero as "0", and 1234.567f without the extra digits of its binary value.
    labelling.labels
        = { { 121, 87, "Leaf", 200, 130.5f, -3, 1e-3f }, { 0, -0.0f, "", 1234.567f, 0.1f, 2, 3 } };
    QTest::addRow("labelling") << labelling << QStringList { "[L]", "My Pictures/tree.bmp",
                                                             "2",   "121",
                                                             "87",  "leaf",
                                                             "200", "130.5",
                                                             "-3",  "0.001",
                                                             "0",   "0",
                                                             "",    "1234.567",
                                                             "0.1", "2",
                                                             "3" };
    // The row above already holds its own copy of the question, so the same object can be emptied
    // for the next one.
    labelling.labels.clear();
    labelling.picturePath.clear();
    QTest::addRow("labelling, no labels") << labelling << QStringList { "[L]", "", "0" };
}

void QuestionListTest::writesAsTheDialogs()
{
    QFETCH(Question, question);
    QFETCH(QStringList, record);
    QCOMPARE(QuestionList::recordSlots(question), record);
    // QuestionList::recordSlots() must agree with the writer of the question's own kind, so each
    // of those is also called directly.
    switch (question.kind) {
    case QuestionKind::Direct:
        QCOMPARE(DirectRecord::recordSlots(question), record);
        break;
    case QuestionKind::Choice:
        QCOMPARE(ChoiceRecord::recordSlots(question), record);
        break;
    case QuestionKind::Labelling:
        QCOMPARE(LabelRecord::recordSlots(question),
                 LabelRecord::recordSlots(question.picturePath, question.labels));
        QCOMPARE(LabelRecord::recordSlots(question), record);
        break;
    case QuestionKind::Unreadable:
        QFAIL("no record to write");
    }
    // What is written reads back as it was written.
    const QList<Question> back = QuestionList::fromSlots(record);
    // What the writer produces must be in its own settled form: it reads as one entry, writes the
    // same again and needs no kept slots.
    QCOMPARE(back.size(), 1);
    QCOMPARE(QuestionList::recordSlots(back[0]), record);
    QVERIFY(back[0].keptSlots.isEmpty());
}

void QuestionListTest::editedQuestionIsWrittenAfresh()
{
    // Kept slots are written back while the question is not edited; an edit
    // clears them and the question is written as made today.
    const QStringList items { "[MC]", "3", "Q", "a", R, "b", R, "[AQ]", "Q", "Paris" };
    QList<Question> entries = QuestionList::fromSlots(items);
    QCOMPARE(QuestionList::toSlots(entries), items);
    // While keptSlots is filled it is what gets written, so changes to the other fields would be
    // lost without this.
    entries[0].keptSlots.clear();
    entries[0].choices << QStringLiteral("c");
    entries[0].countText.clear();
    entries[1].keptSlots.clear();
    // The count is now the three choices themselves, "Right" stands once after "b" because
    // rightChoice is still 1, and "Paris" is lower-cased although nothing but its kept slots was
    // changed.
    QCOMPARE(QuestionList::toSlots(entries),
             QStringList({ "[MC]", "3", "Q", "a", "b", R, "c", "[AQ]", "Q", "paris" }));
}

QTEST_GUILESS_MAIN(QuestionListTest)
#include "tst_questionlist.moc"
