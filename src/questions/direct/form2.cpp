/*
 * The form passed in becomes Qt parent and deletes this dialog.
 */
#include "form2.h"

#include "mainwindow/form1.h"

Form2::Form2(TestState &state, Form1 *form) : QDialog(form), m_state(state), m_form(form)
{
    setObjectName(QStringLiteral("Form2"));
}
