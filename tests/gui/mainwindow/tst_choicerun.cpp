/*
 * Plays multiple-choice questions on a live main window and checks what is shown, how an answer is
 * coloured and which marks the summary reports. A test function writes record slots straight into
 * the state, or makes them through the dialogs, and then triggers StartTest. Answers are given by
 * clicking an option and then Command1, while a listener on Timer1 notes the colours at the end of
 * each pause. BoxAnswerer deals with the message boxes meanwhile and keeps their texts, from which
 * the summary is read back. State, window and answerer are made anew by init(), so the order of
 * the test functions does not matter.
 */
#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/feedback.h"
#include "support/choicetesting.h"
#include "support/coretest.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

using namespace GuiTest;

namespace {
// Marks the choice in the slot just before it as the right one: in "a", "b", R, "c" the right
// option is "b", index 1.
const QString R = QStringLiteral("Right");

// Chooses `item` from the menus and has `act` drive the Dialog it opens, once
// the focus is in it. A dialog that `act` leaves open is closed, so a failure
// cannot hang.
template<typename Dialog>
void drive(QAction *item, std::type_identity_t<std::function<void(Dialog *)>> act)
{
    // Stays false if no dialog of this type comes up, so that the check at the end fails instead
    // of passing with `act` not run.
    bool acted = false;
    // Set up before the trigger, because the dialog has to be dealt with while trigger() is still
    // running: the timer is deleted and `acted` checked as soon as it returns.
    const QPointer<QTimer> poll = whenModal<Dialog>([&](Dialog *dialog) {
        acted = true;
        // QTRY_VERIFY leaves the function it stands in when it fails. The inner lambda keeps that
        // return to itself, so the closing step below it is still reached.
        [&] {
            QTRY_VERIFY(focused() && dialog->isAncestorOf(focused()));
            act(dialog);
        }();
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    item->trigger();
    // Ends the polling if no dialog came, so that it cannot act on a later one. If the timer is
    // already gone the QPointer is null, and deleting null does nothing.
    delete poll.data();
    QVERIFY(acted);
}

// The exact text of the summary box. `percent` is passed as text because its digits are compared
// too: summary(1, 3, "33.33334") ends in "thats 33.33334%!", where the last "%" of the pattern is
// a plain character and no place marker.
QString summary(int score, int possible, const QString &percent)
{
    return QStringLiteral("You got %1 marks out of a possible %2 marks! thats %3%!")
        .arg(score)
        .arg(possible)
        .arg(percent);
}
} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each function, so no
// row sees the slots, marks or selection of another.
class ChoiceRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsQuestion_data();
    void showsQuestion();
    void marks_data();
    void marks();
    void nextQuestionFollows();
    void recordWithoutRight_data();
    void recordWithoutRight();
    void badCountEndsRun_data();
    void badCountEndsRun();
    void stoppedRunLeavesNoSelection();
    void madeInDialogAndRun();
    void savedAndLoadedRunsTheSame();

private:
    // Puts `slots` into the list from slot `first` on; they end the test.
    void putTest(int first, const QStringList &texts, int possible);
    void select(int option);
    // The background of options 0..count-1, each time Timer1 ends a pause.
    QList<QList<QColor>> pressOkWatchingPauses(int count);
    void checkTakenDown();

    // Declared before the window and so destroyed after it, the same order that cleanup() keeps.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<BoxAnswerer> m_boxes; // answers every message box
};

void ChoiceRunTest::init()
{
    QVERIFY(showFreshForm(m_state, m_form, false));
    // A new answerer for each row: its texts start out empty, so a test can compare the whole list
    // and would notice an extra box.
    m_boxes = std::make_unique<BoxAnswerer>();
}

void ChoiceRunTest::cleanup()
{
    // Takes things down in the reverse order of init(); the window goes before the state it was
    // shown with.
    m_boxes.reset();
    m_form.reset();
    m_state.reset();
}

void ChoiceRunTest::putTest(int first, const QStringList &texts, int possible)
{
    for (int i = 0; i < texts.size(); ++i)
        m_state->Items[first + i] = texts[i];
    // LastItem is the index of the last slot in use, not a count: seven texts from slot 5 on give
    // 5 + 7 - 1 = 11.
    m_state->LastItem = qint16(first + texts.size() - 1);
    // Writing slots directly adds no marks, so the caller has to give the total that the summary
    // is to report.
    m_state->Possible = qint16(possible);
}

// Clicks as a pupil would and checks that the click took. A failed check returns from this helper
// alone: the test is marked as failed, but its caller runs on.
void ChoiceRunTest::select(int option)
{
    clickBox(Option1(*m_form, option));
    QVERIFY(Option1(*m_form, option)->isChecked());
}

// Gives one inner list for each pause, with `count` colours in it, so the size of the result is
// the number of pauses. waitForPause() is called before the return so that the marking has been
// seen through by then.
QList<QList<QColor>> ChoiceRunTest::pressOkWatchingPauses(int count)
{
    // The run's own handler of the tick connects first, so this one sees the
    // colours at the very end of each pause, before the marking step goes on.
    QList<QList<QColor>> seen;
    const auto connection = connect(Timer1(*m_form), &QTimer::timeout, this, [&] {
        QList<QColor> colours;
        for (int i = 0; i < count; ++i)
            colours << Feedback::background(Option1(*m_form, i));
        seen << colours;
    });
    // Clicked after connecting, so that no tick can be missed.
    QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
    waitForPause(*m_form);
    // The handler writes to the local `seen`, while Timer1 lives on with the window. Left
    // connected, it would write to a dead variable at the next pause.
    disconnect(connection);
    return seen;
}

// Checks the window after a run. It goes through twelve options, not just those the last question
// used, so one left over from a longer question is found as well.
void ChoiceRunTest::checkTakenDown()
{
    for (int i = 0; i < 12; ++i) {
        QVERIFY(Option1(*m_form, i)->isHidden());
        QVERIFY(!Option1(*m_form, i)->isChecked());
        QCOMPARE(Feedback::background(Option1(*m_form, i)), Feedback::buttonFace());
    }
    // isHidden() speaks of the widget itself, while !isVisible() would also hold if merely the
    // window around it were not showing.
    QVERIFY(Label1(*m_form)->isHidden());
    QVERIFY(Command1(*m_form)->isHidden());
}

void ChoiceRunTest::showsQuestion_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QStringList>("options");
    // Counted from 0 among the choices alone: in the first row R is the sixth slot, but the right
    // choice is "b", 1.
    QTest::addColumn<int>("rightChoice");
    // The slots the whole record takes: marker, count, question, choices and R, so 3 + 3 + 1 = 7
    // for three choices and 3 + 12 + 1 = 16 for twelve.
    QTest::addColumn<int>("length");

