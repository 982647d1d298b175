/*
 * Carries a pupil's attempt at a server lesson from its first unanswered question to its hand-in.
 * The constructor gathers the marks and the verdicts already known, keyed by place in the lesson;
 * prepare() then builds the run and has to succeed before engine() is called. Verdicts come in
 * through the marker's signals, during the run or after it, and land in the same table, from which
 * transcript() puts the attempt together. ended() stores that transcript, hands the attempt in and
 * words the summary; summaryClosed() drops the run but leaves the marker working on answers that
 * still wait.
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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

// The link, history, results and state are held by reference, so they must outlive the session. An
// attempt whose run is over passes an empty lesson: the loops over it do nothing and the possible
// marks stay 0.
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
    for (const LessonQuestion &question : std::as_const(m_lesson.questions)) {
        m_marks.insert(question.position, question.marks);
        m_possible += question.marks;
    }
    m_marker->setMarks(m_marks);
    // The run exists only between prepare() and summaryClosed(). Outside that time the answer is
    // 0, which is no question's place, since places count from 1.
    m_marker->positionOf = [this](const MarkRequest &) {
        return m_run ? m_run->currentPosition() : 0;
    };
    m_marker->addWaiting(m_kept);

    // What was marked before: on the server, and as the desk kept it.
    for (const DeskLessons::Answer &answer : std::as_const(m_kept)) {
        // A waiting answer gets no entry in m_verdicts; transcript() takes that gap to mean the
        // answer is kept but not yet marked.
        if (answer.marking == DeskLessons::Marking::Waiting)
            continue;
        Verdict verdict;
        verdict.partsRight = answer.partsRight;
        verdict.gained = answer.gained;
        verdict.possible = answer.marks;
        m_verdicts.insert(answer.position, verdict);
    }
    // Runs after the desk's own answers so that, where both know a place, the server's verdict
    // replaces the desk's.
    for (const LessonAnswerState &answered : std::as_const(m_lesson.answered)) {
        Verdict verdict;
        verdict.partsRight = answered.partsRight;
        verdict.gained = answered.gained;
        verdict.possible = answered.marks;
        m_verdicts.insert(answered.position, verdict);
    }

    connect(m_marker.get(), &LessonMarker::verdictCame, this, &LessonSession::verdictCame);
    connect(m_marker.get(), &LessonMarker::refused, this,
            [this](int position, const QString &reason) {
                Verdict none;
                none.possible = m_marks.value(position);
                m_verdicts.insert(position, none);
                // The run is stopped only when the refused answer belongs to the question now up
                // and the engine is still waiting for its verdict. A refusal for an earlier place,
                // or one that comes once the run is over, is just recorded.
                if (m_running && !m_over && m_run && m_run->currentPosition() == position
                    && m_run->engine().awaitingVerdict())
                    emit refusedNow(reason);
                emit progressed();
            });
    connect(m_marker.get(), &LessonMarker::handedInDone, this, [this](int score, int possible) {
        m_sumsScore = score;
        m_sumsPossible = possible;
        emit progressed();
    });
}

// Defined here, where LessonMarker and QTemporaryDir are complete types; the header only
// forward-declares them, and unique_ptr needs the full type to delete its object.
LessonSession::~LessonSession() = default;

bool LessonSession::prepare(QString *error)
{
    // The desk keeps every answer before the next question shows: it is at
    // least as far on as the server.
    int last = 0;
    for (const DeskLessons::Answer &answer : std::as_const(m_kept))
        last = std::max(last, answer.position);
    for (const LessonAnswerState &answered : std::as_const(m_lesson.answered))
        last = std::max(last, answered.position);
    // With desk answers up to place 3 and server answers up to place 2, the run starts at place 4.
    // With no answers at all it starts at place 1.
    m_first = last + 1;

    m_pictures = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                 + QStringLiteral("/quizmo-lesson-XXXXXX"));
    if (!m_pictures->isValid()) {
        *error = m_pictures->errorString();
        return false;
    }
    QList<LessonRun::Entry> entries;
    int earlier = 0;
    for (const LessonQuestion &asked : std::as_const(m_lesson.questions)) {
        if (asked.position < m_first) {
            earlier += m_verdicts.value(asked.position).gained;
            continue;
        }
        LessonRun::Entry entry { asked.position, LessonRun::withoutAnswers(asked.question) };
        if (asked.question.kind == QuestionKind::Labelling && !asked.picture.isEmpty()) {
            // Its own folder for each question: the picture keeps the name
            // it was handed out with, which the results show.
            QString name = QFileInfo(asked.pictureName).fileName();
            // fileName() has dropped any folder part, so "maps/uk.png" is written as "uk.png"
            // directly in the question's own folder.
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
    // The possible marks are those of the whole lesson, not just of the questions left. If places
    // 1 to 3 gained 2, 0 and 1, the run begins at place 4 with 3 marks from earlier.
    m_run = std::make_unique<LessonRun>(entries, m_possible, earlier);
    return true;
}

void LessonSession::handInLater(bool finished)
{
    m_over = true;
    m_marker->handIn(finished);
}

bool LessonSession::settled() const
{
    // The hand-in can finish while the summary is still open, so m_running is checked too: the run
    // view may still be using this session's engine.
    return !m_running && m_marker->handedIn();
}

void LessonSession::runStarts()
{
    m_running = true;
    m_over = false;
}

RunEngine &LessonSession::engine()
{
    return m_run->engine();
}

AnswerMarker *LessonSession::marker()
{
    return m_marker.get();
}

Transcript LessonSession::transcript(QList<int> *positions) const
{
    Transcript transcript;
    // What was answered before the run was taken up again.
    for (const LessonQuestion &asked : std::as_const(m_lesson.questions)) {
        // Stopping here relies on the questions being in ascending order of place.
        if (asked.position >= m_first)
            break;
        const auto kept = std::find_if(m_kept.cbegin(), m_kept.cend(),
                                       [&asked](const DeskLessons::Answer &answer) {
                                           return answer.position == asked.position;
                                       });
        // Neither the desk nor the server knows an answer for this place, so it is left out and
        // the entries may skip places; this is why the positions are returned beside them.
        if (kept == m_kept.cend() && !m_verdicts.contains(asked.position))
            continue;
        TranscriptEntry entry;
        entry.question = LessonRun::withoutAnswers(asked.question);
        if (entry.question.kind == QuestionKind::Labelling)
            entry.question.picturePath = asked.pictureName;
        // An answer known only from the server has a verdict but no answer text or choice to show.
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
        // Entries are copied so that the verdict can be replaced by the latest one without
        // touching the engine's own transcript.
        for (TranscriptEntry entry : m_run->engine().transcript().entries) {
            const int position = m_run->positionAt(entry.firstSlot);
            if (m_verdicts.contains(position))
                entry.verdict = m_verdicts.value(position);
            transcript.entries << entry;
            *positions << position;
        }
        transcript.finished = m_run->engine().finished();
    }
    int score = 0;
    for (const TranscriptEntry &entry : std::as_const(transcript.entries))
        score += entry.verdict.kept ? 0 : entry.verdict.gained;
    // Clamped before narrowing: a sum of 40000 becomes 32767, where a plain cast to qint16 would
    // give -25536.
    transcript.score = qint16(std::clamp(score, 0, 32767));
    transcript.possible = qint16(std::clamp(m_possible, 0, 32767));
    return transcript;
}

QString LessonSession::ended(bool summary)
{
    m_over = true;
    // The program is ending: the attempt stays open, to be taken up again
    // at its next question when Quizmo starts again.
    if (!summary)
        return {};
    m_runPositions.clear();
    const Transcript run = transcript(&m_runPositions);
    const bool finished = run.finished;
    // Stored before the attempt is ended in the history, because that record takes the stored
    // run's id. From here on verdictCame() can also pass late verdicts to the stored run.
    m_runUuid
        = m_results.lessonEnded(run, m_state, m_lesson.title, m_attempt.pupil, m_attempt.lessonId);
    QString error;
    if (!m_history.end(m_attempt.id, finished, m_runUuid, &error))
        qWarning("A lesson's end could not be kept in the results history: %s", qPrintable(error));
    m_marker->handIn(finished);
    // The server's sums, once nothing waits; not waited for beyond a few
    // seconds (the summary then gives what its verdicts add up to).
    if (!m_marker->handedIn() && m_marker->waitingCount() == 0) {
        // A nested event loop lets the server's reply be handled while this call waits. It quits
        // on success, on failure or after SumsWaitMs, and leaves user input unprocessed meanwhile.
        QEventLoop wait;
        connect(m_marker.get(), &LessonMarker::handedInDone, &wait, &QEventLoop::quit);
        connect(m_marker.get(), &LessonMarker::handInFailed, &wait, &QEventLoop::quit);
        QTimer::singleShot(SumsWaitMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    int score = run.score;
    int possible = run.possible;
    // Still -1 when no sums have come; the transcript's own sums are then used.
    if (m_sumsScore >= 0) {
        score = m_sumsScore;
        possible = m_sumsPossible;
    }
    QString text = Summary::text(score, possible);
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

void LessonSession::summaryClosed()
{
    m_running = false;
    // The run goes before its pictures, as its questions hold paths into that folder. engine()
    // must not be called after this.
    m_run.reset();
    // The pictures go with the run.
    m_pictures.reset();
    emit progressed();
}

void LessonSession::verdictCame(int position, const Verdict &verdict)
{
    m_verdicts.insert(position, verdict);
    // Until ended() has stored a run the id is empty, and the table alone is updated for
    // transcript() to read. Afterwards the place is turned into an index in the stored run: with
    // places 1, 2 and 4 stored, place 4 is index 2.
    if (m_over && !m_runUuid.isEmpty())
        m_results.lessonVerdictCame(m_runUuid, int(m_runPositions.indexOf(position)), verdict);
    emit progressed();
}
