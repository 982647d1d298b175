/*
 * Drives the results window against a history kept in a temporary folder and compares its table,
 * test filter, chart, answers and CSV export with the runs put in. Before each test function a new
 * store is filled with the same seven runs, and the expected texts, row numbers and filter
 * positions follow from that list, so adding or moving a run there shifts them. A test builds a
 * window on the store, calls reload() to fill it, and shows it before sending clicks or keys. The
 * static helpers read the table through the view's model and the chart through its series, and so
 * see the rows after filtering and sorting.
 */
#include "support/coretest.h"
#include "support/guitest.h"

#include "gui/results/answertable.h"
#include "gui/results/percentchart.h"
#include "gui/results/resultswindow.h"
#include "gui/results/runtablemodel.h"
#include "results/resultsstore.h"
#include "support/resultstesting.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <ctime>

using namespace ResultsTest;

// Qt Test makes one object of this class, runs initTestCase() once, then puts init() and cleanup()
// around each test function and each data row. The folder therefore serves the whole class, while
// the store is replaced every time.
class TestResultsWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The windows under test are locals built on this store, so they are gone by the time
    // cleanup() resets it.
    std::unique_ptr<ResultsStore> m_store;

    // The minute counts from 2026-03-01 09:00 UTC, so 25 is shown as 09:25:00. A failed QVERIFY
    // returns from this helper alone, not from its caller, but the failure is recorded, and after
    // one in init() Qt Test skips the test function.
    void add(const Transcript &transcript, const QString &title, const QString &file, int minute,
             bool retry = false, const QString &pupil = {})
    {
        StoredRun stored = StoredRun::fromTranscript(transcript, title, file, at(minute), retry);
        stored.pupil = pupil;
        QVERIFY(m_store->store(stored).stored);
    }

    // A run of `right` right answers out of `asked` direct questions.
    static Transcript scored(int right, int asked, bool finished = true)
    {
        QList<TranscriptEntry> entries;
        // The right answers come first: scored(1, 2) answers q0 with "a", which matches, and q1
        // with "b", which does not, giving 1 of 2, or 50 percent.
        for (int i = 0; i < asked; ++i)
            entries << direct(QStringLiteral("q%1").arg(i), QStringLiteral("a"),
                              i < right ? QStringLiteral("a") : QStringLiteral("b"));
        return run(entries, finished, asked);
    }

    // The texts of a column, top to bottom, as shown.
    static QStringList column(const ResultsWindow &window, int column)
    {
        QStringList texts;
        // The model is taken from the view, so row 0 is the top row on screen whatever filter or
        // sort order is in force.
        const QAbstractItemModel *model = window.runsView->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    // The chart's one line, as Qt Charts draws it.
    static QLineSeries *series(const ResultsWindow &window)
    {
        const auto *view = window.findChild<QChartView *>();
        if (!view)
            return nullptr;
        // A null result stands for three cases: no chart view, a number of series other than one,
        // or a single series that is not a line.
        const QList<QAbstractSeries *> all = view->chart()->series();
        return all.size() == 1 ? qobject_cast<QLineSeries *>(all.first()) : nullptr;
    }

    // Rows count from 0 as shown, not as stored. visualRect() answers in viewport coordinates, so
    // the click goes to the viewport and not to the view, and the window must be laid out with
    // that row in sight.
    static void clickRow(ResultsWindow &window, int row)
    {
        QTableView *view = window.runsView;
        const QRect cell = view->visualRect(view->model()->index(row, RunTableModel::Test));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Puts a path into a file dialog's name box and presses its Save button.
    // (Typed, the name would open the box's completion list, which takes
    // the next click and Enter for itself.)
    static void typeFileName(QFileDialog *dialog, const QString &path)
    {
        // These object names belong to the widgets of Qt's own file dialog. A native dialog has no
        // such children, and the check below would then fail.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QVERIFY(name && buttons);
        name->setText(path);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    }

    // The click lands 8 pixels inside the section's left edge, because a press on the border
    // between two sections can start a resize and not a sort.
    static void clickHeader(ResultsWindow &window, int section)
    {
        QHeaderView *header = window.runsView->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + 8, header->height() / 2));
    }

