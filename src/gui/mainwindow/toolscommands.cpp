// The Tools menu's commands. Each hands its work to the window or layer made
// for it and shows what comes back; none does the work here.
#include "gui/mainwindow/mainwindow.h"

#include "core/question.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "core/transcript.h"
#include "formats/tstformat.h"
#include "gui/dialogs/settingsdialog.h"
#include "gui/editor/questionswindow.h"
#include "gui/exchange/exchangecommands.h"
#include "gui/lessons/lessoncommands.h"
#include "gui/mainwindow/lessondesk.h"
#include "gui/mainwindow/runview.h"
#include "gui/print/printpreview.h"
#include "gui/results/answertable.h"
#include "gui/results/classresultswindow.h"
#include "gui/results/resultscommands.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "gui/widgets/usertext.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

void MainWindow::openTest_Click()
{
    if (!maybeSave())
        return;
    QFileDialog dialog(this, tr("Open Test"), Remembered::folderFor(QStringLiteral("test")));
    dialog.setObjectName(QStringLiteral("openTestDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ tr("Tests (*.tst)"), tr("All files (*)") });
    if (showModal(&dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    Remembered::rememberFolder(QStringLiteral("test"), path);
    openTestAt(path);
}

void MainWindow::fillRecentTests()
{
    recentTestsMenu->clear();
    const QStringList tests = Remembered::recentTests();
    for (const QString &path : tests) {
        const QFileInfo file(path);
        // "&" in a title is a character, not an access key.
        QAction *action = recentTestsMenu->addAction(
            TstFormat::titleOf(file.fileName()).replace(u'&', QStringLiteral("&&")));
        action->setToolTip(UserText::toolTip(QDir::toNativeSeparators(file.absolutePath())));
        action->setStatusTip(QDir::toNativeSeparators(path));
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openRecentTest(path); });
    }
    recentTestsMenu->setToolTipsVisible(true);
    recentTestsMenu->addSeparator();
    clearRecentTests = recentTestsMenu->addAction(tr("&Clear List"));
    clearRecentTests->setObjectName(QStringLiteral("clearRecentTests"));
    clearRecentTests->setEnabled(!tests.isEmpty());
    connect(clearRecentTests, &QAction::triggered, this, [] { Remembered::clearRecentTests(); });
}

void MainWindow::openRecentTest(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile()) {
        Remembered::removeRecentTest(filePath);
        Messages::warn(this, QStringLiteral("recentTestGone"), tr("Recent Tests"),
                       tr("The test \"%1\" is no longer there, so it has been taken off the "
                          "list.")
                           .arg(QDir::toNativeSeparators(filePath)));
        return;
    }
    if (maybeSave())
        openTestAt(filePath);
}

void MainWindow::aboutQuizmo_Click()
{
    QMessageBox::about(
        this, tr("About Quizmo"),
        tr("<h3>Quizmo %1</h3>"
           "<p>Make short tests of direct, multiple-choice and labelling questions, "
           "and take them.</p>"
           "<p>Built with Qt %2 (running on Qt %3).</p>"
           "<p>Quizmo is free software under the GNU General Public License, version 3 "
           "or any later version.</p>")
            .arg(QCoreApplication::applicationVersion(), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion())));
    activateWindow();
}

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

void MainWindow::handOutTest_Click()
{
    if (!m_lessons)
        m_lessons = new LessonCommands(m_state, this,
                                       [this] { return m_commandState == CommandState::Editing; });
    m_lessons->handOutTest(m_results->settings().effectiveServer());
}

void MainWindow::lessons_Click()
{
    if (commandState() != CommandState::Editing)
        return;
    if (!m_lessons)
        m_lessons = new LessonCommands(m_state, this,
                                       [this] { return m_commandState == CommandState::Editing; });
    m_lessons->showLessons(m_results->settings().effectiveServer());
}

void MainWindow::reviewLastRun_Click()
{
    const Transcript *run = m_results->lastRun(m_state);
    if (!run) {
        forgetLastRun();
        return;
    }
    ReviewWindow review(this);
    // A pupil learns how the run went, not the answers to hand round. A
    // lesson's run holds none (the school's server marked it) and is not
    // retried here.
    const bool lesson = m_results->lastRunIsLesson();
    review.answers->setRightAnswersShown(!Settings::pupilDesk() && !lesson);
    review.setTranscript(*run);
    if (lesson)
        review.retryButton->hide();
    review.setPupil(m_results->lastRunPupil());
    // Retry Missed Questions closes the window; the retry runs here, on the
    // main window, as a run of the test would.
    if (showModal(&review) != ReviewWindow::RetryMissed || m_commandState != CommandState::Editing)
        return;
    if (const Transcript *missed = m_results->lastRun(m_state))
        m_runView->retryMissed(*missed);
}

void MainWindow::showResults_Click()
{
    showModal(m_results->resultsWindow());
}

void MainWindow::showClassResults_Click()
{
    // Read from the school's server when one is set, else from this desk.
    ClassResultsWindow window(m_results->store(), m_results->settings().effectiveServer(), this);
    window.reload();
    showModal(&window);
}

void MainWindow::joinLesson_Click()
{
    m_lessonDesk->joinLesson();
}

void MainWindow::settings_Click()
{
    SettingsDialog dialog(m_results->settings(), m_results->sendingStatus(), this);
    m_results->attach(dialog);
    if (showModal(&dialog) == QDialog::Accepted)
        m_results->setSettings(dialog.settings());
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
