#include "core/runengine.h"

#include "core/questionlist.h"
#include "core/teststate.h"

#include <QCoreApplication>
#include <algorithm>

RunEngine::RunEngine(TestState &state) : m_state(state)
{ }

RunEngine::~RunEngine()
{
    *m_alive = false;
}

void RunEngine::setMarker(AnswerMarker *marker)
{
    m_marker = marker;
}

int RunEngine::lastSlot() const
{
    return std::min<int>(m_state.LastItem, ItemList::LastSlot);
}

bool RunEngine::start()
{
    if (m_summaryDue)
        summaryClosed();
    m_running = true;
    m_marked = false;
    m_awaiting = false;
    ++m_asked;
    m_scoreLimit = false;
    m_ending = Ending::None;
    m_endReason.clear();
    m_current = Shown();
    m_verdict = Verdict();
    m_transcript = Transcript();
    m_state.RunPos = 0;

    // The end marker goes after the last slot before the first scan: a test
    // with no question up to LastItem must not be scanned on into whatever a
    // longer test loaded earlier left beyond it. With the list full
    // (LastItem 5000) there is no slot for it; the run then ends after slot
    // 5000 all the same.
    const int end = m_state.LastItem + 1;
    if (ItemList::inRange(end))
        m_state.Items[end] = Marker::End;
    return scan();
}

bool RunEngine::scan()
{
    for (;;) {
        // Nothing after LastItem belongs to the test: that is where the end
        // marker stands (or where the list ends).
        if (m_state.RunPos >= lastSlot()) {
            finish(Ending::Completed);
            return false;
        }
        const QString &slot = m_state.consume();
        if (QuestionList::opensRecord(slot))
            return putUp(m_state.RunPos);
        if (slot == Marker::End) {
            finish(Ending::Completed);
            return false;
        }
        // Any other slot stands between records and is passed over.
    }
}

bool RunEngine::putUp(int marker)
{
    // The record is read whole, within the test, before anything is shown:
    // one that cannot be asked ends the run here.
    const auto test = m_state.Items.view().first(size_t(lastSlot()) + 1);
    RecordRead read = QuestionList::readRecord(test, marker);
    if (read.question.kind == QuestionKind::Unreadable) {
        finish(Ending::Unreadable, read.question.problem);
        return false;
    }

    m_current = Shown();
    m_current.question = std::move(read.question);
    m_current.firstSlot = marker;
    m_current.lastSlot = marker + int(read.length) - 1;
    m_marked = false;
    m_awaiting = false;
    ++m_asked;
    m_verdict = Verdict();

    const Question &question = m_current.question;
    switch (question.kind) {
    case QuestionKind::Direct:
        m_state.DirectAnswer = question.answer;
        break;
    case QuestionKind::Choice:
        m_state.ChoicesShown = qint16(question.choices.size());
        m_state.RightChoice = qint16(question.rightChoice); // -1: no choice is right
        break;
    case QuestionKind::Labelling:
        m_state.LabelsShown = qint16(question.labels.size());
        for (qsizetype i = 0; i < question.labels.size(); ++i)
            m_state.LabelAnswers[size_t(i)] = question.labels[i].text;
        m_current.places = LabelRecord::places(QuestionList::recordSlots(question));
        break;
    case QuestionKind::Unreadable:
        break;
    }
    m_state.RunPos = qint16(m_current.lastSlot);
    return true;
}

MarkRequest RunEngine::request(const Answer &answer) const
{
    MarkRequest request;
    request.question = m_current.question;
    request.answer = answer;
    switch (m_current.question.kind) {
    case QuestionKind::Direct:
        request.directAnswer = m_state.DirectAnswer;
        break;
    case QuestionKind::Choice:
        request.choicesShown = m_state.ChoicesShown;
        request.rightChoice = m_state.RightChoice;
        break;
    case QuestionKind::Labelling: {
        const int shown = std::clamp<int>(m_state.LabelsShown, 0, LabelRecord::MaxLabels);
        for (int i = 0; i < shown; ++i)
            request.labelAnswers << m_state.LabelAnswers[size_t(i)];
        break;
    }
    case QuestionKind::Unreadable:
        break;
    }
    return request;
}

