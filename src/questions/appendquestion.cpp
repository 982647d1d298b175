#include "appendquestion.h"

#include "questions/labelling/labelrecord.h"
#include "questions/question.h"
#include "state/teststate.h"
#include "state/testroom.h"
#include "state/textnum.h"

namespace {
// The record of a question as the dialogs write it.
QStringList recordOf(const Question &question)
{
    if (!question.keptSlots.isEmpty())
        return question.keptSlots;
    switch (question.kind) {
    case QuestionKind::Direct:
        return { Marker::Direct, question.text, TextNum::lowerCase(question.answer) };
    case QuestionKind::Choice: {
        QStringList record { Marker::Choice,
                             question.countText.isEmpty()
                                 ? TextNum::intText(int(question.choices.size()))
                                 : question.countText,
                             question.text };
        for (qsizetype i = 0; i < question.choices.size(); ++i) {
            record << question.choices[i];
            if (i == question.rightChoice)
                record << Marker::Right;
        }
        return record;
    }
    case QuestionKind::Labelling:
        return LabelRecord::recordSlots(question.picturePath, question.labels);
    case QuestionKind::Unreadable:
        break;
    }
    return {};
}
} // namespace

bool appendQuestion(TestState &state, const Question &question)
{
    const QStringList record = recordOf(question);
    // A record that does not fit whole is not started: half a record would
    // spoil the test, and a mark without its question would spoil the score.
    if (!TestRoom::of(state).fits(int(record.size()), question.marks()))
        return false;
    for (const QString &slot : record)
        state.append(slot);
    state.addPossible(question.marks());
    return true;
}
