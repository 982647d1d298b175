#include "results/lessonmarker.h"

#include "results/lessonlink.h"
#include "results/resultsschema.h"
#include "results/storedrun.h"

namespace {

// What was answered, as the transcript keeps it (RunEngine does the same).
QStringList answeredTexts(const MarkRequest &request)
{
    const GivenAnswer &given = request.answer;
    switch (request.question.kind) {
    case QuestionKind::Direct:
        return { given.text };
    case QuestionKind::Choice:
        // A negative choice (nothing chosen) or one past the end of the choices gives an empty
        // text, so the list still has one entry.
        return { given.chosen >= 0 ? request.question.choices.value(given.chosen) : QString() };
    case QuestionKind::Labelling: {
        QStringList texts;
        // Goes by the question's labels, not by those given: with three labels and two texts
        // given, the third entry is empty and each text stays at its label's place.
        for (qsizetype i = 0; i < request.question.labels.size(); ++i)
            texts << given.labels.value(i);
        return texts;
    }
    case QuestionKind::Unreadable:
        break;
    }
    return {};
}

} // namespace

LessonMarker::LessonMarker(LessonLink &link, DeskLessons &history,
                           const DeskLessons::Attempt &attempt, QObject *parent)
    : QObject(parent), m_link(link), m_history(history), m_attempt(attempt)
{
    m_keptTimer.setSingleShot(true);
    m_keptTimer.setInterval(KeptAfterMs);
    connect(&m_keptTimer, &QTimer::timeout, this, &LessonMarker::keepPending);
    m_retryTimer.setInterval(RetryMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &LessonMarker::sendWaiting);
    connect(&m_link, &LessonLink::reachable, this, [this](bool yes) {
        if (yes)
            sendWaiting();
    });
}

LessonMarker::~LessonMarker() = default;

void LessonMarker::mark(const MarkRequest &request, Done done)
{
    const int position = positionOf ? positionOf(request) : 0;
    DeskLessons::Answer answer;
    answer.position = position;
    answer.question = EntryText::question(request.question);
    answer.kind = ResultsSchema::kindText(request.question.kind);
    if (request.question.kind == QuestionKind::Choice)
        answer.choices = int(request.question.choices.size());
    answer.given = request.answer;
    answer.answers = answeredTexts(request);
    answer.chosen = request.answer.chosen;
    answer.marks = m_marks.value(position, request.question.marks());
    answer.answeredAt = QDateTime::currentDateTimeUtc();
    // Kept on the desk before anything else, and so before the next
    // question shows.
    QString error;
    if (!m_history.keep(m_attempt.id, answer, &error))
        qWarning("A lesson's answer could not be kept in the results history: %s",
                 qPrintable(error));

    // A place already waiting is not queued again, and what is sent stays the first answer given
    // for it.
    if (!m_given.contains(position)) {
        m_given.insert(position, request.answer);
        m_queue.append(position);
    }
    // A question is asked once; an earlier one whose verdict is still
    // awaited has had its kept verdict already.
    keepPending();
    // Set before pump, since replied looks here for whom to give the verdict to.
    m_pending = Pending { position, std::move(done) };
    m_keptTimer.start();
    pump();
}

void LessonMarker::addWaiting(const QList<DeskLessons::Answer> &answers)
{
    for (const DeskLessons::Answer &answer : answers) {
        if (answer.marking != DeskLessons::Marking::Waiting || m_given.contains(answer.position))
            continue;
        m_given.insert(answer.position, answer.given);
        m_queue.append(answer.position);
        if (!m_marks.contains(answer.position))
            m_marks.insert(answer.position, answer.marks);
    }
}

void LessonMarker::sendWaiting()
{
    pump();
    tryHandIn();
}

void LessonMarker::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    if (paused) {
        m_keptTimer.stop();
        return;
    }
    if (m_pending)
        m_keptTimer.start();
    sendWaiting();
}

void LessonMarker::pump()
{
    if (m_inFlight || m_paused)
        return;
    if (m_queue.isEmpty()) {
        m_retryTimer.stop();
        return;
    }
    // One at a time, oldest first: the answers reach the server in the
    // order they were given.
    const int position = m_queue.constFirst();
    m_inFlight = true;
    const QPointer<LessonMarker> self(this);
    m_link.answer(m_attempt.attemptId, m_attempt.secret, position, m_given.value(position),
                  [self, position](LessonLink::Result result,
                                   const std::pair<Verdict, LessonAnswerNote> &reply,
                                   const QString &error) {
                      if (self)
                          self->replied(position, int(result), reply.first, reply.second, error);
                  });
}

