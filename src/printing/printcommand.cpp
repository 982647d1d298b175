// Tools > Print...: the test as it stands, in the print preview.
#include "mainwindow/mainwindow.h"
#include "printing/printpreview.h"
#include "questions/questionlist.h"
#include "state/teststate.h"
#include "testfile/tstformat.h"

#include <QPrintPreviewDialog>

void MainWindow::printTest_Click()
{
    // Ctrl+P reaches here also while a run or labelling hides the menu.
    if (commandState() != CommandState::Editing)
        return;
    const QString title = m_state.HasFile ? TstFormat::titleOf(m_state.FilePath) : tr("New Test");
    // Pictures are found as the program finds them, from the current folder.
    const Printing::Document document {
        title, QuestionList::fromSlots(TstFormat::contentOf(m_state).items), QString()
    };
    PrintPreview preview(document, this);
    showModal(preview.dialog());
}