void RunEngine::submit(const Answer &answer, std::function<void(const Verdict &)> done)
{
    if (!m_running) {
        done(Verdict());
        return;
    }
    if (m_marked) {
        done(m_verdict);
        return;
    }
    if (m_awaiting)
        return;
    m_awaiting = true;
    static LocalMarker local;
    AnswerMarker &marker = m_marker ? *m_marker : local;
    const quint64 asked = m_asked;
    const std::weak_ptr<bool> alive = m_alive;
    marker.mark(request(answer),
                [this, alive, asked, answer, done = std::move(done)](const Verdict &verdict) {
                    // The engine is gone, or the run stopped or went on.
                    if (alive.expired() || asked != m_asked || !m_awaiting)
                        return;
                    marked(answer, verdict);
                    done(m_verdict);
                });
}

Verdict RunEngine::mark(const Answer &answer)
{
    // Shared: a marker that answers later calls back after this returns.
    const auto given = std::make_shared<Verdict>();
    submit(answer, [given](const Verdict &verdict) { *given = verdict; });
    return *given;
}

void RunEngine::marked(const Answer &answer, Verdict verdict)
{
    m_awaiting = false;
    // A mark that would take Score past its 16 bits is not added; the run
    // ends after this question.
    const int earned = verdict.gained;
    verdict.gained = 0;
    for (int i = 0; i < earned && !m_scoreLimit; ++i) {
        try {
            m_state.gainMark();
            ++verdict.gained;
        } catch (const CounterOverflow &) {
            m_scoreLimit = true;
        }
    }

    const Question &question = m_current.question;
    TranscriptEntry entry;
    entry.question = question;
    entry.firstSlot = m_current.firstSlot;
    switch (question.kind) {
    case QuestionKind::Direct:
        entry.answers << answer.text;
        break;
    case QuestionKind::Choice: {
        const bool chosen = answer.chosen >= 0 && answer.chosen < m_state.ChoicesShown;
        entry.chosen = chosen ? answer.chosen : -1;
        entry.answers << (chosen ? question.choices.value(answer.chosen) : QString());
        break;
    }
    case QuestionKind::Labelling:
        for (qsizetype i = 0; i < verdict.partsRight.size(); ++i)
            entry.answers << answer.labels.value(i);
        break;
    case QuestionKind::Unreadable:
        break;
    }

    m_marked = true;
    m_verdict = verdict;
    entry.verdict = verdict;
    m_transcript.entries << entry;
    m_transcript.score = m_state.Score;
}

bool RunEngine::next()
{
    if (!m_running)
        return false;
    if (m_scoreLimit) {
        finish(Ending::ScoreLimit,
               QCoreApplication::translate(
                   "RunEngine",
                   "A mark would have taken the score past 32767, the most it can "
                   "hold."));
        return false;
    }
    // The question just asked was the test's last record: no scan.
    if (m_state.RunPos == m_state.LastItem) {
        finish(Ending::Completed);
        return false;
    }
    return scan();
}

void RunEngine::stop()
{
    if (m_running)
        finish(Ending::Stopped);
}

void RunEngine::end(const QString &reason)
{
    if (m_running)
        finish(Ending::Window, reason);
}

void RunEngine::finish(Ending ending, const QString &reason)
{
    m_running = false;
    m_awaiting = false;
    ++m_asked;
    m_ending = ending;
    m_endReason = reason;
    m_state.RunPos = 0;
    m_transcript.score = m_state.Score;
    m_transcript.possible = m_state.Possible;
    m_transcript.finished = ending != Ending::Stopped;
    m_summaryDue = true;
}

qint16 RunEngine::score() const
{
    return m_state.Score;
}

qint16 RunEngine::possible() const
{
    return m_state.Possible;
}

void RunEngine::summaryClosed()
{
    if (!m_summaryDue)
        return;
    m_summaryDue = false;
    m_state.Score = 0;
}
