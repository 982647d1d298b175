/*
 * Runs lessons on a PostgreSQL server by calling its public.quizmo_ functions over one Qt
 * connection, mostly exchanging JSON. A public method builds its values and passes them to
 * Private::call(), directly or through callJson() or callValue(). call() opens or reopens the
 * connection with ensureOpen(), writes the values into the SQL, runs it and lets a reader take the
 * rows; failure() turns an SQL error into a Result. The helpers at the top translate between JSON
 * and the lesson types. Nothing is opened until a call needs it, and listen() takes effect at the
 * next opening.
 */
#include "results/lessonserver.h"

#include "core/labelrecord.h"
#include "results/resultsschema.h"
#include "results/serverconnection.h"
#include "results/serverstore.h"

#include <QAtomicInteger>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <functional>

namespace {

// Shared by all LessonServer objects of the process, since Qt's connection names are process-wide.
// It is atomic so that objects made in different threads still get different names.
QAtomicInteger<quint64> connectionCount;

using ServerConnection::detailsOf;
using ServerConnection::errorText;

// Texts as the server keeps them (NUL-safe), and back.
QString toServer(const QString &text)
{
    return ServerStore::serverText(text);
}

// A value that is missing or not a string gives an empty text here, because toString() falls back
// to one.
QString fromServer(const QJsonValue &value)
{
    return ServerStore::fromServerText(value.toString());
}

// SQL NULL becomes an invalid QDateTime, so callers can tell "no time" from a real one; other
// times are turned into UTC whatever zone the driver gave them.
QDateTime utc(const QVariant &value)
{
    return value.isNull() ? QDateTime() : value.toDateTime().toUTC();
}

// Reads a row of marks such as "101" as true, false, true. Any character but '1' counts as wrong,
// and an empty text gives an empty list.
QList<bool> partsOf(const QString &text)
{
    QList<bool> parts;
    for (const QChar c : text)
        parts.append(c == u'1');
    return parts;
}

// Builds the JSON of one question for handOut(), right answers included. Only the fields of the
// question's own kind are written, and handedOutQuestion() reads the same keys back, so a key
// renamed here must be renamed there too.
QJsonObject questionJson(const Question &question, const QHash<QString, QByteArray> &pictures)
{
    QJsonObject object {
        { QStringLiteral("kind"), ResultsSchema::kindText(question.kind) },
        { QStringLiteral("text"), toServer(question.text) },
    };
    switch (question.kind) {
    case QuestionKind::Direct:
        object.insert(QStringLiteral("answer"), toServer(question.answer));
        break;
    case QuestionKind::Choice: {
        QJsonArray choices;
        for (const QString &choice : question.choices)
            choices.append(toServer(choice));
        object.insert(QStringLiteral("choices"), choices);
        object.insert(QStringLiteral("right_choice"), question.rightChoice);
        break;
    }
    case QuestionKind::Labelling: {
        // A run asks the first twelve labels only, and marks them.
        QJsonArray labels;
        // QList::first(n) needs n to be no larger than the list, so the smaller of the two counts
        // is taken: with a limit of 12, 5 labels give 5 and 15 give 12.
        for (const LabelRecord::Label &label : question.labels.first(
                 std::min<qsizetype>(question.labels.size(), LabelRecord::MaxLabels))) {
            labels.append(QJsonObject {
                { QStringLiteral("text"), toServer(label.text) },
                { QStringLiteral("top"), double(label.top) },
                { QStringLiteral("left"), double(label.left) },
                { QStringLiteral("x1"), double(label.X1) },
                { QStringLiteral("y1"), double(label.Y1) },
                { QStringLiteral("x2"), double(label.X2) },
                { QStringLiteral("y2"), double(label.Y2) },
            });
        }
        object.insert(QStringLiteral("labels"), labels);
        // Only the file name goes to the server; the folder means nothing on another computer. The
        // picture's bytes are looked up below by the full path.
        object.insert(QStringLiteral("picture_name"),
                      toServer(QFileInfo(question.picturePath).fileName()));
        const auto picture = pictures.constFind(question.picturePath);
        // A picture that was not supplied or is empty leaves the key out altogether. JSON has no
        // binary type, so the bytes travel as Base64.
        if (picture != pictures.cend() && !picture->isEmpty())
            object.insert(QStringLiteral("picture"), QString::fromLatin1(picture->toBase64()));
        break;
    }
    case QuestionKind::Unreadable:
        break;
    }
    return object;
}

// A kind that is unknown or missing becomes Unreadable instead of being taken for one of the
// others.
QuestionKind kindOf(const QJsonValue &value)
{
    const QString kind = value.toString();
    return kind == u"choice"   ? QuestionKind::Choice
        : kind == u"labelling" ? QuestionKind::Labelling
        : kind == u"direct"    ? QuestionKind::Direct
                               : QuestionKind::Unreadable;
}

// Reads back what questionJson() wrote for the labels. The places are floats that travelled as
// JSON doubles, so narrowing them here loses nothing. A value that is no array gives an empty
// list.
QList<LabelRecord::Label> labelsOf(const QJsonValue &value)
{
    QList<LabelRecord::Label> labels;
    for (const QJsonValue &one : value.toArray()) {
        const QJsonObject place = one.toObject();
        LabelRecord::Label label;
        label.text = fromServer(place.value(QStringLiteral("text")));
        label.top = float(place.value(QStringLiteral("top")).toDouble());
        label.left = float(place.value(QStringLiteral("left")).toDouble());
        label.X1 = float(place.value(QStringLiteral("x1")).toDouble());
        label.Y1 = float(place.value(QStringLiteral("y1")).toDouble());
        label.X2 = float(place.value(QStringLiteral("x2")).toDouble());
        label.Y2 = float(place.value(QStringLiteral("y2")).toDouble());
        labels.append(label);
    }
    return labels;
}

// The words are those settingsOf() compares with. EachAnswer leaves the switch and shares the last
// return, which also covers a value outside the enumeration.
QString feedbackText(LessonSettings::Feedback feedback)
{
    switch (feedback) {
    case LessonSettings::Feedback::EachAnswer:
        break;
    case LessonSettings::Feedback::AtTheEnd:
        return QStringLiteral("end");
    case LessonSettings::Feedback::AtTheClose:
        return QStringLiteral("close");
    }
    return QStringLiteral("each");
}

QJsonObject settingsJson(const LessonSettings &settings)
{
    return {
        { QStringLiteral("shuffle_questions"), settings.shuffleQuestions },
        { QStringLiteral("shuffle_choices"), settings.shuffleChoices },
        { QStringLiteral("draw"), settings.draw },
        { QStringLiteral("time_limit"), settings.timeLimitSeconds },
        { QStringLiteral("feedback"), feedbackText(settings.feedback) },
        { QStringLiteral("attempts"), settings.attempts },
    };
}

// Reads the keys settingsJson() writes. Missing keys are allowed: the switches become false, the
// numbers 0, feedback EachAnswer and attempts 1. readAttempt() relies on this when it passes an
// object with the feedback alone.
LessonSettings settingsOf(const QJsonObject &object)
{
    LessonSettings settings;
    settings.shuffleQuestions = object.value(QStringLiteral("shuffle_questions")).toBool();
    settings.shuffleChoices = object.value(QStringLiteral("shuffle_choices")).toBool();
    settings.draw = object.value(QStringLiteral("draw")).toInt();
    settings.timeLimitSeconds = object.value(QStringLiteral("time_limit")).toInt();
    const QString feedback = object.value(QStringLiteral("feedback")).toString();
    settings.feedback = feedback == u"end" ? LessonSettings::Feedback::AtTheEnd
        : feedback == u"close"             ? LessonSettings::Feedback::AtTheClose
                                           : LessonSettings::Feedback::EachAnswer;
    settings.attempts = object.value(QStringLiteral("attempts")).toInt(1);
    return settings;
}

// Seconds left as the server gives them (a number, or null for none).
int secondsLeftOf(const QJsonValue &value)
{
    if (value.isNull() || value.isUndefined())
        return -1;
    // Rounded up, so that 0.2 seconds left still shows as 1 and 0 appears only when nothing is
    // left. A time already past, such as -3.4, is held at 0 to keep it apart from the -1 for no
    // limit.
    return std::max(0, int(std::ceil(value.toDouble())));
}

// Reads one question as a pupil's desk gets it, for readAttempt(). Unlike handedOutQuestion() it
// does not read an answer or a right choice, so those keep the defaults of Question.
LessonQuestion lessonQuestion(const QJsonObject &object)
{
    LessonQuestion read;
    read.position = object.value(QStringLiteral("position")).toInt();
    read.marks = object.value(QStringLiteral("marks")).toInt();
    Question &question = read.question;
    question.kind = kindOf(object.value(QStringLiteral("kind")));
    question.text = fromServer(object.value(QStringLiteral("text")));
    for (const QJsonValue &choice : object.value(QStringLiteral("choices")).toArray())
        question.choices.append(fromServer(choice));
    // The desk's copy has the places, never the texts.
    question.labels = labelsOf(object.value(QStringLiteral("labels")));
    // The label texts are the answers to a labelling question. They are emptied here even if the
    // server sent them, so code after this sees only how many labels there are and where.
    for (LabelRecord::Label &label : question.labels)
        label.text.clear();
    read.pictureName = fromServer(object.value(QStringLiteral("picture_name")));
    // For a labelling question picturePath holds the bare name, not a file that can be opened; the
    // bytes are in read.picture.
    if (question.kind == QuestionKind::Labelling)
        question.picturePath = read.pictureName;
    read.picture
        = QByteArray::fromBase64(object.value(QStringLiteral("picture")).toString().toLatin1());
    return read;
}

// Whether the connection was lost, not the call refused: no word from the
// server, or its word that the session ended (the server going down, or
// its session ended by an administrator).
bool connectionLost(const QSqlError &error)
{
    // The native code is PostgreSQL's five-character SQLSTATE. It is empty when the error arose on
    // this side without a word from the server; class 08 is connection trouble and 57P01 an
    // administrator's shutdown. A cancelled statement, 57014, does not match "57P" and so does not
    // count as a lost connection.
    const QString state = error.nativeErrorCode();
    return state.isEmpty() || state.startsWith(u"08") || state.startsWith(u"57P");
}

// Used both for the earlier answers of an attempt and for the reply to a new one, so both must
// carry the same keys. The server's "kept" becomes withheld.
LessonAnswerState answerState(const QJsonObject &object)
{
    LessonAnswerState state;
    state.position = object.value(QStringLiteral("position")).toInt();
    state.gained = object.value(QStringLiteral("gained")).toInt();
    state.marks = object.value(QStringLiteral("marks")).toInt();
    state.partsRight = partsOf(object.value(QStringLiteral("parts_right")).toString());
    state.withheld = object.value(QStringLiteral("kept")).toBool();
    return state;
}

// Fills an attempt from the server's JSON for join() and resume(). It does not set id or secret,
// so the callers do that themselves. The two lists are emptied first, so an attempt used before
// does not keep old questions.
void readAttempt(const QJsonObject &object, LessonAttempt *attempt)
{
    attempt->lessonId = object.value(QStringLiteral("lesson")).toInteger();
    attempt->title = fromServer(object.value(QStringLiteral("title")));
    attempt->room = fromServer(object.value(QStringLiteral("room")));
    attempt->teacher = object.value(QStringLiteral("teacher")).toString();
    attempt->pupil = fromServer(object.value(QStringLiteral("pupil")));
    attempt->lessonClosed = object.value(QStringLiteral("closed")).toBool();
    attempt->ended = object.value(QStringLiteral("ended")).toBool();
    attempt->questions.clear();
    for (const QJsonValue &question : object.value(QStringLiteral("questions")).toArray())
        attempt->questions.append(lessonQuestion(question.toObject()));
    attempt->answered.clear();
    for (const QJsonValue &state : object.value(QStringLiteral("answered")).toArray())
        attempt->answered.append(answerState(state.toObject()));
    attempt->settings = settingsOf(object.value(QStringLiteral("settings")).toObject());
    // The attempt's own time limit and feedback stand beside the settings and take precedence over
    // them, so these lines must follow settingsOf(). With 600 in the settings and 900 beside them,
    // the attempt gets 900.
    attempt->settings.timeLimitSeconds = object.value(QStringLiteral("time_limit")).toInt();
    // Wrapped into an object with one key so that settingsOf() does the translation and the
    // feedback words are compared in one place.
    const QJsonObject feedback { { QStringLiteral("feedback"),
                                   object.value(QStringLiteral("feedback")) } };
    attempt->settings.feedback = settingsOf(feedback).feedback;
    attempt->secondsLeft = secondsLeftOf(object.value(QStringLiteral("seconds_left")));
    attempt->paused = object.value(QStringLiteral("paused")).toBool();
    attempt->timeUp = object.value(QStringLiteral("time_up")).toBool();
}

// A question as the lesson JSON holds it, right answers and all; a
// labelling question's picture into `pictures` by its name.
Question handedOutQuestion(const QJsonObject &object, QHash<QString, QByteArray> *pictures)
{
    Question question;
    question.kind = kindOf(object.value(QStringLiteral("kind")));
    question.text = fromServer(object.value(QStringLiteral("text")));
    question.answer = fromServer(object.value(QStringLiteral("answer")));
    for (const QJsonValue &choice : object.value(QStringLiteral("choices")).toArray())
        question.choices.append(fromServer(choice));
    // -1 stands for no right choice: given for other kinds, and for a choice question whose number
    // is missing. The 0 that toInt() gives by default would point at the first choice.
    question.rightChoice = question.kind == QuestionKind::Choice
        ? object.value(QStringLiteral("right_choice")).toInt(-1)
        : -1;
    question.labels = labelsOf(object.value(QStringLiteral("labels")));
    if (question.kind == QuestionKind::Labelling) {
        question.picturePath = fromServer(object.value(QStringLiteral("picture_name")));
        const QByteArray picture
            = QByteArray::fromBase64(object.value(QStringLiteral("picture")).toString().toLatin1());
        // The key is the same text as picturePath, so the picture is found by the question's path,
        // just as questionJson() looks it up. A question without picture data adds no entry.
        if (!picture.isEmpty())
            pictures->insert(question.picturePath, picture);
    }
    return question;
}

} // namespace