    QTest::addRow("second right") << QStringList { "[MC]", "3", "Q", "a", "b", R, "c" }
                                  << QStringList { "a", "b", "c" } << 1 << 7;
    // Here the record ends on R and not on a choice, so the run position has to take in one slot
    // more after the last choice.
    QTest::addRow("last right") << QStringList { "[MC]", "3", "Q", "a", "b", "c", R }
                                << QStringList { "a", "b", "c" } << 2 << 7;
    // The number at the start is enough: "3 choices" counts as 3. A word alone, such as "three",
    // is refused in badCountEndsRun().
    QTest::addRow("count with words") << QStringList { "[MC]", "3 choices", "Q", "a", R, "b", "c" }
                                      << QStringList { "a", "b", "c" } << 0 << 7;
    // Twelve is the largest count accepted; badCountEndsRun_data() has 13 among the refused ones.
    QTest::addRow("twelve choices")
        << QStringList { "[MC]", "12", "Q", "1", "2",  "3",  "4",  "5",
                         "6",    "7",  "8", "9", "10", "11", "12", R }
        << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" } << 11
        << 16;
    // From a file: two Rights; the last one that follows a choice counts.
    // Shown as typed, the "&" no access key.
    QTest::addRow("ampersand") << QStringList { "[MC]", "2", "Q", "salt & pepper", R, "&b" }
                               << QStringList { "salt & pepper", "&b" } << 0 << 6;
    // A count of 3 and one R span four slots, here a, R, b, R. The second R takes the place of the
    // third choice, so two options are shown although the count says 3.
    QTest::addRow("two Rights") << QStringList { "[MC]", "3", "Q", "a", R, "b", R }
                                << QStringList { "a", "b" } << 1 << 7;
}

