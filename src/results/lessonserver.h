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

// How a lesson is set as an exam: the order each pupil is shown, how many
// questions each gets, the time each has, when the verdicts are shown, and
// how often a pupil may take it. The defaults hand a lesson out as it is.
struct LessonSettings
{
    enum class Feedback {
        EachAnswer, // each verdict at its answer
        AtTheEnd, // once the pupil's attempt ended
        AtTheClose, // once the teacher closed the lesson
    };
    bool shuffleQuestions = false;
    bool shuffleChoices = false;
    int draw = 0; // questions each pupil gets; 0: all
    int timeLimitSeconds = 0; // 0: none
    Feedback feedback = Feedback::EachAnswer;
    int attempts = 1; // per pupil; 0: unlimited

    bool operator==(const LessonSettings &) const = default;
};

// One question of a lesson as a pupil sees it: no right answer in it.
struct LessonQuestion
{
    int position = 0; // 1, 2, ... in the order handed out
    // Kind, text and choices (in the order this pupil is shown them); a
    // labelling question's labels with their places and empty texts.
    // rightChoice is -1, answer is empty.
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
    bool withheld = false; // answered, its verdict not yet shown: none of the above but marks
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
    QList<LessonQuestion> questions; // in the order this pupil is shown them
    QList<LessonAnswerState> answered; // what the server has marked so far
    LessonSettings settings; // the lesson's (feedback and time limit as the desk needs them)
    int secondsLeft = -1; // by the server's clock when read; -1: no limit
    bool paused = false; // by the teacher
    bool timeUp = false; // ended at its time limit
};

// An attempt as its desk polls it while it runs.
struct LessonAttemptState
{
    int secondsLeft = -1; // -1: no limit
    bool paused = false;
    bool closed = false; // the lesson
    bool ended = false; // the attempt
    bool timeUp = false;
};

// What the server said of an answer beside its verdict.
struct LessonAnswerNote
{
    bool withheld = false; // stored, its verdict not shown yet (the verdict holds marks only)
    int secondsLeft = -1; // -1: no limit
};