// Compares two readings of an attempt's answers by position and returns the states from `now` that
// are new or marked differently, in the order of `now`. With 0 of 1 kept at position 2 and 1 of 1
// now, position 2 is returned. A position found only in `kept` is not reported, and a change in
// withheld alone does not count.
QList<LessonAnswerState> changedVerdicts(const QList<LessonAnswerState> &kept,
                                         const QList<LessonAnswerState> &now)
{
    // The hash points into `kept` instead of copying it, which holds because `kept` is not changed
    // while the function runs. If a position occurs twice there, the later state wins.
    QHash<int, const LessonAnswerState *> keptAt;
    for (const LessonAnswerState &state : kept)
        keptAt.insert(state.position, &state);
    QList<LessonAnswerState> changed;
    for (const LessonAnswerState &state : now) {
        // value() gives a null pointer for a position not in the hash, so the test for null must
        // come first in the condition below.
        const LessonAnswerState *was = keptAt.value(state.position);
        if (!was || was->gained != state.gained || was->marks != state.marks
            || was->partsRight != state.partsRight)
            changed.append(state);
    }
    return changed;
}

// Holds the connection and what was learnt about the login on it. The rule the methods keep is
// that `open` is true only for a connection that has passed learn(). When it breaks it is closed
// at once, and the next call builds a new one.
struct LessonServer::Private
{
    QString text;
    ConnectionString server;
    // Empty when the connection string could be read. Otherwise ensureOpen() reports it at each
    // try and no connection is attempted.
    QString parseError;
    QString connection;
    // Not null once the constructor is done, so it is used without a check. It may be shared with
    // the caller, who can end the waiting through it.
    std::shared_ptr<ServerStop> stop;
    bool open = false;
    // This and mayTake are set by learn() from the login's rights. They keep their last values
    // after the connection is closed.
    bool mayHandOut = false;
    bool mayTake = false;
    QString user;
    // Kept here and not only on the connection, because a subscription ends with its connection
    // and learn() has to make it again on the next one.
    QStringList channels;
    Heard heard;

