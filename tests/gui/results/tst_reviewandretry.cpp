// Review Last Run and Retry Missed Questions on the main window, driven as a
// user drives them: a test loaded from its file and run with the mouse and
// the keyboard, the Review window opened from the Tools menu, and a retry
// started from its button.
#include "support/coretest.h"
#include "support/guitest.h"
#include "support/questionfixtures.h"

#include "core/questionlist.h"
#include "formats/tstformat.h"
#include "gui/results/answertable.h"
#include "gui/results/reviewwindow.h"
#include "results/resultsstore.h"
#include "support/resultstesting.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// The picture path is stored as given, so a bare "tree.png" is looked up in the current directory,
// which init() sets to a temporary one.
Question labelQuestion(const QString &picture, const QStringList &texts)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = picture;
    // The labels are spaced down the picture by index, with tops at 60 and 100 for two texts, so
    // that they do not share one place.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        LabelRecord::Label label;
        label.text = texts[i];
        label.top = float(60 + 40 * i);
        label.left = 360;
        label.X1 = 360;
        label.Y1 = float(70 + 40 * i);
        label.X2 = 150;
        label.Y2 = float(90 + 60 * i);
        question.labels.append(label);
    }
    return question;
}

// What the colours of the question up say during a pause: each verdict
// colour shown, in the order of the controls.
QString pauseColours(const MainWindow &form)
{
    QStringList colours;
    // A control in neither verdict colour adds no word. A multiple choice question with one
    // coloured option therefore gives one word, while two right labels give "green green".
    auto look = [&colours](const QWidget *control) {
        const QColor colour = Feedback::background(control);
        if (colour == Feedback::Right)
            colours << QStringLiteral("green");
        else if (colour == Feedback::Wrong)
            colours << QStringLiteral("red");
    };
    // Controls of the other question kinds stay on the form but hidden, and might still carry a
    // colour, so visibility is checked before each look.
    if (Text2(form)->isVisible())
        look(Text2(form));
    for (const QRadioButton *option : surface(form)->Option1) {
        if (option->isVisible())
            look(option);
    }
    for (const QLineEdit *box : surface(form)->Text1) {
        if (box->isVisible())
            look(box);
    }
    return colours.join(QLatin1Char(' '));
}

// Each row of the Review window's table: its cells' texts.
QList<QStringList> tableRows(const AnswerTable *table)
{
    // item() returns null for a cell that was never filled, so this relies on the Review window
    // putting an item in every cell, blank or not.
    QList<QStringList> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells;
    }
    return rows;
}

// The questions column of the Review window's table.
QStringList tableQuestions(const AnswerTable *table)
{
    QStringList questions;
    for (int row = 0; row < table->rowCount(); ++row)
        questions << table->item(row, AnswerTable::Question)->text();
    return questions;
}

// The caption with nature.tst loaded. The retry test compares it before, during and after the
// retry, because a retry must not look like another test being opened.
const QString Title = QStringLiteral("Quizmo - nature");

} // namespace

