/*
 * Keeps runs in an SQLite file through one named Qt connection, opened on first use and shared by
 * reads, writes and the table of runs to be sent. Work passes through ensureOpen, which opens the
 * connection, prepares the schema and replaces a damaged file, and then goes to ResultsSchema or
 * to a query here. SQLite errors travel as QSqlError, because isBusy and isDamage decide from the
 * code whether to wait, rename or give up; reasonOf turns them into text at the end. Runs to be
 * written queue in m_keptBack until a transaction commits. Qt ties a connection to its thread, so
 * a store must stay on the thread that first uses it.
 */
#include "results/resultsstore.h"

#include "results/resultsschema.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

namespace {

// Qt keeps connections in one table for the whole process, and adding a name again replaces the
// earlier connection. The count gives each store its own name, and being atomic it does so for
// stores made on different threads too.
QAtomicInteger<quint64> connectionCount;

// SQLite's primary result codes for a file that is damaged or is no
// database at all (the driver reports extended codes; the low byte is the
// primary one).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

// Another program holds the lock in a way SQLite does not wait out by
// itself (while it turns the file to write-ahead logging, say).
bool isBusy(const QSqlError &error)
{
    // An error without a number, such as those failure() makes, leaves ok false and so is never
    // taken for a lock. The mask drops the extended part: 261 is 256 + 5, and 261 & 0xff gives 5,
    // SqliteBusy.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SqliteBusy || code == SqliteLocked);
}

// A true answer lets the callers rename the history and start an empty one, so only these two
// codes may count. A full disk, a lock or a refused permission says nothing against the file
// itself.
bool isDamage(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

// What went wrong, in words a teacher can act on, rather than SQLite's
// terse text joined to the driver's ("disk I/O error Unable to fetch row").
QString reasonOf(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (ok) {
        switch (code) {
        case 13: // SQLITE_FULL
            return QCoreApplication::translate("ResultsStore", "The disk is full.");
        case 10: // SQLITE_IOERR
            return QCoreApplication::translate(
                "ResultsStore",
                "The disk could not be written or read; it may be full, or taken away.");
        case 8: // SQLITE_READONLY
            return QCoreApplication::translate(
                "ResultsStore", "The history can be read but not written (it is read-only).");
        case 14: // SQLITE_CANTOPEN
            return QCoreApplication::translate(
                "ResultsStore",
                "The file cannot be opened or made: check that its folder exists and that "
                "you may write there.");
        case SqliteBusy:
        case SqliteLocked:
            return QCoreApplication::translate(
                "ResultsStore", "Another program is using the history; try again in a moment.");
        case SqliteCorrupt:
        case SqliteNotADatabase:
            return QCoreApplication::translate("ResultsStore",
                                               "The file is damaged, or is no results history.");
        default:
            break;
        }
    }
    // Our own sentences (a newer history, say) come as the database's text.
    const QString text = error.databaseText().trimmed();
    // Codes not listed above, and errors with no code, end here. The database's own text is
    // preferred, and the joined text serves only when that is empty.
    return text.isEmpty() ? error.text().trimmed() : text;
}

// A store waits this long for another program's write to end before it
// gives up: storing a run takes milliseconds, so only a stuck program would
// keep it waiting that long.
constexpr int BusyTimeoutMs = 10000;

// Makes an error with text but no native code. isBusy and isDamage are therefore both false for
// it, so a newer history is neither waited for nor renamed, and reasonOf passes the text on
// unchanged.
QSqlError failure(const QString &text)
{
    return QSqlError(QString(), text, QSqlError::ConnectionError);
}

// Writes to *error only on failure, so an earlier error survives a statement that succeeds.
bool exec(QSqlQuery &query, const QString &sql, QSqlError *error)
{
    if (query.exec(sql))
        return true;
    *error = query.lastError();
    return false;
}

} // namespace

QString ResultsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/results.sqlite");
}

