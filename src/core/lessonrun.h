#pragma once

#include "core/question.h"
#include "core/runengine.h"

#include <QHash>
#include <QList>

#include <memory>

struct TestState;

// A lesson's run on this desk: the questions the school's server handed
// out, as a pupil sees them (no right answer in any of them: a direct
// question's answer empty, no choice marked right, every label's text
// empty), put into a temporary test of their own that a run engine walks.
// The test in memory is neither read nor written. The marks come from the
// server: Possible is the lesson's, and Score starts at what was gained
// before (a lesson taken up again after the desk stopped).
class LessonRun
{
public:
    // `questions` in the order they are to be asked, each with its place
    // in the lesson (1, 2, ...).
    struct Entry
    {
        int position = 0;
        Question question;
    };
    LessonRun(const QList<Entry> &questions, int possible, int score);
    ~LessonRun();
    LessonRun(const LessonRun &) = delete;
    LessonRun &operator=(const LessonRun &) = delete;

    RunEngine &engine() { return m_engine; }
    const RunEngine &engine() const { return m_engine; }
    const TestState &test() const { return *m_test; }

    // The lesson's place of the question whose record starts at `firstSlot`
    // (RunEngine::Shown::firstSlot); 0 for none.
    int positionAt(int firstSlot) const { return m_positions.value(firstSlot); }
    // The lesson's place of the question up.
    int currentPosition() const { return positionAt(m_engine.current().firstSlot); }

    // Takes any right answer out of a question, as a lesson's questions
    // come: what a desk may hold of it.
    static Question withoutAnswers(Question question);

private:
    std::unique_ptr<TestState> m_test; // 5001 slots: on the heap
    RunEngine m_engine;
    QHash<int, int> m_positions; // first slot -> place in the lesson
};
