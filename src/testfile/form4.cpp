/*
 * Builds the dialog as a child of form, keeping state by reference.
 */
#include "form4.h"

#include "mainwindow/form1.h"

Form4::Form4(TestState &state, Form1 *form) : QDialog(form), m_state(state), m_form(form)
{
    setObjectName(QStringLiteral("Form4"));
}
