// Putting a multiple-choice question up and marking it.
#include "mainwindow/form1.h"
#include "questions/choice/form3.h"

Form3 *Form1::form3()
{
    if (!m_form3)
        m_form3 = new Form3(m_state, this);
    return m_form3;
}

void Form1::Multichoice_Click()
{
    showModal(form3());
}

void Form1::ShowChoice() { }

void Form1::MarkChoice() { }
