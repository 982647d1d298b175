/*
 * Carries one attempt from the server's questions to the sums in the summary. The constructor
 * gathers earlier verdicts, prepare() builds the run from what is left, and runStarts() and
 * begin() set it going. While it runs, the marker's signals and the state reads feed two shared
 * stores, the verdicts by place and the clock's deadline. ended() stores the run, hands the
 * attempt in and may wait a moment for the server. Withheld verdicts are fetched afterwards, so a
 * session can outlive its run until settled() holds. Replies arrive asynchronously, and the flags
 * m_running, m_over, m_paused and m_verdictsDue decide what each may still change.
 */
#include "gui/mainwindow/lessonsession.h"

#include "core/safefile.h"
#include "core/summary.h"
#include "gui/results/resultscommands.h"
#include "results/lessonlink.h"
#include "results/lessonmarker.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

LessonSession::LessonSession(LessonLink &link, DeskLessons &history, ResultsCommands &results,
                             const TestState &state, const DeskLessons::Attempt &attempt,
                             const LessonAttempt &lesson, const QList<DeskLessons::Answer> &kept,
                             QObject *parent)
    : QObject(parent),
      m_link(link),
      m_history(history),
      m_results(results),
      m_state(state),
      m_attempt(attempt),
      m_lesson(lesson),
      m_kept(kept),
      m_marker(std::make_unique<LessonMarker>(link, history, attempt))
{
    // The total covers the whole lesson, also the questions answered before this run: questions of
    // 2, 3 and 5 marks give 10 wherever the run begins.
    for (const LessonQuestion &question : std::as_const(m_lesson.questions)) {
        m_marks.insert(question.position, question.marks);
        m_possible += question.marks;
    }
    m_marker->setMarks(m_marks);
    // Lets the marker key an answer by its place in the lesson. It reads the run at the time of
    // the call, and gives 0 before prepare() and after summaryClosed(), when there is no run.
    m_marker->positionOf = [this](const MarkRequest &) {
        return m_run ? m_run->currentPosition() : 0;
    };
    m_marker->addWaiting(m_kept);

    // What was marked before: on the server, and as the desk kept it.
    for (const DeskLessons::Answer &answer : std::as_const(m_kept)) {
        // These answers have no verdict yet. Without an entry in m_verdicts, transcript() shows
        // them as kept rather than as gaining nothing.
        if (answer.marking == DeskLessons::Marking::Waiting
            || answer.marking == DeskLessons::Marking::Withheld)
            continue;
        Verdict verdict;
        verdict.partsRight = answer.partsRight;
        verdict.gained = answer.gained;
        verdict.possible = answer.marks;
        m_verdicts.insert(answer.position, verdict);
    }
    // Inserted after the desk's own, so where both know a place the server's verdict replaces the
    // desk's. A withheld answer is passed over and leaves the desk's entry as it was.
    for (const LessonAnswerState &answered : std::as_const(m_lesson.answered)) {
        if (answered.withheld)
            continue;
        Verdict verdict;
        verdict.partsRight = answered.partsRight;
        verdict.gained = answered.gained;
        verdict.possible = answered.marks;
        m_verdicts.insert(answered.position, verdict);
    }

    connect(m_marker.get(), &LessonMarker::verdictCame, this, &LessonSession::verdictCame);
    // The refused place gets a verdict with just its possible marks set, so it no longer counts as
    // kept. The run is stopped only when the refused answer belongs to the question showing and
    // the engine still waits for it; a refusal for an earlier question changes the verdict alone.
    connect(m_marker.get(), &LessonMarker::refused, this,
            [this](int position, const QString &reason) {
                Verdict none;
                none.possible = m_marks.value(position);
                m_verdicts.insert(position, none);
                if (m_running && !m_over && m_run && m_run->currentPosition() == position
                    && m_run->engine().awaitingVerdict())
                    emit refusedNow(reason);
                emit progressed();
            });
    // m_sumsScore stays at -1 until the sums are known, and ended() and fetchVerdicts() test for
    // that. Verdicts that became due with the hand-in are fetched at once instead of at the next
    // state read.
    connect(m_marker.get(), &LessonMarker::handedInDone, this, [this](int score, int possible) {
        m_sumsScore = score;
        m_sumsPossible = possible;
        if (m_verdictsDue && mayFetch())
            fetchVerdicts();
        emit progressed();
    });
    // During a pause the time shown is m_frozenMs, so seconds that come with an answer must not
    // set the deadline or start the clock.
    connect(m_marker.get(), &LessonMarker::secondsLeftCame, this, [this](int seconds) {
        if (!m_paused)
            setSecondsLeft(seconds);
    });
    // The signal brings no seconds. The run is held at once, and the state read that follows
    // supplies the time to freeze at.
    connect(m_marker.get(), &LessonMarker::pausedNow, this, [this] {
        setPaused(true);
        readState();
    });

    // Single shot, because tickClock() works out each next interval itself to meet the change of
    // the second. A repeating timer would drift away from the server's seconds.
    m_clock.setSingleShot(true);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &LessonSession::tickClock);
    m_stateTimer.setInterval(StateEveryMs);
    connect(&m_stateTimer, &QTimer::timeout, this, &LessonSession::readState);
}

