// New Question: the dialogs that make a question, and the one way a
// question comes into the test.
#include "gui/mainwindow/mainwindow.h"

#include "core/appendquestion.h"
#include "core/question.h"
#include "core/testroom.h"
#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/mainwindow/labelplacer.h"
#include "gui/widgets/messages.h"

// Brings new questions into the test through modal dialogs. For direct and multiple choice
// questions, a handler gets an optional question from makeQuestion() and passes it to
// addQuestion(). Labelling takes only a path and a picture from its dialog, then hands over to the
// label placer, so it appends nothing here.
DirectQuestionDialog *MainWindow::form2()
{
    // A QPointer turns null if its dialog is destroyed, so the next call makes a new one instead
    // of returning a dangling pointer.
    if (!m_form2)
        m_form2 = new DirectQuestionDialog(this);
    return m_form2;
}

ChoiceQuestionDialog *MainWindow::form3()
{
    if (!m_form3)
        m_form3 = new ChoiceQuestionDialog(this);
    return m_form3;
}

LabelDialog *MainWindow::form5()
{
    if (!m_form5)
        m_form5 = new LabelDialog(this);
    return m_form5;
}

bool MainWindow::addQuestion(const Question &question)
{
    if (appendQuestion(m_state, question))
        return true;
    Messages::warn(this, QStringLiteral("testFull"), tr("Test Full"),
                   tr("The test is full: there is no room in it for another question.\n\n"
                      "This question has not been added. The questions already in the "
                      "test are kept."));
    return false;
}

std::optional<Question> MainWindow::makeQuestion(QuestionKind kind)
{
    // Each dialog is told the room the test has left, so that it refuses a
    // question that would not fit before the teacher has typed it all.
    auto make = [this](auto *dialog) -> std::optional<Question> {
        // Set before each showing: the dialog is reused, and the test may have changed since.
        dialog->setRoom(TestRoom::of(m_state));
        if (showModal(dialog) == QDialog::Accepted)
            return dialog->question();
        return std::nullopt;
    };
    switch (kind) {
    case QuestionKind::Direct:
        return make(form2());
    case QuestionKind::Choice:
        return make(form3());
    // Neither kind has a making dialog here, so the caller gets nullopt, just as after a cancel.
    case QuestionKind::Labelling:
    case QuestionKind::Unreadable:
        break;
    }
    return std::nullopt;
}

void MainWindow::Askquestion_Click()
{
    // The result of addQuestion() can be ignored, as a refusal has already shown its message.
    if (const std::optional<Question> question = makeQuestion(QuestionKind::Direct))
        addQuestion(*question);
}

void MainWindow::Multichoice_Click()
{
    if (const std::optional<Question> question = makeQuestion(QuestionKind::Choice))
        addQuestion(*question);
}

void MainWindow::Labelling_Click()
{
    LabelDialog *dialog = form5();
    dialog->setRoom(TestRoom::of(m_state));
    if (showModal(dialog) != QDialog::Accepted)
        return;
    // Reached only on acceptance, so cancelling leaves the command state alone.
    setCommandState(CommandState::Labelling);
    m_placer->start(dialog->path(), dialog->picture());
}
