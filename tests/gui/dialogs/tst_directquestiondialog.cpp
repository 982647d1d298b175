// The Direct Question dialog, driven with keys and the mouse.
#include "core/teststate.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace GuiTest;

// Drives the Direct Question dialog from the main window and checks what reaches the shared test
// state. Each test starts from a fresh state and window built by init(), arranges its work inside
// the modal dialog beforehand, and then opens the dialog. A stored question takes three slots in a
// row: the "[AQ]" tag, the question as typed and the answer in lower case. LastItem therefore
// grows by three and Possible by one for each record. The tests rely on the first record taking
// slots 2 to 4.
class DirectQuestionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void noWayOutButOk();
    void opensFromTheMenu();
    void keysMakeARecord_data();
    void keysMakeARecord();
    void opensEmptyWithFocusInQuestion();
    void fullTestRefused_data();
    void fullTestRefused();
    void lowerCaseKeepsCaret_data();
    void lowerCaseKeepsCaret();

private:
    // Opens the dialog from the window and lets `fill` work in it.
    void withDialog(const std::function<void(DirectQuestionDialog *)> &fill);

    // Declared before m_form, so that default destruction, which runs in reverse order, also takes
    // the window down first.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void DirectQuestionDialogTest::init()
{
    // Runs before each data row as well as before each plain test, so no row sees records left by
    // another.
    QVERIFY(showFreshForm(m_state, m_form, true));
}

void DirectQuestionDialogTest::cleanup()
{
    // The window goes first, while the state that its dialogs write to still exists.
    m_form.reset();
    m_state.reset();
}

void DirectQuestionDialogTest::withDialog(const std::function<void(DirectQuestionDialog *)> &fill)
{
    // Set only after fill has returned, so the check at the end fails if the dialog never
    // appeared. Otherwise a test whose checks all sit inside fill would pass without running them.
    bool filled = false;
    // Must be arranged before the menu item is triggered, because the dialog is worked in while it
    // is modal. Each fill in these tests ends by pressing OK, so the dialog has closed before the
    // caller looks at the state.
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        fill(dialog);
        filled = true;
    });
    item(*m_form, "Askquestion")->trigger();
    QVERIFY(filled);
}

void DirectQuestionDialogTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // The caption for a label or the button, the starting contents for a text box.
    QTest::addColumn<QString>("text");
    // Design places in twips, 15 to the pixel.
    QTest::addRow("Label1") << "Label1" << QRect(0, 0, 321, 17)
                            << "Please enter a question and an answer in the blocks below:";
    QTest::addRow("Label2") << "Label2" << QRect(0, 24, 321, 17) << "Question:";
    QTest::addRow("Text1") << "Text1" << QRect(0, 48, 321, 41) << "";
    QTest::addRow("Label3") << "Label3" << QRect(0, 96, 321, 17) << "Answer:";
    QTest::addRow("Text2") << "Text2" << QRect(0, 120, 321, 19) << "";
    // The right edge, 240 + 81 = 321, meets the dialog's width; the bottom, 144 + 33 = 177, leaves
    // one pixel of the 178 that layout() expects.
    QTest::addRow("Command1") << "Command1" << QRect(240, 144, 81, 33) << "OK";
}

void DirectQuestionDialogTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    // Looked at without being opened, so these are the places the controls have before any
    // question is entered.
    DirectQuestionDialog *dialog = m_form->form2();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Direct Question"));
    QCOMPARE(dialog->geometry(), QRect(24, 125, 321, 178));
    // Equal limits mean that the user cannot resize the dialog, which the fixed places depend on.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

    auto *control = dialog->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // Each cast gives null for the wrong kind of control, so a row goes through just the check
    // that suits its widget. Text1 is a QPlainTextEdit and Text2 a QLineEdit, hence the two
    // separate box checks.
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
        // The whole caption is readable in its place, not cut off.
        QVERIFY(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width());
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
        // The default button is the one a QDialog presses when Enter reaches it from the answer
        // box.
        QVERIFY(button->isDefault());
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        QCOMPARE(box->toPlainText(), text);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        QCOMPARE(box->text(), text);
}