class TestReviewAndRetry : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryCurrentDir> m_dir;
    // Members are destroyed in reverse order, so the window goes first, then this state, then the
    // folder. cleanup() keeps the same order.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    QByteArray m_fileBytes; // nature.tst as written

    // Answers the question up as a user does: types into the answer box,
    // clicks the option of that caption, or types each label's text
    // ("crown|bark") into its box; then OK, and waits out the pause.
    // Returns what was up: the question's text, or "(picture)".
    QString answerUp(const QString &answer)
    {
        // The kind of question is told by what is visible: the answer box, else the first option,
        // else the first label box. The question's text is read before answering, because by the
        // end of the pause the next question may be up.
        if (Text2(*m_form)->isVisible()) {
            const QString up = Label1(*m_form)->text();
            // The qualifier is needed: the parameter named answer hides the helper function of the
            // same name.
            GuiTest::answer(*m_form, answer);
            return up;
        }
        if (Option1(*m_form, 0)->isVisible()) {
            const QString up = Label1(*m_form)->text();
            // A caption that matches no visible option clicks nothing, and OK is pressed all the
            // same.
            for (QRadioButton *option : surface(*m_form)->Option1) {
                if (option->isVisible() && option->text() == answer)
                    clickBox(option);
            }
            QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
            // Without this wait the next call could still find the old question on the form and
            // answer it twice.
            waitForPause(*m_form);
            return up;
        }
        if (Text1(*m_form, 0)->isVisible()) {
            // "crown|bark" puts crown into box 0 and bark into box 1. There must be no more parts
            // than the question has label boxes.
            const QStringList texts = answer.split(QLatin1Char('|'));
            for (qsizetype i = 0; i < texts.size(); ++i)
                QTest::keyClicks(Text1(*m_form, size_t(i)), texts[i]);
            // Return in a label box stands in for the OK button, so the keyboard way of answering
            // is covered too.
            QTest::keyClick(Text1(*m_form, 0), Qt::Key_Return);
            waitForPause(*m_form);
            return QStringLiteral("(picture)");
        }
        // Returned when no question is up, so that a run that ended too early shows up as a
        // readable mismatch in the list of questions seen.
        return QStringLiteral("(nothing up)");
    }

    // Opens Tools > Review Last Run... and runs `act` on the Review window.
    void review(const std::function<void(ReviewWindow *)> &act)
    {
        // Records that the window really opened. The checks inside `act` run from a callback, and
        // without this flag a window that never came up would skip them all and still pass.
        bool shown = false;
        // Set up before the menu item is chosen, since the modal window may hold up that call
        // until it closes. `act` must therefore close the window itself, by Escape or by starting
        // a retry.
        whenModal<ReviewWindow>([&](ReviewWindow *window) {
            shown = true;
            act(window);
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "reviewLastRun"));
        QTRY_VERIFY(shown);
    }

    // The run of the whole test that comes before each retry: the direct
    // question right, the multiple choice wrong, "2 + 2?" wrong, one label
    // of two right.
    void firstRun()
    {
        // Local on purpose: it collects the summary of this run alone, so an answerer made by the
        // caller afterwards starts with an empty list.
        BoxAnswerer boxes;
        clickMenuBar(*m_form, item(*m_form, "StartTest"));
        for (const char *answer : { "paris", "trout", "5", "crown|bark" })
            answerUp(QLatin1String(answer));
        // One mark for "paris", none for "trout" and "5", and one of two for the labels: 2 of 5.
        // Three of the four questions are thus left to retry, worth 4 marks.
        QCOMPARE(boxes.summaries(),
                 QStringList { "You got 2 marks out of a possible 5 marks! thats 40%!" });
    }

