#include "gui/mainwindow/runview.h"

#include "core/retry.h"
#include "core/summary.h"
#include "core/teststate.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/results/resultscommands.h"
#include "gui/widgets/feedback.h"
#include "gui/widgets/messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

RunView::RunView(TestState &state, QuestionSurface &surface, ResultsCommands &results,
                 QMainWindow &window)
    : QObject(&window),
      m_state(state),
      m_surface(surface),
      m_results(results),
      m_window(window),
      m_engine(state)
{
    setObjectName(QStringLiteral("runView"));
    connect(m_surface.Command1, &QPushButton::clicked, this, &RunView::Command1_Click);

    // The pause that shows a verdict: one tick, 500 ms after the verdict. A
    // precise timer never fires early, so the pause lasts the full half
    // second.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    // Queued: whatever else watches the tick still sees the verdict's
    // colours before the question is taken down.
    connect(Timer1, &QTimer::timeout, this, &RunView::pauseOver, Qt::QueuedConnection);
}

RunView::~RunView()
{
    m_guestHeld = false;
    holdInput(false);
    filterInput();
}

void RunView::setPauseLength(int milliseconds)
{
    Timer1->setInterval(milliseconds);
}

RunEngine &RunView::run()
{
    if (m_guest)
        return m_guest->engine();
    return m_retry ? m_retry->engine() : m_engine;
}

const RunEngine &RunView::engine() const
{
    if (m_guest)
        return m_guest->engine();
    return m_retry ? m_retry->engine() : m_engine;
}

bool RunView::awaitingVerdict() const
{
    return engine().awaitingVerdict();
}

void RunView::runTest()
{
    // "Your name:" first, when the settings ask for it; Cancel runs nothing.
    if (!m_results.askPupil())
        return;
    m_retry.reset();
    startRun();
}

void RunView::retryMissed(const Transcript &lastRun)
{
    if (m_running || !Retry::hasMissed(lastRun))
        return;
    // The copy is made from the transcript: the test is not even read.
    m_retry = std::make_unique<Retry::Run>(lastRun);
    startRun();
}

void RunView::runGuest(GuestRun *guest)
{
    if (m_running || !guest)
        return;
    m_retry.reset();
    m_guest = guest;
    startRun();
}

void RunView::endGuest(GuestRun *guest, const QString &reason)
{
    if (!m_running || !guest || m_guest != guest)
        return;
    Timer1->stop();
    holdInput(false);
    m_pausing = false;
    m_stopRequested = false;
    run().end(reason);
    Messages::warn(&m_window, QStringLiteral("lessonEnded"), tr("Lesson"),
                   reason + tr("\n\nThe lesson ends here."));
    EndTest();
}

void RunView::stopGuest(GuestRun *guest)
{
    if (!m_running || !guest || m_guest != guest)
        return;
    HaltTest_Click();
}

void RunView::holdGuest(GuestRun *guest, bool held, const QString &note)
{
    if (!m_running || !guest || m_guest != guest)
        return;
    m_guestHeld = held;
    m_heldNote = held ? note : QString();
    filterInput();
    showKeptNote(m_keptShown);
}

void RunView::showTimeLeft(const QString &text)
{
    QLabel *shown = m_surface.TimeLeft;
    if (text.isEmpty() || !m_running) {
        shown->hide();
        return;
    }
    if (shown->text() != text) {
        shown->setText(text);
        // Screen readers read the label by its name.
        shown->setAccessibleName(text);
    }
    shown->show();
}

void RunView::startRun()
{
    m_running = true;
    m_stopRequested = false;
    run().setMarker(m_guest ? m_guest->marker() : m_marker);
    emit started();
    if (run().start())
        ShowQuestion();
    else
        EndTest();
}

void RunView::HaltTest_Click()
{
    if (!m_running)
        return;
    // During the pause the marking is done but its question is still up, and
    // while a verdict is awaited the answer is given: Stop Test acts once the
    // pause is over, and the mark counts.
    if (m_pausing || awaitingVerdict()) {
        m_stopRequested = true;
        return;
    }
    run().stop();
    EndTest();
}

