/*
 * Shows the runs of a ResultsStore with their answers and a chart, and exports the table. reload()
 * reads the runs into m_model and refills the test box; from there control runs through
 * testChosen(), which sets the filter, to runChosen(), which reads the answers, and on to
 * showChart(). The table shows rows of m_filter, which sorts and narrows m_model, so a row of the
 * view has to be mapped to the source before it picks a run. The constructor reads no runs, so
 * reload() has to be called to fill the window.
 */
#include "gui/results/resultswindow.h"
#include "gui/widgets/messages.h"

#include "formats/csv.h"
#include "gui/results/answertable.h"
#include "gui/results/percentchart.h"
#include "gui/results/runtablemodel.h"
#include "results/resultsstore.h"

#include "gui/widgets/remembered.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What makes two runs belong to one test. The same pair, title first and file second, is the data
// of the test's entry in testBox; "All tests" carries no data, so a list of size 2 tells a test
// from it.
QStringList testKey(const StoredRun &run)
{
    return { run.title, run.file };
}

} // namespace

ResultsWindow::ResultsWindow(ResultsStore &store, QWidget *parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("results"));
    setWindowTitle(tr("Results"));

    testBox = new QComboBox(this);
    testBox->setObjectName(QStringLiteral("test"));
    testBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    testBox->setMinimumContentsLength(24);
    auto *testLabel = new QLabel(tr("&Test:"), this);
    testLabel->setBuddy(testBox);
    auto *testRow = new QHBoxLayout;
    testRow->addWidget(testLabel);
    testRow->addWidget(testBox);
    testRow->addStretch(1);

    m_model = new RunTableModel(this);
    m_filter = new RunFilter(this);
    m_filter->setSourceModel(m_model);
    runsView = new QTableView(this);
    runsView->setObjectName(QStringLiteral("runs"));
    runsView->setModel(m_filter);
    runsView->setSortingEnabled(true);
    // testChosen() takes row 0 of the filter for the newest run, which holds while this order
    // stands; after a click on another column's header, row 0 is the first in that order.
    runsView->sortByColumn(RunTableModel::Date, Qt::DescendingOrder); // newest first
    runsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    runsView->setSelectionMode(QAbstractItemView::SingleSelection);
    runsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    runsView->setTabKeyNavigation(false);
    runsView->setWordWrap(false);
    runsView->verticalHeader()->hide();
    runsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    runsView->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView *header = runsView->horizontalHeader();
    header->setSectionResizeMode(RunTableModel::Test, QHeaderView::Stretch);
    // Widths are counted in digits so that they follow the font. A date such as "2024-05-01
    // 09:30:00" has 19 characters, and 21 digits leave some room around it.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    runsView->setColumnWidth(RunTableModel::Date, digit * 21);
    runsView->setColumnWidth(RunTableModel::Score, digit * 7);
    runsView->setColumnWidth(RunTableModel::Possible, digit * 9);
    runsView->setColumnWidth(RunTableModel::Percentage, digit * 11);
    // Wide enough for the longest way a run ended, "Retry, finished".
    int ended = 0;
    // The texts are translated, so which of the four is longest depends on the language; all are
    // measured.
    for (const bool retry : { false, true }) {
        for (const bool finished : { false, true }) {
            StoredRun run;
            run.retry = retry;
            run.finished = finished;
            ended = std::max(
                ended, runsView->fontMetrics().horizontalAdvance(RunTableModel::endedText(run)));
        }
    }
    runsView->setColumnWidth(RunTableModel::Ended, ended + 2 * digit);

    QString chartError;
    chart = makePercentChart(this, &chartError);
    QWidget *chartPlace = chart;
    // A label takes the chart's place in the splitter, so the layout below is the same either way.
    // The member chart stays null, and showChart() checks for that.
    if (!chart) {
        auto *missing = new QLabel(tr("The chart cannot be shown: %1").arg(chartError), this);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chartPlace = missing;
    }
    chartPlace->setObjectName(QStringLiteral("chart"));
    chartPlace->setMinimumSize(320, 240);

    answers = new AnswerTable(this);
    answers->setObjectName(QStringLiteral("answers"));
    m_answersCaption = new QLabel(tr("Answers of the chosen run:"), this);
    m_answersCaption->setTextFormat(Qt::PlainText);

    auto *top = new QSplitter(Qt::Horizontal, this);
    top->addWidget(runsView);
    top->addWidget(chartPlace);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 2);
    top->setChildrenCollapsible(false);
    auto *bottom = new QWidget(this);
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(m_answersCaption);
    bottomLayout->addWidget(answers);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(top);
    split->addWidget(bottom);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);

    auto *buttons = new QDialogButtonBox(this);
    exportButton = buttons->addButton(tr("&Export CSV..."), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("export"));
    // Push buttons in a dialog are auto-default unless told otherwise, and would take Enter when
    // focused. With this off, Enter goes to Close, the default button.
    exportButton->setAutoDefault(false);
    sendNowButton = buttons->addButton(tr("Send &Now"), QDialogButtonBox::ActionRole);
    sendNowButton->setObjectName(QStringLiteral("sendNow"));
    sendNowButton->setAutoDefault(false);
    sendNowButton->hide();
    keepOnDeskButton
        = buttons->addButton(tr("&Keep on This Desk Only"), QDialogButtonBox::ActionRole);
    keepOnDeskButton->setObjectName(QStringLiteral("keepOnDesk"));
    keepOnDeskButton->setAutoDefault(false);
    keepOnDeskButton->hide();
    // Signal joined to signal: the window only passes the click on, and whoever owns the sending
    // acts on it and reports back through setSendingStatus().
    connect(sendNowButton, &QPushButton::clicked, this, &ResultsWindow::sendNowClicked);
    connect(keepOnDeskButton, &QPushButton::clicked, this, &ResultsWindow::keepOnDeskClicked);
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setDefault(true);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &ResultsWindow::exportClicked);

    sendingStatus = new QLabel(this);
    sendingStatus->setObjectName(QStringLiteral("sendingStatus"));
    sendingStatus->setWordWrap(true);
    sendingStatus->setTextFormat(Qt::PlainText);
    sendingStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sendingStatus->hide();
    readOnlyNote = new QLabel(this);
    readOnlyNote->setObjectName(QStringLiteral("readOnlyNote"));
    readOnlyNote->setWordWrap(true);
    readOnlyNote->setTextFormat(Qt::PlainText);
    readOnlyNote->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testRow);
    layout->addWidget(split, 1);
    layout->addWidget(sendingStatus);
    layout->addWidget(readOnlyNote);
    layout->addWidget(buttons);

    connect(testBox, &QComboBox::currentIndexChanged, this, &ResultsWindow::testChosen);
    // setModel() gives the view a new selection model, so this has to come after it, and has to be
    // made again if the view ever gets another model.
    connect(runsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ResultsWindow::runChosen);
    Remembered::restoreGeometry(this, QStringLiteral("resultsWindow"), QSize(1000, 680));
}

