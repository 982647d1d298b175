/*
 * Drives the multiple-choice dialog as a user would, with keys and mouse clicks, and checks both
 * its widgets and what it adds to the test. withDialog opens it from the main window's menu action
 * and runs a script while it is up. Stage 1 takes the number of choices and the question, stage 2
 * one choice at a time, and only a finished question reaches TestState. There it becomes the
 * marker [MC], the count as typed, the question and the choices, with "Right" in the slot after
 * the correct one. Message boxes are answered and recorded by m_boxes, so a test can check which
 * ones came up.
 */
#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/choicetesting.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

using namespace GuiTest;

namespace {
// Label1 shows this in stage 1 only, so the tests also use it to tell that the dialog has gone
// back to its start.
const QString CountPrompt = QStringLiteral("How many Choices(1-12) would you like to have?");
QString choicePrompt(int n)
{
    // n counts from 1, unlike the indexes into the lists of choices.
    return QStringLiteral("Type the name for selection no. %1").arg(n);
}
} // namespace

// Each test gets its own state, window and box answerer from init. Most tests call startUp on the
// state first, which leaves LastItem at 1 with an empty slot 1; a question of five slots then ends
// at slot 6.
class ChoiceDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout();
    void makesQuestion_data();
    void makesQuestion();
    void reopensInStageOne();
    void tabOrder();
    void noWayOut();
    void refusesCount_data();
    void refusesCount();
    void insistsOnARightChoice();
    void refusesMarkerChoice_data();
    void refusesMarkerChoice();
    void fullTest_data();
    void fullTest();

private:
    // Opens the dialog from New Question > Multiple Choice and runs `script`
    // while it is up. A script that fails leaves the dialog open; it is then
    // closed so that the test can end.
    void withDialog(const std::function<void(ChoiceQuestionDialog *)> &script);
    // Slots LastItem - count + 1 .. LastItem.
    QStringList lastSlots(int count) const;

    // Declared in the order they are built. Members are destroyed in reverse, so the state
    // outlasts the window even if cleanup has not run.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<BoxAnswerer> m_boxes; // answers every message box
};

void ChoiceDialogTest::init()
{
    QVERIFY(showFreshForm(m_state, m_form, false));
    m_boxes = std::make_unique<BoxAnswerer>();
}

// Undoes init backwards: the window works on the state and so has to go before it.
void ChoiceDialogTest::cleanup()
{
    m_boxes.reset();
    m_form.reset();
    m_state.reset();
}

// The watcher has to be in place before the menu action is triggered, because trigger does not
// return until the modal dialog has closed. The script therefore runs from inside that call, and
// the checks after withDialog see the finished result.
void ChoiceDialogTest::withDialog(const std::function<void(ChoiceQuestionDialog *)> &script)
{
    // Stays false if the dialog never came up. Without it a test whose script was never called
    // would pass.
    bool ran = false;
    const QPointer<QTimer> poll
        = whenModal<ChoiceQuestionDialog>([&](ChoiceQuestionDialog *dialog) {
              // The checks sit in a lambda of their own because a failing QTRY_COMPARE returns
              // from the function it stands in. Here it leaves only this inner one, and the
              // closing of the dialog below still happens.
              [&] {
                  // Keys are sent to whatever has the focus, so the script must not start before
                  // the count box has it.
                  QTRY_COMPARE(focused(), dialog->Text1);
                  script(dialog);
              }();
              // A script that failed (or means to look only) leaves the dialog
              // open; there is no other way out of it.
              if (dialog->isVisible())
                  dialog->done(QDialog::Rejected);
              // Set after a failed script too: it tells that the dialog came up, not that the
              // checks passed.
              ran = true;
          });
    item(*m_form, "Multichoice")->trigger();
    // The callback holds references to ran and script, so the timer must not outlive this call. If
    // it has already deleted itself, the QPointer is null and the delete does nothing.
    delete poll.data();
    QVERIFY(ran);
}

QStringList ChoiceDialogTest::lastSlots(int count) const
{
    QStringList texts;
    // The slots come oldest first. With LastItem at 6 and a count of 5 these are slots 2 to 6.
    for (int i = m_state->LastItem - count + 1; i <= m_state->LastItem; ++i)
        texts << m_state->Items[i];
    return texts;
}

