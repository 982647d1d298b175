// The school's results server: its set-up script, who may read what, and
// a desk's runs reaching it whatever the server does meanwhile. Against the
// real PostgreSQL server tools/test starts; without it these tests fail.
#include "results/resultsschema.h"
#include "results/resultssender.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace ResultsTest;

// Runs the results store, the sender and the set-up script against a live PostgreSQL server,
// logged in as a desk, a teacher or the server's admin. initTestCase builds one class database and
// the two logins for the whole run, and init empties its runs and picks a new desk history before
// each test or data row. Most tests queue runs in that SQLite history, let a ResultsSender carry
// them over while something is wrong, then count what the desk still holds against what the
// teacher can read. Tests that stop the server or open extra sessions must put that right before
// the next one, since all share the same server.
class TestServerStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile; // the right passwords of the desk's and the teacher's roles
    QString m_history; // a fresh desk history for each test
    const QString m_class = QStringLiteral("quizmo_class"); // made by setup.sql

    // The connection string names the password file instead of holding the password, so tests can
    // swap the login, the file or the database by replacing that part of the string.
    QString desk() const { return ServerTest::as(QStringLiteral("desk_ann"), m_class, m_passFile); }
    QString teacher() const
    {
        return ServerTest::as(QStringLiteral("teacher_tom"), m_class, m_passFile);
    }

    // Each call gives a run with its own uuid, though the transcript is the same; the tests tell
    // runs apart by uuid and tell pupils apart by name. The run has three answers, which is where
    // the counts of 3 and 6 answers below come from.
    static StoredRun runOf(const QString &pupil, int minute)
    {
        StoredRun run = StoredRun::fromTranscript(mixedRun(), QStringLiteral("Nature"),
                                                  QStringLiteral("/tests/nature.tst"), at(minute));
        run.pupil = pupil;
        run.testFingerprint = QStringLiteral("00112233aabbccdd");
        return run;
    }

    // Reads through a new connection each time, so it sees what is committed and not what a test's
    // own session holds. A failure is only warned about, because QVERIFY returns without a value
    // and cannot stand in a function that returns a list; the caller's check of the size then
    // fails.
    QList<StoredRun> teacherReads()
    {
        ServerStore store(teacher());
        QList<StoredRun> runs;
        QString error;
        if (!store.readRuns(&runs, &error))
            qWarning("the teacher cannot read: %s", qPrintable(error));
        return runs;
    }

    // Sends what waits in the desk's history to `server`; the sender's report
    // (waiting -2 when none came).
    static ResultsSender::Report sendAndWait(ResultsSender &sender, const QString &server)
    {
        // The spy is connected before the send begins, so that a quick answer cannot be missed.
        QSignalSpy done(&sender, &ResultsSender::finished);
        sender.sendWaiting(server);
        // The wait runs the event loop for up to 30 seconds. On a timeout the -2 matches no count
        // a test expects, so the caller's comparison fails instead of passing on a default report.
        if (!done.wait(30000)) {
            ResultsSender::Report none;
            none.waiting = -2;
            return none;
        }
        return done.takeFirst().at(0).value<ResultsSender::Report>();
    }

    using Session = ServerTest::Session;

    // Counts with ServerTest's own login, since the desk may not read the tables.
    int serverCount(const QString &sql) { return ServerTest::value(m_class, sql).toInt(); }