private slots:
    void initTestCase() { ResultsTest::setProgramNames(); }

    // Each data row gets its own folder, history, picture, test file and window, so counts of
    // stored runs start from zero.
    void init()
    {
        // Made the current directory, so that the relative names used from here on, such as
        // tree.png and nature.tst, are found inside it.
        m_dir = std::make_unique<TemporaryCurrentDir>();
        QVERIFY(m_dir->isValid());
        // A history of this case's own, to read back.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path() + QStringLiteral("/data")));

        QImage tree(480, 360, QImage::Format_RGB32);
        tree.fill(QColor(200, 230, 255));
        QPainter painter(&tree);
        painter.fillRect(140, 150, 30, 180, QColor(120, 80, 40));
        painter.setBrush(QColor(40, 160, 60));
        painter.drawEllipse(QPoint(155, 110), 110, 70);
        // Painting has to be finished before the image is saved.
        painter.end();
        QVERIFY(tree.save(QStringLiteral("tree.png")));

        // The test as a file: an empty first item, then the four questions.
        TstFormat::Content content;
        content.items << QString();
        // The order gives the numbers 1 to 4 in the Review window. The choice's right answer is an
        // index from 0, so 1 means "whale".
        const QList<Question> questions = {
            QuestionFixtures::direct(QStringLiteral("Capital of France?"), QStringLiteral("paris")),
            QuestionFixtures::choice(
                QStringLiteral("A mammal?"),
                { QStringLiteral("trout"), QStringLiteral("whale"), QStringLiteral("eagle") }, 1),
            QuestionFixtures::direct(QStringLiteral("2 + 2?"), QStringLiteral("4")),
            labelQuestion(QStringLiteral("tree.png"),
                          { QStringLiteral("crown"), QStringLiteral("trunk") }),
        };
        for (const Question &question : questions) {
            // A question takes several items in the file; they are appended to one flat list, one
            // question after another.
            content.items << QuestionList::recordSlots(question);
            // The marks add up to 1 + 1 + 1 + 2 = 5. The sum is computed as int, hence the cast
            // back to the field's type.
            content.possible = qint16(content.possible + question.marks());
        }
        // Kept to compare with the file after a retry, which must not write to it.
        m_fileBytes = TstFormat::write(content);
        QVERIFY(putFile(QStringLiteral("nature.tst"), m_fileBytes));

        QVERIFY(showFreshForm(m_state, m_form, true));
        QVERIFY(m_form->readTestFile(QStringLiteral("nature.tst"), m_form.get()));
        QCOMPARE(m_form->windowTitle(), Title);
        // Confirms that the written file was read back whole before any case relies on it.
        QCOMPARE(m_state->Possible, qint16(5));
    }

    // The window goes before the state it was shown with, and the temporary folder last, once
    // neither can still be using it.
    void cleanup()
    {
        m_form.reset();
        m_state.reset();
        m_dir.reset();
    }

    void reviewListsWhatTheRunAsked_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("stop"); // Stop Test once the answers are given
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("canRetry");

        // The cells are the question's number, its text, the answer given, the right answer, the
        // verdict and the marks. This row and the next are shared by the cases that start the same
        // way.
        const QStringList paris
            = { "1", "Capital of France?", "paris", "paris", "\u2714 Right", "1 / 1" };
        const QStringList trout = { "2", "A mammal?", "trout", "whale", "\u2718 Wrong", "0 / 1" };
        QTest::addRow("finished")
            << QStringList { "paris", "trout", "5", "crown|bark" } << false
            << QList<QStringList> { paris,
                                    trout,
                                    { "3", "2 + 2?", "5", "4", "\u2718 Wrong", "0 / 1" },
                                    { "4", "Labels on tree.png", "\u2714 crown\n\u2718 bark",
                                      "crown\ntrunk", "\u2718 Partly right", "1 / 2" } }
            << "The run finished: 4 questions asked."
            << "You got 2 marks out of a possible 5 marks! thats 40%!" << true;
        // The third question is up but unanswered when the run stops, so it is not listed. The
        // summary still counts all 5 possible marks: 1 of 5 is 20 percent.
        QTest::addRow("stopped on the third question")
            << QStringList { "paris", "trout" } << true << QList<QStringList> { paris, trout }
            << "The run was stopped after 2 questions."
            << "You got 1 marks out of a possible 5 marks! thats 20%!" << true;
        // Nothing was missed, so there is nothing to retry and the button must be disabled.
        QTest::addRow("every answer right")
            << QStringList { "paris", "whale", "4", "crown|trunk" } << false
            << QList<QStringList> { paris,
                                    { "2", "A mammal?", "whale", "whale", "\u2714 Right", "1 / 1" },
                                    { "3", "2 + 2?", "4", "4", "\u2714 Right", "1 / 1" },
                                    { "4", "Labels on tree.png", "\u2714 crown\n\u2714 trunk",
                                      "crown\ntrunk", "\u2714 Right", "2 / 2" } }
            << "The run finished: 4 questions asked."
            << "You got 5 marks out of a possible 5 marks! thats 100%!" << false;
    }

    void reviewListsWhatTheRunAsked()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, stop);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, ending);
        QFETCH(QString, summary);
        QFETCH(bool, canRetry);

        // Must exist before the run starts, so that it is there for the summary box whenever the
        // run ends.
        BoxAnswerer boxes;
        clickMenuBar(*m_form, item(*m_form, "StartTest"));
        for (const QString &answer : answers)
            answerUp(answer);
        if (stop)
            clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        QTRY_COMPARE(boxes.summaries(), QStringList { summary });

        review([&](ReviewWindow *window) {
            QCOMPARE(window->ending->text(), ending);
            QCOMPARE(tableRows(window->answers), rows);
            // Right and wrong by colour as well as by sign.
            for (int row = 0; row < window->answers->rowCount(); ++row) {
                const QTableWidgetItem *result = window->answers->item(row, AnswerTable::Result);
                const QColor colour = result->background().color();
                // A partly right answer begins with the same cross as a wrong one, so it is told
                // apart by its ending before the last branch takes everything else as wrong.
                if (result->text().startsWith(u'\u2714'))
                    QCOMPARE(colour, AnswerTable::rightBackground());
                else if (result->text().endsWith(QStringLiteral("Partly right")))
                    QCOMPARE(colour, AnswerTable::partlyBackground());
                else
                    QCOMPARE(colour, AnswerTable::wrongBackground());
            }
            // The totals in the summary's own words.
            QCOMPARE(window->totals->text(), summary);
            QCOMPARE(window->retryButton->isEnabled(), canRetry);
            if (!canRetry) {
                // With nothing missed the button does nothing.
                QTest::mouseClick(window->retryButton, Qt::LeftButton);
                // Still open, so the click neither closed the window nor started a run; Escape
                // below is what closes it.
                QVERIFY(window->isVisible());
            }
            QTest::keyClick(window->answers, Qt::Key_Escape);
        });
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(m_form->commandState(), CommandState::Editing);
        QCOMPARE(boxes.summaries().size(), 1); // no run started
    }

    void retryRunsTheMissedQuestionsFromACopy_data()
    {
        QTest::addColumn<bool>("pictureGone"); // the labelling question's picture
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("pauses");
        QTest::addColumn<QStringList>("boxNames");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QStringList>("reviewed");

        // The possible marks are those of the three missed questions, 1 + 1 + 2 = 4. Here "whale"
        // earns 1, "5" none and both labels 2, so 3 of 4 is 75 percent.
        QTest::addRow("finished") << false << QStringList { "whale", "5", "crown|trunk" } << false
                                  << QStringList { "A mammal?", "2 + 2?", "(picture)" }
                                  << QStringList { "green", "red", "green green" }
                                  << QStringList { "summary" }
                                  << "You got 3 marks out of a possible 4 marks! thats 75%!"
                                  << "The run finished: 3 questions asked."
                                  << QStringList { "A mammal?", "2 + 2?", "Labels on tree.png" };
        // Two questions were put up but one was answered, so "asked" has two entries and
        // "reviewed" one. The 4 possible marks stay, giving 25 percent.
        QTest::addRow("stopped") << false << QStringList { "whale" } << true
                                 << QStringList { "A mammal?", "2 + 2?" } << QStringList { "green" }
                                 << QStringList { "summary" }
                                 << "You got 1 marks out of a possible 4 marks! thats 25%!"
                                 << "The run was stopped after 1 question."
                                 << QStringList { "A mammal?" };
        // The labelling question is passed over with an error box and is not listed as asked, yet
        // its 2 marks still count as possible: 1 of 4, not 1 of 2.
        QTest::addRow("a picture that cannot be loaded")
            << true << QStringList { "trout", "4" } << false
            << QStringList { "A mammal?", "2 + 2?" } << QStringList { "red", "green" }
            << QStringList { "runPictureError", "summary" }
            << "You got 1 marks out of a possible 4 marks! thats 25%!"
            << "The run finished: 2 questions asked." << QStringList { "A mammal?", "2 + 2?" };
    }

    void retryRunsTheMissedQuestionsFromACopy()
    {
        QFETCH(bool, pictureGone);
        QFETCH(QStringList, answers);
        QFETCH(bool, stop);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, pauses);
        QFETCH(QStringList, boxNames);
        QFETCH(QString, summary);
        QFETCH(QString, ending);
        QFETCH(QStringList, reviewed);

        firstRun();
        // Renamed only now, because the first run needed the picture to ask its labelling
        // question.
        if (pictureGone)
            QVERIFY(QFile::rename(QStringLiteral("tree.png"), QStringLiteral("gone.png")));
        // A copy, not a reference, taken before the retry, so that any change the retry made to
        // the test would show in the comparison later.
        const TestState before = *m_state;

        BoxAnswerer boxes;
        PauseWatcher pauseWatcher(*m_form);
        QStringList pauseSeen;
        // Called during each pause, while the verdict colours are still on the form; afterwards
        // they could no longer be read.
        pauseWatcher.onPause = [&](int) {
            pauseSeen << pauseColours(*m_form);
        };
        review([](ReviewWindow *window) {
            QVERIFY(window->retryButton->isEnabled());
            QTest::mouseClick(window->retryButton, Qt::LeftButton);
        });
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // A run as any other, on the same window under the same caption.
        QCOMPARE(m_form->windowTitle(), Title);
        QCOMPARE(m_form->commandState(), CommandState::Running);
        QVERIFY(item(*m_form, "HaltTest")->isVisible() && !item(*m_form, "StartTest")->isVisible());
        QVERIFY(!item(*m_form, "toolsMenu")->isVisible());
        QVERIFY(runView(*m_form)->retrying());
        QStringList captions;
        for (const QRadioButton *option : surface(*m_form)->Option1) {
            if (option->isVisible())
                captions << option->text();
        }
        // The missed choice question comes up first, with all its options in the order of the file
        // and not just the ones involved in the mistake.
        QCOMPARE(captions, QStringList({ "trout", "whale", "eagle" }));

        QStringList seen;
        for (const QString &answer : answers)
            seen << answerUp(answer);
        if (stop) {
            // This question is never answered, so answerUp() cannot report it. It is read from the
            // form before the stop takes it away.
            seen << Label1(*m_form)->text(); // up when Stop Test is chosen
            clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        }
        QCOMPARE(seen, asked);
        QCOMPARE(pauseSeen, pauses);
        QTRY_COMPARE(boxes.names(), boxNames);
        QCOMPARE(boxes.summaries(), QStringList { summary });
        // The last box, because in the case of the missing picture an error box comes before the
        // summary.
        QCOMPARE(boxes.titles().last(), QStringLiteral("MARKS!!"));

        // Back to editing the test, which is as it was, in memory and on disk.
        QVERIFY(!runView(*m_form)->retrying());
        QCOMPARE(m_form->commandState(), CommandState::Editing);
        QVERIFY(item(*m_form, "StartTest")->isVisible() && !item(*m_form, "HaltTest")->isVisible());
        QCOMPARE(m_form->windowTitle(), Title);
        // A retry runs on questions of its own, so the test being edited must match the copy taken
        // before it.
        checkSameState(*m_state, before);
        QCOMPARE(fileBytes(QStringLiteral("nature.tst")), m_fileBytes);

        // Review now shows the retry.
        review([&](ReviewWindow *window) {
            QCOMPARE(window->ending->text(), ending);
            QCOMPARE(tableQuestions(window->answers), reviewed);
            QCOMPARE(window->totals->text(), summary);
            QTest::keyClick(window->answers, Qt::Key_Escape);
        });
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // The history has the run and the retry, flagged as one, under the test.
        const QList<StoredRun> runs = ResultsTest::storedRuns();
        // The first run is at index 0 and the retry at index 1, so the list goes from oldest to
        // newest.
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].retry, false);
        QCOMPARE(runs[0].score, 2);
        QCOMPARE(runs[1].retry, true);
        QCOMPARE(runs[1].finished, !stop);
        QCOMPARE(runs[1].possible, 4);
        QCOMPARE(runs[1].title, QStringLiteral("nature"));
        // The same file as the first run, which is how both come under one test in the history.
        QCOMPARE(runs[1].file, runs[0].file);
        QList<RunAnswer> retried;
        QString error;
        // A second store, opened on the default location, reads the answers back, so this checks
        // what was really written and not what the window holds in memory.
        QVERIFY2(ResultsStore().readAnswers(runs[1].id, &retried, &error), qPrintable(error));
        QCOMPARE(retried.size(), reviewed.size());
        QCOMPARE(retried.first().question, QStringLiteral("A mammal?"));

        // Run Test runs the whole test again, from its first question.
        clickMenuBar(*m_form, item(*m_form, "StartTest"));
        QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Capital of France?"));
        clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        // This answerer was made after the first run, so the two summaries are those of the retry
        // and of the run just stopped.
        QTRY_COMPARE(boxes.summaries().size(), 2);
    }

    // Each retry works from the run before it, not from the whole test: four questions, then the
    // three missed, then the one missed again.
    void aRetryCanBeRetriedInTurn()
    {
        firstRun();
        BoxAnswerer boxes;
        review(
            [](ReviewWindow *window) { QTest::mouseClick(window->retryButton, Qt::LeftButton); });
        // "2 + 2?" missed once more.
        for (const char *answer : { "whale", "5", "crown|trunk" })
            answerUp(QLatin1String(answer));
        review([](ReviewWindow *window) {
            QVERIFY(window->retryButton->isEnabled());
            // From the keyboard: Tab on to the button, the space bar. The
            // answers have the focus as the window opens; the offscreen
            // platform may hand the activation back to the main window
            // before the keys come, so the focus is put where a desktop
            // leaves it.
            window->answers->setFocus(Qt::ActiveWindowFocusReason);
            QTest::keyClick(window->answers, Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), window->retryButton);
            QTest::keyClick(window->retryButton, Qt::Key_Space);
        });
        QTRY_VERIFY(runView(*m_form)->retrying());
        // The choice and the labels were right in the first retry, so "2 + 2?" is the only
        // question left, worth 1 mark.
        QCOMPARE(answerUp(QStringLiteral("4")), QStringLiteral("2 + 2?"));
        QTRY_COMPARE(boxes.summaries(),
                     QStringList({ "You got 3 marks out of a possible 4 marks! thats 75%!",
                                   "You got 1 marks out of a possible 1 marks! thats 100%!" }));
        review([](ReviewWindow *window) {
            QCOMPARE(tableQuestions(window->answers), QStringList { "2 + 2?" });
            // The last run missed nothing, and it alone decides; the mistakes of the earlier two
            // runs do not bring the button back.
            QVERIFY(!window->retryButton->isEnabled());
            QTest::keyClick(window->answers, Qt::Key_Escape);
        });
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The whole run and both retries are each stored as a run of their own.
        QCOMPARE(ResultsTest::storedRuns().size(), 3);
    }
};

// The line after this one includes the moc output, which is needed because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestReviewAndRetry)
#include "tst_reviewandretry.moc"
