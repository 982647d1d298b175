#include "results/desklessons.h"

#include "core/summary.h"
#include "results/resultsschema.h"
#include "results/resultsstore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// Runs `sql` with `values`; false with the database's reason.
bool run(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error)
{
    if (!query.prepare(sql)) {
        *error = query.lastError().text();
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

// Runs `steps` in one transaction that holds the write lock from the start.
template<typename Steps> bool inTransaction(QSqlDatabase db, QString *error, Steps steps)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        *error = query.lastError().text();
        return false;
    }
    if (steps() && query.exec(QStringLiteral("COMMIT")))
        return true;
    if (query.lastError().isValid() && error->isEmpty())
        *error = query.lastError().text();
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

} // namespace

DeskLessons::DeskLessons(ResultsStore &store) : m_store(store)
{ }

QString DeskLessons::givenText(const GivenAnswer &given)
{
    QJsonObject object;
    if (!given.labels.isEmpty())
        object.insert(QStringLiteral("labels"), QJsonArray::fromStringList(given.labels));
    else if (given.chosen >= 0 || given.text.isEmpty())
        object.insert(QStringLiteral("chosen"), given.chosen);
    if (!given.text.isEmpty())
        object.insert(QStringLiteral("text"), given.text);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

GivenAnswer DeskLessons::givenOf(const QString &text)
{
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    GivenAnswer given;
    given.text = object.value(QStringLiteral("text")).toString();
    given.chosen = object.value(QStringLiteral("chosen")).toInt(-1);
    for (const QJsonValue &label : object.value(QStringLiteral("labels")).toArray())
        given.labels << label.toString();
    return given;
}

bool DeskLessons::begin(Attempt *attempt, QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    if (!run(query,
             QStringLiteral("INSERT INTO desk_attempts (server, attempt_id, secret, lesson_id,"
                            " title, teacher, pupil, started_at)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
             { text(attempt->server), attempt->attemptId, text(attempt->secret), attempt->lessonId,
               text(attempt->title), text(attempt->teacher), text(attempt->pupil),
               ResultsSchema::timeText(attempt->startedAt) },
             error))
        return false;
    if (!run(query,
             QStringLiteral("SELECT id FROM desk_attempts WHERE server = ? AND attempt_id = ?"),
             { text(attempt->server), attempt->attemptId }, error))
        return false;
    if (!query.next()) {
        *error = query.lastError().text();
        return false;
    }
    attempt->id = query.value(0).toLongLong();
    return true;
}

bool DeskLessons::keep(qint64 id, const Answer &answer, QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    return run(
        query,
        QStringLiteral("INSERT INTO desk_answers (desk_attempt, position, question, kind,"
                       " choices, given, answer, marked, parts_right, gained, marks,"
                       " answered_at) VALUES (?, ?, ?, ?, ?, ?, ?, 0, NULL, NULL, ?, ?)"
                       " ON CONFLICT DO NOTHING"),
        { id, answer.position, text(answer.question), text(answer.kind),
          answer.choices >= 0 ? QVariant(answer.choices) : QVariant(QMetaType(QMetaType::Int)),
          givenText(answer.given), text(answer.answers.join(QLatin1Char('\n'))), answer.marks,
          ResultsSchema::timeText(answer.answeredAt) },
        error);
}

bool DeskLessons::mark(qint64 id, int position, Marking marking, const Verdict &verdict,
                       QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    return inTransaction(db, error, [&] {
        QSqlQuery query(db);
        if (!run(query,
                 QStringLiteral("UPDATE desk_answers SET marked = ?, parts_right = ?, gained = ?"
                                " WHERE desk_attempt = ? AND position = ?"),
                 { int(marking), ResultsSchema::partsText(verdict.partsRight), verdict.gained, id,
                   position },
                 error))
            return false;
        // The run kept of the attempt, once it ended: the answer's verdict,
        // and the score as the verdicts known add up (until the server's
        // sums come with the hand-in).
        if (!run(query,
                 QStringLiteral("SELECT r.id, r.possible, a.handed_in FROM desk_attempts a"
                                " JOIN runs r ON r.uuid = a.run_uuid WHERE a.id = ?"),
                 { id }, error))
            return false;
        if (!query.next())
            return true;
        const qint64 runId = query.value(0).toLongLong();
        const int possible = query.value(1).toInt();
        const bool handedIn = query.value(2).toInt() != 0;
        query.finish();
        const bool marked = marking == Marking::Marked;
        const bool right = marked && verdict.gained == verdict.possible;
        if (!run(query,
                 QStringLiteral("UPDATE answers SET verdict = ?, gained = ?, parts_right = ?"
                                " WHERE run_id = ? AND position = ?"),
                 { right ? QStringLiteral("right") : QStringLiteral("wrong"), verdict.gained,
                   ResultsSchema::partsText(verdict.partsRight), runId, position },
                 error))
            return false;
        if (handedIn)
            return true;
        if (!run(query,
                 QStringLiteral("SELECT coalesce(sum(gained), 0) FROM answers WHERE run_id = ?"),
                 { runId }, error)
            || !query.next())
            return false;
        const int score = query.value(0).toInt();
        query.finish();
        return run(query, QStringLiteral("UPDATE runs SET score = ?, percentage = ? WHERE id = ?"),
                   { score,
                     possible ? QVariant(double(Summary::percentage(score, possible)))
                              : QVariant(QMetaType(QMetaType::Double)),
                     runId },
                   error);
    });
}

bool DeskLessons::end(qint64 id, bool finished, const QString &runUuid, QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    return run(query,
               QStringLiteral("UPDATE desk_attempts SET ended_at = ?, finished = ?, run_uuid = ?"
                              " WHERE id = ?"),
               { ResultsSchema::timeText(QDateTime::currentDateTimeUtc()), finished ? 1 : 0,
                 runUuid.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(runUuid),
                 id },
               error);
}

bool DeskLessons::handIn(qint64 id, int score, int possible, QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    if (score < 0) {
        QSqlQuery query(db);
        return run(query, QStringLiteral("UPDATE desk_attempts SET handed_in = 1 WHERE id = ?"),
                   { id }, error);
    }
    return inTransaction(db, error, [&] {
        QSqlQuery query(db);
        return run(query,
                   QStringLiteral("UPDATE desk_attempts SET handed_in = 1, score = ?, possible = ?"
                                  " WHERE id = ?"),
                   { score, possible, id }, error)
            && run(query,
                   QStringLiteral("UPDATE runs SET score = ?, possible = ?, percentage = ?"
                                  " WHERE uuid = (SELECT run_uuid FROM desk_attempts"
                                  " WHERE id = ?)"),
                   { score, possible,
                     possible ? QVariant(double(Summary::percentage(score, possible)))
                              : QVariant(QMetaType(QMetaType::Double)),
                     id },
                   error);
    });
}

bool DeskLessons::openAttempts(QList<Attempt> *attempts, QString *error)
{
    attempts->clear();
    // A history not yet made holds no lesson (and is not made for asking).
    if (!QFileInfo::exists(m_store.path()))
        return true;
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query,
             QStringLiteral("SELECT id, server, attempt_id, secret, lesson_id, title, teacher,"
                            " pupil, started_at, ended_at IS NOT NULL, finished, handed_in,"
                            " coalesce(score, 0), coalesce(possible, 0), coalesce(run_uuid, '')"
                            " FROM desk_attempts WHERE handed_in = 0 ORDER BY id"),
             {}, error))
        return false;
    while (query.next()) {
        Attempt attempt;
        attempt.id = query.value(0).toLongLong();
        attempt.server = query.value(1).toString();
        attempt.attemptId = query.value(2).toLongLong();
        attempt.secret = query.value(3).toString();
        attempt.lessonId = query.value(4).toLongLong();
        attempt.title = query.value(5).toString();
        attempt.teacher = query.value(6).toString();
        attempt.pupil = query.value(7).toString();
        attempt.startedAt
            = QDateTime::fromString(query.value(8).toString(), Qt::ISODateWithMs).toUTC();
        attempt.ended = query.value(9).toInt() != 0;
        attempt.finished = query.value(10).toInt() != 0;
        attempt.handedIn = query.value(11).toInt() != 0;
        attempt.score = query.value(12).toInt();
        attempt.possible = query.value(13).toInt();
        attempt.runUuid = query.value(14).toString();
        attempts->append(attempt);
    }
    return true;
}

