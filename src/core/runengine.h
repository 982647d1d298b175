#pragma once

#include "core/answermarker.h"
#include "core/labelrecord.h"
#include "core/question.h"
#include "core/transcript.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct TestState;

// A run of the test, without a window: it walks the records of the item list
// from the front, puts up one question at a time, marks the answers and keeps
// the score, all in the shared TestState (RunPos, DirectAnswer, RightChoice,
// ChoicesShown, LabelAnswers, LabelsShown, Score), and keeps a transcript of
// what was asked and answered. The verdict on each answer comes from a
// marker (LocalMarker unless another is set), at once or later. The window
// shows what the engine has put up, passes the answer in, shows the verdict
// once it comes and the summary.
//
//     if (engine.start())            // Run Test
//         show(engine.current());    // else the run is over: the summary
//     ...
//     engine.submit(answer, [](const Verdict &v) { ... });   // OK
//     if (engine.next())
//         show(engine.current());
//     else
//         summary(engine.score(), engine.possible()), engine.summaryClosed();
//
// How the records are walked:
// - start() puts the end marker "|" after LastItem (when the list has room),
//   then the scan looks from slot 1 for the first slot that opens a record,
//   passing over every other slot; it ends the run at a "|" and after
//   LastItem.
// - A record is read whole before it is put up. A record that would reach
//   past LastItem, a multiple-choice count that is not a whole number from 1
//   to 12, and a labelling question of more than twelve labels are not
//   questions: the run ends there (Ending::Unreadable).
// - After a question is marked the run ends if its record ends at LastItem,
//   otherwise the scan goes on.
// - A mark that would take Score past 32767 is not added, and the run ends
//   after that question (Ending::ScoreLimit).
class RunEngine
{
public:
    // Why the run ended.
    enum class Ending {
        None, // not ended (or never started)
        Completed, // past the last question: its record ended at LastItem, or
                   // the scan met the end marker
        Stopped, // Stop Test: stop()
        Unreadable, // a record that cannot be asked (see above)
        ScoreLimit, // a mark would have taken Score past 32767
        Window, // the window could not put the question up: end(reason)
    };

    // What the taker answered.
    using Answer = GivenAnswer;

    // The question up, and what the window needs to show it.
    struct Shown
    {
        // As read from its record: kind, text, choices (the option captions,
        // "Right" left out) with rightChoice (-1 for none), picture path and
        // labels (texts as stored).
        Question question;
        int firstSlot = 0; // the slot of its marker
        int lastSlot = 0; // the slot of its record's last item
        // A labelling question: where each label's box (top, left) and line
        // (X1, Y1 at the box, X2, Y2 at the anchor) go, in pixels.
        QList<LabelRecord::Place> places;
    };

    explicit RunEngine(TestState &state);
    ~RunEngine();
    RunEngine(const RunEngine &) = delete;
    RunEngine &operator=(const RunEngine &) = delete;

    // The marker asked for each verdict from the next answer on; nullptr
    // for the local one. It must outlive the engine or be set back first.
    void setMarker(AnswerMarker *marker);

    // Run Test. Starts a run with RunPos at 0 and Score as it stands (a
    // loaded test brings its own), and empties the transcript. Returns true
    // when a question is up, false when the run ended at once (no question).
    bool start();

    // Between start() and the end of the run.
    bool running() const { return m_running; }
    // A question is up and not yet answered.
    bool asking() const { return m_running && !m_marked && !m_awaiting; }
    // The question up was answered and its verdict has not yet come.
    bool awaitingVerdict() const { return m_running && m_awaiting; }
    // The question up (or the last one put up, once the run has ended).
    const Shown &current() const { return m_current; }

    // Hands the answer to the question up to the marker. Once the verdict
    // comes, the marks gained are added to Score, the question, the answer
    // and the verdict are kept in the transcript, and `done` is called with
    // the verdict (before submit returns, with the local marker). A question
    // is answered once: submitting again while its verdict is awaited does
    // nothing, and once marked gives the same verdict. Without a question up
    // `done` gets an empty verdict. A verdict that comes after the run has
    // stopped or moved on is dropped, and `done` is not called.
    void submit(const Answer &answer, std::function<void(const Verdict &)> done);
    // submit() for a marker that answers at once (the local one): the
    // verdict, or an empty one while it is still awaited.
    Verdict mark(const Answer &answer);

    // On from the question up (marked or not): returns true when the next
    // question is up, false when the run has ended.
    bool next();

    // Stop Test: ends the run; the question up, if not yet marked (its
    // verdict awaited included), is not marked and not kept in the
    // transcript.
    void stop();
    // Ends the run because the window could not put the question up (its
    // picture cannot be loaded...); `reason` is kept as endReason().
    void end(const QString &reason);

    // The run has ended and its summary is due.
    bool ended() const { return m_ending != Ending::None; }
    // The run went to its end: ended, and not by Stop Test.
    bool finished() const { return ended() && m_ending != Ending::Stopped; }
    Ending ending() const { return m_ending; }
    // Why the run ended early, as a sentence: empty when it was completed or
    // stopped.
    QString endReason() const { return m_endReason; }

    // The marks for the summary: Score as it stands (kept once the run has
    // ended, until summaryClosed()), and Possible.
    qint16 score() const;
    qint16 possible() const;

    // Once the summary has been shown: Score back to 0, as the editing state
    // has it. (start() does this itself if it was left out.)
    void summaryClosed();

    // Every question marked in this run, in order, with the answers and the
    // verdicts; score, possible and finished are set when the run ends.
    const Transcript &transcript() const { return m_transcript; }

private:
    bool scan();
    MarkRequest request(const Answer &answer) const;
    void marked(const Answer &answer, Verdict verdict);
    bool putUp(int marker);
    void finish(Ending ending, const QString &reason = QString());
    int lastSlot() const;

    TestState &m_state;
    bool m_running = false;
    bool m_marked = false;
    bool m_awaiting = false;
    // Tells a verdict for this question of this run from a late one: moved
    // on by every question put up and every end of a run.
    quint64 m_asked = 0;
    // Cleared when the engine goes, for verdicts still on their way.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    AnswerMarker *m_marker = nullptr;
    bool m_scoreLimit = false;
    bool m_summaryDue = false;
    Ending m_ending = Ending::None;
    QString m_endReason;
    Shown m_current;
    Verdict m_verdict; // of the question up, once marked
    Transcript m_transcript;
};
