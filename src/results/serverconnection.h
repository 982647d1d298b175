#pragma once

#include "results/connectionstring.h"

#include <QSqlError>
#include <QString>

#include <mutex>

// Ends, from any thread, a wait on a server that does not answer: the
// connection's socket is shut, so that the call waiting on it returns at
// once with an error, and the store or lesson server refuses every call
// after. What quitting Quizmo uses, so that no server keeps it waiting.
class ServerStop
{
public:
    void stop();
    bool stopped() const;
    // Only the call under way ends (its connection with it); the next call
    // connects anew.
    void interrupt();

    // For the connection's owner: the socket of the connection open now;
    // -1 for none.
    void setSocket(int socket);

private:
    void shutSocket();

    mutable std::mutex m_mutex;
    int m_socket = -1;
    // What the socket was when given: a descriptor libpq has closed since
    // and the system has given to another file is left alone.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_stopped = false;
};

class QSqlDatabase;

// The connection to the school's server as ServerStore and LessonServer
// make it (PostgreSQL through Qt's QPSQL driver): a password is never taken
// from the connection string (libpq finds it in ~/.pgpass, PGPASSFILE or
// the file a service= entry names), every call has the time limits of
// ConnectionString, and ServerStop can cut a call off.
namespace ServerConnection {

// Reads a connection string; false, with the reason, when it cannot be
// used (libpq cannot read it, or it holds a password).
bool parse(const QString &text, ConnectionString *server, QString *error);

// Opens the QPSQL connection named `name` to `server`, its socket handed to
// `stop`. False with the reason in plain words (*error) and libpq's own
// text (*details); the connection is then closed and removed.
bool open(const ConnectionString &server, const QString &name, ServerStop &stop, QString *error,
          QString *details);
// Closes and removes the connection named `name`, if there is one.
void close(const QString &name, ServerStop &stop);

// The server's text of an error, else the driver's.
QString errorText(const QSqlError &error);
// The same with its SQLSTATE: what "Details" show.
QString detailsOf(const QSqlError &error);
// Only the server's message, without its severity ("ERROR:") and the
// lines of context libpq adds: the sentence a Quizmo function refused with.
QString message(const QSqlError &error);
// What libpq's message about a connection that failed means, in plain words.
QString connectFailure(const QString &libpq);

} // namespace ServerConnection
