#pragma once

// Questions made by hand for the format tests, and a readable account of a
// question for comparing them.

#include "core/question.h"
#include "core/textnum.h"
#include "formats/exchange.h"
#include "support/questionfixtures.h"

#include <QMetaType>
#include <QStringList>

namespace ExchangeTesting {

using QuestionFixtures::choice;
using QuestionFixtures::direct;

// A label as pinning leaves it: the box to the right of the free end, which
// is 40 pixels right of the anchor and 20 above it.
inline LabelRecord::Label label(const QString &text, float anchorX, float anchorY)
{
    LabelRecord::Label l;
    l.text = text;
    l.X2 = anchorX;
    l.Y2 = anchorY;
    l.X1 = anchorX + 40;
    l.Y1 = anchorY - 20;
    l.top = l.Y1 - 9;
    l.left = l.X1 + 1;
    return l;
}

inline Question labelling(const QString &path, const QList<LabelRecord::Label> &labels)
{
    Question q;
    q.kind = QuestionKind::Labelling;
    q.picturePath = path;
    q.labels = labels;
    return q;
}

inline Question unreadable(const QStringList &items)
{
    Question q;
    q.kind = QuestionKind::Unreadable;
    q.keptSlots = items;
    return q;
}

// Everything a question holds, one field a line, positions as the test
// file writes them.
inline QString describe(const Question &q)
{
    QStringList lines;
    switch (q.kind) {
    case QuestionKind::Direct:
        lines << "direct"
              << "text: " + q.text << "answer: " + q.answer;
        break;
    case QuestionKind::Choice:
        lines << "choice"
              << "text: " + q.text << "count: " + q.countText;
        for (qsizetype i = 0; i < q.choices.size(); ++i)
            lines << QStringLiteral("%1 %2").arg(i == q.rightChoice ? "=" : "~", q.choices[i]);
        lines << QStringLiteral("right: %1").arg(q.rightChoice);
        break;
    case QuestionKind::Labelling:
        lines << "labelling"
              << "picture: " + q.picturePath;
        for (const LabelRecord::Label &l : q.labels) {
            QStringList numbers;
            for (float v : { l.top, l.left, l.X1, l.Y1, l.X2, l.Y2 })
                numbers << TextNum::singleText(v);
            lines << "label " + l.text + " @ " + numbers.join(u' ');
        }
        break;
    case QuestionKind::Unreadable:
        lines << "unreadable" << q.keptSlots;
        break;
    }
    return lines.join(u'\n');
}

inline QString describe(const QList<Question> &questions)
{
    QStringList all;
    for (const Question &q : questions)
        all << describe(q);
    return all.join(QStringLiteral("\n--\n"));
}

inline QStringList lines(const QList<Exchange::Note> &notes)
{
    QStringList out;
    for (const Exchange::Note &note : notes)
        out << Exchange::noteLine(note);
    return out;
}

} // namespace ExchangeTesting

Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(QList<Question>)
