// Class Results at a school's scale: 200 pupils, 50 tests, 5 runs each
// (50,000 runs of 20 questions, a million answers), in the desk's SQLite
// history and in the school's PostgreSQL server (the throwaway one tools/bench
// starts). Measured: what opening the window reads (the tests, then the
// pupils, the item analysis and the choice table of the one run last) and
// what choosing another test reads, each through the same queries and
// computations the window runs.
#include "results/classresults.h"
#include "results/resultsschema.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

namespace {

constexpr int Pupils = 200;
constexpr int Tests = 50;
constexpr int RunsEach = 5;
constexpr int Questions = 20;
constexpr int Runs = Pupils * Tests * RunsEach;
const QString Database = QStringLiteral("quizmo_bench_class");

QString adminString(const QString &dbname)
{
    QString text = qEnvironmentVariable("QUIZMO_TEST_PG");
    return text.replace(QStringLiteral("dbname=postgres"), QStringLiteral("dbname=") + dbname);
}

QString fingerprintOf(int test)
{
    return QStringLiteral("%1").arg(test, 16, 16, QLatin1Char('0'));
}

// Fills an empty class database: the runs in batches of multi-row INSERTs
// with bound values, then their answers made by the database itself from
// the runs, all in one transaction. "" or the reason it failed.
QString fill(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!db.transaction())
        return db.lastError().text();
    const QDateTime start(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC);
    constexpr int Batch = 500;
    QString row = QStringLiteral("(?, ?, ?, '', ?, ?, ?, 1, 0, ?, ?)");
    QStringList rows;
    for (int i = 0; i < Batch; ++i)
        rows.append(row);
    const QString insert
        = QStringLiteral("INSERT INTO runs (uuid, ended_at, title, file, score, possible,"
                         " percentage, finished, retry, pupil, test_fingerprint) VALUES ")
        + rows.join(QLatin1Char(','));
    if (!query.prepare(insert))
        return query.lastError().text();
    for (int first = 0; first < Runs; first += Batch) {
        for (int i = first; i < first + Batch; ++i) {
            // Run i: test i % 50, by pupil (i / 50) % 200, the pupil's
            // (i / 10000)-th run of it; a minute apart, in that order.
            const int test = i % Tests;
            const int pupil = (i / Tests) % Pupils;
            const int score = (i * 7 + pupil) % (Questions + 1);
            query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            query.addBindValue(ResultsSchema::timeText(start.addSecs(60LL * i)));
            query.addBindValue(QStringLiteral("Test %1").arg(test + 1));
            query.addBindValue(score);
            query.addBindValue(Questions);
            query.addBindValue(100.0 * score / Questions);
            query.addBindValue(QStringLiteral("Pupil %1").arg(pupil + 1, 3, 10, QLatin1Char('0')));
            query.addBindValue(fingerprintOf(test));
        }
        if (!query.exec())
            return query.lastError().text();
    }
    // Twenty answers a run; every third question a multiple choice of four.
    if (!query.exec(QStringLiteral(
            "INSERT INTO answers (run_id, position, question, answer, right_answer, verdict,"
            " gained, marks, parts_right, kind, choices)"
            " WITH RECURSIVE q(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM q WHERE i < 20)"
            " SELECT r.id, q.i, 'Question ' || CAST(q.i AS TEXT),"
            " 'answer ' || CAST((r.id + q.i) % 7 AS TEXT), 'answer 0',"
            " CASE WHEN (r.id * 7 + q.i * 3) % 5 < 3 THEN 'right' ELSE 'wrong' END,"
            " CASE WHEN (r.id * 7 + q.i * 3) % 5 < 3 THEN 1 ELSE 0 END, 1,"
            " CASE WHEN (r.id * 7 + q.i * 3) % 5 < 3 THEN '1' ELSE '0' END,"
            " CASE WHEN q.i % 3 = 0 THEN 'choice' ELSE 'direct' END,"
            " CASE WHEN q.i % 3 = 0 THEN 4 END FROM runs r CROSS JOIN q")))
        return query.lastError().text();
    if (!db.commit())
        return db.lastError().text();
    query.exec(QStringLiteral("ANALYZE"));
    return {};
}

// One of the two databases, filled once for every benchmark on it.
struct ClassDatabase
{
    QTemporaryDir dir;
    std::unique_ptr<ResultsStore> history;
    std::unique_ptr<ServerStore> server;
    QString error;

    QSqlDatabase db()
    {
        QSqlDatabase db;
        QString why;
        if (!(history ? history->database(&db, &why) : server->database(&db, &why)))
            error = why;
        return db;
    }
};

// SQLite's and PostgreSQL's, made on first use. Let go in main() while the
// application still stands: a database connection outliving it (as a static
// would, destroyed after Qt's connection registry) crashes the exit.
std::unique_ptr<ClassDatabase> databases[2];