LessonSession::~LessonSession() = default;

// Must succeed before engine() is used, since m_run is made only in its last step. A false return
// therefore leaves no run behind.
bool LessonSession::prepare(QString *error)
{
    // The desk keeps every answer before the next question shows: it is at
    // least as far on as the server.
    // The run goes on after the last question answered, in the pupil's
    // order.
    QSet<int> answered;
    // Places from both lists are joined, as either side may know of an answer the other does not
    // list.
    for (const DeskLessons::Answer &answer : std::as_const(m_kept))
        answered.insert(answer.position);
    for (const LessonAnswerState &state : std::as_const(m_lesson.answered))
        answered.insert(state.position);
    m_firstIndex = 0;
    // The last match wins. With the first and third of five questions answered, m_firstIndex goes
    // to 1 and then 3, so the run begins at the fourth and the unanswered second is not asked
    // again. With the last question answered it equals the question count, and the run has no
    // entries.
    for (qsizetype i = 0; i < m_lesson.questions.size(); ++i) {
        if (answered.contains(m_lesson.questions[i].position))
            m_firstIndex = int(i) + 1;
    }

    m_pictures = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                 + QStringLiteral("/quizmo-lesson-XXXXXX"));
    if (!m_pictures->isValid()) {
        *error = m_pictures->errorString();
        return false;
    }
    QList<LessonRun::Entry> entries;
    int earlier = 0;
    for (qsizetype i = 0; i < m_lesson.questions.size(); ++i) {
        const LessonQuestion &asked = m_lesson.questions[i];
        // Questions before the start are not asked again, but their gains go into the run as its
        // earlier score. No pictures are written for them.
        if (i < m_firstIndex) {
            earlier += m_verdicts.value(asked.position).gained;
            continue;
        }
        LessonRun::Entry entry { asked.position, LessonRun::withoutAnswers(asked.question) };
        if (asked.question.kind == QuestionKind::Labelling && !asked.picture.isEmpty()) {
            // Its own folder for each question: the picture keeps the name
            // it was handed out with, which the results show.
            QString name = QFileInfo(asked.pictureName).fileName();
            if (name.isEmpty())
                name = QStringLiteral("picture");
            const QString folder = m_pictures->filePath(QString::number(asked.position));
            const QString path = folder + QLatin1Char('/') + name;
            if (!QDir().mkpath(folder) || !SafeFile::write(path, asked.picture, error))
                return false;
            entry.question.picturePath = path;
            m_picturePaths.insert(asked.position, path);
        }
        entries << entry;
    }
    m_run = std::make_unique<LessonRun>(entries, m_possible, earlier);
    return true;
}

// For a session that never runs here: m_running stays false, so settled() turns true as soon as
// the marker has the attempt handed in.
void LessonSession::handInLater(bool finished)
{
    m_over = true;
    m_marker->handIn(finished);
}