void ResultsWindow::setSendingStatus(const QString &text, bool canSendNow, bool hasRefused)
{
    sendingStatus->setText(text);
    sendingStatus->setVisible(!text.isEmpty());
    sendNowButton->setVisible(canSendNow);
    keepOnDeskButton->setVisible(hasRefused);
}

// The name is applied by reload(), so call this first; runs already in the table stay until then.
// An empty name still counts as set, and leaves only runs stored without a pupil.
void ResultsWindow::showOnlyRunsOf(const QString &pupil)
{
    m_onlyPupil = pupil;
    answers->setRightAnswersShown(false);
}

bool ResultsWindow::reload(QString *error, QString *setAsideAs)
{
    // Taken before anything is refilled, since fillTestBox() clears the box and the pick with it.
    QStringList picked = testBox->currentData().toStringList();
    QList<StoredRun> runs;
    // A failed read does not return early: the window is still refreshed with what the list holds,
    // and the caller gets the false at the end.
    const bool read = m_store.readRuns(&runs, error, setAsideAs);
    // Dropped before the model gets them, so the other pupils' runs are missing from the test box,
    // the chart and the export as well. Names are compared exactly, case included.
    if (m_onlyPupil)
        runs.removeIf([this](const StoredRun &run) { return run.pupil != *m_onlyPupil; });
    const QString readOnly = m_store.readOnlyReason();
    readOnlyNote->setText(
        tr("The results history is shown as it is but cannot be written: %1").arg(readOnly));
    readOnlyNote->setVisible(!readOnly.isEmpty());
    // Without this, showChart() would find the same test as before and keep the old points.
    m_chartTest.clear(); // drawn afresh from the runs read
    // Pointers from chosenRun() and references from run() are no longer valid after this.
    m_model->setRuns(std::move(runs));
    if (picked.size() != 2)
        picked = { QString(), QString() };
    fillTestBox(picked[0], picked[1]);
    return read;
}

