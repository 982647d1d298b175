// A class's results as the teacher reads them, from the desk's SQLite
// history and from the school's PostgreSQL server alike: each test runs on
// both, from one _data table. The server is the throwaway one tools/test
// starts; without it these tests fail, saying so.
#include "results/classresults.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace ResultsTest;
using namespace ClassResults;

// Stores one small class of seven runs afresh before a test and checks what the class queries and
// statistics make of it. The global data table runs the tests once against a SQLite history and
// once against a PostgreSQL server; init opens the matching store, and store() and database() send
// the tests to whichever is open. The expected figures are worked by hand from the runs in
// storeTheClass, so changing a run there shifts numbers in several tests. Cleanup closes the store
// before the server's database is dropped.
class TestClassQueries : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Kept from init so that cleanup knows whether there is a server database to drop.
    QString m_kind;
    // The name of this test's own database on the server, set only on the PostgreSQL pass.
    QString m_where;
    // Once init has opened a store, just one of these two pointers is set, and the helpers and
    // tests branch on m_history being null. Both are reset in cleanup, as a history left over
    // would be chosen ahead of the server.
    std::unique_ptr<ResultsStore> m_history;
    std::unique_ptr<ServerStore> m_server;

    // Shares its title with m_changed, so only the fingerprint can keep their runs apart.
    const TestKey m_tables { QStringLiteral("Tables"), QStringLiteral("aaaaaaaaaaaaaaaa") };
    // The same title, its questions changed since.
    const TestKey m_changed { QStringLiteral("Tables"), QStringLiteral("bbbbbbbbbbbbbbbb") };

    // Stores the run in the open store and returns true only if it was stored; the reason for a
    // failure is left in error, which must not be null.
    bool store(const StoredRun &run, QString *error)
    {
        if (m_history) {
            const ResultsStore::Outcome outcome = m_history->store(run);
            *error = outcome.error;
            return outcome.stored;
        }
        return m_server->send(run, error) == ServerStore::Sent::Stored;
    }

    // Gives the connection of the open store, for the queries that take a plain database. A
    // failure to open is only warned about here; the caller's own check then fails on the query.
    QSqlDatabase database()
    {
        QSqlDatabase db;
        QString error;
        const bool open
            = m_history ? m_history->database(&db, &error) : m_server->database(&db, &error);
        if (!open)
            qWarning("the database cannot be opened: %s", qPrintable(error));
        return db;
    }

    // A run of the three questions: 7 x 8 typed, the choice picked (of
    // four, the second right), the two labels typed.
    static StoredRun runOf(const TestKey &test, const QString &pupil, int minute,
                           const QString &typed, int chosen, const QStringList &labelled,
                           bool finished = true)
    {
        // The marks are 1 for the typed answer, 1 for the choice and 2 for the labels, which makes
        // the 4 possible passed below. Choices count from 0, so chosen 1 is "7", the right one,
        // and 0 is "4".
        QList<TranscriptEntry> entries = {
            direct(QStringLiteral("7 x 8?"), QStringLiteral("56"), typed),
            choice(QStringLiteral("Which is prime?"),
                   { QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("9"),
                     QStringLiteral("15") },
                   1, chosen),
            labels(QStringLiteral("tree.bmp"), { QStringLiteral("leaf"), QStringLiteral("root") },
                   labelled),
        };
        // A stopped run keeps its first question only but is still out of 4, so Cat's wrong 48
        // gives 0 percent.
        if (!finished)
            entries = entries.mid(0, 1);
        StoredRun run = StoredRun::fromTranscript(ResultsTest::run(entries, finished, 4),
                                                  test.title, {}, at(minute));
        // The transcript is built without these two, so they are set on the finished record before
        // it is stored.
        run.pupil = pupil;
        run.testFingerprint = test.fingerprint;
        return run;
    }

    // Ann does better the second time; Ben gets nothing; Cat stops her first
    // run; Dan's retry and Eve's run of the changed test count elsewhere.
    void storeTheClass()
    {
        const QStringList leafStem = { QStringLiteral("leaf"), QStringLiteral("stem") };
        const QStringList right = { QStringLiteral("leaf"), QStringLiteral("root") };
        const QStringList none = { QStringLiteral("x"), QStringLiteral("y") };
        // In percent the runs score 50, 100, 0, 0, 50, 100 and 100. Ann's first, for instance, has
        // 54 wrong, the choice right and one label of two, which is 2 of 4.
        QList<StoredRun> runs = {
            runOf(m_tables, QStringLiteral("Ann"), 0, QStringLiteral("54"), 1, leafStem),
            runOf(m_tables, QStringLiteral("Ann"), 10, QStringLiteral("56"), 1, right),
            runOf(m_tables, QStringLiteral("Ben"), 1, QStringLiteral("54"), 0, none),
            runOf(m_tables, QStringLiteral("Cat"), 2, QStringLiteral("48"), 1, right, false),
            runOf(m_tables, QStringLiteral("Cat"), 3, QStringLiteral("48"), 1, leafStem),
            runOf(m_tables, QStringLiteral("Dan"), 4, QStringLiteral("56"), 1, right),
            runOf(m_changed, QStringLiteral("Eve"), 20, QStringLiteral("56"), 1, right),
        };
        // Index 5 is Dan's run; keep the two in step if the list is reordered.
        runs[5].retry = true;
        for (const StoredRun &run : std::as_const(runs)) {
            QString error;
            QVERIFY2(store(run, &error), qPrintable(error));
        }
    }

