// Putting a direct question up and marking it.
#include "mainwindow/feedback.h"
#include "mainwindow/mainwindow.h"
#include "questions/direct/directquestiondialog.h"
#include "state/teststate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DirectQuestionDialog *MainWindow::form2()
{
    if (!m_form2)
        m_form2 = new DirectQuestionDialog(m_state, this);
    return m_form2;
}

void MainWindow::Askquestion_Click()
{
    showModal(form2());
}

void MainWindow::ShowDirect()
{
    // A run stopped while a question was up leaves that question's typed
    // answer in the hidden box; a new question starts with an empty one.
    Text2->clear();
    // The answer box is shown before it takes the focus.
    Label1->show();
    Text2->show();
    Text2->setFocus();
    Command1->show();
    m_state.CurrentKind = Marker::Direct;
    // A record cut short by the end of the test throws here; the scan that
    // called us ends the run.
    const QString &question = m_state.consumeRecordSlot();
    const QString &answer = m_state.consumeRecordSlot();
    Label1->setText(question);
    m_state.DirectAnswer = answer;
}

void MainWindow::MarkDirect()
{
    // Whatever ends the step (a score at its limit throws), the question is
    // taken down and the box put back.
    struct TakeDown
    {
        MainWindow *form;
        ~TakeDown()
        {
            Feedback::setBackground(form->Text2, Feedback::White);
            form->Label1->hide();
            form->Text2->clear();
            form->Text2->hide();
            form->Command1->hide();
        }
    } takeDown { this };

    // Exact comparison: blanks count; both sides are lower-case already.
    if (Text2->text() == m_state.DirectAnswer) {
        m_state.gainMark();
        Feedback::setBackground(Text2, Feedback::Right);
    } else {
        Feedback::setBackground(Text2, Feedback::Wrong);
    }
    WaitABit();
}
