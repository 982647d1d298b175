#pragma once

#include "results/lessonserver.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

// A pupil's test as LessonServer::variant gives it.
struct LessonVariant
{
    QString title;
    QList<Question> questions;
    QHash<QString, QByteArray> pictures;
};

// An attempt's end as LessonServer::finish gives it.
struct LessonFinished
{
    int score = 0;
    int possible = 0;
    LessonFinishNote note;
};

// A LessonServer on a thread of its own, for the windows: each call returns
// at once and its outcome comes back on the caller's thread through the
// callback given, so that a slow or stopped server never holds up a window.
// Calls run one after another in the order made. The link also listens on
// the server's notification channels and says what it hears (notified),
// and tells when the server cannot be reached or is back (reachable).
//
// Destroying the link ends at once: a call under way is cut off (ServerStop),
// and callbacks not yet made are dropped.
class LessonLink : public QObject
{
    Q_OBJECT

public:
    using Result = LessonServer::Result;
    // The outcome of a call: Done, Refused or Failed, and why in plain words
    // when not Done.
    template<typename T> using Reply = std::function<void(Result, const T &, const QString &error)>;

    explicit LessonLink(const QString &connectionString, QObject *parent = nullptr);
    ~LessonLink() override;

    QString connectionString() const;

    // Listens on `channel` (LessonServer::LessonsChannel, ProgressChannel)
    // from now on, connecting anew whenever the connection was lost.
    void listen(const QString &channel);

    // What the login may do: {mayHandOut, mayTake}.
    void abilities(Reply<std::pair<bool, bool>> reply);

    // The calls of LessonServer, with the same meaning.
    void handOut(const QString &title, const QString &room, const QString &fingerprint,
                 const QList<Question> &questions, const QHash<QString, QByteArray> &pictures,
                 Reply<qint64> reply);
    void handOut(const QString &title, const QString &room, const QString &fingerprint,
                 const QList<Question> &questions, const QHash<QString, QByteArray> &pictures,
                 const LessonSettings &settings, Reply<qint64> reply);
    void pause(qint64 lessonId, bool paused, Reply<bool> reply);
    // The attempts moved.
    void extendTime(qint64 lessonId, qint64 attemptId, int seconds, Reply<int> reply);
    void variant(qint64 attemptId, Reply<LessonVariant> reply);
    void boardVersion(qint64 lessonId, Reply<QString> reply);
    void state(qint64 attemptId, const QString &secret, Reply<LessonAttemptState> reply);
    void close(qint64 lessonId, Reply<bool> reply);
    void pupils(qint64 lessonId, Reply<QList<LessonPupil>> reply);
    void myLessons(Reply<QList<LessonInfo>> reply);
    void board(qint64 lessonId, Reply<LessonBoard> reply);
    void openLessons(const QString &room, Reply<QList<LessonInfo>> reply);
    void join(qint64 lessonId, const QString &pupil, Reply<LessonAttempt> reply);
    void resume(qint64 attemptId, const QString &secret, Reply<LessonAttempt> reply);
    void answer(qint64 attemptId, const QString &secret, int position, const GivenAnswer &given,
                Reply<Verdict> reply);
    void answer(qint64 attemptId, const QString &secret, int position, const GivenAnswer &given,
                Reply<std::pair<Verdict, LessonAnswerNote>> reply);
    // {score, possible}
    void finish(qint64 attemptId, const QString &secret, bool finished,
                Reply<std::pair<int, int>> reply);
    void finish(qint64 attemptId, const QString &secret, bool finished,
                Reply<LessonFinished> reply);

signals:
    // A notification heard on a channel listened to.
    void notified(const QString &channel, const QString &payload);
    // The server could not be reached (false) or can be again (true); said
    // on each change.
    void reachable(bool yes);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