    QString location() const { return parseError.isEmpty() ? server.displayText() : QString(); }

    QString failed(const QString &what) const
    {
        return LessonServer::tr("The server (%1) cannot run lessons now: %2").arg(location(), what);
    }

    // Also called when nothing is open, as by the destructor and before each opening. The flag
    // falls first, so connected() is already false while the connection goes.
    void closeConnection()
    {
        open = false;
        ServerConnection::close(connection, *stop);
    }

    // The false keeps Qt from opening the connection merely because it was asked for. This looks
    // at the state on this side only: a server that went away since the last call is noticed by
    // probe() or by a call that fails.
    bool connected() const { return open && QSqlDatabase::database(connection, false).isOpen(); }

    // Gives a connection that has passed learn(), reusing the present one if it is still open. On
    // false *error is set. Nothing is retried here; that is left to call().
    bool ensureOpen(QString *error, QString *details)
    {
        // Asked before anything else, so that once the program is ending even a connection still
        // open is not used for a further call.
        if (stop->stopped()) {
            *error = QCoreApplication::translate(
                "ServerStore", "Quizmo is ending: the server is no longer waited for.");
            return false;
        }
        if (connected())
            return true;
        // What is left of an earlier connection is removed first, since the new one is opened
        // under the same name.
        closeConnection();
        if (!parseError.isEmpty()) {
            *error = QCoreApplication::translate(
                         "ServerStore", "The server's connection string cannot be used: %1")
                         .arg(parseError);
            return false;
        }
        if (!ServerConnection::open(server, connection, *stop, error, details))
            return false;
        // A server that can be reached but not used, for instance one with an older schema, is
        // closed again. The flag is set only after this step, so no call runs on a connection that
        // was not looked over.
        if (!learn(error, details)) {
            closeConnection();
            return false;
        }
        open = true;
        return true;
    }

