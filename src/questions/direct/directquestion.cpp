// Putting a direct question up and marking it.
#include "mainwindow/form1.h"
#include "questions/direct/form2.h"

Form2 *Form1::form2()
{
    if (!m_form2)
        m_form2 = new Form2(m_state, this);
    return m_form2;
}

void Form1::Askquestion_Click()
{
    showModal(form2());
}

void Form1::ShowDirect() { }

void Form1::MarkDirect() { }
