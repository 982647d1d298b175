#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;

// Where the school's results server is, written as libpq writes it: either
// keywords ("host=db.school port=5432 dbname=quizmo user=desk7") or a URI
// ("postgresql://desk7@db.school:5432/quizmo"). The text is read by libpq's
// own parser (PQconninfoParse), so what is checked here is exactly what
// libpq would read: a password hidden in a URI's user info, in one of its
// options or percent-encoded is found as surely as "password=...".
class ConnectionString
{
public:
    // How long a server is waited for, unless the text says otherwise
    // (connect_timeout): the connection, and each statement, in seconds;
    // a lock another session holds, in seconds.
    static constexpr int ConnectSeconds = 5;
    static constexpr int StatementSeconds = 30;
    static constexpr int LockSeconds = 5;

    ConnectionString() = default;
    // False, with the reason, when libpq cannot read the text.
    static bool parse(const QString &text, ConnectionString *result, QString *error);

    // The value of a keyword ("host", "dbname", ...); empty when not given.
    QString value(const QString &keyword) const;
    bool has(const QString &keyword) const;
    // Every keyword given, in libpq's order.
    const QList<QPair<QString, QString>> &parts() const { return m_parts; }

    // Gives `db` (a QPSQL connection) every part but a password, which is
    // never used from here (it comes from ~/.pgpass or a service file), and
    // the time limits: a connect timeout of `timeoutSeconds` unless the
    // text gives one, and on the server a statement timeout and a lock
    // timeout (added to any "options" given).
    void applyTo(QSqlDatabase &db, int timeoutSeconds = ConnectSeconds) const;

    // The server as the user may be shown it: host, port, database, user
    // and service only; never a password or an option.
    QString displayText() const;

private:
    QList<QPair<QString, QString>> m_parts;
};