void ChoiceRunTest::showsQuestion()
{
    QFETCH(QStringList, record);
    QFETCH(QStringList, options);
    QFETCH(int, rightChoice);
    QFETCH(int, length);

    // Empty and leftover slots before the record are passed over.
    const int first = 5;
    m_state->startUp();
    m_state->Items[3] = QStringLiteral("leftover");
    putTest(first, record, 1);
    item(*m_form, "StartTest")->trigger();

    QVERIFY(Label1(*m_form)->isVisible());
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q"));
    QVERIFY(Command1(*m_form)->isVisible());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Option1(*m_form, i)->isVisible(), i < options.size());
        if (i < options.size()) {
            // What the pupil sees and a screen reader says.
            QCOMPARE(
                QAccessible::queryAccessibleInterface(Option1(*m_form, i))->text(QAccessible::Name),
                options[i]);
            // A single "&" in a button's text makes the next letter an access key. The name alone
            // would not show that, so the raw text is checked for a key too.
            QVERIFY(QKeySequence::mnemonic(Option1(*m_form, i)->text()).isEmpty());
        }
        QVERIFY(!Option1(*m_form, i)->isChecked());
    }
    QCOMPARE(m_state->ChoicesShown, qint16(options.size()));
    QCOMPARE(m_state->RightChoice, qint16(rightChoice));
    // On the record's last slot, which is the test's last.
    QCOMPARE(m_state->RunPos, qint16(first + length - 1));
    QCOMPARE(m_state->RunPos, m_state->LastItem);

    const BoxAnswerer &boxes = *m_boxes;
    item(*m_form, "HaltTest")->trigger();
    // Stopping the run brings up the summary and nothing else; an error box on the way would stand
    // in this list as well.
    QCOMPARE(boxes.names(), QStringList { "summary" });
}

void ChoiceRunTest::marks_data()
{
    QTest::addColumn<int>("selected"); // -1: nothing
    QTest::addColumn<QList<QColor>>("colours"); // options a, b, c during the pause
    QTest::addColumn<int>("score");

    const QColor face = Feedback::buttonFace();
    QTest::addRow("right one") << 1 << QList<QColor> { face, Feedback::Right, face } << 1;
    // After a wrong answer the colour goes on the right option, not on the selected one: with "a"
    // selected, "b" turns to Wrong and "a" keeps its plain face.
    QTest::addRow("wrong one") << 0 << QList<QColor> { face, Feedback::Wrong, face } << 0;
    QTest::addRow("another wrong one") << 2 << QList<QColor> { face, Feedback::Wrong, face } << 0;
    QTest::addRow("nothing") << -1 << QList<QColor> { face, Feedback::Wrong, face } << 0;
}

void ChoiceRunTest::marks()
{
    QFETCH(int, selected);
    QFETCH(QList<QColor>, colours);
    QFETCH(int, score);

    m_state->startUp();
    // Slot 2 is where the first question of a new test goes, after the empty slots 0 and 1, as the
    // list in savedAndLoadedRunsTheSame() shows.
    putTest(2, { "[MC]", "3", "Q", "a", "b", R, "c" }, 1);
    item(*m_form, "StartTest")->trigger();
    if (selected >= 0)
        select(selected);

    const BoxAnswerer &boxes = *m_boxes;
    // Exactly one pause, showing the colours of the outcome.
    QCOMPARE(pressOkWatchingPauses(3), QList<QList<QColor>> { colours });

    // The test's last record: the run is over.
    QCOMPARE(boxes.texts(), QStringList { summary(score, 1, score ? "100" : "0") });
    QCOMPARE(m_form->commandState(), CommandState::Editing);
    QCOMPARE(m_state->RunPos, qint16(0));
    checkTakenDown();
}

