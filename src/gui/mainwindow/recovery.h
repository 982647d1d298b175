#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

struct TestState;

// Unsaved work kept safe from a crash, a power cut or a logout, as editors
// do: a few seconds after the test changes, it is written to a recovery file
// in the program's data folder (through the safe writer); once it is saved,
// or the changes are let go, the file goes. At the next start the window
// offers what it finds.
class RecoveryFile : public QObject
{
    Q_OBJECT

public:
    // What an earlier run of the program left behind.
    struct Found
    {
        QDateTime written; // local time
        QByteArray test; // the test's bytes, as a .tst file holds them
        bool hasFile = false;
        QString filePath;
    };

    explicit RecoveryFile(const TestState &state, QObject *parent = nullptr);

    // The recovery file's place: "recovery.tst" in the data folder.
    static QString path();
    // What is there, if anything readable.
    static std::optional<Found> find();
    static void remove();

    // Starts watching the test: from now on its changes are kept.
    void start();
    // Writes the test now if it has changes not kept yet (before the program
    // is ended by a signal or the desktop's session end).
    void keepNow();
    // Removes the file if this window wrote it (closed normally, nothing
    // unsaved left to keep).
    void discard();

private:
    void check();

    const TestState &m_state;
    QTimer m_timer;
    QByteArray m_kept; // what the file holds, as last written here
};