void RunView::endNow(bool aloud)
{
    if (!m_running)
        return;
    Timer1->stop();
    holdInput(false);
    m_pausing = false;
    m_stopRequested = false;
    run().stop();
    EndTest(aloud ? Close::Aloud : Close::Quietly);
}

void RunView::NextQuestion()
{
    if (run().next())
        ShowQuestion();
    else
        EndTest();
}

void RunView::ShowQuestion()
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
        Messages::warn(&m_window, QStringLiteral("runPictureError"), tr("Run Test"),
                       run().endReason() + tr("\n\nThe test ends here."));
        EndTest();
        return;
    case QuestionKind::Unreadable:
        break;
    }
    EndTest();
}

void RunView::Command1_Click()
{
    // A second OK during the pause or while the verdict is awaited marks
    // nothing twice; without a question up there is nothing to mark.
    if (m_holding || m_guestHeld || !run().asking())
        return;
    RunEngine::Answer answer;
    switch (run().current().question.kind) {
    case QuestionKind::Direct:
        // Exact comparison: blanks count; both sides are lower-case already.
        answer = RunEngine::Answer::typed(m_surface.Text2->text());
        break;
    case QuestionKind::Choice:
        answer = RunEngine::Answer::choice(m_surface.Option1Group->checkedId());
        break;
    case QuestionKind::Labelling: {
        // Exact and case-sensitive: the boxes lower-case as they are typed
        // in, and the stored texts were lower-cased when the question was
        // made.
        QStringList typed;
        for (qsizetype i = 0; i < run().current().places.size(); ++i)
            typed << m_surface.Text1[size_t(i)]->text();
        answer = RunEngine::Answer::labelTexts(typed);
        break;
    }
    case QuestionKind::Unreadable:
        return;
    }
    // The controls hold still until the verdict comes and its pause is over.
    holdInput(true);
    run().submit(answer, [this, chosen = answer.chosen](const Verdict &verdict) {
        switch (run().current().question.kind) {
        case QuestionKind::Direct:
            MarkDirect(verdict);
            break;
        case QuestionKind::Choice:
            MarkChoice(verdict, chosen);
            break;
        case QuestionKind::Labelling:
            MarkLabels(verdict);
            break;
        case QuestionKind::Unreadable:
            break;
        }
        showKeptNote(verdict.kept);
        WaitABit();
    });
}

void RunView::WaitABit()
{
    // The verdict's colours stay up for one tick of Timer1. The window's
    // own event loop goes on meanwhile (it paints the colours); the
    // question's controls and OK take no input until the tick, when
    // pauseOver() goes on with the run.
    m_pausing = true;
    holdInput(true);
    Timer1->start();
}

