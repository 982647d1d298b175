#pragma once

#include "core/answermarker.h"
#include "core/question.h"
#include "core/transcript.h"
#include "results/connectionstring.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ServerStop;

// A lesson: a test the teacher has handed out through the school's server
// to the desks of one class or room. The server keeps the test as it was
// handed out, and its right answers apart from it; desks read only what a
// pupil sees, send each answer to the server and get the verdict back, so
// that no desk ever holds a right answer.

// One question of a lesson as a pupil sees it: no right answer in it.
struct LessonQuestion
{
    int position = 0; // 1, 2, ... in the order handed out
    // Kind, text and choices; a labelling question's labels with their
    // places and empty texts. rightChoice is -1, answer is empty.
    Question question;
    int marks = 0; // what it may gain
    QByteArray picture; // a labelling question's picture, as its file held it
    QString pictureName; // that file's name ("tree.bmp"), for its type
};

// A lesson as the desks of its class see it listed.
struct LessonInfo
{
    qint64 id = 0;
    QString title;
    QString room;
    QString teacher; // the login that handed it out
    QDateTime handedOutAt; // UTC
    QDateTime closedAt; // UTC; invalid while open
    int questions = 0;
    int pupils = 0; // who joined (a teacher's list only)
};

// The verdict the server gave on one answer, as a desk keeps it.
struct LessonAnswerState
{
    int position = 0;
    QList<bool> partsRight;
    int gained = 0;
    int marks = 0;
};

// A pupil's attempt at a lesson, as its desk holds it: everything but a
// right answer.
struct LessonAttempt
{
    qint64 id = 0;
    QString secret; // made by the server; only the desk that joined holds it
    qint64 lessonId = 0;
    QString title;
    QString room;
    QString teacher;
    QString pupil;
    bool lessonClosed = false;
    bool ended = false; // finished or stopped, or handed in when the lesson closed
    QList<LessonQuestion> questions; // in the order handed out
    QList<LessonAnswerState> answered; // what the server has marked so far
};

// One pupil's progress, as the teacher's Lesson window shows it.
struct LessonPupil
{
    qint64 attemptId = 0;
    QString pupil;
    QString desk; // the desk's login
    int answered = 0;
    int asked = 0;
    int score = 0; // the server's sum
    int possible = 0;
    bool finished = false;
    QDateTime lastSeen; // UTC: the desk's last call
};

// The school's server as lessons use it: one connection, for the thread
// that made it; every call has the time limits of ConnectionString and ends
// at once when `stop` is stopped. A teacher's login hands out, lists,
// watches and closes lessons; a desk's login lists its class's open
// lessons, joins one and answers. Each call is one of the server's
// functions (data/postgresql/setup.sql).
class LessonServer
{
    Q_DECLARE_TR_FUNCTIONS(LessonServer)

public:
    // The notification channel the server signals on: a lesson handed out
    // or closed (payload: the room), an answer stored (payload: the
    // lesson's id).
    static constexpr char LessonsChannel[] = "quizmo_lessons";
    static constexpr char ProgressChannel[] = "quizmo_lesson_progress";

    explicit LessonServer(const QString &connectionString,
                          std::shared_ptr<ServerStop> stop = nullptr);
    ~LessonServer();
    LessonServer(const LessonServer &) = delete;
    LessonServer &operator=(const LessonServer &) = delete;

    // How a call went.
    enum class Result {
        Done,
        Refused, // the server refused it for what it holds (a closed
                 // lesson, a wrong secret, no such question...): trying
                 // again will not help; *error says why in plain words
        Failed, // not now: no connection, a time limit, another schema
                // version; trying again later may help
    };

    // Connects unless connected. False with the reason.
    bool open(QString *error);
    // Whether it is connected now, as far as is known without asking the
    // server (a connection the server dropped is found by the next call).
    bool isOpen() const;
    // Once open: whether the login may hand out lessons (a teacher's) or
    // take them (a desk's), and the login's name.
    bool mayHandOut() const;
    bool mayTake() const;
    QString user() const;
    // The server as the user may be shown it (no password, no options).
    QString location() const;
    // The connection, for subscribing to the channels above
    // (QSqlDriver::subscribeToNotification); invalid when not open.
    QString connectionName() const;

    // Listens on `channels` (LessonsChannel, ProgressChannel) on every
    // connection from the next one on, which subscribes again after a
    // connection was lost; what is heard goes to `heard`, on this thread
    // while its event loop runs.
    using Heard = std::function<void(const QString &channel, const QString &payload)>;
    void listen(const QStringList &channels, Heard heard);
    // Asks the server whether it is there, connecting unless connected.
    Result ping(QString *error);

    // --- a teacher's ---
    // Hands `questions` out to `room` as a new lesson, open at once;
    // `pictures` holds each labelling question's picture file by its
    // picturePath. Unreadable entries are left out. The lesson's id.
    Result handOut(const QString &title, const QString &room, const QString &fingerprint,
                   const QList<Question> &questions, const QHash<QString, QByteArray> &pictures,
                   qint64 *lessonId, QString *error);
    // Closes the lesson: no more answers; attempts not finished are handed
    // in as they stand.
    Result close(qint64 lessonId, QString *error);
    // The pupils who joined, in the order they joined.
    Result pupils(qint64 lessonId, QList<LessonPupil> *pupils, QString *error);
    // This teacher's lessons, open ones first, then the most recent closed.
    Result myLessons(QList<LessonInfo> *lessons, QString *error);

    // --- a desk's ---
    // The open lessons of `room`, newest first.
    Result openLessons(const QString &room, QList<LessonInfo> *lessons, QString *error);
    // Starts `pupil`'s attempt at the lesson: its id, its secret, and the
    // lesson's questions.
    Result join(qint64 lessonId, const QString &pupil, LessonAttempt *attempt, QString *error);
    // The attempt again, as the server has it (after the desk was
    // restarted): its questions and what has been marked.
    Result resume(qint64 attemptId, const QString &secret, LessonAttempt *attempt, QString *error);
    // Sends the answer to question `position`; the server stores it and
    // marks it. A repeat of a stored answer gives the stored verdict again.
    // The verdict has no right answer in it.
    Result answer(qint64 attemptId, const QString &secret, int position, const GivenAnswer &given,
                  Verdict *verdict, QString *error);
    // Ends the attempt (`finished` false: stopped); the server's sums.
    Result finish(qint64 attemptId, const QString &secret, bool finished, int *score, int *possible,
                  QString *error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
