#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <memory>

class QWidget;
class ResultsStore;
class ResultsWindow;
struct TestState;
struct Transcript;

// What the main window's results commands work on: the results history,
// the last run (for Review Last Run... and Retry Missed Questions) and the
// Results window. Messages about the history are shown over `window`.
class ResultsCommands
{
    Q_DECLARE_TR_FUNCTIONS(ResultsCommands)

public:
    explicit ResultsCommands(QWidget *window);
    ~ResultsCommands();
    ResultsCommands(const ResultsCommands &) = delete;
    ResultsCommands &operator=(const ResultsCommands &) = delete;

    // The history, opened on first use.
    ResultsStore &store();

    // A run of the test in `state` has ended and its summary is closed: the
    // run goes into the history (a message, once, when it cannot) and is the
    // last run until the test changes. A retry of missed questions is kept
    // as one, under the test it came from.
    void runEnded(const Transcript &transcript, const TestState &state, bool retry);
    // The last run, while the test in `state` is as it was when the run
    // ended; else nullptr.
    const Transcript *lastRun(const TestState &state) const;
    // The test changed (New, Open): there is no last run any more.
    void forgetLastRun();

    // The Results window, read anew from the history; a history that was
    // damaged or cannot be read is reported first.
    ResultsWindow *resultsWindow();

private:
    // What identifies the test as it stands, to tell whether it changed.
    static QByteArray fingerprintOf(const TestState &state);
    void reportSetAside(const QString &setAsideAs);

    QWidget *m_window;
    std::unique_ptr<ResultsStore> m_store;
    std::unique_ptr<Transcript> m_lastRun;
    QByteArray m_lastRunTest; // the test's fingerprint when the run ended
    QPointer<ResultsWindow> m_resultsWindow;
};
