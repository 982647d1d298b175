#include "retry.h"

#include "questions/questionlist.h"
#include "state/teststate.h"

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
    // The missed records came out of one test, so they fit in one.
    for (const QString &slot : missedSlots(transcript))
        copy.append(slot);
    for (const TranscriptEntry &entry : transcript.entries) {
        if (!entry.verdict.allRight())
            copy.addPossible(entry.question.marks());
    }
}

} // namespace Retry
