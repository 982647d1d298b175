/*
 * Marks one answer by comparing it with what the request holds as right, without consulting the
 * question's own record for the right answer or asking anything else. The question's kind picks
 * the comparison, and each branch fills the parts, the marks and the right answers together. An
 * unreadable question adds nothing to the verdict.
 */
#include "core/answermarker.h"

#include "core/labelrecord.h"

#include <algorithm>

Verdict LocalMarker::verdict(const MarkRequest &request)
{
    const GivenAnswer &answer = request.answer;
    Verdict verdict;
    switch (request.question.kind) {
    case QuestionKind::Direct: {
        // Exact: blanks count, and both sides are lower-case as made and typed.
        const bool right = answer.text == request.directAnswer;
        verdict.partsRight << right;
        verdict.possible = 1;
        verdict.gained = right ? 1 : 0;
        verdict.rightAnswers << request.directAnswer;
        break;
    }
    case QuestionKind::Choice: {
        const int shown = request.choicesShown;
        const int rightChoice = request.rightChoice;
        // The chosen option and the right one may both be -1; without this range check, choosing
        // nothing would match having no right choice and gain the mark.
        const bool chosen = answer.chosen >= 0 && answer.chosen < shown;
        // Without a right choice in the record no answer gains the mark.
        const bool right = chosen && answer.chosen == rightChoice;
        verdict.partsRight << right;
        verdict.possible = 1;
        verdict.gained = right ? 1 : 0;
        if (rightChoice >= 0 && rightChoice < shown)
            verdict.rightAnswers << request.question.choices.value(rightChoice);
        break;
    }
    case QuestionKind::Labelling: {
        const int shown
            = std::clamp<int>(int(request.labelAnswers.size()), 0, LabelRecord::MaxLabels);
        for (int i = 0; i < shown; ++i) {
            const QString &expected = request.labelAnswers[i];
            // A box missing from the list reads as empty text, so it is right only where the
            // expected text is empty.
            const bool right = answer.labels.value(i) == expected;
            verdict.partsRight << right;
            if (right)
                ++verdict.gained;
            verdict.rightAnswers << expected;
        }
        verdict.possible = shown;
        break;
    }
    case QuestionKind::Unreadable:
        break;
    }
    return verdict;
}