void LessonMarker::replied(int position, int result, const Verdict &given,
                           const LessonAnswerNote &note, const QString &error)
{
    m_inFlight = false;
    Verdict verdict = given;
    verdict.kept = false;
    verdict.rightAnswers.clear(); // none comes; none is kept
    if (verdict.possible == 0)
        verdict.possible = m_marks.value(position);
    QString keepError;
    switch (LessonLink::Result(result)) {
    case LessonLink::Result::Done:
        if (note.withheld) {
            // Stored and marked, its verdict not to be shown yet: the run
            // keeps it as not yet marked.
            verdict = Verdict();
            verdict.kept = true;
            verdict.possible = m_marks.value(position);
        }
        if (!m_history.mark(m_attempt.id, position,
                            note.withheld ? DeskLessons::Marking::Withheld
                                          : DeskLessons::Marking::Marked,
                            verdict, &keepError))
            qWarning("A lesson's verdict could not be kept in the results history: %s",
                     qPrintable(keepError));
        m_queue.removeOne(position);
        m_given.remove(position);
        emit secondsLeftCame(note.secondsLeft);
        if (m_pending && m_pending->position == position) {
            m_keptTimer.stop();
            const Done done = std::move(m_pending->done);
            m_pending.reset();
            m_lastWithheld = note.withheld;
            done(verdict);
        }
        if (!note.withheld)
            emit verdictCame(position, verdict);
        pump();
        tryHandIn();
        return;
    case LessonLink::Result::Refused: {
        Verdict none;
        none.possible = m_marks.value(position);
        m_history.mark(m_attempt.id, position, DeskLessons::Marking::Refused, none, &keepError);
        m_queue.removeOne(position);
        m_given.remove(position);
        if (m_pending && m_pending->position == position) {
            m_keptTimer.stop();
            m_pending.reset();
        }
        emit refused(position, error);
        pump();
        tryHandIn();
        return;
    }
    case LessonLink::Result::Paused:
        // Not stored. The answer of the question up goes again at the
        // resume, the run waiting for its verdict meanwhile; one that
        // waited already is tried again as when the server was away.
        if (m_pending && m_pending->position == position) {
            m_paused = true;
            m_keptTimer.stop();
            emit pausedNow();
        } else if (!m_retryTimer.isActive()) {
            m_retryTimer.start();
        }
        return;
    case LessonLink::Result::Failed:
        // The server is away: the answer waits, and the run goes on.
        keepPending();
        if (!m_retryTimer.isActive())
            m_retryTimer.start();
        return;
    }
}

void LessonMarker::keepPending()
{
    if (!m_pending)
        return;
    m_keptTimer.stop();
    Verdict kept;
    kept.kept = true;
    kept.possible = m_marks.value(m_pending->position);
    const Done done = std::move(m_pending->done);
    m_pending.reset();
    m_lastWithheld = false;
    done(kept);
    if (!m_retryTimer.isActive())
        m_retryTimer.start();
}

void LessonMarker::handIn(bool finished)
{
    // m_handIn is tested for being set, not for its value: handIn(false) counts as asked, and a
    // later handIn(true) changes nothing.
    if (m_handIn || m_handedIn)
        return;
    m_handIn = finished;
    tryHandIn();
}

void LessonMarker::tryHandIn()
{
    if (!m_handIn || m_handedIn || m_handingIn || m_inFlight || !m_queue.isEmpty())
        return;
    m_handingIn = true;
    const QPointer<LessonMarker> self(this);
    m_link.finish(
        m_attempt.attemptId, m_attempt.secret, *m_handIn,
        [self](LessonLink::Result result, const LessonFinished &sums, const QString &error) {
            if (!self)
                return;
            self->m_handingIn = false;
            if (result == LessonLink::Result::Failed || result == LessonLink::Result::Paused) {
                if (!self->m_retryTimer.isActive())
                    self->m_retryTimer.start();
                emit self->handInFailed(error);
                return;
            }
            // Refused: the server has ended the attempt itself (the
            // lesson was closed, which hands in every attempt).
            // Its sums are then not told here, and the desk keeps
            // what the verdicts add up to. So too while the server
            // withholds them until the lesson's close.
            int score = sums.score;
            int possible = sums.possible;
            self->m_finishNote = sums.note;
            if (result == LessonLink::Result::Refused || sums.note.withheld) {
                score = -1;
                possible = -1;
            }
            self->m_handedIn = true;
            self->m_retryTimer.stop();
            QString keepError;
            if (!self->m_history.handIn(self->m_attempt.id, score, possible, &keepError))
                qWarning("A lesson's end could not be kept in the results history: %s",
                         qPrintable(keepError));
            emit self->handedInDone(score, possible);
        });
}