    // What the login may do, whether the server has lessons of this
    // Quizmo's schema, and the channels listened on.
    bool learn(QString *error, QString *details)
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        QSqlQuery query(db);
        // to_regprocedure() gives NULL for a function that does not exist, and
        // has_function_privilege() of NULL is NULL again. coalesce() turns that into false, so a
        // missing function and a forbidden one read alike, without an SQL error.
        if (!query.exec(QStringLiteral(
                "SELECT current_user,"
                " coalesce(has_function_privilege(to_regprocedure("
                "'public.quizmo_hand_out(integer,text)'), 'EXECUTE'), false),"
                " coalesce(has_function_privilege(to_regprocedure("
                "'public.quizmo_join_lesson(integer,bigint,text)'), 'EXECUTE'), false),"
                " coalesce(has_function_privilege(to_regprocedure("
                "'public.quizmo_schema_version()'), 'EXECUTE'), false),"
                " to_regclass('public.runs') IS NOT NULL"))
            || !query.next()) {
            *details = detailsOf(query.lastError());
            *error = failed(errorText(query.lastError()));
            return false;
        }
        user = query.value(0).toString();
        mayHandOut = query.value(1).toBool();
        mayTake = query.value(2).toBool();
        const bool mayAskVersion = query.value(3).toBool();
        const bool hasTables = query.value(4).toBool();
        query.finish();
        // 0 means that the server did not tell its version because the login may not ask. The
        // checks below must not take it for an old schema.
        int version = 0;
        if (mayAskVersion) {
            if (!query.exec(QStringLiteral("SELECT public.quizmo_schema_version()"))
                || !query.next()) {
                *details = detailsOf(query.lastError());
                *error = failed(errorText(query.lastError()));
                return false;
            }
            version = query.value(0).toInt();
            query.finish();
        }
        // A newer schema is refused before anything else is judged, as this program cannot know
        // what has changed in it.
        if (version > ResultsSchema::Version) {
            *error = failed(ResultsSchema::newerText(version));
            return false;
        }
        // Only when all four signs are missing are there taken to be no tables. A login that may
        // do just one thing, say join a lesson, passes here without a version.
        if (!mayAskVersion && !hasTables && !mayHandOut && !mayTake) {
            *error = failed(QCoreApplication::translate(
                "ServerStore", "It has no Quizmo tables. Run data/postgresql/setup.sql on it."));
            return false;
        }
        // The test for 0 lets a login through that could not ask for the version. A mismatch can
        // then still come back from a call that sends ResultsSchema::Version, as QZ002 in
        // failure().
        if (version != 0 && version < ResultsSchema::Version) {
            *error = failed(QCoreApplication::translate(
                                "ServerStore",
                                "Its Quizmo tables are of an older Quizmo (schema %1). Run "
                                "data/postgresql/setup.sql of this Quizmo on it.")
                                .arg(version));
            return false;
        }
        // One failed subscription fails the whole opening. Otherwise the caller would hold a
        // connection that looks well but stays silent about that channel.
        for (const QString &channel : std::as_const(channels)) {
            if (!db.driver()->subscribeToNotification(channel)) {
                *details = detailsOf(db.driver()->lastError());
                *error = failed(errorText(db.driver()->lastError()));
                return false;
            }
        }
        // The driver is both sender and context, so the link ends with it and does not outlive the
        // connection. The lambda holds its own copy of `heard`, which listen() can therefore
        // replace without touching it.
        if (heard && !channels.isEmpty()) {
            QObject::connect(
                db.driver(), &QSqlDriver::notification, db.driver(),
                [heard = heard](const QString &name, QSqlDriver::NotificationSource,
                                const QVariant &payload) { heard(name, payload.toString()); });
        }
        return true;
    }

    // How a call the server did not do went.
    Result failure(const QSqlError &sqlError, QString *error, bool mayPause)
    {
        // The order of the tests matters: Paused and Refused are the server's considered answer
        // and return with the connection left open, while whatever gets past them is Failed and
        // closes it.
        const QString state = sqlError.nativeErrorCode();
        // An answer's call takes no schema version: its QZ002 is the pause.
        if (mayPause && state == u"QZ002") {
            *error = ServerStore::fromServerText(ServerConnection::message(sqlError));
            return Result::Paused;
        }
        // The server's own word on what it was given: a Quizmo refusal, or
        // a value no column or function takes (class 22).
        if (state == u"QZ001" || state.startsWith(u"22")) {
            *error = ServerStore::fromServerText(ServerConnection::message(sqlError));
            return Result::Refused;
        }
        // 42501 is PostgreSQL's code for a missing privilege. The connection is sound, so it is
        // kept; the message names the login that learn() read.
        if (state == u"42501") {
            *error = LessonServer::tr("The login %1 may not do this on the server (%2).")
                         .arg(user, location());
            return Result::Refused;
        }
        // Reached with QZ002 only for calls without mayPause, where the code means a schema of
        // another version. 55P03 below is a lock not had in time and 57014 a cancelled statement,
        // such as one that ran past its time limit.
        if (state == u"QZ002")
            *error = failed(QCoreApplication::translate(
                "ServerStore", "Its Quizmo tables are of another version than this Quizmo's."));
        else if (state == u"55P03" || state == u"57014")
            *error = failed(QCoreApplication::translate(
                "ServerStore",
                "It did not answer in time (another session holds what it needs, or it is "
                "overloaded)."));
        else
            *error = failed(errorText(sqlError));
        // Whatever broke, the next call starts on a new connection.
        closeConnection();
        return Result::Failed;
    }

    // Runs one of the server's functions: `sql` with `values`, `read`
    // taking its rows. `repeatable`: the call may be made twice with the
    // same outcome, so that a connection the server dropped since the last
    // call (it was restarted) is found on first use and the call made once
    // more on a new one; any other call makes sure of the connection first.
    Result call(const QString &sql, const QVariantList &values, bool repeatable,
                const std::function<bool(QSqlQuery &)> &read, QString *error, bool mayPause = false)
    {
        QString details;
        // Two rounds at most. If the server was restarted since the last call, a repeatable call
        // fails in the first round, failure() closes the connection and the second round runs on a
        // new one. The second round starts closed, so its outcome is final.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Must be taken before ensureOpen(), which would make it true in every case. It tells
            // an old connection, which may have died unnoticed, from one made just now.
            const bool wasOpen = connected();
            if (!ensureOpen(error, &details))
                return Result::Failed;
            // A call that must not run twice cannot be used to find out whether the connection
            // lives, so a harmless statement is sent ahead. If that fails, the connection is
            // closed and the second round opens a new one. One opened just now has already
            // answered in learn() and needs no probe.
            if (wasOpen && !repeatable && !probe())
                continue;
            // Declared outside the block so that the error outlives the query. The query and the
            // database handle must be gone before failure() closes the connection, because Qt
            // expects none in use when a connection is removed.
            QSqlError sqlError;
            {
                QSqlDatabase db = QSqlDatabase::database(connection, false);
                // Read whole, not row by row: the function's row comes
                // before its transaction commits, and a commit that fails
                // (a lock not had in time) must fail the call, not be lost
                // behind a verdict already read.
                QSqlQuery query(db);
                if (query.exec(statement(db, sql, values))) {
                    const bool readWell = read(query);
                    query.finish();
                    // The statement itself succeeded, so the server may have done its work
                    // although the caller is told Failed. It is not made again, and the connection
                    // stays open.
                    if (!readWell) {
                        *error = failed(LessonServer::tr("Its answer could not be read."));
                        return Result::Failed;
                    }
                    return Result::Done;
                }
                sqlError = query.lastError();
            }
            const Result result = failure(sqlError, error, mayPause);
            // Made again only if the call is repeatable, ran on an old connection and failed
            // because that was lost. A failure on a new connection would most likely repeat
            // itself, and a program that is ending must not wait for another opening.
            if (result == Result::Refused || result == Result::Paused || !repeatable || !wasOpen
                || !connectionLost(sqlError) || stop->stopped())
                return result;
        }
        return Result::Failed;
    }

    // `sql` with each '?' in it replaced by the next of `values`, written
    // as the driver writes a value into a statement: one message to the
    // server and back, and nothing left prepared on a connection that may
    // be lost.
    static QString statement(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
    {
        // Only `sql` is searched for '?', so one inside a value is not taken for a placeholder.
        // With the values 7 and "ab", "f(?, ?)" becomes "f(7, 'ab')". A '?' for which no value is
        // left stays as it is.
        QString text;
        qsizetype next = 0;
        for (const QChar c : sql) {
            if (c != u'?' || next >= values.size()) {
                text += c;
                continue;
            }
            const QVariant &value = values[next++];
            // The field takes its type from the value, and formatValue() goes by that type: texts
            // are quoted and escaped, numbers are written bare, and a null value is written as
            // NULL.
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            text += db.driver()->formatValue(field);
        }
        return text;
    }

    // Whether the connection still answers; closed when not.
    bool probe()
    {
        // The query is a temporary that is gone once the condition has been evaluated, so nothing
        // holds the connection when it is closed below.
        if (QSqlQuery(QSqlDatabase::database(connection, false)).exec(QStringLiteral("SELECT 1")))
            return true;
        closeConnection();
        return false;
    }

    // A call whose one value is the server's JSON object.
    Result callJson(const QString &sql, const QVariantList &values, bool repeatable,
                    QJsonObject *object, QString *error, bool mayPause = false)
    {
        // The reader runs inside call(), so capturing the caller's pointer is enough. *object is
        // written only when the whole text was read as an object.
        return call(
            sql, values, repeatable,
            [object](QSqlQuery &query) {
                if (!query.next())
                    return false;
                QJsonParseError parsed;
                const QJsonDocument document
                    = QJsonDocument::fromJson(query.value(0).toString().toUtf8(), &parsed);
                // An SQL NULL arrives as an empty text, which is not valid JSON, so it ends as
                // Failed just like a broken answer or a bare array.
                if (parsed.error != QJsonParseError::NoError || !document.isObject())
                    return false;
                *object = document.object();
                return true;
            },
            error, mayPause);
    }

    // A call whose one value is a number or a text.
    Result callValue(const QString &sql, const QVariantList &values, bool repeatable,
                     QVariant *value, QString *error)
    {
        // An SQL NULL is passed on as a null QVariant and still counts as Done. No row at all is
        // Failed.
        return call(
            sql, values, repeatable,
            [value](QSqlQuery &query) {
                if (!query.next())
                    return false;
                *value = query.value(0);
                return true;
            },
            error);
    }
};

