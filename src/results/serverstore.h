#pragma once

#include "results/connectionstring.h"
#include "results/storedrun.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The school's results server (PostgreSQL through Qt's QPSQL driver): the
// same tables and queries as the desk's history (ResultsSchema). A desk
// sends its runs here; a teacher reads them. One store is one connection,
// for the thread that made it.
//
// Nothing here stores or shows a password: the connection string names the
// server, and libpq finds the password in ~/.pgpass (or PGPASSFILE, or the
// file a service= entry names).
class ServerStore
{
    Q_DECLARE_TR_FUNCTIONS(ServerStore)

public:
    // How long a server that does not answer is waited for, in seconds.
    static constexpr int ConnectTimeout = 5;

    explicit ServerStore(const QString &connectionString);
    ~ServerStore();
    ServerStore(const ServerStore &) = delete;
    ServerStore &operator=(const ServerStore &) = delete;

    // The server as its connection string names it, without a password.
    QString location() const;

    // Connects, and checks the tables' version, unless connected already.
    bool open(QString *error) { return ensureOpen(error); }

    // Sends one run and its answers in one transaction; true once the
    // server has committed it. A run the server holds already (the same
    // UUID) is not stored again: `*alreadyThere` says so.
    bool send(const StoredRun &run, QString *error, bool *alreadyThere = nullptr);

    // Every run, oldest first, without answers, and one run's answers: what
    // the teacher's role may read (a desk's may not).
    bool readRuns(QList<StoredRun> *runs, QString *error);
    bool readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error);

    // The connection, for the class's queries (ClassResults): connected
    // anew when the server dropped it. `readFailure` turns a query's error into
    // the message to show.
    bool database(QSqlDatabase *db, QString *error);
    QString readFailure(const QSqlError &error);

private:
    bool ensureOpen(QString *error);
    void closeConnection();
    QString failed(const QString &what) const;

    QString m_text;
    ConnectionString m_server;
    QString m_parseError;
    QString m_connection;
    bool m_open = false;
};
