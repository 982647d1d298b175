// The run on the main window. The run engine walks the test, marks the
// answers and keeps the score; this puts up the question it says is up,
// hands it the answer on OK, paints its verdict for one half-second pause,
// and then asks it for the next question or shows the summary. A retry of
// missed questions is the same run on another engine, over a temporary test.
#include "gui/mainwindow/mainwindow.h"

#include "core/retry.h"
#include "core/summary.h"
#include "core/teststate.h"
#include "gui/mainwindow/surface.h"
#include "gui/results/resultscommands.h"
#include "gui/widgets/feedback.h"
#include "gui/widgets/messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

RunEngine &MainWindow::run()
{
    return m_retry ? m_retry->engine() : m_engine;
}

const RunEngine &MainWindow::engine() const
{
    return m_retry ? m_retry->engine() : m_engine;
}

void MainWindow::StartTest_Click()
{
    // "Your name:" first, when the settings ask for it; Cancel runs nothing.
    if (!m_results->askPupil())
        return;
    m_retry.reset();
    startRun();
}

void MainWindow::retryMissed()
{
    const Transcript *lastRun = m_results->lastRun(m_state);
    if (m_commandState != CommandState::Editing || !lastRun || !Retry::hasMissed(*lastRun))
        return;
    // The copy is made from the transcript: the test is not even read.
    m_retry = std::make_unique<Retry::Run>(*lastRun);
    startRun();
}

void MainWindow::startRun()
{
    setCommandState(CommandState::Running);
    if (run().start())
        ShowQuestion();
    else
        EndTest();
}

void MainWindow::HaltTest_Click()
{
    // During the pause the marking is done but its question is still up:
    // Stop Test acts once the pause is over, and the mark counts.
    if (m_pausing) {
        m_stopRequested = true;
        return;
    }
    run().stop();
    EndTest();
}

void MainWindow::NextQuestion()
{
    if (run().next())
        ShowQuestion();
    else
        EndTest();
}

void MainWindow::ShowQuestion()
{
    const RunEngine::Shown &shown = run().current();
    switch (shown.question.kind) {
    case QuestionKind::Direct:
        ShowDirect(shown);
        return;
    case QuestionKind::Choice:
        ShowChoice(shown);
        return;
    case QuestionKind::Labelling:
        if (ShowLabels(shown))
            return;
        // The picture cannot be loaded: nothing can be asked, so the run
        // ends here, saying which picture.
        run().end(tr("The picture \"%1\" of a labelling question cannot be loaded.")
                      .arg(QDir::toNativeSeparators(shown.question.picturePath)));
        Messages::warn(this, QStringLiteral("runPictureError"), tr("Run Test"),
                       run().endReason() + tr("\n\nThe test ends here."));
        EndTest();
        return;
    case QuestionKind::Unreadable:
        break;
    }
    EndTest();
}

void MainWindow::Command1_Click()
{
    // A second OK during the pause marks nothing twice; without a question
    // up there is nothing to mark.
    if (m_pausing || !run().asking())
        return;
    switch (run().current().question.kind) {
    case QuestionKind::Direct:
        MarkDirect();
        break;
    case QuestionKind::Choice:
        MarkChoice();
        break;
    case QuestionKind::Labelling:
        MarkLabels();
        break;
    case QuestionKind::Unreadable:
        return;
    }
    WaitABit();
}

void MainWindow::WaitABit()
{
    // The verdict's colours stay up for one tick of Timer1. The window's
    // own event loop goes on meanwhile (it paints the colours); the
    // question's controls and OK take no input until the tick, when
    // pauseOver() goes on with the run.
    m_state.TimerUp = false;
    m_pausing = true;
    qApp->installEventFilter(this);
    Timer1->start();
}

void MainWindow::pauseOver()
{
    m_state.TimerUp = true;
    qApp->removeEventFilter(this);
    m_pausing = false;

    switch (run().current().question.kind) {
    case QuestionKind::Direct:
        TakeDownDirect();
        break;
    case QuestionKind::Choice:
        TakeDownChoice();
        break;
    case QuestionKind::Labelling:
        TakeDownLabels();
        break;
    case QuestionKind::Unreadable:
        break;
    }

    if (m_stopRequested) {
        m_stopRequested = false;
        run().stop();
        EndTest();
    } else {
        NextQuestion();
    }
}

void MainWindow::EndTest()
{
    setCommandState(CommandState::Editing);
    for (int i = 0; i < 12; ++i) {
        Option1[i]->hide();
        Text1[i]->hide();
        Line1[i].Visible = false;
    }
    updateLines();
    Label1->hide();
    Command1->hide();
    Text2->hide();
    clearPicture();

    // With nothing possible (no questions, or only labelling questions
    // without labels) there is no percentage to give: the sentence then ends
    // after the marks rather than showing a made-up figure.
    RunEngine &ended = run();
    // Into the results history before the summary, so that a crash or a
    // logout while it is up loses nothing; offered by Review Last Run...
    m_results->runEnded(ended.transcript(), m_state, m_retry != nullptr);
    reviewLastRun->setVisible(hasLastRun());
    //: The summary's caption at the end of a run, shouted as the program always has.
    Messages::show(this, QStringLiteral("summary"), QMessageBox::NoIcon, tr("MARKS!!"),
                   Summary::text(ended.score(), ended.possible()));
    ended.summaryClosed();
    // A retry's temporary test goes with its summary, however the retry
    // ended (finished, stopped, or a question that could not be put up):
    // the window is back on the test, as it was.
    m_retry.reset();
    m_results->reportStoring();
}

