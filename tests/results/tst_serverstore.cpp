// The school's results server: its set-up script, who may read what, and
// a desk's runs reaching it whatever the server does meanwhile. Against the
// real PostgreSQL server tools/test starts; without it these tests fail.
#include "results/resultssender.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ResultsTest;

class TestServerStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile; // the right passwords of the desk's and the teacher's roles
    QString m_history; // a fresh desk history for each test
    const QString m_class = QStringLiteral("quizmo_class"); // made by setup.sql

    QString desk() const { return ServerTest::as(QStringLiteral("desk_ann"), m_class, m_passFile); }
    QString teacher() const
    {
        return ServerTest::as(QStringLiteral("teacher_tom"), m_class, m_passFile);
    }

    static StoredRun runOf(const QString &pupil, int minute)
    {
        StoredRun run = StoredRun::fromTranscript(mixedRun(), QStringLiteral("Nature"),
                                                  QStringLiteral("/tests/nature.tst"), at(minute));
        run.pupil = pupil;
        run.testFingerprint = QStringLiteral("00112233aabbccdd");
        return run;
    }

    QList<StoredRun> teacherReads()
    {
        ServerStore store(teacher());
        QList<StoredRun> runs;
        QString error;
        if (!store.readRuns(&runs, &error))
            qWarning("the teacher cannot read: %s", qPrintable(error));
        return runs;
    }

    // Sends what waits in the desk's history to `server`; the sender's report.
    static QList<QVariant> sendAndWait(ResultsSender &sender, const QString &server)
    {
        QSignalSpy done(&sender, &ResultsSender::finished);
        sender.sendWaiting(server);
        if (!done.wait(30000))
            return {};
        return done.takeFirst();
    }

