// New Question: the dialogs that make a question, and the one way a
// question comes into the test.
#include "mainwindow.h"

#include "messages.h"
#include "questions/appendquestion.h"
#include "questions/choice/choicequestiondialog.h"
#include "questions/direct/directquestiondialog.h"
#include "questions/labelling/labeldialog.h"
#include "state/testroom.h"
#include "state/teststate.h"

// Built on first use and kept in m_form2, so each later call returns the same dialog; the window
// is its Qt parent and deletes it.
DirectQuestionDialog *MainWindow::form2()
{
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

// Returns true once the question is in m_state; when appendQuestion refuses it, the user is warned
// first and false comes back.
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

void MainWindow::Askquestion_Click()
{
    DirectQuestionDialog *dialog = form2();
    // Set before every showing: the dialog outlives each use, and the test may have grown since
    // the last one.
    dialog->setRoom(TestRoom::of(m_state));
    // Any other result, such as Cancel, drops the entry and leaves the test as it was.
    if (showModal(dialog) == QDialog::Accepted)
        addQuestion(dialog->question());
}

void MainWindow::Multichoice_Click()
{
    ChoiceQuestionDialog *dialog = form3();
    dialog->setRoom(TestRoom::of(m_state));
    if (showModal(dialog) == QDialog::Accepted)
        addQuestion(dialog->question());
}

void MainWindow::Labelling_Click()
{
    LabelDialog *dialog = form5();
    dialog->setRoom(TestRoom::of(m_state));
    // Unlike the other two kinds, accepting adds no question here; the chosen path and picture go
    // on to startLabelling.
    if (showModal(dialog) == QDialog::Accepted)
        startLabelling(dialog->path(), dialog->picture());
}
