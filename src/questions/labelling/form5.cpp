/*
 * Keeps the state by reference, so it must outlive the dialog.
 */
#include "form5.h"

#include "mainwindow/form1.h"

Form5::Form5(TestState &state, Form1 *form) : QDialog(form), m_state(state), m_form(form)
{
    setObjectName(QStringLiteral("Form5"));
}
