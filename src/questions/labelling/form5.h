#pragma once

#include <QDialog>

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;
struct TestState;

// The Label dialog: takes the path of the picture that labels are pinned onto.
class Form5 : public QDialog
{
    Q_OBJECT

public:
    Form5(TestState &state, Form1 *form);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the path box
    QPushButton *Command2 = nullptr; // OK
    QPushButton *Command1 = nullptr; // Draw

    void Command2_Click();
    void Command1_Click();

    // The dialog has no Cancel: Escape and the window manager's close do
    // nothing, so OK is the only way out.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    TestState &m_state;
    Form1 *m_form;
};