ClassDatabase *classDatabase(bool postgres)
{
    std::unique_ptr<ClassDatabase> &it = databases[postgres ? 1 : 0];
    if (it)
        return it.get();
    it = std::make_unique<ClassDatabase>();
    if (!postgres) {
        it->history
            = std::make_unique<ResultsStore>(it->dir.filePath(QStringLiteral("results.sqlite")));
    } else {
        if (qEnvironmentVariableIsEmpty("QUIZMO_TEST_PG")) {
            it->error = QStringLiteral(
                "QUIZMO_TEST_PG is not set: the server was not started by tools/bench");
            return it.get();
        }
        QString error;
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
            ConnectionString server;
            ConnectionString::parse(adminString(QStringLiteral("postgres")), &server, &error);
            server.applyTo(db, 5);
            QSqlQuery query(db);
            if (!db.open()
                || !query.exec(
                    QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database))
                || !query.exec(QStringLiteral("CREATE DATABASE %1").arg(Database)))
                error = db.lastError().text() + query.lastError().text();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("admin"));
        it->error = error.trimmed();
        if (!it->error.isEmpty())
            return it.get();
        it->server = std::make_unique<ServerStore>(adminString(Database));
    }
    QSqlDatabase db = it->db();
    if (it->error.isEmpty())
        it->error = fill(db);
    return it.get();
}

ClassResults::TestKey testKey(int test)
{
    return { QStringLiteral("Test %1").arg(test + 1), fingerprintOf(test) };
}

// What the window reads for one test: its pupils, its item analysis and
// its choice table.
bool readTest(QSqlDatabase db, int test, QSqlError *error)
{
    QList<ClassResults::PupilRow> pupils;
    ClassResults::ItemData data;
    if (!ClassResults::pupils(db, testKey(test), {}, &pupils, error)
        || !ClassResults::itemData(db, testKey(test), {}, ClassResults::Which::FirstRun, &data,
                                   error))
        return false;
    benchmark::DoNotOptimize(ClassResults::questionStatistics(data));
    benchmark::DoNotOptimize(ClassResults::testStatistics(data));
    for (int column = 0; column < data.questions.size(); ++column)
        benchmark::DoNotOptimize(ClassResults::choiceRows(data, column));
    return pupils.size() == Pupils && data.pupils.size() == Pupils
        && data.questions.size() == Questions;
}

const char *kindName(bool postgres)
{
    return postgres ? "PostgreSQL" : "SQLite";
}

void OpenClassResults(benchmark::State &state)
{
    const bool postgres = state.range(0) == 1;
    state.SetLabel(QStringLiteral("Class Results opening (tests, pupils, item analysis, choice "
                                  "table), 50,000 runs of 20 questions, %1")
                       .arg(QLatin1String(kindName(postgres)))
                       .toStdString());
    ClassDatabase *database = classDatabase(postgres);
    if (!database->error.isEmpty()) {
        state.SkipWithError(qPrintable(database->error));
        return;
    }
    for (auto _ : state) {
        QSqlDatabase db = database->db();
        QList<ClassResults::TestEntry> tests;
        QSqlError error;
        if (!ClassResults::tests(db, {}, &tests, &error) || tests.size() != Tests) {
            state.SkipWithError(qPrintable(QStringLiteral("tests: %1").arg(error.text())));
            return;
        }
        int latest = -1;
        for (int t = 0; t < Tests; ++t) {
            if (testKey(t) == tests.first().test)
                latest = t;
        }
        if (!readTest(db, latest, &error)) {
            state.SkipWithError(qPrintable(QStringLiteral("a test: %1").arg(error.text())));
            return;
        }
    }
}

void SwitchClassResultsTest(benchmark::State &state)
{
    const bool postgres = state.range(0) == 1;
    state.SetLabel(QStringLiteral("Class Results choosing another test, 50,000 runs, %1")
                       .arg(QLatin1String(kindName(postgres)))
                       .toStdString());
    ClassDatabase *database = classDatabase(postgres);
    if (!database->error.isEmpty()) {
        state.SkipWithError(qPrintable(database->error));
        return;
    }
    int test = 0;
    for (auto _ : state) {
        QSqlError error;
        if (!readTest(database->db(), test, &error)) {
            state.SkipWithError(qPrintable(QStringLiteral("a test: %1").arg(error.text())));
            return;
        }
        test = (test + 7) % Tests;
    }
}

} // namespace

BENCHMARK(OpenClassResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchClassResultsTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int status = Bench::run(argc, argv);
    for (std::unique_ptr<ClassDatabase> &database : databases)
        database.reset();
    return status;
}
