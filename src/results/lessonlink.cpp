/*
 * Turns blocking LessonServer calls into queued ones. A public method wraps its LessonServer call
 * in a lambda, Private::run queues that to a worker object on a second thread, and the outcome
 * travels back through a shared relay to the link's thread. The LessonServer is touched only on
 * the worker's thread, so calls need no lock around it. Both threads share just the stop flag and
 * the relay, held by shared pointers because the worker's thread may outlive the link. The
 * destructor depends on its order: silence the relay, stop the call, quit the thread, then wait.
 */
#include "results/lessonlink.h"

#include "results/serverconnection.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace {

// How long the destructor waits for the link's thread: a call under way is
// cut off at once (ServerStop); only connecting cannot be, and ends by
// itself at the connect timeout, on a thread left to end alone.
constexpr int EndWaitMs = 200;

// How often the worker looks at the connection while it listens or the
// server is away; every fifth look asks the server itself, which finds a
// connection lost without a word (a cable pulled).
constexpr int LookMs = 2000;
constexpr int AskEvery = 5;

// What the link and its worker share: the link while it lives, so that
// nothing reaches a link being destroyed.
struct LinkRelay
{
    // Held for the whole of post() and while the destructor clears the pointer, so a link cannot
    // begin to go between the check for null and the queuing.
    std::mutex mutex;
    LessonLink *link = nullptr;

    // Runs `what` on the link's thread, unless the link is gone by then.
    void post(std::function<void(LessonLink *)> what)
    {
        std::lock_guard guard(mutex);
        if (!link)
            return;
        // The link is also the context object: Qt drops queued calls whose context has been
        // destroyed, so the raw pointer captured here is valid whenever the lambda runs.
        QMetaObject::invokeMethod(
            link, [link = link, what = std::move(what)] { what(link); }, Qt::QueuedConnection);
    }
};

// Lives on the link's thread of its own; so does its connection.
class LinkWorker : public QObject
{
public:
    LinkWorker(const QString &connectionString, std::shared_ptr<ServerStop> stop,
               std::shared_ptr<LinkRelay> relay)
        : m_text(connectionString), m_stop(std::move(stop)), m_relay(std::move(relay))
    { }

    // Makes the LessonServer at first use, not in the constructor: the constructor runs on the
    // thread that creates the link, while the callers of this run on the worker's.
    LessonServer &server()
    {
        if (!m_server)
            m_server = std::make_unique<LessonServer>(m_text, m_stop);
        return *m_server;
    }

    // Says when the server could not be reached, or can be again.
    void afterCall(LessonServer::Result result)
    {
        // The looks begin with the first outcome of any call, so a link that is never used runs no
        // timer.
        startLooking();
        // Refused and Paused are answers from the server, so they count as reachable; only Failed
        // does not.
        const bool reachable = result != LessonServer::Result::Failed;
        // Only changes are told. As the state starts as reachable, the outcomes Done, Failed,
        // Failed, Done emit false once and then true once, and a first success emits nothing.
        if (reachable == m_reachable)
            return;
        m_reachable = reachable;
        m_relay->post([reachable](LessonLink *link) { emit link->reachable(reachable); });
    }

