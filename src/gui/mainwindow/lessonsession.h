#pragma once

// One pupil's attempt at a lesson on this desk: the lesson's run on the main
// window (a GuestRun of the run view) and, once the run is over, what is
// still to reach the school's server.
//
// The questions come from the server as a pupil sees them, without any
// right answer; they are put into a temporary test (LessonRun) whose
// labelling pictures are written to a private temporary folder, removed
// once the run is over. Each answer goes through the LessonMarker: kept in
// the desk's history, then marked by the server (or kept until it is back).
// When the run ends it is kept in the results history as the lesson's run,
// never queued for sending (the server has every answer), and the attempt is
// handed in; the summary gives the server's sums, with a line on the
// answers that still wait.
//
// The questions come in the pupil's own order, each with its place in the
// lesson (the key of every answer) and its choices as the pupil is shown
// them. The lesson's exam settings as the desk keeps them:
// - a time limit: the time left counts down from the server's seconds
//   left (set again by each answer and each look at the attempt's state),
//   on a monotonic clock; at the limit the run ends, handed in as stopped;
// - verdicts shown at the end or at the close: each answer is "kept", the
//   summary gives the server's sums at the end (or says the answers are
//   handed in), and the verdicts come into the run kept once they may be
//   shown;
// - the teacher's pause: the run takes no answer until the resume, and its
//   time stands.
// The attempt's state is read every StateEveryMs while the run is on (and
// while verdicts are still to come), and whenever the desk hears of the
// lesson (readState).

#include "core/lessonrun.h"
#include "gui/mainwindow/runview.h"
#include "results/desklessons.h"
#include "results/lessonserver.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

class LessonLink;
class LessonMarker;
class QTemporaryDir;
class ResultsCommands;
struct TestState;

class LessonSession : public QObject, public GuestRun
{
    Q_OBJECT

public:
    // How long the end of a run waits for the server's sums before the
    // summary shows what the verdicts add up to.
    static constexpr int SumsWaitMs = 5000;
    // How often the attempt's state is read while the lesson is under way.
    static constexpr int StateEveryMs = 3000;

    // `attempt` as the desk keeps it; `lesson` as the server gave it (empty
    // for an attempt whose run is over: only its waiting answers are sent);
    // `kept` the answers the desk kept of it before (taken up again).
    LessonSession(LessonLink &link, DeskLessons &history, ResultsCommands &results,
                  const TestState &state, const DeskLessons::Attempt &attempt,
                  const LessonAttempt &lesson, const QList<DeskLessons::Answer> &kept,
                  QObject *parent = nullptr);
    ~LessonSession() override;

    // Makes the temporary test, from the question after the last one
    // answered on; false with the reason when its pictures cannot be
    // written.
    bool prepare(QString *error);
    // Where in the pupil's order the run begins: 0 for the first question.
    int firstIndex() const { return m_firstIndex; }
    int questionCount() const { return int(m_lesson.questions.size()); }

    // An attempt whose run is over: hands it in (`finished` as it ended)
    // once what waits has been sent.
    void handInLater(bool finished);
    // An attempt handed in whose verdicts the server withheld: puts them
    // into the run kept once the server shows them (the lesson closed).
    void verdictsLater();

    const DeskLessons::Attempt &attempt() const { return m_attempt; }
    LessonMarker &lessonMarker() { return *m_marker; }
    // The run is over and the server has the attempt's end: nothing is left
    // to do.
    bool settled() const;
    // The run view is about to run it.
    void runStarts();
    // The run view runs it: the time left shows, and a pause the lesson is
    // in holds it.
    void begin();
    // Reads the attempt's state from the server (the desk heard of the
    // lesson).
    void readState();
    // The run is on, or over with its summary not yet closed.
    bool running() const { return m_running; }

    // --- GuestRun ---
    RunEngine &engine() override;
    AnswerMarker *marker() override;
    QString ended(bool summary) override;
    void summaryClosed() override;
    QString keptNote() const override;

signals:
    // The server refused the answer to the question up (the lesson was
    // closed...): the run cannot go on.
    void refusedNow(const QString &reason);
    // settled() may have changed.
    void progressed();
    // The time left to show (empty: none).
    void timeLeftChanged(const QString &text);
    // The teacher paused the lesson (`held`, with the note to show) or
    // resumed it.
    void heldChanged(bool held, const QString &note);
    // The run ends here with its summary: the time is up, or the lesson
    // was closed.
    void stopNow();
    // A look for the verdicts the server withheld is over.
    void verdictsFetched();

private:
    void verdictCame(int position, const Verdict &verdict);
    void stateCame(const LessonAttemptState &state);
    void setPaused(bool paused);
    // The server's seconds left: the clock counts down from them.
    void setSecondsLeft(int seconds);
    int msLeft() const;
    void tickClock();
    // The verdicts the server withheld, once it shows them.
    void fetchVerdicts();
    bool mayFetch() const;
    // The run so far: what was answered before it was taken up again, then
    // what this run asked, each with its latest verdict; `positions` gets
    // the place of each in the lesson.
    Transcript transcript(QList<int> *positions) const;

    LessonLink &m_link;
    DeskLessons &m_history;
    ResultsCommands &m_results;
    const TestState &m_state;
    DeskLessons::Attempt m_attempt;
    LessonAttempt m_lesson;
    QList<DeskLessons::Answer> m_kept;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<LessonRun> m_run;
    std::unique_ptr<LessonMarker> m_marker;
    QHash<int, Verdict> m_verdicts; // the server's, by place
    QHash<int, int> m_marks; // what each place may gain
    QHash<int, QString> m_picturePaths; // by place
    int m_firstIndex = 0;
    int m_possible = 0;
    // The time limit's clock.
    bool m_timed = false;
    QDeadlineTimer m_deadline;
    int m_frozenMs = 0; // the time left while paused
    QTimer m_clock;
    QElapsedTimer m_lastShown;
    QString m_timeShown;
    QTimer m_stateTimer;
    bool m_readingState = false;
    bool m_paused = false;
    bool m_closed = false; // the lesson, as last read
    bool m_timeUp = false;
    bool m_verdictsDue = false; // withheld verdicts to put into the run kept
    bool m_fetching = false;
    bool m_fetchOnly = false; // verdictsLater()
    bool m_running = false;
    bool m_over = false; // the run has ended
    QString m_runUuid; // the run kept in the history
    QList<int> m_runPositions; // the places of the kept run's answers, in order
    int m_sumsScore = -1; // the server's sums, once the attempt is handed in
    int m_sumsPossible = -1;
};
