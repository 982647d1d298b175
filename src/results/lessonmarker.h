#pragma once

#include "core/answermarker.h"
#include "results/desklessons.h"
#include "results/lessonserver.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class LessonLink;

// A lesson's answers on their way to the school's server, which marks them:
// the marker of the lesson's run, and what sends the answers of an attempt
// that still wait once the run is over (or the desk was started again).
//
// Each answer is first kept in the desk's history (DeskLessons), then sent
// with its attempt and place as the key, so that an answer sent twice is
// stored once. The verdict is the server's. When the server cannot be
// reached, or does not answer within KeptAfterMs, the run is given a kept
// verdict (Verdict::kept) and goes on; the answers that wait are sent again,
// in order, when the server is back (the link says so, or every RetryMs),
// and each verdict that comes late is said by verdictCame. Once the attempt
// is to be handed in and nothing waits, the attempt is finished on the
// server, whose sums come back by handedIn.
//
// A lesson whose verdicts are shown only at the end (or the close) gives
// each answer a kept verdict once the server has it (lastWithheld()). While
// the teacher has paused the lesson the server takes no answer: the one
// sent waits, its verdict awaited, until setPaused(false) sends it again.
class LessonMarker : public QObject, public AnswerMarker
{
    Q_OBJECT

public:
    static constexpr int KeptAfterMs = 3000;
    static constexpr int RetryMs = 2000;

    LessonMarker(LessonLink &link, DeskLessons &history, const DeskLessons::Attempt &attempt,
                 QObject *parent = nullptr);
    ~LessonMarker() override;

    // The place in the lesson of the question a request is about (the run
    // knows which question is up) and the marks each place may gain.
    std::function<int(const MarkRequest &)> positionOf;
    void setMarks(const QHash<int, int> &marks) { m_marks = marks; }

    void mark(const MarkRequest &request, Done done) override;

    // Answers kept before (the history's, the desk having been started
    // again, in the order they were given) that still wait for the server:
    // they are sent first.
    void addWaiting(const QList<DeskLessons::Answer> &answers);
    // How many answers wait for the server's verdict.
    int waitingCount() const { return int(m_queue.size()); }
    // Tries to send what waits now.
    void sendWaiting();

    // The attempt is over on this desk (`finished`: it went to its end):
    // once nothing waits it is finished on the server.
    void handIn(bool finished);
    bool handedIn() const { return m_handedIn; }
    // The hand-in is asked for but not yet done (answers wait, or the
    // server could not be reached).
    bool handInDue() const { return m_handIn.has_value() && !m_handedIn; }

    const DeskLessons::Attempt &attempt() const { return m_attempt; }

    // The last verdict given to the run was kept because the server
    // withholds it for now (not because the server was away).
    bool lastWithheld() const { return m_lastWithheld; }
    // What the server said with the attempt's end.
    const LessonFinishNote &finishNote() const { return m_finishNote; }

    // The teacher's pause: nothing is sent while it lasts; at its end what
    // waits goes again.
    void setPaused(bool paused);
    bool paused() const { return m_paused; }

signals:
    // The server's verdict on the answer at `position`, once it comes (at
    // once or late).
    void verdictCame(int position, const Verdict &verdict);
    // The server refused the answer at `position` (the lesson was closed...),
    // saying why; it will not be marked.
    void refused(int position, const QString &reason);
    // The server has the attempt's end: its sums (-1 when it had ended the
    // attempt itself, the lesson being closed, and did not say them).
    void handedInDone(int score, int possible);
    // A hand-in was tried and failed for now (the server is away): it is
    // tried again with the answers that wait.
    void handInFailed(const QString &reason);
    // The server refused an answer because the lesson is paused: it waits.
    void pausedNow();
    // The server's seconds left with an answer it took (-1: no limit).
    void secondsLeftCame(int seconds);

private:
    void pump();
    void replied(int position, int result, const Verdict &verdict, const LessonAnswerNote &note,
                 const QString &error);
    // The answer just given gets a kept verdict, if it still has none.
    void keepPending();
    void tryHandIn();

    LessonLink &m_link;
    DeskLessons &m_history;
    DeskLessons::Attempt m_attempt;
    QHash<int, int> m_marks;
    QList<int> m_queue; // places waiting for a verdict, in order
    QHash<int, GivenAnswer> m_given;
    bool m_inFlight = false;
    // The answer of the question up, whose verdict the run waits for.
    struct Pending
    {
        int position = 0;
        Done done;
    };
    std::optional<Pending> m_pending;
    QTimer m_keptTimer;
    QTimer m_retryTimer;
    std::optional<bool> m_handIn; // asked for: finished or stopped
    bool m_handingIn = false;
    bool m_handedIn = false;
    bool m_lastWithheld = false;
    bool m_paused = false;
    LessonFinishNote m_finishNote;
};