    void listen(const QString &channel)
    {
        // The list grows by one for each new channel and is handed over whole each time; asking
        // twice for the same channel adds nothing.
        if (!m_channels.contains(channel))
            m_channels.append(channel);
        // The handler holds the relay and not the worker, so a notification that comes while the
        // link is going away ends quietly in post().
        const std::shared_ptr<LinkRelay> relay = m_relay;
        server().listen(m_channels, [relay](const QString &name, const QString &payload) {
            relay->post([name, payload](LessonLink *link) { emit link->notified(name, payload); });
        });
        // The ping gives listening an outcome to pass to afterCall, which also starts the looks.
        // The error text goes no further: the reachable signal carries only yes or no.
        QString error;
        afterCall(server().ping(&error));
    }

private:
    void startLooking()
    {
        if (m_timer)
            return;
        // Made here and not in the constructor because a QTimer must be started from the thread it
        // lives on. As a child of the worker it is deleted with it.
        m_timer = new QTimer(this);
        m_timer->setInterval(LookMs);
        connect(m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer->start();
    }

    // Connects anew (and listens again) when the connection was lost.
    void look()
    {
        if (m_stop->stopped())
            return;
        const bool listening = !m_channels.isEmpty();
        ++m_looks;
        // With the server reachable and no channel, a look asks nothing. While it is away each
        // look asks, so every 2 seconds. When listening on an open connection only looks 5, 10, 15
        // and so on ask, which is every 10 seconds.
        const bool ask = !m_reachable || (listening && !server().isOpen())
            || (listening && m_looks % AskEvery == 0);
        if (!ask)
            return;
        QString error;
        afterCall(server().ping(&error));
    }

    QString m_text;
    std::shared_ptr<ServerStop> m_stop;
    std::shared_ptr<LinkRelay> m_relay;
    std::unique_ptr<LessonServer> m_server;
    QStringList m_channels;
    QTimer *m_timer = nullptr;
    // Touched only on the worker's thread, so it needs no lock.
    bool m_reachable = true; // until a call says otherwise
    int m_looks = 0;
};

} // namespace

struct LessonLink::Private
{
    QString connectionString;
    QThread *thread = nullptr;
    // Has no owner here: it is deleted on its own thread once that thread finishes, so it must not
    // be deleted through this pointer.
    LinkWorker *worker = nullptr;
    std::shared_ptr<ServerStop> stop = std::make_shared<ServerStop>();
    std::shared_ptr<LinkRelay> relay = std::make_shared<LinkRelay>();

    // Runs `work` on the link's thread after the calls made before, and
    // gives its outcome to `reply` on the caller's.
    template<typename T>
    void run(Reply<T> reply,
             std::function<Result(LessonServer &server, T *value, QString *error)> work)
    {
        // The lambda copies the worker pointer, the stop and the relay instead of capturing this
        // Private, which may be gone while the call still runs. The callback's captures are copied
        // too and may be destroyed on the worker's thread, so they must bear that.
        QMetaObject::invokeMethod(
            worker,
            [worker = worker, stop = stop, relay = relay, reply = std::move(reply),
             work = std::move(work)] {
                // Calls still queued when the link stops are skipped without a reply.
                if (stop->stopped())
                    return;
                // Starts as zero, false or empty, so a callback gets a defined value even when the
                // work fails before writing one.
                T value {};
                QString error;
                const Result result = work(worker->server(), &value, &error);
                // Comes before the reply is posted, so a change of reachable is emitted ahead of
                // the callback of the call that revealed it.
                worker->afterCall(result);
                relay->post([reply, result, value, error](LessonLink *) {
                    // An empty callback is allowed, for callers who do not need the outcome.
                    if (reply)
                        reply(result, value, error);
                });
            },
            Qt::QueuedConnection);
    }
};