// The first fetch goes out without asking mayFetch(), because m_closed is known only after a state
// read. If verdicts are still withheld, the timer keeps reading the state until stateCame() sees
// the lesson closed and fetches again.
void LessonSession::verdictsLater()
{
    m_over = true;
    m_fetchOnly = true;
    m_verdictsDue = true;
    m_stateTimer.start();
    fetchVerdicts();
}

// A run whose summary is still open is not settled, even when handed in, and neither is one with
// withheld verdicts to come. A session made only for verdicts needs no hand-in of its own.
bool LessonSession::settled() const
{
    return !m_running && (m_marker->handedIn() || m_fetchOnly) && !m_verdictsDue;
}

// Comes before begin(): tickClock() and readState() do nothing for a run that is not marked as
// running.
void LessonSession::runStarts()
{
    m_running = true;
    m_over = false;
}

void LessonSession::begin()
{
    if (m_over)
        return;
    // Timed by the lesson's limit; the seconds left are the server's.
    m_timed = m_lesson.settings.timeLimitSeconds > 0 && m_lesson.secondsLeft >= 0;
    // The frozen time is stored before the pause is announced, so that msLeft() already gives it.
    // The call to setSecondsLeft() below is needed in a pause too: it starts the clock whose first
    // tick shows the frozen time.
    if (m_lesson.paused) {
        m_frozenMs = std::max(0, m_lesson.secondsLeft) * 1000;
        setPaused(true);
    }
    setSecondsLeft(m_lesson.secondsLeft);
    m_stateTimer.start();
}

// One request at a time; a call during a read is dropped. A failed read changes nothing, and the
// next timer interval tries again.
void LessonSession::readState()
{
    if (m_readingState || !(m_running || m_verdictsDue))
        return;
    m_readingState = true;
    // The reply may come after the session is gone. The guarded pointer turns null then, where a
    // captured this would dangle.
    const QPointer<LessonSession> self(this);
    m_link.state(
        m_attempt.attemptId, m_attempt.secret,
        [self](LessonLink::Result result, const LessonAttemptState &state, const QString &) {
            if (!self)
                return;
            self->m_readingState = false;
            if (result == LessonLink::Result::Done)
                self->stateCame(state);
        });
}

// While the run is on, the state stops, holds or re-times it. Once it is over, the state matters
// only for the lesson's close, which may release withheld verdicts.
void LessonSession::stateCame(const LessonAttemptState &state)
{
    m_closed = state.closed;
    if (m_running && !m_over) {
        if (state.closed || state.ended) {
            // The teacher closed the lesson (which hands every attempt
            // in): the run ends here.
            m_timeUp = m_timeUp || state.timeUp;
            m_clock.stop();
            emit stopNow();
            return;
        }
        // setPaused() returns early when the pause is already known, so tickClock() is called here
        // to show the time just read.
        if (state.paused) {
            m_frozenMs = std::max(0, state.secondsLeft) * 1000;
            setPaused(true);
            tickClock();
        } else {
            setPaused(false);
            setSecondsLeft(state.secondsLeft);
        }
        return;
    }
    if (m_over && m_verdictsDue && mayFetch())
        fetchVerdicts();
}

// Acts only on a change, so the state reads that repeat a pause every few seconds do not announce
// it again.
void LessonSession::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    // The answer refused during the pause goes again at its end.
    m_marker->setPaused(paused);
    emit heldChanged(paused, paused ? tr("The teacher has paused the lesson.") : QString());
}

// A negative number means no time is known and leaves the clock alone. The seconds become a fixed
// deadline, so late timer ticks cannot add up to extra time.
void LessonSession::setSecondsLeft(int seconds)
{
    if (seconds < 0 || m_over || m_lesson.settings.timeLimitSeconds <= 0)
        return;
    m_timed = true;
    m_deadline = QDeadlineTimer(qint64(seconds) * 1000, Qt::PreciseTimer);
    // Shown at most once a second.
    const qint64 since = m_lastShown.isValid() ? m_lastShown.elapsed() : 1000;
    // Restarts any pending tick. If the time last changed 300 ms ago, the next tick comes in 700
    // ms; after 1500 ms, or when nothing was shown yet, it comes at once.
    m_clock.start(int(std::clamp<qint64>(1000 - since, 0, 1000)));
}

