#pragma once

// Questions made by hand, as the dialogs would make them, for any test.

#include "core/question.h"

#include <QStringList>

namespace QuestionFixtures {

inline Question direct(const QString &text, const QString &answer)
{
    Question question;
    question.kind = QuestionKind::Direct;
    question.text = text;
    question.answer = answer;
    return question;
}

inline Question choice(const QString &text, const QStringList &choices, int right)
{
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = text;
    question.choices = choices;
    question.rightChoice = right;
    return question;
}

} // namespace QuestionFixtures
