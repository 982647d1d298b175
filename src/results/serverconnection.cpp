/*
 * Makes and ends named PostgreSQL connections, and lets another thread cut one off. open() clears
 * whatever the name held, connects through Qt's driver and hands the socket to a ServerStop;
 * close() takes the socket back before the connection goes. The mutex in ServerStop guards the
 * socket, its identity and the stop flag, which stays set once stop() has run. The text functions
 * turn an error into the server's words, those words with a code, or a plain sentence.
 */
#include "results/serverconnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>
#include <sys/socket.h>
#include <sys/stat.h>

void ServerStop::stop()
{
    std::lock_guard guard(m_mutex);
    m_stopped = true;
    shutSocket();
}

void ServerStop::interrupt()
{
    // The flag is left as it was, so setSocket() does not shut the next connection's socket.
    std::lock_guard guard(m_mutex);
    shutSocket();
}

bool ServerStop::stopped() const
{
    std::lock_guard guard(m_mutex);
    return m_stopped;
}

void ServerStop::setSocket(int socket)
{
    std::lock_guard guard(m_mutex);
    m_socket = socket;
    // Cleared first: with -1, or when fstat fails, no identity of the last socket is left behind
    // to match.
    m_device = m_inode = 0;
    struct stat status
    { };
    if (socket >= 0 && ::fstat(socket, &status) == 0) {
        m_device = quint64(status.st_dev);
        m_inode = quint64(status.st_ino);
    }
    // stop() may have run while the connection was being made, when there was no socket to shut;
    // the new one is shut here instead.
    if (m_stopped)
        shutSocket();
}

// Callers hold m_mutex. Locking it here as well would deadlock, as std::mutex is not recursive.
void ServerStop::shutSocket()
{
    // Shut, not closed: the descriptor stays the connection's until libpq
    // closes it. libpq closes it by itself when the server went away; then
    // the number may already name another file, which is not touched.
    struct stat status
    { };
    // Example: descriptor 12 was given with inode 5001. If 12 now names a file with inode 77, the
    // comparison fails and nothing is shut.
    if (m_socket < 0 || ::fstat(m_socket, &status) != 0 || quint64(status.st_dev) != m_device
        || quint64(status.st_ino) != m_inode)
        return;
    ::shutdown(m_socket, SHUT_RDWR);
}

namespace ServerConnection {

bool parse(const QString &text, ConnectionString *server, QString *error)
{
    if (!ConnectionString::parse(text, server, error))
        return false;
    // *server is filled by now, so a caller must go by the return value and not by what *server
    // holds.
    if (server->has(QStringLiteral("password"))) {
        *error = QCoreApplication::translate("ServerStore",
                                             "It holds a password, which Quizmo never takes from "
                                             "there: the password goes in ~/.pgpass.");
        return false;
    }
    return true;
}

// *details is written only when db.open() fails; a stop or a missing driver leaves it as it was.
bool open(const ConnectionString &server, const QString &name, ServerStop &stop, QString *error,
          QString *details)
{
    close(name, stop);
    if (stop.stopped()) {
        *error = QCoreApplication::translate(
            "ServerStore", "Quizmo is ending: the server is no longer waited for.");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = QCoreApplication::translate(
            "ServerStore", "Qt's PostgreSQL driver is not installed (on Debian: libqt6sql6-psql).");
        return false;
    }
    bool opened = false;
    {
        // db lives in this block alone: removeDatabase() needs the handles on a connection gone,
        // and close() below calls it when connecting failed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        server.applyTo(db);
        opened = db.open();
        if (!opened) {
            *details = errorText(db.lastError());
            *error = QCoreApplication::translate("ServerStore",
                                                 "Quizmo cannot connect to the server (%1): %2")
                         .arg(server.displayText(), connectFailure(*details));
        } else if (const QVariant handle = db.driver()->handle(); handle.isValid()
                   && (qstrcmp(handle.typeName(), "PGconn*") == 0
                       || qstrcmp(handle.typeName(), "pg_conn*") == 0)) {
            // The driver's handle (PGconn*, which Qt's type system may know
            // by its struct's name).
            stop.setSocket(PQsocket(*static_cast<PGconn *const *>(handle.constData())));
        }
    }
    if (!opened)
        close(name, stop);
    return opened;
}

void close(const QString &name, ServerStop &stop)
{
    // Forgotten before the connection closes, so that a stop() from another thread no longer
    // reaches for a descriptor about to be freed.
    stop.setSocket(-1);
    if (!QSqlDatabase::contains(name))
        return;
    // The false keeps database() from opening the connection just to close it. The temporary
    // handle is gone at the end of the statement, before removeDatabase().
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}

QString detailsOf(const QSqlError &error)
{
    QString text = errorText(error);
    if (!error.nativeErrorCode().isEmpty())
        text += QStringLiteral(" (SQLSTATE %1)").arg(error.nativeErrorCode());
    return text;
}

QString message(const QSqlError &error)
{
    // libpq writes "ERROR:  the message", then lines such as "CONTEXT: ...",
    // and Qt's driver adds "(SQLSTATE)" at the end.
    QString text = errorText(error).section(QLatin1Char('\n'), 0, 0).trimmed();
    // At most one severity is cut. With code P0001, "ERROR:  no such lesson (P0001)" loses
    // "ERROR:" here and "(P0001)" below, leaving "no such lesson".
    for (const char *severity : { "ERROR:", "FATAL:", "PANIC:" }) {
        if (text.startsWith(QLatin1String(severity))) {
            text = text.mid(qstrlen(severity)).trimmed();
            break;
        }
    }
    const QString code = QStringLiteral("(%1)").arg(error.nativeErrorCode());
    // Without a code the pattern is "()", which must not be cut from a message that happens to end
    // so.
    if (!error.nativeErrorCode().isEmpty() && text.endsWith(code))
        text.chop(code.size());
    return text.trimmed();
}

// The tests run in order and the first that fits wins, so a text with both "Connection refused"
// and "timeout expired" counts as refused. A text that fits none gets the general sentence; open()
// still gives libpq's own words in *details.
QString connectFailure(const QString &libpq)
{
    auto has = [&libpq](const char *text) {
        return libpq.contains(QLatin1String(text), Qt::CaseInsensitive);
    };
    if (has("could not translate host name") || has("Name or service not known"))
        return QCoreApplication::translate("ServerStore", "There is no such host.");
    if (has("Connection refused") || has("No such file or directory"))
        return QCoreApplication::translate(
            "ServerStore",
            "The host refused the connection: no PostgreSQL server is "
            "listening there.");
    if (has("timeout expired") || has("timed out"))
        return QCoreApplication::translate("ServerStore", "The server did not answer in time.");
    if (has("password authentication failed"))
        return QCoreApplication::translate(
            "ServerStore",
            "The password is wrong (it comes from ~/.pgpass or a service "
            "file).");
    if (has("no password supplied"))
        return QCoreApplication::translate(
            "ServerStore",
            "No password was found for this login in ~/.pgpass (or a "
            "service file).");
    // "does not exist" alone would not tell a missing login from a missing database, so the noun
    // is looked for too.
    if (has("role") && has("does not exist"))
        return QCoreApplication::translate("ServerStore", "The server has no such login.");
    if (has("database") && has("does not exist"))
        return QCoreApplication::translate("ServerStore", "The server has no such database.");
    if (has("no pg_hba.conf entry"))
        return QCoreApplication::translate(
            "ServerStore", "The server does not let this desk in (its pg_hba.conf).");
    return QCoreApplication::translate("ServerStore", "The connection failed.");
}

} // namespace ServerConnection