// Types into whatever has the focus, then presses Enter.
static void typeAndEnter(const QString &text)
{
    // A failure here ends only this helper and the calling script goes on, so a later check may
    // fail as well.
    QVERIFY(focused());
    QTest::keyClicks(focused(), text);
    QTest::keyClick(focused(), Qt::Key_Return);
}

// Types a choice, ticks "The Correct One" with the mouse and presses Enter.
static void typeTickedChoice(ChoiceQuestionDialog *dialog, const QString &text)
{
    // focused() is asked again for the Enter key, because the click can move the focus from the
    // text box to the check box. Enter moves the dialog on from either of them.
    QTest::keyClicks(focused(), text);
    clickBox(dialog->Check1);
    QTest::keyClick(focused(), Qt::Key_Return);
}

void ChoiceDialogTest::layout()
{
    withDialog([](ChoiceQuestionDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Multiple Choice Question"));
        QCOMPARE(dialog->geometry(), QRect(77, 144, 446, 155));
        // Equal limits mean that the user cannot resize the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        // The title bar offers no close, system menu, minimise or maximise button, in keeping with
        // a dialog that can only be left by finishing the question.
        QVERIFY(!(flags
                  & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        QCOMPARE(dialog->Label1->geometry(), QRect(8, 8, 433, 17));
        QCOMPARE(dialog->Text1->geometry(), QRect(8, 32, 73, 19));
        QCOMPARE(dialog->Label2->geometry(), QRect(8, 64, 433, 17));
        QCOMPARE(dialog->Text2->geometry(), QRect(8, 88, 433, 19));
        // The check box is at least as wide as designed, and wide enough
        // for its whole caption.
        QCOMPARE(dialog->Check1->pos(), QPoint(8, 120));
        QCOMPARE(dialog->Check1->height(), 17);
        QVERIFY(dialog->Check1->width() >= 105);
        // The caption's width depends on the font, so only a lower bound can be tested, where the
        // height is exact.
        QVERIFY(dialog->Check1->width() >= dialog->Check1->sizeHint().width());
        QCOMPARE(dialog->Command1->geometry(), QRect(352, 120, 89, 33));

        QCOMPARE(dialog->Label1->text(), CountPrompt);
        QCOMPARE(dialog->Label2->text(), QStringLiteral("Enter Question Here:"));
        QVERIFY(dialog->Label2->isVisible() && dialog->Text2->isVisible());
        QCOMPARE(dialog->Check1->text(), QStringLiteral("The Correct One"));
        QVERIFY(dialog->Check1->isHidden());
        QCOMPARE(dialog->Check1->palette().color(dialog->Check1->foregroundRole()),
                 QColor(Qt::black));
        QCOMPARE(dialog->Command1->text(), QStringLiteral("Next"));
        QVERIFY(dialog->Command1->isDefault());
        QVERIFY(dialog->Text1->text().isEmpty() && dialog->Text2->text().isEmpty());

        // The question box is left empty on purpose or not: only the count is needed to reach
        // stage 2.
        typeAndEnter(QStringLiteral("1"));
        // Stage 2: the same box, widened, takes the choices.
        QCOMPARE(dialog->Text1->geometry(), QRect(8, 32, 433, 19));
        QVERIFY(dialog->Label2->isHidden() && dialog->Text2->isHidden());
        QVERIFY(dialog->Check1->isVisible());
        // Its light grey shows beside the caption.
        const QImage check = dialog->Check1->grab().toImage();
        // The top right corner lies outside both the tick box and the caption, so it shows the
        // plain background.
        QCOMPARE(check.pixelColor(check.width() - 1, 0), QColor(192, 192, 192));
        // Completes the one-choice question, so that the dialog closes by itself.
        typeTickedChoice(dialog, QStringLiteral("y"));
    });
    QVERIFY(m_boxes->texts().isEmpty());
}

// ticked counts from 0, and "Right" stands after the ticked choice: in the first row 1 means b, so
// the record reads a, b, Right, c.
void ChoiceDialogTest::makesQuestion_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QStringList>("captions"); // the button while each choice is typed
    QTest::addColumn<QStringList>("record");

    QTest::addRow("second ticked")
        << "3" << QStringList { "a", "b", "c" } << 1 << QStringList { "Next", "Next", "OK" }
        << QStringList { "[MC]", "3", "Q", "a", "b", "Right", "c" };
    QTest::addRow("third ticked") << "3" << QStringList { "a", "b", "c" } << 2
                                  << QStringList { "Next", "Next", "OK" }
                                  << QStringList { "[MC]", "3", "Q", "a", "b", "c", "Right" };
    // A number followed by words is accepted as 3, and the record keeps the text as it was typed
    // rather than the number.
    QTest::addRow("count with words")
        << "3 choices" << QStringList { "a", "b", "c" } << 0 << QStringList { "Next", "Next", "OK" }
        << QStringList { "[MC]", "3 choices", "Q", "a", "Right", "b", "c" };
    // A single choice keeps "Next" on the button although it is also the last. "OK" appears for
    // the last of two or more.
    QTest::addRow("one choice") << "1" << QStringList { "only" } << 0 << QStringList { "Next" }
                                << QStringList { "[MC]", "1", "Q", "only", "Right" };
    QTest::addRow("two choices") << "2" << QStringList { "Yes", "No" } << 1
                                 << QStringList { "Next", "OK" }
                                 << QStringList { "[MC]", "2", "Q", "Yes", "No", "Right" };
}

void ChoiceDialogTest::makesQuestion()
{
    QFETCH(QString, count);
    QFETCH(QStringList, choices);
    QFETCH(int, ticked);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, record);

    m_state->startUp();
    QStringList prompts, seenCaptions;
    withDialog([&](ChoiceQuestionDialog *dialog) {
        QTest::keyClicks(focused(), count);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Text2);
        typeAndEnter(QStringLiteral("Q"));

        // Nothing goes into the test until the question is complete.
        QCOMPARE(m_state->Possible, qint16(0));
        QCOMPARE(m_state->LastItem, qint16(1));
        // What has been typed is held in the dialog's own question until the end, while the test
        // still has nothing but its empty slot 1.
        QCOMPARE(dialog->question().countText, count);
        QCOMPARE(dialog->question().text, QStringLiteral("Q"));
        QCOMPARE(dialog->Stage, 2);
        QCOMPARE(focused(), dialog->Text1);
        QVERIFY(dialog->Text1->text().isEmpty());

        for (int i = 0; i < choices.size(); ++i) {
            QVERIFY(dialog->isVisible());
            // The prompt and the caption are noted before anything is typed, since Enter at the
            // end of each round moves the dialog on to the next choice.
            prompts << dialog->Label1->text();
            seenCaptions << dialog->Command1->text();
            // Before the tick the box can be ticked; after it, it stays greyed.
            QCOMPARE(dialog->Check1->isEnabled(), i <= ticked);
            // With the second choice ticked, rounds 0 and 1 start with an empty box and round 2
            // with a greyed, half-checked one, so no second choice can be marked.
            QCOMPARE(dialog->Check1->checkState(),
                     i <= ticked ? Qt::Unchecked : Qt::PartiallyChecked);
            if (i > ticked) {
                // Greyed, yet its caption can still be read.
                const QPalette &palette = dialog->Check1->palette();
                const QPalette::ColorGroup group = QPalette::Disabled;
                QVERIFY(qAbs(palette.color(group, dialog->Check1->foregroundRole()).lightness()
                             - palette.color(group, dialog->Check1->backgroundRole()).lightness())
                        > 40);
            }
            QTest::keyClicks(focused(), choices[i]);
            if (i == ticked)
                clickBox(dialog->Check1);
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY(!dialog->isVisible());
        // The dialog is back in stage 1 as soon as it closes, not only when it is next opened.
        QCOMPARE(dialog->Stage, 1);
    });

    QStringList expectedPrompts;
    for (int i = 1; i <= choices.size(); ++i)
        expectedPrompts << choicePrompt(i);
    QCOMPARE(prompts, expectedPrompts);
    QCOMPARE(seenCaptions, captions);
    // Slot 1 was there before. Three choices make a record of 7 slots, so LastItem becomes 8.
    QCOMPARE(m_state->LastItem, qint16(1 + record.size()));
    QCOMPARE(lastSlots(int(record.size())), record);
    QCOMPARE(m_state->Possible, qint16(1));
    QVERIFY(m_boxes->texts().isEmpty());
}

