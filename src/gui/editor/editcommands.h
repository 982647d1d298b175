#pragma once

#include "core/question.h"

#include <QUndoCommand>

class QuestionsModel;
class QUndoStack;

// The changes of the Questions window as undo commands. Each does its
// change when pushed (QUndoStack::push calls redo()); a change the test
// refuses is not kept on the stack, and pushEdit() returns why.
class QuestionCommand : public QUndoCommand
{
public:
    // Pushes `command`, which the stack then owns; returns the reason the
    // change was refused, or an empty text once it is made.
    static QString push(QUndoStack *stack, QuestionCommand *command);

protected:
    QuestionCommand(QuestionsModel *model, const QString &text);
    // Does a change the first time it is asked to; the outcome is kept for
    // push(). Later calls (redo after undo) cannot be refused, since they
    // put back a test that was.
    void done(const QString &error);

    QuestionsModel *m_model;

private:
    QString *m_error = nullptr;
};

// An edited question in the place of the one it was.
class EditQuestionCommand : public QuestionCommand
{
public:
    EditQuestionCommand(QuestionsModel *model, qsizetype entry, const Question &edited);
    void redo() override;
    void undo() override;

private:
    qsizetype m_entry;
    Question m_before;
    Question m_after;
};

// A question put in before entry `entry`: one added, or a duplicate.
class InsertQuestionCommand : public QuestionCommand
{
public:
    InsertQuestionCommand(QuestionsModel *model, qsizetype entry, const Question &question,
                          const QString &text);
    void redo() override;
    void undo() override;

private:
    qsizetype m_entry;
    Question m_question;
};

// An entry taken out of the test.
class DeleteQuestionCommand : public QuestionCommand
{
public:
    DeleteQuestionCommand(QuestionsModel *model, qsizetype entry);
    void redo() override;
    void undo() override;

private:
    qsizetype m_entry;
    Question m_question;
};

// An entry moved so that it becomes entry `to` (as QList::move).
class MoveQuestionCommand : public QuestionCommand
{
public:
    MoveQuestionCommand(QuestionsModel *model, qsizetype from, qsizetype to);
    void redo() override;
    void undo() override;

private:
    qsizetype m_from;
    qsizetype m_to;
};