private slots:
    void initTestCase()
    {
        // Dates show in local time: make it UTC for the test.
        qputenv("TZ", "UTC");
        // The C library may already have read the old zone; tzset() makes it read TZ again before
        // any date is turned into text.
        tzset();
        QVERIFY(m_dir.isValid());
    }

    void init()
    {
        // Static, so it keeps counting from one test function to the next: h1, h2 and so on. With
        // a fixed name the runs would pile up in one database, as the folder outlives each test.
        static int count = 0;
        m_store = std::make_unique<ResultsStore>(
            m_dir.filePath(QStringLiteral("h%1/results.sqlite").arg(++count)));
        // Two tests titled Maths in two folders, one never saved, and one
        // whose title and file need quoting in CSV and whose run had
        // nothing to give.
        const QString mathsA = QStringLiteral("/t/a/maths.tst");
        const QString mathsB = QStringLiteral("/t/b/maths.tst");
        add(scored(1, 2), QStringLiteral("Maths"), mathsA, 0);
        add(scored(1, 1), QStringLiteral("Maths"), mathsB, 5);
        add(scored(2, 2), QStringLiteral("Maths"), mathsA, 10, false, QStringLiteral("Ann, \"A\""));
        add(scored(1, 1), QStringLiteral("Maths"), mathsA, 12, true); // a retry
        add(run({}, true), QStringLiteral("Quiz \"A\", part 1"),
            QStringLiteral("/t/quiz,\"a\".tst"), 15);
        // One wrong answer and then a stop: 0 of 1, shown as 0 percent. The quiz run before it is
        // 0 of 0 and shows no percentage, and the two must stay distinct in the table, the sort
        // order and the CSV.
        add(scored(0, 1, false), QStringLiteral("Maths"), mathsA, 20);
        add(mixedRun(), QStringLiteral("New Test"), QString(), 25);
    }

    void cleanup() { m_store.reset(); }

    // A history Quizmo cannot write (a newer Quizmo's) is still shown, with
    // a line saying so.
    void aHistoryThatCannotBeWrittenIsShownReadOnly()
    {
        const QString path = m_dir.filePath(QStringLiteral("newer/results.sqlite"));
        {
            // The inner scope closes this store before the database is altered behind its back
            // through a second connection.
            ResultsStore older(path);
            QVERIFY(older
                        .store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("Maths"), {},
                                                         at(0)))
                        .stored);
        }
        {
            // The database handle and the query must both be gone before removeDatabase() is
            // called, or Qt warns that the connection is still in use; hence the scope.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 99")));
            QVERIFY(query.exec(QStringLiteral("UPDATE quizmo_schema SET version = 99")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        ResultsStore store(path);
        ResultsWindow window(store);
        QString error;
        QVERIFY2(window.reload(&error), qPrintable(error));
        QCOMPARE(window.runsView->model()->rowCount(), 1);
        // This window is never shown, so isVisible() would be false for the note in either case.
        // isHidden() tells whether the note itself was hidden.
        QVERIFY(!window.readOnlyNote->isHidden());
        QVERIFY2(window.readOnlyNote->text().contains(QStringLiteral("cannot be written")),
                 qPrintable(window.readOnlyNote->text()));
    }

    void theRunsNewestFirstWithEveryTestToFilterBy()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Results"));
        QVERIFY(window.chart); // the chart module loaded
        QCOMPARE(column(window, RunTableModel::Date),
                 QStringList({ "2026-03-01 09:25:00", "2026-03-01 09:20:00", "2026-03-01 09:15:00",
                               "2026-03-01 09:12:00", "2026-03-01 09:10:00", "2026-03-01 09:05:00",
                               "2026-03-01 09:00:00" }));
        QCOMPARE(column(window, RunTableModel::Test),
                 QStringList({ "New Test", "Maths", "Quiz \"A\", part 1", "Maths", "Maths", "Maths",
                               "Maths" }));
        // From the newest down: 3 of 5 is 60, the stopped run 0 of 1 is 0, the empty quiz is
        // blank, then the retry and two full scores, and 1 of 2 is 50 at the bottom.
        QCOMPARE(column(window, RunTableModel::Percentage),
                 QStringList({ "60", "0", "", "100", "100", "100", "50" }));
        QCOMPARE(column(window, RunTableModel::Ended),
                 QStringList({ "Finished", "Stopped", "Finished", "Retry, finished", "Finished",
                               "Finished", "Finished" }));
        QStringList tests;
        for (int i = 0; i < window.testBox->count(); ++i)
            tests << window.testBox->itemText(i);
        // Seven runs give four tests. The path is added just where two tests share a title, and
        // the five Maths runs make two entries, one for each file.
        QCOMPARE(tests,
                 QStringList({ "All tests", "Maths (/t/a/maths.tst)", "Maths (/t/b/maths.tst)",
                               "New Test", "Quiz \"A\", part 1" }));
        QCOMPARE(window.testBox->currentIndex(), 0);

        // The newest run is chosen: its answers and its test's chart.
        QCOMPARE(window.answers->rowCount(), 3);
        QCOMPARE(window.answers->item(2, AnswerTable::Question)->text(),
                 QStringLiteral("Labels on tree.bmp"));
        QLineSeries *line = series(window);
        QVERIFY(line);
        QCOMPARE(line->count(), 1);

        // A test picked by keys shows its runs alone, and its chart.
        window.testBox->setFocus();
        // One step down from "All tests" lands on the first Maths entry, the one with four runs.
        QTest::keyClick(window.testBox, Qt::Key_Down);
        QCOMPARE(window.testBox->currentText(), QStringLiteral("Maths (/t/a/maths.tst)"));
        QCOMPARE(column(window, RunTableModel::Date),
                 QStringList({ "2026-03-01 09:20:00", "2026-03-01 09:12:00", "2026-03-01 09:10:00",
                               "2026-03-01 09:00:00" }));
        // The retry, of the one question missed before, is no point of the chart.
        line = series(window);
        QVERIFY(line);
        // Each point is the run's end in milliseconds since the epoch against its percentage. The
        // points go from oldest to newest, the reverse of the table, and the stopped run counts
        // with its 0.
        QCOMPARE(line->points(),
                 QList<QPointF>({ { double(at(0).toMSecsSinceEpoch()), 50.0 },
                                  { double(at(10).toMSecsSinceEpoch()), 100.0 },
                                  { double(at(20).toMSecsSinceEpoch()), 0.0 } }));
        QCOMPARE(window.answers->rowCount(), 1); // the stopped run's one answer
        QCOMPARE(window.answers->item(0, AnswerTable::Result)->text(),
                 QStringLiteral("\u2718 Wrong"));

        // Another run of it, chosen by mouse, shows its answers.
        clickRow(window, 2);
        // Row 2 of the filtered table is the 09:10 run, 2 of 2, so two answers are listed and the
        // second is right.
        QCOMPARE(window.answers->rowCount(), 2);
        QCOMPARE(window.answers->item(1, AnswerTable::Result)->text(),
                 QStringLiteral("\u2714 Right"));
    }

    void withAllTestsTheChartFollowsTheChosenRun()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickRow(window, 5); // Maths in /t/b
        // A single point shows that the chart goes by file as well as title: the Maths in /t/a
        // would have brought three more.
        QCOMPARE(series(window)->points(),
                 QList<QPointF>({ { double(at(5).toMSecsSinceEpoch()), 100.0 } }));
        // A test whose runs had nothing to give has no points to show.
        clickRow(window, 2);
        // The series is still there but empty, and the title still names the test, so the user can
        // tell which test has no points.
        QVERIFY(series(window));
        QCOMPARE(series(window)->count(), 0);
        QVERIFY(window.chart->title().startsWith(QStringLiteral("Quiz \"A\", part 1")));
    }

    void theTableSortsByAnyColumn()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        clickHeader(window, RunTableModel::Percentage);
        // Numbers by value; a run with no percentage before any with one.
        const QStringList up = column(window, RunTableModel::Percentage);
        const QStringList ascending = { "", "0", "50", "60", "100", "100", "100" };
        const QStringList descending = { "100", "100", "100", "60", "50", "0", "" };
        // Either direction is accepted for the first click, and the second click must then give
        // the exact reverse. Sorted as text, "100" would come before "50", which neither list
        // allows.
        QVERIFY2(up == ascending || up == descending, qPrintable(up.join(u'|')));
        clickHeader(window, RunTableModel::Percentage);
        QCOMPARE(column(window, RunTableModel::Percentage),
                 up == ascending ? descending : ascending);

        clickHeader(window, RunTableModel::Test);
        const QStringList titles = column(window, RunTableModel::Test);
        // Maths sorts first and the quiz last among the titles, so one of them heads the table
        // whichever way the click sorted it. "New Test" on top would mean no sort by title took
        // place.
        QVERIFY2(titles.first() == u"Maths" || titles.first() == u"Quiz \"A\", part 1",
                 qPrintable(titles.join(u'|')));
    }

    void exportCsvWritesTheTableAsShown()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString path = m_dir.filePath(QStringLiteral("runs.csv"));
        // The handler has to be in place before the button is pressed, since the click may not
        // return until the dialog has been closed.
        GuiTest::whenModal<QFileDialog>([&](QFileDialog *dialog) { typeFileName(dialog, path); });
        QTest::mouseClick(window.exportButton, Qt::LeftButton);
        QTRY_VERIFY(QFileInfo::exists(path));
        // Lines end in CR LF and times are in UTC with a Z. A field holding a comma or a quote is
        // wrapped in quotes and its own quotes are doubled, so Ann, "A" becomes "Ann, ""A""", and
        // "Retry, finished" is quoted for its comma.
        QCOMPARE(
            CoreTest::fileBytes(path),
            QByteArray("Date,Test,File,Score,Possible,Percentage,Ended,Pupil\r\n"
                       "2026-03-01T09:25:00Z,New Test,,3,5,60,Finished,\r\n"
                       "2026-03-01T09:20:00Z,Maths,/t/a/maths.tst,0,1,0,Stopped,\r\n"
                       "2026-03-01T09:15:00Z,\"Quiz \"\"A\"\", part 1\","
                       "\"/t/quiz,\"\"a\"\".tst\",0,0,,Finished,\r\n"
                       "2026-03-01T09:12:00Z,Maths,/t/a/maths.tst,1,1,100,\"Retry, finished\",\r\n"
                       "2026-03-01T09:10:00Z,Maths,/t/a/maths.tst,2,2,100,Finished,"
                       "\"Ann, \"\"A\"\"\"\r\n"
                       "2026-03-01T09:05:00Z,Maths,/t/b/maths.tst,1,1,100,Finished,\r\n"
                       "2026-03-01T09:00:00Z,Maths,/t/a/maths.tst,1,2,50,Finished,\r\n"));

        // Filtered, only the rows shown.
        window.testBox->setCurrentIndex(2);
        // Entry 2 is the Maths in /t/b, with one run. Writing to the same path again must replace
        // the eight lines there, not add to them.
        QVERIFY(window.exportCsv(path, &error));
        QCOMPARE(CoreTest::fileBytes(path),
                 QByteArray("Date,Test,File,Score,Possible,Percentage,Ended,Pupil\r\n"
                            "2026-03-01T09:05:00Z,Maths,/t/b/maths.tst,1,1,100,Finished,\r\n"));
    }

    void aFailedExportSaysWhy()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A full disk, as the file system reports it.
        const QString path = m_dir.filePath(QStringLiteral("full.csv"));
        // The export is started by a shortcut this time, and a window's shortcuts work while it is
        // active, so being exposed is not enough.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CoreTest::FileSizeLimit limit(16);
        QString said;
        GuiTest::whenModal<QFileDialog>([&](QFileDialog *dialog) {
            // The answer to the error message is prepared before Save is pressed, as the message
            // comes up in response to that press.
            GuiTest::answerMessage(&said, dialog);
            typeFileName(dialog, path);
        });
        QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!said.isEmpty());
        // A failed export must leave nothing behind under the chosen name, not even the part that
        // fitted.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY2(said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
    }

    void keepsThePickedTestAcrossAReload()
    {
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.testBox->setCurrentIndex(3); // New Test
        add(scored(1, 4), QStringLiteral("Another"), QStringLiteral("/t/another.tst"), 30);
        QVERIFY(window.reload(&error));
        QCOMPARE(window.testBox->currentText(), QStringLiteral("New Test"));
        // The five entries from before plus "Another". A new title can move the others along, so
        // the pick is compared by its text and not by index 3.
        QCOMPARE(window.testBox->count(), 6);
        QCOMPARE(window.runsView->model()->rowCount(), 1);
    }

    void theChartsTimeLabelsTellTheTicksApartAndFit_data()
    {
        QTest::addColumn<QList<int>>("seconds"); // when each run ended
        QTest::addColumn<QString>("format");
        // A single run spans no time at all, yet the axis must still offer two ticks with
        // different labels.
        QTest::addRow("one run") << QList<int> { 0 } << "HH:mm:ss";
        QTest::addRow("three runs in three minutes") << QList<int> { 0, 70, 170 } << "HH:mm:ss";
        QTest::addRow("an afternoon") << QList<int> { 0, 3600, 7200 } << "HH:mm";
        QTest::addRow("three days") << QList<int> { 0, 86400, 3 * 86400 } << "MM-dd HH:mm";
        QTest::addRow("a month") << QList<int> { 0, 86400, 30 * 86400 } << "yyyy-MM-dd";
    }

    void theChartsTimeLabelsTellTheTicksApartAndFit()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(QString, format);
        // add() takes whole minutes, so these runs are stored directly, each a number of seconds
        // after 09:30.
        for (const int second : seconds) {
            QVERIFY(m_store
                        ->store(StoredRun::fromTranscript(scored(1, 2), QStringLiteral("Span"),
                                                          QStringLiteral("/t/span.tst"),
                                                          at(30).addSecs(second)))
                        .stored);
        }
        ResultsWindow window(*m_store);
        QString error;
        QVERIFY(window.reload(&error));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.testBox->setCurrentIndex(window.testBox->findText(QStringLiteral("Span")));
        QTRY_COMPARE(series(window)->count(), int(seconds.size()));

        QChart *chart = window.findChild<QChartView *>()->chart();
        const QList<QAbstractAxis *> axes = chart->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        auto *time = qobject_cast<QDateTimeAxis *>(axes.first());
        QVERIFY(time);
        QCOMPARE(time->format(), format);
        // For every width the chart is given: at least two ticks, no two of
        // them labelled alike, and room for each label.
        for (const int width : { 1000, 800 }) {
            window.resize(width, window.height());
            // Lets the event loop carry out the resize and the chart's new layout before the ticks
            // are counted.
            QTest::qWait(50);
            const int ticks = time->tickCount();
            QVERIFY2(ticks >= 2, qPrintable(QString::number(ticks)));
            QStringList labels;
            int widest = 0;
            const QFontMetrics metrics(time->labelsFont());
            const qint64 from = time->min().toMSecsSinceEpoch();
            const qint64 to = time->max().toMSecsSinceEpoch();
            // Ticks stand evenly from the axis minimum to its maximum, both included: with 3 of
            // them, i = 0, 1 and 2 give the start, the middle and the end. The check for two ticks
            // above also keeps the divisor from being zero.
            for (int i = 0; i < ticks; ++i) {
                const QString label
                    = QDateTime::fromMSecsSinceEpoch(from + (to - from) * i / (ticks - 1))
                          .toString(format);
                widest = std::max(widest, metrics.horizontalAdvance(label));
                QVERIFY2(!labels.contains(label), qPrintable(labels.join(u' ') + u' ' + label));
                labels << label;
            }
            // Labels are centred on their ticks, so each needs no more than one gap, and there is
            // one gap fewer than ticks: 5 ticks with labels 60 pixels wide need a plot of 240.
            QVERIFY2(widest * (ticks - 1) <= chart->plotArea().width(),
                     qPrintable(QStringLiteral("%1 ticks of %2 pixels on %3")
                                    .arg(ticks)
                                    .arg(widest)
                                    .arg(chart->plotArea().width())));
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output
// has to be included below it.
QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