// The first question leaves the text box wide, the question box hidden and the tick greyed. All of
// that must be undone for the second.
void ChoiceDialogTest::reopensInStageOne()
{
    m_state->startUp();
    withDialog([](ChoiceQuestionDialog *dialog) {
        QTest::keyClicks(focused(), QStringLiteral("2"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeAndEnter(QStringLiteral("First"));
        typeTickedChoice(dialog, QStringLiteral("a"));
        typeAndEnter(QStringLiteral("b"));
    });
    withDialog([](ChoiceQuestionDialog *dialog) {
        QCOMPARE(dialog->Stage, 1);
        QCOMPARE(dialog->Label1->text(), CountPrompt);
        QCOMPARE(dialog->Text1->width(), 73);
        QVERIFY(dialog->Text1->text().isEmpty());
        QVERIFY(dialog->Label2->isVisible());
        QVERIFY(dialog->Text2->isVisible());
        QVERIFY(dialog->Text2->text().isEmpty());
        QCOMPARE(dialog->Check1->checkState(), Qt::Unchecked);
        QVERIFY(dialog->Check1->isEnabled());
        QVERIFY(dialog->Check1->isHidden());
        QCOMPARE(dialog->Command1->text(), QStringLiteral("Next"));
        QCOMPARE(focused(), dialog->Text1);

        // The second question starts right after the first.
        QTest::keyClicks(focused(), QStringLiteral("1"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeAndEnter(QStringLiteral("Second"));
        typeTickedChoice(dialog, QStringLiteral("c"));
    });
    // Six slots for the question with two choices and five for the one with a single choice.
    // Reading them in one go shows that nothing lies between them.
    QCOMPARE(lastSlots(11),
             QStringList(
                 { "[MC]", "2", "First", "a", "Right", "b", "[MC]", "1", "Second", "c", "Right" }));
    QCOMPARE(m_state->Possible, qint16(2));
    QVERIFY(m_boxes->texts().isEmpty());
}

// The focus must go round in a circle in each stage: Text1, Text2, Command1 and back in the first,
// Text1, Check1, Command1 and back in the second.
void ChoiceDialogTest::tabOrder()
{
    m_state->startUp();
    withDialog([](ChoiceQuestionDialog *dialog) {
        // Stage 1: the check box is hidden and passed over.
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Text2);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Command1);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Text1);

        QTest::keyClicks(focused(), QStringLiteral("1"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        typeAndEnter(QStringLiteral("Q"));
        // Stage 2: the question box is hidden and passed over.
        QCOMPARE(focused(), dialog->Text1);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Check1);
        QTest::keyClick(focused(), Qt::Key_Space); // ticks it
        QCOMPARE(dialog->Check1->checkState(), Qt::Checked);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Command1);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), dialog->Text1);
        // The box was ticked before the choice was typed. The mark still belongs to this choice,
        // as the record below shows.
        typeAndEnter(QStringLiteral("x"));
    });
    QCOMPARE(lastSlots(5), QStringList({ "[MC]", "1", "Q", "x", "Right" }));
    QVERIFY(m_boxes->texts().isEmpty());
}

