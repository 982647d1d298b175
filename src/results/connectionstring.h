#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QSqlDatabase;

// Where the school's results server is, written as libpq writes it: either
// keywords ("host=db.school port=5432 dbname=quizmo user=desk7") or a URI
// ("postgresql://desk7@db.school:5432/quizmo"). Qt's PostgreSQL driver takes
// the host, port, database, user and password apart and anything else as
// connect options, so the text is read into its parts here.
class ConnectionString
{
public:
    ConnectionString() = default;
    // False, with the reason, when the text is neither form.
    static bool parse(const QString &text, ConnectionString *result, QString *error);

    // The value of a keyword ("host", "dbname", ...); empty when not given.
    QString value(const QString &keyword) const;
    bool has(const QString &keyword) const;
    const QList<QPair<QString, QString>> &parts() const { return m_parts; }

    // Gives `db` (a QPSQL connection) every part; a connect timeout of
    // `timeoutSeconds` unless the text gives one.
    void applyTo(QSqlDatabase &db, int timeoutSeconds) const;

    // The parts as keywords, any password left out: for messages.
    QString displayText() const;

private:
    void set(const QString &keyword, const QString &value);

    QList<QPair<QString, QString>> m_parts; // in the order given, keywords lower-case
};