private slots:
    // A global table: each test function runs once per row here, multiplied by its own rows, so
    // one with three rows runs six times.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("SQLite") << QStringLiteral("SQLite");
        QTest::newRow("PostgreSQL") << QStringLiteral("PostgreSQL");
    }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setProgramNames();
    }

    void init()
    {
        QFETCH_GLOBAL(QString, kind);
        m_kind = kind;
        // Static, so the number goes on rising across both passes and no test meets the file or
        // database of an earlier one.
        static int count = 0;
        ++count;
        if (kind == u"SQLite") {
            m_history = std::make_unique<ResultsStore>(
                m_dir.filePath(QStringLiteral("h%1/results.sqlite").arg(count)));
        } else {
            // Fails instead of skipping, so a run without the server cannot pass for a full one.
            const QString missing = ServerTest::missingServer();
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            m_where = QStringLiteral("quizmo_class_%1").arg(count);
            QString error;
            QVERIFY2(ServerTest::freshDatabase(m_where, &error), qPrintable(error));
            m_server = std::make_unique<ServerStore>(ServerTest::admin(m_where));
        }
        // Comes last because it writes through the store opened above.
        storeTheClass();
    }

    void cleanup()
    {
        // The store's connection goes first, before its database is dropped.
        m_history.reset();
        m_server.reset();
        if (m_kind == u"PostgreSQL" && ServerTest::missingServer().isEmpty()) {
            QString error;
            // Sent through the postgres database because a server will not drop the one a session
            // is connected to. FORCE ends any session still open on it, and an error here does not
            // fail the test.
            ServerTest::exec(
                QStringLiteral("postgres"),
                { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_where) }, &error);
        }
    }

    void eachAnswerKeepsItsKindAndChoices()
    {
        QList<StoredRun> runs;
        QString error;
        QVERIFY2(m_history ? m_history->readRuns(&runs, &error) : m_server->readRuns(&runs, &error),
                 qPrintable(error));
        // The run read must be one with three answers, so not Cat's stopped one. Only the choice
        // question carries a number of choices; the typed one has none, rather than 0.
        QList<RunAnswer> answers;
        QVERIFY2(m_history ? m_history->readAnswers(runs[0].id, &answers, &error)
                           : m_server->readAnswers(runs[0].id, &answers, &error),
                 qPrintable(error));
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[0].kind, QStringLiteral("direct"));
        QCOMPARE(answers[0].choices, std::nullopt);
        QCOMPARE(answers[1].kind, QStringLiteral("choice"));
        QCOMPARE(answers[1].choices, std::optional<int>(4));
        QCOMPARE(answers[2].kind, QStringLiteral("labelling"));
    }

    void theTestsAreToldApartByFingerprint_data()
    {
        QTest::addColumn<int>("fromMinute"); // -1: open
        QTest::addColumn<int>("toMinute");
        QTest::addColumn<QStringList>("expected"); // fingerprint pupils runs
        // Three pupils and five runs: two of Ann's, one of Ben's, two of Cat's. Dan's retry adds
        // neither a run nor a pupil.
        QTest::addRow("every run")
            << -1 << -1 << QStringList { "bbbbbbbbbbbbbbbb 1 1", "aaaaaaaaaaaaaaaa 3 5" };
        // The start is included: Cat's run at minute 2 counts with hers at 3 and Ann's at 10,
        // giving 2 pupils and 3 runs.
        QTest::addRow("from minute 2")
            << 2 << -1 << QStringList { "bbbbbbbbbbbbbbbb 1 1", "aaaaaaaaaaaaaaaa 2 3" };
        // The end is left out: Cat's run at minute 3 does not count, which leaves minutes 0, 1 and
        // 2. Eve's at 20 falls outside, so her test is not listed at all.
        QTest::addRow("before minute 3") << -1 << 3 << QStringList { "aaaaaaaaaaaaaaaa 3 3" };
    }

    void theTestsAreToldApartByFingerprint()
    {
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        QFETCH(QStringList, expected);
        Period period;
        // A negative minute leaves that end of the period unset, and so open.
        if (fromMinute >= 0)
            period.from = at(fromMinute);
        if (toMinute >= 0)
            period.to = at(toMinute);
        QList<TestEntry> entries;
        QSqlError error;
        QVERIFY2(tests(database(), period, &entries, &error), qPrintable(error.text()));
        QStringList got;
        for (const TestEntry &entry : entries) {
            QCOMPARE(entry.test.title, QStringLiteral("Tables"));
            got.append(QStringLiteral("%1 %2 %3")
                           .arg(entry.test.fingerprint)
                           .arg(entry.pupils)
                           .arg(entry.runs));
        }
        // Order is part of the check: the test with the latest run comes first, so Eve's at minute
        // 20 puts the changed one on top.
        QCOMPARE(got, expected);
        if (fromMinute < 0 && toMinute < 0)
            QCOMPARE(entries.first().lastRun, at(20)); // the test run most recently

        // A history without the list's covering index (one that could not
        // take it) lists the same.
        if (m_history) {
            // There is no IF EXISTS, so this also checks that the store had made the index.
            QSqlQuery drop(database());
            QVERIFY(drop.exec(QStringLiteral("DROP INDEX runs_for_class_results")));
            QList<TestEntry> again;
            QVERIFY2(tests(database(), period, &again, &error), qPrintable(error.text()));
            QCOMPARE(again.size(), entries.size());
            for (qsizetype i = 0; i < again.size(); ++i) {
                QCOMPARE(again[i].test, entries[i].test);
                QCOMPARE(again[i].pupils, entries[i].pupils);
                QCOMPARE(again[i].runs, entries[i].runs);
                QCOMPARE(again[i].lastRun, entries[i].lastRun);
            }
        }
    }

    void eachPupilHasOneRow()
    {
        QList<PupilRow> rows;
        QSqlError error;
        QVERIFY2(pupils(database(), m_tables, {}, &rows, &error), qPrintable(error.text()));
        // The columns are pupil, runs, first, best and last percentage, and the time of the last
        // run. A missing percentage would show as -1, which keeps it distinct from a real 0 such
        // as Ben's.
        QStringList got;
        for (const PupilRow &row : rows)
            got.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                           .arg(row.pupil)
                           .arg(row.runs)
                           .arg(row.first.value_or(-1))
                           .arg(row.best.value_or(-1))
                           .arg(row.last.value_or(-1))
                           .arg(row.lastRun.toString(Qt::ISODate)));
        // Cat's stopped run counts here (her first), Dan's retry nowhere.
        QCOMPARE(got,
                 QStringList({ "Ann 2 50 100 100 2026-03-01T09:10:00Z",
                               "Ben 1 0 0 0 2026-03-01T09:01:00Z",
                               "Cat 2 0 50 50 2026-03-01T09:03:00Z" }));
        QList<StoredRun> cats;
        QVERIFY2(pupilRuns(database(), m_tables, {}, QStringLiteral("Cat"), &cats, &error),
                 qPrintable(error.text()));
        // Oldest first: the stopped run of minute 2, then the finished one of minute 3.
        QCOMPARE(cats.size(), 2);
        QCOMPARE(cats[0].finished, false);
        QCOMPARE(cats[1].endedAt, at(3));
        QCOMPARE(cats[1].answers.size(), 3);
        QCOMPARE(cats[1].answers[0].answer, QStringLiteral("48"));
    }

    void theQuestionsAreAnalysedOverTheChosenRuns_data()
    {
        QTest::addColumn<bool>("last");
        QTest::addColumn<QList<double>>("facilities");
        QTest::addColumn<QStringList>("flagged"); // "" or the start of the reason
        // First finished runs of Ann, Ben and Cat: nobody has 7 x 8, two of three choose rightly,
        // and the labels earn 1 + 0 + 1 of 6 marks. Nought is low enough to be flagged.
        QTest::addRow("first runs") << false << QList<double> { 0, 200.0 / 3, 100.0 / 3 }
                                    << QStringList { "Few gained", "", "" };
        // Only Ann's run differs from the first runs: her full marks lift 7 x 8 to one in three
        // and the labels to 2 + 0 + 1 of 6.
        QTest::addRow("last runs")
            << true << QList<double> { 100.0 / 3, 200.0 / 3, 50 } << QStringList { "", "", "" };
    }

    void theQuestionsAreAnalysedOverTheChosenRuns()
    {
        QFETCH(bool, last);
        QFETCH(QList<double>, facilities);
        QFETCH(QStringList, flagged);
        ItemData data;
        QSqlError error;
        QVERIFY2(itemData(database(), m_tables, {}, last ? Which::LastRun : Which::FirstRun, &data,
                          &error),
                 qPrintable(error.text()));
        // Cat is still listed, through her finished run at minute 3, which serves as both her
        // first and her last.
        QCOMPARE(data.pupils, QStringList({ "Ann", "Ben", "Cat" })); // Cat's stopped run not
        QCOMPARE(data.questions.size(), 3);
        QCOMPARE(data.questions[0].kind, QStringLiteral("direct"));
        QCOMPARE(data.questions[1].choices, std::optional<int>(4));
        QCOMPARE(data.questions[2].maxMarks, 2.0);
        const QList<QuestionStatistics> statistics = questionStatistics(data);
        for (int i = 0; i < 3; ++i) {
            // Checked before it is read, as a facility may be absent.
            QVERIFY(statistics[i].facility);
            QVERIFY2(qAbs(*statistics[i].facility - facilities[i]) < 1e-9,
                     qPrintable(QString::number(*statistics[i].facility)));
            QVERIFY2(flagged[i].isEmpty() ? statistics[i].flag.isEmpty()
                                          : statistics[i].flag.startsWith(flagged[i]),
                     qPrintable(statistics[i].flag));
        }
        // A typed answer has no chance of a blind guess worked out; one choice of four gives 100 /
        // 4 = 25.
        QCOMPARE(statistics[0].randomGuess, std::nullopt);
        QCOMPARE(statistics[1].randomGuess, std::optional<double>(25));
        if (!last) {
            // The wrong answers counted by the database, commonest first.
            QCOMPARE(data.questions[0].wrongAnswers,
                     (QList<QPair<QString, int>> { { "54", 2 }, { "48", 1 } }));
            // Each answer read back as given: the choice table.
            QCOMPARE(data.questions[1].rightAnswer, QStringLiteral("7"));
            QStringList choices;
            for (const ChoiceRow &row : choiceRows(data, 1))
                choices.append(
                    QStringLiteral("%1 %2 %3").arg(row.answer).arg(row.right).arg(row.count));
            // Two chose "7", the right one, and Ben chose "4". The last row has no answer text and
            // a count of 0: it stands for those who chose nothing.
            QCOMPARE(choices, QStringList({ "7 1 2", "4 0 1", " 0 0" }));
            QCOMPARE(choiceRows(data, 1).constLast().kind, ChoiceRow::NotChosen);
            QCOMPARE(choiceRows(data, 2).size(), 0); // none for labels
            QCOMPARE(data.questions[2].wrongestLabel, QStringLiteral("root"));
            // All three missed root, with stem, y and stem, while only Ben missed leaf.
            QCOMPARE(data.questions[2].wrongestLabelCount, 3);
            QVERIFY(statistics[1].discrimination);
            // Ann and Cat got the choice right and have equal marks on the rest, while Ben got
            // nothing anywhere, so the question and the rest rise together perfectly.
            QVERIFY(qAbs(*statistics[1].discrimination - 100) < 1e-9);
            const TestStatistics whole = testStatistics(data);
            QCOMPARE(whole.runs, 3);
            QVERIFY(qAbs(*whole.mean - 100.0 / 3) < 1e-4);
            QVERIFY(qAbs(*whole.median - 50) < 1e-4);
            // The scores are 50, 0 and 50. Their squared distances from the mean sum to 5000 / 3,
            // and dividing by one less than the three runs gives 2500 / 3, so the deviation is
            // about 28.87.
            QVERIFY(qAbs(*whole.deviation - std::sqrt(2500.0 / 3)) < 1e-3);
            // The marks vary by 0, 1/3 and 1/3 over the questions and by 4/3 over the totals 2, 0
            // and 2, so alpha is 3/2 x (1 - (2/3) / (4/3)) = 0.75.
            QVERIFY(qAbs(*whole.alpha - 0.75) < 1e-9);
        }
    }

    void aTestChangedSinceHasItsOwnRuns()
    {
        ItemData data;
        QSqlError error;
        QVERIFY2(itemData(database(), m_changed, {}, Which::FirstRun, &data, &error),
                 qPrintable(error.text()));
        QCOMPARE(data.pupils, QStringList { "Eve" });
        // One pupil: nothing that needs a spread of them.
        const TestStatistics whole = testStatistics(data);
        // These are absent rather than 0, since a single run leaves nothing to compare it with.
        QCOMPARE(whole.deviation, std::nullopt);
        QCOMPARE(whole.alpha, std::nullopt);
        QCOMPARE(questionStatistics(data)[1].discrimination, std::nullopt);
    }
};

// The moc file is included below because the class with Q_OBJECT is declared in this source file,
// not in a header.
QTEST_MAIN(TestClassQueries)
#include "tst_classqueries.moc"
