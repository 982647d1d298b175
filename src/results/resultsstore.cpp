#include "results/resultsstore.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

namespace {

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
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SqliteBusy || code == SqliteLocked);
}

bool isDamage(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

// A store waits this long for another program's write to end before it
// gives up: storing a run takes milliseconds, so only a stuck program would
// keep it waiting that long.
constexpr int BusyTimeoutMs = 10000;

QSqlError failure(const QString &text)
{
    return QSqlError(QString(), text, QSqlError::ConnectionError);
}

bool exec(QSqlQuery &query, const QString &sql, QSqlError *error)
{
    if (query.exec(sql))
        return true;
    *error = query.lastError();
    return false;
}

bool execAll(QSqlQuery &query, const QStringList &statements, QSqlError *error)
{
    for (const QString &sql : statements) {
        if (!exec(query, sql, error))
            return false;
    }
    return true;
}

// The first version: runs and their answers.
const QStringList CreateVersion1 = {
    QStringLiteral("CREATE TABLE runs ("
                   " id INTEGER PRIMARY KEY,"
                   " ended_at TEXT NOT NULL," // UTC, ISO 8601 with milliseconds
                   " title TEXT NOT NULL,"
                   " file TEXT NOT NULL," // absolute; '' for a test never saved
                   " score INTEGER NOT NULL,"
                   " possible INTEGER NOT NULL,"
                   " percentage REAL," // NULL when nothing was possible
                   " finished INTEGER NOT NULL)"), // 1 finished, 0 stopped
    QStringLiteral("CREATE TABLE answers ("
                   " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
                   " position INTEGER NOT NULL," // 1, 2, ... in the order asked
                   " question TEXT NOT NULL,"
                   " answer TEXT NOT NULL,"
                   " right_answer TEXT NOT NULL,"
                   " verdict TEXT NOT NULL," // 'right' or 'wrong'
                   " PRIMARY KEY (run_id, position))"),
};

// Version 2: the marks of each answer and which of its parts were right
// ('1' or '0' a part, "101"), so that a stored run shows them as the Review
// window does (NULL for answers kept before); whether a run was a retry of
// the questions an earlier one missed (none were before); an index for the
// runs of one test.
const QStringList UpgradeToVersion2 = {
    QStringLiteral("ALTER TABLE runs ADD COLUMN retry INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE answers ADD COLUMN gained INTEGER"),
    QStringLiteral("ALTER TABLE answers ADD COLUMN marks INTEGER"),
    QStringLiteral("ALTER TABLE answers ADD COLUMN parts_right TEXT"),
    QStringLiteral("CREATE INDEX runs_by_test ON runs(title, file, ended_at)"),
};

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeOf(const QString &text)
{
    // "2026-03-01T09:15:00.000Z", as timeText writes it, read directly: a
    // long history has thousands of them to read.
    auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.size() == 24 && text[10] == u'T' && text[23] == u'Z') {
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

QString partsText(const QList<bool> &parts)
{
    QString text;
    for (bool right : parts)
        text += right ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QList<bool> partsOf(const QString &text)
{
    QList<bool> parts;
    for (QChar c : text)
        parts.append(c == u'1');
    return parts;
}

// Texts are never NULL in the history, empty ones included.
QVariant textValue(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant optionalValue(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

QString ResultsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/results.sqlite");
}

ResultsStore::ResultsStore(const QString &path)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_connection(QStringLiteral("quizmo-results-%1").arg(++connectionCount))
{ }

ResultsStore::~ResultsStore()
{
    closeConnection();
}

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

void ResultsStore::closeConnection()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ResultsStore::prepareSchema(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    auto version = [&](int *value) {
        if (!exec(query, QStringLiteral("PRAGMA user_version"), error) || !query.next())
            return false;
        *value = query.value(0).toInt();
        query.finish();
        return true;
    };
    // The first read also finds a file that is no database.
    int current = 0;
    if (!version(&current))
        return false;
    if (current > SchemaVersion) {
        *error = failure(
            QCoreApplication::translate("ResultsStore",
                                        "It was written by a newer version of Quizmo (schema %1), "
                                        "which this one cannot write to.")
                .arg(current));
        return false;
    }
    // Write-ahead logging: a commit needs no wait for the disk, and with
    // synchronous=NORMAL a crash of the program, or of the machine, loses
    // at most the last runs but never damages the history.
    if (!execAll(query,
                 { QStringLiteral("PRAGMA journal_mode=WAL"),
                   QStringLiteral("PRAGMA synchronous=NORMAL"),
                   QStringLiteral("PRAGMA foreign_keys=ON") },
                 error))
        return false;
    if (current == SchemaVersion)
        return true;

    // Another program may be upgrading at the same moment: take the write
    // lock first, then look again.
    if (!exec(query, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    const bool upgraded = [&] {
        if (!version(&current))
            return false;
        if (current == 0 && !execAll(query, CreateVersion1, error))
            return false;
        if (current <= 1 && !execAll(query, UpgradeToVersion2, error))
            return false;
        return exec(query, QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion), error)
            && exec(query, QStringLiteral("COMMIT"), error);
    }();
    if (!upgraded)
        query.exec(QStringLiteral("ROLLBACK"));
    return upgraded;
}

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

bool ResultsStore::setAside(QString *setAsideAs, QSqlError *error)
{
    closeConnection();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_path + QStringLiteral(".corrupt-") + stamp;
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
        if (QFileInfo::exists(side) && !QFile::rename(side, target + QLatin1String(suffix)))
            QFile::remove(side);
    }
    if (setAsideAs)
        *setAsideAs = target;
    return true;
}

bool ResultsStore::writeRuns(QSqlError *error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("BEGIN IMMEDIATE"), error))
        return false;
    QSqlQuery insertRun(db);
    QSqlQuery insertAnswer(db);
    const bool written = [&] {
        if (!insertRun.prepare(QStringLiteral(
                "INSERT INTO runs (ended_at, title, file, score, possible, percentage, finished,"
                " retry) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
            || !insertAnswer.prepare(QStringLiteral(
                "INSERT INTO answers (run_id, position, question, answer, right_answer, verdict,"
                " gained, marks, parts_right) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            *error = insertRun.lastError().isValid() ? insertRun.lastError()
                                                     : insertAnswer.lastError();
            return false;
        }
        for (const StoredRun &run : std::as_const(m_keptBack)) {
            insertRun.addBindValue(timeText(run.endedAt));
            insertRun.addBindValue(textValue(run.title));
            insertRun.addBindValue(textValue(run.file));
            insertRun.addBindValue(run.score);
            insertRun.addBindValue(run.possible);
            insertRun.addBindValue(run.percentage ? QVariant(double(*run.percentage))
                                                  : QVariant(QMetaType(QMetaType::Double)));
            insertRun.addBindValue(run.finished ? 1 : 0);
            insertRun.addBindValue(run.retry ? 1 : 0);
            if (!insertRun.exec()) {
                *error = insertRun.lastError();
                return false;
            }
            const qint64 id = insertRun.lastInsertId().toLongLong();
            for (qsizetype i = 0; i < run.answers.size(); ++i) {
                const RunAnswer &answer = run.answers[i];
                insertAnswer.addBindValue(id);
                insertAnswer.addBindValue(int(i + 1));
                insertAnswer.addBindValue(textValue(answer.question));
                insertAnswer.addBindValue(textValue(answer.answer));
                insertAnswer.addBindValue(textValue(answer.rightAnswer));
                insertAnswer.addBindValue(answer.right ? QStringLiteral("right")
                                                       : QStringLiteral("wrong"));
                insertAnswer.addBindValue(optionalValue(answer.gained));
                insertAnswer.addBindValue(optionalValue(answer.marks));
                insertAnswer.addBindValue(partsText(answer.partsRight));
                if (!insertAnswer.exec()) {
                    *error = insertAnswer.lastError();
                    return false;
                }
            }
        }
        return exec(query, QStringLiteral("COMMIT"), error);
    }();
    if (!written)
        query.exec(QStringLiteral("ROLLBACK"));
    return written;
}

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

ResultsStore::Outcome ResultsStore::store(const StoredRun &run)
{
    m_keptBack.append(run);
    Outcome outcome;
    QSqlError error;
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
    outcome.error = error.text().trimmed();
    outcome.firstFailure = !m_failing;
    m_failing = true;
    return outcome;
}

bool ResultsStore::readRuns(QList<StoredRun> *runs, QString *error, QString *setAsideAs)
{
    runs->clear();
    if (!m_open && !QFileInfo::exists(m_path))
        return true;
    QSqlError sqlError;
    QString setAsidePath;
    const bool read = [&] {
        QDeadlineTimer deadline(BusyTimeoutMs);
        while (!ensureOpen(&sqlError, &setAsidePath)) {
            if (!isBusy(sqlError) || deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        query.setForwardOnly(true);
        // The list is made as long as it will be at once: grown one run at
        // a time it was copied over and over, which took as long as reading
        // a long history itself.
        if (!exec(query, QStringLiteral("SELECT count(*) FROM runs"), &sqlError))
            return false;
        if (query.next())
            runs->reserve(query.value(0).toLongLong());
        query.finish();
        if (!exec(query,
                  QStringLiteral("SELECT id, ended_at, title, file, score, possible, percentage,"
                                 " finished, retry FROM runs ORDER BY ended_at, id"),
                  &sqlError))
            return false;
        while (query.next()) {
            StoredRun run;
            run.id = query.value(0).toLongLong();
            run.endedAt = timeOf(query.value(1).toString());
            run.title = query.value(2).toString();
            run.file = query.value(3).toString();
            run.score = query.value(4).toInt();
            run.possible = query.value(5).toInt();
            if (!query.isNull(6))
                run.percentage = float(query.value(6).toDouble());
            run.finished = query.value(7).toInt() != 0;
            run.retry = query.value(8).toInt() != 0;
            runs->append(run);
        }
        if (query.lastError().isValid()) {
            sqlError = query.lastError();
            return false;
        }
        return true;
    }();
    if (setAsideAs)
        *setAsideAs = setAsidePath;
    if (!read)
        *error = sqlError.text().trimmed();
    return read;
}

bool ResultsStore::readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error)
{
    answers->clear();
    QSqlError sqlError;
    if (!ensureOpen(&sqlError, nullptr)) {
        *error = sqlError.text().trimmed();
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT question, answer, right_answer, verdict, gained, marks,"
                                 " parts_right FROM answers WHERE run_id = ? ORDER BY position"));
    query.addBindValue(runId);
    if (!query.exec()) {
        *error = query.lastError().text().trimmed();
        return false;
    }
    while (query.next()) {
        RunAnswer answer;
        answer.question = query.value(0).toString();
        answer.answer = query.value(1).toString();
        answer.rightAnswer = query.value(2).toString();
        answer.right = query.value(3).toString() == u"right";
        if (!query.isNull(4))
            answer.gained = query.value(4).toInt();
        if (!query.isNull(5))
            answer.marks = query.value(5).toInt();
        answer.partsRight = partsOf(query.value(6).toString());
        answers->append(answer);
    }
    return true;
}
