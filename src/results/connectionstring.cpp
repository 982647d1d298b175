#include "results/connectionstring.h"

#include <QCoreApplication>
#include <QSqlDatabase>

#include <libpq-fe.h>

#include <memory>

namespace {

// libpq's quoting of a value: in single quotes, with \' and \\ inside. Qt's
// driver turns every ';' of the options into a blank, so one inside a
// value would change it: the text is refused for it instead (parse).
QString quoted(const QString &value)
{
    QString text = value;
    text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    text.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

bool ConnectionString::parse(const QString &text, ConnectionString *result, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        *error = QCoreApplication::translate("ConnectionString", "No server is given.");
        return false;
    }
    char *message = nullptr;
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(trimmed.toUtf8().constData(), &message), &PQconninfoFree);
    if (!options) {
        *error = message ? QString::fromUtf8(message).trimmed()
                         : QCoreApplication::translate("ConnectionString",
                                                       "There is not enough memory to read it.");
        PQfreemem(message);
        return false;
    }
    ConnectionString parsed;
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        if (!option->val)
            continue;
        const QString value = QString::fromUtf8(option->val);
        if (value.contains(QLatin1Char(';'))) {
            *error = QCoreApplication::translate("ConnectionString",
                                                 "The value of \"%1\" holds a \";\", which Qt's "
                                                 "PostgreSQL driver cannot pass on.")
                         .arg(QString::fromUtf8(option->keyword));
            return false;
        }
        parsed.m_parts.append({ QString::fromUtf8(option->keyword), value });
    }
    *result = parsed;
    return true;
}

QString ConnectionString::value(const QString &keyword) const
{
    for (const auto &part : m_parts) {
        if (part.first == keyword)
            return part.second;
    }
    return {};
}

bool ConnectionString::has(const QString &keyword) const
{
    for (const auto &part : m_parts) {
        if (part.first == keyword)
            return true;
    }
    return false;
}

void ConnectionString::applyTo(QSqlDatabase &db, int timeoutSeconds) const
{
    QStringList options;
    QString serverOptions;
    for (const auto &[keyword, value] : m_parts) {
        if (keyword == u"host")
            db.setHostName(value);
        else if (keyword == u"dbname")
            db.setDatabaseName(value);
        else if (keyword == u"user")
            db.setUserName(value);
        else if (keyword == u"options")
            serverOptions = value + QLatin1Char(' ');
        else if (keyword != u"password")
            options << keyword + QLatin1Char('=') + quoted(value);
    }
    if (!has(QStringLiteral("connect_timeout")))
        options << QStringLiteral("connect_timeout=%1").arg(timeoutSeconds);
    // Nothing waits on the server without a limit: a statement, and the
    // wait for a lock that another session holds (a pupil's psql can hold
    // one for as long as it likes).
    serverOptions += QStringLiteral("-c statement_timeout=%1s -c lock_timeout=%2s")
                         .arg(StatementSeconds)
                         .arg(LockSeconds);
    options << QStringLiteral("options=") + quoted(serverOptions);
    // The driver joins the options with blanks in place of the ';'.
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

QString ConnectionString::displayText() const
{
    QStringList shown;
    for (const char *keyword : { "service", "host", "hostaddr", "port", "dbname", "user" }) {
        const QString name = QLatin1String(keyword);
        if (has(name))
            shown << name + QLatin1Char('=') + value(name);
    }
    return shown.join(QLatin1Char(' '));
}
