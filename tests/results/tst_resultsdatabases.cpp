// The same tables and queries on the desk's SQLite history and on the
// school's PostgreSQL server: each test runs on both, from one _data table.
// The server is the throwaway one tools/test starts; without it these tests
// fail, saying so.
#include "results/resultsschema.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace ResultsTest;

// Runs every test once per database kind, with the test bodies calling the std::function members
// of m_db instead of naming a store. init() picks a new database and fills exec and value, which
// work beside the store; makeStore() then adds store, readRuns and readAnswers. A test must
// therefore call makeStore() before using those three, but can first shape the database through
// exec. cleanup() lets go of the store and then drops the server database.
class TestResultsDatabases : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // One database of either kind, as the tests use it.
    struct Database
    {
        // True also when the run was already there, which aRunStoredTwiceIsKeptOnce relies on. The
        // error pointer must not be null, since the SQLite version always writes to it.
        std::function<bool(const StoredRun &, QString *)> store;
        std::function<bool(QList<StoredRun> *, QString *)> readRuns;
        std::function<bool(qint64, QList<RunAnswer> *, QString *)> readAnswers;
        // Runs SQL on it beside the store (to make an old or newer one).
        std::function<bool(const QStringList &, QString *)> exec;
        // Gives the first column of the first row only.
        std::function<QVariant(const QString &)> value;
        // A shared_ptr<void> can hold either store type and still destroys it as its real type.
        // The functions hold shares too, so the store lives until they are also replaced or
        // cleared.
        std::shared_ptr<void> keep; // the store behind the functions
    };

    // A new empty database of the kind of the current row; the store made
    // on it only when `makeStore` (after exec has shaped the database).
    Database m_db;
    // Set by init() from the data row, so that makeStore() and cleanup() need not fetch it again.
    QString m_kind;
    QString m_where; // the SQLite file or the server's database name

    // Can be called again within a test: the new assignments release the last shares of the
    // earlier store, while the database and the exec and value functions stay as they are.
    void makeStore()
    {
        if (m_kind == u"SQLite") {
            auto store = std::make_shared<ResultsStore>(m_where);
            m_db.keep = store;
            m_db.store = [store](const StoredRun &run, QString *error) {
                const ResultsStore::Outcome outcome = store->store(run);
                *error = outcome.error;
                return outcome.stored;
            };
            m_db.readRuns = [store](QList<StoredRun> *runs, QString *error) {
                return store->readRuns(runs, error);
            };
            m_db.readAnswers = [store](qint64 id, QList<RunAnswer> *answers, QString *error) {
                return store->readAnswers(id, answers, error);
            };
        } else {
            auto store = std::make_shared<ServerStore>(ServerTest::admin(m_where));
            m_db.keep = store;
            m_db.store = [store](const StoredRun &run, QString *error) {
                const ServerStore::Sent sent = store->send(run, error);
                // A run the server already has counts as success, so that sending it again looks
                // the same to a test as storing it again in SQLite.
                return sent == ServerStore::Sent::Stored || sent == ServerStore::Sent::AlreadyThere;
            };
            m_db.readRuns = [store](QList<StoredRun> *runs, QString *error) {
                return store->readRuns(runs, error);
            };
            m_db.readAnswers = [store](qint64 id, QList<RunAnswer> *answers, QString *error) {
                return store->readAnswers(id, answers, error);
            };
        }
    }

    // A failed read only warns here; the test then fails on its own check of the number of runs.
    QList<StoredRun> runsIn()
    {
        QList<StoredRun> runs;
        QString error;
        if (!m_db.readRuns(&runs, &error))
            qWarning("readRuns: %s", qPrintable(error));
        return runs;
    }

    // The minute sets when the run ended: 0 reads back as at(0). Two calls with the same arguments
    // still make two different runs.
    static StoredRun runOf(const Transcript &transcript, const QString &title, int minute,
                           const QString &pupil = QStringLiteral("Ada Lovelace"))
    {
        StoredRun run = StoredRun::fromTranscript(transcript, title, {}, at(minute));
        run.pupil = pupil;
        run.testFingerprint = QStringLiteral("0123456789abcdef");
        return run;
    }

