#include "core/retry.h"

#include "core/questionlist.h"
#include "core/teststate.h"

namespace Retry {

QStringList missedSlots(const Transcript &transcript)
{
    QStringList records;
    for (const TranscriptEntry &entry : transcript.entries) {
        if (!entry.verdict.allRight())
            records += QuestionList::recordSlots(entry.question);
    }
    return records;
}

void makeTest(const Transcript &transcript, TestState &copy)
{
    copy.newTest();
    copy.Score = 0;
    copy.Possible = 0;
    // The missed records came out of one test, so they fit in one; they
    // follow the empty first item as in any test, unless the test they came
    // from used that item too (a file that starts with a record, every slot
    // of it a missed question's): then they start in slot 1, where a run
    // looks first all the same.
    const QStringList records = missedSlots(transcript);
    if (!copy.canAppend(int(records.size())))
        copy.LastItem = 0;
    for (const QString &slot : records)
        copy.append(slot);
    for (const TranscriptEntry &entry : transcript.entries) {
        if (!entry.verdict.allRight())
            copy.addPossible(entry.question.marks());
    }
}

Run::Run(const Transcript &transcript) : m_test(std::make_unique<TestState>()), m_engine(*m_test)
{
    m_test->startUp();
    makeTest(transcript, *m_test);
}

} // namespace Retry
