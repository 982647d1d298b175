#pragma once

#include "core/question.h"
#include "core/transcript.h"

#include <QString>
#include <QStringList>

#include <functional>

// What the taker answered to the question up.
struct GivenAnswer
{
    QString text; // a direct question: the answer box's text
    int chosen = -1; // a multiple-choice question: the option chosen, -1 for none
    QStringList labels; // a labelling question: the boxes' texts, box 0 first

    static GivenAnswer typed(const QString &text) { return { text, -1, {} }; }
    static GivenAnswer choice(int chosen) { return { {}, chosen, {} }; }
    static GivenAnswer labelTexts(const QStringList &texts) { return { {}, -1, texts }; }
};

// An answer to be marked, with what the run holds as right: the run's own
// fields, filled when the question was put up.
struct MarkRequest
{
    Question question; // as asked
    GivenAnswer answer;
    QString directAnswer; // a direct question's answer
    int choicesShown = 0; // a multiple-choice question's options
    int rightChoice = -1; // its right option, -1 for none
    QStringList labelAnswers; // a labelling question's texts, one a label shown
};

// Gives the verdict on each answer of a run. The run engine asks; the verdict
// comes back through `done`, at once or later from the event loop (a marker
// that asks another computer). The verdict's `gained` is the marks the answer
// earns; the engine adds them to the score.
class AnswerMarker
{
public:
    using Done = std::function<void(const Verdict &)>;

    virtual ~AnswerMarker() = default;
    // Marks `request`; calls `done` once with the verdict. `done` may be
    // called before this returns.
    virtual void mark(const MarkRequest &request, Done done) = 0;
};

// Marking on this desk, by the rules the program has always had: an answer
// is right when it equals what the record holds exactly, blanks and letter
// case counting (the boxes lower-case what is typed, and the records were
// lower-cased when made); a multiple-choice question without a right choice
// gives no mark to any answer; each label is marked on its own.
class LocalMarker : public AnswerMarker
{
public:
    // The verdict, at once.
    static Verdict verdict(const MarkRequest &request);
    void mark(const MarkRequest &request, Done done) override { done(verdict(request)); }
};
