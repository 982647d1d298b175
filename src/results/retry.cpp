#include "retry.h"

#include "questions/questionlist.h"

namespace Retry {

QStringList missedSlots(const Transcript &transcript)
{
    QStringList slots;
    for (const TranscriptEntry &entry : transcript.entries) {
        if (!entry.verdict.allRight())
            slots += QuestionList::recordSlots(entry.question);
    }
    return slots;
}

} // namespace Retry