// Opens and makes nothing yet; that is left to ensureOpen or openReadOnly. The path is made
// absolute here so that a later change of the working directory cannot lead to another file.
ResultsStore::ResultsStore(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_connection(QStringLiteral("quizmo-results-%1").arg(++connectionCount))
{ }

ResultsStore::~ResultsStore()
{
    closeConnection();
    if (!m_readOnlyConnection.isEmpty()) {
        QSqlDatabase::database(m_readOnlyConnection, false).close();
        QSqlDatabase::removeDatabase(m_readOnlyConnection);
    }
}

// A failed open leaves the connection registered under its name; ensureOpen clears it with
// closeConnection. The options must be set before open(), as they have no effect on a connection
// already open.
bool ResultsStore::openConnection(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        *error = db.lastError();
        return false;
    }
    return true;
}

// May be called whether or not the connection exists. The handle used for close() is a temporary
// that is gone before removeDatabase, since Qt wants no handle or query left on a connection being
// removed. Handles given out by database() stop working here.
void ResultsStore::closeConnection()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

// SQLite does not read the file when it opens it, so a damaged file may only show itself in these
// first statements. That is why ensureOpen treats a failure here just like a failed open.
bool ResultsStore::prepareSchema(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    int current = 0;
    if (!ResultsSchema::version(db, ResultsSchema::Dialect::Sqlite, &current, error))
        return false;
    // A newer history is refused before anything, journal mode included,
    // is written to it.
    if (current > SchemaVersion) {
        *error = failure(ResultsSchema::newerText(current));
        return false;
    }
    // Write-ahead logging: a commit needs no wait for the disk, and with
    // synchronous=NORMAL a crash of the program, or of the machine, loses
    // at most the last runs but never damages the history.
    QSqlQuery query(db);
    // Synchronous and foreign_keys belong to the connection, not the file, so they are set at each
    // opening. SQLite ignores a change of foreign_keys inside a transaction, so all three run
    // before the schema is prepared.
    for (const char *pragma :
         { "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON" }) {
        if (!exec(query, QLatin1String(pragma), error))
            return false;
    }
    return ResultsSchema::prepare(db, ResultsSchema::Dialect::Sqlite, error);
}

// Costs nothing once the history is open, so callers run it before each piece of work. On failure
// no connection is left behind and m_open stays false, so the next call starts afresh.
bool ResultsStore::ensureOpen(QSqlError *error, QString *setAsideAs)
{
    if (m_open)
        return true;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = failure(
            QCoreApplication::translate("ResultsStore", "Its folder \"%1\" cannot be made.")
                .arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    // The second round is only for a damaged file. Round 0 finds the damage and setAside moves the
    // file away, then round 1 makes a new history at the same path. If that fails too, or the
    // first error was of another kind, the error goes to the caller.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (openConnection(error) && prepareSchema(error)) {
            m_open = true;
            return true;
        }
        closeConnection();
        if (attempt > 0 || !isDamage(*error) || !setAside(setAsideAs, error))
            return false;
    }
    return false;
}

// Frees m_path by renaming the damaged file, and leaves opening a new one to the caller. It must
// only be called for an error that isDamage accepts, since the history starts empty afterwards.
bool ResultsStore::setAside(QString *setAsideAs, QSqlError *error)
{
    // The file must be let go before the rename: Windows refuses to rename an open one, and
    // elsewhere the connection would go on writing to the renamed file.
    closeConnection();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".corrupt-") + stamp;
    // Two files set aside within one second would get the same name. If the name ending in the
    // stamp exists, "-2" is tried, then "-3", so an earlier damaged file is not lost.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = m_path + QStringLiteral(".corrupt-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(m_path, target)) {
        *error
            = failure(QCoreApplication::translate(
                          "ResultsStore", "It is damaged, and it could not be renamed to \"%1\".")
                          .arg(QDir::toNativeSeparators(target)));
        return false;
    }
    // The log and index beside it belong to the damaged file; left behind,
    // SQLite would apply them to the new one.
    for (const char *suffix : { "-wal", "-shm", "-journal" }) {
        const QString side = m_path + QLatin1String(suffix);
        // The suffix goes after the new name, where SQLite looks for the log of the renamed file.
        // One that cannot be renamed is removed instead, to keep it away from the new history.
        if (QFileInfo::exists(side) && !QFile::rename(side, target + QLatin1String(suffix)))
            QFile::remove(side);
    }
    if (setAsideAs)
        *setAsideAs = target;
    return true;
}

