// A whole class at once: 30 desks, each a thread with its own connection,
// store a 20-question run into the school's PostgreSQL server at the same
// moment, round after round. The figure is the 95th percentile of one
// store (connection already open, as a desk's sender keeps it); every run
// must be on the server exactly once. The server is the throwaway one that
// tools/bench starts (tools/setup.sh), on a Unix socket: no network.
#include "results/serverstore.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace {

constexpr int Desks = 30;
constexpr int Rounds = 10;
constexpr int Questions = 20;
const QString Database = QStringLiteral("quizmo_bench");

QString adminString(const QString &dbname)
{
    QString text = qEnvironmentVariable("QUIZMO_TEST_PG");
    return text.replace(QStringLiteral("dbname=postgres"), QStringLiteral("dbname=") + dbname);
}

// Runs SQL as the server's superuser; "" or the reason it failed.
QString adminExec(const QString &dbname, const QStringList &statements)
{
    QString error;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        ConnectionString server;
        ConnectionString::parse(adminString(dbname), &server, &error);
        server.applyTo(db, 5);
        if (!db.open())
            error = db.lastError().text();
        QSqlQuery query(db);
        for (const QString &sql : statements) {
            if (error.isEmpty() && !query.exec(sql))
                error = sql + QStringLiteral(": ") + query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    return error;
}

int adminCount(const QString &sql)
{
    int count = -1;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("count"));
        ConnectionString server;
        QString error;
        ConnectionString::parse(adminString(Database), &server, &error);
        server.applyTo(db, 5);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return count;
}

// A fresh class database made by the school's set-up script, and a desk's
// login whose password is in `passFile`. "" or the reason it failed.
QString prepareServer(const QString &passFile)
{
    if (qEnvironmentVariableIsEmpty("QUIZMO_TEST_PG"))
        return QStringLiteral(
            "QUIZMO_TEST_PG is not set: the server was not started by tools/bench");
    QString error
        = adminExec(QStringLiteral("postgres"),
                    { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database),
                      QStringLiteral("CREATE DATABASE %1").arg(Database) });
    if (!error.isEmpty())
        return error;
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(qEnvironmentVariable("QUIZMO_TEST_PG_BIN") + QStringLiteral("/psql"),
               { QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-d"),
                 adminString(Database), QStringLiteral("-f"),
                 QStringLiteral(QUIZMO_SOURCE_DIR "/data/postgresql/setup.sql") });
    if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
        return QStringLiteral("setup.sql failed: ") + QString::fromLocal8Bit(psql.readAll());
    error = adminExec(Database,
                      { QStringLiteral("DROP ROLE IF EXISTS bench_desk"),
                        QStringLiteral("CREATE ROLE bench_desk LOGIN PASSWORD 'bench-desk'"
                                       " IN ROLE quizmo_desk") });
    if (!error.isEmpty())
        return error;
    QFile file(passFile);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write("*:*:*:bench_desk:bench-desk\n");
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

StoredRun runOf(int desk, int round)
{
    StoredRun run;
    run.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    run.endedAt = QDateTime::currentDateTimeUtc();
    run.title = QStringLiteral("Rivers of Europe");
    run.file = QStringLiteral("/home/class/rivers.tst");
    run.pupil = QStringLiteral("Pupil %1").arg(desk + 1);
    run.testFingerprint = QStringLiteral("0123456789abcdef");
    run.finished = true;
    run.possible = Questions;
    for (int i = 0; i < Questions; ++i) {
        const bool right = (i + desk + round) % 3 != 0;
        run.answers.append({ QStringLiteral("Which river flows through city %1?").arg(i + 1),
                             right ? QStringLiteral("danube") : QStringLiteral("rhine"),
                             QStringLiteral("danube"),
                             right,
                             { right },
                             right ? 1 : 0,
                             1,
                             QStringLiteral("direct"),
                             std::nullopt });
        run.score += right ? 1 : 0;
    }
    run.percentage = 100.0f * float(run.score) / float(Questions);
    return run;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const size_t at = size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

void ThirtyDesksStoreAtOnce(benchmark::State &state)
{
    state.SetLabel("results server: each of 30 desks storing a 20-question run at the same "
                   "moment, 95th percentile");
    QTemporaryDir dir;
    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    if (const QString error = prepareServer(passFile); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    ConnectionString admin;
    QString parseError;
    ConnectionString::parse(qEnvironmentVariable("QUIZMO_TEST_PG"), &admin, &parseError);
    const QString server = QStringLiteral("host=%1 port=%2 dbname=%3 user=bench_desk passfile=%4")
                               .arg(admin.value(QStringLiteral("host")),
                                    admin.value(QStringLiteral("port")), Database, passFile);

    std::vector<double> stores; // seconds
    std::vector<double> connects;
    QStringList errors;
    std::mutex lock;
    for (auto _ : state) {
        stores.clear();
        connects.clear();
        std::barrier rounds(Desks);
        std::vector<std::thread> desks;
        const auto started = std::chrono::steady_clock::now();
        for (int d = 0; d < Desks; ++d) {
            desks.emplace_back([&, d] {
                ServerStore store(server);
                QString error;
                rounds.arrive_and_wait(); // every desk connects at once
                auto t0 = std::chrono::steady_clock::now();
                const bool open = store.open(&error);
                const double connect
                    = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                {
                    std::lock_guard guard(lock);
                    connects.push_back(connect);
                    if (!open)
                        errors << error;
                }
                for (int r = 0; r < Rounds; ++r) {
                    const StoredRun run = runOf(d, r);
                    rounds.arrive_and_wait(); // and every desk stores at once
                    t0 = std::chrono::steady_clock::now();
                    const bool sent = open && store.send(run, &error) == ServerStore::Sent::Stored;
                    const double took
                        = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
                              .count();
                    std::lock_guard guard(lock);
                    stores.push_back(took);
                    if (open && !sent)
                        errors << error;
                }
            });
        }
        for (std::thread &thread : desks)
            thread.join();
        const double whole
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!errors.isEmpty()) {
            state.SkipWithError(qPrintable(errors.first()));
            return;
        }
        state.SetIterationTime(percentile(stores, 0.95));
        state.counters["p50_ms"] = percentile(stores, 0.50) * 1e3;
        state.counters["p95_ms"] = percentile(stores, 0.95) * 1e3;
        state.counters["max_ms"] = percentile(stores, 1.0) * 1e3;
        state.counters["connect_p95_ms"] = percentile(connects, 0.95) * 1e3;
        state.counters["whole_s"] = whole;
    }
    // Every run once: as many runs, UUIDs and answers as were stored.
    const int expected = Desks * Rounds * int(state.iterations());
    const int runs = adminCount(QStringLiteral("SELECT count(*) FROM runs"));
    const int uuids = adminCount(QStringLiteral("SELECT count(DISTINCT uuid) FROM runs"));
    const int answers = adminCount(QStringLiteral("SELECT count(*) FROM answers"));
    if (runs != expected || uuids != expected || answers != expected * Questions) {
        state.SkipWithError(qPrintable(
            QStringLiteral("expected %1 runs once each, found %2 runs, %3 UUIDs, %4 answers")
                .arg(expected)
                .arg(runs)
                .arg(uuids)
                .arg(answers)));
    }
    adminExec(QStringLiteral("postgres"),
              { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database) });
}

} // namespace

BENCHMARK(ThirtyDesksStoreAtOnce)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv);
}
