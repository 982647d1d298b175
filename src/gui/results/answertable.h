#pragma once

#include "results/storedrun.h"

#include <QTableWidget>

// The answers of one run, one row a question: the question, what was
// answered, the right answer(s), right or wrong, and the marks. Right and
// wrong are told by a sign ("✔ Right", "✘ Wrong", "✘ Partly right") as
// well as by colour; a labelling question marks each of its labels so. A
// lesson's answer the school's server has still to mark is "Not yet marked".
class AnswerTable : public QTableWidget
{
    Q_OBJECT

public:
    enum Column { Number, Question, Answered, RightAnswer, Result, Marks, ColumnCount };

    explicit AnswerTable(QWidget *parent = nullptr);
    void setAnswers(const QList<RunAnswer> &answers);
    // Whether the right answers are shown (a pupil's desk shows none: the
    // column is hidden and left empty). Set before setAnswers().
    void setRightAnswersShown(bool shown);

    // The colours of the result cell (background, text).
    static QColor rightBackground();
    static QColor wrongBackground();
    static QColor partlyBackground();
    // A lesson's answer not yet marked by the school's server.
    static QColor keptBackground();

private:
    bool m_rowsDue = false; // row heights to fit again, queued
    bool m_rightAnswersShown = true;
};