void ChoiceDialogTest::noWayOut()
{
    // Neither Escape nor closing the window leaves the dialog, in either stage.
    m_state->startUp();
    withDialog([this](ChoiceQuestionDialog *dialog) {
        QTest::keyClicks(focused(), QStringLiteral("2"));
        QTest::keyClick(focused(), Qt::Key_Escape);
        // close() returns false when the dialog ignores the close event.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Text1->text(), QStringLiteral("2"));

        // The question box was never filled in. The dialog goes on all the same and stores an
        // empty text for it.
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(dialog->Stage, 2);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Stage, 2);
        // The refused Escape and close must not clear what stage 1 has taken either.
        QCOMPARE(dialog->question().countText, QStringLiteral("2"));

        typeTickedChoice(dialog, QStringLiteral("a"));
        typeAndEnter(QStringLiteral("b"));
    });
    // One slot more than the question has: the first entry is the empty slot 1 from startUp, so
    // the question begins at slot 2.
    QCOMPARE(lastSlots(7), QStringList({ "", "[MC]", "2", "", "a", "Right", "b" }));
    QVERIFY(m_boxes->texts().isEmpty());
}

void ChoiceDialogTest::refusesCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addRow("empty") << "";
    QTest::addRow("words") << "three";
    QTest::addRow("zero") << "0";
    QTest::addRow("negative") << "-2";
    // Text after the number does not always pass: "3 choices" is accepted elsewhere, but a decimal
    // part is refused and not cut down to 2.
    QTest::addRow("fraction") << "2.5";
    // The first number above the range.
    QTest::addRow("too many") << "13";
}