void ChoiceRunTest::nextQuestionFollows()
{
    m_state->startUp();
    // The first record takes seven slots, 2 to 8, and the second six, 9 to 14. Hence the run
    // position of 14 once the second question is up.
    putTest(2, { "[MC]", "3", "Q1", "a", "b", R, "c", "[MC]", "2", "Q2", "x", R, "y" }, 2);
    item(*m_form, "StartTest")->trigger();
    select(1);
    QCOMPARE(pressOkWatchingPauses(3).size(), 1);

    // The second question comes up clean: two options, none selected, none
    // coloured; the third option of the first question is gone.
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    QVERIFY(Label1(*m_form)->isVisible() && Command1(*m_form)->isVisible());
    QCOMPARE(Option1(*m_form, 0)->text(), QStringLiteral("x"));
    QCOMPARE(Option1(*m_form, 1)->text(), QStringLiteral("y"));
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Option1(*m_form, i)->isVisible(), i < 2);
        QVERIFY(!Option1(*m_form, i)->isChecked());
        QCOMPARE(Feedback::background(Option1(*m_form, i)), Feedback::buttonFace());
    }
    QCOMPARE(m_state->RunPos, qint16(14));
    QCOMPARE(m_state->Score, qint16(1));

    select(1);
    const BoxAnswerer &boxes = *m_boxes;
    // "x" is the right choice and "y" was selected, so "x" is shown as Wrong and the score stays
    // at 1 of 2.
    QCOMPARE(pressOkWatchingPauses(2),
             QList<QList<QColor>>({ { Feedback::Wrong, Feedback::buttonFace() } }));
    QCOMPARE(boxes.texts(), QStringList { summary(1, 2, "50") });
    checkTakenDown();
}

void ChoiceRunTest::recordWithoutRight_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<QColor>>("colours");

    const QColor face = Feedback::buttonFace();
    // No answer can be right: the selected option shows wrong, if any.
    QTest::addRow("one selected") << 0 << QList<QColor> { Feedback::Wrong, face, face };
    // Differs from the "nothing" row of marks_data(): there the right option is coloured, here
    // there is none to colour, so the pause passes without any colour.
    QTest::addRow("nothing selected") << -1 << QList<QColor> { face, face, face };
}

void ChoiceRunTest::recordWithoutRight()
{
    QFETCH(int, selected);
    QFETCH(QList<QColor>, colours);

    // As written by hand into a file: no "Right" in the first question.
    m_state->startUp();
    putTest(2, { "[MC]", "3", "Q1", "a", "b", "c", "[MC]", "1", "Q2", "x", R }, 2);
    item(*m_form, "StartTest")->trigger();

    // Its three choices, and not the next record's marker.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(Option1(*m_form, i)->isVisible(), i < 3);
    QCOMPARE(Option1(*m_form, 2)->text(), QStringLiteral("c"));
    // Slot 7 holds "c", the end of this record: 2 + 6 - 1 = 7. Slot 8 is the next "[MC]" and must
    // not be used up, or the second question would be lost.
    QCOMPARE(m_state->RunPos, qint16(7));
    QCOMPARE(m_state->RightChoice, qint16(-1));

    if (selected >= 0)
        select(selected);
    QCOMPARE(pressOkWatchingPauses(3), QList<QList<QColor>> { colours });
    QCOMPARE(m_state->Score, qint16(0));

    // The run goes on with the next record.
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    QCOMPARE(Option1(*m_form, 0)->text(), QStringLiteral("x"));
    select(0);
    const BoxAnswerer &boxes = *m_boxes;
    QCOMPARE(pressOkWatchingPauses(1), QList<QList<QColor>>({ { Feedback::Right } }));
    QCOMPARE(boxes.texts(), QStringList { summary(1, 2, "50") });
}

void ChoiceRunTest::badCountEndsRun_data()
{
    QTest::addColumn<QString>("count");
    // Whole numbers from 1 to 12 are accepted. These rows try both sides of that range, and text
    // that does not give a whole number; "2.5" is refused and not rounded.
    QTest::addRow("too many") << "13";
    QTest::addRow("far too many") << "40";
    QTest::addRow("zero") << "0";
    QTest::addRow("negative") << "-2";
    QTest::addRow("fraction") << "2.5";
    QTest::addRow("words") << "three";
    QTest::addRow("empty") << "";
}