// Does not contact the server and does not report a bad connection string: the parse error is kept
// and comes out at the first call.
LessonServer::LessonServer(const QString &connectionString, std::shared_ptr<ServerStop> stop)
    : d(std::make_unique<Private>())
{
    d->text = connectionString;
    // Counted up before use, so the first object gets "quizmo-lessons-1". Adding a connection
    // under a name in use would replace the older one.
    d->connection = QStringLiteral("quizmo-lessons-%1").arg(++connectionCount);
    // Without a stop from the caller the object makes its own, so that Private need not test for
    // null.
    d->stop = stop ? std::move(stop) : std::make_shared<ServerStop>();
    ServerConnection::parse(connectionString, &d->server, &d->parseError);
}

LessonServer::~LessonServer()
{
    d->closeConnection();
}

// Opens ahead of the first call, for callers that want to know the login's rights or see an error
// early. The details of an error are dropped. As in the other methods, `error` must point to a
// string, since it is written without a check.
bool LessonServer::open(QString *error)
{
    QString details;
    return d->ensureOpen(error, &details);
}

bool LessonServer::isOpen() const
{
    return d->connected();
}

// False until a connection has been made. After that it is the answer of the latest learn(), even
// while the connection is closed, so it is only meaningful after open() or a call.
bool LessonServer::mayHandOut() const
{
    return d->mayHandOut;
}

bool LessonServer::mayTake() const
{
    return d->mayTake;
}

QString LessonServer::user() const
{
    return d->user;
}

QString LessonServer::location() const
{
    return d->location();
}

// Empty while closed, so the name is not handed out for a connection that cannot be used. It may
// stop being valid at the next call, which can close the connection.
QString LessonServer::connectionName() const
{
    return d->connected() ? d->connection : QString();
}

void LessonServer::listen(const QStringList &channels, Heard heard)
{
    // Taken up on the next connection.
    d->channels = channels;
    // Replaces the earlier channels and receiver; it does not add to them.
    d->heard = std::move(heard);
    // Closing forces the next call through learn(), the one place that subscribes. Until some call
    // opens the connection again nothing is heard, and a channel that cannot be had is reported by
    // that call, not here.
    d->closeConnection();
}

// Goes through call() and not probe(), so it also opens a closed connection and replaces a lost
// one. After listen() it is the lightest way to get the channels subscribed.
LessonServer::Result LessonServer::ping(QString *error)
{
    return d->call(
        QStringLiteral("SELECT 1"), {}, true, [](QSqlQuery &query) { return query.next(); }, error);
}

