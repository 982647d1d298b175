#pragma once

#include "core/question.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a run asked and what was answered, kept by the run engine for the
// windows that look back on a run (review, results history).

// The marking of one question.
struct Verdict
{
    // Which parts were right: one entry for a direct or a multiple-choice
    // question, one a label for a labelling question.
    QList<bool> partsRight;
    int gained = 0; // marks gained
    int possible = 0; // marks the question could give
    // The right answer(s): the direct answer, the right choice's text (none
    // when the record marks no choice right), each label's text.
    QStringList rightAnswers;
    // The answer is kept on this desk and not yet marked: the school's
    // server, which marks a lesson's answers, could not be reached. Nothing
    // is gained meanwhile, partsRight is empty, and the run goes on; the
    // server's verdict comes once it is back.
    bool kept = false;

    bool allRight() const { return gained == possible; }
};

struct TranscriptEntry
{
    Question question; // as it was asked
    int firstSlot = 0; // the slot of the record's marker
    // What was answered: the typed answer; the chosen option's text (empty
    // when none was chosen); the text of each label box in order.
    QStringList answers;
    int chosen = -1; // multiple choice: the index of the chosen option
    Verdict verdict;
};

struct Transcript
{
    QList<TranscriptEntry> entries; // in the order asked
    qint16 score = 0;
    qint16 possible = 0;
    bool finished = false; // false when Stop Test ended the run
};
