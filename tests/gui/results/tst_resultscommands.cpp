#include "support/coretest.h"
#include "support/guitest.h"

#include "core/appendquestion.h"
#include "gui/mainwindow/startup.h"

#include "gui/results/answertable.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "results/resultsstore.h"
#include "support/resultstesting.h"

#include <QLabel>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include <csignal>

using namespace GuiTest;

using namespace ResultsTest;

// Tools > Review Last Run... and Tools > Results... on the main window, and
// each ended run stored in the results history.
class TestResultsCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    QString m_data; // this test's XDG_DATA_HOME

    // Opens the Tools menu and tells which of its items are shown.
    QStringList toolsItems()
    {
        QStringList shown;
        GuiTest::clickMenuBar(*m_form, item(*m_form, "toolsMenu"));
        if (!menu(*m_form, "toolsMenu")->isVisible())
            return { QStringLiteral("(no menu)") };
        for (QAction *action : menu(*m_form, "toolsMenu")->actions()) {
            // The results items only; the menu holds other tools too.
            if (action->isVisible()
                && (action == item(*m_form, "reviewLastRun")
                    || action == item(*m_form, "showResults")))
                shown << action->text();
        }
        menu(*m_form, "toolsMenu")->close();
        return shown;
    }

    // Appends direct questions whose answers are "a1", "a2"...
    void addQuestions(int count)
    {
        for (int i = 1; i <= count; ++i)
            GuiTest::addDirect(*m_state, QStringLiteral("Question %1?").arg(i),
                               QStringLiteral("a%1").arg(i));
    }

    // A real run of the test: Run Test, `answers` typed into the questions
    // in turn, then Stop Test unless the run has ended by itself. The
    // summary and any message are answered by `boxes`, or here.
    void takeRun(const QStringList &answers, bool stop, GuiTest::BoxAnswerer *boxes = nullptr)
    {
        std::unique_ptr<GuiTest::BoxAnswerer> own;
        if (!boxes) {
            own = std::make_unique<GuiTest::BoxAnswerer>();
            boxes = own.get();
        }
        const qsizetype before = boxes->summaries().size();
        GuiTest::clickMenuBar(*m_form, item(*m_form, "StartTest"));
        for (const QString &answer : answers)
            GuiTest::answer(*m_form, answer);
        if (stop)
            GuiTest::clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        QTRY_COMPARE(m_form->commandState(), CommandState::Editing);
        QTRY_COMPARE(boxes->summaries().size(), before + 1);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    // The history file made unreadable: the next run stored sets it aside,
    // starts a new one and has that to report.
    void damageHistory()
    {
        QVERIFY(QDir().mkpath(m_data + QStringLiteral("/Quizmo")));
        QVERIFY(CoreTest::putFile(m_data + QStringLiteral("/Quizmo/results.sqlite"),
                                  QByteArray("Not a history at all.\n").repeated(100)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setProgramNames();
        // Before any test sets a folder of its own, the program already has
        // a temporary one (support/privatehome.cpp): never the user's.
        const QString history = ResultsStore::defaultPath();
        QVERIFY2(history.startsWith(QDir::tempPath() + QStringLiteral("/quizmo-test-")),
                 qPrintable(history));
    }

    void init()
    {
        static int count = 0;
        m_data = m_dir.filePath(QStringLiteral("data%1").arg(++count));
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));
        GuiTest::quickPause(*m_form);
    }

    void cleanup()
    {
        m_form.reset();
        m_state.reset();
    }

    void reviewIsOfferedOnceARunHasEnded()
    {
        QCOMPARE(toolsItems(), QStringList({ "Re&sults..." }));
        addQuestions(4);
        takeRun({ "a1", "x", "a3" }, true);
        QCOMPARE(toolsItems(), QStringList({ "&Review Last Run...", "Re&sults..." }));

        bool shown = false;
        GuiTest::whenModal<ReviewWindow>([&](ReviewWindow *review) {
            shown = true;
            QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
            QCOMPARE(review->answers->rowCount(), 3);
            QCOMPARE(review->ending->text(),
                     QStringLiteral("The run was stopped after 3 questions."));
            QTest::keyClick(review->answers, Qt::Key_Escape);
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"),
                                item(*m_form, "reviewLastRun"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void reviewIsWithdrawnWhenTheTestChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addRow("File > New") << "new";
        QTest::addRow("a question added") << "edit";
    }

    void reviewIsWithdrawnWhenTheTestChanges()
    {
        QFETCH(QString, change);
        addQuestions(1);
        takeRun({ "a1" }, false);
        QVERIFY(item(*m_form, "reviewLastRun")->isVisible());
        if (change == u"new") {
            m_state->setModified(false); // as saved: New asks nothing first
            item(*m_form, "newtest")->trigger();
        } else
            GuiTest::addDirect(*m_state, QStringLiteral("Sea?"), QStringLiteral("blue"));
        QCOMPARE(toolsItems(), QStringList({ "Re&sults..." }));
        QVERIFY(!item(*m_form, "reviewLastRun")->isVisible());
    }

    void eachEndedRunIsStored()
    {
        m_state->HasFile = true;
        m_state->FilePath = QStringLiteral("nature.tst");
        addQuestions(3);
        GuiTest::BoxAnswerer boxes;
        takeRun({ "a1" }, true, &boxes);
        // The last run before the retry missed question 2.
        takeRun({ "a1", "x", "a3" }, false, &boxes);
        // Retry Missed Questions, from the Review window.
        GuiTest::whenModal<ReviewWindow>(
            [](ReviewWindow *review) { QTest::mouseClick(review->retryButton, Qt::LeftButton); });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"),
                                item(*m_form, "reviewLastRun"));
        QTRY_VERIFY(Text2(*m_form)->isVisible());
        GuiTest::answer(*m_form, QStringLiteral("a2"));
        QTRY_COMPARE(m_form->commandState(), CommandState::Editing);
        QTRY_COMPARE(boxes.names(), QStringList({ "summary", "summary", "summary" }));
        const QList<StoredRun> runs = ResultsTest::storedRuns();
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[2].title, QStringLiteral("nature"));
        QCOMPARE(runs[2].retry, true);
        QCOMPARE(runs[1].retry, false);
        QCOMPARE(runs[0].title, QStringLiteral("nature"));
        QCOMPARE(runs[0].file, QFileInfo(QStringLiteral("nature.tst")).absoluteFilePath());
        QCOMPARE(runs[0].score, 1);
        QCOMPARE(runs[0].finished, false);
        QCOMPARE(runs[1].score, 2);
        QCOMPARE(runs[1].finished, true);
        QVERIFY(QFileInfo::exists(m_data + QStringLiteral("/Quizmo/results.sqlite")));

        // Tools > Results... shows them.
        int rows = -1;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            rows = results->runsView->model()->rowCount();
            QTest::mouseClick(results->closeButton, Qt::LeftButton);
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "showResults"));
        QTRY_COMPARE(rows, 3);
    }

    void anUnwritableHistoryIsReportedOnceAndNothingIsLost()
    {
        // The data folder is a regular file: no history can be made there.
        QVERIFY(CoreTest::putFile(m_data, "not a folder"));
        addQuestions(1);
        GuiTest::BoxAnswerer boxes;
        takeRun({ "a1" }, false, &boxes);
        QTRY_COMPARE(boxes.boxes.size(), 2);
        QCOMPARE(boxes.titles(), QStringList({ "MARKS!!", "Results History" }));
        const QString said = boxes.texts().last();
        QVERIFY2(said.contains(
                     QDir::toNativeSeparators(m_data + QStringLiteral("/Quizmo/results.sqlite"))),
                 qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(m_data)), qPrintable(said));
        // The run can still be reviewed.
        QVERIFY(item(*m_form, "reviewLastRun")->isVisible());

        takeRun({ "a1" }, false, &boxes);
        QTest::qWait(100);
        QCOMPARE(boxes.names(),
                 QStringList({ "summary", "historyNotStored", "summary" })); // said once

        QVERIFY(QFile::remove(m_data));
        takeRun({ "a1" }, false, &boxes);
        QCOMPARE(boxes.boxes.size(), 4);
        QCOMPARE(ResultsTest::storedRuns().size(), 3);
    }

    // The run is in the history while its summary is still up: a crash, a
    // kill or a logout then loses nothing.
    void theRunIsStoredBeforeTheSummaryShows()
    {
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        int storedWhileSummaryUp = -1;
        GuiTest::whenModal<QMessageBox>([&](QMessageBox *summary) {
            QCOMPARE(summary->objectName(), QStringLiteral("summary"));
            storedWhileSummaryUp = int(ResultsTest::storedRuns().size());
            summary->button(QMessageBox::Ok)->click();
        });
        item(*m_form, "StartTest")->trigger();
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QTRY_COMPARE(storedWhileSummaryUp, 1);
        QCOMPARE(ResultsTest::storedRuns().constFirst().score, 1);
    }

    // A test with no questions asks nothing: its 0 of 0 is no run to keep.
    void anEmptyRunIsNotStored()
    {
        GuiTest::BoxAnswerer boxes;
        item(*m_form, "StartTest")->trigger();
        QTRY_COMPARE(boxes.boxes.size(), 1); // the summary
        QCOMPARE(ResultsTest::storedRuns().size(), 0);
        QVERIFY(!item(*m_form, "reviewLastRun")->isVisible());
    }

    // However a run ends, it goes the one way: stored in the history,
    // offered by Review Last Run..., and what storing had to say reported
    // (here, the damaged history set aside): aloud, or only logged when the
    // program is being ended from outside and nobody may be there to read it.
    void everyEndingStoresAndReports_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QStringList>("boxes");
        const QString aside = QStringLiteral("historySetAside");
        const QString summary = QStringLiteral("summary");
        QTest::addRow("past the last question") << "last" << true << QStringList { summary, aside };
        QTest::addRow("Stop Test") << "stop" << false << QStringList { summary, aside };
        QTest::addRow("a picture that cannot be loaded")
            << "picture" << true << QStringList { "runPictureError", summary, aside };
        QTest::addRow("the window closed") << "close" << false << QStringList { aside };
        QTest::addRow("SIGTERM (a logout)") << "sigterm" << false << QStringList();
        QTest::addRow("SIGHUP") << "sighup" << false << QStringList();
    }

    void everyEndingStoresAndReports()
    {
        QFETCH(QString, how);
        QFETCH(bool, finished);
        QFETCH(QStringList, boxes);
        damageHistory();
        addQuestions(1);
        if (how == u"picture") {
            Question labelling;
            labelling.kind = QuestionKind::Labelling;
            labelling.picturePath = m_dir.filePath(QStringLiteral("gone.png"));
            QVERIFY(appendQuestion(*m_state, labelling));
        } else {
            addQuestions(2);
        }
        m_state->setModified(false); // as saved: closing asks nothing first

        GuiTest::BoxAnswerer answerer;
        GuiTest::clickMenuBar(*m_form, item(*m_form, "StartTest"));
        GuiTest::answer(*m_form, QStringLiteral("a1"));
        if (how == u"last") {
            // The test is Question 1, Question 1 again and Question 2.
            GuiTest::answer(*m_form, QStringLiteral("a1"));
            GuiTest::answer(*m_form, QStringLiteral("x"));
        } else if (how == u"stop") {
            GuiTest::clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        } else if (how == u"close" || how.startsWith(u"sig")) {
            // These end the program: its event loop runs, as in the program,
            // until they have it end.
            if (how != u"close")
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression(QStringLiteral("was damaged")));
            QTimer failsafe;
            failsafe.setSingleShot(true);
            connect(&failsafe, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
            failsafe.start(10000);
            QTimer::singleShot(0, m_form.get(), [this, how] {
                if (how == u"close") {
                    m_form->close();
                } else {
                    Startup::endOnSignals(*m_form);
                    ::raise(how == u"sigterm" ? SIGTERM : SIGHUP);
                }
            });
            QCOMPARE(QCoreApplication::exec(), 0);
        }
        QTRY_COMPARE(m_form->commandState(), CommandState::Editing);
        QTRY_COMPARE(answerer.names(), boxes);

        const QList<StoredRun> runs = ResultsTest::storedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].finished, finished);
        QCOMPARE(runs[0].score, how == u"last" ? 2 : 1);
        QVERIFY(item(*m_form, "reviewLastRun")->isVisible());
    }

    // Closing the window during a run keeps the run, as stopped.
    void closingDuringARunKeepsTheRun()
    {
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of Italy?"), QStringLiteral("rome"));
        m_state->setModified(false); // as saved: closing asks nothing first
        item(*m_form, "StartTest")->trigger();
        // One question answered, the next one up: a run that asked nothing
        // would not be kept at all.
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QVERIFY(Text2(*m_form)->isVisible());
        m_form->close();
        QVERIFY(item(*m_form, "reviewLastRun")->isVisible());
        const QList<StoredRun> runs = ResultsTest::storedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].finished, false);
        QCOMPARE(runs[0].score, 1);
    }
};

QTEST_MAIN(TestResultsCommands)
#include "tst_resultscommands.moc"
