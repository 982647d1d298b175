#pragma once

#include "results/connectionstring.h"
#include "results/serverconnection.h"
#include "results/storedrun.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

class QSqlQuery;

// The school's results server (PostgreSQL through Qt's QPSQL driver). A
// desk stores its runs through the server's function quizmo_store_run
// (data/postgresql/setup.sql), which checks them and is the one way a desk's
// data gets in; a teacher reads the tables. One store is one connection, for
// the thread that made it.
//
// Nothing here stores or shows a password: the connection string names the
// server, and libpq finds the password in ~/.pgpass (or PGPASSFILE, or the
// file a service= entry names). A string that holds one is refused. Every
// call has a time limit (ConnectionString).
class ServerStore
{
    Q_DECLARE_TR_FUNCTIONS(ServerStore)

public:
    explicit ServerStore(const QString &connectionString,
                         std::shared_ptr<ServerStop> stop = nullptr);
    ~ServerStore();
    ServerStore(const ServerStore &) = delete;
    ServerStore &operator=(const ServerStore &) = delete;

    // The server as its connection string names it, without a password or
    // options.
    QString location() const;

    // Connects, and learns what this login may do, unless connected
    // already. False, with the reason, when it cannot connect or the server
    // has no Quizmo tables of this version. A superuser's login makes them
    // on a database that has none (as setup.sql does).
    bool open(QString *error, QString *details = nullptr);
    // What the login may do, once open: store runs (a desk's), read them
    // (a teacher's).
    bool mayStore() const { return m_mayStore; }
    bool mayRead() const { return m_mayRead; }
    // The login's name on the server, once open.
    QString user() const { return m_user; }
    // What to say of a login that may not store runs.
    QString notPermittedText() const;

    enum class Sent {
        Stored, // the server has committed it
        AlreadyThere, // the server held this very run already
        Refused, // the server refused it for what it holds; sending it again would not help
        NotPermitted, // this login may not store runs
        Failed, // not now (no connection, a time limit, a newer server...); try again later
    };
    // Sends one run and its answers, in one call; `*error` says why when
    // not Stored or AlreadyThere, and `*details` gives the server's own text.
    Sent send(const StoredRun &run, QString *error, QString *details = nullptr);

    // Every run, oldest first, without answers, and one run's answers: what
    // the teacher's role may read (a desk's may not).
    bool readRuns(QList<StoredRun> *runs, QString *error);
    bool readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error);

    // The connection, for the class's queries (ClassResults): connected
    // anew when the server dropped it. `readFailure` turns a query's error into
    // the message to show.
    bool database(QSqlDatabase *db, QString *error);
    QString readFailure(const QSqlError &error);

    // The run as the server's function takes it (JSON), its texts in the
    // form the server keeps (serverText).
    static QByteArray runJson(const StoredRun &run);
    // PostgreSQL's text holds no NUL: a text with one, or starting with
    // U+0001, is kept as U+0001 followed by the text with each U+0001
    // written U+0001 '1' and each NUL U+0001 '0'; any other text as it is.
    static QString serverText(const QString &text);
    static QString fromServerText(const QString &text);

private:
    bool ensureOpen(QString *error, QString *details = nullptr);
    bool connectAndLearn(QString *error, QString *details);
    void closeConnection();
    QString failed(const QString &what) const;

    QString m_text;
    ConnectionString m_server;
    QString m_parseError;
    QString m_connection;
    std::shared_ptr<ServerStop> m_stop;
    std::unique_ptr<QSqlQuery> m_storeQuery; // prepared once a connection
    bool m_open = false;
    bool m_mayStore = false;
    bool m_mayRead = false;
    QString m_user;
};
