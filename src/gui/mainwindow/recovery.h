#pragma once

#include "core/safefile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

struct TestState;

// Unsaved work kept safe from a crash, a power cut or a logout, as editors
// do: a few seconds after the test changes, it is written to a recovery file
// in the program's data folder (through the safe writer); once it is saved,
// or the changes are let go, the file goes. At the next start the window
// offers what it finds.
//
// Each copy of the program keeps its own file, "recovery-<id>.tst", and holds
// a lock beside it ("recovery-<id>.tst.lock", a QLockFile) for as long as it
// runs. A file whose lock nobody holds was left by a copy that is gone: only
// such files are offered, and a copy never removes another live copy's file.
// The file keeps the test's full path and how its file on disk was when the
// work was based on it, so that restored work is saved where it came from,
// and a save over a file changed since still asks.
class RecoveryFile : public QObject
{
    Q_OBJECT

public:
    // What a copy of the program that is gone left behind.
    struct Found
    {
        QString path; // the recovery file
        QDateTime written; // local time
        QByteArray test; // the test's bytes, as a .tst file holds them
        bool hasFile = false;
        QString filePath; // the test's file, a full path (older files: as it was kept)
        SafeFile::Stamp disk; // that file as the work knew it (older files: none)
        std::shared_ptr<QLockFile> lock; // held while this is offered
    };

    // `diskStamp` is how the test's file stood when last read or written,
    // kept with the work.
    RecoveryFile(const TestState &state, const SafeFile::Stamp &diskStamp,
                 QObject *parent = nullptr);
    ~RecoveryFile() override;

    // The folder of the recovery files: the program's data folder.
    static QString folder();
    // This copy's own recovery file.
    QString path() const { return m_path; }
    // The recovery files of copies no longer running, newest first, each
    // locked by this copy while its Found lives, so that two copies starting
    // at once do not both offer it. Files that cannot be read are left out.
    static QList<Found> findLeft();
    // Removes a found file (restored elsewhere, or let go).
    static void remove(const Found &found);

    // Starts watching the test: from now on its changes are kept.
    void start();
    // Writes the test now if it has changes not kept yet (before the program
    // is ended by a signal or the desktop's session end). True when the file
    // holds the work.
    bool keepNow();
    // Removes this copy's file (closed normally, nothing unsaved to keep).
    void discard();

signals:
    // The file could not be written: said once, until a write works again.
    void cannotKeep(const QString &reason);

private:
    bool check();

    const TestState &m_state;
    const SafeFile::Stamp &m_diskStamp;
    QString m_path;
    QLockFile m_lock;
    QTimer m_timer;
    QByteArray m_kept; // what the file holds, as last written here
    bool m_troubleSaid = false;
};