// The upper bound is 172800000 ms, two days, which keeps the 64-bit remaining time within an int.
int LessonSession::msLeft() const
{
    if (m_paused)
        return m_frozenMs;
    return int(std::clamp<qint64>(m_deadline.remainingTime(), 0, qint64(86400) * 2000));
}

// Shows the time left and arms the next tick, or ends the run at zero. Each path that returns
// early leaves the clock stopped until setSecondsLeft() or a state read sets it going.
void LessonSession::tickClock()
{
    if (!m_timed || !m_running || m_over)
        return;
    const int ms = msLeft();
    // Rounded up, so 0:00 shows only when no time is left. With 4200 ms left, 5199 / 1000 shows 5
    // seconds, and the next tick is set for 4200 - 4000 = 200 ms, when the display falls to 4.
    const int seconds = (ms + 999) / 1000;
    // From an hour on the hours are shown too: 3725 seconds give 1:02:05, and 125 seconds give
    // 2:05.
    const QString clock = seconds >= 3600
        ? QStringLiteral("%1:%2:%3")
              .arg(seconds / 3600)
              .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
              .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        : QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const QString text = tr("Time left: %1").arg(clock);
    // m_lastShown restarts only when the text changes, as setSecondsLeft() measures its one second
    // from the last visible change.
    if (text != m_timeShown) {
        m_timeShown = text;
        m_lastShown.start();
        emit timeLeftChanged(text);
    }
    if (m_paused)
        return; // the clock stands until the resume
    // No further tick is armed. m_timeUp is set before the signal because ended() reads it for the
    // summary's line.
    if (ms <= 0) {
        // Handed in as it stands: the questions not reached gain nothing.
        m_timeUp = true;
        emit stopNow();
        return;
    }
    // Next when the seconds shown go down.
    m_clock.start(std::max(1, ms - (seconds - 1) * 1000));
}

QString LessonSession::keptNote() const
{
    return m_marker->lastWithheld() ? tr("Answer kept") : QString();
}

bool LessonSession::mayFetch() const
{
    // At the end: once the server has the attempt's end. At the close:
    // once the lesson is closed.
    if (m_fetchOnly)
        return m_closed;
    if (!m_marker->handedIn())
        return false;
    return !m_marker->finishNote().withheld || m_closed;
}

// Uses the link's resume call for its list of answers with their verdicts; the run itself is not
// taken up again. One fetch at a time. If it fails, or some verdict is still withheld,
// m_verdictsDue stays set and a later state read can try again.
void LessonSession::fetchVerdicts()
{
    if (m_fetching)
        return;
    m_fetching = true;
    const QPointer<LessonSession> self(this);
    m_link.resume(m_attempt.attemptId, m_attempt.secret,
                  [self](LessonLink::Result result, const LessonAttempt &lesson, const QString &) {
                      if (!self)
                          return;
                      self->m_fetching = false;
                      if (result == LessonLink::Result::Done) {
                          bool withheld = false;
                          QString error;
                          for (const LessonAnswerState &answered : lesson.answered) {
                              if (answered.withheld) {
                                  withheld = true;
                                  continue;
                              }
                              Verdict verdict;
                              verdict.partsRight = answered.partsRight;
                              verdict.gained = answered.gained;
                              verdict.possible = answered.marks;
                              // The history is marked first, then verdictCame() updates the
                              // verdicts in memory and the stored run.
                              self->m_history.mark(self->m_attempt.id, answered.position,
                                                   DeskLessons::Marking::Marked, verdict, &error);
                              self->verdictCame(answered.position, verdict);
                          }
                          // Only a reply with nothing withheld ends the polling; verdicts from a
                          // partial reply are kept all the same.
                          if (!withheld) {
                              self->m_verdictsDue = false;
                              self->m_stateTimer.stop();
                              if (self->m_sumsScore < 0) {
                                  // Handed in before the sums could be said:
                                  // they are the verdicts'.
                                  int score = 0;
                                  for (const Verdict &verdict : std::as_const(self->m_verdicts))
                                      score += verdict.gained;
                                  int possible = self->m_possible;
                                  // A session made only for verdicts starts with an empty lesson,
                                  // so m_possible is 0 and the marks come from the reply's
                                  // questions: 2, 3 and 5 give 10.
                                  if (self->m_fetchOnly) {
                                      for (const LessonQuestion &asked : lesson.questions)
                                          possible += asked.marks;
                                  }
                                  self->m_sumsScore = score;
                                  self->m_sumsPossible = possible;
                                  self->m_history.handIn(self->m_attempt.id, score, possible,
                                                         &error);
                              }
                          }
                      }
                      // Sent after a failed fetch as well, since ended() may be waiting in an
                      // event loop for it.
                      emit self->verdictsFetched();
                      emit self->progressed();
                  });
}

