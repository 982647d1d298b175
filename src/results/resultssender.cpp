#include "results/resultssender.h"

#include "results/resultsstore.h"
#include "results/serverstore.h"

#include <QThread>

#include <memory>

namespace {

// Lives on the sending thread; so do the connections it makes.
class SendWorker : public QObject
{
public:
    SendWorker(const QString &historyPath, std::shared_ptr<ServerStop> stop)
        : m_historyPath(historyPath), m_stop(std::move(stop))
    { }

    ResultsSender::Report sendAll(const QString &server)
    {
        ResultsSender::Report report;
        if (!m_history)
            m_history = std::make_unique<ResultsStore>(m_historyPath);
        if (!m_server || m_serverText != server) {
            m_server = std::make_unique<ServerStore>(server, m_stop);
            m_serverText = server;
        }
        QList<StoredRun> runs;
        if (!m_history->unsentRuns(&runs, &report.error))
            return report;
        report.waiting = runs.size();
        for (const StoredRun &run : std::as_const(runs)) {
            if (m_stop->stopped())
                break;
            QString reason;
            const ServerStore::Sent sent = m_server->send(run, &reason, &report.details);
            if (sent == ServerStore::Sent::NotPermitted) {
                // Nothing is queued for a login that may not store runs:
                // they stay on the desk, as without a server.
                report.notPermitted = true;
                report.error = reason;
                if (!m_history->keepOnDeskOnly(true, &report.error))
                    break;
                report.waiting = 0;
                break;
            }
            if (sent == ServerStore::Sent::Failed) {
                // The server is away or not answering: the next runs would
                // only wait for it again.
                report.error = reason;
                break;
            }
            const bool marked = sent == ServerStore::Sent::Refused
                ? m_history->setAside(run.uuid, reason, &report.error)
                : m_history->markSent(run.uuid, &report.error);
            if (!marked)
                break;
            if (sent == ServerStore::Sent::Refused)
                ++report.setAside;
            else
                report.details.clear();
            --report.waiting;
        }
        if (runs.isEmpty() && !m_stop->stopped()) {
            // Nothing waits: connecting all the same tells whether this
            // login may store runs, before the next one ends.
            if (!m_server->open(&report.error, &report.details))
                return report;
            if (!m_server->mayStore()) {
                report.notPermitted = true;
                report.error = m_server->notPermittedText();
            }
        }
        return report;
    }

private:
    QString m_historyPath;
    std::shared_ptr<ServerStop> m_stop;
    std::unique_ptr<ResultsStore> m_history;
    std::unique_ptr<ServerStore> m_server;
    QString m_serverText;
};

} // namespace

ResultsSender::ResultsSender(const QString &historyPath, QObject *parent)
    : QObject(parent), m_stop(std::make_shared<ServerStop>())
{
    qRegisterMetaType<ResultsSender::Report>();
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Quizmo results sender"));
    auto *worker = new SendWorker(historyPath, m_stop);
    worker->moveToThread(m_thread);
    m_worker = worker;
    // The worker, and the connections it made, go on its own thread.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] { sendWaiting(m_retryServer); });
}

ResultsSender::~ResultsSender()
{
    m_retry.stop();
    m_stop->stop();
    m_thread->quit();
    if (!m_thread->wait(QDeadlineTimer(StopWait))) {
        // Still connecting to a server that does not answer (the connect
        // timeout ends it): left to end with the program rather than
        // waited for. Its unsent run stays waiting in the history.
        m_thread->setParent(nullptr);
    }
}

void ResultsSender::setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds most)
{
    m_firstDelay = first;
    m_mostDelay = most;
    m_nextDelay = first;
}

void ResultsSender::sendWaiting(const QString &server)
{
    m_retry.stop();
    ++m_pending;
    auto *worker = static_cast<SendWorker *>(m_worker);
    QMetaObject::invokeMethod(worker, [this, worker, server, stop = m_stop] {
        if (stop->stopped())
            return; // the sender is going, or gone
        const Report report = worker->sendAll(server);
        if (stop->stopped())
            return;
        // Queued to the sender's own thread.
        QMetaObject::invokeMethod(
            this, [this, server, report] { reportFinished(server, report); }, Qt::QueuedConnection);
    });
}

void ResultsSender::reportFinished(const QString &server, const Report &report)
{
    --m_pending;
    if (report.notPermitted)
        m_notPermitted = server;
    else if (server == m_notPermitted && report.error.isEmpty())
        m_notPermitted.clear();
    if (report.waiting > 0 && !report.error.isEmpty() && !report.notPermitted) {
        // Tried again later, each time later, while the server stays away.
        m_retryServer = server;
        m_retry.start(m_nextDelay);
        m_nextDelay = std::min(m_nextDelay * 2, m_mostDelay);
    } else if (report.error.isEmpty()) {
        m_nextDelay = m_firstDelay;
    }
    emit finished(report);
}