// Hands out with the defaults of LessonSettings.
LessonServer::Result LessonServer::handOut(const QString &title, const QString &room,
                                           const QString &fingerprint,
                                           const QList<Question> &questions,
                                           const QHash<QString, QByteArray> &pictures,
                                           qint64 *lessonId, QString *error)
{
    return handOut(title, room, fingerprint, questions, pictures, LessonSettings(), lessonId,
                   error);
}

// Sends the whole lesson as one JSON text in one call, so there is no half-sent lesson to clear
// up. *lessonId is written only when the result is Done.
LessonServer::Result
LessonServer::handOut(const QString &title, const QString &room, const QString &fingerprint,
                      const QList<Question> &questions, const QHash<QString, QByteArray> &pictures,
                      const LessonSettings &settings, qint64 *lessonId, QString *error)
{
    QJsonArray items;
    for (const Question &question : questions) {
        // Unreadable questions are left out, so the list on the server can be shorter than the one
        // given, and a place in `questions` need not be the position there.
        if (question.kind != QuestionKind::Unreadable)
            items.append(questionJson(question, pictures));
    }
    const QJsonObject lesson {
        { QStringLiteral("title"), toServer(title) },
        { QStringLiteral("room"), toServer(room) },
        { QStringLiteral("fingerprint"), fingerprint },
        { QStringLiteral("questions"), items },
        { QStringLiteral("settings"), settingsJson(settings) },
    };
    // Not repeatable, since a second run could hand the lesson out twice. If the connection breaks
    // during the call the result is Failed, though the server may have carried it out.
    return d->call(
        QStringLiteral("SELECT public.quizmo_hand_out(?, ?)"),
        { ResultsSchema::Version,
          QString::fromUtf8(QJsonDocument(lesson).toJson(QJsonDocument::Compact)) },
        false,
        [lessonId](QSqlQuery &query) {
            if (!query.next())
                return false;
            *lessonId = query.value(0).toLongLong();
            return true;
        },
        error);
}

// Sends the wanted state and not a switch-over, which is why the call may be made twice. The
// reader only makes sure that a row came back.
LessonServer::Result LessonServer::pause(qint64 lessonId, bool paused, QString *error)
{
    return d->call(
        QStringLiteral("SELECT public.quizmo_pause_lesson(?, ?)"), { lessonId, paused }, true,
        [](QSqlQuery &query) { return query.next(); }, error);
}

LessonServer::Result LessonServer::extendTime(qint64 lessonId, qint64 attemptId, int seconds,
                                              int *moved, QString *error)
{
    // Stays null unless the call succeeds, and *moved is then 0. A null number from the server
    // also reads as 0.
    QVariant value;
    // Not made twice: each call gives more time.
    const Result result = d->callValue(
        QStringLiteral("SELECT public.quizmo_extend_time(?, ?, ?)"),
        { lessonId, attemptId > 0 ? QVariant(attemptId) : QVariant(QMetaType::fromType<qint64>()),
          seconds },
        false, &value, error);
    *moved = result == Result::Done ? value.toInt() : 0;
    return result;
}

// Fetches an attempt's questions with their right answers, whereas resume() gives the pupil's view
// without them. The outputs are emptied first, so after a failure they do not hold an earlier
// attempt.
LessonServer::Result LessonServer::variant(qint64 attemptId, QString *title,
                                           QList<Question> *questions,
                                           QHash<QString, QByteArray> *pictures, QString *error)
{
    title->clear();
    questions->clear();
    pictures->clear();
    QJsonObject object;
    const Result result = d->callJson(QStringLiteral("SELECT public.quizmo_attempt_variant(?)"),
                                      { attemptId }, true, &object, error);
    if (result != Result::Done)
        return result;
    *title = fromServer(object.value(QStringLiteral("title")));
    for (const QJsonValue &question : object.value(QStringLiteral("questions")).toArray())
        questions->append(handedOutQuestion(question.toObject(), pictures));
    return result;
}

// Gives the server's version mark as text. It is empty after a failure, so callers must look at
// the result before comparing it with an earlier one.
LessonServer::Result LessonServer::boardVersion(qint64 lessonId, QString *version, QString *error)
{
    QVariant value;
    const Result result = d->callValue(QStringLiteral("SELECT public.quizmo_lesson_version(?)"),
                                       { lessonId }, true, &value, error);
    *version = result == Result::Done ? value.toString() : QString();
    return result;
}

// Closes the lesson, not the connection, which stays open for further calls.
LessonServer::Result LessonServer::close(qint64 lessonId, QString *error)
{
    return d->call(
        QStringLiteral("SELECT public.quizmo_close_lesson(?)"), { lessonId }, true,
        [](QSqlQuery &query) { return query.next(); }, error);
}

LessonServer::Result LessonServer::pupils(qint64 lessonId, QList<LessonPupil> *pupils,
                                          QString *error)
{
    // Emptied before the call, so a failure leaves an empty list; a lesson without pupils gives
    // one too, but with Done.
    pupils->clear();
    return d->call(
        QStringLiteral("SELECT attempt_id, pupil, desk, answered, asked, score, possible,"
                       " finished, last_seen FROM public.quizmo_lesson_pupils(?)"),
        { lessonId }, true,
        [pupils](QSqlQuery &query) {
            // The columns are read by number, so the SELECT above and these indices must be
            // changed together. The rows are read only after a statement that succeeded, so a call
            // made again does not list pupils twice.
            while (query.next()) {
                LessonPupil pupil;
                pupil.attemptId = query.value(0).toLongLong();
                pupil.pupil = ServerStore::fromServerText(query.value(1).toString());
                pupil.desk = query.value(2).toString();
                pupil.answered = query.value(3).toInt();
                pupil.asked = query.value(4).toInt();
                pupil.score = query.value(5).toInt();
                pupil.possible = query.value(6).toInt();
                pupil.finished = query.value(7).toBool();
                pupil.lastSeen = utc(query.value(8));
                pupils->append(pupil);
            }
            return true;
        },
        error);
}

