// Putting a multiple-choice question up and marking it.
#include "mainwindow/feedback.h"
#include "mainwindow/mainwindow.h"
#include "questions/choice/choicequestiondialog.h"
#include "questions/choice/choicerecord.h"
#include "state/teststate.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

ChoiceQuestionDialog *MainWindow::form3()
{
    if (!m_form3)
        m_form3 = new ChoiceQuestionDialog(m_state, this);
    return m_form3;
}

void MainWindow::Multichoice_Click()
{
    showModal(form3());
}

void MainWindow::clearOptions(int count)
{
    // An exclusive group keeps one button checked; it must let go for a
    // moment so that the checked one can be cleared.
    Option1Group->setExclusive(false);
    for (int i = 0; i < count; ++i) {
        Feedback::setBackground(Option1[i], Feedback::buttonFace());
        Option1[i]->hide();
        Option1[i]->setChecked(false);
    }
    Option1Group->setExclusive(true);
}

void MainWindow::ShowChoice()
{
    Command1->show();
    Label1->show();

    // A count that is not a whole number from 1 to 12 leaves the record's
    // length unknown (and above 12 there are no option buttons for it): it
    // ends the run, like any failure while a question is put up.
    const QString &countText = m_state.consumeRecordSlot();
    const std::optional<int> count = ChoiceRecord::choiceCount(countText);
    if (!count)
        throw ChoiceRecord::CountError(countText);

    Label1->setText(m_state.consumeRecordSlot());

    const int first = m_state.RunPos + 1;
    // Every choice must lie within the test (the "Right" after the last one
    // is read only where it does: see ChoiceRecord::read).
    if (first + *count - 1 > m_state.LastItem)
        throw RecordCutShort(first + *count - 1);
    const ChoiceRecord::Choices choices = ChoiceRecord::read(m_state.Items, first, *count);

    // A run stopped while a question was up left its selection behind; each
    // question starts with none.
    clearOptions(ChoiceRecord::MaxChoices);
    for (int i = 0; i < choices.texts.size(); ++i) {
        Option1[i]->setText(choices.texts[i]);
        Option1[i]->show();
    }
    m_state.ChoicesShown = qint16(choices.texts.size());
    // -1 when the record marks no choice right: then no answer gains the mark.
    m_state.RightChoice = qint16(choices.rightChoice);
    m_state.RunPos = qint16(choices.lastSlot);
    m_state.CurrentKind = Marker::Choice;
}

void MainWindow::MarkChoice()
{
    const int shown = m_state.ChoicesShown;
    const int right = m_state.RightChoice;

    // Whatever happens below, the question is taken down.
    struct TakeDown
    {
        MainWindow *form;
        int shown;
        ~TakeDown()
        {
            form->Label1->hide();
            form->clearOptions(shown);
            form->Command1->hide();
        }
    } takeDown { this, shown };

    bool gained = false;
    for (int i = 0; i < shown; ++i) {
        if (i == right && Option1[i]->isChecked()) {
            m_state.gainMark();
            gained = true;
            Feedback::setBackground(Option1[i], Feedback::Right);
            WaitABit();
        }
    }
    if (!gained) {
        if (right >= 0 && right < shown) {
            Feedback::setBackground(Option1[right], Feedback::Wrong);
        } else {
            // No right choice in the record: the selected option, if any, is
            // the one shown wrong.
            const int selected = Option1Group->checkedId();
            if (selected >= 0 && selected < shown)
                Feedback::setBackground(Option1[selected], Feedback::Wrong);
        }
        WaitABit();
    }
}
