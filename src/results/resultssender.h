#pragma once

#include "results/connectionstring.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>

class QThread;
class ServerStop;

// Sends the runs that the desk's history holds as not yet sent to the
// school's server, on a thread of its own with connections of its own (a
// Qt SQL connection belongs to the thread that made it), so that a server
// far away, stopped or refusing never holds up the window. A run is marked
// sent only once the server has committed it; a run sent again after the
// program was stopped in between is kept once there (its UUID).
//
// A run the server refuses for what it holds is set aside with the
// server's reason and the others go on; a login that may not store runs
// (a teacher's) has every waiting run kept on the desk only, and no more
// are queued for it. While runs wait because the server could not take
// them, they are tried again on a timer that backs off from 30 seconds to
// 5 minutes.
class ResultsSender : public QObject
{
    Q_OBJECT

public:
    // How long the destructor waits for a send under way, whatever the
    // server does. The connection is shut first, which ends any call at
    // once; only connecting cannot be cut off, and it ends by itself at the
    // connect timeout, within this.
    static constexpr std::chrono::milliseconds StopWait { (ConnectionString::ConnectSeconds + 1)
                                                          * 1000 };

    explicit ResultsSender(const QString &historyPath, QObject *parent = nullptr);
    // Ends at once, or within StopWait: a send under way is cut off (the run
    // stays waiting for next time).
    ~ResultsSender() override;

    // Sends every waiting run to `server` (a connection string); returns at
    // once. finished() tells how it went.
    void sendWaiting(const QString &server);
    // Sends still asked for or under way.
    bool busy() const { return m_pending.load() > 0; }

    // False once `server` said its login may not store runs: runs ended
    // now are to be kept on the desk only, not queued.
    bool mayQueue(const QString &server) const { return server != m_notPermitted; }

    // The delays of the tries after a failure: the first, doubled each time
    // up to the last.
    void setRetryDelays(std::chrono::milliseconds first, std::chrono::milliseconds most);
    // The next try after a failure is due (the timer runs).
    bool retryDue() const { return m_retry.isActive(); }

    struct Report
    {
        qsizetype waiting = -1; // runs still waiting; -1 when the history could not be read
        qsizetype setAside = 0; // runs the server refused in this try
        QString error; // why the last run could not go; "" when every run went
        QString details; // the server's own text of it
        bool notPermitted = false; // the login may not store runs
    };

signals:
    // After each sendWaiting.
    void finished(const ResultsSender::Report &report);

private:
    void reportFinished(const QString &server, const Report &report);

    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;
    std::shared_ptr<ServerStop> m_stop;
    std::atomic<int> m_pending { 0 };
    QTimer m_retry;
    QString m_retryServer;
    std::chrono::milliseconds m_firstDelay { 30000 };
    std::chrono::milliseconds m_mostDelay { 300000 };
    std::chrono::milliseconds m_nextDelay { 30000 };
    QString m_notPermitted; // the server whose login may not store runs
};

Q_DECLARE_METATYPE(ResultsSender::Report)