void ChoiceDialogTest::refusesCount()
{
    QFETCH(QString, count);
    m_state->startUp();
    const BoxAnswerer &boxes = *m_boxes;
    withDialog([&](ChoiceQuestionDialog *dialog) {
        QTest::keyClicks(focused(), count);
        QTest::keyClick(focused(), Qt::Key_Tab);
        // The message box opens and is answered inside this key press, so its text can be checked
        // on the next line.
        typeAndEnter(QStringLiteral("Q"));

        QCOMPARE(
            boxes.texts(),
            QStringList { "Please type the number of choices as a whole number from 1 to 12." });
        QCOMPARE(boxes.titles(), QStringList { "Multiple Choice Question" });
        // Still in stage 1, nothing stored, the question kept.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Stage, 1);
        QCOMPARE(dialog->Label1->text(), CountPrompt);
        QVERIFY(dialog->Text2->isVisible());
        QCOMPARE(dialog->Text2->text(), QStringLiteral("Q"));
        QCOMPARE(m_state->LastItem, qint16(1));
        QCOMPARE(m_state->Possible, qint16(0));

        // The count box has the focus with the count selected: typing replaces it.
        QTRY_COMPARE(focused(), dialog->Text1);
        // The record below holds "1" as its count. Had the old text stayed, "13" and "1" would
        // have run together and been refused again.
        typeAndEnter(QStringLiteral("1"));
        QCOMPARE(dialog->Stage, 2);
        typeTickedChoice(dialog, QStringLiteral("x"));
    });
    QCOMPARE(m_state->LastItem, qint16(6));
    QCOMPARE(lastSlots(5), QStringList({ "[MC]", "1", "Q", "x", "Right" }));
    QCOMPARE(m_state->Possible, qint16(1));
}

void ChoiceDialogTest::insistsOnARightChoice()
{
    m_state->startUp();
    const BoxAnswerer &boxes = *m_boxes;
    withDialog([&](ChoiceQuestionDialog *dialog) {
        // Enter straight after the count, so the question stays empty and shows up as "" in the
        // record.
        typeAndEnter(QStringLiteral("2"));
        typeAndEnter(QStringLiteral("a"));
        typeAndEnter(QStringLiteral("b")); // the last choice, and none ticked

        QCOMPARE(boxes.texts(),
                 QStringList { "None of the choices has been marked as the correct one. "
                               "Tick \"The Correct One\" to make this last choice the "
                               "right one." });
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Label1->text(), choicePrompt(2));
        QCOMPARE(dialog->Text1->text(), QStringLiteral("b"));
        // The refused last choice is not in the question yet; it waits in the text box, so that it
        // is not added twice when Enter is pressed again.
        QCOMPARE(dialog->question().choices, QStringList { "a" });
        QCOMPARE(m_state->LastItem, qint16(1)); // nothing stored yet

        // The focus waits on the check box: Space ticks it, Enter stores.
        QTRY_COMPARE(focused(), dialog->Check1);
        QTest::keyClick(focused(), Qt::Key_Space);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    });
    // Still the one message from before: the second Enter was accepted without another.
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(lastSlots(6), QStringList({ "[MC]", "2", "", "a", "b", "Right" }));
}

// A choice that read "Right" would look like the mark for the choice before it, and one that read
// "[MC]" like the start of a question. Only the exact text is refused, so a small letter, an added
// blank or further words are let through.
void ChoiceDialogTest::refusesMarkerChoice_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("refused");
    QTest::addRow("Right") << "Right" << true;
    QTest::addRow("direct marker") << "[AQ]" << true;
    QTest::addRow("choice marker") << "[MC]" << true;
    QTest::addRow("labelling marker") << "[L]" << true;
    QTest::addRow("end marker") << "|" << true;
    QTest::addRow("lower case right") << "right" << false;
    QTest::addRow("Right with a blank") << "Right " << false;
    QTest::addRow("Right in a sentence") << "Right you are" << false;
}