void ChoiceRunTest::badCountEndsRun()
{
    QFETCH(QString, count);
    // How long the record is cannot be known, so the run ends as at any
    // failure while a question is put up, with the marks gained so far.
    m_state->startUp();
    // The good first question earns a mark before the bad record is reached. The "[AQ]" record
    // behind it would be asked if the run skipped the bad one instead of ending.
    putTest(2, { "[MC]", "1", "Q1", "x", R, "[MC]", count, "Q2", "a", R, "b", "[AQ]", "Q3", "c" },
            3);
    item(*m_form, "StartTest")->trigger();
    select(0);

    const BoxAnswerer &boxes = *m_boxes;
    QCOMPARE(pressOkWatchingPauses(1).size(), 1);
    // The expected seventh digit is 4, not the 3 of an exact 100/3, so a change in the precision
    // of the percentage can show up here.
    QCOMPARE(boxes.texts(), QStringList { summary(1, 3, "33.33334") });
    QCOMPARE(m_form->commandState(), CommandState::Editing);
    QCOMPARE(m_state->RunPos, qint16(0));
    checkTakenDown();
}

void ChoiceRunTest::stoppedRunLeavesNoSelection()
{
    m_state->startUp();
    putTest(2, { "[MC]", "3", "Q", "a", "b", R, "c" }, 1);
    item(*m_form, "StartTest")->trigger();
    // Selected but not confirmed with Command1, so the run is stopped while an option is still
    // checked.
    select(2);
    item(*m_form, "HaltTest")->trigger();
    QCOMPARE(m_boxes->texts(), QStringList { summary(0, 1, "0") });

    // The next run asks the question afresh, with nothing selected.
    item(*m_form, "StartTest")->trigger();
    QVERIFY(Option1(*m_form, 2)->isVisible());
    for (int i = 0; i < 12; ++i)
        QVERIFY(!Option1(*m_form, i)->isChecked());
    QCOMPARE(pressOkWatchingPauses(3),
             QList<QList<QColor>>(
                 { { Feedback::buttonFace(), Feedback::Wrong, Feedback::buttonFace() } }));
    // The answerer has been collecting since init(), so the summaries of both runs are in the
    // list.
    QCOMPARE(m_boxes->texts(), QStringList(2, summary(0, 1, "0")));
}

void ChoiceRunTest::madeInDialogAndRun()
{
    // Made in the dialog, as an author would, then run.
    m_state->startUp();
    drive<ChoiceQuestionDialog>(item(*m_form, "Multichoice"), [](ChoiceQuestionDialog *dialog) {
        // Waits for the focus to reach Text1 itself; drive() has just made sure that it is
        // somewhere in the dialog.
        QTRY_COMPARE(focused(), dialog->Text1);
        typeChoiceQuestion(dialog, QStringLiteral("3"), QStringLiteral("Q"), { "a", "b", "c" }, 1);
    });
    QCOMPARE(m_state->LastItem, qint16(8));
    // Here the dialog has counted the mark itself; with putTest() the total is set by hand.
    QCOMPARE(m_state->Possible, qint16(1));

    item(*m_form, "StartTest")->trigger();
    QCOMPARE(m_state->RunPos, m_state->LastItem);
    QCOMPARE(Option1(*m_form, 1)->text(), QStringLiteral("b"));
    select(1);
    const BoxAnswerer &boxes = *m_boxes;
    QCOMPARE(pressOkWatchingPauses(3),
             QList<QList<QColor>>(
                 { { Feedback::buttonFace(), Feedback::Right, Feedback::buttonFace() } }));
    QCOMPARE(boxes.texts(), QStringList { summary(1, 1, "100") });
    checkTakenDown();
}

