#include "core/appendquestion.h"

#include "core/question.h"
#include "core/questionlist.h"
#include "core/testroom.h"
#include "core/teststate.h"

bool appendQuestion(TestState &state, const Question &question)
{
    const QStringList record = QuestionList::recordSlots(question);
    // A record that does not fit whole is not started: half a record would
    // spoil the test, and a mark without its question would spoil the score.
    if (!TestRoom::of(state).fits(int(record.size()), question.marks()))
        return false;
    for (const QString &slot : record)
        state.append(slot);
    state.addPossible(question.marks());
    return true;
}
