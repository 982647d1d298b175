/*
 * Fills a private test with the questions' records, stripped of their answers, for m_engine to
 * walk, stopping at the first record that is empty or does not fit.
 */
#include "core/lessonrun.h"

#include "core/questionlist.h"
#include "core/teststate.h"

#include <algorithm>

Question LessonRun::withoutAnswers(Question question)
{
    question.answer.clear();
    question.rightChoice = -1;
    for (LabelRecord::Label &label : question.labels)
        label.text.clear();
    // recordSlots returns kept slots unchanged, so leaving them here would bring the answers back.
    question.keptSlots.clear();
    return question;
}

LessonRun::LessonRun(const QList<Entry> &questions, int possible, int score)
    : m_test(std::make_unique<TestState>()), m_engine(*m_test)
{
    m_test->startUp();
    m_test->newTest();
    for (const Entry &entry : questions) {
        const QStringList record = QuestionList::recordSlots(withoutAnswers(entry.question));
        if (record.isEmpty() || !m_test->canAppend(int(record.size())))
            break;
        // Taken before the record is appended: with LastItem at 4, its marker goes into slot 5.
        m_positions.insert(m_test->LastItem + 1, entry.position);
        for (const QString &slot : record)
            m_test->append(slot);
    }
    m_test->Possible = qint16(std::clamp(possible, 0, 32767));
    m_test->Score = qint16(std::clamp(score, 0, 32767));
    m_test->setModified(false);
}

LessonRun::~LessonRun() = default;