bool DeskLessons::answers(qint64 id, QList<Answer> *answers, QString *error)
{
    answers->clear();
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query,
             QStringLiteral("SELECT position, question, kind, coalesce(choices, -1), given, answer,"
                            " marked, coalesce(parts_right, ''), coalesce(gained, 0), marks,"
                            " answered_at FROM desk_answers WHERE desk_attempt = ?"
                            " ORDER BY position"),
             { id }, error))
        return false;
    while (query.next()) {
        Answer answer;
        answer.position = query.value(0).toInt();
        answer.question = query.value(1).toString();
        answer.kind = query.value(2).toString();
        answer.choices = query.value(3).toInt();
        answer.given = givenOf(query.value(4).toString());
        answer.answers = query.value(5).toString().split(QLatin1Char('\n'));
        answer.chosen = answer.given.chosen;
        answer.marking = Marking(query.value(6).toInt());
        answer.partsRight = ResultsSchema::partsOf(query.value(7).toString());
        answer.gained = query.value(8).toInt();
        answer.marks = query.value(9).toInt();
        answer.answeredAt
            = QDateTime::fromString(query.value(10).toString(), Qt::ISODateWithMs).toUTC();
        answers->append(answer);
    }
    return true;
}

bool DeskLessons::takenLessons(const QString &server, QSet<qint64> *lessons, QString *error)
{
    lessons->clear();
    if (!QFileInfo::exists(m_store.path()))
        return true;
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!run(query, QStringLiteral("SELECT DISTINCT lesson_id FROM desk_attempts WHERE server = ?"),
             { text(server) }, error))
        return false;
    while (query.next())
        lessons->insert(query.value(0).toLongLong());
    return true;
}
