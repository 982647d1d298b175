#pragma once

// What Moodle XML and GIFT ask of a question in the same way: a short
// answer as a pattern, and answers with grades made into this program's
// direct and multiple-choice questions.

#include "core/question.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Exchange {

// Moodle matches a short answer against a pattern in which * stands for any
// text; a star of the answer itself is written \*.
QString shortAnswerPattern(const QString &answer);
// The answer a pattern stands for; nothing when it holds a wildcard.
std::optional<QString> shortAnswerText(const QString &pattern);

// An answer of the file with its grade, in percent (100 is full marks).
struct Graded
{
    QString text;
    double grade = 0;
};

// Whether a grade is full marks.
bool isFullMarks(double grade);

// A direct question from a short-answer question: its first answer worth
// full marks, lower-cased. Nothing, with why in `skipped`, when none is
// worth full marks or it holds a wildcard; the answers left behind are
// added to `changes`.
std::optional<Question> directQuestion(const QString &text, const QList<Graded> &answers,
                                       QString *skipped, QStringList *changes);

// A multiple-choice question from single-answer choices: one to twelve of
// them, exactly one worth full marks, none a marker of the test. Nothing,
// with why in `skipped`, otherwise; other marks left behind are added to
// `changes`.
std::optional<Question> choiceQuestion(const QString &text, const QList<Graded> &choices,
                                       QString *skipped, QStringList *changes);

// Gives a multiple-choice question back the count its teacher typed
// ("3 choices"), carried beside the question by the two formats, when it
// still names the number of its choices.
void keepCountText(Question &question, const QString &typed);

} // namespace Exchange
