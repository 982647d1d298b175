#pragma once

#include "core/question.h"
#include "core/testroom.h"
#include "gui/widgets/noescapedialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Multiple Choice Question dialog. Stage 1 takes the number of choices
// and the question; stage 2 takes the choices one at a time in the same box,
// with a check box for the right one. After the last choice it ends accepted
// with question() made: the count as typed, the question, the choices and
// the right one. A count the room it was given cannot take is refused at
// stage 1 with a message, and the dialog ends rejected.
//
//     dialog->setRoom(TestRoom::of(state));
//     if (dialog->exec() == QDialog::Accepted)
//         appendQuestion(state, dialog->question());
class ChoiceQuestionDialog : public NoEscapeDialog
{
    Q_OBJECT

public:
    explicit ChoiceQuestionDialog(QWidget *parent = nullptr);

    // The room left in the test, checked when stage 1 is accepted.
    void setRoom(const TestRoom &room) { m_room = room; }
    // The question being made; complete once the dialog has been accepted.
    const Question &question() const { return m_question; }

    // --- controls (the form's names) ---
    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *Text2 = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;

    // --- the dialog's own variables ---
    int Stage = 1; // 1: count and question; 2: the choices
    int SelNo = 1; // number of the choice being typed, from 1
    double Choices = 0; // numeric value of the count

    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layOutStageOne();
    void acceptStageOne();
    void storeChoice();
    void tell(const QString &text);

    TestRoom m_room;
    Question m_question;
};
