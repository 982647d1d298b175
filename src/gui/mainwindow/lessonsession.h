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

#include "core/lessonrun.h"
#include "gui/mainwindow/runview.h"
#include "results/desklessons.h"
#include "results/lessonserver.h"

#include <QHash>
#include <QObject>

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

    // `attempt` as the desk keeps it; `lesson` as the server gave it (empty
    // for an attempt whose run is over: only its waiting answers are sent);
    // `kept` the answers the desk kept of it before (taken up again).
    LessonSession(LessonLink &link, DeskLessons &history, ResultsCommands &results,
                  const TestState &state, const DeskLessons::Attempt &attempt,
                  const LessonAttempt &lesson, const QList<DeskLessons::Answer> &kept,
                  QObject *parent = nullptr);
    ~LessonSession() override;

    // Makes the temporary test, from the first question not yet answered
    // on; false with the reason when its pictures cannot be written.
    bool prepare(QString *error);
    // The place in the lesson of the first question the run asks.
    int firstPosition() const { return m_first; }
    int questionCount() const { return int(m_lesson.questions.size()); }

    // An attempt whose run is over: hands it in (`finished` as it ended)
    // once what waits has been sent.
    void handInLater(bool finished);

    const DeskLessons::Attempt &attempt() const { return m_attempt; }
    LessonMarker &lessonMarker() { return *m_marker; }
    // The run is over and the server has the attempt's end: nothing is left
    // to do.
    bool settled() const;
    // The run view is about to run it.
    void runStarts();
    // The run is on, or over with its summary not yet closed.
    bool running() const { return m_running; }

    // --- GuestRun ---
    RunEngine &engine() override;
    AnswerMarker *marker() override;
    QString ended(bool summary) override;
    void summaryClosed() override;

signals:
    // The server refused the answer to the question up (the lesson was
    // closed...): the run cannot go on.
    void refusedNow(const QString &reason);
    // settled() may have changed.
    void progressed();

private:
    void verdictCame(int position, const Verdict &verdict);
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
    int m_first = 1;
    int m_possible = 0;
    bool m_running = false;
    bool m_over = false; // the run has ended
    QString m_runUuid; // the run kept in the history
    QList<int> m_runPositions; // the places of the kept run's answers, in order
    int m_sumsScore = -1; // the server's sums, once the attempt is handed in
    int m_sumsPossible = -1;
};
