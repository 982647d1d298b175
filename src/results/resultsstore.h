#pragma once

#include "results/resultsschema.h"
#include "results/storedrun.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The results history: every ended run, kept in an SQLite file. Two Quizmo
// programs may store runs into one history at the same time; each waits for
// the other's write to finish.
//
// A history that cannot be opened or written never gets in a run's way: the
// store says why, and keeps the runs it could not write in memory, writing
// them with the next run once the history can be written again. A file that
// is no SQLite database, or a damaged one, is renamed
// "results.sqlite.corrupt-<date>-<time>" and a new history is started.
class ResultsStore
{
public:
    // The history of this user: results.sqlite in the program's data folder
    // (on Linux $XDG_DATA_HOME/Quizmo, ~/.local/share/Quizmo by default).
    static QString defaultPath();

    // The schema this program writes (see ResultsSchema). A history of an
    // older version is upgraded when it is opened; a newer one is left alone.
    static constexpr int SchemaVersion = ResultsSchema::Version;

    explicit ResultsStore(const QString &path = defaultPath());
    ~ResultsStore();
    ResultsStore(const ResultsStore &) = delete;
    ResultsStore &operator=(const ResultsStore &) = delete;

    QString path() const { return m_path; }

    struct Outcome
    {
        bool stored = false; // the run (and every run kept back) is in the history
        QString error; // why not; empty when stored
        // The first failure since the history last worked (or since start):
        // the one to tell the user about. Later ones say the same again.
        bool firstFailure = false;
        // A damaged file was renamed to this path and a new history started.
        QString setAsideAs;
    };

    // Stores an ended run in one transaction, together with any runs that
    // earlier failures kept back. With `toSend` the run is marked not yet
    // sent to the school's server, in the same transaction.
    Outcome store(const StoredRun &run, bool toSend = false);
    // Runs not yet in the history, kept in memory until it can be written.
    qsizetype keptBack() const { return m_keptBack.size(); }

    // Every run, oldest first, without its answers. A history that does not
    // exist yet has no runs (and is not made). False, with the reason, when
    // it cannot be read; `setAsideAs` as for store().
    bool readRuns(QList<StoredRun> *runs, QString *error, QString *setAsideAs = nullptr);
    // The answers of one run, in the order asked.
    bool readAnswers(qint64 runId, QList<RunAnswer> *answers, QString *error);
    // Why the last read could only look, not write: a history that is
    // read-only or of a newer Quizmo is still read (through a read-only
    // connection) and shown; empty when it was opened as usual.
    QString readOnlyReason() const { return m_readOnlyReason; }

    // The history's connection, for the class's queries (ClassResults):
    // opened (and made, when there is none yet) on first use.
    bool database(QSqlDatabase *db, QString *error);

    // The runs waiting to be sent, oldest first, with their answers (not
    // those the server refused).
    bool unsentRuns(QList<StoredRun> *runs, QString *error);
    // The server has committed the run with this UUID: it is sent.
    bool markSent(const QString &uuid, QString *error);
    // The server refused the run with this UUID for what it holds, saying
    // `reason`: it is set aside, kept with the reason, and not sent again.
    bool setAside(const QString &uuid, const QString &reason, QString *error);
    // The runs set aside so, oldest first, each with the server's reason in
    // `refused` (without answers).
    struct RefusedRun
    {
        StoredRun run;
        QString refused;
    };
    bool refusedRuns(QList<RefusedRun> *runs, QString *error);
    // The runs set aside stay on this desk only: they are no longer
    // reported. With `waitingToo`, so do the runs still waiting (a login
    // that may not store runs on the server).
    bool keepOnDeskOnly(bool waitingToo, QString *error);
    // How many runs wait to be sent; -1, with the reason, when the history
    // cannot be read. With `refused`, how many were set aside.
    qsizetype unsentCount(QString *error = nullptr, qsizetype *refused = nullptr);

private:
    bool ensureOpen(QSqlError *error, QString *setAsideAs);
    // A connection that only reads, for a history that cannot be written.
    bool openReadOnly(QSqlError *error);
    bool openConnection(QSqlError *error);
    void closeConnection();
    bool prepareSchema(QSqlError *error);
    bool setAside(QString *setAsideAs, QSqlError *error);
    bool writeRuns(QSqlError *error);
    // ensureOpen and writeRuns, tried again while another program holds
    // the file in a way SQLite does not wait out, up to the busy timeout.
    bool openAndWrite(QSqlError *error, QString *setAsideAs);
    bool openForReading(QSqlError *error);
    // Runs `sql` with `values` on the runs to be sent, waiting out another
    // program's write.
    bool changeUnsent(const QString &sql, const QVariantList &values, QString *error);

    struct KeptRun
    {
        StoredRun run;
        bool toSend = false;
    };

    QString m_path;
    QString m_connection; // unique to this store
    bool m_open = false;
    bool m_failing = false;
    QList<KeptRun> m_keptBack;
    QString m_readOnlyReason;
    QString m_readOnlyConnection; // open while the history is read only
};
