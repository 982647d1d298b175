// The frame of a run: Run Test, Stop Test, the scan for the next question,
// the OK button, the end of the run with its summary, and the pause.
#include "mainwindow.h"

#include "state/summary.h"
#include "state/teststate.h"
#include "surface.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

void MainWindow::StartTest_Click()
{
    setCommandState(CommandState::Running);
    // The end marker goes after the last slot so this run's scan stops there.
    // It goes in before the first scan, not after it: a test with no question
    // up to LastItem would otherwise be scanned on into whatever a longer test
    // loaded earlier left beyond it, and put up questions that are not in this
    // test. With any question in the test the first scan meets it before
    // LastItem + 1, so the order changes nothing else.
    // With the list full (LastItem 5000) there is no slot for the marker; the
    // run then ends after the last record, or when the scan runs past slot 5000.
    const int end = m_state.LastItem + 1;
    if (ItemList::inRange(end))
        m_state.Items[end] = Marker::End;
    NextQuestion();
}

void MainWindow::HaltTest_Click()
{
    // During a marking step's pause Stop Test waits for the step to finish,
    // so that the step is not left half done under an ended run.
    if (m_marking) {
        m_stopRequested = true;
        return;
    }
    EndTest();
}

void MainWindow::NextQuestion()
{
    // The one place that catches failures: a read past slot 5000, or anything
    // that goes wrong while a question is put up, ends the run in good order.
    try {
        for (;;) {
            const QString &slot = m_state.consume();
            if (slot == Marker::Direct) {
                ShowDirect();
                return;
            }
            if (slot == Marker::Choice) {
                ShowChoice();
                return;
            }
            if (slot == Marker::Labelling) {
                ShowLabels();
                return;
            }
            if (slot == Marker::End)
                break;
        }
    } catch (const std::exception &) {
        // fall through to the end of the run
    }
    EndTest();
}

void MainWindow::Command1_Click()
{
    if (m_marking)
        return; // a second OK during the pause marks nothing twice

    void (MainWindow::*mark)() = nullptr;
    if (m_state.CurrentKind == Marker::Direct)
        mark = &MainWindow::MarkDirect;
    else if (m_state.CurrentKind == Marker::Choice)
        mark = &MainWindow::MarkChoice;
    else if (m_state.CurrentKind == Marker::Labelling)
        mark = &MainWindow::MarkLabels;
    else
        return;

    m_marking = true;
    m_stopRequested = false;
    bool failed = false;
    try {
        (this->*mark)();
    } catch (const std::exception &) {
        // Only a score that would pass its 16 bits (a loaded test can start
        // high). The click comes from Qt's event dispatch, which must not see
        // the exception, so the run ends here with the summary instead.
        failed = true;
    }
    m_marking = false;

    if (m_stopRequested || failed) {
        m_stopRequested = false;
        EndTest();
    } else if (m_state.RunPos != m_state.LastItem) {
        NextQuestion();
    } else {
        EndTest();
    }
}

void MainWindow::EndTest()
{
    setCommandState(CommandState::Editing);
    m_state.RunPos = 0;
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
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("MARKS!!"),
                    Summary::text(m_state.Score, m_state.Possible), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("summary"));
    box.exec();
    activateWindow();

    m_state.Score = 0;
}

void MainWindow::WaitABit()
{
    m_state.TimerUp = false;
    Timer1->start();
    m_pausing = true;
    qApp->installEventFilter(this);
    // Dispatch events until the tick: the window keeps painting the feedback
    // colours, and WaitForMoreEvents sleeps rather than spinning when idle.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } while (!m_state.TimerUp);
    qApp->removeEventFilter(this);
    m_pausing = false;
}
