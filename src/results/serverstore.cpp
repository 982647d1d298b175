/*
 * Stores runs on a PostgreSQL server and reads them back over one connection, opened on first use.
 * Sending, reading and handing out the connection all go through ensureOpen(), which reconnects
 * when needed and has connectAndLearn() check the login's rights and the schema version. send()
 * encodes a run as JSON and passes it to a server function through a query prepared once a
 * connection; the read methods undo the text encoding. A failed read closes the connection, as do
 * most failed sends, so the next call starts afresh.
 */
#include "results/serverstore.h"

#include "results/resultsschema.h"

#include <QAtomicInteger>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDriver>
#include <QSqlQuery>

namespace {

using ServerConnection::detailsOf;
using ServerConnection::errorText;

// Connection names are shared by the whole process, so each store needs its own:
// "quizmo-server-1", then "quizmo-server-2". Atomic, because stores may be made in different
// threads.
QAtomicInteger<quint64> connectionCount;

// An absent number goes as JSON null, which keeps "no marks known" apart from 0 marks.
QJsonValue optionalNumber(const std::optional<int> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// One digit a part, in order: right, wrong, right gives "101". No parts give an empty text.
QString partsText(const QList<bool> &parts)
{
    QString text;
    for (bool right : parts)
        text += right ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// The server's schema, as data/postgresql/setup.sql makes it: run by a
// superuser's login on a database that has none (the psql commands left out).
QString setupScript()
{
    QFile file(QStringLiteral(":/quizmo/setup.sql"));
    // An empty script stands for failure; connectAndLearn() tests for it before running anything.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Only a backslash in the first column marks a psql command. psql carries those out
        // itself; the server would reject them as SQL.
        if (!line.startsWith(QLatin1Char('\\')))
            lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Nothing connects here. Without a stop from the caller the store makes its own, so m_stop can be
// used without a null check.
ServerStore::ServerStore(const QString &connectionString, std::shared_ptr<ServerStop> stop)
    : m_text(connectionString),
      m_connection(QStringLiteral("quizmo-server-%1").arg(++connectionCount)),
      m_stop(stop ? std::move(stop) : std::make_shared<ServerStop>())
{
    // The result is kept as text: an empty m_parseError means the string can be used, and
    // ensureOpen() reports any other.
    ServerConnection::parse(connectionString, &m_server, &m_parseError);
}

ServerStore::~ServerStore()
{
    closeConnection();
}

QString ServerStore::location() const
{
    return m_parseError.isEmpty() ? m_server.displayText() : QString();
}

void ServerStore::closeConnection()
{
    m_open = false;
    // The prepared query belongs to the connection and must go before it is removed; send()
    // prepares a new one when it finds none.
    m_storeQuery.reset();
    ServerConnection::close(m_connection, *m_stop);
}

bool ServerStore::ensureOpen(QString *error, QString *details)
{
    // Tested before the shortcut below, so that a connection still open is refused too once Quizmo
    // is ending.
    if (m_stop->stopped()) {
        *error = tr("Quizmo is ending: the server is no longer waited for.");
        return false;
    }
    // m_open says that the rights and version were checked on this connection, isOpen() what the
    // driver thinks of it. Both must hold.
    if (m_open && QSqlDatabase::database(m_connection, false).isOpen())
        return true;
    // Clears what an earlier connection left, its prepared query included, before the name is used
    // again.
    closeConnection();
    if (!m_parseError.isEmpty()) {
        *error = tr("The server's connection string cannot be used: %1").arg(m_parseError);
        return false;
    }
    // Callers may leave out details, but connectAndLearn() writes through the pointer, so it gets
    // a text to throw away.
    QString ignored;
    const bool opened = connectAndLearn(error, details ? details : &ignored);
    // Connecting may have worked and a later check failed; such a connection is not kept.
    if (!opened)
        closeConnection();
    return opened;
}

bool ServerStore::connectAndLearn(QString *error, QString *details)
{
    if (!ServerConnection::open(m_server, m_connection, *m_stop, error, details))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // What this login may do, and whether the server has Quizmo's tables
    // and functions at all; the names are looked up as the functions do.
    QSqlQuery query(db);
    // One row: 0 login, 1 store function exists, 2 may call it, 3 may read runs, 4 runs exists, 5
    // may call the version function, 6 superuser, 7 may read quizmo_schema. The to_reg...
    // functions give NULL for a missing name instead of an error, and coalesce turns the privilege
    // tests on it into false. A lambda, since it runs again after a setup.
    auto learn = [&] {
        return query.exec(QStringLiteral(
                   "SELECT current_user, s.oid IS NOT NULL,"
                   " coalesce(has_function_privilege(s.oid, 'EXECUTE'), false),"
                   " coalesce(has_table_privilege(t.oid, 'SELECT'), false), t.oid IS NOT NULL,"
                   " coalesce(has_function_privilege(v.oid, 'EXECUTE'), false),"
                   " (SELECT rolsuper FROM pg_roles WHERE rolname = current_user),"
                   " coalesce(has_table_privilege(to_regclass('public.quizmo_schema'), 'SELECT'),"
                   " false)"
                   " FROM (SELECT to_regprocedure('public.quizmo_store_run(integer,text)') AS oid) "
                   "s,"
                   " (SELECT to_regclass('public.runs') AS oid) t,"
                   " (SELECT to_regprocedure('public.quizmo_schema_version()') AS oid) v"))
            && query.next();
    };
    if (!learn()) {
        *details = detailsOf(query.lastError());
        *error = failed(errorText(query.lastError()));
        return false;
    }
    m_user = query.value(0).toString();
    bool hasFunction = query.value(1).toBool();
    bool hasTables = query.value(4).toBool();
    const bool superuser = query.value(6).toBool();
    // Both must be missing: a database with only one of them is partly set up, and the script is
    // not run over it.
    if (!hasFunction && !hasTables && superuser) {
        // A new database, and a login that may set it up: as setup.sql does.
        const QString script = setupScript();
        QSqlQuery setup(db);
        if (script.isEmpty() || !setup.exec(script)) {
            *details = detailsOf(setup.lastError());
            *error = failed(tr("Its Quizmo tables could not be made here: %1")
                                .arg(errorText(setup.lastError())));
            return false;
        }
        // The first row described the database before the script ran; rights and existence are
        // read again.
        if (!learn()) {
            *details = detailsOf(query.lastError());
            *error = failed(errorText(query.lastError()));
            return false;
        }
        hasFunction = query.value(1).toBool();
        hasTables = query.value(4).toBool();
    }
    // Read before finish(), which drops the row. These flags are set even if a check below fails,
    // so they count only after this method returns true.
    m_mayStore = query.value(2).toBool();
    m_mayRead = query.value(3).toBool();
    const bool mayAskVersion = query.value(5).toBool();
    const bool mayReadVersion = query.value(7).toBool();
    query.finish();
    // Reached by a login that is no superuser on a database without the tables.
    if (!hasFunction && !hasTables) {
        *error = failed(tr("It has no Quizmo tables. Run data/postgresql/setup.sql on it."));
        return false;
    }
    // The version: from the function where the login may call it, else
    // (a server set up by an earlier Quizmo) from the table.
    int version = 0;
    // A login that may do neither leaves version at 0, meaning unknown.
    if (mayAskVersion || mayReadVersion) {
        if (!query.exec(mayAskVersion ? QStringLiteral("SELECT public.quizmo_schema_version()")
                                      : QStringLiteral("SELECT max(version) FROM quizmo_schema"))
            || !query.next()) {
            *details = detailsOf(query.lastError());
            *error = failed(errorText(query.lastError()));
            return false;
        }
        version = query.value(0).toInt();
        query.finish();
    }
    if (version > ResultsSchema::Version) {
        *error = failed(ResultsSchema::newerText(version));
        return false;
    }
    // Version 0 passes when the function exists: the number could not be learned here, and send()
    // gives the server this program's version with each run. A known lower number, or a missing
    // function, is refused.
    if (!hasFunction || (version != 0 && version < ResultsSchema::Version)) {
        *error = failed(tr("Its Quizmo tables are of an older Quizmo (schema %1). Run "
                           "data/postgresql/setup.sql of this Quizmo on it.")
                            .arg(version));
        return false;
    }
    // Set only here, after the last check, so ensureOpen() never takes its shortcut on a
    // half-checked connection.
    m_open = true;
    return true;
}

bool ServerStore::open(QString *error, QString *details)
{
    return ensureOpen(error, details);
}

// Names m_user, which is learned on connecting, so it is of use only after that.
QString ServerStore::notPermittedText() const
{
    return tr("The login %1 may not store runs on the server (%2): runs taken here are kept "
              "on this desk only. (A teacher's login reads the class's runs; a desk's login "
              "stores them.)")
        .arg(m_user, location());
}

QString ServerStore::failed(const QString &what) const
{
    return tr("The server (%1) cannot take results: %2").arg(location(), what);
}

QString ServerStore::serverText(const QString &text)
{
    constexpr QChar Mark(0x0001);
    // The usual case: no NUL and no leading U+0001, so the text goes unchanged, even with a U+0001
    // further in. A null text comes back empty but not null.
    if (!text.contains(QChar(0)) && !text.startsWith(Mark))
        return text.isNull() ? QStringLiteral("") : text;
    // The leading mark tells fromServerText() to decode. Example: a, NUL, b becomes U+0001, a,
    // U+0001, 0, b; and U+0001, x becomes U+0001, U+0001, 1, x.
    QString kept(Mark);
    kept.reserve(text.size() + 8);
    for (const QChar c : text) {
        // The literals are split because a hex escape takes in all hex digits after it: "\x011"
        // would be one character, not U+0001 and '1'.
        if (c == Mark)
            kept += QStringLiteral("\x01"
                                   "1");
        else if (c == QChar(0))
            kept += QStringLiteral("\x01"
                                   "0");
        else
            kept += c;
    }
    return kept;
}

QString ServerStore::fromServerText(const QString &text)
{
    constexpr QChar Mark(0x0001);
    if (!text.startsWith(Mark))
        return text;
    QString read;
    read.reserve(text.size());
    // Starts at 1 to skip the leading mark. U+0001, a, U+0001, 0, b reads back as a, NUL, b.
    for (qsizetype i = 1; i < text.size(); ++i) {
        // A mark and the character after it make one: NUL for '0', else U+0001. A mark at the very
        // end has no partner and is kept as it is.
        if (text[i] == Mark && i + 1 < text.size()) {
            read += text[i + 1] == u'0' ? QChar(0) : Mark;
            ++i;
        } else {
            read += text[i];
        }
    }
    return read;
}

QByteArray ServerStore::runJson(const StoredRun &run)
{
    QJsonArray answers;
    // The answers carry no number: their place in the array is the order they were asked in.
    for (const RunAnswer &answer : run.answers) {
        answers.append(QJsonObject {
            { QStringLiteral("question"), serverText(answer.question) },
            { QStringLiteral("answer"), serverText(answer.answer) },
            { QStringLiteral("right_answer"), serverText(answer.rightAnswer) },
            { QStringLiteral("verdict"),
              answer.right ? QStringLiteral("right") : QStringLiteral("wrong") },
            { QStringLiteral("gained"), optionalNumber(answer.gained) },
            { QStringLiteral("marks"), optionalNumber(answer.marks) },
            { QStringLiteral("parts_right"), partsText(answer.partsRight) },
            { QStringLiteral("kind"),
              answer.kind.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(answer.kind) },
            { QStringLiteral("choices"), optionalNumber(answer.choices) },
        });
    }
    const QJsonObject object {
        { QStringLiteral("uuid"), run.uuid },
        { QStringLiteral("ended_at"), ResultsSchema::timeText(run.endedAt) },
        { QStringLiteral("title"), serverText(run.title) },
        { QStringLiteral("file"), serverText(run.file) },
        { QStringLiteral("pupil"), serverText(run.pupil) },
        { QStringLiteral("test_fingerprint"), run.testFingerprint },
        { QStringLiteral("score"), run.score },
        { QStringLiteral("possible"), run.possible },
        { QStringLiteral("finished"), run.finished },
        { QStringLiteral("retry"), run.retry },
        { QStringLiteral("answers"), answers },
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ServerStore::Sent ServerStore::send(const StoredRun &run, QString *error, QString *details)
{
    QString ignored;
    if (!details)
        details = &ignored;
    // A connection the server dropped since the last run (it was
    // restarted) fails on first use: then once more, on a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Taken before ensureOpen() may connect: it tells a failure on an old connection, worth a
        // second try, from one on a new connection, which is final.
        const bool wasOpen = m_open;
        if (!ensureOpen(error, details))
            return Sent::Failed;
        if (!m_mayStore) {
            *error = notPermittedText();
            return Sent::NotPermitted;
        }
        // Empty after closeConnection(), so this runs once for each connection and later runs
        // reuse the prepared statement.
        if (!m_storeQuery) {
            m_storeQuery = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connection, false));
            if (!m_storeQuery->prepare(QStringLiteral("SELECT public.quizmo_store_run(?, ?)"))) {
                *details = detailsOf(m_storeQuery->lastError());
                *error = failed(errorText(m_storeQuery->lastError()));
                closeConnection();
                if (wasOpen)
                    continue;
                return Sent::Failed;
            }
        }
        // Bound by position: the version, then the run, as quizmo_store_run(integer,text) takes
        // them.
        m_storeQuery->addBindValue(ResultsSchema::Version);
        // Bound as a QString, because the driver would send a QByteArray as bytea and not as text.
        m_storeQuery->addBindValue(QString::fromUtf8(runJson(run)));
        if (m_storeQuery->exec() && m_storeQuery->next()) {
            // A reply other than "stored" counts as AlreadyThere, so a run whose first reply was
            // lost can be sent again under its uuid.
            const bool stored = m_storeQuery->value(0).toString() == u"stored";
            m_storeQuery->finish();
            return stored ? Sent::Stored : Sent::AlreadyThere;
        }
        const QSqlError sqlError = m_storeQuery->lastError();
        const QString state = sqlError.nativeErrorCode();
        *details = detailsOf(sqlError);
        // The server's own word on the run: it refuses what it holds
        // (QZ001, or a value no column takes, class 22).
        if (state == u"QZ001" || state.startsWith(u"22")) {
            *error = errorText(sqlError);
            m_storeQuery->finish();
            return Sent::Refused;
        }
        // SQLSTATE for a missing privilege: the right was there when the connection was made but
        // is not now. After a first try, the next turn stops at the m_mayStore test and returns
        // NotPermitted without asking the server again.
        if (state == u"42501") {
            m_mayStore = false;
            continue;
        }
        if (state == u"QZ002")
            *error = failed(tr("Its Quizmo tables are of another version than this Quizmo's."));
        else if (state == u"55P03" || state == u"57014")
            *error = failed(tr("It did not answer in time (another session holds what it "
                               "needs, or it is overloaded)."));
        else
            *error = failed(errorText(sqlError));
        // Whatever broke, the next try starts on a new connection.
        const bool serverSaid = !state.isEmpty();
        closeConnection();
        // An SQLSTATE means the server answered, so asking again at once is no use. A dropped old
        // connection gives none: the loop goes round, wasOpen is then false, and a second failure
        // ends here. After a stop there is no second try.
        if (serverSaid || !wasOpen || m_stop->stopped())
            return Sent::Failed;
    }
    return Sent::Failed;
}

bool ServerStore::readRuns(QList<StoredRun> *runs, QString *error)
{
    // Emptied first, so that a failure to connect does not leave the runs of an earlier read in
    // the list.
    runs->clear();
    QSqlError sqlError;
    if (!ensureOpen(error))
        return false;
    if (!ResultsSchema::readRuns(QSqlDatabase::database(m_connection, false), runs, &sqlError)) {
        *error = readFailure(sqlError);
        return false;
    }
    // The three texts of a run that runJson() encodes; the other fields were sent plain and need
    // no decoding.
    for (StoredRun &run : *runs) {
        run.title = fromServerText(run.title);
        run.file = fromServerText(run.file);
        run.pupil = fromServerText(run.pupil);
    }
    return true;
}

bool ServerStore::readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error)
{
    answers->clear();
    QSqlError sqlError;
    if (!ensureOpen(error))
        return false;
    if (!ResultsSchema::readAnswers(QSqlDatabase::database(m_connection, false), runId, answers,
                                    &sqlError)) {
        *error = readFailure(sqlError);
        return false;
    }
    // The same for an answer's three encoded texts.
    for (RunAnswer &answer : *answers) {
        answer.question = fromServerText(answer.question);
        answer.answer = fromServerText(answer.answer);
        answer.rightAnswer = fromServerText(answer.rightAnswer);
    }
    return true;
}

// *db is a handle on the store's own connection. The caller must let go of it, and of queries made
// on it, before the store closes or reconnects.
bool ServerStore::database(QSqlDatabase *db, QString *error)
{
    if (!ensureOpen(error))
        return false;
    *db = QSqlDatabase::database(m_connection, false);
    return true;
}

// Does more than word the error: it closes the connection, so a caller's handle from database() is
// of no use afterwards and must be asked for again.
QString ServerStore::readFailure(const QSqlError &error)
{
    // The next read starts on a new connection, whatever broke this one.
    const QString text = tr("The server (%1) cannot be read: %2").arg(location(), errorText(error));
    closeConnection();
    return text;
}
