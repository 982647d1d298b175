#pragma once

// The run on the main window. The run engine walks the test and keeps the
// score, a marker gives each verdict; this puts up on the question surface
// the question the engine says is up, hands the answer on OK, paints the
// verdict once it comes for one half-second pause, and then asks for the
// next question or ends the run. A retry of missed questions is the same run
// on another engine, over a temporary test.
//
// Every way a run ends comes to EndTest(), the one end of a run: past the
// last question, Stop Test, a picture that cannot be loaded, the window
// closed or the session ended mid-run. It takes the question down, says so
// (ended(), and the window goes back to editing), stores the run through
// ResultsCommands (which tells the window of the new last run), shows the
// summary unless the program is ending, and reports how storing and
// sending went.
//
// A lesson (the school's server hands the questions out and marks each
// answer) is the same run on the guest's engine and marker: a GuestRun,
// which keeps the run where lessons are kept and gives the summary's text.
// An answer the server could not mark yet is kept: the pause shows it in
// the kept colour with the note "Kept: it is marked when the server is
// back" (or the guest's own note: keptNote()), and the run goes on. While
// the guest's teacher holds the run (holdGuest) the question's controls
// take no input and the note says why; a guest with a time limit shows the
// time left under the note (showTimeLeft) and ends its run when it is up
// (stopGuest).
//
// The design's run steps, kept as the member functions' names:
//   NextQuestion, EndTest, WaitABit (Timer1, the half-second pause),
//   ShowDirect/ShowChoice/ShowLabels, MarkDirect/MarkChoice/MarkLabels,
//   HaltTest_Click (Stop Test), Command1_Click (OK).

#include "core/runengine.h"

#include <QObject>

#include <memory>

class AnswerMarker;
class QMainWindow;
class QTimer;
class QuestionSurface;
class ResultsCommands;
struct TestState;
struct Transcript;
namespace Retry {
class Run;
}

// A run of questions that are not the test's own: a lesson handed out
// through the school's server. It brings its own engine (over a temporary
// test) and marker, and ends its own way.
class GuestRun
{
public:
    virtual ~GuestRun() = default;
    virtual RunEngine &engine() = 0;
    virtual AnswerMarker *marker() = 0;
    // The run has ended (engine().transcript() holds it): keeps it, and
    // returns the summary's text. `summary` false: no summary is shown (the
    // program is ending), so nothing may be waited for.
    virtual QString ended(bool summary) = 0;
    // The summary has been closed (or was not shown): the run view holds
    // the guest no more.
    virtual void summaryClosed() { }
    // The note the pause shows with a kept verdict; empty for the run
    // view's own ("Kept: it is marked when the server is back").
    virtual QString keptNote() const { return {}; }
};

class RunView : public QObject
{
    Q_OBJECT

public:
    RunView(TestState &state, QuestionSurface &surface, ResultsCommands &results,
            QMainWindow &window);
    ~RunView() override;

    // Run Test: "Your name:" first when the settings ask for it (Cancel runs
    // nothing), then the first question up.
    void runTest();
    // Retry Missed Questions: runs the questions of `lastRun` that were not
    // fully right, in the order they were asked, from a temporary copy; the
    // test in memory and its file are not touched. Nothing happens without
    // a missed question.
    void retryMissed(const Transcript &lastRun);
    // Runs `guest` as Run Test runs the test: the same controls, pause,
    // Stop Test and summary. It must outlive the run (until its
    // summaryClosed()). Nothing happens while a run is under way.
    void runGuest(GuestRun *guest);
    // Ends the guest's run at once because its marker cannot go on (the
    // lesson was closed...): `reason` is said in a message, then the
    // summary. Nothing happens unless `guest`'s run is under way.
    void endGuest(GuestRun *guest, const QString &reason);
    // Ends the guest's run as Stop Test does (at once, or after the pause
    // or the verdict awaited), with its summary. Nothing happens unless
    // `guest`'s run is under way.
    void stopGuest(GuestRun *guest);
    // Holds the guest's run (`held`: the question's controls and OK take no
    // input, whatever question is up, and `note` shows under OK) or lets it
    // go on.
    void holdGuest(GuestRun *guest, bool held, const QString &note);
    // The time left, under the note; empty hides it. Hidden at the end of
    // every run.
    void showTimeLeft(const QString &text);
    // A guest's run (a lesson) is under way.
    bool runningGuest() const { return m_running && m_guest; }
    // The guest holds the run (holdGuest).
    bool guestHeld() const { return m_guestHeld; }