private slots:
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

    void init()
    {
        static int count = 0;
        m_history = m_dir.filePath(QStringLiteral("desk%1/results.sqlite").arg(++count));
        QString error;
        QVERIFY2(ServerTest::exec(m_class, { QStringLiteral("DELETE FROM runs") }, &error),
                 qPrintable(error));
    }

    void setupRunsTwiceAndMakesWhatTheStoreMakes()
    {
        QString error;
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error)); // again: no harm
        QCOMPARE(ServerTest::value(m_class, QStringLiteral("SELECT count(*) FROM quizmo_schema"))
                     .toInt(),
                 1);
        // A database the store itself brought to the current version, as a
        // superuser may: the same columns, types and indexes.
        const QString made = QStringLiteral("quizmo_made");
        QVERIFY2(ServerTest::freshDatabase(made, &error), qPrintable(error));
        {
            ServerStore store(ServerTest::admin(made));
            QVERIFY2(store.send(runOf(QStringLiteral("x"), 0), &error), qPrintable(error));
        }
        const QString columns = QStringLiteral(
            "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || ' '"
            " || is_nullable || ' ' || coalesce(column_default, '') || ' '"
            " || coalesce(is_identity, ''), '; ' ORDER BY table_name, ordinal_position)"
            " FROM information_schema.columns WHERE table_schema = 'public'");
        const QString indexes
            = QStringLiteral("SELECT string_agg(indexdef, '; ' ORDER BY indexname) FROM pg_indexes"
                             " WHERE schemaname = 'public'");
        QCOMPARE(ServerTest::value(made, columns).toString(),
                 ServerTest::value(m_class, columns).toString());
        QCOMPARE(ServerTest::value(made, indexes).toString(),
                 ServerTest::value(m_class, indexes).toString());
        ServerTest::exec(QStringLiteral("postgres"),
                         { QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(made) }, &error);
    }

    void aClassIsReadByTheTeacherAndNotByTheDesks()
    {
        // Two pupils at one desk, its server written in either form.
        {
            ServerStore keywords(desk());
            QString error;
            QVERIFY2(keywords.send(runOf(QStringLiteral("Ann Archer"), 0), &error),
                     qPrintable(error));
            // The socket's folder as the host, percent-encoded as libpq reads it.
            ServerStore uri(
                QStringLiteral("postgresql://desk_ann@")
                + QString::fromLatin1(QUrl::toPercentEncoding(ServerTest::socketFolder()))
                + QStringLiteral(":5432/") + m_class + QStringLiteral("?passfile=") + m_passFile);
            QVERIFY2(uri.send(runOf(QStringLiteral("Ben Baker"), 1), &error), qPrintable(error));
        }
        const QList<StoredRun> runs = teacherReads();
        QCOMPARE(runs.size(), 2);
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
        QVERIFY(!store.readAnswers(runs[0].id, &answers, &error));
        QVERIFY2(error.contains(QStringLiteral("permission denied")), qPrintable(error));
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("desk"));
            ConnectionString server;
            QVERIFY(ConnectionString::parse(desk(), &server, &error));
            server.applyTo(db, 5);
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            for (const char *sql :
                 { "UPDATE runs SET pupil = 'someone else'", "DELETE FROM answers",
                   "DELETE FROM runs", "SELECT pupil FROM runs" }) {
                QVERIFY2(!query.exec(QLatin1String(sql)), sql);
                QVERIFY2(query.lastError().text().contains(QStringLiteral("permission denied")),
                         qPrintable(query.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("desk"));
        QCOMPARE(teacherReads().size(), 2);
    }

    void aServerThatCannotTakeTheRunLosesNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // in what the sender says
        QTest::addRow("the server stopped") << "stopped"
                                            << "cannot connect to the server";
        QTest::addRow("a wrong password") << "password"
                                          << "password authentication failed";
        QTest::addRow("a missing database") << "database"
                                            << "does not exist";
        QTest::addRow("a database without Quizmo's tables") << "no tables"
                                                            << "Run data/postgresql/setup.sql";
    }

    void aServerThatCannotTakeTheRunLosesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        ResultsStore history(m_history);
        const StoredRun run = runOf(QStringLiteral("Ann Archer"), 0);
        QVERIFY(history.store(run, true).stored);
        QCOMPARE(history.unsentCount(), 1);

        ServerTest::Restarter restart;
        QString server = desk();
        QString error;
        if (fault == u"stopped") {
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop") }, &error), qPrintable(error));
            restart.stopped = true;
        } else if (fault == u"password") {
            QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("wrong"))));
            server.replace(
                m_passFile,
                ServerTest::passFile(m_dir.filePath(QStringLiteral("wrong")),
                                     { { QStringLiteral("desk_ann"), QStringLiteral("guess") } }));
        } else if (fault == u"database") {
            server.replace(m_class, QStringLiteral("quizmo_nowhere"));
        } else {
            QVERIFY2(ServerTest::freshDatabase(QStringLiteral("quizmo_bare"), &error),
                     qPrintable(error));
            server.replace(m_class, QStringLiteral("quizmo_bare"));
        }

        {
            ResultsSender sender(m_history);
            const QList<QVariant> report = sendAndWait(sender, server);
            QCOMPARE(report.size(), 2);
            QCOMPARE(report[0].value<qsizetype>(), 1);
            const QString said = report[1].toString();
            QVERIFY2(said.contains(message), qPrintable(said));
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
        ResultsSender sender(m_history);
        const QList<QVariant> report = sendAndWait(sender, desk());
        QCOMPARE(report.size(), 2);
        QCOMPARE(report[1].toString(), QString());
        QCOMPARE(report[0].value<qsizetype>(), 0);
        QCOMPARE(history.unsentCount(), 0);
        const QList<StoredRun> runs = teacherReads();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].uuid, run.uuid);
    }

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
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            QVERIFY(query.exec(QStringLiteral("LOCK TABLE runs IN ACCESS EXCLUSIVE MODE")));
            sender.sendWaiting(desk());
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
            restart.stopped = true;
            query.finish();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("lock"));
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first()[0].value<qsizetype>(), 1);
        QVERIFY(!done.first()[1].toString().isEmpty());
        QCOMPARE(history.unsentCount(), 1);

        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;
        done.clear();
        sender.sendWaiting(desk());
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first()[1].toString(), QString());
        QCOMPARE(history.unsentCount(), 0);
        const QList<StoredRun> runs = teacherReads();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(ServerTest::value(m_class, QStringLiteral("SELECT count(*) FROM answers")).toInt(),
                 3);
    }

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
            bool already = true;
            QVERIFY2(server.send(run, &error, &already), qPrintable(error));
            QVERIFY(!already);
        }
        ResultsSender sender(m_history);
        const QList<QVariant> report = sendAndWait(sender, desk());
        QCOMPARE(report.size(), 2);
        QCOMPARE(report[0].value<qsizetype>(), 0);
        QCOMPARE(teacherReads().size(), 2);
        QCOMPARE(ServerTest::value(m_class, QStringLiteral("SELECT count(*) FROM answers")).toInt(),
                 6);
    }
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "tst_serverstore.moc"
