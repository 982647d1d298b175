/*
 * Builds the dialog as a child of form, keeping state by reference.
 */
#include "form6.h"

#include "mainwindow/form1.h"

Form6::Form6(TestState &state, Form1 *form) : QDialog(form), m_state(state), m_form(form)
{
    setObjectName(QStringLiteral("Form6"));
}
