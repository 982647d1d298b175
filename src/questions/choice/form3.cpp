/*
 * Builds a dialog owned by its form, sharing the caller's state.
 */
#include "form3.h"

#include "mainwindow/form1.h"

Form3::Form3(TestState &state, Form1 *form) : QDialog(form), m_state(state), m_form(form)
{
    setObjectName(QStringLiteral("Form3"));
}