// Writes all of m_keptBack in one transaction: either every run goes in or none does. The list
// itself is left alone, and store() clears it after success.
bool ResultsStore::writeRuns(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // IMMEDIATE takes the write lock at the start, where the busy timeout applies. A plain BEGIN
    // would take it at the first write, and SQLite may refuse that step up from reading without
    // waiting.
    if (!exec(query, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    QSqlQuery unsent(db);
    const bool written = [&] {
        if (!unsent.prepare(QStringLiteral("INSERT INTO unsent (run_id) VALUES (?)"))) {
            *error = unsent.lastError();
            return false;
        }
        for (const KeptRun &kept : std::as_const(m_keptBack)) {
            bool inserted = false;
            qint64 id = 0;
            if (!ResultsSchema::insertRun(db, ResultsSchema::Dialect::Sqlite, kept.run, &inserted,
                                          &id, error))
                return false;
            // Marked in the same transaction: a run never stands in the
            // history without its mark, whenever the program is stopped.
            if (inserted && kept.toSend) {
                unsent.addBindValue(id);
                if (!unsent.exec()) {
                    *error = unsent.lastError();
                    return false;
                }
            }
        }
        return exec(query, QStringLiteral("COMMIT"), error);
    }();
    // Also reached when COMMIT fails. Without the rollback the connection could stay inside the
    // transaction, and the next BEGIN would fail. Its own result is ignored so that *error keeps
    // the first cause.
    if (!written)
        query.exec(QStringLiteral("ROLLBACK"));
    return written;
}

// Tries at least once, then every 10 ms while the error is a lock. The deadline is looked at only
// between tries, and a try may itself wait out SQLite's timeout, so the whole can last longer than
// BusyTimeoutMs.
bool ResultsStore::openAndWrite(QSqlError *error, QString *setAsideAs)
{
    QDeadlineTimer deadline(BusyTimeoutMs);
    for (;;) {
        if (ensureOpen(error, setAsideAs) && writeRuns(error))
            return true;
        if (!isBusy(*error) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

ResultsStore::Outcome ResultsStore::store(const StoredRun &run, bool toSend)
{
    // Queued before anything is tried, so a failure at any point leaves the run for the next call.
    // With two runs kept back from before, a store that succeeds writes three.
    m_keptBack.append({ run, toSend });
    Outcome outcome;
    QSqlError error;
    // ensureOpen already replaces a file found damaged on opening. The second round here serves
    // damage met while writing, with m_open still true; the queue is intact, so the same runs go
    // into the new file.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (openAndWrite(&error, &outcome.setAsideAs)) {
            m_keptBack.clear();
            m_failing = false;
            outcome.stored = true;
            return outcome;
        }
        // A history found damaged only now, while writing, is set aside
        // like one found damaged on opening, and the runs go to a new one.
        if (attempt > 0 || !m_open || !isDamage(error) || !setAside(&outcome.setAsideAs, &error))
            break;
    }
    outcome.error = reasonOf(error);
    // Read before the flag is set. For failure, failure, success, failure it gives true, false,
    // then true again for the last, because the success cleared m_failing.
    outcome.firstFailure = !m_failing;
    m_failing = true;
    return outcome;
}

bool ResultsStore::readRuns(QList<StoredRun> *runs, QString *error, QString *setAsideAs)
{
    runs->clear();
    // Opening would create the file, so a missing history is answered with an empty list before
    // ensureOpen is reached.
    if (!m_open && !QFileInfo::exists(m_path))
        return true;
    QSqlError sqlError;
    QString setAsidePath;
    // Cleared for each read, as it also steers readAnswers: while it is empty, answers come from
    // the ordinary connection.
    m_readOnlyReason.clear();
    const bool read = [&] {
        QDeadlineTimer deadline(BusyTimeoutMs);
        while (!ensureOpen(&sqlError, &setAsidePath)) {
            if (isBusy(sqlError) && !deadline.hasExpired()) {
                QThread::msleep(10);
                continue;
            }
            // Readable but not writable (read-only, or a newer Quizmo's):
            // still shown, as it is, with a line saying why.
            if (isBusy(sqlError) || isDamage(sqlError) || !setAsidePath.isEmpty())
                return false;
            // Taken from the error that stopped the ordinary opening, which is what the user needs
            // to know. If the read-only way fails as well, its own error is dropped and the caller
            // still gets this first one.
            const QString reason = reasonOf(sqlError);
            QSqlError readOnlyError;
            if (!openReadOnly(&readOnlyError)
                || !ResultsSchema::readRuns(QSqlDatabase::database(m_readOnlyConnection, false),
                                            runs, &readOnlyError))
                return false;
            m_readOnlyReason = reason;
            return true;
        }
        return ResultsSchema::readRuns(QSqlDatabase::database(m_connection, false), runs,
                                       &sqlError);
    }();
    if (setAsideAs)
        *setAsideAs = setAsidePath;
    if (!read)
        *error = reasonOf(sqlError);
    return read;
}

// Opened once and then kept until the destructor. m_readOnlyConnection is set only after a
// successful open, so a name in it means a connection that can be used.
bool ResultsStore::openReadOnly(QSqlError *error)
{
    if (!m_readOnlyConnection.isEmpty())
        return true;
    const QString name = m_connection + QStringLiteral("-readonly");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        if (!db.open()) {
            *error = db.lastError();
            // The local handle must be emptied before the connection is removed, or Qt would find
            // it still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
    }
    m_readOnlyConnection = name;
    return true;
}

bool ResultsStore::readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error)
{
    answers->clear();
    QSqlError sqlError;
    // Run ids come from the last readRuns, so the answers are read over the same connection that
    // it used.
    if (!m_readOnlyReason.isEmpty() && !m_readOnlyConnection.isEmpty()) {
        if (!ResultsSchema::readAnswers(QSqlDatabase::database(m_readOnlyConnection, false), runId,
                                        answers, &sqlError)) {
            *error = reasonOf(sqlError);
            return false;
        }
        return true;
    }
    if (!ensureOpen(&sqlError, nullptr)
        || !ResultsSchema::readAnswers(QSqlDatabase::database(m_connection, false), runId, answers,
                                       &sqlError)) {
        *error = reasonOf(sqlError);
        return false;
    }
    return true;
}

// Gives the ordinary connection, which can also write, and makes the file when there is none.
// Callers that must not create a history check for the file first.
bool ResultsStore::openForReading(QSqlError *error)
{
    QDeadlineTimer deadline(BusyTimeoutMs);
    while (!ensureOpen(error, nullptr)) {
        if (!isBusy(*error) || deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The handle shares the store's connection rather than opening another. It is good only until the
// store closes that connection, so callers should ask again rather than keep it.
bool ResultsStore::database(QSqlDatabase *db, QString *error)
{
    QSqlError sqlError;
    if (!openForReading(&sqlError)) {
        *error = sqlError.text().trimmed();
        return false;
    }
    *db = QSqlDatabase::database(m_connection, false);
    return true;
}

bool ResultsStore::unsentRuns(QList<StoredRun> *runs, QString *error)
{
    runs->clear();
    if (!m_open && !QFileInfo::exists(m_path))
        return true;
    QSqlError sqlError;
    const bool read = [&] {
        if (!openForReading(&sqlError))
            return false;
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QList<StoredRun> all;
        if (!ResultsSchema::readRuns(db, &all, &sqlError))
            return false;
        QSqlQuery query(db);
        if (!exec(query, QStringLiteral("SELECT run_id FROM unsent WHERE refused IS NULL"),
                  &sqlError))
            return false;
        // Collects the ids first and then filters the full list, which keeps the order of readRuns
        // and loads answers only for the runs that wait. If a later step fails, the list may
        // already hold some runs, so it counts only when the result is true.
        QSet<qint64> waiting;
        while (query.next())
            waiting.insert(query.value(0).toLongLong());
        for (StoredRun &run : all) {
            if (!waiting.contains(run.id))
                continue;
            if (!ResultsSchema::readAnswers(db, run.id, &run.answers, &sqlError))
                return false;
            runs->append(std::move(run));
        }
        return true;
    }();
    if (!read)
        *error = reasonOf(sqlError);
    return read;
}

// Each round opens if needed and builds the query anew, so a try that met a lock leaves nothing
// behind. Success means the statement ran, not that a row changed: marking an unknown UUID as sent
// also returns true.
bool ResultsStore::changeUnsent(const QString &sql, const QVariantList &values, QString *error)
{
    QSqlError sqlError;
    const bool changed = [&] {
        QDeadlineTimer deadline(BusyTimeoutMs);
        for (;;) {
            if (openForReading(&sqlError)) {
                QSqlQuery query(QSqlDatabase::database(m_connection, false));
                query.prepare(sql);
                for (const QVariant &value : values)
                    query.addBindValue(value);
                if (query.exec())
                    return true;
                sqlError = query.lastError();
            }
            if (!isBusy(sqlError) || deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
    }();
    if (!changed)
        *error = reasonOf(sqlError);
    return changed;
}

// Only the mark goes; the run itself stays in the history.
bool ResultsStore::markSent(const QString &uuid, QString *error)
{
    return changeUnsent(
        QStringLiteral("DELETE FROM unsent WHERE run_id IN (SELECT id FROM runs WHERE uuid = ?)"),
        { uuid }, error);
}

// The row stays in unsent with its reason filled in. That takes the run out of unsentRuns, which
// wants refused to be NULL, and puts it into refusedRuns.
bool ResultsStore::setAside(const QString &uuid, const QString &reason, QString *error)
{
    return changeUnsent(QStringLiteral("UPDATE unsent SET refused = ?"
                                       " WHERE run_id IN (SELECT id FROM runs WHERE uuid = ?)"),
                        { reason, uuid }, error);
}

// With three runs waiting and two refused, false removes the two marks and leaves three, while
// true removes all five. The runs themselves are not touched.
bool ResultsStore::keepOnDeskOnly(bool waitingToo, QString *error)
{
    return changeUnsent(waitingToo ? QStringLiteral("DELETE FROM unsent")
                                   : QStringLiteral("DELETE FROM unsent WHERE refused IS NOT NULL"),
                        {}, error);
}

bool ResultsStore::refusedRuns(QList<RefusedRun> *runs, QString *error)
{
    runs->clear();
    if (!m_open && !QFileInfo::exists(m_path))
        return true;
    QSqlError sqlError;
    if (openForReading(&sqlError)) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT r.uuid, r.ended_at, r.title, r.pupil, u.refused"
                                      " FROM unsent u JOIN runs r ON r.id = u.run_id"
                                      " WHERE u.refused IS NOT NULL ORDER BY r.ended_at, r.id"))) {
            while (query.next()) {
                RefusedRun refused;
                refused.run.uuid = query.value(0).toString();
                // The time is stored as text, so it is parsed here. Only these columns are filled
                // in; the run's other fields, its id among them, keep their defaults.
                refused.run.endedAt
                    = QDateTime::fromString(query.value(1).toString(), Qt::ISODateWithMs).toUTC();
                refused.run.title = query.value(2).toString();
                refused.run.pupil = query.value(3).toString();
                refused.refused = query.value(4).toString();
                runs->append(refused);
            }
            return true;
        }
        sqlError = query.lastError();
    }
    *error = reasonOf(sqlError);
    return false;
}

qsizetype ResultsStore::unsentCount(QString *error, qsizetype *refused)
{
    if (refused)
        *refused = 0;
    if (!m_open && !QFileInfo::exists(m_path))
        return 0;
    QSqlError sqlError;
    if (openForReading(&sqlError)) {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        // In SQL count(refused) skips NULLs, so it counts the runs set aside. With five rows, two
        // of them refused, the columns are 5 - 2 = 3 waiting and 2 set aside.
        if (query.exec(QStringLiteral("SELECT count(*) - count(refused), count(refused)"
                                      " FROM unsent"))
            && query.next()) {
            if (refused)
                *refused = query.value(1).toLongLong();
            return query.value(0).toLongLong();
        }
        sqlError = query.lastError();
    }
    if (error)
        *error = reasonOf(sqlError);
    return -1;
}
