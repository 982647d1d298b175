#pragma once

#include <QDialog>

class MainWindow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TestState;

// The Multiple Choice Question dialog. Stage 1 takes the number of choices
// and the question; stage 2 takes the choices one at a time in the same box,
// with a check box for the right one. Each press of the button stores at
// once; the dialog hides itself after the last choice.
class ChoiceQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    ChoiceQuestionDialog(TestState &state, MainWindow *form);

    // --- controls (names as in the design) ---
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

public slots:
    // No Escape, no close button: a question once begun is finished here.
    void reject() override { }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void layOutStageOne();
    void acceptStageOne();
    void storeChoice();
    void tell(const QString &text);

    TestState &m_state;
    MainWindow *m_form;
    bool m_rightStored = false; // a choice of this question was ticked
};
