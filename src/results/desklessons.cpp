/*
 * Keeps the lessons a desk takes in the SQLite history, so that an answer is on disk before its
 * verdict is known. An attempt is entered by begin, whose id the later calls need; keep adds its
 * answers as waiting, mark fills in verdicts, end ties the attempt to a run by uuid, and handIn
 * closes it. Once that tie exists, verdicts and sums are written to the run's own rows as well.
 * All SQL passes through exec, and changes that must hold together are wrapped in inTransaction.
 * The reading methods rebuild attempts and answers from the same rows.
 */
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

// A null QString would be bound as SQL NULL, and "server = ?" matches no row when either side is
// NULL. Binding "" instead keeps such rows findable.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// With nothing possible there is no percentage, so a NULL typed as a double is bound instead of a
// number.
QVariant percentageOf(int score, int possible)
{
    return possible ? QVariant(double(Summary::percentage(score, possible)))
                    : QVariant(QMetaType(QMetaType::Double));
}

// Empty or unreadable text gives an invalid QDateTime, which callers get as it is.
QDateTime timeOf(const QVariant &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
}

} // namespace

DeskLessons::DeskLessons(ResultsStore &store) : m_store(store)
{ }

// Values are bound by position, so their order must follow the question marks in `sql`. The
// returned query still holds its statement open; callers that go on to write to the same tables
// finish it first.
std::unique_ptr<QSqlQuery> DeskLessons::exec(const QString &sql, const QVariantList &values,
                                             QString *error)
{
    QSqlDatabase db;
    if (!m_store.database(&db, error))
        return nullptr;
    auto query = std::make_unique<QSqlQuery>(db);
    // Rows can then be read only once and forwards, which is all the callers do with next().
    query->setForwardOnly(true);
    if (!query->prepare(sql)) {
        *error = query->lastError().text();
        return nullptr;
    }
    for (const QVariant &value : values)
        query->addBindValue(value);
    if (!query->exec()) {
        *error = query->lastError().text();
        return nullptr;
    }
    return query;
}

// IMMEDIATE takes the write lock before the first step reads, so a step cannot read, then fail to
// write because another connection wrote in between. SQLite does not nest transactions, so `steps`
// must not call a method that uses this one. It holds only as long as the store hands each exec
// the same connection.
bool DeskLessons::inTransaction(QString *error, const std::function<bool()> &steps)
{
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error))
        return false;
    // A COMMIT that fails falls through to the rollback too, so false means nothing was kept.
    if (steps() && exec(QStringLiteral("COMMIT"), {}, error))
        return true;
    // The rollback gets its own error text, so that `error` still tells why the step failed.
    QString ignored;
    exec(QStringLiteral("ROLLBACK"), {}, &ignored);
    return false;
}

bool DeskLessons::exists() const
{
    return QFileInfo::exists(m_store.path());
}