LessonServer::Result LessonServer::myLessons(QList<LessonInfo> *lessons, QString *error)
{
    lessons->clear();
    return d->call(
        QStringLiteral("SELECT lesson_id, title, room, handed_out_at, closed_at, questions, pupils"
                       " FROM public.quizmo_my_lessons()"),
        {}, true,
        [this, lessons](QSqlQuery &query) {
            while (query.next()) {
                LessonInfo info;
                info.id = query.value(0).toLongLong();
                info.title = ServerStore::fromServerText(query.value(1).toString());
                info.room = ServerStore::fromServerText(query.value(2).toString());
                // The query does not return a teacher: these are the login's own lessons, so its
                // name is filled in. The reader runs after ensureOpen(), when learn() has already
                // set it.
                info.teacher = d->user;
                info.handedOutAt = utc(query.value(3));
                // Null in the database gives an invalid time here, so test isValid() before
                // showing it.
                info.closedAt = utc(query.value(4));
                info.questions = query.value(5).toInt();
                info.pupils = query.value(6).toInt();
                lessons->append(info);
            }
            return true;
        },
        error);
}

// Only a dry run is passed as repeatable. A real change has its connection probed first and is not
// sent a second time after a failure. *pupils is written only when the result is Done.
LessonServer::Result LessonServer::acceptAnswer(qint64 lessonId, int position,
                                                const QString &answer, bool dryRun, int *pupils,
                                                QString *error)
{
    // Made twice, it changes nothing the second time: the answer is right
    // already.
    return d->call(
        QStringLiteral("SELECT public.quizmo_accept_answer(?, ?, ?, ?)"),
        { lessonId, position, answer, dryRun }, dryRun,
        [pupils](QSqlQuery &query) {
            if (!query.next())
                return false;
            *pupils = query.value(0).toInt();
            return true;
        },
        error);
}

// Reads the table itself and not a function, so the login needs the right to select from it;
// without that the result is Refused. Ordering by id makes the order of the list fixed.
LessonServer::Result LessonServer::keyChanges(qint64 lessonId, QList<LessonKeyChange> *changes,
                                              QString *error)
{
    changes->clear();
    return d->call(
        QStringLiteral("SELECT position, accepted, right_answer, pupils, teacher, changed_at"
                       " FROM public.lesson_key_changes WHERE lesson_id = ? ORDER BY id"),
        { lessonId }, true,
        [changes](QSqlQuery &query) {
            while (query.next()) {
                LessonKeyChange change;
                change.position = query.value(0).toInt();
                change.accepted = query.value(1).toString();
                change.rightAnswer = query.value(2).toString();
                change.pupils = query.value(3).toInt();
                change.teacher = query.value(4).toString();
                change.changedAt = utc(query.value(5));
                changes->append(change);
            }
            return true;
        },
        error);
}

// The board is reset first, so after a failure it holds defaults and not the previous lesson. The
// JSON gives questions and pupils as two separate arrays, read one after the other.
LessonServer::Result LessonServer::board(qint64 lessonId, LessonBoard *board, QString *error)
{
    *board = LessonBoard();
    QJsonObject object;
    const Result result = d->callJson(QStringLiteral("SELECT public.quizmo_lesson_board(?)"),
                                      { lessonId }, true, &object, error);
    if (result != Result::Done)
        return result;
    // A missing number reads as 0 and is not an error.
    const auto number = [](const QJsonObject &from, const char *name) {
        return from.value(QLatin1String(name)).toInt();
    };
    board->lessonId = object.value(QStringLiteral("lesson")).toInteger();
    board->title = fromServer(object.value(QStringLiteral("title")));
    board->room = fromServer(object.value(QStringLiteral("room")));
    board->closed = object.value(QStringLiteral("closed")).toBool();
    board->paused = object.value(QStringLiteral("paused")).toBool();
    board->settings = settingsOf(object.value(QStringLiteral("settings")).toObject());
    board->awayAfter = number(object, "away_after");
    for (const QJsonValue &value : object.value(QStringLiteral("questions")).toArray()) {
        const QJsonObject one = value.toObject();
        LessonBoardQuestion question;
        question.position = number(one, "position");
        question.kind = kindOf(one.value(QStringLiteral("kind")));
        question.text = fromServer(one.value(QStringLiteral("text")));
        question.marks = number(one, "marks");
        question.answered = number(one, "answered");
        question.right = number(one, "right");
        for (const QJsonValue &choice : one.value(QStringLiteral("choices")).toArray())
            question.choices.append(fromServer(choice));
        for (const QJsonValue &count : one.value(QStringLiteral("chosen")).toArray())
            question.chosen.append(count.toInt());
        question.none = number(one, "none");
        board->questions.append(question);
    }
    for (const QJsonValue &value : object.value(QStringLiteral("pupils")).toArray()) {
        const QJsonObject one = value.toObject();
        LessonBoardPupil pupil;
        pupil.attemptId = one.value(QStringLiteral("attempt")).toInteger();
        pupil.pupil = fromServer(one.value(QStringLiteral("pupil")));
        pupil.desk = one.value(QStringLiteral("desk")).toString();
        const QString state = one.value(QStringLiteral("state")).toString();
        // A state this program does not know is shown as Working.
        pupil.state = state == u"finished" ? LessonBoardPupil::State::Finished
            : state == u"handed_in"        ? LessonBoardPupil::State::HandedIn
            : state == u"away"             ? LessonBoardPupil::State::Away
            : state == u"time_up"          ? LessonBoardPupil::State::TimeUp
                                           : LessonBoardPupil::State::Working;
        pupil.score = number(one, "score");
        pupil.possible = number(one, "possible");
        for (const QJsonValue &answered : one.value(QStringLiteral("answered")).toArray()) {
            const QJsonObject verdict = answered.toObject();
            // The braces give position, parts, gained and marks in that order. The last two are
            // both ints, so the compiler would not notice if they were swapped.
            pupil.answered.append(
                { number(verdict, "position"),
                  partsOf(verdict.value(QStringLiteral("parts_right")).toString()),
                  number(verdict, "gained"), number(verdict, "marks") });
        }
        // -1 when this pupil has no time limit, otherwise whole seconds rounded up.
        pupil.secondsLeft = secondsLeftOf(one.value(QStringLiteral("seconds_left")));
        for (const QJsonValue &position : one.value(QStringLiteral("asked")).toArray())
            pupil.asked.append(position.toInt());
        board->pupils.append(pupil);
    }
    return Result::Done;
}

