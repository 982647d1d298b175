// Pinning labels onto the picture with the mouse, and Finished Labelling.
#include "mainwindow/form1.h"
#include "questions/labelling/form5.h"

Form5 *Form1::form5()
{
    if (!m_form5)
        m_form5 = new Form5(m_state, this);
    return m_form5;
}

void Form1::Labelling_Click()
{
    showModal(form5());
}

void Form1::Form_MouseMove(double, double) { }

void Form1::Form_Click() { }

void Form1::LabelDone_Click() { }