// Valid only between a successful prepare() and summaryClosed(), which deletes the run the
// reference points into.
RunEngine &LessonSession::engine()
{
    return m_run->engine();
}

AnswerMarker *LessonSession::marker()
{
    return m_marker.get();
}

// An entry and its place are appended together, so an index in `positions` is also the entry's
// index in the transcript. verdictCame() relies on that match. `positions` must not be null.
Transcript LessonSession::transcript(QList<int> *positions) const
{
    Transcript transcript;
    // What was answered before the run was taken up again.
    for (qsizetype i = 0; i < m_lesson.questions.size() && i < m_firstIndex; ++i) {
        const LessonQuestion &asked = m_lesson.questions[i];
        const auto kept = std::find_if(m_kept.cbegin(), m_kept.cend(),
                                       [&asked](const DeskLessons::Answer &answer) {
                                           return answer.position == asked.position;
                                       });
        // A question passed over, with no answer kept and no verdict, is left out.
        if (kept == m_kept.cend() && !m_verdicts.contains(asked.position))
            continue;
        TranscriptEntry entry;
        entry.question = LessonRun::withoutAnswers(asked.question);
        if (entry.question.kind == QuestionKind::Labelling)
            entry.question.picturePath = asked.pictureName;
        // An answer known only from the server has a verdict but no answer text here, so its
        // fields stay empty.
        if (kept != m_kept.cend()) {
            entry.answers = kept->answers;
            entry.chosen = kept->chosen;
        }
        if (m_verdicts.contains(asked.position)) {
            entry.verdict = m_verdicts.value(asked.position);
        } else {
            entry.verdict.kept = true;
            entry.verdict.possible = asked.marks;
        }
        transcript.entries << entry;
        *positions << asked.position;
    }
    // What this run asked.
    if (m_run) {
        for (TranscriptEntry entry : m_run->engine().transcript().entries) {
            const int position = m_run->positionAt(entry.firstSlot);
            // The engine's entry may still say kept; a verdict that came since replaces it.
            if (m_verdicts.contains(position))
                entry.verdict = m_verdicts.value(position);
            transcript.entries << entry;
            *positions << position;
        }
        transcript.finished = m_run->engine().finished();
    }
    // Kept answers count as 0 until marked: gains of 2 and 3 with one kept answer between them
    // make 5.
    int score = 0;
    for (const TranscriptEntry &entry : std::as_const(transcript.entries))
        score += entry.verdict.kept ? 0 : entry.verdict.gained;
    // The transcript holds 16-bit sums. A total of 40000 is capped at 32767 instead of wrapping to
    // a negative number.
    transcript.score = qint16(std::clamp(score, 0, 32767));
    transcript.possible = qint16(std::clamp(m_possible, 0, 32767));
    return transcript;
}