void ResultsWindow::fillTestBox(const QString &title, const QString &file)
{
    // One entry a test: a title with its file. Tests of one title in
    // different files are told apart by their file.
    // A long history holds many runs of a few tests: the tests are found
    // first, and only they are sorted (comparing by locale is slow).
    QList<QStringList> tests;
    // The set answers whether a test was met before without searching the list, and the list keeps
    // what is to be sorted.
    QSet<QStringList> seen;
    for (const StoredRun &run : m_model->runs()) {
        QStringList test = testKey(run);
        if (!seen.contains(test)) {
            seen.insert(test);
            tests.append(std::move(test));
        }
    }
    // The file orders tests whose titles compare equal. The look at both neighbours below relies
    // on tests of one title standing next to each other.
    std::sort(tests.begin(), tests.end(), [](const QStringList &a, const QStringList &b) {
        const int byTitle = a[0].localeAwareCompare(b[0]);
        return byTitle != 0 ? byTitle < 0 : a[1] < b[1];
    });

    // Clearing, adding and choosing would each call testChosen() on a half-filled box. The signals
    // are held back, and testChosen() is called once by hand at the end.
    const QSignalBlocker blocker(testBox);
    testBox->clear();
    testBox->addItem(tr("All tests"));
    int chosen = 0;
    for (qsizetype i = 0; i < tests.size(); ++i) {
        const QStringList &test = tests[i];
        // With ("Maths", a), ("Maths", b) and ("Music", c) in order, the first two each find their
        // title in a neighbour and get their file added, while "Music" stands alone and shows its
        // title only.
        const bool shared = (i > 0 && tests[i - 1][0] == test[0])
            || (i + 1 < tests.size() && tests[i + 1][0] == test[0]);
        QString text = test[0];
        if (shared)
            text += QStringLiteral(" (%1)").arg(
                test[1].isEmpty() ? tr("never saved") : QDir::toNativeSeparators(test[1]));
        testBox->addItem(text, test);
        // The entry just added is the last one, hence count() - 1; "All tests" at 0 shifts each
        // test by one. When no entry matches, chosen stays 0 and all tests are shown.
        if (test[0] == title && test[1] == file)
            chosen = testBox->count() - 1;
    }
    testBox->setCurrentIndex(chosen);
    testChosen();
}

void ResultsWindow::testChosen()
{
    const QStringList test = testBox->currentData().toStringList();
    if (test.size() == 2)
        m_filter->showTest(test[0], test[1]);
    else
        m_filter->showAll();
    // The newest run of what is shown is chosen at once.
    if (m_filter->rowCount() > 0)
        runsView->setCurrentIndex(m_filter->index(0, 0));
    // Called by hand because currentRowChanged comes only when the current row changes. With no
    // rows left, or the same row still current, the answers and the chart would otherwise not be
    // brought up to date.
    runChosen();
}

// Null when no row is current. The pointer goes into the model's own list, so it must not be kept
// past the next setRuns().
const StoredRun *ResultsWindow::chosenRun() const
{
    const QModelIndex current = runsView->currentIndex();
    if (!current.isValid())
        return nullptr;
    // The view's index belongs to the filter: its row 0 may be row 57 of the model once sorted.
    return &m_model->run(m_filter->mapToSource(current).row());
}