void RunView::pauseOver()
{
    holdInput(false);
    m_pausing = false;
    showKeptNote(false);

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

void RunView::EndTest(Close close)
{
    m_running = false;
    m_guestHeld = false;
    m_heldNote.clear();
    filterInput();
    m_surface.TimeLeft->hide();
    emit ended();
    for (int i = 0; i < 12; ++i) {
        m_surface.Option1[i]->hide();
        m_surface.Text1[i]->hide();
        m_surface.Line1[i].Visible = false;
    }
    m_surface.updateLines();
    m_surface.Label1->hide();
    m_surface.Command1->hide();
    m_surface.Text2->hide();
    m_surface.clearPicture();
    showKeptNote(false);

    RunEngine &ended = run();
    // Into the results history before the summary, so that a crash or a
    // logout while it is up loses nothing; offered by Review Last Run... A
    // guest keeps its run its own way and says what its summary adds.
    // The guest's engine stays run() until its summary is closed.
    GuestRun *guest = m_guest;
    QString summary;
    if (guest) {
        summary = guest->ended(close == Close::Summary);
    } else {
        m_results.runEnded(ended.transcript(), m_state, m_retry != nullptr);
        // With nothing possible (no questions, or only labelling questions
        // without labels) there is no percentage to give: the sentence then
        // ends after the marks rather than showing a made-up figure.
        summary = Summary::text(ended.score(), ended.possible());
    }
    if (close == Close::Summary) {
        //: The summary's caption at the end of a run, shouted as the program always has.
        Messages::show(&m_window, QStringLiteral("summary"), QMessageBox::NoIcon, tr("MARKS!!"),
                       summary);
    }
    ended.summaryClosed();
    if (guest) {
        m_guest = nullptr;
        guest->summaryClosed();
    }
    // A retry's temporary test goes with its summary, however the retry
    // ended (finished, stopped, or a question that could not be put up):
    // the window is back on the test, as it was.
    m_retry.reset();
    m_results.reportStoring(close != Close::Quietly);
}

void RunView::holdInput(bool hold)
{
    if (hold == m_holding)
        return;
    m_holding = hold;
    filterInput();
}

void RunView::filterInput()
{
    const bool filter = m_holding || m_guestHeld;
    if (filter == m_filtering)
        return;
    m_filtering = filter;
    if (filter)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool RunView::eventFilter(QObject *watched, QEvent *event)
{
    if ((m_holding || m_guestHeld) && isPauseInput(watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}

bool RunView::isPauseInput(QObject *watched, QEvent *event) const
{
    // While a marking step pauses, the question's controls and the OK button
    // take no input: a second OK would mark the same question again. The menu
    // bar stays live so that Stop Test can be chosen; it acts once the marking
    // step has finished.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    QMenuBar *bar = m_window.menuBar();
    if (widget == bar || bar->isAncestorOf(widget))
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Alt and its access keys reach the menu bar through the window.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::AltModifier || key->key() == Qt::Key_Alt)
            return false;
    }
    return true;
}

// --- direct questions ---

void RunView::ShowDirect(const RunEngine::Shown &shown)
{
    QLineEdit *Text2 = m_surface.Text2;
    // A run stopped while a question was up leaves that question's typed
    // answer in the hidden box; a new question starts with an empty one.
    Text2->clear();
    // The answer box is shown before it takes the focus.
    m_surface.Label1->show();
    Text2->show();
    Text2->setFocus();
    m_surface.Command1->show();
    m_surface.Label1->setText(shown.question.text);
}

void RunView::MarkDirect(const Verdict &verdict)
{
    if (verdict.kept) {
        Feedback::setBackground(m_surface.Text2, Feedback::Kept);
        return;
    }
    Feedback::setBackground(m_surface.Text2,
                            verdict.partsRight.value(0) ? Feedback::Right : Feedback::Wrong);
}

void RunView::TakeDownDirect()
{
    Feedback::setBackground(m_surface.Text2, Feedback::White);
    m_surface.Label1->hide();
    m_surface.Text2->clear();
    m_surface.Text2->hide();
    m_surface.Command1->hide();
}

void RunView::showKeptNote(bool kept)
{
    m_keptShown = kept;
    QLabel *note = m_surface.KeptNote;
    if (m_guestHeld && !m_heldNote.isEmpty()) {
        note->setText(m_heldNote);
        note->show();
    } else if (kept) {
        const QString guests = m_guest ? m_guest->keptNote() : QString();
        note->setText(guests.isEmpty() ? tr("Kept: it is marked when the server is back") : guests);
        note->show();
    } else {
        note->hide();
    }
}

// --- multiple-choice questions ---

void RunView::clearOptions(int count)
{
    // An exclusive group keeps one button checked; it must let go for a
    // moment so that the checked one can be cleared.
    m_surface.Option1Group->setExclusive(false);
    for (int i = 0; i < count; ++i) {
        QRadioButton *option = m_surface.Option1[size_t(i)];
        Feedback::setBackground(option, Feedback::buttonFace());
        option->hide();
        option->setChecked(false);
    }
    m_surface.Option1Group->setExclusive(true);
}

void RunView::ShowChoice(const RunEngine::Shown &shown)
{
    m_surface.Command1->show();
    m_surface.Label1->show();
    m_surface.Label1->setText(shown.question.text);
    // A run stopped while a question was up left its selection behind; each
    // question starts with none.
    clearOptions(int(m_surface.Option1.size()));
    const QStringList &choices = shown.question.choices;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        // A choice is shown as typed: an "&" in it is a character, not an
        // access key.
        m_surface.Option1[size_t(i)]->setText(
            QString(choices[i]).replace(QLatin1Char('&'), QLatin1String("&&")));
        m_surface.Option1[size_t(i)]->show();
    }
}

void RunView::MarkChoice(const Verdict &verdict, int chosen)
{
    const Question &question = run().current().question;
    const int shown = int(question.choices.size());
    // -1: no choice is right, or (a lesson) the desk does not know which.
    const int right = question.rightChoice;
    const bool wasChosen = chosen >= 0 && chosen < shown;
    if (verdict.kept) {
        // Not marked yet: the chosen option shows it is kept.
        if (wasChosen)
            Feedback::setBackground(m_surface.Option1[size_t(chosen)], Feedback::Kept);
    } else if (verdict.partsRight.value(0)) {
        // Right: the chosen option, which is the right one.
        const int shownRight = right >= 0 && right < shown ? right : chosen;
        if (shownRight >= 0 && shownRight < shown)
            Feedback::setBackground(m_surface.Option1[size_t(shownRight)], Feedback::Right);
    } else if (right >= 0 && right < shown) {
        // The right choice shows red: the taker sees which one it was.
        Feedback::setBackground(m_surface.Option1[size_t(right)], Feedback::Wrong);
    } else if (wasChosen) {
        // No right choice in the record (or, in a lesson, none known here):
        // the selected option is shown wrong.
        Feedback::setBackground(m_surface.Option1[size_t(chosen)], Feedback::Wrong);
    }
}

void RunView::TakeDownChoice()
{
    m_surface.Label1->hide();
    clearOptions(int(run().current().question.choices.size()));
    m_surface.Command1->hide();
}

// --- labelling questions ---

bool RunView::ShowLabels(const RunEngine::Shown &shown)
{
    m_surface.Command1->show();
    if (!m_surface.loadPicture(shown.question.picturePath))
        return false;
    for (qsizetype i = 0; i < shown.places.size(); ++i) {
        const LabelRecord::Place &place = shown.places[i];
        QLineEdit *box = m_surface.Text1[size_t(i)];
        box->show();
        box->move(place.left, place.top);
        m_surface.Line1[size_t(i)] = LineShape { float(place.X1), float(place.Y1), float(place.X2),
                                                 float(place.Y2), true };
    }
    m_surface.updateLines();
    // A question stored without labels is asked with its picture and OK alone.
    if (!shown.places.isEmpty())
        m_surface.Text1[0]->setFocus();
    else
        m_surface.Command1->setFocus();
    return true;
}

void RunView::MarkLabels(const Verdict &verdict)
{
    const qsizetype shown = run().current().places.size();
    for (qsizetype i = 0; i < shown; ++i) {
        Feedback::setBackground(m_surface.Text1[size_t(i)],
                                verdict.kept                      ? Feedback::Kept
                                    : verdict.partsRight.value(i) ? Feedback::Right
                                                                  : Feedback::Wrong);
    }
}

void RunView::TakeDownLabels()
{
    for (size_t i = 0; i < 12; ++i) {
        Feedback::setBackground(m_surface.Text1[i], Feedback::White);
        m_surface.Text1[i]->hide();
        m_surface.Text1[i]->clear();
        m_surface.Line1[i].Visible = false;
    }
    m_surface.updateLines();
    m_surface.clearPicture();
}