void ChoiceDialogTest::refusesMarkerChoice()
{
    QFETCH(QString, choice);
    QFETCH(bool, refused);
    m_state->startUp();
    const BoxAnswerer &boxes = *m_boxes;
    withDialog([&](ChoiceQuestionDialog *dialog) {
        typeAndEnter(QStringLiteral("2"));
        QTest::keyClicks(focused(), choice);
        clickBox(dialog->Check1);
        QTest::keyClick(focused(), Qt::Key_Return);
        // The accepted rows skip this part and go straight on to the second choice.
        if (refused) {
            QCOMPARE(
                boxes.texts(),
                QStringList { QStringLiteral("A choice cannot read exactly \"%1\": the test uses "
                                             "that text as a marker. Please type it differently.")
                                  .arg(choice) });
            // The same choice is still open, still ticked, with nothing stored.
            QCOMPARE(dialog->Label1->text(), choicePrompt(1));
            QCOMPARE(dialog->Check1->checkState(), Qt::Checked);
            QVERIFY(dialog->question().choices.isEmpty());
            QTRY_COMPARE(focused(), dialog->Text1);
            // The tick is not set again here. That "Right" follows "fixed" in the record proves
            // that it survived the refusal.
            typeAndEnter(QStringLiteral("fixed"));
        }
        typeAndEnter(QStringLiteral("other"));
        QVERIFY(!dialog->isVisible());
    });
    QCOMPARE(lastSlots(6),
             QStringList({ "[MC]", "2", "", refused ? QStringLiteral("fixed") : choice, "Right",
                           "other" }));
    // The replacement and the second choice must not bring up a message of their own.
    QCOMPARE(boxes.texts().size(), refused ? 1 : 0);
}

void ChoiceDialogTest::fullTest_data()
{
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message"); // empty: the question fits

    // A question of n choices takes 3 + n + 1 slots and one mark.
    QTest::addRow("fits exactly") << 4994 << 5 << "2"
                                  << "";
    const QString noRoom = "The test is full: there is no room in it for a question with this many "
                           "choices.\n\nThis question has not been added. The questions already in "
                           "the test are kept.";
    QTest::addRow("one slot short") << 4994 << 5 << "3" << noRoom;
    QTest::addRow("list full") << 5000 << 5 << "1" << noRoom;
    // There is plenty of room for the slots here, but Possible stands at the largest 16-bit value
    // and one more mark would overflow it.
    QTest::addRow("marks full")
        << 10 << 32767 << "1"
        << "The test is full: it cannot give any more marks.\n\nThis question "
           "has not been added. The questions already in the test are kept.";
}

void ChoiceDialogTest::fullTest()
{
    QFETCH(int, lastItem);
    QFETCH(int, possible);
    QFETCH(QString, count);
    QFETCH(QString, message);

    m_state->startUp();
    // Only the counters are moved; the slots below stay as startUp left them. That is enough,
    // since the test reads back just the slots that the dialog fills.
    m_state->LastItem = qint16(lastItem);
    m_state->Possible = qint16(possible);
    const BoxAnswerer &boxes = *m_boxes;
    withDialog([&](ChoiceQuestionDialog *dialog) {
        // The space is worked out as soon as the count is known, so the user is told before typing
        // a single choice.
        typeAndEnter(count);
        if (!message.isEmpty()) {
            // Told, and let out: a full test cannot take this question.
            QCOMPARE(boxes.texts(), QStringList { message });
            QCOMPARE(boxes.titles(), QStringList { "Test Full" });
            QVERIFY(!dialog->isVisible());
            // Leaves the script only. The checks after withDialog still run for this row.
            return;
        }
        typeTickedChoice(dialog, QStringLiteral("a"));
        typeAndEnter(QStringLiteral("b"));
        QVERIFY(!dialog->isVisible());
    });
    if (message.isEmpty()) {
        QVERIFY(boxes.texts().isEmpty());
        QCOMPARE(m_state->LastItem, qint16(5000));
        QCOMPARE(lastSlots(6), QStringList({ "[MC]", "2", "", "a", "Right", "b" }));
        QCOMPARE(m_state->Possible, qint16(possible + 1));
    } else {
        // Neither counter has moved, so no part of the refused question was left in the list.
        QCOMPARE(m_state->LastItem, qint16(lastItem));
        QCOMPARE(m_state->Possible, qint16(possible));
    }
    // The next opening starts afresh.
    withDialog([](ChoiceQuestionDialog *dialog) {
        // This script only looks and types nothing, so withDialog closes the dialog for it
        // afterwards.
        QCOMPARE(dialog->Stage, 1);
        QCOMPARE(dialog->Label1->text(), CountPrompt);
        QCOMPARE(dialog->Text1->width(), 73);
    });
}

// Widgets need a full QApplication, which this macro creates, unlike the variant without a GUI.
QTEST_MAIN(ChoiceDialogTest)
#include "tst_choicedialog.moc"