LessonLink::LessonLink(const QString &connectionString, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->connectionString = connectionString;
    // Set before the thread starts, so no lock is needed yet.
    d->relay->link = this;
    d->thread = new QThread(this);
    d->thread->setObjectName(QStringLiteral("Quizmo lesson link"));
    // Given no parent, because Qt refuses to move an object that has one to another thread.
    d->worker = new LinkWorker(connectionString, d->stop, d->relay);
    d->worker->moveToThread(d->thread);
    // The worker, and the connection it made, go on its own thread.
    connect(d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread->start();
}

LessonLink::~LessonLink()
{
    {
        // Waits for a post under way, after which none can reach the link. The lock is released
        // before the wait below: held longer, it would block a worker in post() and use up the
        // whole wait.
        std::lock_guard guard(d->relay->mutex);
        d->relay->link = nullptr;
    }
    // Stops before quitting: quit() takes effect only when the event being handled returns, so the
    // call under way has to be cut off first.
    d->stop->stop();
    d->thread->quit();
    if (!d->thread->wait(QDeadlineTimer(EndWaitMs))) {
        // Still connecting to a server that does not answer: left to end
        // by itself at the connect timeout rather than waited for.
        d->thread->setParent(nullptr);
        connect(d->thread, &QThread::finished, d->thread, &QObject::deleteLater);
    }
}

QString LessonLink::connectionString() const
{
    return d->connectionString;
}

void LessonLink::listen(const QString &channel)
{
    // Does not go through run(), as there is no callback: success or failure shows only in the
    // reachable signal.
    QMetaObject::invokeMethod(
        d->worker,
        [worker = d->worker, stop = d->stop, channel] {
            if (!stop->stopped())
                worker->listen(channel);
        },
        Qt::QueuedConnection);
}

void LessonLink::abilities(Reply<std::pair<bool, bool>> reply)
{
    d->run<std::pair<bool, bool>>(
        std::move(reply), [](LessonServer &server, std::pair<bool, bool> *value, QString *error) {
            // Opens first, so that the two abilities are read from an open connection. On failure
            // the pair stays {false, false}, which the callback must tell from a login without
            // rights by the result Failed.
            if (!server.open(error))
                return Result::Failed;
            *value = { server.mayHandOut(), server.mayTake() };
            return Result::Done;
        });
}

void LessonLink::handOut(const QString &title, const QString &room, const QString &fingerprint,
                         const QList<Question> &questions,
                         const QHash<QString, QByteArray> &pictures, Reply<qint64> reply)
{
    // Captures by copy, because the caller's references may be gone by the time the worker runs
    // this.
    d->run<qint64>(std::move(reply), [=](LessonServer &server, qint64 *value, QString *error) {
        return server.handOut(title, room, fingerprint, questions, pictures, value, error);
    });
}

void LessonLink::handOut(const QString &title, const QString &room, const QString &fingerprint,
                         const QList<Question> &questions,
                         const QHash<QString, QByteArray> &pictures, const LessonSettings &settings,
                         Reply<qint64> reply)
{
    d->run<qint64>(std::move(reply), [=](LessonServer &server, qint64 *value, QString *error) {
        return server.handOut(title, room, fingerprint, questions, pictures, settings, value,
                              error);
    });
}

void LessonLink::pause(qint64 lessonId, bool paused, Reply<bool> reply)
{
    d->run<bool>(std::move(reply), [=](LessonServer &server, bool *value, QString *error) {
        // The value says whether the call was done, not whether the lesson is now paused: resuming
        // with paused false gives true on success. Refused and Failed both give false, so the
        // result tells them apart.
        const Result result = server.pause(lessonId, paused, error);
        *value = result == Result::Done;
        return result;
    });
}

void LessonLink::extendTime(qint64 lessonId, qint64 attemptId, int seconds, Reply<int> reply)
{
    d->run<int>(std::move(reply), [=](LessonServer &server, int *value, QString *error) {
        return server.extendTime(lessonId, attemptId, seconds, value, error);
    });
}

void LessonLink::variant(qint64 attemptId, Reply<LessonVariant> reply)
{
    d->run<LessonVariant>(std::move(reply),
                          [attemptId](LessonServer &server, LessonVariant *value, QString *error) {
                              // A reply carries one value, so the three outputs are gathered as
                              // fields of one struct.
                              return server.variant(attemptId, &value->title, &value->questions,
                                                    &value->pictures, error);
                          });
}

void LessonLink::boardVersion(qint64 lessonId, Reply<QString> reply)
{
    d->run<QString>(std::move(reply),
                    [lessonId](LessonServer &server, QString *value, QString *error) {
                        return server.boardVersion(lessonId, value, error);
                    });
}

void LessonLink::state(qint64 attemptId, const QString &secret, Reply<LessonAttemptState> reply)
{
    d->run<LessonAttemptState>(
        std::move(reply),
        [attemptId, secret](LessonServer &server, LessonAttemptState *value, QString *error) {
            return server.state(attemptId, secret, value, error);
        });
}

void LessonLink::close(qint64 lessonId, Reply<bool> reply)
{
    d->run<bool>(std::move(reply), [lessonId](LessonServer &server, bool *value, QString *error) {
        const Result result = server.close(lessonId, error);
        *value = result == Result::Done;
        return result;
    });
}

void LessonLink::pupils(qint64 lessonId, Reply<QList<LessonPupil>> reply)
{
    d->run<QList<LessonPupil>>(
        std::move(reply),
        [lessonId](LessonServer &server, QList<LessonPupil> *value, QString *error) {
            // An empty list alone does not prove there are no pupils; a failed call may leave it
            // empty too, so the result must be looked at first.
            return server.pupils(lessonId, value, error);
        });
}

void LessonLink::myLessons(Reply<QList<LessonInfo>> reply)
{
    d->run<QList<LessonInfo>>(std::move(reply),
                              [](LessonServer &server, QList<LessonInfo> *value, QString *error) {
                                  return server.myLessons(value, error);
                              });
}

void LessonLink::board(qint64 lessonId, Reply<LessonBoard> reply)
{
    d->run<LessonBoard>(std::move(reply),
                        [lessonId](LessonServer &server, LessonBoard *value, QString *error) {
                            return server.board(lessonId, value, error);
                        });
}

void LessonLink::openLessons(const QString &room, Reply<QList<LessonInfo>> reply)
{
    d->run<QList<LessonInfo>>(
        std::move(reply), [room](LessonServer &server, QList<LessonInfo> *value, QString *error) {
            return server.openLessons(room, value, error);
        });
}

void LessonLink::join(qint64 lessonId, const QString &pupil, Reply<LessonAttempt> reply)
{
    d->run<LessonAttempt>(
        std::move(reply),
        [lessonId, pupil](LessonServer &server, LessonAttempt *value, QString *error) {
            return server.join(lessonId, pupil, value, error);
        });
}

void LessonLink::resume(qint64 attemptId, const QString &secret, Reply<LessonAttempt> reply)
{
    d->run<LessonAttempt>(
        std::move(reply),
        [attemptId, secret](LessonServer &server, LessonAttempt *value, QString *error) {
            return server.resume(attemptId, secret, value, error);
        });
}

void LessonLink::answer(qint64 attemptId, const QString &secret, int position,
                        const GivenAnswer &given, Reply<Verdict> reply)
{
    // The two forms of answer() differ only in the callback's type, so a lambda must name its
    // value type; one taking auto would fit both and be ambiguous.
    d->run<Verdict>(std::move(reply), [=](LessonServer &server, Verdict *value, QString *error) {
        return server.answer(attemptId, secret, position, given, value, error);
    });
}

void LessonLink::finish(qint64 attemptId, const QString &secret, bool finished,
                        Reply<std::pair<int, int>> reply)
{
    d->run<std::pair<int, int>>(
        std::move(reply), [=](LessonServer &server, std::pair<int, int> *value, QString *error) {
            // The order matters to callers: first is the score, second the possible marks.
            return server.finish(attemptId, secret, finished, &value->first, &value->second, error);
        });
}

void LessonLink::answer(qint64 attemptId, const QString &secret, int position,
                        const GivenAnswer &given, Reply<std::pair<Verdict, LessonAnswerNote>> reply)
{
    d->run<std::pair<Verdict, LessonAnswerNote>>(
        std::move(reply),
        [=](LessonServer &server, std::pair<Verdict, LessonAnswerNote> *value, QString *error) {
            // Passes the note's address as well, which LessonMarker reads for withheld verdicts
            // and the seconds left.
            return server.answer(attemptId, secret, position, given, &value->first, error,
                                 &value->second);
        });
}

void LessonLink::finish(qint64 attemptId, const QString &secret, bool finished,
                        Reply<LessonFinished> reply)
{
    d->run<LessonFinished>(std::move(reply),
                           [=](LessonServer &server, LessonFinished *value, QString *error) {
                               // The sums mean something only together with the result and the
                               // note: LessonMarker replaces them with -1 when the call was
                               // refused or the note says withheld.
                               return server.finish(attemptId, secret, finished, &value->score,
                                                    &value->possible, error, &value->note);
                           });
}
