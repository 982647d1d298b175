// The Tools menu's commands. Each hands its work to the window or layer made
// for it and shows what comes back; none does the work here.
#include "gui/mainwindow/mainwindow.h"

#include "core/question.h"
#include "core/retry.h"
#include "core/teststate.h"
#include "gui/dialogs/settingsdialog.h"
#include "gui/editor/questionswindow.h"
#include "gui/exchange/exchangecommands.h"
#include "gui/print/printpreview.h"
#include "gui/results/resultscommands.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"

#include <QAction>

void MainWindow::editQuestions_Click()
{
    QuestionsWindow window(m_state, this);
    // Add > Direct Question and Add > Multiple Choice: the making dialogs,
    // as New Question opens them; the window puts what they make in place.
    window.makeQuestion = [this](QuestionKind kind) {
        return makeQuestion(kind);
    };
    showModal(&window);
    // Add > Labelling: the labels are placed here, on the main window, and
    // the question goes to the end of the test.
    if (window.placeLabelsNext())
        Labelling_Click();
}

void MainWindow::importQuestions_Click()
{
    ExchangeCommands::importQuestions(this, m_state);
}

void MainWindow::exportTest_Click()
{
    ExchangeCommands::exportTest(this, m_state);
}

void MainWindow::printTest_Click()
{
    // Ctrl+P reaches here also while a run or labelling hides the menu.
    if (commandState() != CommandState::Editing)
        return;
    PrintPreview::showTest(this, m_state);
}

void MainWindow::reviewLastRun_Click()
{
    const Transcript *run = m_results->lastRun(m_state);
    if (!run) {
        forgetLastRun();
        return;
    }
    ReviewWindow review(this);
    review.setTranscript(*run);
    review.setPupil(m_results->lastRunPupil());
    // Retry Missed Questions closes the window; the retry runs here, on the
    // main window, as a run of the test would.
    if (showModal(&review) == ReviewWindow::RetryMissed)
        retryMissed();
}

void MainWindow::showResults_Click()
{
    showModal(m_results->resultsWindow());
}

void MainWindow::settings_Click()
{
    SettingsDialog dialog(m_results->settings(), m_results->sendingStatus(), this);
    if (showModal(&dialog) == QDialog::Accepted)
        m_results->setSettings(dialog.settings());
}

void MainWindow::runEnded(const Transcript &transcript, bool retry)
{
    m_results->runEnded(transcript, m_state, retry);
    reviewLastRun->setVisible(hasLastRun());
    m_results->reportStoring();
}

void MainWindow::forgetLastRun()
{
    m_results->forgetLastRun();
    reviewLastRun->setVisible(false);
}

bool MainWindow::hasLastRun() const
{
    return m_results->lastRun(m_state) != nullptr;
}

ResultsStore &MainWindow::resultsStore()
{
    return m_results->store();
}