void DirectQuestionDialogTest::noWayOutButOk()
{
    // No close button, and Escape does not close it.
    withDialog([](DirectQuestionDialog *dialog) {
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // A plain QDialog is rejected by Escape, so the dialog must still be visible after this
        // key.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
    });
    // OK with both boxes empty still stores a record: a fresh test ends at slot 1, and 1 + 3 = 4.
    QCOMPARE(m_state->LastItem, qint16(4));
}

void DirectQuestionDialogTest::opensFromTheMenu()
{
    // New Question > Direct Question, by mouse.
    bool opened = false;
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        opened = true;
        // Keys go to whichever widget has the focus, not to a named box, so the test also fails if
        // the dialog opens with the focus elsewhere or Tab leads to the wrong place.
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Capital of Italy?"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Rome"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    chooseFromMenu(*m_form, menu(*m_form, "Newquestonmenu"), item(*m_form, "Askquestion"));
    QVERIFY(opened);
    // The tag lands in the first free slot, 2. The question keeps its capitals, while "Rome" is
    // stored as "rome".
    QCOMPARE(m_state->Items[2], QStringLiteral("[AQ]"));
    QCOMPARE(m_state->Items[3], QStringLiteral("Capital of Italy?"));
    QCOMPARE(m_state->Items[4], QStringLiteral("rome"));
}

void DirectQuestionDialogTest::keysMakeARecord_data()
{
    // The question typed line by line (each line break typed with the given
    // modifier and Enter), the answer typed after Tab, how OK is pressed; then
    // the question and answer stored.
    QTest::addColumn<QStringList>("questionLines");
    QTest::addColumn<Qt::KeyboardModifier>("lineBreak");
    QTest::addColumn<QString>("answerKeys");
    // keysMakeARecord() compares this text literally. "click ok" has no branch of its own: any
    // value not recognised there ends in a mouse click, so a misspelt one would quietly test the
    // mouse instead.
    QTest::addColumn<QString>("okBy");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");

    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    QTest::addRow("Enter in the answer box") << QStringList { "Who?" } << ctrl << "New York"
                                             << "return in answer"
                                             << "Who?"
                                             << "new york";
    QTest::addRow("keypad Enter in the answer box") << QStringList { "q" } << ctrl << "A"
                                                    << "keypad enter in answer"
                                                    << "q"
                                                    << "a";
    // The test returns before it reaches the answer box, so the answer must be empty.
    QTest::addRow("Enter in the question box presses OK") << QStringList { "q" } << ctrl << ""
                                                          << "return in question"
                                                          << "q"
                                                          << "";
    QTest::addRow("Ctrl+Enter types a line break") << QStringList { "One", "two" } << ctrl << "x"
                                                   << "return in answer"
                                                   << "One\ntwo"
                                                   << "x";
    // Three lines make two breaks, and the empty middle line gives "a\n\nb ". The blank at the end
    // must survive, so the question may not be trimmed.
    QTest::addRow("Shift+Enter types a line break")
        << QStringList { "a", "", "b " } << Qt::ShiftModifier << "x"
        << "return in answer"
        << "a\n\nb "
        << "x";
    QTest::addRow("Tab to OK, then Space") << QStringList { "q" } << ctrl << "x"
                                           << "space on ok"
                                           << "q"
                                           << "x";
    QTest::addRow("mouse on OK") << QStringList { "q" } << ctrl << "x"
                                 << "click ok"
                                 << "q"
                                 << "x";
    // With an empty list the typing loop does nothing, and an empty question and answer are still
    // stored.
    QTest::addRow("nothing typed") << QStringList() << ctrl << ""
                                   << "click ok"
                                   << ""
                                   << "";
}

