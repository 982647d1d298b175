// A whole class at once: 30 desks, each a thread with its own connection,
// store a 20-question run into the school's PostgreSQL server at the same
// moment, round after round. The figure is the 95th percentile of one
// store (connection already open, as a desk's sender keeps it); every run
// must be on the server exactly once. The server is the throwaway one that
// tools/bench starts (tools/setup.sh), on a Unix socket: no network.
#include "results/serverstore.h"
#include "support/benchmain.h"
#include "support/benchserver.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUuid>

#include <barrier>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace BenchServer;

constexpr int Desks = 30;
constexpr int Rounds = 10;
constexpr int Questions = 20;
// Goes unquoted into CREATE and DROP DATABASE, where PostgreSQL folds capitals, yet as it stands
// into connection strings: keep it a plain lower-case identifier.
const QString Database = QStringLiteral("quizmo_bench");

// Each call draws a new UUID, which is what lets the counts at the end tell a lost run from a
// doubled one.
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
        // One answer in three is wrong, shifted by desk and round so that neighbours differ. Desk
        // 0 in round 0 misses i = 0, 3, ... 18, seven in all, and scores 13 (65 %); desk 1 misses
        // six and scores 14 (70 %).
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

void ThirtyDesksStoreAtOnce(benchmark::State &state)
{
    state.SetLabel("results server: each of 30 desks storing a 20-question run at the same "
                   "moment, 95th percentile");
    // Holds the password file the desks' logins name, so it must outlive every iteration's
    // connects.
    QTemporaryDir dir;
    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    // Drops and remakes the database once, before the timed loop, so the counts below start from
    // zero and add up over all iterations.
    if (const QString error
        = prepare(Database, { { QStringLiteral("bench_desk"), QStringLiteral("quizmo_desk") } },
                  passFile);
        !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QString server = loginString(Database, QStringLiteral("bench_desk"), passFile);

    std::vector<double> stores; // seconds
    std::vector<double> firstStores; // each connection's first store
    std::vector<double> laterStores; // the others
    std::vector<double> connects;
    QStringList errors;
    std::mutex lock;
    for (auto _ : state) {
        stores.clear();
        firstStores.clear();
        laterStores.clear();
        connects.clear();
        // Each desk must arrive Rounds + 1 times, once to connect and once per store. A thread
        // that left early would keep the others waiting for good, so a desk that fails to connect
        // still goes through its rounds.
        std::barrier rounds(Desks);
        std::vector<std::thread> desks;
        const auto started = std::chrono::steady_clock::now();
        for (int d = 0; d < Desks; ++d) {
            // `d` is captured by value because the loop goes on changing it; the rest is shared by
            // reference and outlives the threads, which are joined below.
            desks.emplace_back([&, d] {
                ServerStore store(server);
                QString error;
                rounds.arrive_and_wait(); // every desk connects at once
                auto t0 = std::chrono::steady_clock::now();
                const bool open = store.open(&error);
                const double connect
                    = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                {
                    // The inner block frees the lock before the next barrier; held across it, the
                    // other desks could never record their times and arrive.
                    std::lock_guard guard(lock);
                    connects.push_back(connect);
                    if (!open)
                        errors << error;
                }
                for (int r = 0; r < Rounds; ++r) {
                    // Built before the barrier, so making the run is not in the measured time.
                    const StoredRun run = runOf(d, r);
                    rounds.arrive_and_wait(); // and every desk stores at once
                    t0 = std::chrono::steady_clock::now();
                    const bool sent = open && store.send(run, &error) == ServerStore::Sent::Stored;
                    const double took
                        = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0)
                              .count();
                    // Taken only after the clock is read, so waiting for other desks' bookkeeping
                    // does not count as storing.
                    std::lock_guard guard(lock);
                    stores.push_back(took);
                    (r == 0 ? firstStores : laterStores).push_back(took);
                    // A failed connect was already noted above; this keeps it from being repeated
                    // each round.
                    if (open && !sent)
                        errors << error;
                }
            });
        }
        for (std::thread &thread : desks)
            thread.join();
        const double whole
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // One error discards the whole iteration, including the near-zero times of desks that
        // never connected.
        if (!errors.isEmpty()) {
            state.SkipWithError(qPrintable(errors.first()));
            return;
        }
        // Of 300 stores this is the 285th fastest, in seconds. The counters below are overwritten
        // each iteration, so the last one's are reported.
        state.SetIterationTime(percentile(stores, 0.95));
        state.counters["p50_ms"] = percentile(stores, 0.50) * 1e3;
        state.counters["p95_ms"] = percentile(stores, 0.95) * 1e3;
        state.counters["max_ms"] = percentile(stores, 1.0) * 1e3;
        state.counters["first_p95_ms"] = percentile(firstStores, 0.95) * 1e3;
        state.counters["later_p95_ms"] = percentile(laterStores, 0.95) * 1e3;
        state.counters["connect_p95_ms"] = percentile(connects, 0.95) * 1e3;
        state.counters["whole_s"] = whole;
    }
    // Every run once: as many runs, UUIDs and answers as were stored.
    const int expected = Desks * Rounds * int(state.iterations());
    const qint64 runs = adminCount(Database, QStringLiteral("SELECT count(*) FROM runs"));
    const qint64 uuids
        = adminCount(Database, QStringLiteral("SELECT count(DISTINCT uuid) FROM runs"));
    const qint64 answers = adminCount(Database, QStringLiteral("SELECT count(*) FROM answers"));
    // Three iterations make 900 runs and 18000 answers. A failed count gives -1 and so fails here
    // too.
    if (runs != expected || uuids != expected || answers != expected * Questions) {
        state.SkipWithError(qPrintable(
            QStringLiteral("expected %1 runs once each, found %2 runs, %3 UUIDs, %4 answers")
                .arg(expected)
                .arg(runs)
                .arg(uuids)
                .arg(answers)));
    }
    // Sent through the `postgres` database, since PostgreSQL cannot drop the one a session is
    // connected to.
    adminExec(QStringLiteral("postgres"),
              { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database) });
}

} // namespace

// Manual time reports the mean of the three percentiles set above, not the loop's own duration.
BENCHMARK(ThirtyDesksStoreAtOnce)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv);
}