private slots:
    // The order matters: the server must be there before anything connects, and the set-up script
    // must have made quizmo_desk and quizmo_teacher before the logins can join them. A failure
    // here makes Qt Test skip every test. Roles belong to the whole server and outlive a dropped
    // database, so those of an earlier run are dropped before they are created.
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_dir.isValid());
        setProgramNames();
        m_passFile = ServerTest::passFile(
            m_dir.path(),
            { { QStringLiteral("desk_ann"), QStringLiteral("desk-pass-1") },
              { QStringLiteral("teacher_tom"), QStringLiteral("teacher-pass") } });
        QVERIFY(!m_passFile.isEmpty());
        QString error;
        QVERIFY2(ServerTest::freshDatabase(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        // The school's logins, each given one of the roles setup.sql made.
        QVERIFY2(ServerTest::exec(
                     m_class,
                     { QStringLiteral("DROP ROLE IF EXISTS desk_ann"),
                       QStringLiteral("DROP ROLE IF EXISTS teacher_tom"),
                       QStringLiteral("CREATE ROLE desk_ann LOGIN PASSWORD 'desk-pass-1'"
                                      " IN ROLE quizmo_desk"),
                       QStringLiteral("CREATE ROLE teacher_tom LOGIN PASSWORD 'teacher-pass'"
                                      " IN ROLE quizmo_teacher") },
                     &error),
                 qPrintable(error));
    }

    // Qt Test calls this before each data row as well as each plain test, so the counter gives
    // every row its own folder: desk1, desk2 and so on. Deleting from runs must take the answers
    // with it, since later tests count all rows in answers and expect just their own.
    void init()
    {
        static int count = 0;
        m_history = m_dir.filePath(QStringLiteral("desk%1/results.sqlite").arg(++count));
        QString error;
        QVERIFY2(ServerTest::exec(m_class, { QStringLiteral("DELETE FROM runs") }, &error),
                 qPrintable(error));
    }

    // Builds a database with the version 4 script, puts a run in it, upgrades it with the present
    // script and compares its catalogue with that of m_class, which was set up by the present
    // script alone. Any difference between upgrading and starting afresh shows up as two unequal
    // strings.
    void setupUpgradesThePreviousServerInPlace()
    {
        // A server set up by the Quizmo before, with a run a desk sent it.
        const QString old = QStringLiteral("quizmo_old");
        QString error;
        QVERIFY2(ServerTest::freshDatabase(old, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(
                     old, &error,
                     QStringLiteral(QUIZMO_SOURCE_DIR "/tests/results/data/setup-version4.sql")),
                 qPrintable(error));
        // The insert gives no id, so the old table has to supply one; the upgrade must then keep
        // this row and its pupil.
        QVERIFY2(ServerTest::exec(old,
                                  { QStringLiteral("INSERT INTO runs (ended_at, title, file, score,"
                                                   " possible, percentage, finished, uuid, pupil)"
                                                   " VALUES ('2026-01-05T10:00:00.000Z', 'Old',"
                                                   " '', 1, 2, 50, 1, 'old-run', 'Ann')") },
                                  &error),
                 qPrintable(error));
        // Brought up to this Quizmo, twice: the second run changes nothing.
        QVERIFY2(ServerTest::runSetup(old, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(old, &error), qPrintable(error));
        // All version rows are joined with commas, so a row left behind by the upgrade, or a
        // second one added by the repeated run, would give two numbers and not equal the single
        // version.
        QCOMPARE(ServerTest::value(old,
                                   QStringLiteral("SELECT string_agg(version::text, ',')"
                                                  " FROM quizmo_schema"))
                     .toString(),
                 QString::number(ResultsSchema::Version));
        QCOMPARE(ServerTest::value(old, QStringLiteral("SELECT pupil FROM runs")).toString(),
                 QStringLiteral("Ann"));
        // The same tables, indexes and privileges as a server set up afresh.
        const QString columns = QStringLiteral(
            "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || ' '"
            " || is_nullable || ' ' || coalesce(column_default, '') || ' '"
            " || coalesce(identity_generation, ''), '; ' ORDER BY table_name, ordinal_position)"
            " FROM information_schema.columns WHERE table_schema = 'public'");
        const QString indexes
            = QStringLiteral("SELECT string_agg(indexdef, '; ' ORDER BY indexname) FROM pg_indexes"
                             " WHERE schemaname = 'public'");
        const QString grants = QStringLiteral(
            "SELECT string_agg(grantee || ' ' || privilege_type || ' ' || table_name, '; '"
            " ORDER BY grantee, table_name, privilege_type)"
            " FROM information_schema.role_table_grants WHERE grantee LIKE 'quizmo%'");
        // The lists are sorted inside string_agg, so equal schemas give equal strings whatever
        // order the server reads them in. In the columns query coalesce matters: joining a null
        // with || gives null, and string_agg skips nulls, so a column without a default would drop
        // out of the comparison.
        for (const QString &sql : { columns, indexes, grants })
            QCOMPARE(ServerTest::value(old, sql).toString(),
                     ServerTest::value(m_class, sql).toString());
        // Pins the identity column itself, which two equally wrong schemas would not show. The two
        // spaces after NO are right: the empty default stands between them.
        QVERIFY(ServerTest::value(old, columns)
                    .toString()
                    .contains(QStringLiteral("runs.id bigint NO  ALWAYS")));
        // A desk holds no privilege on any table or sequence; only the
        // functions.
        QCOMPARE(ServerTest::value(
                     old,
                     QStringLiteral("SELECT count(*) FROM information_schema.role_table_grants"
                                    " WHERE grantee = 'quizmo_desk'"))
                     .toInt(),
                 0);
        // Asked separately because role_table_grants lists tables and views but not sequences. A
        // desk with USAGE here could use up ids by calling nextval.
        QCOMPARE(ServerTest::value(old,
                                   QStringLiteral("SELECT has_sequence_privilege("
                                                  "'quizmo_desk', 'runs_id_seq', 'USAGE')"))
                     .toBool(),
                 false);
        // And desks store into it at once.
        ServerTest::exec(
            old, { QStringLiteral("GRANT CONNECT ON DATABASE quizmo_old TO desk_ann") }, &error);
        {
            // The block ends the store, and with it this test's use of the database, before the
            // database is dropped.
            ServerStore store(ServerTest::as(QStringLiteral("desk_ann"), old, m_passFile));
            QCOMPARE(store.send(runOf(QStringLiteral("Ben"), 0), &error),
                     ServerStore::Sent::Stored);
        }
        // The run from before the upgrade and the one just sent.
        QCOMPARE(ServerTest::value(old, QStringLiteral("SELECT count(*) FROM runs")).toInt(), 2);
        // Sent from the postgres database because a session cannot drop the one it is connected
        // to. FORCE ends sessions still open there, which would otherwise make the drop fail.
        ServerTest::exec(QStringLiteral("postgres"),
                         { QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(old) }, &error);
    }

    // Sends one run through each form of connection string, reads both as the teacher, then tries
    // with the desk's login to read and change them, first through ServerStore and then with plain
    // SQL.
    void aClassIsReadByTheTeacherAndNotByTheDesks()
    {
        // Two pupils at one desk, its server written in either form.
        {
            ServerStore keywords(desk());
            QString error;
            QVERIFY2(keywords.send(runOf(QStringLiteral("Ann Archer"), 0), &error)
                         == ServerStore::Sent::Stored,
                     qPrintable(error));
            // The socket's folder as the host, percent-encoded as libpq reads it.
            ServerStore uri(
                QStringLiteral("postgresql://desk_ann@")
                + QString::fromLatin1(QUrl::toPercentEncoding(ServerTest::socketFolder()))
                + QStringLiteral(":5432/") + m_class + QStringLiteral("?passfile=") + m_passFile);
            // The encoding is needed because a bare slash in the folder's path would end the host
            // part of the URI and begin the database name.
            QVERIFY2(uri.send(runOf(QStringLiteral("Ben Baker"), 1), &error)
                         == ServerStore::Sent::Stored,
                     qPrintable(error));
        }
        const QList<StoredRun> runs = teacherReads();
        QCOMPARE(runs.size(), 2);
        // Ann's run is from minute 0 and Ben's from minute 1, and both were stored in that order,
        // so the list must give them so.
        QCOMPARE(runs[0].pupil, QStringLiteral("Ann Archer"));
        QCOMPARE(runs[1].pupil, QStringLiteral("Ben Baker"));
        QCOMPARE(runs[1].testFingerprint, QStringLiteral("00112233aabbccdd"));
        {
            ServerStore store(teacher());
            QList<RunAnswer> answers;
            QString error;
            QVERIFY2(store.readAnswers(runs[1].id, &answers, &error), qPrintable(error));
            QCOMPARE(answers.size(), 3);
        }

        // The desk's role reads nothing, and changes nothing it sent.
        ServerStore store(desk());
        QList<StoredRun> seen;
        QString error;
        QVERIFY(!store.readRuns(&seen, &error));
        QVERIFY2(error.contains(QStringLiteral("permission denied")), qPrintable(error));
        QVERIFY(seen.isEmpty());
        QList<RunAnswer> answers;
        // The id comes from the teacher's list and does exist, so the refusal is about the
        // privilege and not about a run that is not there.
        QVERIFY(!store.readAnswers(runs[0].id, &answers, &error));
        QVERIFY2(error.contains(QStringLiteral("permission denied")), qPrintable(error));
        {
            // A plain connection with the desk's login, to try statements ServerStore would not
            // send. It lives in its own block because removeDatabase warns and breaks queries if a
            // QSqlDatabase or QSqlQuery still uses the connection.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("desk"));
            ConnectionString server;
            QVERIFY(ConnectionString::parse(desk(), &server, &error));
            server.applyTo(db, 5);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            // No transaction is opened, so each statement stands alone. Inside one, the first
            // refusal would abort it and the later statements would fail with that message instead
            // of "permission denied".
            for (const char *sql :
                 { "UPDATE runs SET pupil = 'someone else'", "DELETE FROM answers",
                   "DELETE FROM runs", "SELECT pupil FROM runs", "SELECT * FROM quizmo_schema",
                   "INSERT INTO runs (ended_at, title, file, score, possible, finished)"
                   " VALUES ('x', 'x', '', 0, 0, 1)",
                   "SELECT nextval('runs_id_seq')" }) {
                QVERIFY2(!query.exec(QLatin1String(sql)), sql);
                QVERIFY2(query.lastError().text().contains(QStringLiteral("permission denied")),
                         qPrintable(query.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("desk"));
        // Read again as the teacher: the refused updates and deletes left both runs in place.
        QCOMPARE(teacherReads().size(), 2);
    }

    // The fault names the branch the test takes to break the connection; "no tables" is the one
    // its last else handles.
    void aServerThatCannotTakeTheRunLosesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // in what the sender says, in plain words
        QTest::addColumn<QString>("details"); // in the server's own text
        // The desk connects through the server's socket file, which is gone once the server has
        // stopped; hence a missing file and not a refused connection.
        QTest::addRow("the server stopped") << "stopped"
                                            << "cannot connect to the server"
                                            << "No such file or directory";
        QTest::addRow("a wrong password") << "password"
                                          << "The password is wrong"
                                          << "password authentication failed";
        QTest::addRow("a missing database") << "database"
                                            << "no such database"
                                            << "does not exist";
        QTest::addRow("a database without Quizmo's tables") << "no tables"
                                                            << "Run data/postgresql/setup.sql"
                                                            << "";
    }

    // Queues one run, sends it to a server that cannot take it, checks that the run still waits
    // and is reported plainly, then sends it to the right server and checks that it arrives once.
    // The history object stays open throughout and sees what the senders change in the same file.
    void aServerThatCannotTakeTheRunLosesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QFETCH(QString, details);
        ResultsStore history(m_history);
        const StoredRun run = runOf(QStringLiteral("Ann Archer"), 0);
        // The second argument queues the run for the server; the count of 1 below depends on it.
        QVERIFY(history.store(run, true).stored);
        QCOMPARE(history.unsentCount(), 1);

        // A failing check returns from the test at once, perhaps with the server down. The flag is
        // therefore set as soon as the server has stopped and cleared as soon as it runs again, so
        // that it holds at every return.
        ServerTest::Restarter restart;
        QString server = desk();
        QString error;
        if (fault == u"stopped") {
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop") }, &error), qPrintable(error));
            restart.stopped = true;
        } else if (fault == u"password") {
            // The wrong password goes into a file in its own folder, so that m_passFile stays as
            // it is for the later send and for the other tests.
            QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("wrong"))));
            server.replace(
                m_passFile,
                ServerTest::passFile(m_dir.filePath(QStringLiteral("wrong")),
                                     { { QStringLiteral("desk_ann"), QStringLiteral("guess") } }));
        } else if (fault == u"database") {
            server.replace(m_class, QStringLiteral("quizmo_nowhere"));
        } else {
            // The database is made but the set-up script is not run on it, so the login succeeds
            // and Quizmo's tables are missing.
            QVERIFY2(ServerTest::freshDatabase(QStringLiteral("quizmo_bare"), &error),
                     qPrintable(error));
            server.replace(m_class, QStringLiteral("quizmo_bare"));
        }

        {
            ResultsSender sender(m_history);
            const ResultsSender::Report report = sendAndWait(sender, server);
            QCOMPARE(report.waiting, 1);
            QVERIFY(sender.retryDue()); // and tried again later
            const QString said = report.error;
            QVERIFY2(said.contains(message), qPrintable(said));
            QVERIFY2(report.details.contains(details), qPrintable(report.details));
            // Neither the password tried nor the right one may appear in a message that is shown
            // to people.
            QVERIFY2(!said.contains(QStringLiteral("guess"))
                         && !said.contains(QStringLiteral("desk-pass-1")),
                     qPrintable(said));
        }
        QCOMPARE(history.unsentCount(), 1);
        QCOMPARE(readRuns(history).size(), 1); // the desk keeps it either way

        // Once the server can take it, it goes, once.
        if (restart.stopped) {
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
            restart.stopped = false;
        }
        // A new sender with the right connection string must find the waiting run in the history
        // file, as after a restart of the program.
        ResultsSender sender(m_history);
        const ResultsSender::Report report = sendAndWait(sender, desk());
        QCOMPARE(report.error, QString());
        QCOMPARE(report.waiting, 0);
        QVERIFY(!sender.retryDue());
        QCOMPARE(history.unsentCount(), 0);
        const QList<StoredRun> runs = teacherReads();
        // One run with the same uuid: the failed attempt left neither a copy nor a part of it on
        // the server.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].uuid, run.uuid);
    }

    // Blocks the desk's store half way with a table lock, kills the server at that moment, and
    // checks that the run still waits on the desk and later arrives whole and once.
    void aServerStoppedDuringAStoreLosesNothing()
    {
        ResultsStore history(m_history);
        const StoredRun run = runOf(QStringLiteral("Ann Archer"), 0);
        QVERIFY(history.store(run, true).stored);

        ServerTest::Restarter restart;
        QString error;
        ResultsSender sender(m_history);
        QSignalSpy done(&sender, &ResultsSender::finished);
        {
            // The table held by another session, so that the desk's insert
            // waits in the middle of its transaction...
            QSqlDatabase lock
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("lock"));
            lock.setHostName(ServerTest::socketFolder());
            lock.setUserName(QStringLiteral("quizmo_admin"));
            lock.setDatabaseName(m_class);
            QVERIFY(lock.open());
            QSqlQuery query(lock);
            // LOCK TABLE needs a transaction, and the lock is held until that transaction ends;
            // here it ends with the server.
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            // This mode conflicts with every other table lock, so even a plain read of runs would
            // wait, and the desk's insert surely does.
            QVERIFY(query.exec(QStringLiteral("LOCK TABLE runs IN ACCESS EXCLUSIVE MODE")));
            sender.sendWaiting(desk());
            // sendWaiting returns before the send is done, so the test polls until the server
            // itself shows one desk session waiting on a lock. Stopping earlier could hit the
            // server before the store began and would test no more than a failed connection. The
            // query reads pg_stat_activity and not runs, so the lock does not hold it up.
            QTRY_VERIFY_WITH_TIMEOUT(
                ServerTest::value(m_class,
                                  QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE"
                                                 " usename = 'desk_ann' AND wait_event_type ="
                                                 " 'Lock'"))
                        .toInt()
                    == 1,
                20000);
            // ... when the server is stopped hard.
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop"), QStringLiteral("-m"),
                                         QStringLiteral("immediate") },
                                       &error),
                     qPrintable(error));
            // The immediate mode ends the sessions without waiting for their transactions; the
            // next start recovers from the log, where the desk's uncommitted store counts for
            // nothing.
            restart.stopped = true;
            query.finish();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first()[0].value<ResultsSender::Report>().waiting, 1);
        QVERIFY(!done.first()[0].value<ResultsSender::Report>().error.isEmpty());
        QCOMPARE(history.unsentCount(), 1);

        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;
        // Drops the first report, so that first() below is the one from the second send.
        done.clear();
        sender.sendWaiting(desk());
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first()[0].value<ResultsSender::Report>().error, QString());
        QCOMPARE(history.unsentCount(), 0);
        const QList<StoredRun> runs = teacherReads();
        QCOMPARE(runs.size(), 1);
        // Three answers for the one run: nothing of the broken store was kept beside the second
        // one.
        QCOMPARE(ServerTest::value(m_class, QStringLiteral("SELECT count(*) FROM answers")).toInt(),
                 3);
    }

    // A pupil with the desk's login at psql, a desk's history tampered with,
    // texts PostgreSQL cannot hold, the wrong login, a session holding what
    // the store needs: the desk's honest runs all reach the server once,
    // what is refused is set aside with the server's reason, and nothing
    // waits without a limit.
    void aHostileDeskOrAFaultyServerLosesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        // How many of the three runs the server must refuse for good. Where it is 1, the run in
        // question is the middle one, runs[1].
        QTest::addColumn<int>("setAside"); // of the desk's three runs
        QTest::addRow("planted ids") << "planted ids" << 0;
        QTest::addRow("answers added to another run") << "answers added" << 0;
        QTest::addRow("forged marks in the desk's history") << "forged" << 1;
        QTest::addRow("an oversized answer in the desk's history") << "oversized" << 1;
        QTest::addRow("a NUL in a question") << "NUL" << 0;
        QTest::addRow("the teacher's login") << "teacher" << 0;
        QTest::addRow("a transaction held open") << "held" << 0;
    }

    // Queues three runs, brings about the fault, sends, and then checks the same end for nearly
    // all rows: nothing waits, and each run is on the server once or is set aside. The teacher's
    // login returns early, as its runs stay on the desk; the held transaction needs a second send
    // first.
    void aHostileDeskOrAFaultyServerLosesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(int, setAside);
        ResultsStore history(m_history);
        QList<StoredRun> runs;
        for (int i = 0; i < 3; ++i)
            runs << runOf(QStringLiteral("Pupil %1").arg(i), i);
        // PostgreSQL's text type cannot hold a NUL character. It is put in before the run is
        // stored, so the history and the server both have to carry it, and the end of the test
        // compares the texts with these.
        if (fault == u"NUL") {
            runs[1].answers[0].question
                = QStringLiteral("Which is ") + QChar(0) + QStringLiteral("?");
            runs[1].title = QChar(1) + QStringLiteral("Title");
        }
        for (const StoredRun &run : std::as_const(runs))
            QVERIFY(history.store(run, true).stored);
        // Taken before the fault adds any rows, so that later counts can be given relative to it.
        const int before = serverCount(QStringLiteral("SELECT count(*) FROM runs"));
        QString server = desk();
        // Declared out here because the session must go on holding its transaction after the
        // branch that opens it, until the test releases it.
        std::unique_ptr<Session> held;
        ServerStore admin(ServerTest::admin(m_class));
        QString error;

        if (fault == u"planted ids") {
            // The next ids taken, as a pupil would at psql: refused, and
            // no one, not even the tables' owner, may give an id.
            Session pupil(desk(), QStringLiteral("pupil"));
            // The text of the refusal is left open, since PostgreSQL may object to the given id or
            // to the missing privilege. The next insert gives no id, so there the privilege alone
            // must stop it.
            QString said = pupil.exec(QStringLiteral(
                "INSERT INTO runs (id, ended_at, title, file, score, possible, finished)"
                " SELECT g, 'x', 'x', '', 0, 0, 1 FROM generate_series(1, 100) g"));
            QVERIFY2(!said.isEmpty(), "the ids were taken");
            said = pupil.exec(
                QStringLiteral("INSERT INTO runs (ended_at, title, file, score, possible, finished)"
                               " SELECT 'x', 'x', '', 0, 0, 1 FROM generate_series(1, 100) g"));
            QVERIFY2(said.contains(QStringLiteral("permission denied")), qPrintable(said));
            // This login may write to the table, so only the identity column is left to refuse the
            // id. If it could be set, a row planted ahead of the sequence would make a later
            // honest insert collide.
            QVERIFY(!ServerTest::exec(
                m_class,
                { QStringLiteral("INSERT INTO runs (id, ended_at, title, file, score, possible,"
                                 " finished) VALUES (1000000, 'x', 'x', '', 0, 0, 1)") },
                &error));
            QVERIFY2(error.contains(QStringLiteral("GENERATED ALWAYS")), qPrintable(error));
        } else if (fault == u"answers added") {
            // Another pupil's run on the server; answers added to it, by
            // table or by naming its id to the store function, go nowhere.
            StoredRun other = runOf(QStringLiteral("Someone Else"), 9);
            QCOMPARE(admin.send(other, &error), ServerStore::Sent::Stored);
            // The run just stored has the highest id, as ids come from a rising sequence.
            const qint64 id = ServerTest::value(m_class, QStringLiteral("SELECT max(id) FROM runs"))
                                  .toLongLong();
            Session pupil(desk(), QStringLiteral("pupil"));
            const QString said = pupil.exec(
                QStringLiteral("INSERT INTO answers (run_id, position, question, answer,"
                               " right_answer, verdict) VALUES (?, 99, 'q', 'a', 'a', 'right')"),
                { id });
            QVERIFY2(said.contains(QStringLiteral("permission denied")), qPrintable(said));
            // Starts from a valid run and gives it a new uuid, so that it counts as a new run and
            // not as runs[0] sent again. The added id and run_id then point at the other pupil's
            // run.
            QJsonObject forged = QJsonDocument::fromJson(ServerStore::runJson(runs[0])).object();
            forged[QStringLiteral("uuid")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
            forged[QStringLiteral("id")] = id;
            forged[QStringLiteral("run_id")] = id;
            // The call succeeds: the extra fields do not make the run invalid, they are just not
            // used. The counts below show that the three answers went to a new run and left the
            // other with its own three.
            QCOMPARE(
                pupil.exec(
                    QStringLiteral("SELECT quizmo_store_run(%1, ?)").arg(ResultsSchema::Version),
                    { QString::fromUtf8(QJsonDocument(forged).toJson()) }),
                QString());
            QCOMPARE(serverCount(
                         QStringLiteral("SELECT count(*) FROM answers WHERE run_id = %1").arg(id)),
                     3);
            // The other pupil's run and the forged one. The final check is not disturbed by them,
            // because it counts copies by uuid.
            QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM runs")), before + 2);
        } else if (fault == u"forged" || fault == u"oversized") {
            // The pupil changes the desk's own history before it is sent.
            {
                // A second connection to the history file, past ResultsStore and its checks. It is
                // closed and removed before the sender opens the file.
                QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                              QStringLiteral("history-file"));
                file.setDatabaseName(m_history);
                QVERIFY(file.open());
                QSqlQuery query(file);
                // In a new history the ids run from 1, so run_id 2 is runs[1]. The forged answers
                // gain 1000 of 1 possible mark; the oversized ones are 30000 characters, as hex
                // writes two for each of the 15000 bytes, where the server takes 20000.
                QVERIFY(query.exec(fault == u"forged"
                                       ? QStringLiteral("UPDATE answers SET gained = 1000,"
                                                        " marks = 1 WHERE run_id = 2")
                                       : QStringLiteral("UPDATE answers SET answer ="
                                                        " hex(zeroblob(15000)) WHERE run_id = 2")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("history-file"));
        } else if (fault == u"teacher") {
            server = teacher();
        } else if (fault == u"held") {
            // A pupil's session stores the first run and holds its
            // transaction open: the desk's own store of it must wait.
            held = std::make_unique<Session>(desk(), QStringLiteral("held"));
            QCOMPARE(held->exec(QStringLiteral("BEGIN")), QString());
            // The same run as the first one waiting on the desk. Until this transaction ends the
            // server cannot know whether that run is already there, so the desk's store of it has
            // to wait.
            QCOMPARE(
                held->exec(
                    QStringLiteral("SELECT quizmo_store_run(%1, ?)").arg(ResultsSchema::Version),
                    { QString::fromUtf8(ServerStore::runJson(runs[0])) }),
                QString());
        }

        QElapsedTimer took;
        took.start();
        {
            ResultsSender sender(m_history);
            const ResultsSender::Report report = sendAndWait(sender, server);
            if (fault == u"teacher") {
                // Kept on the desk only, said, and nothing queued after.
                QVERIFY(report.notPermitted);
                // The message names the login, so that whoever reads it can see which one was put
                // in by mistake.
                QVERIFY2(report.error.contains(QStringLiteral("teacher_tom")),
                         qPrintable(report.error));
                // Nothing waits, and yet nothing was sent: the three runs have left the queue but
                // are still in the history, as the checks below show.
                QCOMPARE(report.waiting, 0);
                QVERIFY(!sender.mayQueue(server));
                QVERIFY(!sender.retryDue());
                QCOMPARE(history.unsentCount(), 0);
                QCOMPARE(readRuns(history).size(), 3);
                QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM runs")), before);
                // The checks after this block expect the runs on the server and do not fit this
                // case.
                return;
            }
            if (fault == u"held") {
                // Given up at the lock's time limit, the run still waiting...
                QCOMPARE(report.waiting, 3);
                QVERIFY2(report.error.contains(QStringLiteral("did not answer in time")),
                         qPrintable(report.error));
                QVERIFY2(took.elapsed() < 15000, qPrintable(QString::number(took.elapsed())));
                // ... and ending the sender while it waits ends at once.
                sender.sendWaiting(server);
                // Waits until the new attempt is itself blocked on the lock, so that the sender is
                // destroyed in the middle of a store. The 4 seconds have to be shorter than the
                // time after which the store gives up by itself.
                QTRY_COMPARE_WITH_TIMEOUT(
                    serverCount(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE"
                                               " usename = 'desk_ann' AND wait_event_type ="
                                               " 'Lock'")),
                    1, 4000);
                // Restarted as the last step in the block, so that the time read after it is that
                // of the sender's destructor.
                took.restart();
            }
        }
        if (fault == u"held") {
            QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
            held.reset(); // its transaction rolled back as the session ends
            // With the lock gone and the held store undone, all three runs go, the first included.
            ResultsSender sender(m_history);
            QCOMPARE(sendAndWait(sender, server).waiting, 0);
        }

        // Every run the desk could send is there once; the one refused is
        // set aside with the server's reason, and nothing waits.
        QCOMPARE(history.unsentCount(), 0);
        QList<ResultsStore::RefusedRun> refused;
        QVERIFY(history.refusedRuns(&refused, &error));
        QCOMPARE(refused.size(), setAside);
        if (setAside) {
            QCOMPARE(refused[0].run.uuid, runs[1].uuid);
            QVERIFY2(refused[0].refused.contains(QStringLiteral("refused")),
                     qPrintable(refused[0].refused));
            QVERIFY(history.keepOnDeskOnly(false, &error));
            // The list passed in still holds the refused run from before, so refusedRuns has to
            // clear it for the next check to pass.
            QVERIFY(history.refusedRuns(&refused, &error));
            QVERIFY(refused.isEmpty());
        }
        QList<StoredRun> onServer = teacherReads();
        for (const StoredRun &run : std::as_const(runs)) {
            const qsizetype copies
                = std::count_if(onServer.cbegin(), onServer.cend(),
                                [&run](const StoredRun &kept) { return kept.uuid == run.uuid; });
            // With one set aside, runs[1] must be there 0 times and the other two once; with none
            // set aside, all three once. A run sent twice would give 2.
            QCOMPARE(copies, setAside && run.uuid == runs[1].uuid ? 0 : 1);
        }
        if (fault == u"NUL") {
            // Kept exactly.
            ServerStore store(teacher());
            // The loop above has found exactly one copy of this run, so the search cannot end at
            // cend() and the result may be dereferenced.
            const auto kept
                = std::find_if(onServer.cbegin(), onServer.cend(),
                               [&](const StoredRun &r) { return r.uuid == runs[1].uuid; });
            QCOMPARE(kept->title, runs[1].title);
            QList<RunAnswer> answers;
            QVERIFY(store.readAnswers(kept->id, &answers, &error));
            QCOMPARE(answers[0].question, runs[1].answers[0].question);
        }
    }

    // What no honest desk sends is refused by the server's function, in
    // plain words, whoever calls it.
    void theStoreFunctionRefusesWhatNoRunHolds_data()
    {
        QTest::addColumn<QString>("field"); // "answer.<name>" for the first answer's
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("said");
        QTest::addRow("a score of NaN") << "score" << QVariant(QStringLiteral("NaN")) << "";
        QTest::addRow("a score of -3e38") << "score" << QVariant(-3e38) << "";
        // 32767 is the largest value of a two-byte integer.
        QTest::addRow("a score past 32767") << "score" << QVariant(40000) << "outside 0 to 32767";
        QTest::addRow("a score not the marks' sum") << "score" << QVariant(4) << "sum of the marks";
        QTest::addRow("a verdict of maybe")
            << "answer.verdict" << QVariant(QStringLiteral("maybe")) << "verdict";
        QTest::addRow("more gained than possible") << "answer.gained" << QVariant(5) << "gained";
        QTest::addRow("right without its marks")
            << "answer.verdict" << QVariant(QStringLiteral("right")) << "verdict";
        QTest::addRow("parts not right or wrong")
            << "answer.parts_right" << QVariant(QStringLiteral("1x")) << "parts";
        QTest::addRow("an unknown kind")
            << "answer.kind" << QVariant(QStringLiteral("essay")) << "kind";
        // One character more than the limit, to pin where it lies.
        QTest::addRow("a text of 20001 characters")
            << "answer.answer" << QVariant(QString(20001, QLatin1Char('x'))) << "20000";
        // Five times 1024 times 1024 characters, which puts the whole JSON text past 4 MB through
        // the title alone.
        QTest::addRow("a run of 5 MB")
            << "title" << QVariant(QString(5 * 1024 * 1024, QLatin1Char('x'))) << "4 MB";
        QTest::addRow("no UUID") << "uuid" << QVariant(QStringLiteral("1; DROP TABLE runs"))
                                 << "UUID";
    }

    // Changes one field in the JSON a desk would send, calls the store function directly with the
    // desk's login, and expects a refusal that stores nothing. A second call with only the
    // percentage forged must succeed.
    void theStoreFunctionRefusesWhatNoRunHolds()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, said);
        // The second answer (a wrong choice) is the one changed.
        StoredRun run = runOf(QStringLiteral("Ann Archer"), 0);
        QJsonObject json = QJsonDocument::fromJson(ServerStore::runJson(run)).object();
        if (field.startsWith(QLatin1String("answer."))) {
            // toArray and toObject give copies, so the changed answer is put back into the array
            // and the array into the run; without both steps the server would get the valid run.
            QJsonArray answers = json[QStringLiteral("answers")].toArray();
            QJsonObject answer = answers[1].toObject();
            // Cuts off the 7 characters of "answer.", so that "answer.verdict" sets the field
            // "verdict".
            answer[field.mid(7)] = QJsonValue::fromVariant(value);
            answers[1] = answer;
            json[QStringLiteral("answers")] = answers;
        } else {
            json[field] = QJsonValue::fromVariant(value);
        }
        Session pupil(desk(), QStringLiteral("pupil"));
        QSqlQuery query(pupil.db);
        // The version is written into the statement as a number, while the JSON is bound and so
        // needs no quoting whatever the field holds.
        query.prepare(QStringLiteral("SELECT quizmo_store_run(%1, ?)").arg(ResultsSchema::Version));
        query.addBindValue(QString::fromUtf8(QJsonDocument(json).toJson()));
        QVERIFY(!query.exec());
        const QString state = query.lastError().nativeErrorCode();
        // QZ001 is not one of PostgreSQL's own codes. Class 22 is SQL's data exceptions, which
        // come from values that cannot be read as the type needed. A missing privilege or a wrong
        // function name would have another code and fail here.
        QVERIFY2(state == u"QZ001" || state.startsWith(u"22"), qPrintable(state));
        QVERIFY2(query.lastError().databaseText().contains(said),
                 qPrintable(query.lastError().databaseText()));
        // Refused means that no part was stored, not even the run without its answers.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM runs")), 0);
        // The percentage is the server's own: a forged one goes unread.
        json = QJsonDocument::fromJson(ServerStore::runJson(run)).object();
        json[QStringLiteral("percentage")] = -3e38;
        // The prepared query is used again; after an exec, addBindValue starts from the first
        // placeholder, so this replaces the refused JSON.
        query.addBindValue(QString::fromUtf8(QJsonDocument(json).toJson()));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        // The server's percentage must agree with the one the desk worked out from the same marks,
        // and not with the -3e38 that was sent.
        QCOMPARE(
            ServerTest::value(m_class, QStringLiteral("SELECT percentage FROM runs")).toFloat(),
            *run.percentage);
    }

    // Sends a run past the history, so that the server has it while the desk still counts it as
    // waiting, then lets the sender deliver both waiting runs.
    void aRunTheServerHasIsNotSentTwice()
    {
        // The program ended after the server's commit and before the desk
        // noted it: the run still waits on the desk.
        ResultsStore history(m_history);
        const StoredRun run = runOf(QStringLiteral("Ann Archer"), 0);
        QVERIFY(history.store(run, true).stored);
        QVERIFY(history.store(runOf(QStringLiteral("Ann Archer"), 1), true).stored);
        {
            ServerStore server(desk());
            QString error;
            QCOMPARE(server.send(run, &error), ServerStore::Sent::Stored);
            // The second send reports the run as there already and not as an error; the sender
            // relies on this to take it off the queue.
            QCOMPARE(server.send(run, &error), ServerStore::Sent::AlreadyThere);
        }
        ResultsSender sender(m_history);
        const ResultsSender::Report report = sendAndWait(sender, desk());
        // Both runs have left the queue, though only the second was new to the server.
        QCOMPARE(report.waiting, 0);
        QCOMPARE(teacherReads().size(), 2);
        // Two runs with three answers each; a repeated send that added the answers again would
        // give 9.
        QCOMPARE(ServerTest::value(m_class, QStringLiteral("SELECT count(*) FROM answers")).toInt(),
                 6);
    }
};

// Runs with a QCoreApplication: an event loop for the signals and timed waits, and no need of a
// display. The moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestServerStore)
#include "tst_serverstore.moc"
