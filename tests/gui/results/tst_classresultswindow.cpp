// Tools > Class Results... as a teacher uses it: three pupils' runs of a
// test in the desk's history, each pupil's row, the question to look at
// again, the CSV of each tab; the school's server read when one is set,
// and the window still usable when that server goes away.
#include "core/language.h"
#include "support/guitest.h"

#include "core/teststate.h"
#include "formats/csv.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/answertable.h"
#include "gui/results/classresultswindow.h"
#include "gui/results/percentchart.h"
#include "gui/results/resultssettings.h"
#include "gui/results/reviewwindow.h"
#include "gui/widgets/remembered.h"
#include "results/lessonserver.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace GuiTest;

using namespace ResultsTest;

// Every test finds the six runs of theClass() in a new desk history and opens the window from the
// menu through withWindow(), which also closes it. The expected figures can be worked out by hand
// from those runs: a full run is worth 4 marks, one for the typed answer, one for the choice and
// one for each of two labels. The server tests put only some of the runs, or a lesson, on the
// server, so the figures shown tell which source was read.
class TestClassResultsWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before the form, so that it is destroyed after it.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;

    // A run of the three questions: 7 x 8 typed, the choice picked (of
    // four, the second right), the two labels typed.
    static StoredRun runOf(const QString &fingerprint, const QString &pupil, int minute,
                           const QString &typed, int chosen, const QStringList &labelled,
                           bool finished = true)
    {
        // The order here is the order of the rows in the questions table, where later checks use
        // rows 0, 1 and 2. The right choice is index 1, counted from 0: 7.
        QList<TranscriptEntry> entries = {
            direct(QStringLiteral("7 x 8?"), QStringLiteral("56"), typed),
            choice(QStringLiteral("Which is prime?"),
                   { QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("9"),
                     QStringLiteral("15") },
                   1, chosen),
            labels(QStringLiteral("tree.bmp"), { QStringLiteral("leaf"), QStringLiteral("root") },
                   labelled),
        };
        // A stopped run keeps just its first question, which is why Review later says it was
        // stopped after 1 question.
        if (!finished)
            entries = entries.mid(0, 1);
        // The title is the same for every run, so only the fingerprint can tell the two tests
        // apart.
        StoredRun run = StoredRun::fromTranscript(ResultsTest::run(entries, finished, 4),
                                                  QStringLiteral("Tables"), {}, at(minute));
        // Pupil and fingerprint are put in afterwards, in place of what the transcript gave. The
        // fingerprint is made up and need not fit the questions.
        run.pupil = pupil;
        run.testFingerprint = fingerprint;
        return run;
    }

    // Ann does better the second time; Ben gets nothing; Cat stops her
    // first run. Eve ran the test as it was before (another fingerprint),
    // earlier.
    static QList<StoredRun> theClass()
    {
        // The test list shows the first eight characters in brackets.
        const QString tables = QStringLiteral("aaaaaaaaaaaaaaaa");
        // One label right and one wrong: 1 of 2 marks.
        const QStringList leafStem = { QStringLiteral("leaf"), QStringLiteral("stem") };
        const QStringList right = { QStringLiteral("leaf"), QStringLiteral("root") };
        const QStringList none = { QStringLiteral("x"), QStringLiteral("y") };
        // In marks out of 4: Ann 0+1+1 = 2 and then 4, Ben 0, Cat's finished run 0+1+1 = 2. The
        // order counts too: the server tests take the first three runs, which are Eve's and both
        // of Ann's, so changing it changes what they expect.
        return {
            runOf(QStringLiteral("bbbbbbbbbbbbbbbb"), QStringLiteral("Eve"), -60,
                  QStringLiteral("56"), 1, right),
            runOf(tables, QStringLiteral("Ann"), 0, QStringLiteral("54"), 1, leafStem),
            runOf(tables, QStringLiteral("Ann"), 10, QStringLiteral("56"), 1, right),
            runOf(tables, QStringLiteral("Ben"), 1, QStringLiteral("54"), 0, none),
            runOf(tables, QStringLiteral("Cat"), 2, QStringLiteral("48"), 1, right, false),
            runOf(tables, QStringLiteral("Cat"), 3, QStringLiteral("48"), 1, leafStem),
        };
    }

    static QString localText(const QDateTime &time)
    {
        // Qt writes a local time in ISO form without its offset. Giving the same moment a fixed
        // offset adds it to the text, such as +01:00, as the CSV has it.
        const QDateTime local = time.toLocalTime();
        return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    }

    static void typeFileName(QFileDialog *dialog, const QString &path)
    {
        // These are the object names inside Qt's own file dialog; a native dialog has no such
        // children, and the check below would fail.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(name && buttons);
        // A full path, so the file goes there whatever folder the dialog is showing.
        name->setText(path);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    }

    static void clickTab(ClassResultsWindow *window, int tab)
    {
        // The rectangle is in the tab bar's coordinates, so the click goes to the bar and not to
        // the tab widget.
        QTabBar *bar = window->tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QTRY_COMPARE(window->tabs->currentIndex(), tab);
    }

    // Export CSV... as a user does it, into `path`; the folder the file
    // dialog started in.
    static QString exportInto(ClassResultsWindow *window, const QString &path)
    {
        // The dialog has to run and close within the click on the button, because the folder is
        // returned straight after it.
        QString started;
        GuiTest::whenModal<QFileDialog>([&](QFileDialog *dialog) {
            // Read before the path is typed, while the dialog still shows where it started.
            started = dialog->directory().absolutePath();
            typeFileName(dialog, path);
        });
        QTest::mouseClick(window->exportButton, Qt::LeftButton);
        return started;
    }

    static QStringList column(QTableWidget *table, int column)
    {
        // Rows are read in the order shown, so the result changes with sorting. Each cell of the
        // column needs an item, even one with no text: item() gives null for a cell never filled.
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts.append(table->item(row, column)->text());
        return texts;
    }

    // Opens Tools > Class Results... and runs `act` on the window.
    void withWindow(const std::function<void(ClassResultsWindow *)> &act)
    {
        // A failed check inside act returns from act alone, so the window is still closed below
        // and the menu call can come back.
        bool shown = false;
        GuiTest::whenModal<ClassResultsWindow>([&](ClassResultsWindow *window) {
            shown = true;
            act(window);
            window->reject();
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"),
                                item(*m_form, "showClassResults"));
        QTRY_VERIFY(shown);
        // Waits until the window's modal loop has ended, so that the caller may go on to a new
        // form or another window.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setProgramNames();
    }

    void init()
    {
        // A new folder for each test and each data row; runs from one would otherwise change the
        // counts and figures in the next.
        static int count = 0;
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data%1").arg(++count)).toUtf8());
        ResultsSettings().save();
        {
            // The block closes the store before the form's session opens the same history.
            ResultsStore store;
            for (const StoredRun &run : theClass())
                QVERIFY(store.store(run).stored);
        }
        // Shown after the history is filled, with no server set.
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));
    }

    void cleanup()
    {
        // The form first, then the state.
        m_form.reset();
        m_state.reset();
        // The tests that read the desk's history need this unset.
        qunsetenv("QUIZMO_RESULTS_SERVER");
    }

    void theClassIsShownAndExported()
    {
        const QString folder = m_dir.filePath(QStringLiteral("exports"));
        // The folder has to exist, or the file dialog could not start in it.
        QVERIFY(QDir().mkpath(folder));
        // A file's path is given and its folder is remembered; old.csv itself is never made. Each
        // export below must then start in that folder.
        Remembered::rememberFolder(QStringLiteral("csv"), folder + QStringLiteral("/old.csv"));
        withWindow([&](ClassResultsWindow *window) {
            QVERIFY(window->windowTitle().startsWith(QStringLiteral("Class Results")));
            QVERIFY2(window->source->text().contains(QStringLiteral("this desk")),
                     qPrintable(window->source->text()));
            // Both tests of that title, told apart; the one run last chosen.
            QCOMPARE(window->testBox->count(), 2);
            // Ann's two runs, Ben's one and Cat's two make five; Eve's has another fingerprint and
            // is listed apart.
            QCOMPARE(window->testBox->currentText(),
                     QStringLiteral("Tables [aaaaaaaa] - 3 pupils, 5 runs"));
            QCOMPARE(window->testBox->itemText(1),
                     QStringLiteral("Tables [bbbbbbbb] - 1 pupil, 1 run"));

            // Pupils: Cat's stopped run counts here; Ben may need help.
            QTableWidget *pupils = window->pupilsTable;
            QCOMPARE(column(pupils, ClassResultsWindow::Pupil),
                     QStringList({ "Ann", "Ben", "Cat" }));
            // Cat's first run is the stopped one, with nothing right: 0.0. Ann's first has 2 of 4
            // marks: 50.0.
            QCOMPARE(column(pupils, ClassResultsWindow::First),
                     QStringList({ "50.0", "0.0", "0.0" }));
            // Ann's second run has all 4 marks, and Cat's finished one 2 of 4.
            QCOMPARE(column(pupils, ClassResultsWindow::Best),
                     QStringList({ "100.0", "0.0", "50.0" }));
            // Cat's 50.0 is not below the threshold of 50 and passes without a note; Ben's 0.0
            // does not.
            QCOMPARE(column(pupils, ClassResultsWindow::Note),
                     QStringList({ "", "may need help", "" }));
            // A higher threshold marks Cat too.
            window->helpThreshold->setValue(60);
            // With 60 as the threshold Cat's 50.0 falls below it. Ann's 100.0 still does not, and
            // her first run's 50.0 does not count against her.
            QCOMPARE(column(pupils, ClassResultsWindow::Note),
                     QStringList({ "", "may need help", "may need help" }));
            window->helpThreshold->setValue(50);
            QCOMPARE(exportInto(window, folder + QStringLiteral("/pupils.csv")), folder);
            // The last runs are those of minutes 10, 1 and 3. Runs and last percentage are columns
            // of their own, and the note is not exported.
            const QList<QStringList> pupilRows = {
                { "Pupil", "Runs", "First %", "Best %", "Last %", "Last run" },
                { "Ann", "2", "50.0", "100.0", "100.0", localText(at(10)) },
                { "Ben", "1", "0.0", "0.0", "0.0", localText(at(1)) },
                { "Cat", "2", "0.0", "50.0", "50.0", localText(at(3)) },
            };
            QFile pupilsFile(folder + QStringLiteral("/pupils.csv"));
            QTRY_VERIFY(pupilsFile.exists());
            QVERIFY(pupilsFile.open(QIODevice::ReadOnly));
            // Compared byte for byte with what Csv::document() makes of the same rows, so quoting
            // and line ends have to agree as well.
            QCOMPARE(pupilsFile.readAll(), Csv::document(pupilRows));

            // Questions, over each pupil's first finished run: nobody got
            // 7 x 8, so it is flagged, with why.
            clickTab(window, ClassResultsWindow::QuestionsTab);
            // Counted here are Ann's run of minute 0, Ben's, and Cat's of minute 3, since her
            // stopped one is passed over: 50, 0 and 50 percent. Mean 33.3, median 50.0, and SD,
            // dividing by n - 1, 28.9. Alpha from the marks: the questions' variances are 0, 1/3
            // and 1/3, the totals' 4/3, so 3/2 x (1 - 1/2) = 0.75. The standard error is 28.9 x
            // sqrt(1 - 0.75) = 14.4.
            QTableWidget *questions = window->questionsTable;
            QCOMPARE(column(questions, ClassResultsWindow::Flag),
                     QStringList({ "check this question", "", "" }));
            // The flag alone does not say what is wrong; the tooltip has to carry the figure that
            // raised it.
            QVERIFY2(questions->item(0, ClassResultsWindow::Flag)
                         ->toolTip()
                         .contains(QStringLiteral("facility 0.0 %")),
                     qPrintable(questions->item(0, ClassResultsWindow::Flag)->toolTip()));
            // Part marks on the labels: alpha, not KR-20; and a caution.
            QCOMPARE(window->testSummary->text(),
                     QStringLiteral("Whole test, over 3 runs: mean 33.3 %, median 50.0 %, "
                                    "SD 28.9; reliability: Cronbach's alpha 0.75; standard error "
                                    "of measurement 14.4 points. With only 3 pupils, one pupil "
                                    "more or less moves these figures a lot: read them as hints, "
                                    "not verdicts."));
            // The groups' figures are shown beside the discrimination.
            QHeaderView *header = questions->horizontalHeader();
            // The place on the screen is compared, not the column's number. The column is shown
            // beside the discrimination, while the CSV below still has it near the end.
            QCOMPARE(header->visualIndex(ClassResultsWindow::UpperGroup),
                     header->visualIndex(ClassResultsWindow::Discrimination) + 1);
            QVERIFY(window->guide->toPlainText().contains(QStringLiteral("Standard error")));
            // The chart may be absent, in which case the pointer is null and the tables are all
            // there is to check.
            if (window->chart) {
                QCOMPARE(window->chart->facilities().size(), 3);
                // The chart takes the same facility as the table: nobody was right on the first
                // question.
                QCOMPARE(window->chart->facilities()[0], 0.0);
            }
            QCOMPARE(exportInto(window, folder + QStringLiteral("/questions.csv")), folder);
            // The columns as they were, then the groups' and alpha's.
            const QList<QStringList> questionRows = {
                { "No.", "Question", "Kind", "Facility %", "SD", "Discrimination %",
                  "Random guess %", "Common wrong answers", "Flag", "Upper 27 %", "Lower 27 %",
                  "Upper - lower", "Alpha if left out" },
                { "1", "7 x 8?", "Direct", "0.0", "0.00", "-", "", "\"54\" (2), \"48\" (1)",
                  "check this question", "0.0", "0.0", "0.0", "1.00" },
                { "2", "Which is prime?", "Multiple choice", "66.7", "0.58", "100.0", "25.0", "",
                  "", "100.0", "0.0", "100.0", "0.00" },
                { "3", "Labels on tree.bmp", "Labelling", "33.3", "0.58", "100.0", "",
                  "label \"root\" (3)", "", "50.0", "0.0", "50.0", "0.00" },
            };
            // Some figures by hand: the labels have 1+0+1 of 6 marks, 33.3. One of four choices is
            // right, so a random guess gives 25.0. The first question has no spread, hence no
            // discrimination. Without it the alpha of the other two is 2 x (1 - 1/2) = 1.00;
            // without either of those, one question carries all the variance and it is 0.00.
            QFile questionsFile(folder + QStringLiteral("/questions.csv"));
            QTRY_VERIFY(questionsFile.exists());
            QVERIFY(questionsFile.open(QIODevice::ReadOnly));
            QCOMPARE(questionsFile.readAll(), Csv::document(questionRows));

            // Enter on the choice question opens its answers: the right one,
            // the wrong one Ben chose, and the two no one chose, counted.
            questions->setFocus();
            // Row 1 is the choice question, counted from 0.
            questions->setCurrentCell(1, ClassResultsWindow::Question);
            QTest::keyClick(questions, Qt::Key_Return);
            QCOMPARE(window->tabs->currentIndex(), int(ClassResultsWindow::ChoicesTab));
            QTableWidget *choices = window->choicesTable;
            // The answers to the first question take rows 0 to 2 (56, 54 and 48), so the second
            // question's begin at row 3.
            QCOMPARE(choices->currentRow(), 3);
            // The row's answer is kept as data in the number cell, apart from the text shown
            // there.
            QCOMPARE(choices->item(3, ClassResultsWindow::ChoiceNumber)->data(Qt::UserRole + 1),
                     QVariant(QStringLiteral("7")));
            // The caution about few pupils is given on this tab too.
            QVERIFY(window->choicesNote->text().contains(QStringLiteral("With only 3 pupils")));
            QCOMPARE(exportInto(window, folder + QStringLiteral("/choices.csv")), folder);
            // The right answer comes first, even if no one gave it, and wrong choices nobody took
            // share one row. Ann and Ben typed 54 with 50 and 0 percent on the test, a mean of
            // 25.0; Cat typed 48 with 50. The point-biserial sets giving an answer against the
            // test's percentage: 7 was chosen by the two with 50 and not by Ben with 0, hence
            // 1.00, and 4 by Ben alone, hence -1.00.
            const QList<QStringList> choiceRows = {
                { "No.", "Question", "Answer", "Right", "Pupils", "% of pupils",
                  "Their mean test %", "Point-biserial", "Note" },
                { "1", "7 x 8?", "56", "right", "0", "0.0", "", "", "chosen by no one" },
                { "1", "7 x 8?", "54", "", "2", "66.7", "25.0", "-0.50", "" },
                { "1", "7 x 8?", "48", "", "1", "33.3", "50.0", "0.50", "" },
                { "2", "Which is prime?", "7", "right", "2", "66.7", "50.0", "1.00", "" },
                { "2", "Which is prime?", "4", "", "1", "33.3", "0.0", "-1.00", "" },
                { "2", "Which is prime?", "(2 other choices)", "", "0", "0.0", "", "",
                  "chosen by no one" },
            };
            QFile choicesFile(folder + QStringLiteral("/choices.csv"));
            QTRY_VERIFY(choicesFile.exists());
            QVERIFY(choicesFile.open(QIODevice::ReadOnly));
            QCOMPARE(choicesFile.readAll(), Csv::document(choiceRows));
            // Back to the questions by a real click, as Enter had moved the window to the choices.
            clickTab(window, ClassResultsWindow::QuestionsTab);

            // Print... previews every tab in one document.
            const QString printed = window->printText();
            // One cell from each tab: Ben from the pupils, the flag from the questions, the
            // gathered row from the choices.
            QVERIFY(printed.contains(QStringLiteral("<td>Ben</td>")));
            QVERIFY(printed.contains(QStringLiteral("<td>check this question</td>")));
            QVERIFY(printed.contains(QStringLiteral("<td>(2 other choices)</td>")));
            bool previewed = false;
            // The class results window is modal itself, so it is passed along: the dialog awaited
            // is the one that opens over it.
            GuiTest::whenModal<QPrintPreviewDialog>(
                [&](QPrintPreviewDialog *preview) {
                    previewed = true;
                    preview->reject();
                },
                window);
            QTest::mouseClick(window->printButton, Qt::LeftButton);
            QTRY_VERIFY(previewed);

            // Each pupil's last run instead: everyone got something on 7 x 8.
            window->whichRuns->setCurrentIndex(1);
            // Now Ann's run of minute 10 counts: 1 of 3 on the first question, 2 of 3 on the
            // second, and 2+0+1 of 6 marks on the labels.
            QCOMPARE(column(questions, ClassResultsWindow::Facility),
                     QStringList({ "33.3", "66.7", "50.0" }));
            // With 33.3 the first question is no longer one that nobody got, and the flag goes.
            QCOMPARE(column(questions, ClassResultsWindow::Flag), QStringList({ "", "", "" }));

            // The test as it was before: one pupil is too few for a spread.
            window->testBox->setCurrentIndex(1);
            // Eve is the only pupil here. The cells say what is needed, where a number would mean
            // nothing.
            QCOMPARE(column(questions, ClassResultsWindow::Discrimination),
                     QStringList({ "needs 3 pupils", "needs 3 pupils", "needs 3 pupils" }));
            QCOMPARE(window->pupilsTable->rowCount(), 1);
        });
    }

    void figuresAndNamesInTheLanguage_data()
    {
        // The figures are the same in each row and only the decimal sign differs; the English row
        // shows what the others are translated from.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("facilities");
        QTest::addColumn<QString>("labelling");
        QTest::addRow("en") << "en" << QStringList { "0.0", "66.7", "33.3" }
                            << "Labels on tree.bmp";
        QTest::addRow("de") << "de" << QStringList { "0,0", "66,7", "33,3" }
                            << "Beschriftungen auf tree.bmp";
        QTest::addRow("fr") << "fr" << QStringList { "0,0", "66,7", "33,3" }
                            << "Étiquettes sur tree.bmp";
        QTest::addRow("es") << "es" << QStringList { "0,0", "66,7", "33,3" }
                            << "Etiquetas en tree.bmp";
    }

    void figuresAndNamesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, facilities);
        QFETCH(QString, labelling);
        // install() gives back the language it took, so a missing translation shows here and not
        // as a puzzling text later.
        QCOMPARE(Language::install(language), language);
        // A main window made in that language.
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));
        withWindow([&](ClassResultsWindow *window) {
            clickTab(window, ClassResultsWindow::QuestionsTab);
            QTableWidget *questions = window->questionsTable;
            // Facilities over the first finished runs, written with the language's own decimal
            // sign.
            QCOMPARE(column(questions, ClassResultsWindow::Facility), facilities);
            // The labelling question has no text of its own, so the program makes its name and has
            // to translate it. The texts of the other two come from the test.
            QCOMPARE(questions->item(2, ClassResultsWindow::Question)->text(), labelling);
            // The third facility serves as the expected mean as well: both happen to be 33.3 for
            // this class.
            QVERIFY2(window->testSummary->text().contains(facilities[2]),
                     qPrintable(window->testSummary->text()));
        });
        // The language holds for the whole program, and the tests that follow compare English
        // texts.
        Language::install(QStringLiteral("en"));
    }

    void sortingAndOpeningAPupil()
    {
        withWindow([&](ClassResultsWindow *window) {
            QTableWidget *pupils = window->pupilsTable;
            // Sorted by the best percentage, best first (a second click).
            QHeaderView *header = pupils->horizontalHeader();
            // Eight pixels inside the column's left edge, at half the header's height. The
            // position is in the viewport's coordinates, so the clicks go to the viewport.
            const QPoint best(header->sectionViewportPosition(ClassResultsWindow::Best) + 8,
                              header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
            // Rising by the best percentage: 0.0, 50.0, 100.0. Compared as text, 100.0 would come
            // before 50.0 and Ann before Cat, so this order shows that numbers are compared.
            QCOMPARE(column(pupils, ClassResultsWindow::Pupil),
                     QStringList({ "Ben", "Cat", "Ann" }));
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
            QCOMPARE(column(pupils, ClassResultsWindow::Pupil),
                     QStringList({ "Ann", "Cat", "Ben" }));
            // The notes have moved along with their pupils' rows.
            QCOMPARE(column(pupils, ClassResultsWindow::Note),
                     QStringList({ "", "", "may need help" }));

            // Enter on Cat opens her runs in Review, her last one shown.
            pupils->setFocus();
            // Row 1 is Cat only in the sorted table; before the sorting it was Ben. The pupil
            // opened has to be taken from the row as shown.
            pupils->setCurrentCell(1, ClassResultsWindow::Pupil);
            bool reviewed = false;
            // Review opens over a window that is modal already, so that window is passed along
            // here as well.
            GuiTest::whenModal<ReviewWindow>(
                [&](ReviewWindow *review) {
                    reviewed = true;
                    QCOMPARE(review->pupil->text(), QStringLiteral("Pupil: Cat"));
                    // Both of Cat's runs are offered, the stopped one first; index 1 is the later,
                    // finished one.
                    QCOMPARE(review->runBox->count(), 2);
                    QCOMPARE(review->runBox->currentIndex(), 1);
                    // Retrying is not offered when a teacher looks at a pupil's run.
                    QVERIFY(!review->retryButton->isVisible());
                    QVERIFY(review->answers->rowCount() >= 3);
                    review->runBox->setCurrentIndex(0); // the stopped one
                    QCOMPARE(review->ending->text(),
                             QStringLiteral("The run was stopped after 1 question."));
                    // Closes Review alone; the check at the end finds the class results window
                    // active again.
                    QTest::mouseClick(review->closeButton, Qt::LeftButton);
                },
                window);
            // Pressed only after the callback is in place, because the key opens Review in a modal
            // loop.
            QTest::keyClick(pupils, Qt::Key_Return);
            QTRY_VERIFY(reviewed);
            // The window is still open, for the next pupil.
            QTRY_COMPARE(QApplication::activeModalWidget(), window);
        });
    }

    void theSchoolsServerIsReadAndMayGoAway()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // A database of its own, so its rows cannot mix with those of the lesson test.
        const QString dbname = QStringLiteral("quizmo_classwindow");
        QString error;
        QVERIFY2(ServerTest::freshDatabase(dbname, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(dbname, &error), qPrintable(error));
        // A login belongs to the whole PostgreSQL server and outlives the database, so it is
        // dropped before it is made. The setup above has to come first, as it brings the
        // quizmo_teacher role.
        QVERIFY2(ServerTest::exec(dbname,
                                  { QStringLiteral("DROP ROLE IF EXISTS teacher_win"),
                                    QStringLiteral("CREATE ROLE teacher_win LOGIN PASSWORD"
                                                   " 'teacher-win' IN ROLE quizmo_teacher") },
                                  &error),
                 qPrintable(error));
        {
            // Filled through the administrator's login; the window later reads as the teacher. The
            // block ends this connection before the server is stopped.
            ServerStore server(ServerTest::admin(dbname));
            const QList<StoredRun> runs = theClass();
            // Eve's run and both of Ann's. Ben and Cat stay on the desk only, so a window that
            // read the desk's history would show three pupils for the test.
            for (const StoredRun &run : runs.mid(0, 3))
                QVERIFY2(server.send(run, &error) == ServerStore::Sent::Stored, qPrintable(error));
        }
        const QString passFile = ServerTest::passFile(
            m_dir.path(), { { QStringLiteral("teacher_win"), QStringLiteral("teacher-win") } });
        qputenv("QUIZMO_RESULTS_SERVER",
                ServerTest::as(QStringLiteral("teacher_win"), dbname, passFile).toUtf8());
        // The form from init() began without a server; a new one reads the setting just made.
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));

        // Outside the callback, so that it covers the whole time the server may be down.
        ServerTest::Restarter restart;
        withWindow([&](ClassResultsWindow *window) {
            QVERIFY2(window->source->text().contains(QStringLiteral("school's server")),
                     qPrintable(window->source->text()));
            QVERIFY(window->windowTitle().contains(QStringLiteral("server")));
            // What the server holds, not this desk's history.
            QCOMPARE(window->testBox->currentText(),
                     QStringLiteral("Tables [aaaaaaaa] - 1 pupil, 2 runs"));

            // In immediate mode PostgreSQL ends its processes at once and does not wait for
            // clients, so the window's connection breaks as in a crash.
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop"), QStringLiteral("-m"),
                                         QStringLiteral("immediate") },
                                       &error),
                     qPrintable(error));
            restart.stopped = true;
            QString said;
            // Must be ready before the choice changes, since the message blocks until it is
            // answered.
            GuiTest::answerMessage(&said, window);
            // A changed choice makes the window read the runs again. Setting the index it already
            // has would give no signal, so the steps below go back and forth between 1 and 0.
            window->whichRuns->setCurrentIndex(1);
            QTRY_VERIFY(said.startsWith(QStringLiteral("Quizmo could not read the runs.")));
            QVERIFY(window->isVisible());
            QVERIFY(window->source->text().startsWith(QStringLiteral("The runs cannot be read")));
            // The password must not come through with the server's error.
            QVERIFY(!window->source->text().contains(QStringLiteral("teacher-win")));

            // Back again: the next choice reads it anew.
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
            restart.stopped = false;
            // The same window goes on: it has to connect anew by itself once the server is back.
            window->whichRuns->setCurrentIndex(0);
            QVERIFY2(window->source->text().contains(QStringLiteral("school's server")),
                     qPrintable(window->source->text()));
            QVERIFY(window->reload());
            // Ann is the only pupil the server has for this test.
            QCOMPARE(window->pupilsTable->rowCount(), 1);

            // A server that stops answering altogether: the window goes on
            // (its events are handled while it waits), then says so.
            {
                ServerTest::Freezer frozen;
                // With no server process held, the wait below would prove nothing.
                QVERIFY(!frozen.pids.isEmpty());
                // Declared before the timer, so that it outlives the timer that counts into it.
                // The timer can fire only while events are handled, which makes the count a
                // measure of whether the window stayed alive.
                int ticks = 0;
                QTimer ticking;
                connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
                ticking.start(100);
                // Emptied, because the wait below is for any text and the earlier message would
                // satisfy it.
                said.clear();
                GuiTest::answerMessage(&said, window);
                QElapsedTimer took;
                took.start();
                window->whichRuns->setCurrentIndex(1);
                QTRY_VERIFY(!said.isEmpty());
                QVERIFY2(said.contains(QStringLiteral("did not answer within")), qPrintable(said));
                // Up to 4 seconds over the window's own patience are allowed for giving up and
                // showing the message.
                QVERIFY2(took.elapsed() < ClassResultsWindow::ServerPatience + 4000,
                         qPrintable(QString::number(took.elapsed())));
                // At one tick every 100 ms the full wait would give ServerPatience / 100 ticks,
                // and more than half are asked for. With a patience of 10000 ms, say, that is more
                // than 50 out of 100.
                QVERIFY2(ticks > ClassResultsWindow::ServerPatience / 100 / 2,
                         qPrintable(QString::number(ticks)));
                QVERIFY(window->isVisible());
            }
            // Answering again: the next choice reads it.
            window->whichRuns->setCurrentIndex(0);
            // Each try of the macro calls reload() again until one succeeds, which allows the
            // server a moment to recover.
            QTRY_VERIFY(window->reload());
            QCOMPARE(window->pupilsTable->rowCount(), 1);
        });
    }

    // A lesson given through the school's server is a test of its own in
    // the list, named by its class and time, its pupils as the server
    // marked them; the practice runs of the same test stay apart.
    void aLessonIsATestOfItsOwn()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString dbname = QStringLiteral("quizmo_classlesson");
        QString error;
        QVERIFY2(ServerTest::freshDatabase(dbname, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(dbname, &error), qPrintable(error));
        // The teacher's login hands the lesson out and closes it; the desk's login joins and
        // answers for the pupils.
        QVERIFY2(ServerTest::exec(dbname,
                                  { QStringLiteral("DROP ROLE IF EXISTS teacher_lesson"),
                                    QStringLiteral("DROP ROLE IF EXISTS desk_lesson"),
                                    QStringLiteral("CREATE ROLE teacher_lesson LOGIN PASSWORD"
                                                   " 'teacher-lesson' IN ROLE quizmo_teacher"),
                                    QStringLiteral("CREATE ROLE desk_lesson LOGIN PASSWORD"
                                                   " 'desk-lesson' IN ROLE quizmo_desk") },
                                  &error),
                 qPrintable(error));
        {
            ServerStore server(ServerTest::admin(dbname));
            const QList<StoredRun> runs = theClass();
            // The same three runs as in the test before: practice runs of the test that is then
            // given as a lesson.
            for (const StoredRun &run : runs.mid(0, 3))
                QVERIFY2(server.send(run, &error) == ServerStore::Sent::Stored, qPrintable(error));
        }
        // One password file serves both logins.
        const QString passFile = ServerTest::passFile(
            m_dir.path(),
            { { QStringLiteral("teacher_lesson"), QStringLiteral("teacher-lesson") },
              { QStringLiteral("desk_lesson"), QStringLiteral("desk-lesson") } });
        const QString teacher = ServerTest::as(QStringLiteral("teacher_lesson"), dbname, passFile);

        // The same test handed out to 7B; Dan gets 3 of 4, Eve nothing.
        Question sum;
        // The kind is left at its default, a question with a typed answer.
        sum.text = QStringLiteral("7 x 8?");
        sum.answer = QStringLiteral("56");
        Question prime;
        prime.kind = QuestionKind::Choice;
        prime.text = QStringLiteral("Which is prime?");
        prime.choices = { QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("9"),
                          QStringLiteral("15") };
        // Counted from 0, so 7 is right. Dan's choice of 1 below is right and Eve's 0 is wrong.
        prime.rightChoice = 1;
        // The helper makes a question together with an answer; only the question is wanted, so no
        // labels are given.
        Question tree = labels(QStringLiteral("tree.bmp"),
                               { QStringLiteral("leaf"), QStringLiteral("root") }, {})
                            .question;
        LessonServer lessons(teacher);
        // Filled in by handOut(), and needed to join the lesson, to close it and so to have it in
        // the list.
        qint64 lesson = 0;
        // The fingerprint is that of Ann's practice runs, on purpose: the window has to keep the
        // lesson apart although the test is the same.
        QCOMPARE(lessons.handOut(QStringLiteral("Tables"), QStringLiteral("7B"),
                                 QStringLiteral("aaaaaaaaaaaaaaaa"), { sum, prime, tree }, {},
                                 &lesson, &error),
                 LessonServer::Result::Done);
        {
            // A second connection with the desk's rights, ended with the block before the lesson
            // is closed.
            LessonServer desk(ServerTest::as(QStringLiteral("desk_lesson"), dbname, passFile));
            // Pupil, typed answer, index chosen, labels. Dan has 1+1+1 = 3 of 4 marks, Eve none.
            const QList<std::tuple<QString, QString, int, QStringList>> pupils = {
                { QStringLiteral("Dan"),
                  QStringLiteral("56"),
                  1,
                  { QStringLiteral("leaf"), QStringLiteral("stem") } },
                { QStringLiteral("Eve"),
                  QStringLiteral("54"),
                  0,
                  { QStringLiteral("x"), QStringLiteral("y") } },
            };
            for (const auto &[pupil, typed, chosen, labelled] : pupils) {
                // join() fills in the attempt, and each answer has to show both its number and its
                // secret.
                LessonAttempt attempt;
                QCOMPARE(desk.join(lesson, pupil, &attempt, &error), LessonServer::Result::Done);
                // In the order of the questions handed out, because only the place in the list
                // ties an answer to its question.
                const QList<GivenAnswer> given
                    = { GivenAnswer::typed(typed), GivenAnswer::choice(chosen),
                        GivenAnswer::labelTexts(labelled) };
                for (int i = 0; i < given.size(); ++i) {
                    Verdict verdict;
                    // The server counts questions from 1 and the list from 0, hence i + 1. The
                    // verdict is not looked at here; the marks are checked in the window.
                    QCOMPARE(
                        desk.answer(attempt.id, attempt.secret, i + 1, given[i], &verdict, &error),
                        LessonServer::Result::Done);
                }
            }
        }
        // Closed before the window opens, so the lesson is over and its results stand.
        QCOMPARE(lessons.close(lesson, &error), LessonServer::Result::Done);
        // The server sets this time, and it is part of the lesson's name in the list, so it is
        // read back to build the expected text.
        const QDateTime handedOut
            = ServerTest::value(dbname, QStringLiteral("SELECT handed_out_at FROM lessons"))
                  .toDateTime();
        QVERIFY(handedOut.isValid());

        qputenv("QUIZMO_RESULTS_SERVER", teacher.toUtf8());
        // A new session, reading as the teacher.
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));
        withWindow([&](ClassResultsWindow *window) {
            // The lesson ended last: listed first, and chosen.
            QCOMPARE(window->testBox->count(), 3);
            // Written in local time with the program's default locale, as the list does. There are
            // no runs to count in a lesson's name, just its pupils.
            QCOMPARE(window->testBox->currentText(),
                     QStringLiteral("Tables \u2014 7B, %1 - 2 pupils")
                         .arg(QLocale().toString(handedOut.toLocalTime(),
                                                 QStringLiteral("d MMM yyyy HH:mm"))));
            // Ann's practice runs keep an entry of their own, unchanged by the lesson; Eve's run
            // under the other fingerprint is the third.
            QCOMPARE(window->testBox->itemText(1),
                     QStringLiteral("Tables [aaaaaaaa] - 1 pupil, 2 runs"));
            QTableWidget *pupils = window->pupilsTable;
            // This Eve is the pupil who joined the lesson; her practice run belongs to another
            // entry.
            QCOMPARE(column(pupils, ClassResultsWindow::Pupil), QStringList({ "Dan", "Eve" }));
            // 3 of 4 marks is 75.0.
            QCOMPARE(column(pupils, ClassResultsWindow::Best), QStringList({ "75.0", "0.0" }));
            clickTab(window, ClassResultsWindow::QuestionsTab);
            QCOMPARE(column(window->questionsTable, ClassResultsWindow::Question),
                     QStringList({ "7 x 8?", "Which is prime?", "Labels on tree.bmp" }));
            // One of two pupils was right on each of the first two questions; on the labels 1 of 4
            // marks was gained, 25.0.
            QCOMPARE(column(window->questionsTable, ClassResultsWindow::Facility),
                     QStringList({ "50.0", "50.0", "25.0" }));

            // The practice runs, as before the lesson.
            window->testBox->setCurrentIndex(1);
            QTRY_COMPARE(column(pupils, ClassResultsWindow::Pupil), QStringList({ "Ann" }));
            // The better of Ann's two practice runs, with no trace of the lesson's marks.
            QCOMPARE(column(pupils, ClassResultsWindow::Best), QStringList({ "100.0" }));
        });
    }
};

// Makes the QApplication and calls the slots, with init() and cleanup() around each test and each
// data row.
QTEST_MAIN(TestClassResultsWindow)
#include "tst_classresultswindow.moc"
