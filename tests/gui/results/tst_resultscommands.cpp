#include "support/coretest.h"
#include "support/guitest.h"

#include "gui/results/answertable.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "results/resultsstore.h"
#include "support/resultstesting.h"

#include <QLabel>
#include <QTableView>
#include <QTest>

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
        GuiTest::clickMenuBar(*m_form, m_form->toolsMenuAction);
        if (!m_form->toolsMenu->isVisible())
            return { QStringLiteral("(no menu)") };
        for (QAction *action : m_form->toolsMenu->actions()) {
            // The results items only; the menu holds other tools too.
            if (action->isVisible()
                && (action == m_form->reviewLastRun || action == m_form->showResults))
                shown << action->text();
        }
        m_form->toolsMenu->close();
        return shown;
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
    }

    void cleanup()
    {
        m_form.reset();
        m_state.reset();
    }

    void reviewIsOfferedOnceARunHasEnded()
    {
        QCOMPARE(toolsItems(), QStringList({ "Re&sults..." }));
        GuiTest::addDirect(*m_state, QStringLiteral("Sky?"), QStringLiteral("blue"));
        m_form->runEnded(mixedRun(false));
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
        GuiTest::chooseFromMenu(*m_form, m_form->toolsMenu, m_form->reviewLastRun);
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
        GuiTest::addDirect(*m_state, QStringLiteral("Sky?"), QStringLiteral("blue"));
        m_form->runEnded(mixedRun());
        QVERIFY(m_form->hasLastRun());
        if (change == u"new") {
            m_state->setModified(false); // as saved: New asks nothing first
            m_form->newtest->trigger();
        } else
            GuiTest::addDirect(*m_state, QStringLiteral("Sea?"), QStringLiteral("blue"));
        QCOMPARE(toolsItems(), QStringList({ "Re&sults..." }));
        QVERIFY(!m_form->hasLastRun());
    }

    void eachEndedRunIsStored()
    {
        m_state->HasFile = true;
        m_state->FilePath = QStringLiteral("nature.tst");
        GuiTest::BoxAnswerer boxes;
        m_form->runEnded(mixedRun());
        m_form->runEnded(run(
            { direct(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("a")) }, false, 3));
        m_form->runEnded(
            run({ direct(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("a")) }, true),
            true); // Retry Missed Questions
        QVERIFY(boxes.boxes.isEmpty()); // nothing to say when all is well
        const QList<StoredRun> runs = ResultsTest::storedRuns();
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[2].title, QStringLiteral("nature"));
        QCOMPARE(runs[2].retry, true);
        QCOMPARE(runs[1].retry, false);
        QCOMPARE(runs[0].title, QStringLiteral("nature"));
        QCOMPARE(runs[0].file, QFileInfo(QStringLiteral("nature.tst")).absoluteFilePath());
        QCOMPARE(runs[0].score, 3);
        QCOMPARE(runs[1].finished, false);
        QVERIFY(QFileInfo::exists(m_data + QStringLiteral("/Quizmo/results.sqlite")));

        // Tools > Results... shows them.
        int rows = -1;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            rows = results->runsView->model()->rowCount();
            QTest::mouseClick(results->closeButton, Qt::LeftButton);
        });
        GuiTest::chooseFromMenu(*m_form, m_form->toolsMenu, m_form->showResults);
        QTRY_COMPARE(rows, 3);
    }

    void anUnwritableHistoryIsReportedOnceAndNothingIsLost()
    {
        // The data folder is a regular file: no history can be made there.
        QVERIFY(CoreTest::putFile(m_data, "not a folder"));
        GuiTest::BoxAnswerer boxes;
        m_form->runEnded(mixedRun());
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.titles(), QStringList({ "Results History" }));
        const QString said = boxes.texts().first();
        QVERIFY2(said.contains(
                     QDir::toNativeSeparators(m_data + QStringLiteral("/Quizmo/results.sqlite"))),
                 qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(m_data)), qPrintable(said));
        // The run can still be reviewed.
        QVERIFY(m_form->hasLastRun());

        m_form->runEnded(mixedRun());
        QTest::qWait(100);
        QCOMPARE(boxes.boxes.size(), 1); // said once

        QVERIFY(QFile::remove(m_data));
        m_form->runEnded(
            run({ direct(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("a")) }, true));
        QCOMPARE(boxes.boxes.size(), 1);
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
        m_form->StartTest->trigger();
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QTRY_COMPARE(storedWhileSummaryUp, 1);
        QCOMPARE(ResultsTest::storedRuns().constFirst().score, 1);
    }

    // A test with no questions asks nothing: its 0 of 0 is no run to keep.
    void anEmptyRunIsNotStored()
    {
        GuiTest::BoxAnswerer boxes;
        m_form->StartTest->trigger();
        QTRY_COMPARE(boxes.boxes.size(), 1); // the summary
        QCOMPARE(ResultsTest::storedRuns().size(), 0);
        QVERIFY(!m_form->hasLastRun());
    }

    // Closing the window during a run keeps the run, as stopped.
    void closingDuringARunKeepsTheRun()
    {
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of Italy?"), QStringLiteral("rome"));
        m_state->setModified(false); // as saved: closing asks nothing first
        m_form->StartTest->trigger();
        // One question answered, the next one up: a run that asked nothing
        // would not be kept at all.
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QVERIFY(m_form->Text2->isVisible());
        m_form->close();
        const QList<StoredRun> runs = ResultsTest::storedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].finished, false);
        QCOMPARE(runs[0].score, 1);
    }
};

QTEST_MAIN(TestResultsCommands)
#include "tst_resultscommands.moc"