void ChoiceRunTest::savedAndLoadedRunsTheSame()
{
    // The test is saved and loaded by its name alone, so the current folder has to be a temporary
    // one.
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());

    // A direct question and a multiple-choice question, made in their dialogs.
    m_state->startUp();
    drive<DirectQuestionDialog>(item(*m_form, "Askquestion"), [](DirectQuestionDialog *) {
        QTest::keyClicks(focused(), QStringLiteral("Capital of France?"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QTest::keyClicks(focused(), QStringLiteral("Paris"));
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    drive<ChoiceQuestionDialog>(item(*m_form, "Multichoice"), [](ChoiceQuestionDialog *dialog) {
        typeChoiceQuestion(dialog, QStringLiteral("3"), QStringLiteral("Q"), { "a", "b", "c" }, 1);
    });
    QStringList made;
    for (int i = 0; i <= m_state->LastItem; ++i)
        made << m_state->Items[i];
    // "Paris" was typed, but the answer is kept in small letters. The runs below type "PARIS" and
    // still expect it to be right, so case does not count.
    QCOMPARE(made,
             QStringList({ "", "", "[AQ]", "Capital of France?", "paris", "[MC]", "3", "Q", "a",
                           "b", "Right", "c" }));

    // One run: the direct answer right, then each choice of the other.
    struct Run
    {
        QList<QList<QColor>> pauses; // the answer box and options a, b, c
        QStringList summaries;
        // Lets QCOMPARE set two runs against each other as a whole, with the number of pauses,
        // every colour and the summaries.
        bool operator==(const Run &) const = default;
    };
    auto run = [this](int choice) {
        Run result;
        const auto watch = connect(Timer1(*m_form), &QTimer::timeout, this, [&] {
            QList<QColor> colours { Feedback::background(Text2(*m_form)) };
            for (int i = 0; i < 3; ++i)
                colours << Feedback::background(Option1(*m_form, i));
            result.pauses << colours;
        });
        // The answerer keeps the boxes of earlier runs too; from this index on they belong to this
        // one.
        const qsizetype before = m_boxes->texts().size();
        item(*m_form, "StartTest")->trigger();
        QTest::keyClicks(Text2(*m_form), QStringLiteral("PARIS"));
        QTest::keyClick(Text2(*m_form), Qt::Key_Return);
        waitForPause(*m_form);
        // The lambda returns a value, so QVERIFY, which returns nothing, cannot stand here. If the
        // second question did not come up the click is left out, and the comparison of the results
        // fails instead.
        if (Option1(*m_form, choice)->isVisible())
            select(choice);
        QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
        waitForPause(*m_form);
        // `result` is captured by reference and each call makes its own connection, so this one
        // must go before the next run.
        disconnect(watch);
        result.summaries = m_boxes->texts().mid(before);
        return result;
    };
    const Run rightBefore = run(1);
    const Run wrongBefore = run(2);
    const QColor face = Feedback::buttonFace();
    QCOMPARE(rightBefore.pauses,
             QList<QList<QColor>>({ { Feedback::Right, face, face, face },
                                    { Feedback::White, face, Feedback::Right, face } }));
    QCOMPARE(rightBefore.summaries, QStringList { summary(2, 2, "100") });
    QCOMPARE(wrongBefore.summaries, QStringList { summary(1, 2, "50") });

    // Saved under a typed title, emptied with File > New, loaded again.
    drive<SaveAsDialog>(item(*m_form, "saver"), [](SaveAsDialog *) {
        QTest::keyClicks(focused(), QStringLiteral("mixed"));
        QTest::keyClick(focused(), Qt::Key_Return);
    });
    QFile file(QStringLiteral("mixed.tst"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Slot 0 is not written: the empty first line is slot 1. After the slots come the "|" line,
    // the score and the possible marks; the score is 0 although two runs were played before
    // saving.
    QCOMPARE(file.readAll(),
             QByteArray("\r\n[AQ]\r\nCapital of France?\r\nparis\r\n[MC]\r\n3\r\nQ\r\n"
                        "a\r\nb\r\nRight\r\nc\r\n|\r\n 0 \r\n 2 \r\n"));
    item(*m_form, "newtest")->trigger();
    // Shows that the questions are really gone, so what is compared below can come from the file
    // alone.
    QCOMPARE(m_state->LastItem, qint16(1));
    drive<LoadTestDialog>(item(*m_form, "Getone"), [](LoadTestDialog *load) {
        clickListItem(load->File1, QStringLiteral("mixed.tst"));
        QTest::mouseClick(load->OK, Qt::LeftButton);
    });
    QStringList loaded;
    for (int i = 0; i <= m_state->LastItem; ++i)
        loaded << m_state->Items[i];
    QCOMPARE(loaded, made);
    QCOMPARE(m_state->Possible, qint16(2));

    QCOMPARE(run(1), rightBefore);
    QCOMPARE(run(2), wrongBefore);
}

QTEST_MAIN(ChoiceRunTest)
#include "tst_choicerun.moc"