LessonServer::Result LessonServer::openLessons(const QString &room, QList<LessonInfo> *lessons,
                                               QString *error)
{
    // Lists what a pupil can join in a room. The schema version goes along, so a mismatch can be
    // refused already here and not only at join().
    lessons->clear();
    return d->call(
        QStringLiteral("SELECT lesson_id, title, teacher, handed_out_at, questions"
                       " FROM public.quizmo_open_lessons(?, ?)"),
        { ResultsSchema::Version, toServer(room) }, true,
        [lessons, room](QSqlQuery &query) {
            while (query.next()) {
                LessonInfo info;
                info.id = query.value(0).toLongLong();
                info.title = ServerStore::fromServerText(query.value(1).toString());
                // The server does not send the room back, so the one asked for is filled in,
                // without outer blanks.
                info.room = room.trimmed();
                info.teacher = query.value(2).toString();
                info.handedOutAt = utc(query.value(3));
                info.questions = query.value(4).toInt();
                lessons->append(info);
            }
            return true;
        },
        error);
}

// Starts an attempt and gets the id and secret that resume(), state(), answer() and finish() ask
// for. It is not repeatable, since a second run could start another attempt.
LessonServer::Result LessonServer::join(qint64 lessonId, const QString &pupil,
                                        LessonAttempt *attempt, QString *error)
{
    QJsonObject object;
    const Result result
        = d->callJson(QStringLiteral("SELECT public.quizmo_join_lesson(?, ?, ?)"),
                      { ResultsSchema::Version, lessonId, toServer(pupil) }, false, &object, error);
    // On any result but Done *attempt stays untouched, so a refused pupil does not wipe what the
    // caller had.
    if (result != Result::Done)
        return result;
    *attempt = LessonAttempt();
    attempt->id = object.value(QStringLiteral("attempt")).toInteger();
    attempt->secret = object.value(QStringLiteral("secret")).toString();
    readAttempt(object, attempt);
    return result;
}

// Fetches an attempt again, for instance after the program was restarted. The id and secret are
// put back from the arguments, because readAttempt() does not fill them in. On any result but Done
// *attempt stays as it was.
LessonServer::Result LessonServer::resume(qint64 attemptId, const QString &secret,
                                          LessonAttempt *attempt, QString *error)
{
    QJsonObject object;
    const Result result = d->callJson(QStringLiteral("SELECT public.quizmo_attempt(?, ?)"),
                                      { attemptId, secret }, true, &object, error);
    if (result != Result::Done)
        return result;
    *attempt = LessonAttempt();
    attempt->id = attemptId;
    attempt->secret = secret;
    readAttempt(object, attempt);
    return result;
}

// A light version of resume() without questions or answers, fit for asking often. Unlike there,
// the output is reset before the call, so after a failure it holds defaults and not the last known
// state.
LessonServer::Result LessonServer::state(qint64 attemptId, const QString &secret,
                                         LessonAttemptState *state, QString *error)
{
    *state = LessonAttemptState();
    QJsonObject object;
    const Result result = d->callJson(QStringLiteral("SELECT public.quizmo_attempt_state(?, ?)"),
                                      { attemptId, secret }, true, &object, error);
    if (result != Result::Done)
        return result;
    state->secondsLeft = secondsLeftOf(object.value(QStringLiteral("seconds_left")));
    state->paused = object.value(QStringLiteral("paused")).toBool();
    state->closed = object.value(QStringLiteral("closed")).toBool();
    state->ended = object.value(QStringLiteral("ended")).toBool();
    state->timeUp = object.value(QStringLiteral("time_up")).toBool();
    return result;
}

// Sends one answer and gets its verdict. This is the one call that passes mayPause, so it alone
// can return Paused, which callers should treat as "try later" and not as a refusal.
LessonServer::Result LessonServer::answer(qint64 attemptId, const QString &secret, int position,
                                          const GivenAnswer &given, Verdict *verdict,
                                          QString *error, LessonAnswerNote *note)
{
    // The note is optional. It is reset before the call, whereas *verdict is written only on Done.
    if (note)
        *note = LessonAnswerNote();
    // Every field of an answer: the server takes the one of the question's
    // kind.
    QJsonArray labels;
    // Cut to the same limit as in questionJson(), so no more labels are sent than were asked for.
    // The min also keeps first() within the list.
    for (const QString &label :
         given.labels.first(std::min<qsizetype>(given.labels.size(), LabelRecord::MaxLabels)))
        labels.append(toServer(label));
    const QJsonObject answer {
        { QStringLiteral("text"), toServer(given.text) },
        { QStringLiteral("chosen"), given.chosen },
        { QStringLiteral("labels"), labels },
    };
    QJsonObject object;
    const Result result
        = d->callJson(QStringLiteral("SELECT public.quizmo_answer(?, ?, ?, ?)"),
                      { attemptId, secret, position,
                        QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)) },
                      true, &object, error, true);
    if (result != Result::Done)
        return result;
    // Read with the same function as the earlier answers in readAttempt(), so a fresh verdict and
    // one fetched again compare equal in changedVerdicts().
    const LessonAnswerState state = answerState(object);
    *verdict = Verdict();
    verdict->partsRight = state.partsRight;
    verdict->gained = state.gained;
    verdict->possible = state.marks;
    if (note) {
        // When this is set, the marks in *verdict are not to be taken as the result.
        note->withheld = state.withheld;
        note->secondsLeft = secondsLeftOf(object.value(QStringLiteral("seconds_left")));
    }
    return result;
}

// Ends an attempt, with `finished` passed on to the server as given. It is repeatable, so a
// connection lost since the last call does not cost the pupil the score. *score and *possible are
// written only on Done.
LessonServer::Result LessonServer::finish(qint64 attemptId, const QString &secret, bool finished,
                                          int *score, int *possible, QString *error,
                                          LessonFinishNote *note)
{
    if (note)
        *note = LessonFinishNote();
    QJsonObject object;
    const Result result
        = d->callJson(QStringLiteral("SELECT public.quizmo_finish_attempt(?, ?, ?)"),
                      { attemptId, secret, finished }, true, &object, error);
    if (result != Result::Done)
        return result;
    *score = object.value(QStringLiteral("score")).toInt();
    *possible = object.value(QStringLiteral("possible")).toInt();
    if (note) {
        // Here withheld comes from "handed_in", while for a single answer it comes from "kept";
        // the two keys must not be mixed up.
        note->withheld = object.value(QStringLiteral("handed_in")).toBool();
        note->timeUp = object.value(QStringLiteral("time_up")).toBool();
    }
    return result;
}