private slots:
    // Qt Test takes the data of initTestCase as global, so each test function runs once for each
    // of these rows.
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
        m_db = {};
        // Static and shared by both kinds, so no name comes back within one process: the first
        // call gives h1/results.sqlite if it is for SQLite, and a second one for the server gives
        // quizmo_db_2.
        static int count = 0;
        ++count;
        if (kind == u"SQLite") {
            m_where = m_dir.filePath(QStringLiteral("h%1/results.sqlite").arg(count));
            // SQLite creates a missing file but not a missing directory.
            QVERIFY(QDir().mkpath(QFileInfo(m_where).path()));
            // A local copy, so that the functions capture the path itself and not the test object,
            // whose m_where changes with the next init().
            const QString path = m_where;
            m_db.exec = [path](const QStringList &statements, QString *error) {
                bool ok = true;
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                QStringLiteral("look"));
                    db.setDatabaseName(path);
                    ok = db.open();
                    QSqlQuery query(db);
                    for (const QString &sql : statements) {
                        // After the first failure ok is false and the remaining statements are
                        // skipped, so the error names the statement that failed.
                        if (ok && !query.exec(sql)) {
                            *error = sql + QStringLiteral(": ") + query.lastError().text();
                            ok = false;
                        }
                    }
                }
                // The connection may be removed only once no QSqlDatabase or QSqlQuery uses it,
                // which is why both live in the inner block. Removing it also frees the name
                // "look" for the next call.
                QSqlDatabase::removeDatabase(QStringLiteral("look"));
                return ok;
            };
            m_db.value = [path](const QString &sql) {
                // Stays invalid if opening, running or fetching fails; toInt() turns that into 0.
                QVariant result;
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                QStringLiteral("look"));
                    db.setDatabaseName(path);
                    QSqlQuery query(db);
                    if (db.open() && query.exec(sql) && query.next())
                        result = query.value(0);
                }
                QSqlDatabase::removeDatabase(QStringLiteral("look"));
                return result;
            };
        } else {
            const QString missing = ServerTest::missingServer();
            // A failure here ends init(), and Qt Test then does not run the test function.
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            m_where = QStringLiteral("quizmo_db_%1").arg(count);
            QString error;
            QVERIFY2(ServerTest::freshDatabase(m_where, &error), qPrintable(error));
            const QString dbname = m_where;
            m_db.exec = [dbname](const QStringList &statements, QString *error) {
                return ServerTest::exec(dbname, statements, error);
            };
            m_db.value = [dbname](const QString &sql) {
                return ServerTest::value(dbname, sql);
            };
        }
    }

    void cleanup()
    {
        // Releases the store before its database is dropped.
        m_db = {};
        if (m_kind == u"PostgreSQL" && ServerTest::missingServer().isEmpty()) {
            QString error;
            // Sent through the "postgres" database because PostgreSQL cannot drop the one a
            // session is connected to. FORCE ends sessions still open on it, and IF EXISTS covers
            // an init() that failed before creating it. The result is not checked, so a failed
            // drop does not fail the test.
            ServerTest::exec(
                QStringLiteral("postgres"),
                { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_where) }, &error);
        }
    }

    void anEmptyDatabaseGetsTheCurrentSchema()
    {
        makeStore();
        QString error;
        QVERIFY2(m_db.store(runOf(mixedRun(), QStringLiteral("t"), 0), &error), qPrintable(error));
        QCOMPARE(m_db.value(QStringLiteral("SELECT version FROM quizmo_schema")).toInt(),
                 ResultsSchema::Version);
        // The query above reads only the first row, so this makes sure there is no second version
        // row.
        QCOMPARE(m_db.value(QStringLiteral("SELECT count(*) FROM quizmo_schema")).toInt(), 1);
    }

    void aRunReadsBackAsStored()
    {
        makeStore();
        // Texts with quotes, commas, a semicolon, line breaks and characters
        // beyond Latin-1; a name that would end any SQL pasted together.
        Transcript first = mixedRun(true);
        first.entries[0].question.text
            = QStringLiteral("Line one,\n\"two\" \u03b1\u03b2 \U0001F600; --");
        StoredRun a = runOf(first, QStringLiteral("Maths, \"week 1\""), 0,
                            QStringLiteral("Robert'); DROP TABLE runs;--"));
        a.file = QStringLiteral("/home/t/maths.tst");
        StoredRun b
            = runOf(run({ direct(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("b")) },
                        false, 7),
                    QStringLiteral("Empty"), 5, QStringLiteral("Zoë Ñúñez"));
        b.retry = true;
        // An empty fingerprint must be storable too; QCOMPARE below treats null and empty strings
        // as equal.
        b.testFingerprint.clear();
        QString error;
        QVERIFY2(m_db.store(a, &error), qPrintable(error));
        QVERIFY2(m_db.store(b, &error), qPrintable(error));
        // A store made anew, as in the next session.
        makeStore();
        // The indexes below need a to come before b; a was both stored first and ended first, at
        // minute 0 against 5.
        const QList<StoredRun> runs = runsIn();
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].uuid, a.uuid);
        QCOMPARE(runs[0].pupil, a.pupil);
        QCOMPARE(runs[0].testFingerprint, QStringLiteral("0123456789abcdef"));
        QCOMPARE(runs[0].endedAt, at(0));
        QCOMPARE(runs[0].title, a.title);
        QCOMPARE(runs[0].file, a.file);
        QCOMPARE(runs[0].score, 3);
        QCOMPARE(runs[0].possible, 5);
        QCOMPARE(runs[0].percentage, a.percentage);
        QCOMPARE(runs[0].finished, true);
        QCOMPARE(runs[0].retry, false);
        QCOMPARE(runs[1].uuid, b.uuid);
        QCOMPARE(runs[1].pupil, QStringLiteral("Zoë Ñúñez"));
        QCOMPARE(runs[1].testFingerprint, QString());
        // Nothing gained must come back as a real 0, not as an optional without a value.
        QCOMPARE(runs[1].percentage, std::optional<float>(0.0f));
        QCOMPARE(runs[1].finished, false);
        QCOMPARE(runs[1].retry, true);

        QList<RunAnswer> answers;
        // Answers are looked up by the id the database gave the run, so it is taken from the run
        // read back.
        QVERIFY2(m_db.readAnswers(runs[0].id, &answers, &error), qPrintable(error));
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers[0].question, first.entries[0].question.text);
        QCOMPARE(answers[0].right, true);
        QCOMPARE(answers[1].answer, QStringLiteral("5"));
        QCOMPARE(answers[1].gained, std::optional<int>(0));
        QCOMPARE(answers[2].answer, QStringLiteral("leaf\nbark\nroot"));
        // One flag for each line of the joined answer: leaf right, bark wrong, root right.
        QCOMPARE(answers[2].partsRight, (QList<bool> { true, false, true }));
        QCOMPARE(answers[2].marks, std::optional<int>(3));
        QVERIFY2(m_db.readAnswers(runs[1].id, &answers, &error), qPrintable(error));
        // The list still held the three answers of the first run, so reading must replace them;
        // appending would give 4.
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0].marks, std::optional<int>(1));
    }

    void aRunStoredTwiceIsKeptOnce()
    {
        makeStore();
        const StoredRun once = runOf(mixedRun(), QStringLiteral("t"), 0);
        QString error;
        QVERIFY2(m_db.store(once, &error), qPrintable(error));
        QVERIFY2(m_db.store(once, &error), qPrintable(error));
        // Another run of the same test is another run.
        QVERIFY2(m_db.store(runOf(mixedRun(), QStringLiteral("t"), 0), &error), qPrintable(error));
        QCOMPARE(runsIn().size(), 2);
        // Two runs of three answers each. Had the repeated store added its answers again, there
        // would be 9.
        QCOMPARE(m_db.value(QStringLiteral("SELECT count(*) FROM answers")).toInt(), 6);
    }

    void aNewerDatabaseIsRefusedAndNotWritten()
    {
        QString error;
        // Made before makeStore(), so the store meets a database already marked one version above
        // its own. Its runs table has a single unknown column, so a store that went ahead would
        // not find the columns it knows.
        QVERIFY2(
            m_db.exec({ QStringLiteral("CREATE TABLE quizmo_schema (version INTEGER NOT NULL)"),
                        QStringLiteral("INSERT INTO quizmo_schema VALUES (%1)")
                            .arg(ResultsSchema::Version + 1),
                        QStringLiteral("CREATE TABLE runs (future TEXT)") },
                      &error),
            qPrintable(error));
        makeStore();
        QVERIFY(!m_db.store(runOf(mixedRun(), QStringLiteral("t"), 0), &error));
        QVERIFY2(error.contains(QStringLiteral("newer version of Quizmo")), qPrintable(error));
        QCOMPARE(m_db.value(QStringLiteral("SELECT count(*) FROM runs")).toInt(), 0);
        // Had the store replaced the version row with its own, this would be
        // ResultsSchema::Version.
        QCOMPARE(m_db.value(QStringLiteral("SELECT max(version) FROM quizmo_schema")).toInt(),
                 ResultsSchema::Version + 1);
    }
};

// Creates a QCoreApplication, so the tests need no display. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestResultsDatabases)
#include "tst_resultsdatabases.moc"