// Stores the run first, then hands in, then waits, so a slow server cannot hold up what the desk
// keeps. m_over is set before all this: replies handled inside the wait loops can then no longer
// stop the run or restart the clock.
QString LessonSession::ended(bool summary)
{
    m_over = true;
    m_clock.stop();
    // The program is ending: the attempt stays open, to be taken up again
    // at its next question when Quizmo starts again.
    if (!summary) {
        m_stateTimer.stop();
        return {};
    }
    const bool withholding = m_lesson.settings.feedback != LessonSettings::Feedback::EachAnswer;
    m_verdictsDue = withholding;
    if (!m_verdictsDue)
        m_stateTimer.stop();
    // The places are recorded before lessonEnded() gives the run its id, because verdictCame()
    // passes verdicts on once that id is set.
    m_runPositions.clear();
    const Transcript run = transcript(&m_runPositions);
    const bool finished = run.finished;
    m_runUuid
        = m_results.lessonEnded(run, m_state, m_lesson.title, m_attempt.pupil, m_attempt.lessonId);
    QString error;
    if (!m_history.end(m_attempt.id, finished, m_runUuid, &error))
        qWarning("A lesson's end could not be kept in the results history: %s", qPrintable(error));
    m_marker->handIn(finished);
    // The server's sums, once nothing waits; not waited for beyond a few
    // seconds (the summary then gives what its verdicts add up to).
    if (!m_marker->handedIn() && m_marker->waitingCount() == 0) {
        // The first of success, failure or the time limit ends the wait. User input is held back
        // meanwhile, so the pupil cannot act on the window before the summary is there.
        QEventLoop wait;
        connect(m_marker.get(), &LessonMarker::handedInDone, &wait, &QEventLoop::quit);
        connect(m_marker.get(), &LessonMarker::handInFailed, &wait, &QEventLoop::quit);
        QTimer::singleShot(SumsWaitMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Handed in by the lesson's close, its verdicts withheld until then:
    // they may be shown now, and their sums are the server's.
    if (m_sumsScore < 0 && m_verdictsDue && mayFetch()) {
        QEventLoop wait;
        connect(this, &LessonSession::verdictsFetched, &wait, &QEventLoop::quit);
        QTimer::singleShot(SumsWaitMs, &wait, &QEventLoop::quit);
        fetchVerdicts();
        // If the fetch finished at once, its signal came before the loop ran and would not end it;
        // the check avoids waiting out the full time.
        if (m_fetching)
            wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // run was copied before the waits, so verdicts that came during them are missing from its
    // sums. If it says 6 of 10 and the server's sums are 8 of 10, the summary gives 8.
    int score = run.score;
    int possible = run.possible;
    if (m_sumsScore >= 0) {
        score = m_sumsScore;
        possible = m_sumsPossible;
    }
    QString text = m_marker->handedIn() && m_marker->finishNote().withheld && m_sumsScore < 0
        ? tr("Your answers are handed in.")
        : Summary::text(score, possible);
    // Time up comes first: a run ended by its limit says so even when the lesson has been closed
    // as well.
    if (m_timeUp || m_marker->finishNote().timeUp)
        text += QLatin1Char('\n') + tr("The time was up.");
    else if (m_closed)
        text += QLatin1Char('\n') + tr("The teacher has closed the lesson.");
    const int waiting = m_marker->waitingCount();
    if (waiting > 0) {
        int marked = 0;
        for (const TranscriptEntry &entry : run.entries)
            marked += entry.verdict.kept ? 0 : 1;
        text += QLatin1Char('\n')
            + tr("Answers marked by the school's server: %1. Answers kept on this desk until "
                 "the server is back: %2.")
                  .arg(marked)
                  .arg(waiting);
    }
    return text;
}

// m_running is cleared before progressed() goes out, so that a listener asking settled() gets the
// new answer. From here the marker's positionOf gives 0.
void LessonSession::summaryClosed()
{
    m_running = false;
    m_run.reset();
    // The pictures go with the run.
    m_pictures.reset();
    emit progressed();
}

// During the run only the map changes, and transcript() picks the verdict up at the end.
// Afterwards the place is turned into an index in the stored run: with places 4, 1, 3 a verdict
// for place 1 goes to index 1.
void LessonSession::verdictCame(int position, const Verdict &verdict)
{
    m_verdicts.insert(position, verdict);
    if (m_over && !m_runUuid.isEmpty())
        m_results.lessonVerdictCame(m_runUuid, int(m_runPositions.indexOf(position)), verdict);
    emit progressed();
}