void DirectQuestionDialogTest::keysMakeARecord()
{
    QFETCH(QStringList, questionLines);
    QFETCH(Qt::KeyboardModifier, lineBreak);
    QFETCH(QString, answerKeys);
    QFETCH(QString, okBy);
    QFETCH(QString, question);
    QFETCH(QString, answer);

    // A first question, so that the new record must follow it.
    withDialog([](DirectQuestionDialog *dialog) {
        // This record fills slots 2 to 4 and must come through the second one unchanged.
        QTest::keyClicks(dialog->Text1, QStringLiteral("first"));
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    QCOMPARE(m_state->LastItem, qint16(4));

    withDialog([&](DirectQuestionDialog *dialog) {
        for (qsizetype i = 0; i < questionLines.size(); ++i) {
            // The break comes before every line but the first, so the question does not end with a
            // stray line break.
            if (i > 0)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return, lineBreak);
            QTest::keyClicks(dialog->focusWidget(), questionLines[i]);
        }
        if (okBy == u"return in question") {
            // Shows that the Enter below is really pressed in the question box, where a plain text
            // edit would by itself insert a line break.
            QCOMPARE(dialog->focusWidget(), dialog->Text1);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            return;
        }
        // Tab moves on to the answer box rather than typing a tab.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QCOMPARE(dialog->focusWidget(), dialog->Text2);
        QTest::keyClicks(dialog->focusWidget(), answerKeys);
        if (okBy == u"return in answer") {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        } else if (okBy == u"keypad enter in answer") {
            // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, so each
            // needs its own row.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (okBy == u"space on ok") {
            // The Tab order is question, answer, OK; Space presses a button only when it has the
            // focus.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget(), dialog->Command1);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
        } else {
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        }
    });

    // The window still hands out the dialog after OK, so it is hidden rather than destroyed.
    QVERIFY(!m_form->form2()->isVisible());
    // Two records of three slots after slot 1: 1 + 3 + 3 = 7, with the second in slots 5 to 7.
    QCOMPARE(m_state->LastItem, qint16(7));
    QCOMPARE(m_state->Items[5], QStringLiteral("[AQ]"));
    QCOMPARE(m_state->Items[6], question);
    QCOMPARE(m_state->Items[7], answer);
    QCOMPARE(m_state->Possible, qint16(2));
    QCOMPARE(m_state->Items[3], QStringLiteral("first"));
}

void DirectQuestionDialogTest::opensEmptyWithFocusInQuestion()
{
    // Fills both boxes and stores them, so that anything left over would show at the second
    // opening.
    withDialog([](DirectQuestionDialog *dialog) {
        QTest::keyClicks(dialog->Text1, QStringLiteral("q"));
        QTest::keyClicks(dialog->Text2, QStringLiteral("a"));
        QTest::keyClick(dialog->Text2, Qt::Key_Return);
    });
    withDialog([](DirectQuestionDialog *dialog) {
        QCOMPARE(dialog->Text1->toPlainText(), QString());
        QCOMPARE(dialog->Text2->text(), QString());
        QCOMPARE(dialog->focusWidget(), dialog->Text1);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    // The second record is empty but still counts: its slots are 5 to 7.
    QCOMPARE(m_state->LastItem, qint16(7));
    QCOMPARE(m_state->Possible, qint16(2));
}

void DirectQuestionDialogTest::fullTestRefused_data()
{
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<int>("possible");
    QTest::addColumn<bool>("fits");
    // 4997 + 3 = 5000, exactly the last slot, so the record just fits.
    QTest::addRow("three slots left") << 4997 << 5 << true;
    // 4998 + 3 = 5001, one too many. The record must be refused whole, not stored without its
    // answer.
    QTest::addRow("two slots left") << 4998 << 5 << false;
    QTest::addRow("list full") << 5000 << 5 << false;
    // There is plenty of room in the list, but 32767 is the largest qint16 and one more mark would
    // overflow it.
    QTest::addRow("no mark left to count") << 100 << 32767 << false;
}

void DirectQuestionDialogTest::fullTestRefused()
{
    QFETCH(int, lastItem);
    QFETCH(int, possible);
    QFETCH(bool, fits);
    // Whatever the test already holds, up to the last slot.
    for (int i = 2; i <= ItemList::LastSlot; ++i)
        m_state->Items[i] = QStringLiteral("slot %1").arg(i);
    // The counts are set directly, which reaches the limits without entering thousands of
    // questions.
    m_state->LastItem = qint16(lastItem);
    m_state->Possible = qint16(possible);

    // In place before OK is pressed, since a refusal brings up a message box while the dialog's
    // code is still running.
    BoxAnswerer boxes;
    withDialog([](DirectQuestionDialog *dialog) {
        QTest::keyClicks(dialog->Text1, QStringLiteral("Last one?"));
        QTest::keyClicks(dialog->Text2, QStringLiteral("Yes"));
        QTest::keyClick(dialog->Text2, Qt::Key_Return);
    });
    // The dialog closes in either case, whether the question was stored or refused.
    QVERIFY(!m_form->form2()->isVisible());

    if (fits) {
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(m_state->LastItem, qint16(lastItem + 3));
        QCOMPARE(m_state->Possible, qint16(possible + 1));
        // For the row that fits, the tag goes to slot 4998 and the answer to slot 5000.
        QCOMPARE(m_state->Items[lastItem + 1], QStringLiteral("[AQ]"));
        QCOMPARE(m_state->Items[lastItem + 3], QStringLiteral("yes"));
    } else {
        QCOMPARE(boxes.boxes.size(), 1);
        QVERIFY(boxes.boxes[0].text.contains(QStringLiteral("The test is full")));
        // A refusal may change neither the counts nor any slot, including the free ones after
        // LastItem.
        QCOMPARE(m_state->LastItem, qint16(lastItem));
        QCOMPARE(m_state->Possible, qint16(possible));
        for (int i = 2; i <= ItemList::LastSlot; ++i)
            QCOMPARE(m_state->Items[i], QStringLiteral("slot %1").arg(i));
        // The dialog comes back empty for the next question.
        withDialog([](DirectQuestionDialog *dialog) {
            QCOMPARE(dialog->Text1->toPlainText(), QString());
            QCOMPARE(dialog->Text2->text(), QString());
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        });
    }
}

void DirectQuestionDialogTest::lowerCaseKeepsCaret_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("leftBeforeCapital"); // Left presses before the capital
    QTest::addColumn<QString>("capital");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // The same cases run against both answer boxes, the dialog's and the main window's, which must
    // behave alike.
    for (bool inDialog : { true, false }) {
        const char *where = inDialog ? "dialog" : "main window";
        QTest::addRow("%s: Paris", where) << inDialog << "Paris" << 0 << ""
                                          << "paris" << 5;
        // Two Left presses in "pais" put the caret at 2, between "pa" and "is". R gives "paris"
        // with the caret at 3; a caret thrown to the end by the change to lower case would be at
        // 5.
        QTest::addRow("%s: capital mid-word", where) << inDialog << "pais" << 2 << "R"
                                                     << "paris" << 3;
        QTest::addRow("%s: NEW YORK", where) << inDialog << "NEW YORK" << 0 << ""
                                             << "new york" << 8;
    }
}

void DirectQuestionDialogTest::lowerCaseKeepsCaret()
{
    QFETCH(bool, inDialog);
    QFETCH(QString, typed);
    QFETCH(int, leftBeforeCapital);
    QFETCH(QString, capital);
    QFETCH(QString, text);
    QFETCH(int, caret);

    // An empty capital types nothing, so the rows without one check only the caret after plain
    // typing.
    auto check = [&](QLineEdit *box) {
        QTest::keyClicks(box, typed);
        for (int i = 0; i < leftBeforeCapital; ++i)
            QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClicks(box, capital);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->cursorPosition(), caret);
    };
    if (inDialog) {
        withDialog([&](DirectQuestionDialog *dialog) {
            check(dialog->Text2);
            QTest::keyClick(dialog->Text2, Qt::Key_Return);
        });
    } else {
        // Nothing in this test brings up the main window's box, so it is shown by hand before the
        // keys are sent.
        Text2(*m_form)->show();
        check(Text2(*m_form));
    }
}

// Supplies main() with an application object. The moc file has to be included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DirectQuestionDialogTest)
#include "tst_directquestiondialog.moc"