    // Stop Test: the run ends at once, or once the pause is over when chosen
    // during it or while a verdict is awaited (the mark counts).
    void HaltTest_Click();
    // The window is closed or the desktop session ends during a run: the
    // run ends at once as stopped (an answer whose verdict is still awaited
    // is not kept) and is stored, with no summary. `aloud`: trouble storing
    // it is told in a message; else (nobody is there to read it) only
    // logged.
    void endNow(bool aloud);

    // A run (or a retry) is under way.
    bool running() const { return m_running; }
    // The run under way (or the last one), as its engine walks it: the
    // test's, or during a retry the retry's.
    const RunEngine &engine() const;
    // A retry of missed questions is under way.
    bool retrying() const { return m_retry != nullptr && !m_guest; }
    // The pause is on: the verdict shows, the question's controls and OK
    // take no input.
    bool isPausing() const { return m_pausing; }
    // OK was pressed and the verdict has not yet come; the question's
    // controls and OK take no input meanwhile, as during the pause.
    bool awaitingVerdict() const;

    // The marker asked for each verdict; nullptr for this desk's own
    // marking. It must outlive the runs it marks.
    void setMarker(AnswerMarker *marker) { m_marker = marker; }
    // The pause's length: 500 ms. Tests that do not look at the pause may
    // shorten it.
    void setPauseLength(int milliseconds);

signals:
    // A run has begun: the window shows the running state's commands.
    void started();
    // The run has ended (its summary not yet shown): the window goes back to
    // the editing state.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RunEngine &run(); // the run under way: m_engine, the retry's or the guest's
    void startRun(); // Run Test, or a retry: the first question up
    void NextQuestion();
    void ShowQuestion(); // the engine's current question
    void Command1_Click();
    void WaitABit();
    void pauseOver(); // Timer1's tick
    void holdInput(bool hold);
    // The event filter is on while input is held, by the run or the guest.
    void filterInput();
    bool isPauseInput(QObject *watched, QEvent *event) const;

    // How a run ends: with its summary, or (the program ending) without.
    enum class Close { Summary, Quietly, Aloud };
    void EndTest(Close close = Close::Summary);

    void ShowDirect(const RunEngine::Shown &shown);
    void MarkDirect(const Verdict &verdict);
    void TakeDownDirect();
    void ShowChoice(const RunEngine::Shown &shown);
    void MarkChoice(const Verdict &verdict, int chosen);
    void TakeDownChoice();
    // False when the picture cannot be loaded.
    bool ShowLabels(const RunEngine::Shown &shown);
    void MarkLabels(const Verdict &verdict);
    void TakeDownLabels();
    // The kept note under OK, for a verdict kept on the desk (or hidden);
    // the guest's hold's note stands in for it while the guest holds.
    void showKeptNote(bool kept);
    // Unselects the first `count` options, gives them back the button-face
    // colour and hides them.
    void clearOptions(int count);

    TestState &m_state;
    QuestionSurface &m_surface;
    ResultsCommands &m_results;
    QMainWindow &m_window;
    RunEngine m_engine; // runs of the test
    std::unique_ptr<Retry::Run> m_retry; // during a retry only
    GuestRun *m_guest = nullptr; // during a guest's run only
    AnswerMarker *m_marker = nullptr;
    QTimer *Timer1 = nullptr;
    bool m_running = false;
    bool m_pausing = false;
    bool m_holding = false; // the question's input is held (awaited verdict, pause)
    bool m_stopRequested = false; // Stop Test chosen during the pause
    bool m_filtering = false; // the event filter is installed
    bool m_guestHeld = false; // the guest holds the run
    QString m_heldNote; // ... saying this
    bool m_keptShown = false; // the kept note is up for the pause
};