// A typed answer "Paris" becomes {"chosen":-1,"labels":[],"text":"Paris"} when nothing was chosen
// and no label given.
QString DeskLessons::givenText(const GivenAnswer &given)
{
    const QJsonObject object { { QStringLiteral("text"), given.text },
                               { QStringLiteral("chosen"), given.chosen },
                               { QStringLiteral("labels"),
                                 QJsonArray::fromStringList(given.labels) } };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The reverse of givenText. Text that is not a JSON object gives an empty answer, with `chosen` at
// -1 rather than 0, since 0 is a number a choice could have.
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
    if (!exec(QStringLiteral("INSERT INTO desk_attempts (server, attempt_id, secret, lesson_id,"
                             " title, teacher, pupil, started_at)"
                             " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
              { text(attempt->server), attempt->attemptId, text(attempt->secret), attempt->lessonId,
                text(attempt->title), text(attempt->teacher), text(attempt->pupil),
                ResultsSchema::timeText(attempt->startedAt) },
              error))
        return false;
    // The id is looked up rather than taken from the insert, because an insert skipped as a
    // duplicate has none. The row kept before stays unchanged, and only the id is copied into
    // `attempt`.
    const auto query
        = exec(QStringLiteral("SELECT id FROM desk_attempts WHERE server = ? AND attempt_id = ?"),
               { text(attempt->server), attempt->attemptId }, error);
    if (!query || !query->next())
        return false;
    attempt->id = query->value(0).toLongLong();
    return true;
}

// Returns true for a skipped duplicate as well. The answers are joined by line breaks and split at
// them again in answers(), so no entry may hold one. A negative `choices` is kept as NULL and read
// back as -1.
bool DeskLessons::keep(qint64 id, const Answer &answer, QString *error)
{
    return exec(QStringLiteral("INSERT INTO desk_answers (desk_attempt, position, question, kind,"
                               " choices, given, answer, marked, parts_right, gained, marks,"
                               " answered_at) VALUES (?, ?, ?, ?, ?, ?, ?, 0, NULL, NULL, ?, ?)"
                               " ON CONFLICT DO NOTHING"),
                { id, answer.position, text(answer.question), text(answer.kind),
                  answer.choices >= 0 ? QVariant(answer.choices)
                                      : QVariant(QMetaType(QMetaType::Int)),
                  givenText(answer.given), text(answer.answers.join(QLatin1Char('\n'))),
                  answer.marks, ResultsSchema::timeText(answer.answeredAt) },
                error)
        != nullptr;
}

// Writes the desk's own row first, then the run's. The run numbers answers by the order given: if
// the question at lesson position 5 was answered second, two of the attempt's rows have a rowid up
// to its own, so the run's answer 2 is updated.
bool DeskLessons::mark(qint64 id, int position, Marking marking, const Verdict &verdict,
                       QString *error)
{
    return inTransaction(error, [&] {
        if (!exec(QStringLiteral("UPDATE desk_answers SET marked = ?, parts_right = ?, gained = ?"
                                 " WHERE desk_attempt = ? AND position = ?"),
                  { int(marking), ResultsSchema::partsText(verdict.partsRight), verdict.gained, id,
                    position },
                  error))
            return false;
        // Returning true here commits the marking alone and leaves the run untouched.
        if (marking == Marking::Withheld)
            return true;
        // The run kept of the attempt, once it ended: the answer's verdict,
        // and the score as the verdicts known add up (until the server's
        // sums come with the hand-in).
        const auto run = exec(QStringLiteral("SELECT r.id, r.possible, a.handed_in"
                                             " FROM desk_attempts a JOIN runs r"
                                             " ON r.uuid = a.run_uuid WHERE a.id = ?"),
                              { id }, error);
        if (!run)
            return false;
        // No row means that end has not yet named a run, or that no such run is kept; the verdict
        // then stands in desk_answers only.
        if (!run->next())
            return true;
        const qint64 runId = run->value(0).toLongLong();
        const int possible = run->value(1).toInt();
        const bool handedIn = run->value(2).toInt() != 0;
        // Ends the read before the updates below; its values have to be copied out first.
        run->finish();
        // Part marks count as wrong: 2 gained of 3 gives "wrong", though the 2 still goes into the
        // score. A refused answer is wrong whatever it gained.
        const bool right = marking == Marking::Marked && verdict.gained == verdict.possible;
        // The run keeps its answers in the order they were asked, which is
        // the order this desk kept them in (the pupil's, not the lesson's).
        if (!exec(QStringLiteral("UPDATE answers SET verdict = ?, gained = ?, parts_right = ?"
                                 " WHERE run_id = ? AND position = (SELECT count(*)"
                                 " FROM desk_answers WHERE desk_attempt = ? AND rowid <="
                                 " (SELECT rowid FROM desk_answers WHERE desk_attempt = ?"
                                 " AND position = ?))"),
                  { right ? QStringLiteral("right") : QStringLiteral("wrong"), verdict.gained,
                    ResultsSchema::partsText(verdict.partsRight), runId, id, id, position },
                  error))
            return false;
        // After the hand-in the run's score is left as it stands, and only the answer's verdict
        // changes.
        if (handedIn)
            return true;
        // sum() skips answers whose `gained` is NULL: 2, NULL and 3 give 5. With nothing to add it
        // is NULL itself, which coalesce turns into 0.
        const auto sum
            = exec(QStringLiteral("SELECT coalesce(sum(gained), 0) FROM answers WHERE run_id = ?"),
                   { runId }, error);
        if (!sum || !sum->next())
            return false;
        const int score = sum->value(0).toInt();
        sum->finish();
        return exec(QStringLiteral("UPDATE runs SET score = ?, percentage = ? WHERE id = ?"),
                    { score, percentageOf(score, possible), runId }, error)
            != nullptr;
    });
}

// Setting `ended_at` is what makes an attempt read back as ended. An empty `runUuid` is kept as
// NULL, which matches no run in mark or handIn.
bool DeskLessons::end(qint64 id, bool finished, const QString &runUuid, QString *error)
{
    return exec(QStringLiteral("UPDATE desk_attempts SET ended_at = ?, finished = ?, run_uuid = ?"
                               " WHERE id = ?"),
                { ResultsSchema::timeText(QDateTime::currentDateTimeUtc()), finished ? 1 : 0,
                  runUuid.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(runUuid),
                  id },
                error)
        != nullptr;
}

bool DeskLessons::handIn(qint64 id, int score, int possible, QString *error)
{
    // A score of 0 is a real result, so only a negative one skips the sums.
    if (score < 0)
        return exec(QStringLiteral("UPDATE desk_attempts SET handed_in = 1 WHERE id = ?"), { id },
                    error)
            != nullptr;
    // Both updates go together, so an attempt is not closed while its run still shows the old
    // sums. Without a run the second changes no row and still succeeds.
    return inTransaction(error, [&] {
        return exec(QStringLiteral("UPDATE desk_attempts SET handed_in = 1, score = ?,"
                                   " possible = ? WHERE id = ?"),
                    { score, possible, id }, error)
            && exec(QStringLiteral("UPDATE runs SET score = ?, possible = ?, percentage = ?"
                                   " WHERE uuid = (SELECT run_uuid FROM desk_attempts"
                                   " WHERE id = ?)"),
                    { score, possible, percentageOf(score, possible), id }, error);
    });
}

// Attempts still being answered are included; Attempt::ended tells them apart.
bool DeskLessons::openAttempts(QList<Attempt> *attempts, QString *error)
{
    return attemptsWhere(QStringLiteral("handed_in = 0"), attempts, error);
}

bool DeskLessons::withheldAttempts(QList<Attempt> *attempts, QString *error)
{
    // The 3 is Marking::Withheld written out, so the two must change together. An attempt drops
    // out of this list once mark has replaced its last withheld marking.
    return attemptsWhere(QStringLiteral("handed_in = 1 AND EXISTS (SELECT 1 FROM desk_answers d"
                                        " WHERE d.desk_attempt = desk_attempts.id"
                                        " AND d.marked = 3)"),
                         attempts, error);
}

// `where` is pasted into the SQL unescaped, so it must be fixed text, as both callers pass, and
// not hold outside values.
bool DeskLessons::attemptsWhere(const QString &where, QList<Attempt> *attempts, QString *error)
{
    attempts->clear();
    // A history not yet made holds no lesson (and is not made for asking).
    if (!exists())
        return true;
    // The columns are read by number below, so a change to this list must be made there too.
    const auto query
        = exec(QStringLiteral("SELECT id, server, attempt_id, secret, lesson_id, title, teacher,"
                              " pupil, started_at, ended_at IS NOT NULL, finished, handed_in,"
                              " coalesce(score, 0), coalesce(possible, 0), coalesce(run_uuid, '')"
                              " FROM desk_attempts WHERE ")
                   + where + QStringLiteral(" ORDER BY id"),
               {}, error);
    if (!query)
        return false;
    while (query->next()) {
        Attempt attempt;
        attempt.id = query->value(0).toLongLong();
        attempt.server = query->value(1).toString();
        attempt.attemptId = query->value(2).toLongLong();
        attempt.secret = query->value(3).toString();
        attempt.lessonId = query->value(4).toLongLong();
        attempt.title = query->value(5).toString();
        attempt.teacher = query->value(6).toString();
        attempt.pupil = query->value(7).toString();
        attempt.startedAt = timeOf(query->value(8));
        attempt.ended = query->value(9).toInt() != 0;
        attempt.finished = query->value(10).toInt() != 0;
        attempt.handedIn = query->value(11).toInt() != 0;
        attempt.score = query->value(12).toInt();
        attempt.possible = query->value(13).toInt();
        attempt.runUuid = query->value(14).toString();
        attempts->append(attempt);
    }
    return true;
}

bool DeskLessons::answers(qint64 id, QList<Answer> *answers, QString *error)
{
    answers->clear();
    // Rowid order is the order the answers were kept in, the same order mark counts by.
    const auto query = exec(
        QStringLiteral("SELECT position, question, kind, coalesce(choices, -1), given, answer,"
                       " marked, coalesce(parts_right, ''), coalesce(gained, 0), marks,"
                       " answered_at FROM desk_answers WHERE desk_attempt = ?"
                       " ORDER BY rowid"),
        { id }, error);
    if (!query)
        return false;
    while (query->next()) {
        Answer answer;
        answer.position = query->value(0).toInt();
        answer.question = query->value(1).toString();
        answer.kind = query->value(2).toString();
        answer.choices = query->value(3).toInt();
        answer.given = givenOf(query->value(4).toString());
        answer.answers = query->value(5).toString().split(QLatin1Char('\n'));
        // There is no column for this; it comes out of the JSON in `given`.
        answer.chosen = answer.given.chosen;
        // The enum's numbers are what the history stores, so renumbering them would change the
        // meaning of rows already kept.
        answer.marking = Marking(query->value(6).toInt());
        answer.partsRight = ResultsSchema::partsOf(query->value(7).toString());
        // 0 stands both for no marks gained and for no verdict yet; `marking` tells which.
        answer.gained = query->value(8).toInt();
        answer.marks = query->value(9).toInt();
        answer.answeredAt = timeOf(query->value(10));
        answers->append(answer);
    }
    return true;
}

// An attempt counts from begin on, whether or not it was ended or handed in. `server` must be
// spelt as begin stored it, since the texts are compared as they are.
bool DeskLessons::takenLessons(const QString &server, QSet<qint64> *lessons, QString *error)
{
    lessons->clear();
    if (!exists())
        return true;
    const auto query
        = exec(QStringLiteral("SELECT DISTINCT lesson_id FROM desk_attempts WHERE server = ?"),
               { text(server) }, error);
    if (!query)
        return false;
    while (query->next())
        lessons->insert(query->value(0).toLongLong());
    return true;
}
