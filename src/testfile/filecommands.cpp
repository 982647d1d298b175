// File > Open, Save and Save As.
#include "mainwindow/form1.h"
#include "testfile/form4.h"
#include "testfile/form6.h"

Form4 *Form1::form4()
{
    if (!m_form4)
        m_form4 = new Form4(m_state, this);
    return m_form4;
}

Form6 *Form1::form6()
{
    if (!m_form6)
        m_form6 = new Form6(m_state, this);
    return m_form6;
}

void Form1::Getone_Click()
{
    showModal(form6());
}

void Form1::QSave_Click() { }

void Form1::saver_Click()
{
    showModal(form4());
}
