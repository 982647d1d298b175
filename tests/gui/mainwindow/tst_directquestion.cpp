// Direct questions in a run: made in the dialog, put up, answered and marked.
#include "core/teststate.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/feedback.h"
#include "support/guitest.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace GuiTest;

// Takes direct questions through the main window, from the dialog that makes them to the summary
// box at the end of a run. Questions come either from makeQuestion(), which works the dialog, or
// straight into the state through addDirect(). The checks then compare two sides of the same
// thing: what the widgets show, and the slots and counters in m_state. A question takes three
// slots, with its text in the second and its answer in the third, and the first question starts at
// slot 2.
class DirectQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this pair around each test function and also around each data row, so the rows
    // of marking() share neither score nor questions.
    void init();
    void cleanup();

    void wholeTest();
    void questionShownAsTyped();
    void marking_data();
    void marking();

private:
    void makeQuestion(const QStringList &questionLines, const QString &answer);

    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void DirectQuestionTest::init()
{
    QVERIFY(showFreshForm(m_state, m_form, true));
}

void DirectQuestionTest::cleanup()
{
    // The form works on the state, so it has to be gone before the state is.
    m_form.reset();
    m_state.reset();
}

// New Question > Direct Question by mouse, then the question and answer by
// keys, line breaks with Ctrl+Enter, OK with Enter.
void DirectQuestionTest::makeQuestion(const QStringList &questionLines, const QString &answer)
{
    bool made = false;
    // The handler must be set before the menu is used: choosing the item opens the dialog modally,
    // and the call comes back only once the dialog has closed.
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        for (qsizetype i = 0; i < questionLines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            // The focus widget is asked for again at each key press, because the Tab below moves
            // the focus from the question to the answer.
            QTest::keyClicks(dialog->focusWidget(), questionLines[i]);
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(dialog->focusWidget(), answer);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        made = true;
    });
    chooseFromMenu(*m_form, menu(*m_form, "Newquestonmenu"), item(*m_form, "Askquestion"));
    // Fails if the dialog never came up or the handler stopped early. QVERIFY returns from this
    // helper only, so the calling test still runs on after a failure here.
    QVERIFY(made);
}

void DirectQuestionTest::wholeTest()
{
    makeQuestion({ QStringLiteral("What is the capital of France?") }, QStringLiteral("Paris"));
    makeQuestion({ QStringLiteral("Name a primary colour.") }, QStringLiteral("red"));
    // A fresh list ends at slot 1, and two questions of three slots each give 1 + 2 * 3 = 7.
    QCOMPARE(m_state->LastItem, qint16(7));
    QCOMPARE(m_state->Possible, qint16(2));

    // Both watchers have to exist before the run, since the pauses and the summary come up while
    // answer() is at work. The state is passed so that the score can be noted while the box is
    // still open.
    BoxAnswerer boxes(m_state.get());
    PauseWatcher pauses(*m_form);

    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QVERIFY(item(*m_form, "HaltTest")->isVisible());
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("What is the capital of France?"));
    QVERIFY(Label1(*m_form)->isVisible() && Text2(*m_form)->isVisible()
            && Command1(*m_form)->isVisible());
    QCOMPARE(m_form->focusWidget(), Text2(*m_form));

    answer(*m_form, QStringLiteral("PARIS")); // typed with capitals: right
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Name a primary colour."));
    QCOMPARE(Text2(*m_form)->text(), QString());
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);

    answer(*m_form, QStringLiteral("blue"));
    // One colour for each answer, in the order given. The extra parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    QCOMPARE(pauses.colours, (QList<QColor> { Feedback::Right, Feedback::Wrong }));

    QCOMPARE(boxes.boxes.size(), 1);
    const BoxAnswerer::Box &summary = boxes.boxes[0];
    QCOMPARE(summary.text, QStringLiteral("You got 1 marks out of a possible 2 marks! thats 50%!"));
    QCOMPARE(summary.title, QStringLiteral("MARKS!!"));
    QCOMPARE(summary.icon, QMessageBox::NoIcon);
    QCOMPARE(summary.buttons, 1);
    QCOMPARE(summary.scoreWhileUp, qint16(1)); // back to 0 only once the box is closed

    // Back in the editing state with nothing of the question left on show.
    QVERIFY(item(*m_form, "StartTest")->isVisible() && !item(*m_form, "HaltTest")->isVisible());
    QVERIFY(!Label1(*m_form)->isVisible() && !Text2(*m_form)->isVisible()
            && !Command1(*m_form)->isVisible());
    QCOMPARE(Text2(*m_form)->text(), QString());
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);
    // Position and score belong to the run and are cleared; Possible belongs to the test and stays
    // at 2.
    QCOMPARE(m_state->RunPos, qint16(0));
    QCOMPARE(m_state->Score, qint16(0));
    QCOMPARE(m_state->Possible, qint16(2));
}

void DirectQuestionTest::questionShownAsTyped()
{
    // Capitals and line breaks stay; a long line wraps inside the label.
    const QString longLine = QStringLiteral("Which of these words is the longest one in the whole "
                                            "English language, as far as the dictionaries go, "
                                            "leaving out the names of chemicals and places, and "
                                            "words that were made up only to be long?");
    makeQuestion({ QStringLiteral("Read CAREFULLY:"), longLine }, QStringLiteral("x"));
    QCOMPARE(m_state->Items[3], QStringLiteral("Read CAREFULLY:\n") + longLine);

    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QLabel *label = Label1(*m_form);
    QCOMPARE(label->text(), m_state->Items[3]);
    QCOMPARE(m_state->DirectAnswer, QStringLiteral("x"));
    // Slot 2 starts the question, slot 3 holds its text and slot 4 its answer.
    QCOMPARE(m_state->RunPos, qint16(4)); // on the answer slot
    // Three lines at least: the typed break, and the long line wrapped.
    QVERIFY(label->wordWrap());
    const int lineHeight = label->fontMetrics().lineSpacing();
    // The typed break alone gives two lines, so a third can only come from wrapping at the label's
    // real width.
    QVERIFY(label->heightForWidth(label->contentsRect().width()) >= 3 * lineHeight);
    clickMenuBar(*m_form, item(*m_form, "HaltTest"));
    QCOMPARE(boxes.summaries().size(), 1);
}

void DirectQuestionTest::marking_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("same letters") << "new york"
                                  << "new york" << true;
    QTest::addRow("capitals typed") << "new york"
                                    << "NEW YORK" << true;
    // Capitals are forgiven but blanks are not: neither end of the typed answer is trimmed before
    // comparing.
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
}

void DirectQuestionTest::marking()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    // Written straight into the state, so the rows depend on the marking alone and not on what the
    // dialog accepts.
    addDirect(*m_state, QStringLiteral("Where?"), stored);

    BoxAnswerer boxes;
    PauseWatcher pauses(*m_form);
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, typed);

    // With a single question, this one answer also ends the run, so one colour and one summary are
    // expected.
    QCOMPARE(pauses.colours, QList<QColor> { right ? Feedback::Right : Feedback::Wrong });
    QCOMPARE(boxes.summaries(),
             QStringList {
                 right ? QStringLiteral("You got 1 marks out of a possible 1 marks! thats 100%!")
                       : QStringLiteral("You got 0 marks out of a possible 1 marks! thats 0%!") });
    QCOMPARE(Text2(*m_form)->text(), QString());
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);
    QVERIFY(!Text2(*m_form)->isVisible());
}

// The test class is defined in a .cpp file, so its moc output has to be included at the end for
// Q_OBJECT to link.
QTEST_MAIN(DirectQuestionTest)
#include "tst_directquestion.moc"
