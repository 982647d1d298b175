// Putting a labelling question up and marking it.
#include "mainwindow/feedback.h"
#include "mainwindow/mainwindow.h"
#include "state/teststate.h"
#include "state/textnum.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>

namespace {

// Raised while a labelling question is put up; the run's scan catches it and
// ends the run.
class LabelQuestionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

qint16 numberSlot(TestState &state)
{
    return TextNum::toInt16(TextNum::numericValue(state.consumeRecordSlot()));
}

} // namespace

void MainWindow::ShowLabels()
{
    Command1->show();
    const QString &path = m_state.consumeRecordSlot();
    if (!loadPicture(path)) {
        // The run cannot go on without its picture; the taker is told which
        // one, then the summary ends the run.
        QMessageBox::warning(this, tr("Run Test"),
                             tr("The picture \"%1\" of a labelling question cannot be loaded."
                                "\n\nThe test ends here.")
                                 .arg(QDir::toNativeSeparators(path)));
        throw LabelQuestionError("the picture of a labelling question cannot be loaded");
    }
    m_state.LabelsShown = numberSlot(m_state);
    for (int i = 0; i < m_state.LabelsShown; ++i) {
        if (i >= 12)
            throw LabelQuestionError("a labelling question has more than twelve labels");
        QLineEdit *box = Text1[i];
        box->show();
        const qint16 top = numberSlot(m_state);
        const qint16 left = numberSlot(m_state);
        box->move(left, top);
        m_state.LabelAnswers[i] = m_state.consumeRecordSlot();
        LineShape &line = Line1[i];
        line.Visible = true;
        line.X1 = numberSlot(m_state);
        line.Y1 = numberSlot(m_state);
        line.X2 = numberSlot(m_state);
        line.Y2 = numberSlot(m_state);
    }
    updateLines();
    // A question stored without labels is asked with its picture and OK alone.
    if (m_state.LabelsShown > 0)
        Text1[0]->setFocus();
    else
        Command1->setFocus();
    m_state.CurrentKind = Marker::Labelling;
}

void MainWindow::MarkLabels()
{
    // Whatever ends the step (a score at its limit throws), every box is put
    // back, so that no colour or text shows up again in a later run or while
    // labels are placed.
    struct TakeDown
    {
        MainWindow *form;
        ~TakeDown()
        {
            for (int i = 0; i < 12; ++i) {
                Feedback::setBackground(form->Text1[i], Feedback::White);
                form->Text1[i]->hide();
                form->Text1[i]->clear();
                form->Line1[i].Visible = false;
            }
            form->updateLines();
            form->clearPicture();
        }
    } takeDown { this };

    const int shown = std::min<int>(m_state.LabelsShown, 12);
    for (int i = 0; i < shown; ++i) {
        // Exact and case-sensitive: the box lower-cases as it is typed in, and
        // the stored text was lower-cased when the question was made.
        const bool right = Text1[i]->text() == m_state.LabelAnswers[i];
        if (right)
            m_state.gainMark();
        Feedback::setBackground(Text1[i], right ? Feedback::Right : Feedback::Wrong);
    }
    WaitABit(); // one pause for all the boxes together
}
