#include "gui/editor/editcommands.h"

#include "gui/editor/questionsmodel.h"

#include <QCoreApplication>
#include <QUndoStack>

QString QuestionCommand::push(QUndoStack *stack, QuestionCommand *command)
{
    QString error;
    command->m_error = &error;
    // A refused change marks the command obsolete, and the stack deletes it
    // instead of keeping it.
    stack->push(command);
    return error;
}

QuestionCommand::QuestionCommand(QuestionsModel *model, const QString &text)
    : QUndoCommand(text), m_model(model)
{ }

void QuestionCommand::done(const QString &error)
{
    const bool first = m_error != nullptr;
    if (first) {
        *m_error = error;
        m_error = nullptr;
    }
    if (error.isEmpty())
        return;
    // Only the first redo can be refused: undo, and redo after it, put back
    // a test that was. Should one be refused all the same, the stack drops
    // the command rather than keep one that does nothing.
    if (!first)
        qWarning("Quizmo: \"%s\" could not be undone or redone: %s", qPrintable(text()),
                 qPrintable(error));
    setObsolete(true);
}

EditQuestionCommand::EditQuestionCommand(QuestionsModel *model, qsizetype entry,
                                         const Question &edited)
    : QuestionCommand(model, QCoreApplication::translate("QuestionsWindow", "Edit")),
      m_entry(entry),
      m_before(model->editor().entry(entry)),
      m_after(edited)
{ }

void EditQuestionCommand::redo()
{
    done(m_model->replaceEntry(m_entry, m_after).error);
}

void EditQuestionCommand::undo()
{
    done(m_model->replaceEntry(m_entry, m_before).error);
}

InsertQuestionCommand::InsertQuestionCommand(QuestionsModel *model, qsizetype entry,
                                             const Question &question, const QString &text)
    : QuestionCommand(model, text), m_entry(entry), m_question(question)
{ }

void InsertQuestionCommand::redo()
{
    done(m_model->insertEntry(m_entry, m_question).error);
}

void InsertQuestionCommand::undo()
{
    done(m_model->removeEntry(m_entry).error);
}

DeleteQuestionCommand::DeleteQuestionCommand(QuestionsModel *model, qsizetype entry)
    : QuestionCommand(model, QCoreApplication::translate("QuestionsWindow", "Delete")),
      m_entry(entry),
      m_question(model->editor().entry(entry))
{ }

void DeleteQuestionCommand::redo()
{
    done(m_model->removeEntry(m_entry).error);
}

void DeleteQuestionCommand::undo()
{
    done(m_model->insertEntry(m_entry, m_question).error);
}

MoveQuestionCommand::MoveQuestionCommand(QuestionsModel *model, qsizetype from, qsizetype to)
    : QuestionCommand(model, QCoreApplication::translate("QuestionsWindow", "Move")),
      m_from(from),
      m_to(to)
{ }

void MoveQuestionCommand::redo()
{
    done(m_model->moveEntry(m_from, m_to).error);
}

void MoveQuestionCommand::undo()
{
    done(m_model->moveEntry(m_to, m_from).error);
}
