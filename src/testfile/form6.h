/*
 * A dialog that refers to the test state, which must outlive it.
 */
#pragma once

#include <QDialog>

class Form1;
struct TestState;

class Form6 : public QDialog
{
    Q_OBJECT

public:
    Form6(TestState &state, Form1 *form);

private:
    TestState &m_state;
    Form1 *m_form;
};
