// Tools > Review Last Run... and Tools > Results..., and storing each run
// that ends in the results history.
#include "mainwindow/mainwindow.h"
#include "results/resultsstore.h"
#include "results/resultswindow.h"
#include "results/reviewwindow.h"
#include "state/teststate.h"
#include "state/transcript.h"
#include "testfile/tstformat.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {
const QString HistoryCaption = QStringLiteral("Results History");
}

// Needs toolsMenu to exist already. The review item starts hidden; runEnded shows it,
// forgetLastRun hides it, and each opening of the menu works its visibility out afresh.
void MainWindow::buildResultsItems()
{
    ReviewLastRun = toolsMenu->addAction(tr("&Review Last Run..."));
    ReviewLastRun->setObjectName(QStringLiteral("ReviewLastRun"));
    ReviewLastRun->setVisible(false);
    connect(ReviewLastRun, &QAction::triggered, this, &MainWindow::ReviewLastRun_Click);
    ShowResults = toolsMenu->addAction(tr("Re&sults..."));
    ShowResults->setObjectName(QStringLiteral("ShowResults"));
    connect(ShowResults, &QAction::triggered, this, &MainWindow::ShowResults_Click);
    // An edit or an import since the run shows when the menu opens.
    connect(toolsMenu, &QMenu::aboutToShow, this,
            [this] { ReviewLastRun->setVisible(hasLastRun()); });
}

// Made on first use and kept, so that runEnded and ShowResults_Click work on the same store.
ResultsStore &MainWindow::resultsStore()
{
    if (!m_results)
        m_results = std::make_unique<ResultsStore>();
    return *m_results;
}

// A hash of the test's path, possible marks and items. It is compared with the one taken when the
// run ended, so an edit, but also saving under another path, makes the last run no longer match.
QByteArray MainWindow::testFingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    auto add = [&hash](const QString &text) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.constData()),
                                    text.size() * qsizetype(sizeof(QChar))));
        // Ends each text, so that items "ab", "c" and "a", "bc" do not hash alike. The length is
        // given because a view made from the bare literal would stop at the zero and add nothing.
        hash.addData(QByteArrayView("\0", 1));
    };
    add(m_state.HasFile ? m_state.FilePath : QString());
    add(QString::number(m_state.Possible));
    // Slots count from 1; the range check ends the loop before Items is read outside its bounds,
    // should LastItem be too large.
    for (int slot = 1; slot <= m_state.LastItem && ItemList::inRange(slot); ++slot)
        add(m_state.Items[slot]);
    return hash.result();
}

// Compares content, not a changed flag: an edit that is undone brings the run back, unless
// forgetLastRun was called in between.
bool MainWindow::hasLastRun() const
{
    return m_lastRun && testFingerprint() == m_lastRunTest;
}

void MainWindow::forgetLastRun()
{
    m_lastRun.reset();
    m_lastRunTest.clear();
    ReviewLastRun->setVisible(false);
}

void MainWindow::runEnded(const Transcript &transcript, bool retry)
{
    m_lastRun = std::make_unique<Transcript>(transcript);
    // Taken together with the transcript: hasLastRun relies on the two belonging to the same run.
    m_lastRunTest = testFingerprint();
    ReviewLastRun->setVisible(true);

    const QString title
        = m_state.HasFile ? TstFormat::titleOf(m_state.FilePath) : QStringLiteral("New Test");
    const QString file
        = m_state.HasFile ? QFileInfo(m_state.FilePath).absoluteFilePath() : QString();
    ResultsStore &store = resultsStore();
    const ResultsStore::Outcome outcome = store.store(
        StoredRun::fromTranscript(transcript, title, file, QDateTime::currentDateTimeUtc(), retry));
    const QString path = QDir::toNativeSeparators(store.path());
    // Independent of the check below: a damaged history may be set aside and the run still not be
    // stored, which shows both messages. Passing both paths to one arg() call keeps a "%2" inside
    // the first from being replaced.
    if (!outcome.setAsideAs.isEmpty()) {
        QMessageBox::information(
            this, HistoryCaption,
            tr("The results history \"%1\" was damaged. It has been kept as \"%2\", and a new "
               "history was started.")
                .arg(path, QDir::toNativeSeparators(outcome.setAsideAs)));
    }
    // A failure that is not marked as the first passes without a message, so the user is not
    // stopped after every run.
    if (!outcome.stored && outcome.firstFailure) {
        QMessageBox::warning(
            this, HistoryCaption,
            tr("Quizmo could not store this run in the results history \"%1\".\n\n%2\n\n"
               "The run is kept in memory and goes into the history with the next run that "
               "ends once the history can be written; runs not stored by the time Quizmo is "
               "closed are lost.")
                .arg(path, outcome.error));
    }
}

void MainWindow::ReviewLastRun_Click()
{
    // Checked again because the test may have changed since the item was last shown; it also
    // guards the dereference of m_lastRun below.
    if (!hasLastRun()) {
        forgetLastRun();
        return;
    }
    ReviewWindow review(this);
    review.setTranscript(*m_lastRun);
    // Retry Missed Questions closes the window; the retry runs here, on the
    // main window, as a run of the test would.
    if (showModal(&review) == ReviewWindow::RetryMissed)
        retryMissed();
}

void MainWindow::ShowResults_Click()
{
    // Made once and owned by the main window, then reused, so it must be reloaded before each
    // showing to include newer runs.
    if (!m_resultsWindow)
        m_resultsWindow = new ResultsWindow(resultsStore(), this);
    QString error;
    QString setAsideAs;
    const bool read = m_resultsWindow->reload(&error, &setAsideAs);
    const QString path = QDir::toNativeSeparators(resultsStore().path());
    if (!setAsideAs.isEmpty()) {
        QMessageBox::information(
            this, HistoryCaption,
            tr("The results history \"%1\" was damaged. It has been kept as \"%2\", and a new "
               "history was started.")
                .arg(path, QDir::toNativeSeparators(setAsideAs)));
    }
    // A failed read only warns; the window still opens afterwards.
    if (!read) {
        QMessageBox::warning(
            this, HistoryCaption,
            tr("Quizmo could not read the results history \"%1\".\n\n%2").arg(path, error));
    }
    showModal(m_resultsWindow);
}
