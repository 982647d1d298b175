#pragma once

// Transcripts made by hand, as the run engine would leave them, for the
// results history and the windows that look back on a run.

#include "core/transcript.h"
#include "results/connectionstring.h"
#include "results/resultsstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <csignal>

namespace ResultsTest {

// A direct question answered `typed`.
inline TranscriptEntry direct(const QString &text, const QString &right, const QString &typed)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Direct;
    entry.question.text = text;
    entry.question.answer = right;
    entry.answers = { typed };
    const bool correct = typed == right;
    entry.verdict = { { correct }, correct ? 1 : 0, 1, { right } };
    return entry;
}

// A multiple-choice question on which choice `chosen` was picked (-1: none).
inline TranscriptEntry choice(const QString &text, const QStringList &choices, int right,
                              int chosen)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Choice;
    entry.question.text = text;
    entry.question.choices = choices;
    entry.question.rightChoice = right;
    entry.chosen = chosen;
    entry.answers = { chosen >= 0 ? choices[chosen] : QString() };
    const bool correct = chosen >= 0 && chosen == right;
    entry.verdict = {
        { correct }, correct ? 1 : 0, 1, right >= 0 ? QStringList { choices[right] } : QStringList()
    };
    return entry;
}

// A labelling question on `picture`, each label answered as typed.
inline TranscriptEntry labels(const QString &picture, const QStringList &rights,
                              const QStringList &typed)
{
    TranscriptEntry entry;
    entry.question.kind = QuestionKind::Labelling;
    entry.question.picturePath = picture;
    for (qsizetype i = 0; i < rights.size(); ++i) {
        LabelRecord::Label label;
        label.text = rights[i];
        label.left = float(10 * i);
        label.top = float(20 * i);
        entry.question.labels.append(label);
    }
    entry.answers = typed;
    entry.verdict.possible = int(rights.size());
    entry.verdict.rightAnswers = rights;
    for (qsizetype i = 0; i < rights.size(); ++i) {
        const bool correct = typed.value(i) == rights[i];
        entry.verdict.partsRight.append(correct);
        entry.verdict.gained += correct ? 1 : 0;
    }
    return entry;
}

// A run of these entries with its totals; `possible` is the whole test's.
inline Transcript run(const QList<TranscriptEntry> &entries, bool finished, int possible = -1)
{
    Transcript transcript;
    transcript.entries = entries;
    transcript.finished = finished;
    int gained = 0, marks = 0;
    for (const TranscriptEntry &entry : entries) {
        gained += entry.verdict.gained;
        marks += entry.verdict.possible;
    }
    transcript.score = qint16(gained);
    transcript.possible = qint16(possible >= 0 ? possible : marks);
    return transcript;
}

// One run of each kind of question: a direct question right, a choice
// wrong and labels two of three right; 3 of 5 marks.
inline Transcript mixedRun(bool finished = true)
{
    return run(
        { direct(QStringLiteral("Capital of France?"), QStringLiteral("paris"),
                 QStringLiteral("paris")),
          choice(QStringLiteral("2 + 2 = ?"),
                 { QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5") }, 1, 2),
          labels(QStringLiteral("pictures/tree.bmp"),
                 { QStringLiteral("leaf"), QStringLiteral("trunk"), QStringLiteral("root") },
                 { QStringLiteral("leaf"), QStringLiteral("bark"), QStringLiteral("root") }) },
        finished);
}

// A fixed moment: 2026-03-01 plus `minutes`, in UTC.
inline QDateTime at(int minutes)
{
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC).addSecs(60 * minutes);
}

// The names QStandardPaths builds the data folder from, as main() sets them.
inline void setProgramNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quizmo"));
    QCoreApplication::setOrganizationName(QString());
}

// Every run a store holds, oldest first; what keeps them from being read
// is said as a warning (and none are given).
inline QList<StoredRun> readRuns(ResultsStore &store)
{
    QList<StoredRun> runs;
    QString error;
    if (!store.readRuns(&runs, &error))
        qWarning("readRuns: %s", qPrintable(error));
    return runs;
}

