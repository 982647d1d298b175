#include "results/connectionstring.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QUrl>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ConnectionString", text);
}

// libpq's quoting: a value with blanks, quotes or backslashes goes in single
// quotes, with \' and \\ inside.
QString quoted(const QString &value)
{
    if (!value.isEmpty() && !value.contains(QLatin1Char(' ')) && !value.contains(QLatin1Char('\''))
        && !value.contains(QLatin1Char('\\')) && !value.contains(QLatin1Char(';')))
        return value;
    QString text = value;
    text.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    text.replace(QLatin1String("'"), QLatin1String("\\'"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString decoded(QStringView text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

bool parseKeywords(const QString &text, QList<QPair<QString, QString>> *parts, QString *error)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    for (;;) {
        skipBlanks();
        if (i >= n)
            return true;
        const qsizetype start = i;
        while (i < n && text[i] != u'=' && !text[i].isSpace())
            ++i;
        const QString keyword = text.mid(start, i - start).toLower();
        skipBlanks();
        if (keyword.isEmpty() || i >= n || text[i] != u'=') {
            *error = tr("\"%1\" is missing its \"=\".").arg(text.mid(start, i - start));
            return false;
        }
        ++i;
        skipBlanks();
        QString value;
        if (i < n && text[i] == u'\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == u'\\' && i + 1 < n) {
                    value += text[i + 1];
                    i += 2;
                } else if (text[i] == u'\'') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    value += text[i++];
                }
            }
            if (!closed) {
                *error = tr("The quoted value of \"%1\" is not closed.").arg(keyword);
                return false;
            }
        } else {
            while (i < n && !text[i].isSpace()) {
                if (text[i] == u'\\' && i + 1 < n)
                    ++i;
                value += text[i++];
            }
        }
        parts->append({ keyword, value });
    }
}

// postgresql://[user[:password]@][host][:port][/dbname][?keyword=value&...]
bool parseUri(const QString &text, QList<QPair<QString, QString>> *parts, QString *error)
{
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    QStringView rest = QStringView(text).mid(schemeEnd + 3);
    QStringView query;
    if (const qsizetype q = rest.indexOf(u'?'); q >= 0) {
        query = rest.mid(q + 1);
        rest = rest.left(q);
    }
    QStringView path;
    if (const qsizetype slash = rest.indexOf(u'/'); slash >= 0) {
        path = rest.mid(slash + 1);
        rest = rest.left(slash);
    }
    if (const qsizetype at = rest.lastIndexOf(u'@'); at >= 0) {
        const QStringView userInfo = rest.left(at);
        rest = rest.mid(at + 1);
        const qsizetype colon = userInfo.indexOf(u':');
        parts->append({ QStringLiteral("user"), decoded(userInfo.left(colon)) });
        if (colon >= 0)
            parts->append({ QStringLiteral("password"), decoded(userInfo.mid(colon + 1)) });
    }
    // The host: a name, an address, or [an IPv6 address]; then :port.
    QStringView host = rest;
    QStringView port;
    if (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0) {
            *error = tr("The address in brackets is not closed.");
            return false;
        }
        host = rest.mid(1, close - 1);
        if (rest.mid(close + 1).startsWith(u':'))
            port = rest.mid(close + 2);
    } else if (const qsizetype colon = rest.lastIndexOf(u':'); colon >= 0) {
        host = rest.left(colon);
        port = rest.mid(colon + 1);
    }
    if (!host.isEmpty())
        parts->append({ QStringLiteral("host"), decoded(host) });
    if (!port.isEmpty())
        parts->append({ QStringLiteral("port"), decoded(port) });
    if (!path.isEmpty())
        parts->append({ QStringLiteral("dbname"), decoded(path) });
    for (QStringView item : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        if (equals <= 0) {
            *error = tr("\"%1\" is missing its \"=\".").arg(decoded(item));
            return false;
        }
        parts->append({ decoded(item.left(equals)).toLower(), decoded(item.mid(equals + 1)) });
    }
    return true;
}

} // namespace

bool ConnectionString::parse(const QString &text, ConnectionString *result, QString *error)
{
    const QString trimmed = text.trimmed();
    QList<QPair<QString, QString>> parts;
    const bool uri = trimmed.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (trimmed.isEmpty()) {
        *error = tr("No server is given.");
        return false;
    }
    if (!(uri ? parseUri(trimmed, &parts, error) : parseKeywords(trimmed, &parts, error)))
        return false;
    *result = ConnectionString();
    for (const auto &[keyword, value] : std::as_const(parts))
        result->set(keyword, value);
    return true;
}

void ConnectionString::set(const QString &keyword, const QString &value)
{
    for (auto &part : m_parts) {
        if (part.first == keyword) {
            part.second = value; // the last one counts, as with libpq
            return;
        }
    }
    m_parts.append({ keyword, value });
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
    for (const auto &[keyword, value] : m_parts) {
        if (keyword == u"host")
            db.setHostName(value);
        else if (keyword == u"port")
            db.setPort(value.toInt());
        else if (keyword == u"dbname")
            db.setDatabaseName(value);
        else if (keyword == u"user")
            db.setUserName(value);
        else if (keyword == u"password")
            db.setPassword(value);
        else
            options << keyword + QLatin1Char('=') + quoted(value);
    }
    if (!has(QStringLiteral("connect_timeout")))
        options << QStringLiteral("connect_timeout=%1").arg(timeoutSeconds);
    // The driver joins the options with blanks in place of the ';'.
    db.setConnectOptions(options.join(QLatin1Char(';')));
}

QString ConnectionString::displayText() const
{
    QStringList shown;
    for (const auto &[keyword, value] : m_parts) {
        if (keyword != u"password")
            shown << keyword + QLatin1Char('=') + quoted(value);
    }
    return shown.join(QLatin1Char(' '));
}
