/*
 * Shows the questions of a run with its ending and totals, filled in one of two ways.
 * setTranscript() shows the run just taken and offers a retry of what was missed; setStoredRuns()
 * keeps a list of runs, and showStoredRun() shows the one picked in runBox. Both write to the same
 * table and labels. setStoredRuns() hides the retry button and setTranscript() does not bring it
 * back, so use a window for one of the two.
 */
#include "gui/results/reviewwindow.h"

#include "core/retry.h"
#include "core/summary.h"
#include "gui/results/answertable.h"
#include "gui/results/runtablemodel.h"

#include "gui/widgets/remembered.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ReviewWindow::ReviewWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("review"));
    setWindowTitle(tr("Review"));

    pupil = new QLabel(this);
    pupil->setObjectName(QStringLiteral("pupil"));
    // The pupil's name as typed, whatever it holds.
    pupil->setTextFormat(Qt::PlainText);
    pupil->hide();
    runBox = new QComboBox(this);
    runBox->setObjectName(QStringLiteral("run"));
    runBox->hide();
    connect(runBox, &QComboBox::currentIndexChanged, this, &ReviewWindow::showStoredRun);
    ending = new QLabel(this);
    ending->setObjectName(QStringLiteral("ending"));
    ending->setTextFormat(Qt::PlainText);
    answers = new AnswerTable(this);
    answers->setObjectName(QStringLiteral("answers"));
    totals = new QLabel(this);
    totals->setObjectName(QStringLiteral("totals"));
    totals->setTextFormat(Qt::PlainText);
    totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = totals->font();
    bold.setBold(true);
    totals->setFont(bold);

    auto *buttons = new QDialogButtonBox(this);
    retryButton = buttons->addButton(tr("&Retry Missed Questions"), QDialogButtonBox::ActionRole);
    retryButton->setObjectName(QStringLiteral("retry"));
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("close"));
    // Enter closes; a retry is only ever asked for on purpose.
    retryButton->setAutoDefault(false);
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The signal goes out before done(), so directly connected slots run while the window is still
    // open. RetryMissed is Accepted + 1, which keeps it apart from the Rejected that Close gives.
    connect(retryButton, &QPushButton::clicked, this, [this] {
        emit retryRequested();
        done(RetryMissed);
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pupil);
    layout->addWidget(runBox);
    layout->addWidget(ending);
    layout->addWidget(answers, 1);
    layout->addWidget(totals);
    layout->addWidget(buttons);
    Remembered::restoreGeometry(this, QStringLiteral("reviewWindow"), QSize(820, 480));
}

void ReviewWindow::setTranscript(const Transcript &transcript)
{
    // Turned into a stored run for its answers alone, the form the table takes; the ending and the
    // totals below come from the transcript itself.
    const StoredRun run = StoredRun::fromTranscript(transcript, {}, {}, {});
    answers->setAnswers(run.answers);
    const int asked = int(transcript.entries.size());
    const QString questions = tr("%n question(s)", nullptr, asked);
    ending->setText(transcript.finished ? tr("The run finished: %1 asked.").arg(questions)
                                        : tr("The run was stopped after %1.").arg(questions));
    totals->setText(Summary::text(transcript.score, transcript.possible));
    retryButton->setEnabled(Retry::hasMissed(transcript));
    // Reads back the state set just above, so the two calls must stay in this order.
    retryButton->setToolTip(retryButton->isEnabled()
                                ? tr("Run the questions not fully right once more")
                                : tr("Every question asked was right"));
}

void ReviewWindow::setPupil(const QString &name)
{
    pupil->setText(tr("Pupil: %1").arg(name));
    pupil->setVisible(!name.isEmpty());
}

void ReviewWindow::done(int result)
{
    // Has to come before QDialog::done(), which hides the window.
    Remembered::saveGeometry(this, QStringLiteral("reviewWindow"));
    QDialog::done(result);
}

void ReviewWindow::setStoredRuns(const QList<StoredRun> &runs)
{
    // The box holds only texts; an entry's index is the run's index in this copy, so both must be
    // filled in the same order.
    m_storedRuns = runs;
    retryButton->hide();
    // The first entry added to an empty box becomes current and would signal at once. Held back
    // here, showStoredRun() is called once by hand below.
    const QSignalBlocker blocker(runBox);
    runBox->clear();
    for (const StoredRun &run : runs) {
        //: A stored run in Review's list: its date and its percentage.
        runBox->addItem(
            tr("%1: %2 %")
                .arg(RunTableModel::dateText(run.endedAt), RunTableModel::percentageText(run)));
    }
    runBox->setVisible(!runs.isEmpty());
    // Of three runs this picks index 2, the newest. With none it is -1, no entry, which
    // showStoredRun() ignores, leaving the labels as they were.
    runBox->setCurrentIndex(int(runs.size()) - 1);
    showStoredRun(runBox->currentIndex());
}

void ReviewWindow::showStoredRun(int index)
{
    if (index < 0 || index >= m_storedRuns.size())
        return;
    const StoredRun &run = m_storedRuns[index];
    answers->setAnswers(run.answers);
    const QString questions = tr("%n question(s)", nullptr, int(run.answers.size()));
    ending->setText(run.finished ? tr("The run finished: %1 asked.").arg(questions)
                                 : tr("The run was stopped after %1.").arg(questions));
    totals->setText(Summary::text(run.score, run.possible));
}
