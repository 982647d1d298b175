/*
 * Stores quiz runs in an SQLite history and checks what comes back, both through the store and in
 * the file itself. Each test works on a path of its own, set by init() before it starts, so no
 * test sees another's runs. Runs are built from transcripts and read back through the same store
 * object or a later one. Where a test needs a history in a special state (old, newer, damaged, out
 * of room), it prepares the file first with plain SQL or raw bytes, closes it, and then lets a
 * store meet it. The last test adds two outside processes writing to the same file.
 */
#include "core/summary.h"
#include "results/resultsstore.h"
#include "support/coretest.h"
#include "support/resultstesting.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace ResultsTest;

class TestResultsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path; // a fresh history for each test

    // Runs SQL on the history through a connection of the test's own.
    static QVariant sqlValue(const QString &path, const QString &sql)
    {
        // An invalid QVariant is returned when the open or the query fails. Its toInt() is 0, so a
        // comparison with a number above zero then fails instead of passing unnoticed.
        QVariant value;
        {
            // The connection and its query live in an inner block because removeDatabase() must
            // not run while either still exists: Qt would warn that the connection is in use and
            // leave the query dead.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-look"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(sql) && query.next())
                    value = query.value(0);
            }
        }
        // Qt keeps connections by name for the whole program, so the name is given up here for the
        // next call to use again.
        QSqlDatabase::removeDatabase(QStringLiteral("test-look"));
        return value;
    }

    static QList<RunAnswer> readAnswers(ResultsStore &store, qint64 id)
    {
        // QVERIFY and QCOMPARE leave a function with a plain return, which cannot compile in one
        // that returns a list. A failed read is therefore only warned about here, and the caller's
        // check of the size or contents is what fails the test.
        QList<RunAnswer> answers;
        QString error;
        if (!store.readAnswers(id, &answers, &error))
            qWarning("readAnswers: %s", qPrintable(error));
        return answers;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set before any test asks for the default path, which is expected below this folder.
        // Otherwise that test would store its run in the data folder of whoever runs the tests.
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
        setProgramNames();
    }

    void init()
    {
        // Qt Test calls init() before each test function and again before each data row, so the
        // rows of one test get separate histories too: h1/results.sqlite, h2/results.sqlite and so
        // on. Only the name is made up here, not the folder, so a test that writes the file itself
        // has to call mkpath() first.
        static int count = 0;
        m_path = m_dir.filePath(QStringLiteral("h%1/results.sqlite").arg(++count));
    }

    void theHistoryIsInTheProgramsDataFolder()
    {
        QCOMPARE(ResultsStore::defaultPath(),
                 m_dir.filePath(QStringLiteral("data/Quizmo/results.sqlite")));
        // The folder is made with the first run stored.
        ResultsStore store;
        QVERIFY(store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("t"), {}, at(0)))
                    .stored);
        QVERIFY(QFileInfo::exists(ResultsStore::defaultPath()));
    }

    void runsReadBackOldestFirst()
    {
        // Stored out of the order they ended, as a run kept back while the
        // history could not be written, or one stored by a second program,
        // can be; two ended at the same moment.
        ResultsStore store(m_path);
        for (const auto &[title, minute] :
             QList<std::pair<QString, int>> { { "c", 5 }, { "a", 1 }, { "d", 9 }, { "b", 5 } }) {
            QVERIFY(
                store.store(StoredRun::fromTranscript(mixedRun(), title, {}, at(minute))).stored);
        }
        QStringList titles;
        for (const StoredRun &run : readRuns(store))
            titles << run.title;
        // By minute the runs are a (1), c (5), b (5), d (9). The tie at minute 5 is settled by the
        // order of storing, and c went in before b, so sorting by title or by time alone would not
        // be enough to pass.
        QCOMPARE(titles, QStringList({ "a", "c", "b", "d" }));
    }

    void aRunReadsBackAsStored()
    {
        // Texts with quotes, commas, line breaks and characters beyond Latin-1.
        Transcript first = mixedRun(true);
        // The last character lies beyond U+FFFF: two UTF-16 units in a QString but one four-byte
        // sequence in UTF-8, so the text must survive both encodings.
        first.entries[0].question.text
            = QStringLiteral("Line one,\n\"two\" \u03b1\u03b2 \U0001F600");
        // An unfinished run with one wrong answer and 7 marks possible, the counterpart to the
        // finished first run: it reads back as 0 of 7, with no file name.
        const Transcript second = run(
            { direct(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("b")) }, false, 7);
        {
            ResultsStore store(m_path);
            QVERIFY(
                store
                    .store(StoredRun::fromTranscript(first, QStringLiteral("Maths, \"week 1\""),
                                                     QStringLiteral("/home/t/maths.tst"), at(0)))
                    .stored);
            QVERIFY(store
                        .store(StoredRun::fromTranscript(second, QStringLiteral("Empty"), {}, at(5),
                                                         true))
                        .stored);
        }
        // A new store, as in the next session of the program.
        ResultsStore store(m_path);
        const QList<StoredRun> runs = readRuns(store);
        QCOMPARE(runs.size(), 2);
        const StoredRun &a = runs[0];
        QCOMPARE(a.endedAt, at(0));
        QCOMPARE(a.title, QStringLiteral("Maths, \"week 1\""));
        QCOMPARE(a.file, QStringLiteral("/home/t/maths.tst"));
        QCOMPARE(a.score, 3);
        QCOMPARE(a.possible, 5);
        // Comparing optionals uses plain ==, without the tolerance QCOMPARE gives to bare floats.
        // That works because an SQLite real is an 8-byte double, which holds a finite float
        // exactly.
        QCOMPARE(a.percentage, std::optional<float>(Summary::percentage(3, 5)));
        QCOMPARE(a.finished, true);
        QCOMPARE(a.retry, false);
        const StoredRun &b = runs[1];
        QCOMPARE(b.endedAt, at(5));
        QCOMPARE(b.file, QString());
        QCOMPARE(b.score, 0);
        QCOMPARE(b.possible, 7);
        // Scoring 0 of 7 is a real percentage of zero. It must not read back as nullopt, which is
        // kept for a run where nothing was possible.
        QCOMPARE(b.percentage, std::optional<float>(0.0f));
        QCOMPARE(b.finished, false);
        QCOMPARE(b.retry, true); // a retry of missed questions

        const QList<RunAnswer> answers = readAnswers(store, a.id);
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[0].question, first.entries[0].question.text);
        QCOMPARE(answers[0].answer, QStringLiteral("paris"));
        QCOMPARE(answers[0].rightAnswer, QStringLiteral("paris"));
        QCOMPARE(answers[0].right, true);
        QCOMPARE(answers[0].gained, std::optional<int>(1));
        QCOMPARE(answers[0].marks, std::optional<int>(1));
        QCOMPARE(answers[1].question, QStringLiteral("2 + 2 = ?"));
        QCOMPARE(answers[1].answer, QStringLiteral("5"));
        QCOMPARE(answers[1].rightAnswer, QStringLiteral("4"));
        QCOMPARE(answers[1].right, false);
        QCOMPARE(answers[1].gained, std::optional<int>(0));
        QCOMPARE(answers[2].question, QStringLiteral("Labels on tree.bmp"));
        // A labelling answer is kept as one text with a label on each line. Here leaf and root
        // match while bark stands where trunk belongs, giving parts true, false, true and 2 of 3
        // marks. The answer as a whole still counts as not right. With the other two answers the
        // gains are 1 + 0 + 2, the run's score of 3.
        QCOMPARE(answers[2].answer, QStringLiteral("leaf\nbark\nroot"));
        QCOMPARE(answers[2].rightAnswer, QStringLiteral("leaf\ntrunk\nroot"));
        QCOMPARE(answers[2].right, false);
        QCOMPARE(answers[2].partsRight, (QList<bool> { true, false, true }));
        QCOMPARE(answers[2].gained, std::optional<int>(2));
        QCOMPARE(answers[2].marks, std::optional<int>(3));
        QCOMPARE(readAnswers(store, b.id).size(), 1);

        QCOMPARE(sqlValue(m_path, QStringLiteral("PRAGMA user_version")).toInt(),
                 ResultsStore::SchemaVersion);
    }

    // Without a possible mark a percentage would mean dividing by zero, so the value has to be
    // absent and must stay absent through the file.
    void nothingPossibleHasNoPercentage()
    {
        ResultsStore store(m_path);
        QVERIFY(store
                    .store(StoredRun::fromTranscript(run({}, true), QStringLiteral("Nothing"), {},
                                                     at(0)))
                    .stored);
        const QList<StoredRun> runs = readRuns(store);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].percentage, std::nullopt);
        QVERIFY(readAnswers(store, runs[0].id).isEmpty());
    }

    void noHistoryYetReadsEmptyAndMakesNothing()
    {
        ResultsStore store(m_path);
        // The list starts with one run in it, so the isEmpty() check below proves that readRuns()
        // clears what it was given, and did not just leave an empty list alone.
        QList<StoredRun> runs { StoredRun() };
        QString error;
        QVERIFY(store.readRuns(&runs, &error));
        QVERIFY(runs.isEmpty());
        // SQLite by default creates a missing file when it is opened and used, so reading has to
        // notice the absent history beforehand.
        QVERIFY(!QFileInfo::exists(m_path));
    }

    void aVersion1HistoryIsUpgraded()
    {
        // The history as the first version of the store made it.
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version1"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The statements are run one by one because Qt's SQLite driver refuses several in one
            // exec(). These tables lack the uuid, the retry flag and the marks that the checks
            // below ask about, and user_version = 1 is what tells the store which layout it has
            // met.
            for (const char *sql :
                 { "CREATE TABLE runs (id INTEGER PRIMARY KEY, ended_at TEXT NOT NULL,"
                   " title TEXT NOT NULL, file TEXT NOT NULL, score INTEGER NOT NULL,"
                   " possible INTEGER NOT NULL, percentage REAL, finished INTEGER NOT NULL)",
                   "CREATE TABLE answers (run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE"
                   " CASCADE, position INTEGER NOT NULL, question TEXT NOT NULL,"
                   " answer TEXT NOT NULL, right_answer TEXT NOT NULL, verdict TEXT NOT NULL,"
                   " PRIMARY KEY (run_id, position))",
                   "INSERT INTO runs VALUES (1, '2025-11-02T08:30:00.000Z', 'Old', '/o.tst',"
                   " 1, 2, 50.0, 1)",
                   "INSERT INTO answers VALUES (1, 1, 'Sky?', 'blue', 'blue', 'right')",
                   "INSERT INTO answers VALUES (1, 2, 'Sea?', 'red', 'blue', 'wrong')",
                   "PRAGMA user_version = 1" })
                QVERIFY2(query.exec(QString::fromLatin1(sql)),
                         qPrintable(query.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("version1"));

        // Storing is what brings the file up to date: the new run goes into the upgraded tables,
        // beside the old one.
        ResultsStore store(m_path);
        QVERIFY(store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("New"), {}, at(0)))
                    .stored);
        // An older Quizmo reads only user_version: it sees a newer history.
        QCOMPARE(sqlValue(m_path, QStringLiteral("PRAGMA user_version")).toInt(),
                 ResultsStore::SchemaVersion);
        QCOMPARE(sqlValue(m_path, QStringLiteral("SELECT version FROM quizmo_schema")).toInt(),
                 ResultsStore::SchemaVersion);
        // Runs kept before get a UUID each, different ones.
        QCOMPARE(sqlValue(m_path,
                          QStringLiteral("SELECT count(DISTINCT uuid) FROM runs"
                                         " WHERE length(uuid) = 36"))
                     .toInt(),
                 2);
        // sqlite_master lists what the schema holds, so this shows that the upgrade also adds
        // runs_by_test, not only the missing columns.
        QCOMPARE(sqlValue(m_path,
                          QStringLiteral("SELECT count(*) FROM sqlite_master"
                                         " WHERE name = 'runs_by_test'"))
                     .toInt(),
                 1);
        const QList<StoredRun> runs = readRuns(store);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].title, QStringLiteral("Old"));
        // The text in ended_at ends in Z, so it has to be read as UTC; taken as local time it
        // would shift with the time zone of the machine.
        QCOMPARE(runs[0].endedAt, QDateTime(QDate(2025, 11, 2), QTime(8, 30), Qt::UTC));
        QCOMPARE(runs[0].percentage, std::optional<float>(50.0f));
        QCOMPARE(runs[0].retry, false);
        // The old answers keep what they had; their marks were never kept.
        const QList<RunAnswer> old = readAnswers(store, runs[0].id);
        QCOMPARE(old.size(), 2);
        QCOMPARE(old[1].answer, QStringLiteral("red"));
        QCOMPARE(old[1].right, false);
        // Absent, not 0: zero would claim that the answer gained nothing, while for old answers
        // the marks are simply unknown.
        QCOMPARE(old[1].gained, std::nullopt);
        QCOMPARE(old[1].marks, std::nullopt);
        QVERIFY(old[1].partsRight.isEmpty());
        const QList<RunAnswer> fresh = readAnswers(store, runs[1].id);
        QCOMPARE(fresh.size(), 3);
        QCOMPARE(fresh[2].marks, std::optional<int>(3));
    }

    void aNewerHistoryIsLeftAlone()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The table is one the store does not know, so the refusal has to rest on the version
            // number and not on finding the usual tables.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE future (x)")));
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 9")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        // Taken after the connection above is closed, so the bytes are those the store will meet.
        const QByteArray before = CoreTest::fileBytes(m_path);

        ResultsStore store(m_path);
        const ResultsStore::Outcome outcome
            = store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("t"), {}, at(0)));
        QVERIFY(!outcome.stored);
        QVERIFY2(outcome.error.contains(QStringLiteral("newer version")),
                 qPrintable(outcome.error));
        // The refused run is not dropped: the store holds it in memory and counts it here.
        QCOMPARE(store.keptBack(), 1);
        // Equal bytes show that the store neither upgraded the file nor left part of a run in it
        // before refusing.
        QCOMPARE(CoreTest::fileBytes(m_path), before);
    }

    // A history that cannot be written (here: of a newer Quizmo) is still
    // read, as it is, and says why it is read only; nothing is written.
    void aHistoryThatCannotBeWrittenIsStillRead()
    {
        {
            // The history is made by the store itself and closed again, so its tables are ones the
            // store can read; only the version is raised afterwards.
            ResultsStore older(m_path);
            QVERIFY(older
                        .store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("Maths"), {},
                                                         at(0)))
                        .stored);
        }
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(m_path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // The version is kept in two places, user_version and the quizmo_schema table, and
            // both are raised so that they agree.
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 99")));
            QVERIFY(query.exec(QStringLiteral("UPDATE quizmo_schema SET version = 99")));
            // With a write-ahead log, changes can sit in a side file beside the database. The
            // checkpoint moves them into the main file and empties the log, so the bytes taken
            // next hold everything, and a later checkpoint has nothing left to move that would
            // change them.
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        const QByteArray before = CoreTest::fileBytes(m_path);

        ResultsStore store(m_path);
        QList<StoredRun> runs;
        QString error;
        QVERIFY2(store.readRuns(&runs, &error), qPrintable(error));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].title, QStringLiteral("Maths"));
        // Asked after readRuns(), which succeeded: a history that is read only is reported through
        // this text and not as a read error.
        QVERIFY2(store.readOnlyReason().contains(QStringLiteral("newer version")),
                 qPrintable(store.readOnlyReason()));
        QList<RunAnswer> answers;
        QVERIFY2(store.readAnswers(runs[0].id, &answers, &error), qPrintable(error));
        QCOMPARE(answers.size(), mixedRun().entries.size());
        QCOMPARE(CoreTest::fileBytes(m_path), before);
    }

    void aDamagedHistoryIsSetAside_data()
    {
        // The two rows fail at different depths. Plain text is refused as soon as the header is
        // looked at, while a file with its first page intact looks like a database until one of
        // the later pages is read.
        QTest::addColumn<bool>("keepHeader");
        QTest::addRow("not a database at all") << false;
        QTest::addRow("a database with damaged pages") << true;
    }

    void aDamagedHistoryIsSetAside()
    {
        QFETCH(bool, keepHeader);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QByteArray damaged;
        if (keepHeader) {
            {
                ResultsStore store(m_path);
                // Forty runs make the file large enough to have several pages after the first,
                // which is what gets damaged below.
                for (int i = 0; i < 40; ++i)
                    QVERIFY(store
                                .store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("Old"),
                                                                 {}, at(i)))
                                .stored);
            }
            damaged = CoreTest::fileBytes(m_path);
            // Makes sure there is something to damage: 4096 bytes is SQLite's usual page size, so
            // more than three pages' worth must be there. The store above is closed by now, so the
            // file is read at rest.
            QVERIFY(damaged.size() > 3 * 4096);
            // Every page after the first (the header and the schema) is garbage.
            for (qsizetype i = 4096; i < damaged.size(); ++i)
                damaged[i] = char(0xa5 ^ (i & 0x3f));
        } else {
            // 47 characters a hundred times make 4700 bytes, longer than one page, so the file is
            // refused for its contents and not for being short.
            damaged = QByteArray("These are not the results you are looking for.\n").repeated(100);
        }
        QVERIFY(CoreTest::putFile(m_path, damaged));

        ResultsStore store(m_path);
        const ResultsStore::Outcome outcome = store.store(
            StoredRun::fromTranscript(mixedRun(), QStringLiteral("New"), {}, at(100)));
        // Setting the old file aside is not a failure for the caller: the run is stored in the
        // same call, the error stays empty, and only setAsideAs tells what happened.
        QVERIFY2(outcome.stored, qPrintable(outcome.error));
        QVERIFY(outcome.error.isEmpty());
        // The path is escaped because its dots would otherwise match any character. The name adds
        // eight digits, a hyphen and six digits to it, and the anchored pattern allows nothing
        // before or after.
        const QRegularExpression name(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(m_path) + QStringLiteral("\\.corrupt-\\d{8}-\\d{6}")));
        QVERIFY2(name.match(outcome.setAsideAs).hasMatch(), qPrintable(outcome.setAsideAs));
        // The damaged file has to survive byte for byte, so that whatever is still in it can be
        // recovered.
        QCOMPARE(CoreTest::fileBytes(outcome.setAsideAs), damaged);
        // The new history holds the run that was being stored, and only it.
        const QList<StoredRun> runs = readRuns(store);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].title, QStringLiteral("New"));
        QCOMPARE(readAnswers(store, runs[0].id).size(), 3);
    }

    // A full disk is said as such, not as SQLite's and the driver's words
    // ("disk I/O error Unable to fetch row").
    void aFullDiskIsSaidPlainly()
    {
        ResultsStore store(m_path);
        QVERIFY(store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("A"), {}, at(0)))
                    .stored);
        ResultsStore::Outcome outcome;
        {
            // The limit is the size the file already has, so it cannot grow. It holds for this
            // block only, and the checks come after it.
            CoreTest::FileSizeLimit full(QFileInfo(m_path).size());
            Transcript big = mixedRun();
            // A small run might fit into free space within the existing pages and be stored after
            // all. Adding the three answers 200 times to the first three makes 603, which needs
            // new pages.
            for (int i = 0; i < 200; ++i)
                big.entries.append(mixedRun().entries);
            outcome = store.store(StoredRun::fromTranscript(big, QStringLiteral("B"), {}, at(1)));
        }
        QVERIFY(!outcome.stored);
        QVERIFY2(outcome.error.startsWith(QStringLiteral("The disk ")), qPrintable(outcome.error));
        QVERIFY2(!outcome.error.contains(QStringLiteral("Unable to")), qPrintable(outcome.error));
    }

    void anUnwritableFolderKeepsRunsUntilItCanBeWritten()
    {
        // The history's folder would be a regular file: it cannot be made,
        // root or not.
        const QString blocker = QFileInfo(m_path).path();
        // Only the parent of the history's folder is made. The folder's own name is then taken by
        // a regular file, so creating the folder fails.
        QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
        QVERIFY(CoreTest::putFile(blocker, "a file, not a folder"));

        ResultsStore store(m_path);
        ResultsStore::Outcome outcome
            = store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("A"), {}, at(0)));
        QVERIFY(!outcome.stored);
        QVERIFY2(outcome.error.contains(QDir::toNativeSeparators(blocker)),
                 qPrintable(outcome.error));
        // firstFailure lets the caller tell the user once: true for the first failed store, false
        // for the next one with the same cause, though both runs are kept.
        QVERIFY(outcome.firstFailure);
        QList<StoredRun> runs;
        QString error;
        QVERIFY(store.readRuns(&runs, &error)); // nothing there yet to read
        QVERIFY(runs.isEmpty());

        // The next failure is the same problem: nothing new to tell.
        outcome
            = store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("B"), {}, at(1)));
        QVERIFY(!outcome.stored);
        QVERIFY(!outcome.firstFailure);
        QCOMPARE(store.keptBack(), 2);

        // Once the folder can be made, every run kept back goes in with the next.
        QVERIFY(QFile::remove(blocker));
        outcome
            = store.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("C"), {}, at(2)));
        QVERIFY2(outcome.stored, qPrintable(outcome.error));
        QCOMPARE(store.keptBack(), 0);
        // The runs kept back are stored along with C, and each brings its answers: three runs read
        // back in the order they ended, with three answers apiece.
        runs = readRuns(store);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].title, QStringLiteral("A"));
        QCOMPARE(runs[1].title, QStringLiteral("B"));
        QCOMPARE(runs[2].title, QStringLiteral("C"));
        for (const StoredRun &stored : runs)
            QCOMPARE(readAnswers(store, stored.id).size(), 3);
    }

    void twoStoresInOneProgramShareTheHistory()
    {
        // Both stores stay open while the other writes. Qt connections are shared by name across a
        // program, so the two must not get in each other's way, and each has to read the other's
        // run as well as its own.
        ResultsStore one(m_path);
        ResultsStore two(m_path);
        QVERIFY(one.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("one"), {}, at(0)))
                    .stored);
        QVERIFY(two.store(StoredRun::fromTranscript(mixedRun(), QStringLiteral("two"), {}, at(1)))
                    .stored);
        QCOMPARE(readRuns(one).size(), 2);
        QCOMPARE(readRuns(two).size(), 2);
    }

    void twoProgramsStoringAtOnce()
    {
        // Two programs write as fast as they can into one new history, so
        // each meets the other's write lock often, and both make the new
        // file at the same moment; a few times over, since that moment is
        // short.
        constexpr int Count = 60;
        for (int round = 0; round < 4; ++round) {
            // A new name for each round, results.sqlite0 to results.sqlite3, so the race to create
            // the file is run four times and not once.
            const QString path = m_path + QString::number(round);
            QProcess first, second;
            // Passes on what the writers print as errors, so a failed exit code below comes with
            // its reason in the test output.
            for (QProcess *process : { &first, &second })
                process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Both are started before either is waited for; waiting in between would run them one
            // after the other and nothing would collide.
            first.start(QStringLiteral(RESULTS_WRITER),
                        { path, QStringLiteral("first"), QString::number(Count) });
            second.start(QStringLiteral(RESULTS_WRITER),
                         { path, QStringLiteral("second"), QString::number(Count) });
            QVERIFY(first.waitForFinished(60000));
            QVERIFY(second.waitForFinished(60000));
            QCOMPARE(first.exitStatus(), QProcess::NormalExit);
            QCOMPARE(first.exitCode(), 0);
            QCOMPARE(second.exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.exitCode(), 0);

            ResultsStore store(path);
            const QList<StoredRun> runs = readRuns(store);
            // Two writers with 60 runs each must leave 120 runs, 60 of them titled "first", and
            // 120 * 3 = 360 answers. A run lost to a lock, stored twice or stored without its
            // answers upsets one of these counts.
            QCOMPARE(runs.size(), 2 * Count);
            int firsts = 0;
            for (const StoredRun &stored : runs)
                firsts += stored.title == u"first" ? 1 : 0;
            QCOMPARE(firsts, Count);
            QCOMPARE(sqlValue(path, QStringLiteral("SELECT count(*) FROM answers")).toInt(),
                     2 * Count * 3);
        }
    }
};

// Runs the tests under a QCoreApplication, which Qt needs to load the SQLite driver, and without a
// display. The moc file is included after it because a Q_OBJECT class declared in a .cpp needs its
// generated code in the same file.
QTEST_GUILESS_MAIN(TestResultsStore)
#include "tst_resultsstore.moc"
