#pragma once

// The school's server as the server benchmarks use it: the throwaway
// PostgreSQL server that tools/bench starts (tools/setup.sh exports its
// superuser's connection string as QUIZMO_TEST_PG), a fresh database made by
// the school's own set-up script, logins for desks and teachers, and the
// percentiles the figures are given in.

#include "results/connectionstring.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace BenchServer {

// The password every benchmark login has; the password file holds it.
inline const QString Password = QStringLiteral("bench-login");

// The superuser's connection string, to `dbname`.
inline QString adminString(const QString &dbname)
{
    QString text = qEnvironmentVariable("QUIZMO_TEST_PG");
    return text.replace(QStringLiteral("dbname=postgres"), QStringLiteral("dbname=") + dbname);
}

// Runs SQL as the server's superuser; "" or the reason it failed.
inline QString adminExec(const QString &dbname, const QStringList &statements)
{
    QString error;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench admin"));
        ConnectionString server;
        ConnectionString::parse(adminString(dbname), &server, &error);
        server.applyTo(db, 5);
        if (!db.open())
            error = db.lastError().text();
        QSqlQuery query(db);
        for (const QString &sql : statements) {
            if (error.isEmpty() && !query.exec(sql))
                error = sql.left(200) + QStringLiteral(": ") + query.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench admin"));
    return error;
}

// The first column of the first row `sql` gives, as the superuser; -1 when
// it fails.
inline qint64 adminCount(const QString &dbname, const QString &sql)
{
    qint64 count = -1;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench count"));
        ConnectionString server;
        QString error;
        ConnectionString::parse(adminString(dbname), &server, &error);
        server.applyTo(db, 5);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            count = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench count"));
    return count;
}

// A fresh database `dbname` made by the school's set-up script
// (data/postgresql/setup.sql, found through QUIZMO_SOURCE_DIR), with the
// logins `logins` (name and the role it is in: quizmo_desk, quizmo_teacher)
// made anew, all with Password, which `passFile` is written to hold. "" or
// the reason it failed.
inline QString prepare(const QString &dbname, const QList<QPair<QString, QString>> &logins,
                       const QString &passFile)
{
    if (qEnvironmentVariableIsEmpty("QUIZMO_TEST_PG"))
        return QStringLiteral(
            "QUIZMO_TEST_PG is not set: the server was not started by tools/bench");
    QString error
        = adminExec(QStringLiteral("postgres"),
                    { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(dbname),
                      QStringLiteral("CREATE DATABASE %1").arg(dbname) });
    if (!error.isEmpty())
        return error;
    // QUIZMO_BENCH_SETUP names another script to measure a change to the
    // server's functions with, before it is made.
    QString script = qEnvironmentVariable("QUIZMO_BENCH_SETUP");
    if (script.isEmpty())
        script = QStringLiteral(QUIZMO_SOURCE_DIR "/data/postgresql/setup.sql");
    QProcess psql;
    psql.setProcessChannelMode(QProcess::MergedChannels);
    psql.start(qEnvironmentVariable("QUIZMO_TEST_PG_BIN") + QStringLiteral("/psql"),
               { QStringLiteral("-q"), QStringLiteral("-X"), QStringLiteral("-d"),
                 adminString(dbname), QStringLiteral("-f"), script });
    if (!psql.waitForFinished(60000) || psql.exitCode() != 0)
        return QStringLiteral("setup.sql failed: ") + QString::fromLocal8Bit(psql.readAll());
    // QUIZMO_BENCH_DB_SETTINGS ("commit_delay=200 commit_siblings=5") sets
    // server settings for the database's sessions from here on, to measure
    // what a school's server settings would give.
    QStringList settings;
    const QStringList assignments = qEnvironmentVariable("QUIZMO_BENCH_DB_SETTINGS")
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &assignment : assignments) {
        const QString name = assignment.section(QLatin1Char('='), 0, 0);
        const QString value = assignment.section(QLatin1Char('='), 1);
        settings << QStringLiteral("ALTER DATABASE %1 SET %2 = '%3'").arg(dbname, name, value);
    }
    if (const QString failed = adminExec(dbname, settings); !failed.isEmpty())
        return failed;
    // Roles belong to the whole server: one left by an earlier run is made
    // anew. A DO block, so that dropping one that is not there says nothing.
    QStringList statements;
    for (const auto &[name, role] : logins) {
        statements << QStringLiteral("DO $$ BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname "
                                     "= '%1') THEN DROP ROLE %1; END IF; END $$")
                          .arg(name)
                   << QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                          .arg(name, Password, role);
    }
    error = adminExec(dbname, statements);
    if (!error.isEmpty())
        return error;
    QFile file(passFile);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(QStringLiteral("*:*:*:*:%1\n").arg(Password).toUtf8());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

// The connection string of `login` to `dbname` on the server's socket, its
// password from `passFile`. QUIZMO_BENCH_POOL ("host=... port=...") names a
// connection pooler (PgBouncer) in front of the server that the logins go
// through instead; the superuser always goes straight to the server.
inline QString loginString(const QString &dbname, const QString &login, const QString &passFile)
{
    ConnectionString server;
    QString error;
    const QString pool = qEnvironmentVariable("QUIZMO_BENCH_POOL");
    ConnectionString::parse(pool.isEmpty() ? qEnvironmentVariable("QUIZMO_TEST_PG") : pool, &server,
                            &error);
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 passfile=%5")
        .arg(server.value(QStringLiteral("host")), server.value(QStringLiteral("port")), dbname,
             login, passFile);
}

// The value below which the share `p` (0.95) of `values` lies; 0 for none.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t at = size_t(std::max(1.0, std::ceil(p * double(values.size())))) - 1;
    return values[std::min(at, values.size() - 1)];
}

} // namespace BenchServer
