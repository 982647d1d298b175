// Tools > Edit Questions.
#include "mainwindow.h"

#include "editing/questionswindow.h"
#include "questions/choice/choicequestiondialog.h"
#include "questions/direct/directquestiondialog.h"
#include "state/testroom.h"

void MainWindow::editQuestions_Click()
{
    QuestionsWindow window(m_state, this);
    // Add > Direct Question and Add > Multiple Choice: the making dialogs,
    // as New Question opens them; the window puts what they make in place.
    window.makeQuestion = [this](QuestionKind kind) -> std::optional<Question> {
        if (kind == QuestionKind::Direct) {
            DirectQuestionDialog *dialog = form2();
            dialog->setRoom(TestRoom::of(m_state));
            if (dialog->exec() == QDialog::Accepted)
                return dialog->question();
        } else if (kind == QuestionKind::Choice) {
            ChoiceQuestionDialog *dialog = form3();
            dialog->setRoom(TestRoom::of(m_state));
            if (dialog->exec() == QDialog::Accepted)
                return dialog->question();
        }
        return std::nullopt;
    };
    showModal(&window);
    // Add > Labelling: the labels are placed here, on the main window, and
    // the question goes to the end of the test.
    if (window.placeLabelsNext())
        Labelling_Click();
}
