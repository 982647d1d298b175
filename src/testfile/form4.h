#pragma once

#include <QDialog>

class Form1;
class QLabel;
class QLineEdit;
class QPushButton;
struct TestState;

// The Save As dialog: the test is written under the title typed here.
class Form4 : public QDialog
{
    Q_OBJECT

public:
    Form4(TestState &state, Form1 *form);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr; // the title
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command2 = nullptr; // Cancel

    void Command1_Click();
    void Command2_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TestState &m_state;
    Form1 *m_form;
};
