#pragma once

#include "results/storedrun.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>

// The tables of the results history and the queries on them, one set for
// the desk's SQLite file and the school's PostgreSQL server alike: the same
// tables, the same statements, the same upgrades from one version to the
// next. Where the two differ (how a row is numbered, how the write lock is
// taken, where the version is read) it is said here and nowhere else.
namespace ResultsSchema {

enum class Dialect { Sqlite, Postgres };

// The schema this program writes. Version 1: runs and their answers.
// Version 2: marks per answer, retries, an index by test. Version 3: each
// run's desk-made UUID (a run stored twice is kept once), its pupil and its
// test's fingerprint; the runs still to be sent to the school's server;
// the version kept in a table of its own, which both databases have.
// Version 4: each answer's kind of question and number of choices, and an
// index for the runs of one test by pupil, for the class's results.
// Version 5: why the school's server refused a run the desk sent (such a run
// waits no more); on the server, ids it gives itself only and the functions
// desks store runs through (data/postgresql/setup.sql).
// Version 6: lessons. A run may be a lesson's (runs.lesson_id, the lesson's
// id on the school's server, on both databases; NULL for a run of a test),
// and an answer may be kept, not yet marked (verdict 'kept'). The desk's own
// record of the lessons it took (desk_attempts, desk_answers: SQLite only;
// the server's lesson tables are setup.sql's).
// Version 7: lessons set as exams, on the server only (setup.sql); a desk's
// history is as in version 6.
constexpr int Version = 7;

// The version of the database `db` holds; 0 for an empty one.
bool version(QSqlDatabase db, Dialect dialect, int *value, QSqlError *error);

// Brings an empty or older database to Version, in one transaction that
// another program's upgrade waits for. A database newer than Version is
// refused and left as it is.
bool prepare(QSqlDatabase db, Dialect dialect, QSqlError *error);

// The message for a database of a newer version.
QString newerText(int version);

// Inserts `run` and its answers, inside the caller's transaction. When a
// run with the same UUID is already there nothing is written and
// `*inserted` is false. `*id` is the new run's id.
bool insertRun(QSqlDatabase db, Dialect dialect, const StoredRun &run, bool *inserted, qint64 *id,
               QSqlError *error);

// Every run, oldest first, without answers.
bool readRuns(QSqlDatabase db, QList<StoredRun> *runs, QSqlError *error);
// The answers of one run, in the order asked.
bool readAnswers(QSqlDatabase db, qint64 runId, QList<RunAnswer> *answers, QSqlError *error);

// Which parts of an answer were right, as the databases keep them ("101").
QString partsText(const QList<bool> &parts);
QList<bool> partsOf(const QString &text);

// The kind of question as an answer keeps it ("direct", "choice",
// "labelling"; "" when not known).
QString kindText(QuestionKind kind);

// A run as the database keeps it: in the text form of its time.
QString timeText(const QDateTime &time);

} // namespace ResultsSchema
