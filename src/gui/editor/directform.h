#pragma once

#include "gui/editor/questionform.h"

class QLineEdit;
class QPlainTextEdit;

// The edit form of a direct question: the question, on several lines, and
// its answer, lower-cased as it is typed.
class DirectForm : public QuestionForm
{
    Q_OBJECT

public:
    DirectForm(const Question &question, Check check, QWidget *parent = nullptr);

    QPlainTextEdit *questionBox = nullptr;
    QLineEdit *answerBox = nullptr;

protected:
    Question edited() const override;

private:
    QString m_shownText; // the question as the box first showed it
};
