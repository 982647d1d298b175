#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "gui/results/resultssettings.h"

#include <memory>

class QWidget;
class ResultsSender;
class SettingsDialog;
class ResultsStore;
class ResultsWindow;
struct TestState;
struct Transcript;
struct Verdict;

// What the main window's results commands work on: the results history,
// the last run (for Review Last Run... and Retry Missed Questions) and the
// Results window. Messages about the history are shown over `window`.
class ResultsCommands : public QObject
{
    Q_OBJECT

public:
    explicit ResultsCommands(QWidget *window);
    ~ResultsCommands() override;
    ResultsCommands(const ResultsCommands &) = delete;
    ResultsCommands &operator=(const ResultsCommands &) = delete;

    // The history, opened on first use.
    ResultsStore &store();

    // A run of the test in `state` has ended: the run goes into the history
    // at once, before its summary is shown, so that nothing that ends the
    // program meanwhile loses it; it is the last run until the test changes.
    // A retry of missed questions is kept as one, under the test it came
    // from. A run that asked nothing (an empty test) is not kept.
    // Tells lastRunChanged().
    void runEnded(const Transcript &transcript, const TestState &state, bool retry);
    // A lesson's run has ended (the school's server marked it; its answers
    // hold no right answer): kept in the history at once, as `pupil`'s, not
    // to be sent (the server has it already); it is the last run, shown
    // without right answers and with no retry, until the test changes.
    // Returns the UUID it is kept under ("" when nothing was answered).
    QString lessonEnded(const Transcript &transcript, const TestState &state, const QString &title,
                        const QString &pupil, qint64 lessonId);
    // The server's verdict came late for the answer at `index` (0 first) of
    // the lesson's run kept under `uuid`: the last run shows it, if it is
    // that run. (The history has it already.)
    void lessonVerdictCame(const QString &uuid, int index, const Verdict &verdict);
    // The last run was a lesson's.
    bool lastRunIsLesson() const { return m_lastRun && m_lastRunLesson; }
    // What storing the last run had to say (a history set aside, or one that
    // cannot be written: that once), as messages over the window (`aloud`)
    // or only in the log; nothing when all went well. Then sends what
    // waits. Called once the summary is closed.
    void reportStoring(bool aloud = true);
    // The last run, while the test in `state` is as it was when the run
    // ended; else nullptr.
    const Transcript *lastRun(const TestState &state) const;
    // The test changed (New, Open): there is no last run any more. Tells
    // lastRunChanged().
    void forgetLastRun();

    // The Results window, read anew from the history; a history that was
    // damaged or cannot be read is reported first.
    ResultsWindow *resultsWindow();

    // Before Run Test: with the setting on, asks "Your name:" (the last
    // name typed filled in); false when that is cancelled, and the run is
    // not to start. Without it, true at once.
    bool askPupil();
    // Whose runs are stored now, and whose the last run was.
    QString pupil() const { return m_pupil; }
    QString lastRunPupil() const { return m_lastRunPupil; }

    const ResultsSettings &settings() const { return m_settings; }
    // Keeps new settings, and sends what waits if a server is now set.
    void setSettings(const ResultsSettings &settings);
    // How many runs wait for the school's server and why the last try
    // failed, and the runs it refused with its reasons; "" when no server is
    // set and none wait.
    QString sendingStatus();
    // Runs wait and a server is set: Send Now has something to do.
    bool canSendNow();
    // Runs the server refused are kept: Keep on This Desk Only has
    // something to do.
    bool hasRefusedRuns();
    // Sends the runs that wait, on the sender's thread, when a server is
    // set: at start, after each run, after the settings change, on Send Now,
    // and on the sender's own timer while the server is away.
    void sendWaiting();
    // A sending is asked for or under way.
    bool sending() const;
    // The runs the server refused stay on this desk only, and are no longer
    // reported.
    void keepRefusedOnDesk();
    // The Settings dialog shows the sending as it goes, and its Send Now and
    // Keep on This Desk Only act here.
    void attach(SettingsDialog &dialog);

signals:
    // The last run changed: a run ended and was kept, or there is none now.
    void lastRunChanged();

private:
    // What identifies the test as it stands, to tell whether it changed.
    static QByteArray fingerprintOf(const TestState &state);
    void reportSetAside(const QString &setAsideAs, bool aloud = true);
    // The Results window and the Settings dialog show the sending anew.
    void showSending();

    QWidget *m_window;
    std::unique_ptr<ResultsStore> m_store;
    std::unique_ptr<Transcript> m_lastRun;
    QByteArray m_lastRunTest; // the test's fingerprint when the run ended
    bool m_lastRunLesson = false; // the last run was a lesson's
    QString m_lastRunUuid; // ... kept under this UUID
    QPointer<ResultsWindow> m_resultsWindow;
    QString m_setAside; // by the last store, still to be reported
    QString m_notStored; // likewise
    ResultsSettings m_settings;
    QString m_pupil;
    QString m_lastRunPupil;
    std::unique_ptr<ResultsSender> m_sender;
    QString m_sendError; // why the last try to send failed; "" when it did not
    QString m_notPermitted; // the server's login may not store runs: what to say
    bool m_toldNotPermitted = false; // said once a session, in a box
    QPointer<SettingsDialog> m_settingsDialog;
};
