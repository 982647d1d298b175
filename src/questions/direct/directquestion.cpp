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
    // A record cut short by the end of the list throws here; the scan that
    // called us ends the run.
    Label1->setText(m_state.consume());
    m_state.DirectAnswer = m_state.consume();
}

void MainWindow::MarkDirect()
{
    // Exact comparison: blanks count; both sides are lower-case already.
    if (Text2->text() == m_state.DirectAnswer) {
        m_state.gainMark();
        Feedback::setBackground(Text2, Feedback::Right);
    } else {
        Feedback::setBackground(Text2, Feedback::Wrong);
    }
    WaitABit();
    Feedback::setBackground(Text2, Feedback::White);
    Label1->hide();
    Text2->clear();
    Text2->hide();
    Command1->hide();
}
