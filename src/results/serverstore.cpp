#include "results/serverstore.h"

#include "results/resultsschema.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QAtomicInteger<quint64> connectionCount;

QString errorText(const QSqlError &error)
{
    // The driver's text and the server's, without the repeats.
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty())
        return driver;
    return text;
}

} // namespace

ServerStore::ServerStore(const QString &connectionString)
    : m_text(connectionString),
      m_connection(QStringLiteral("quizmo-server-%1").arg(++connectionCount))
{
    ConnectionString::parse(connectionString, &m_server, &m_parseError);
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
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool ServerStore::ensureOpen(QString *error)
{
    if (m_open) {
        // A connection the server dropped (it was restarted) is made anew.
        const bool alive = [this] {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            QSqlQuery ping(db);
            return db.isOpen() && ping.exec(QStringLiteral("SELECT 1"));
        }();
        if (alive)
            return true;
        closeConnection();
    }
    if (!m_parseError.isEmpty()) {
        *error = tr("The server's connection string cannot be read: %1").arg(m_parseError);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = tr("Qt's PostgreSQL driver is not installed (on Debian: libqt6sql6-psql).");
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
        m_server.applyTo(db, ConnectTimeout);
        if (!db.open()) {
            *error = tr("Quizmo cannot connect to the server (%1): %2")
                         .arg(location(), errorText(db.lastError()));
            db = QSqlDatabase();
            closeConnection();
            return false;
        }
        QSqlError sqlError;
        int version = 0;
        if (!ResultsSchema::version(db, ResultsSchema::Dialect::Postgres, &version, &sqlError)) {
            *error = failed(errorText(sqlError));
            db = QSqlDatabase();
            closeConnection();
            return false;
        }
        if (version > ResultsSchema::Version) {
            *error = failed(ResultsSchema::newerText(version));
            db = QSqlDatabase();
            closeConnection();
            return false;
        }
        // Upgraded here only where the role may (the school's own set-up
        // makes the tables; a desk's role may not make any).
        if (version < ResultsSchema::Version
            && !ResultsSchema::prepare(db, ResultsSchema::Dialect::Postgres, &sqlError)) {
            *error = failed(version == 0 ? tr("It has no Quizmo tables, and they cannot be made "
                                              "here (%1). Run data/postgresql/setup.sql on it.")
                                               .arg(errorText(sqlError))
                                         : tr("Its tables are of an older Quizmo (schema %1), "
                                              "and cannot be upgraded here (%2).")
                                               .arg(version)
                                               .arg(errorText(sqlError)));
            db = QSqlDatabase();
            closeConnection();
            return false;
        }
    }
    m_open = true;
    return true;
}

QString ServerStore::failed(const QString &what) const
{
    return tr("The server (%1) cannot take results: %2").arg(location(), what);
}

bool ServerStore::send(const StoredRun &run, QString *error, bool *alreadyThere)
{
    if (!ensureOpen(error))
        return false;
    bool inserted = false;
    const bool sent = [&] {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (!db.transaction()) {
            *error = failed(errorText(db.lastError()));
            return false;
        }
        QSqlError sqlError;
        qint64 id = 0;
        if (!ResultsSchema::insertRun(db, ResultsSchema::Dialect::Postgres, run, &inserted, &id,
                                      &sqlError)) {
            *error = failed(errorText(sqlError));
            db.rollback();
            return false;
        }
        if (!db.commit()) {
            *error = failed(errorText(db.lastError()));
            return false;
        }
        return true;
    }();
    if (!sent) {
        // Whatever broke, the next try starts on a new connection.
        closeConnection();
        return false;
    }
    if (alreadyThere)
        *alreadyThere = !inserted;
    return true;
}

bool ServerStore::readRuns(QList<StoredRun> *runs, QString *error)
{
    runs->clear();
    QSqlError sqlError;
    if (!ensureOpen(error))
        return false;
    if (!ResultsSchema::readRuns(QSqlDatabase::database(m_connection, false), runs, &sqlError)) {
        *error = tr("The server (%1) cannot be read: %2").arg(location(), errorText(sqlError));
        return false;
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
        *error = tr("The server (%1) cannot be read: %2").arg(location(), errorText(sqlError));
        return false;
    }
    return true;
}

bool ServerStore::database(QSqlDatabase *db, QString *error)
{
    if (!ensureOpen(error))
        return false;
    *db = QSqlDatabase::database(m_connection, false);
    return true;
}

QString ServerStore::readFailure(const QSqlError &error)
{
    // The next read starts on a new connection, whatever broke this one.
    const QString text = tr("The server (%1) cannot be read: %2").arg(location(), errorText(error));
    closeConnection();
    return text;
}