// --- direct questions ---

void MainWindow::ShowDirect(const RunEngine::Shown &shown)
{
    // A run stopped while a question was up leaves that question's typed
    // answer in the hidden box; a new question starts with an empty one.
    Text2->clear();
    // The answer box is shown before it takes the focus.
    Label1->show();
    Text2->show();
    Text2->setFocus();
    Command1->show();
    Label1->setText(shown.question.text);
}

void MainWindow::MarkDirect()
{
    // Exact comparison: blanks count; both sides are lower-case already.
    const Verdict verdict = run().mark(RunEngine::Answer::typed(Text2->text()));
    Feedback::setBackground(Text2, verdict.partsRight.value(0) ? Feedback::Right : Feedback::Wrong);
}

void MainWindow::TakeDownDirect()
{
    Feedback::setBackground(Text2, Feedback::White);
    Label1->hide();
    Text2->clear();
    Text2->hide();
    Command1->hide();
}

// --- multiple-choice questions ---

void MainWindow::clearOptions(int count)
{
    // An exclusive group keeps one button checked; it must let go for a
    // moment so that the checked one can be cleared.
    Option1Group->setExclusive(false);
    for (int i = 0; i < count; ++i) {
        Feedback::setBackground(Option1[i], Feedback::buttonFace());
        Option1[i]->hide();
        Option1[i]->setChecked(false);
    }
    Option1Group->setExclusive(true);
}

void MainWindow::ShowChoice(const RunEngine::Shown &shown)
{
    Command1->show();
    Label1->show();
    Label1->setText(shown.question.text);
    // A run stopped while a question was up left its selection behind; each
    // question starts with none.
    clearOptions(int(Option1.size()));
    const QStringList &choices = shown.question.choices;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        Option1[size_t(i)]->setText(choices[i]);
        Option1[size_t(i)]->show();
    }
}

void MainWindow::MarkChoice()
{
    const Question &question = run().current().question;
    const int shown = int(question.choices.size());
    const int right = question.rightChoice; // -1: no choice is right
    const int chosen = Option1Group->checkedId();
    const Verdict verdict = run().mark(RunEngine::Answer::choice(chosen));
    if (verdict.partsRight.value(0)) {
        Feedback::setBackground(Option1[size_t(right)], Feedback::Right);
    } else if (right >= 0 && right < shown) {
        // The right choice shows red: the taker sees which one it was.
        Feedback::setBackground(Option1[size_t(right)], Feedback::Wrong);
    } else if (chosen >= 0 && chosen < shown) {
        // No right choice in the record: the selected option is shown wrong.
        Feedback::setBackground(Option1[size_t(chosen)], Feedback::Wrong);
    }
}

void MainWindow::TakeDownChoice()
{
    Label1->hide();
    clearOptions(int(run().current().question.choices.size()));
    Command1->hide();
}

// --- labelling questions ---

bool MainWindow::ShowLabels(const RunEngine::Shown &shown)
{
    Command1->show();
    if (!loadPicture(shown.question.picturePath))
        return false;
    for (qsizetype i = 0; i < shown.places.size(); ++i) {
        const LabelRecord::Place &place = shown.places[i];
        QLineEdit *box = Text1[size_t(i)];
        box->show();
        box->move(place.left, place.top);
        Line1[size_t(i)] = LineShape { float(place.X1), float(place.Y1), float(place.X2),
                                       float(place.Y2), true };
    }
    updateLines();
    // A question stored without labels is asked with its picture and OK alone.
    if (!shown.places.isEmpty())
        Text1[0]->setFocus();
    else
        Command1->setFocus();
    return true;
}

void MainWindow::MarkLabels()
{
    const int shown = int(run().current().places.size());
    QStringList typed;
    for (int i = 0; i < shown; ++i)
        typed << Text1[size_t(i)]->text();
    // Exact and case-sensitive: the boxes lower-case as they are typed in,
    // and the stored texts were lower-cased when the question was made.
    const Verdict verdict = run().mark(RunEngine::Answer::labelTexts(typed));
    for (int i = 0; i < shown; ++i) {
        Feedback::setBackground(Text1[size_t(i)],
                                verdict.partsRight.value(i) ? Feedback::Right : Feedback::Wrong);
    }
}

void MainWindow::TakeDownLabels()
{
    for (int i = 0; i < 12; ++i) {
        Feedback::setBackground(Text1[size_t(i)], Feedback::White);
        Text1[size_t(i)]->hide();
        Text1[size_t(i)]->clear();
        Line1[size_t(i)].Visible = false;
    }
    updateLines();
    clearPicture();
}
