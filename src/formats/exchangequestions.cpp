/*
 * Turns the graded answers of a short-answer or multiple-choice question into this program's own
 * questions, and answers into star patterns and back. directQuestion() and choiceQuestion() both
 * find the right answer through isFullMarks(); each returns nothing and writes a reason to
 * `skipped` when the question cannot be held, and adds to `changes` what is left behind.
 * keepCountText() works on a finished question, since it compares the typed count with the choices
 * already there. No state is kept between calls.
 */
#include "formats/exchangequestions.h"

#include "core/choicerecord.h"
#include "core/teststate.h"
#include "core/textnum.h"
#include "formats/exchange.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Exchange {

QString shortAnswerPattern(const QString &answer)
{
    QString pattern = answer;
    return pattern.replace(u'*', QStringLiteral("\\*"));
}

std::optional<QString> shortAnswerText(const QString &pattern)
{
    QString text;
    text.reserve(pattern.size());
    // Only a backslash straight before a star is an escape, and the two are passed over together:
    // 2\*3 gives 2*3. Any other backslash is kept, which undoes shortAnswerPattern() exactly, as
    // that adds backslashes to stars alone.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\\' && i + 1 < pattern.size() && pattern[i + 1] == u'*') {
            text += u'*';
            ++i;
        } else if (pattern[i] == u'*') {
            return std::nullopt;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

bool isFullMarks(double grade)
{
    // A little room for rounding in the grade: 99.99995 is still full marks, 99.99 is not.
    return std::abs(grade - 100.0) < 1e-4;
}

std::optional<Question> directQuestion(const QString &text, const QList<Graded> &answers,
                                       QString *skipped, QStringList *changes)
{
    const auto right = std::find_if(answers.cbegin(), answers.cend(),
                                    [](const Graded &a) { return isFullMarks(a.grade); });
    if (right == answers.cend()) {
        *skipped = QCoreApplication::translate("Exchange", "no answer is worth full marks");
        return std::nullopt;
    }
    const std::optional<QString> answer = shortAnswerText(right->text);
    if (!answer) {
        *skipped = QCoreApplication::translate(
                       "Exchange",
                       "its right answer %1 uses the wildcard *, which a typed answer "
                       "here cannot match")
                       .arg(quoted(right->text));
        return std::nullopt;
    }
    QStringList others;
    // Compared by position, not by text, so a second copy of the right answer is listed too, as
    // are the answers of lower grades.
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it != right)
            others << quoted(it->text);
    }
    if (!others.isEmpty())
        *changes << QCoreApplication::translate(
                        "Exchange", "only its first answer worth full marks is kept; left out: %1")
                        .arg(others.join(QStringLiteral(", ")));
    Question question;
    question.kind = QuestionKind::Direct;
    question.text = text;
    question.answer = TextNum::lowerCase(*answer);
    return question;
}

std::optional<Question> choiceQuestion(const QString &text, const QList<Graded> &choices,
                                       QString *skipped, QStringList *changes)
{
    if (choices.isEmpty()) {
        *skipped
            = QCoreApplication::translate("Exchange", "a multiple-choice question without choices");
        return std::nullopt;
    }
    if (choices.size() > 12) {
        *skipped = QCoreApplication::translate("Exchange",
                                               "%1 choices; a question here holds at most 12")
                       .arg(choices.size());
        return std::nullopt;
    }
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = text;
    int full = 0;
    bool otherMarks = false;
    const QStringList markers { Marker::Right, Marker::Direct, Marker::Choice, Marker::Labelling,
                                Marker::End };
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (markers.contains(choices[i].text)) {
            *skipped = QCoreApplication::translate(
                           "Exchange", "choice %1 is %2, which the test uses as a marker")
                           .arg(i + 1)
                           .arg(quoted(choices[i].text));
            return std::nullopt;
        }
        question.choices << choices[i].text;
        if (isFullMarks(choices[i].grade)) {
            ++full;
            // Holds the last choice worth full marks, which is the right one only because the
            // checks below refuse a question unless `full` is 1.
            question.rightChoice = int(i);
        } else if (choices[i].grade != 0.0) {
            otherMarks = true;
        }
    }
    if (full == 0) {
        *skipped = QCoreApplication::translate("Exchange", "no choice is worth full marks");
        return std::nullopt;
    }
    if (full > 1) {
        *skipped = QCoreApplication::translate(
                       "Exchange",
                       "%1 choices are worth full marks; a question here has one right "
                       "choice")
                       .arg(full);
        return std::nullopt;
    }
    if (otherMarks)
        *changes << QCoreApplication::translate(
            "Exchange",
            "the marks of its other choices (partial or negative) are not "
            "kept");
    return question;
}

void keepCountText(Question &question, const QString &typed)
{
    // A count typed just as intText() writes it needs no keeping, and one that names another
    // number than the choices there would be false; both leave `countText` as it was.
    if (question.kind == QuestionKind::Choice
        && typed != TextNum::intText(int(question.choices.size()))
        && ChoiceRecord::choiceCount(typed) == question.choices.size())
        question.countText = typed;
}

} // namespace Exchange
