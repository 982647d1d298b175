// Tools > Edit Questions.
#include "editing/questionswindow.h"
#include "mainwindow/mainwindow.h"

void MainWindow::editQuestions_Click()
{
    QuestionsWindow window(m_state, this);
    showModal(&window);
    // Add > Labelling: the labels are placed here, on the main window.
    if (window.placeLabelsNext())
        Labelling_Click();
}