// What the server said of an attempt it ended.
struct LessonFinishNote
{
    bool withheld = false; // handed in; the sums come when the lesson closes (score 0)
    bool timeUp = false; // ended at or after its deadline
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

// An answer a teacher accepted as right after handing the lesson out: a
// wrong key put right.
struct LessonKeyChange
{
    int position = 0; // the question's
    QString accepted; // the answer marked right, as the runs keep it
    QString rightAnswer; // every right answer since, one a line
    int pupils = 0; // the attempts that gained the question's marks by it
    QString teacher;
    QDateTime changedAt; // UTC
};

// The verdicts of `now` (what the server holds of an attempt) that differ
// from those the desk keeps (`kept`): what the teacher's putting a key right
// changed since the desk was told. In `now`'s order.
QList<LessonAnswerState> changedVerdicts(const QList<LessonAnswerState> &kept,
                                         const QList<LessonAnswerState> &now);

// A lesson's board as the teacher watches it: each pupil's verdicts so far
// and each question's sums (quizmo_lesson_board).
struct LessonBoardQuestion
{
    int position = 0;
    QuestionKind kind = QuestionKind::Unreadable;
    QString text; // a labelling question's picture's name
    int marks = 0;
    int answered = 0; // answers stored
    int right = 0; // of them, those that gained every mark
    QStringList choices; // a multiple-choice question's
    QList<int> chosen; // how many chose each of `choices`
    int none = 0; // how many chose none
};

struct LessonBoardPupil
{
    enum class State {
        Working,
        Finished, // went through to the end
        HandedIn, // stopped, or handed in as it stood when the lesson closed
        Away, // not ended; its desk silent and not connected for a while
        TimeUp, // ended at its time limit, or past it and not ended
    };
    qint64 attemptId = 0;
    QString pupil;
    QString desk;
    State state = State::Working;
    int score = 0; // the server's sum so far
    int possible = 0;
    QList<LessonAnswerState> answered; // by position
    int secondsLeft = -1; // -1: no limit
    QList<int> asked; // the handed-out positions this pupil got, in the pupil's order
};

struct LessonBoard
{
    qint64 lessonId = 0;
    QString title;
    QString room;
    bool closed = false;
    bool paused = false;
    LessonSettings settings;
    int awayAfter = 0; // seconds a desk is silent before it may show as away
    QList<LessonBoardQuestion> questions; // in the order handed out
    QList<LessonBoardPupil> pupils; // in the order they joined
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
        Paused, // the teacher has paused the lesson; the answer was not
                // stored; send it again after the resume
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
                   const LessonSettings &settings, qint64 *lessonId, QString *error);
    // The same with the default settings.
    Result handOut(const QString &title, const QString &room, const QString &fingerprint,
                   const QList<Question> &questions, const QHash<QString, QByteArray> &pictures,
                   qint64 *lessonId, QString *error);
    // Pauses the lesson (no answers are taken, the clocks stand) or
    // resumes it (every deadline moves on by the pause's length).
    Result pause(qint64 lessonId, bool paused, QString *error);
    // Gives one attempt (`attemptId`; 0: every attempt not ended) `seconds`
    // more; `*moved`: the attempts given it. Refused on a lesson without a
    // time limit, or closed.
    Result extendTime(qint64 lessonId, qint64 attemptId, int seconds, int *moved, QString *error);
    // The test one pupil got, as handOut takes it: in the pupil's order,
    // the choices in the pupil's order, with the right answers; for
    // printing the pupil's sheet and its key.
    Result variant(qint64 attemptId, QString *title, QList<Question> *questions,
                   QHash<QString, QByteArray> *pictures, QString *error);
    // A fingerprint of everything the board shows: the board is read
    // again only when it changed.
    Result boardVersion(qint64 lessonId, QString *version, QString *error);
    // Closes the lesson: no more answers; attempts not finished are handed
    // in as they stand.
    Result close(qint64 lessonId, QString *error);
    // The pupils who joined, in the order they joined.
    Result pupils(qint64 lessonId, QList<LessonPupil> *pupils, QString *error);
    // This teacher's lessons, open ones first, then the most recent closed.
    Result myLessons(QList<LessonInfo> *lessons, QString *error);
    // Puts a wrong key right on a lesson this teacher handed out: `answer`
    // to question `position` (a choice's text, or a direct answer as the
    // runs keep it) is right from now on as well as what was right before.
    // The server marks every attempt and ended run of the lesson again and
    // keeps a note of it. `*pupils`: the attempts that gain the question's
    // marks (0 when the answer was right already). With `dryRun` nothing
    // changes: only counted, for the teacher to confirm.
    Result acceptAnswer(qint64 lessonId, int position, const QString &answer, bool dryRun,
                        int *pupils, QString *error);
    // The answers accepted on a lesson since it was handed out, oldest first.
    Result keyChanges(qint64 lessonId, QList<LessonKeyChange> *changes, QString *error);

    // The lesson's board (any teacher's lesson).
    Result board(qint64 lessonId, LessonBoard *board, QString *error);

    // --- a desk's ---
    // The open lessons of `room`, newest first.
    Result openLessons(const QString &room, QList<LessonInfo> *lessons, QString *error);
    // Starts `pupil`'s attempt at the lesson: its id, its secret, and the
    // lesson's questions.
    Result join(qint64 lessonId, const QString &pupil, LessonAttempt *attempt, QString *error);
    // The attempt again, as the server has it (after the desk was
    // restarted, or to show a lesson's run in Review with the verdicts the
    // teacher may have changed since: changedVerdicts): its questions and
    // what has been marked.
    Result resume(qint64 attemptId, const QString &secret, LessonAttempt *attempt, QString *error);
    // The attempt's clock and whether it may go on: cheap, for polling.
    Result state(qint64 attemptId, const QString &secret, LessonAttemptState *state,
                 QString *error);
    // Sends the answer to question `position` (handed-out position; a
    // chosen choice by its index as the pupil was shown it); the server
    // stores it and marks it. A repeat of a stored answer gives the stored
    // verdict again. The verdict has no right answer in it; while the
    // lesson's feedback withholds it, it holds only the marks
    // (note->withheld).
    Result answer(qint64 attemptId, const QString &secret, int position, const GivenAnswer &given,
                  Verdict *verdict, QString *error, LessonAnswerNote *note = nullptr);
    // Ends the attempt (`finished` false: stopped); the server's sums, 0
    // while withheld until the close (note->withheld).
    Result finish(qint64 attemptId, const QString &secret, bool finished, int *score, int *possible,
                  QString *error, LessonFinishNote *note = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