// The runs of the history in the user's data folder.
inline QList<StoredRun> storedRuns()
{
    ResultsStore store;
    return readRuns(store);
}

} // namespace ResultsTest

// The school's results server in tests: the throwaway PostgreSQL cluster
// that tools/test (and tools/test-sanitizers, tools/bench) start before the
// tests and stop after them (tools/setup.sh, quizmo_start_postgres). Its
// superuser's connection string is in QUIZMO_TEST_PG.
namespace ServerTest {

// Why there is no test server, or "" when there is one.
inline QString missingServer()
{
    if (!qEnvironmentVariableIsEmpty("QUIZMO_TEST_PG"))
        return {};
    QString why = QStringLiteral("No PostgreSQL test server: QUIZMO_TEST_PG is not set, so the "
                                 "server was not started by tools/test. Run the tests with "
                                 "tools/test (or tools/test-sanitizers).");
    if (!qEnvironmentVariableIsEmpty("QUIZMO_TEST_PG_FAILURE"))
        why += QStringLiteral(" tools/test could not start it: ")
            + qEnvironmentVariable("QUIZMO_TEST_PG_FAILURE");
    return why;
}

// The superuser's connection string, to database `dbname`.
inline QString admin(const QString &dbname = QStringLiteral("postgres"))
{
    QString text = qEnvironmentVariable("QUIZMO_TEST_PG");
    text.replace(QStringLiteral("dbname=postgres"), QStringLiteral("dbname=") + dbname);
    return text;
}

// The folder of the server's socket (its host).
inline QString socketFolder()
{
    const QString text = qEnvironmentVariable("QUIZMO_TEST_PG");
    const qsizetype start = text.indexOf(QStringLiteral("host=")) + 5;
    return text.mid(start, text.indexOf(QLatin1Char(' '), start) - start);
}

// Runs SQL statements as the superuser on `dbname`; false with the reason.
inline bool exec(const QString &dbname, const QStringList &statements, QString *error)
{
    static int count = 0;
    const QString name = QStringLiteral("servertest-%1").arg(++count);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(socketFolder());
        db.setUserName(QStringLiteral("quizmo_admin"));
        db.setDatabaseName(dbname);
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        if (!db.open()) {
            *error = db.lastError().text();
            ok = false;
        }
        QSqlQuery query(db);
        for (const QString &sql : statements) {
            if (ok && !query.exec(sql)) {
                *error = sql + QStringLiteral(": ") + query.lastError().text();
                ok = false;
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// A value read as the superuser from `dbname` (an invalid one on failure).
inline QVariant value(const QString &dbname, const QString &sql)
{
    static int count = 0;
    const QString name = QStringLiteral("servertest-read-%1").arg(++count);
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(socketFolder());
        db.setUserName(QStringLiteral("quizmo_admin"));
        db.setDatabaseName(dbname);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                result = query.value(0);
            else
                qWarning("%s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// A new, empty database; any of that name before is dropped.
inline bool freshDatabase(const QString &dbname, QString *error)
{
    return exec(QStringLiteral("postgres"),
                { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(dbname),
                  QStringLiteral("CREATE DATABASE %1").arg(dbname) },
                error);
}

#ifdef QUIZMO_SOURCE_DIR
// Runs data/postgresql/setup.sql (or `script`) on `dbname` with psql, as the
// school would.
inline bool runSetup(const QString &dbname, QString *error,
                     const QString &script
                     = QStringLiteral(QUIZMO_SOURCE_DIR "/data/postgresql/setup.sql"))
{
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(qEnvironmentVariable("QUIZMO_TEST_PG_BIN") + QStringLiteral("/psql"),
               { QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-d"), admin(dbname),
                 QStringLiteral("-f"), script });
    if (!psql.waitForFinished(60000) || psql.exitStatus() != QProcess::NormalExit
        || psql.exitCode() != 0) {
        *error = QString::fromLocal8Bit(psql.readAll()) + psql.errorString();
        return false;
    }
    return true;
}
#endif

// pg_ctl on the test cluster, as its own user: "stop", "-m", "immediate";
// "start". Waits for it to finish.
inline bool pgCtl(const QStringList &arguments, QString *error)
{
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("QUIZMO_TEST_PG_CTL"));
    if (command.isEmpty()) {
        *error = QStringLiteral("QUIZMO_TEST_PG_CTL is not set");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = command.takeFirst();
    process.start(program, command + arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromLocal8Bit(process.readAll()) + process.errorString();
        return false;
    }
    return true;
}

// Brings the server back at the end of a test that stopped it, whatever
// the test's outcome.
struct Restarter
{
    bool stopped = false;
    ~Restarter()
    {
        QString error;
        if (stopped && !pgCtl({ QStringLiteral("start") }, &error))
            qWarning("the test server did not start again: %s", qPrintable(error));
    }
};

// Stops every process of the test server (kill -STOP) until destroyed: a
// server that takes connections and questions and answers nothing, as one
// whose machine hangs. Empty `pids` when it could not be found.
struct Freezer
{
    QList<qint64> pids;
    Freezer()
    {
        QFile pidFile(socketFolder() + QStringLiteral("/data/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return;
        const qint64 postmaster = pidFile.readLine().trimmed().toLongLong();
        pids << postmaster;
        // Its children: the backends, the writer, ...
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &entry : entries) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == postmaster)
                pids << entry.toLongLong();
        }
        for (qint64 pid : std::as_const(pids))
            ::kill(pid_t(pid), SIGSTOP);
    }
    ~Freezer()
    {
        for (qint64 pid : std::as_const(pids))
            ::kill(pid_t(pid), SIGCONT);
    }
};

// Writes a libpq password file (mode 0600, as libpq wants) with one line a
// role: "*:*:*:role:password". Returns its path.
inline QString passFile(const QString &folder, const QList<QPair<QString, QString>> &roles)
{
    const QString path = folder + QStringLiteral("/pgpass");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    for (const auto &[role, password] : roles)
        file.write(QStringLiteral("*:*:*:%1:%2\n").arg(role, password).toUtf8());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

// The connection string of `role` on `dbname`, its password in `passfile`.
inline QString as(const QString &role, const QString &dbname, const QString &passfile)
{
    return QStringLiteral("host=%1 port=5432 dbname=%2 user=%3 passfile=%4")
        .arg(socketFolder(), dbname, role, passfile);
}

// A connection of its own as `server` says, for SQL typed as a pupil
// would at psql.
struct Session
{
    QString name;
    QSqlDatabase db;
    Session(const QString &server, const QString &name) : name(name)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        ConnectionString parsed;
        QString error;
        ConnectionString::parse(server, &parsed, &error);
        parsed.applyTo(db);
        if (!db.open())
            qWarning("%s cannot connect: %s", qPrintable(name), qPrintable(db.lastError().text()));
    }
    ~Session()
    {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // "" when `sql` ran, else the server's error.
    QString exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(db);
        if (values.isEmpty())
            return query.exec(sql) ? QString() : query.lastError().text();
        if (!query.prepare(sql))
            return query.lastError().text();
        for (const QVariant &value : values)
            query.addBindValue(value);
        return query.exec() ? QString() : query.lastError().text();
    }
    // The first value `sql` gives, or an invalid one with the error in *error.
    QVariant value(const QString &sql, const QVariantList &values = {}, QString *error = nullptr)
    {
        QSqlQuery query(db);
        const bool ran = values.isEmpty() ? query.exec(sql) : query.prepare(sql);
        if (ran && !values.isEmpty()) {
            for (const QVariant &value : values)
                query.addBindValue(value);
        }
        if (ran && (values.isEmpty() || query.exec()) && query.next())
            return query.value(0);
        if (error)
            *error = query.lastError().text();
        return {};
    }
};

} // namespace ServerTest
