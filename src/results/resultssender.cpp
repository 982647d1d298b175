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
    SendWorker(const QString &historyPath, std::atomic<bool> *stopping)
        : m_historyPath(historyPath), m_stopping(stopping)
    { }

    // Returns how many runs still wait, and the reason for the first that
    // could not go.
    qsizetype sendAll(const QString &server, QString *error)
    {
        if (!m_history)
            m_history = std::make_unique<ResultsStore>(m_historyPath);
        if (!m_server || m_serverText != server) {
            m_server = std::make_unique<ServerStore>(server);
            m_serverText = server;
        }
        QList<StoredRun> runs;
        if (!m_history->unsentRuns(&runs, error))
            return -1;
        qsizetype waiting = runs.size();
        for (const StoredRun &run : std::as_const(runs)) {
            if (m_stopping->load())
                break;
            // The first failure ends this try: the server is away or
            // refusing, and the next runs would only wait for it again.
            if (!m_server->send(run, error))
                break;
            if (!m_history->markSent(run.uuid, error))
                break;
            --waiting;
        }
        return waiting;
    }

private:
    QString m_historyPath;
    std::atomic<bool> *m_stopping;
    std::unique_ptr<ResultsStore> m_history;
    std::unique_ptr<ServerStore> m_server;
    QString m_serverText;
};

} // namespace

ResultsSender::ResultsSender(const QString &historyPath, QObject *parent) : QObject(parent)
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("Quizmo results sender"));
    auto *worker = new SendWorker(historyPath, &m_stopping);
    worker->moveToThread(m_thread);
    m_worker = worker;
    // The worker, and the connections it made, go on its own thread.
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
}

ResultsSender::~ResultsSender()
{
    m_stopping = true;
    m_thread->quit();
    m_thread->wait();
}

void ResultsSender::sendWaiting(const QString &server)
{
    ++m_pending;
    auto *worker = static_cast<SendWorker *>(m_worker);
    QMetaObject::invokeMethod(worker, [this, worker, server] {
        QString error;
        const qsizetype waiting = m_stopping ? -1 : worker->sendAll(server, &error);
        // Queued to the sender's own thread; nothing is said once it is going.
        QMetaObject::invokeMethod(
            this,
            [this, waiting, error] {
                --m_pending;
                emit finished(waiting, error);
            },
            Qt::QueuedConnection);
    });
}
