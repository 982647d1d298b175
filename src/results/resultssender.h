#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// Sends the runs that the desk's history holds as not yet sent to the
// school's server, on a thread of its own with connections of its own (a
// Qt SQL connection belongs to the thread that made it), so that a server
// far away, stopped or refusing never holds up the window. A run is marked
// sent only once the server has committed it; a run sent again after the
// program was stopped in between is kept once there (its UUID).
class ResultsSender : public QObject
{
    Q_OBJECT

public:
    explicit ResultsSender(const QString &historyPath, QObject *parent = nullptr);
    // Waits for the run being sent, if any (at most the connect timeout
    // when the server does not answer); the runs after it stay waiting.
    ~ResultsSender() override;

    // Sends every waiting run to `server` (a connection string); returns at
    // once. finished() tells how it went.
    void sendWaiting(const QString &server);
    // Sends still asked for or under way.
    bool busy() const { return m_pending.load() > 0; }

signals:
    // After each sendWaiting: how many runs still wait (-1 when the history
    // could not be read) and why the last one could not be sent ("" when
    // every run went).
    void finished(qsizetype waiting, const QString &error);

private:
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    std::atomic<int> m_pending { 0 };
    std::atomic<bool> m_stopping { false };
};