void ResultsWindow::runChosen()
{
    const StoredRun *run = chosenRun();
    QList<RunAnswer> runAnswers;
    QString error;
    // The reading is done in the condition itself, so the next branch is reached with the answers
    // already in runAnswers.
    if (run && !m_store.readAnswers(run->id, &runAnswers, &error))
        m_answersCaption->setText(tr("The answers cannot be read: %1").arg(error));
    else if (run)
        m_answersCaption->setText(
            tr("Answers of the run of %1:").arg(RunTableModel::dateText(run->endedAt)));
    else
        m_answersCaption->setText(tr("Answers of the chosen run:"));
    // A lesson's run holds no right answer: the school's server marked it.
    answers->setRightAnswersShown(!m_onlyPupil && !(run && run->lessonId));
    // With no run chosen the list is empty, which takes the answers of the run shown before off
    // the table.
    answers->setAnswers(runAnswers);

    QStringList test = testBox->currentData().toStringList();
    // Under "All tests" the chart follows the chosen run's test; with a test picked, it stays on
    // that test whichever run is chosen.
    if (test.size() != 2 && run)
        test = testKey(*run);
    if (test.size() == 2)
        showChart(test[0], test[1]);
    else
        showChart(QString(), QString());
}

void ResultsWindow::showChart(const QString &title, const QString &file)
{
    // A null title means no test; isNull() rather than isEmpty() keeps a title that is merely
    // empty from being taken for that.
    const QStringList test = title.isNull() ? QStringList() : QStringList { title, file };
    // Moving between runs of one test leaves the chart alone. An empty m_chartTest never counts as
    // unchanged, so that after reload() the hint below is still put up when there is no test.
    if (!chart || (test == m_chartTest && !m_chartTest.isEmpty()))
        return;
    m_chartTest = test;
    if (test.isEmpty()) {
        chart->showNothing(tr("Choose a run to see its test's percentages over time"));
        return;
    }
    // The runs are oldest first; runs with nothing possible have no
    // percentage, and a retry's is of the questions missed before alone.
    QList<QPointF> points;
    // Walks the model and not the filter, so the order the user sorts the table by does not reach
    // the chart. The percentage is optional and is tested for being there, so a run of 0 percent
    // still gets its point.
    for (const StoredRun &run : m_model->runs()) {
        if (run.title == title && run.file == file && run.percentage && !run.retry)
            points.append(QPointF(double(run.endedAt.toMSecsSinceEpoch()), *run.percentage));
    }
    chart->showPercentages(title, points);
}

QList<QStringList> ResultsWindow::csvRows() const
{
    QList<QStringList> rows;
    rows.append({ tr("Date"), tr("Test"), tr("File"), tr("Score"), tr("Possible"), tr("Percentage"),
                  tr("Ended"), tr("Pupil") });
    // Goes through the filter, so the rows come out in the order and the choice seen on screen.
    for (int row = 0; row < m_filter->rowCount(); ++row) {
        const StoredRun &run = m_model->run(m_filter->mapToSource(m_filter->index(row, 0)).row());
        // Local time with its offset from UTC, so the time is never ambiguous.
        const QDateTime local = run.endedAt.toLocalTime();
        // Qt writes no offset for a plain local time. Turned into a time with a fixed offset it
        // ends in one, as in "2024-05-01T09:30:00+02:00". The offset is taken at the run's own
        // date, so summer and winter runs may differ.
        const QString date = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
        // The percentage is taken from percentageText() directly, without the language's decimal
        // point that data() puts in for the table.
        rows.append({ date, run.title, run.file, QString::number(run.score),
                      QString::number(run.possible), RunTableModel::percentageText(run),
                      RunTableModel::endedText(run), run.pupil });
    }
    return rows;
}

bool ResultsWindow::exportCsv(const QString &path, QString *error) const
{
    return Csv::writeFile(path, csvRows(), error);
}

void ResultsWindow::exportClicked()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export CSV"),
        QDir(Remembered::folderFor(QStringLiteral("csv"))).filePath(QStringLiteral("results.csv")),
        tr("CSV files (*.csv);;All files (*)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Remembered before the writing, so the folder is kept even when the export fails.
    Remembered::rememberFolder(QStringLiteral("csv"), path);
    QString error;
    if (!exportCsv(path, &error))
        Messages::warn(
            this, QStringLiteral("exportFailure"), tr("Export CSV"),
            tr("Quizmo could not write \"%1\".\n\n%2").arg(QDir::toNativeSeparators(path), error));
}

void ResultsWindow::done(int result)
{
    // Close and Esc both get here through reject(). The geometry is saved first, while the window
    // is still up, because QDialog::done() hides it.
    Remembered::saveGeometry(this, QStringLiteral("resultsWindow"));
    QDialog::done(result);
}
