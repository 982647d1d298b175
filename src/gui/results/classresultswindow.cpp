/*
 * Shows how a class did on one test, in three tabs for pupils, questions and answers, from the
 * runs in the desk's store or on a school's server. reload() starts the chain: fillTests() lists
 * the tests, showTest() fills the Pupils tab and then showQuestions(), which works out the
 * statistics and hands the same data to showChoices(). Queries pass through read(), which runs
 * them on this thread for the desk and on a worker thread for the server, where onServer() keeps
 * the window alive in a nested event loop. Cells carry their keys in user roles, and reviewing,
 * marking again and exporting rely on these to find the data behind a row.
 */
#include "gui/results/classresultswindow.h"

#include "core/itemstatistics.h"
#include "formats/csv.h"
#include "gui/results/percentchart.h"
#include "gui/results/reviewwindow.h"
#include "gui/results/runtablemodel.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "gui/widgets/usertext.h"
#include "results/lessonserver.h"
#include "results/resultssender.h"
#include "results/resultsstore.h"
#include "results/serverstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

using namespace ClassResults;

namespace {

// A cell that sorts by its key (a number, a time) rather than its text.
class SortItem : public QTableWidgetItem
{
public:
    // The key goes into Qt::UserRole, apart from the text shown, so "100.0" can sort after "66.7"
    // as a number. Whoever changes such a cell's text later must set the key too, as markPupils()
    // does for the note.
    SortItem(const QString &text, const QVariant &key) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, key);
        setFlags(flags() & ~Qt::ItemIsEditable);
    }

    // Two texts compare as the user's language orders them, so accented names fall where a reader
    // expects them. Other keys, numbers and times, compare by value.
    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant a = data(Qt::UserRole);
        const QVariant b = other.data(Qt::UserRole);
        if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
            return a.toString().localeAwareCompare(b.toString()) < 0;
        // Keys that cannot be compared give an unordered result, which counts as "not less" in
        // both directions, so the sort treats such cells as equal.
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    }
};

// A figure with its decimal point as the language writes it.
QString decimalText(double value, int decimals = 1)
{
    //: The decimal point of the figures in Class Results: "," where a
    //: language writes 66,7.
    return figure(value, decimals).replace(u'.', ClassResultsWindow::tr("."));
}

// No value gives an empty text, not "0.0", so a pupil without a percentage cannot be taken for one
// who scored nothing. The table, the CSV rows and the test summary share this form.
QString percentText(const std::optional<double> &value)
{
    return value ? decimalText(*value) : QString();
}

// A number missing: for want of pupils, or as there was no spread to tell.
QString figureText(const std::optional<double> &value, int pupils, int decimals = 1)
{
    // The order of the tests matters: a figure that exists is shown however few the pupils, and
    // the number of pupils is looked at only to explain a missing one.
    if (value)
        return decimalText(*value, decimals);
    if (pupils < ItemStatistics::MinimumRuns)
        return ClassResultsWindow::tr("needs %1 pupils").arg(ItemStatistics::MinimumRuns);
    // Enough pupils and still no value, as when all of them have the same marks and a correlation
    // cannot be formed.
    return QStringLiteral("-");
}

// A read-only table whose rows are picked whole, one at a time; `stretch`
// takes the width left.
void setUpTable(QTableWidget *table, int stretch)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then leaves the table for the next control instead of stepping through its cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(stretch, QHeaderView::Stretch);
}

// With few pupils every figure rests on one pupil's answers or two.
QString cautionText(int pupils)
{
    // Empty for no pupils, where there are no figures to warn about, and from FewPupils upwards.
    // The callers join this to their own text with a space and trim the result, so an empty
    // caution leaves no trace.
    if (pupils <= 0 || pupils >= FewPupils)
        return {};
    return ClassResultsWindow::tr("With only %n pupil(s), one pupil more or less moves these "
                                  "figures a lot: read them as hints, not verdicts.",
                                  nullptr, pupils);
}

// What each figure means and what to do about it, as a teacher would say it.
QString guideText()
{
    // The text goes through no arg() call, so its per cent signs stay as written. It is HTML for
    // the guide's text browser, so a literal "<" or "&" added here has to be escaped.
    return ClassResultsWindow::tr(
        "<p><b>Facility</b>: the share of the question's marks the class gained. Under 30 %: "
        "too hard, unclear, or its right answer is wrong. Over 95 %: nearly everyone knew it, so "
        "it tells the pupils little apart.</p>"
        "<p><b>SD</b>: how far the marks on the question spread.</p>"
        "<p><b>Discrimination</b>: how well doing well on this question goes with doing well on "
        "the rest of the test (the correlation of its marks with each pupil's marks on the other "
        "questions). Over 30 % is good. Under 20 %: reword or replace it. Below 0: pupils who "
        "did better on the rest did worse here; check its right answer first.</p>"
        "<p><b>Upper 27 %</b> and <b>Lower 27 %</b>: the facility among the pupils with the "
        "best and the worst totals. Their difference should be well above 0.</p>"
        "<p><b>Alpha if left out</b>: the test's reliability without this question. Higher "
        "than the whole test's: the question measures something the others do not.</p>"
        "<p><b>Reliability</b> (KR-20, or Cronbach's alpha when some questions give part "
        "marks): how consistently the test measures, from 0 to 1. For a class test 0.7 or more "
        "is good; under 0.5 a single pupil's score says little.</p>"
        "<p><b>Standard error of measurement</b>: about how far a pupil's percentage may lie "
        "from what they would get on another day. A pupil this close to a pass mark may be on "
        "either side of it.</p>"
        "<p>Double-click a question, or press Enter, to see how often each answer was "
        "given.</p>");
}

} // namespace

// Builds the controls and, for a non-empty `server`, the thread that will talk to it. No runs are
// read here: the tables stay empty until reload() is called, so a caller does that before showing
// the window.
ClassResultsWindow::ClassResultsWindow(ResultsStore &history, const QString &server,
                                       QWidget *parent)
    : QDialog(parent), m_history(history)
{
    setObjectName(QStringLiteral("classResults"));
    // These members are set together or not at all. A null m_server is what the rest of the class
    // takes to mean "the runs of this desk", and a null m_serverThread tells the destructor that
    // there is nothing to shut down.
    if (!server.isEmpty()) {
        m_serverStop = std::make_shared<ServerStop>();
        m_server = std::make_shared<ServerStore>(server, m_serverStop);
        m_serverText = server;
        m_serverThread = new QThread(this);
        m_serverThread->setObjectName(QStringLiteral("Quizmo class results"));
        // Has no parent, because Qt refuses to move an object with a parent to another thread.
        // Work invoked on it runs on the server's thread, and since no parent deletes it, the
        // thread's finished signal has to.
        m_serverContext = new QObject;
        m_serverContext->moveToThread(m_serverThread);
        connect(m_serverThread, &QThread::finished, m_serverContext, &QObject::deleteLater);
        // The thread's default run() is an event loop, which is what delivers the calls that
        // onServer() queues for m_serverContext.
        m_serverThread->start();
    }
    setWindowTitle(m_server ? tr("Class Results (school's server)")
                            : tr("Class Results (this desk)"));

    source = new QLabel(this);
    source->setObjectName(QStringLiteral("source"));
    source->setWordWrap(true);
    source->setTextFormat(Qt::PlainText);
    // sourceText() looks at m_server, so this has to come after the block that sets it.
    source->setText(sourceText());

    testBox = new QComboBox(this);
    testBox->setObjectName(QStringLiteral("test"));
    testBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    testBox->setMinimumContentsLength(30);
    auto *testLabel = new QLabel(tr("&Test:"), this);
    testLabel->setBuddy(testBox);

    periodBox = new QCheckBox(tr("Only runs &from"), this);
    periodBox->setObjectName(QStringLiteral("period"));
    fromDate = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    fromDate->setObjectName(QStringLiteral("from"));
    fromDate->setCalendarPopup(true);
    toDate = new QDateEdit(QDate::currentDate(), this);
    toDate->setObjectName(QStringLiteral("to"));
    toDate->setCalendarPopup(true);
    auto *toLabel = new QLabel(tr("t&o"), this);
    toLabel->setBuddy(toDate);
    // Matches the unticked period box: the dates are out of use until it is ticked, and period()
    // ignores them until then.
    fromDate->setEnabled(false);
    toDate->setEnabled(false);

    auto *testRow = new QHBoxLayout;
    testRow->addWidget(testLabel);
    testRow->addWidget(testBox, 1);
    testRow->addSpacing(12);
    testRow->addWidget(periodBox);
    testRow->addWidget(fromDate);
    testRow->addWidget(toLabel);
    testRow->addWidget(toDate);

    // The Pupils tab.
    pupilsTable = new QTableWidget(0, PupilColumnCount, this);
    pupilsTable->setObjectName(QStringLiteral("pupils"));
    pupilsTable->setHorizontalHeaderLabels({ tr("Pupil"), tr("Runs"), tr("First %"), tr("Best %"),
                                             tr("Last %"), tr("Last run"), tr("Note") });
    setUpTable(pupilsTable, Pupil);
    pupilsTable->setSortingEnabled(true);
    // Sets the column and direction that showPupils() falls back on: turning sorting on again
    // after a refill sorts by whatever the header shows, so a teacher's later choice of column
    // survives a change of test.
    pupilsTable->sortByColumn(Pupil, Qt::AscendingOrder);
    pupilsTable->installEventFilter(this);
    helpThreshold = new QSpinBox(this);
    helpThreshold->setObjectName(QStringLiteral("helpThreshold"));
    helpThreshold->setRange(0, 100);
    helpThreshold->setValue(50);
    helpThreshold->setSuffix(QStringLiteral(" %"));
    auto *helpLabel = new QLabel(tr("Mark pupils whose best is &under:"), this);
    helpLabel->setBuddy(helpThreshold);
    auto *helpRow = new QHBoxLayout;
    helpRow->addWidget(helpLabel);
    helpRow->addWidget(helpThreshold);
    helpRow->addStretch(1);
    helpRow->addWidget(
        new QLabel(tr("Double-click a pupil, or press Enter, to review their runs."), this));
    auto *pupilsPage = new QWidget(this);
    auto *pupilsLayout = new QVBoxLayout(pupilsPage);
    pupilsLayout->addLayout(helpRow);
    pupilsLayout->addWidget(pupilsTable, 1);

    // The Questions tab.
    whichRuns = new QComboBox(this);
    whichRuns->setObjectName(QStringLiteral("whichRuns"));
    whichRuns->addItem(tr("each pupil's first finished run"));
    whichRuns->addItem(tr("each pupil's last finished run"));
    auto *whichLabel = new QLabel(tr("&Analysed:"), this);
    whichLabel->setBuddy(whichRuns);
    auto *whichRow = new QHBoxLayout;
    whichRow->addWidget(whichLabel);
    whichRow->addWidget(whichRuns);
    whichRow->addStretch(1);
    questionsTable = new QTableWidget(0, QuestionColumnCount, this);
    questionsTable->setObjectName(QStringLiteral("questions"));
    questionsTable->setHorizontalHeaderLabels(
        { tr("No."), tr("Question"), tr("Kind"), tr("Facility %"), tr("SD"), tr("Discrimination %"),
          tr("Random guess %"), tr("Common wrong answers"), tr("Flag"), tr("Upper 27 %"),
          tr("Lower 27 %"), tr("Upper - lower"), tr("Alpha if left out") });
    setUpTable(questionsTable, Question);
    questionsTable->setWordWrap(false);
    questionsTable->installEventFilter(this);
    // The groups' figures beside the discrimination they tell of.
    QHeaderView *questionHeader = questionsTable->horizontalHeader();
    // Each column is put directly behind Discrimination and pushes the ones moved before it to the
    // right, so the list runs backwards: the result reads upper, lower, difference, alpha. Only
    // the visual order changes. Code that addresses cells by column number is unaffected, and the
    // CSV and the printout keep the logical order, with these four at the end.
    for (int column : { AlphaWithout, GroupDifference, LowerGroup, UpperGroup })
        questionHeader->moveSection(questionHeader->visualIndex(column),
                                    questionHeader->visualIndex(Discrimination) + 1);
    testSummary = new QLabel(this);
    testSummary->setObjectName(QStringLiteral("testSummary"));
    testSummary->setWordWrap(true);
    testSummary->setTextFormat(Qt::PlainText);
    testSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    QString chartError;
    // Returns null with a reason in chartError when no chart can be made. A label with that reason
    // then takes its place in the splitter, `chart` stays null, and showQuestions() leaves the
    // chart out.
    chart = makeFacilityChart(this, &chartError);
    QWidget *chartPlace = chart;
    if (!chart) {
        auto *missing = new QLabel(tr("The chart cannot be shown: %1").arg(chartError), this);
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chartPlace = missing;
    }
    chartPlace->setObjectName(QStringLiteral("chart"));
    chartPlace->setMinimumSize(240, 180);
    guide = new QTextBrowser(this);
    guide->setObjectName(QStringLiteral("guide"));
    guide->setOpenLinks(false);
    guide->setHtml(guideText());
    auto *below = new QSplitter(Qt::Horizontal, this);
    below->addWidget(chartPlace);
    below->addWidget(guide);
    below->setChildrenCollapsible(false);
    below->setStretchFactor(0, 2);
    below->setStretchFactor(1, 3);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(questionsTable);
    split->addWidget(below);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setChildrenCollapsible(false);
    auto *questionsPage = new QWidget(this);
    auto *questionsLayout = new QVBoxLayout(questionsPage);
    questionsLayout->addLayout(whichRow);
    questionsLayout->addWidget(split, 1);
    questionsLayout->addWidget(testSummary);

    // The Choices tab.
    choicesNote = new QLabel(this);
    choicesNote->setObjectName(QStringLiteral("choicesNote"));
    choicesNote->setWordWrap(true);
    choicesTable = new QTableWidget(0, ChoiceColumnCount, this);
    choicesTable->setObjectName(QStringLiteral("choices"));
    choicesTable->setHorizontalHeaderLabels(
        { tr("No."), tr("Question"), tr("Answer"), tr("Right"), tr("Pupils"), tr("% of pupils"),
          tr("Their mean test %"), tr("Point-biserial"), tr("Note") });
    setUpTable(choicesTable, ChoiceQuestion);
    choicesTable->setWordWrap(false);
    markRightButton = new QPushButton(tr("&Mark This Choice Right"), this);
    markRightButton->setObjectName(QStringLiteral("markRight"));
    acceptButton = new QPushButton(tr("Accept This A&nswer Too"), this);
    acceptButton->setObjectName(QStringLiteral("acceptAnswer"));
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(markRightButton);
    keyRow->addWidget(acceptButton);
    keyRow->addStretch(1);
    auto *choicesPage = new QWidget(this);
    auto *choicesLayout = new QVBoxLayout(choicesPage);
    choicesLayout->addWidget(choicesNote);
    choicesLayout->addWidget(choicesTable, 1);
    choicesLayout->addLayout(keyRow);

    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The order of the tabs has to match the Tab enumeration, as exportCsv() casts the current
    // index to it and openChoices() selects a tab by it.
    tabs->addTab(pupilsPage, tr("&Pupils"));
    tabs->addTab(questionsPage, tr("&Questions"));
    tabs->addTab(choicesPage, tr("&Choices"));

    auto *buttons = new QDialogButtonBox(this);
    exportButton = buttons->addButton(tr("&Export CSV..."), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("export"));
    printButton = buttons->addButton(tr("P&rint..."), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("print"));
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    closeButton->setObjectName(QStringLiteral("close"));
    // Enter on a pupil opens their runs; it never closes the window.
    for (QPushButton *button :
         { exportButton, printButton, closeButton, markRightButton, acceptButton })
        button->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &ClassResultsWindow::exportClicked);
    connect(printButton, &QPushButton::clicked, this, &ClassResultsWindow::printClicked);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addLayout(testRow);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);

    // Connected once everything is built and given its first value. Filling whichRuns and setting
    // the threshold to 50 change their values above, and with the connections already made they
    // would call slots that use tables not yet created.
    connect(testBox, &QComboBox::currentIndexChanged, this, &ClassResultsWindow::showTest);
    // The period decides which tests have runs at all, so switching it rebuilds the list of tests
    // and not merely the tables.
    connect(periodBox, &QCheckBox::toggled, this, [this](bool on) {
        fromDate->setEnabled(on);
        toDate->setEnabled(on);
        fillTests();
    });
    // A date changed in code while the period is off must not cause a read, since it has no effect
    // on the results then.
    connect(fromDate, &QDateEdit::dateChanged, this, [this] {
        if (periodBox->isChecked())
            fillTests();
    });
    connect(toDate, &QDateEdit::dateChanged, this, [this] {
        if (periodBox->isChecked())
            fillTests();
    });
    // Which run is analysed concerns the Questions and Choices tabs, so the pupils are not read
    // again. A new threshold needs no read at all, as markPupils() works on the rows already held.
    connect(whichRuns, &QComboBox::currentIndexChanged, this, &ClassResultsWindow::showQuestions);
    connect(helpThreshold, &QSpinBox::valueChanged, this, &ClassResultsWindow::markPupils);
    connect(pupilsTable, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { openPupil(row); });
    connect(questionsTable, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { openChoices(row); });
    connect(choicesTable, &QTableWidget::currentCellChanged, this,
            &ClassResultsWindow::updateKeyButtons);
    connect(markRightButton, &QPushButton::clicked, this, &ClassResultsWindow::acceptChosen);
    connect(acceptButton, &QPushButton::clicked, this, &ClassResultsWindow::acceptChosen);
    // Gives both buttons their disabled state and their explaining tooltips before there is any
    // row to choose.
    updateKeyButtons();
    Remembered::restoreGeometry(this, QStringLiteral("classResults"), QSize(1000, 700));
}

// Shuts the worker down in order: stop what it is doing, queue the release of the server objects,
// then ask its event loop to end. Without a server there is no thread and nothing to do.
ClassResultsWindow::~ClassResultsWindow()
{
    if (!m_serverThread)
        return;
    // The store and its connection end on the thread that made them.
    m_serverStop->stop();
    // The pointers are moved, not copied, into the queued call. A copy left in the window would
    // keep the store alive past that call and end it here, on the wrong thread.
    QMetaObject::invokeMethod(
        m_serverContext, [store = std::move(m_server), lessons = std::move(m_lessons)]() mutable {
            lessons.reset();
            store.reset();
        });
    m_serverThread->quit();
    // The wait is limited so that closing does not hang on a dead server. If it runs out, the
    // thread must lose its parent: the window would otherwise delete it as a child while it still
    // runs, and Qt ends the program when a running QThread is destroyed.
    if (!m_serverThread->wait(QDeadlineTimer(ResultsSender::StopWait))) {
        // Still connecting to a server that does not answer: it ends on its
        // own at the connect timeout.
        m_serverThread->setParent(nullptr);
    }
}

// Closing by the button, by Escape or by the window frame comes through here, so the geometry is
// saved in one place. The interrupt matters because onServer() may be waiting further up the
// stack, and the dialog's own exec() cannot return before that wait has ended.
void ClassResultsWindow::done(int result)
{
    Remembered::saveGeometry(this, QStringLiteral("classResults"));
    // Closed while the server is read: that read is not waited for.
    if (m_reading)
        m_serverStop->interrupt();
    QDialog::done(result);
}

bool ClassResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Handles Enter for the two tables that open something. The row may be -1 when nothing is
    // current; openPupil() and openChoices() turn that away themselves.
    if ((watched == pupilsTable || watched == questionsTable)
        && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == pupilsTable)
                openPupil(pupilsTable->currentRow());
            else
                openChoices(questionsTable->currentRow());
            // The key is used up here, so neither the table nor the dialog acts on it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString ClassResultsWindow::sourceText() const
{
    return m_server ? tr("The runs on the school's server %1.").arg(m_server->location())
                    : tr("The runs kept on this desk (no school's server is set).");
}

// Runs `read` on the server's thread with an open database, and turns a failure into text the user
// can be shown. A failed connection brings its own text from the store, while a failed query gives
// an SQL error that the store words.
bool ClassResultsWindow::readServer(const std::function<bool(QSqlDatabase, QSqlError *)> &read,
                                    QString *error)
{
    // The store is captured as a shared pointer, which keeps it alive during the call. `read` is
    // captured by reference, which holds because onServer() does not return before the work is
    // over.
    return onServer(
        [store = m_server, &read](QString *failure) {
            QSqlDatabase db;
            QSqlError sqlError;
            if (!store || !store->database(&db, failure))
                return false;
            if (read(db, &sqlError))
                return true;
            *failure = store->readFailure(sqlError);
            return false;
        },
        error);
}

// Runs `work` on the server's thread and blocks the caller but not the window: a local event loop
// keeps it painting and taking input. Must be called on the window's thread, with a server set. It
// does not check m_reading itself, so a caller has to make sure that no other call is under way.
bool ClassResultsWindow::onServer(const std::function<bool(QString *)> &work, QString *error)
{
    struct Outcome
    {
        bool ok = false;
        QString error;
    };
    // Written by the server's thread and read here once the reply has arrived. The queued reply
    // puts the two in order, so no lock is needed.
    auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    bool answered = false;
    // The caller's variables that `work` fills stay in place until the
    // server's thread is done with them: this waits for it in every case.
    QMetaObject::invokeMethod(m_serverContext, [this, &work, outcome, &answered, &loop] {
        // Finished before the reply is posted, so `outcome` is complete by the time `answered`
        // becomes true.
        outcome->ok = work(&outcome->error);
        // Queued back to the window, so `answered` and `loop` are touched on this thread alone.
        QMetaObject::invokeMethod(
            this,
            [&answered, &loop] {
                answered = true;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    // The event loop below lets the user go on clicking. This flag is what makes read() and
    // acceptChosen() turn down a second request meanwhile, and what tells done() that there is a
    // wait to cut short.
    m_reading = true;
    QTimer patience;
    patience.setSingleShot(true);
    // Running out of time ends the loop in the same way as a reply does; `answered` tells the two
    // apart.
    connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    patience.start(ServerPatience);
    loop.exec();
    // Noted before the second wait, after which `answered` is true in either case.
    const bool inTime = answered;
    if (!answered) {
        // Cut off: the connection is shut under the waiting call, which
        // ends at once (or, still connecting, at the connect timeout).
        m_serverStop->interrupt();
        // Goes back into the loop until the reply itself has been delivered. Returning earlier
        // would leave the server's thread with references to variables on a stack frame that is
        // gone.
        while (!answered)
            loop.exec();
    }
    m_reading = false;
    // A call that overran its time counts as failed, whatever it returned in the end: its outcome
    // is dropped and the caller gets the time limit as the error. ServerPatience is in
    // milliseconds, hence the division.
    if (!inTime) {
        *error = tr("The school's server did not answer within %1 seconds.")
                     .arg(ServerPatience / 1000);
        return false;
    }
    *error = outcome->error;
    return outcome->ok;
}

// The one way to the runs for the tables and the review window. Inside, the name `read` means the
// query passed in, not this method. On false the caller's lists hold nothing to rely on; most
// callers go on and show empty tables, as the user has been told of the failure here.
bool ClassResultsWindow::read(const std::function<bool(QSqlDatabase, QSqlError *)> &read)
{
    // A choice made while the server is being read waits for the next.
    if (m_reading)
        return false;
    QString error;
    bool ok = false;
    // The server's database is used on its own thread, while the desk's store is opened and
    // queried directly on this one, without a time limit.
    if (m_server) {
        ok = readServer(read, &error);
    } else {
        QSqlError sqlError;
        QSqlDatabase db;
        if (m_history.database(&db, &error)) {
            // If the store cannot be opened, `error` already has its text. The SQL error is taken
            // over only when the query itself failed.
            ok = read(db, &sqlError);
            if (!ok)
                error = sqlError.text().trimmed();
        }
    }
    if (ok) {
        if (m_failed) {
            // Readable again (the server is back): say where from again.
            m_failed = false;
            source->setText(sourceText());
        }
        return true;
    }
    // Said once until a read succeeds: a server gone away would fail every
    // read after.
    if (!m_failed) {
        m_failed = true;
        Messages::warn(this, QStringLiteral("classResultsUnreadable"), tr("Class Results"),
                       tr("Quizmo could not read the runs.\n\n%1").arg(error));
    }
    // Unlike the message box, the line at the top is renewed at each failure, so it names the
    // latest reason and stays until a read succeeds.
    source->setText(tr("The runs cannot be read: %1").arg(error));
    return false;
}

// The dates as limits in local time; with the box unticked, the period keeps its default limits.
Period ClassResultsWindow::period() const
{
    Period period;
    if (periodBox->isChecked()) {
        period.from = fromDate->date().startOfDay();
        // The start of the following day, so that the last day counts in full: with the 3rd
        // chosen, the limit is the first moment of the 4th and a run at 15:00 on the 3rd lies
        // before it. startOfDay() also copes with days on which a clock change skips midnight.
        period.to = toDate->date().addDays(1).startOfDay();
    }
    return period;
}

// Unpacks the three strings fillTests() stores with each entry: title, fingerprint, lesson. An
// entry without them, such as "(no runs)", or an empty box gives a default key. Its null title is
// how showPupils() and showQuestions() know that there is nothing to read.
TestKey ClassResultsWindow::chosenTest() const
{
    const QStringList test = testBox->currentData().toStringList();
    if (test.size() != 3)
        return {};
    return { test[0], test[1], test[2].toLongLong() };
}

bool ClassResultsWindow::reload()
{
    // Cleared first, so that a failure is announced again on a reload the user asked for, and so
    // that an earlier failure does not decide the value returned.
    m_failed = false;
    source->setText(sourceText());
    fillTests();
    return !m_failed;
}

// Searches the list as it stands, so the tests have to be loaded first, and a lesson outside the
// chosen period is not found. On false the selection is left alone. Selecting another entry fills
// the tables through the box's signal.
bool ClassResultsWindow::showLesson(qint64 lessonId)
{
    for (int i = 0; i < testBox->count(); ++i) {
        const QStringList test = testBox->itemData(i).toStringList();
        if (test.size() == 3 && test[2].toLongLong() == lessonId) {
            testBox->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// Reads the list of tests again and keeps the chosen one if it is still there. If the read fails
// the list is empty and ends up as "(no runs)".
void ClassResultsWindow::fillTests()
{
    // Taken before the box is cleared, as the key lives in the box's own item data.
    const TestKey chosen = chosenTest();
    QList<TestEntry> entries;
    const Period within = period();
    read([&](QSqlDatabase db, QSqlError *error) { return tests(db, within, &entries, error); });
    // Clearing the box and adding its first entry both change the current index. Blocked, they do
    // not start a query for a half-filled list; the single showTest() at the end does the work.
    const QSignalBlocker blocker(testBox);
    testBox->clear();
    int index = 0; // the test run most recently, first
    for (const TestEntry &entry : std::as_const(entries)) {
        //: A test in the list: its title, the start of its fingerprint,
        //: how many pupils ran it and how often.
        QString text = tr("%1 [%2] - %3, %4")
                           .arg(entry.test.title, entry.test.fingerprint.left(8),
                                tr("%n pupil(s)", nullptr, entry.pupils),
                                tr("%n run(s)", nullptr, entry.runs));
        // A practice test is told from another of the same title by its fingerprint: title Rivers
        // with 12 pupils and 15 runs reads "Rivers [3fa9c210] - 12 pupil(s), 15 run(s)" before
        // translation. A lesson is told by its class or room and the time it was handed out, which
        // a teacher recognises.
        if (entry.test.lesson != 0) {
            //: A lesson in the list of tests: its title, its class or room,
            //: when it was handed out, and how many pupils took it.
            text = tr("%1 \u2014 %2, %3 - %4")
                       .arg(entry.test.title, entry.room,
                            QLocale().toString(entry.handedOutAt.toLocalTime(),
                                               //: How a lesson's date and time are written in
                                               //: the list of tests (a QDateTime format).
                                               tr("d MMM yyyy HH:mm")),
                            tr("%n pupil(s)", nullptr, entry.pupils));
        }
        // chosenTest() reads these fields by position and expects exactly three, so a change here
        // has to be made there as well. The lesson's number is 0 for a practice test.
        testBox->addItem(text,
                         QStringList { entry.test.title, entry.test.fingerprint,
                                       QString::number(entry.test.lesson) });
        // Kept apart from the key, in the next role. updateKeyButtons() reads it to decide whether
        // this teacher may mark the lesson again.
        testBox->setItemData(testBox->count() - 1, entry.ownLesson, Qt::UserRole + 1);
        if (entry.test == chosen)
            index = testBox->count() - 1;
    }
    // Added without item data, so chosenTest() sees no test and the tables are emptied without a
    // query.
    if (testBox->count() == 0)
        testBox->addItem(tr("(no runs)"));
    testBox->setCurrentIndex(index);
    showTest();
}

void ClassResultsWindow::showTest()
{
    showPupils();
    showQuestions();
}

void ClassResultsWindow::showPupils()
{
    // Emptied before the read, so that a failed or refused one shows no pupils instead of those of
    // the test chosen before.
    m_pupils.clear();
    const TestKey test = chosenTest();
    const Period within = period();
    if (!test.title.isNull())
        read([&](QSqlDatabase db, QSqlError *error) {
            return pupils(db, test, within, &m_pupils, error);
        });
    // With sorting on, a row would move as soon as its cell in the sorted column is set, and the
    // remaining cells of that pupil would land in another row.
    pupilsTable->setSortingEnabled(false);
    pupilsTable->clearContents();
    pupilsTable->setRowCount(int(m_pupils.size()));
    for (int row = 0; row < m_pupils.size(); ++row) {
        const PupilRow &pupil = m_pupils[row];
        auto *name = new SortItem(pupil.pupil, pupil.pupil);
        name->setData(Qt::UserRole + 1, row); // its row in m_pupils, however sorted
        pupilsTable->setItem(row, Pupil, name);
        pupilsTable->setItem(row, Runs, new SortItem(QString::number(pupil.runs), pupil.runs));
        const auto percent = [](const std::optional<double> &value) {
            // A missing percentage sorts as -1, below a true 0, so pupils without a result stand
            // together at one end of the column.
            return new SortItem(percentText(value), value ? *value : -1.0);
        };
        pupilsTable->setItem(row, First, percent(pupil.first));
        pupilsTable->setItem(row, Best, percent(pupil.best));
        pupilsTable->setItem(row, Last, percent(pupil.last));
        pupilsTable->setItem(row, LastRun,
                             new SortItem(RunTableModel::dateText(pupil.lastRun), pupil.lastRun));
        // Empty for now, but it has to exist: markPupils() writes into this cell without checking
        // for null.
        pupilsTable->setItem(row, Note, new SortItem(QString(), QString()));
    }
    for (int column : { Runs, First, Best, Last })
        pupilsTable->resizeColumnToContents(column);
    // Sorts the rows at once by the header's column, so from here on a row's number no longer
    // matches its place in m_pupils. What follows must go by the number stored in the name cell.
    pupilsTable->setSortingEnabled(true);
    markPupils();
    pupilsTable->resizeColumnToContents(LastRun);
}

// Sets the note and the bold type from the rows already held. Called after each fill and on each
// change of the threshold, so it also takes back marks that no longer apply.
void ClassResultsWindow::markPupils()
{
    // When the table is sorted by the note, changing one would move its row during the loop, and
    // some pupils would be skipped and others handled twice. The earlier state is put back at the
    // end.
    const bool sorting = pupilsTable->isSortingEnabled();
    pupilsTable->setSortingEnabled(false);
    for (int row = 0; row < pupilsTable->rowCount(); ++row) {
        const PupilRow &pupil
            = m_pupils[pupilsTable->item(row, Pupil)->data(Qt::UserRole + 1).toInt()];
        // Strictly under the threshold: at 50, a best of 49.9 is marked and 50.0 is not. A pupil
        // without a best percentage is not marked, as there is nothing to judge by.
        const bool help = pupil.best && *pupil.best < helpThreshold->value();
        QTableWidgetItem *note = pupilsTable->item(row, Note);
        note->setText(help ? tr("may need help") : QString());
        // SortItem compares keys, not texts, so without this the Note column would go on sorting
        // by the old note.
        note->setData(Qt::UserRole, note->text());
        QFont font = pupilsTable->font();
        font.setBold(help);
        for (int column = 0; column < PupilColumnCount; ++column)
            pupilsTable->item(row, column)->setFont(font);
    }
    pupilsTable->setSortingEnabled(sorting);
    pupilsTable->resizeColumnToContents(Note);
}

// Fills the Questions tab, the summary and the chart, and passes the same data on to the Choices
// tab, so the two tabs describe the same runs. If nothing could be read, `data` stays empty and
// each part shows its empty state.
void ClassResultsWindow::showQuestions()
{
    ItemData data;
    const TestKey test = chosenTest();
    const Period within = period();
    const Which which = whichRuns->currentIndex() == 1 ? Which::LastRun : Which::FirstRun;
    if (!test.title.isNull())
        read([&](QSqlDatabase db, QSqlError *error) {
            return itemData(db, test, within, which, &data, error);
        });
    // One entry for each question, in the order of data.questions, so the loop below uses the same
    // index for both.
    const QList<QuestionStatistics> statistics = questionStatistics(data);
    const int pupils = int(data.pupils.size());
    questionsTable->clearContents();
    questionsTable->setRowCount(int(data.questions.size()));
    QStringList numbers;
    QList<double> facilities;
    for (int row = 0; row < data.questions.size(); ++row) {
        const QuestionItem &item = data.questions[row];
        const QuestionStatistics &s = statistics[row];
        // Makes the cell and returns it, so that a tooltip or font can be added. The table owns it
        // from setItem() on. Columns of figures are aligned right, the ones with words are left as
        // they are.
        const auto cell = [&](int column, const QString &text) {
            auto *cellItem = new QTableWidgetItem(text);
            if (column != Question && column != WrongAnswers && column != Kind && column != Flag)
                cellItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            questionsTable->setItem(row, column, cellItem);
            return cellItem;
        };
        cell(Number, QString::number(item.position));
        const QString question = EntryText::shown(item.question, item.kind);
        cell(Question, question)->setToolTip(UserText::toolTip(question));
        cell(Kind,
             item.kind == u"direct"          ? tr("Direct")
                 : item.kind == u"choice"    ? tr("Multiple choice")
                 : item.kind == u"labelling" ? tr("Labelling")
                                             : QString());
        cell(Facility, s.facility ? decimalText(*s.facility) : QStringLiteral("-"));
        cell(Deviation, figureText(s.deviation, pupils, 2));
        cell(Discrimination, figureText(s.discrimination, pupils));
        cell(RandomGuess, s.randomGuess ? decimalText(*s.randomGuess) : QString());
        // Builds one line such as "Rome" (3), "Oslo" (1). For a labelling question the label most
        // often wrong is added in the same list.
        QStringList wrong;
        for (const auto &[answer, count] : item.wrongAnswers)
            wrong.append(QStringLiteral("\"%1\" (%2)").arg(answer).arg(count));
        if (!item.wrongestLabel.isEmpty())
            //: The label most often wrong on a labelling question, and how often.
            wrong.append(
                tr("label \"%1\" (%2)").arg(item.wrongestLabel).arg(item.wrongestLabelCount));
        cell(WrongAnswers, wrong.join(QStringLiteral(", ")));
        cell(UpperGroup, figureText(s.upperFacility, pupils));
        cell(LowerGroup, figureText(s.lowerFacility, pupils));
        cell(GroupDifference, figureText(s.groupDifference, pupils));
        cell(AlphaWithout, figureText(s.alphaWithout, pupils, 2));
        // The cell holds a short call to act: with checkKey set, the right answer itself is in
        // doubt, otherwise the question as a whole. The full reason is in the tooltip.
        QTableWidgetItem *flag = cell(Flag,
                                      s.flag.isEmpty() ? QString()
                                          : s.checkKey ? tr("check the right answer")
                                                       : tr("check this question"));
        flag->setToolTip(s.flag);
        if (!s.flag.isEmpty()) {
            QFont bold = flag->font();
            bold.setBold(true);
            flag->setFont(bold);
        }
        numbers.append(QString::number(item.position));
        // A question without a facility is charted as 0, while its cell shows a dash. Leaving it
        // out would shift the later values against `numbers`, which the chart gets as a parallel
        // list.
        facilities.append(s.facility.value_or(0));
    }
    for (int column = 0; column < QuestionColumnCount; ++column) {
        if (column != Question)
            questionsTable->resizeColumnToContents(column);
    }

    const TestStatistics whole = testStatistics(data);
    if (pupils == 0) {
        testSummary->setText(tr("No finished runs to analyse."));
    } else {
        // kr20 has a value when each question is simply right or wrong, and then alpha is the same
        // number, so one is named. Otherwise alpha is shown, or figureText() says why it is
        // missing.
        const QString reliability = whole.kr20
            ? tr("KR-20 %1 (every question is marked right or wrong, so Cronbach's alpha is the "
                 "same)")
                  .arg(decimalText(*whole.kr20, 2))
            : tr("Cronbach's alpha %1").arg(figureText(whole.alpha, pupils, 2));
        testSummary->setText(
            QStringList { tr("Whole test, over %1: mean %2 %, median %3 %, SD %4; reliability: "
                             "%5; standard error of measurement %6 points.")
                              .arg(tr("%n run(s)", nullptr, whole.runs), percentText(whole.mean),
                                   percentText(whole.median), figureText(whole.deviation, pupils),
                                   reliability, figureText(whole.standardError, pupils)),
                          cautionText(pupils) }
                .join(QLatin1Char(' '))
                .trimmed());
    }
    // Called for an empty test too, so that no answers of the test shown before remain in the
    // table.
    showChoices(data);
    if (chart) {
        if (data.questions.isEmpty())
            chart->showNothing(tr("No questions to chart"));
        else
            chart->showFacilities(tr("Facility of each question"), numbers, facilities);
    }
}

// Lists the answers question by question, so the rows of one question stand together. The first
// cell of each row also carries what the two marking buttons need, which keeps them independent of
// the texts shown.
void ClassResultsWindow::showChoices(const ItemData &data)
{
    const int pupils = int(data.pupils.size());
    QList<QPair<int, ChoiceRow>> rows; // the question's column, its answer
    for (int column = 0; column < data.questions.size(); ++column) {
        for (const ChoiceRow &row : choiceRows(data, column))
            rows.append({ column, row });
    }
    choicesTable->clearContents();
    choicesTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QuestionItem &item = data.questions[rows[row].first];
        const ChoiceRow &choice = rows[row].second;
        const auto cell = [&](int column, const QString &text) {
            auto *cellItem = new QTableWidgetItem(text);
            if (column != ChoiceQuestion && column != Answer && column != RightAnswer
                && column != ChoiceNote)
                cellItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            choicesTable->setItem(row, column, cellItem);
            return cellItem;
        };
        QTableWidgetItem *number = cell(ChoiceNumber, QString::number(item.position));
        // The roles of this cell, in order: the question's position, the answer, the question's
        // kind, and whether the answer is right. openChoices(), updateKeyButtons() and
        // acceptChosen() read them by these numbers.
        number->setData(Qt::UserRole, item.position);
        // Left empty for rows that stand for no single answer, such as "(no answer)" or the other
        // choices taken together. updateKeyButtons() takes the empty text as "cannot be marked
        // right".
        number->setData(Qt::UserRole + 1,
                        choice.kind == ChoiceRow::Given ? choice.answer : QString());
        number->setData(Qt::UserRole + 2, item.kind);
        number->setData(Qt::UserRole + 3, choice.right);
        cell(ChoiceQuestion, item.question)->setToolTip(item.question);
        switch (choice.kind) {
        case ChoiceRow::Given:
            cell(Answer, choice.answer)->setToolTip(choice.answer);
            break;
        case ChoiceRow::NoAnswer:
            cell(Answer, tr("(no answer)"));
            break;
        case ChoiceRow::OtherWrong:
            cell(Answer, tr("(every other wrong answer)"));
            break;
        case ChoiceRow::NotChosen:
            cell(Answer, tr("(%n other choice(s))", nullptr, choice.choices));
            break;
        }
        cell(RightAnswer, choice.right ? tr("right") : QString());
        cell(Given, QString::number(choice.count));
        cell(Share, choice.share ? decimalText(*choice.share, 1) : QString());
        // For an answer no one gave there is no group of pupils to correlate. Its point-biserial
        // is left blank, where figureText() might say that more pupils are needed.
        const bool chosen = choice.count > 0;
        cell(MeanPercentage,
             choice.meanPercentage ? decimalText(*choice.meanPercentage, 1) : QString());
        cell(PointBiserial, !chosen ? QString() : figureText(choice.pointBiserial, pupils, 2));
        QString note;
        // The first case that fits gives the note, so an answer nobody chose is never called
        // suspect. The last case concerns the right answer and tests the point-biserial at two
        // decimals, the precision of its cell.
        if (!chosen)
            note = tr("chosen by no one");
        else if (choice.suspect)
            note = item.kind == u"choice" ? tr("stronger pupils chose it: check the right answer")
                                          : tr("stronger pupils gave it: it may be right too");
        else if (choice.right && choice.pointBiserial && shown(*choice.pointBiserial, 2) < 0)
            note = tr("weaker pupils chose it more: check the right answer");
        QTableWidgetItem *noteItem = cell(ChoiceNote, note);
        // Bold is for notes that ask for a check of the key. A right answer chosen by no one gets
        // its note in normal type.
        if (choice.suspect || (choice.right && !note.isEmpty() && chosen)) {
            QFont bold = noteItem->font();
            bold.setBold(true);
            noteItem->setFont(bold);
        }
    }
    for (int column = 0; column < ChoiceColumnCount; ++column) {
        if (column != ChoiceQuestion)
            choicesTable->resizeColumnToContents(column);
    }
    choicesNote->setText(QStringList {
        tr("Each answer given to each multiple-choice and direct question: how many gave it, "
           "their mean test percentage, and its point-biserial, the correlation of giving it "
           "with the marks on the rest of the test. The right answer's should be above 0 and "
           "every wrong answer's below: a wrong answer the stronger pupils prefer usually "
           "means the key is wrong or the answer is right too. A choice no one chose does no "
           "work; put a likelier wrong answer in its place. Choices no one chose are counted, "
           "not named, as the results keep only the choices chosen."),
        cautionText(pupils) }
                             .join(QLatin1Char(' '))
                             .trimmed());
    // A change of test can alter what is allowed without moving the current cell, so the table's
    // own signal is not enough here.
    updateKeyButtons();
}

// Decides by two things: whether the lesson as a whole may be marked again, and whether the
// current row is a wrong answer that can be accepted. If the lesson rules it out, both buttons
// give that reason, whichever row is chosen.
void ClassResultsWindow::updateKeyButtons()
{
    // Why neither may be used, whatever the row.
    QString why;
    if (chosenTest().lesson == 0)
        why = tr("Only a lesson given through the school's server can be marked again: practice "
                 "runs were marked on their desks.");
    else if (!testBox->currentData(Qt::UserRole + 1).toBool())
        why = tr("Only the teacher who handed this lesson out may mark it again.");
    // There may be no current row, and during a refill the current row may have no cells yet. Both
    // leave `number` null, and the buttons are then off.
    const int row = choicesTable->currentRow();
    const QTableWidgetItem *number = row >= 0 ? choicesTable->item(row, ChoiceNumber) : nullptr;
    const QString answer = number ? number->data(Qt::UserRole + 1).toString() : QString();
    const QString kind = number ? number->data(Qt::UserRole + 2).toString() : QString();
    // At most one button comes on, as a question has one kind: a wrong choice enables the first, a
    // wrong direct answer the second. Rows of any other kind enable neither.
    const bool wrong = number && !answer.isEmpty() && !number->data(Qt::UserRole + 3).toBool();
    const bool choice = wrong && kind == u"choice";
    const bool direct = wrong && kind == u"direct";
    markRightButton->setEnabled(why.isEmpty() && choice);
    markRightButton->setToolTip(
        !why.isEmpty() ? why
            : choice   ? tr("Mark this choice right as well as the one right so far; the server "
                              "marks every pupil's attempt again.")
                       : tr("Choose a wrong choice of a multiple-choice question in the table."));
    acceptButton->setEnabled(why.isEmpty() && direct);
    acceptButton->setToolTip(
        !why.isEmpty() ? why
            : direct   ? tr("Accept this answer as right too; the server marks every pupil's "
                              "attempt again.")
                       : tr("Choose a wrong answer to a direct question in the table."));
}

// Serves both buttons, as the server call is the same and only the wording differs. It goes to the
// server twice: first as a dry run for the number of pupils who would gain, then, once the teacher
// agrees, for the marking itself.
void ClassResultsWindow::acceptChosen()
{
    const int row = choicesTable->currentRow();
    const TestKey test = chosenTest();
    // The test for m_reading is needed because onServer() does not refuse a second call itself.
    // Without a server there is no context to run the work on.
    if (row < 0 || test.lesson == 0 || !m_serverContext || m_reading)
        return;
    const QTableWidgetItem *number = choicesTable->item(row, ChoiceNumber);
    // Position and answer are copied out of the cell because fillTests() below replaces the
    // table's items; they are needed afterwards to find the row again.
    const int position = number->data(Qt::UserRole).toInt();
    const QString answer = number->data(Qt::UserRole + 1).toString();
    const bool choice = number->data(Qt::UserRole + 2).toString() == u"choice";
    const QString title = choice ? tr("Mark This Choice Right") : tr("Accept This Answer Too");
    // Made on the server's thread the first time, and used there only.
    const auto accept = [this, &test, position, &answer](bool dryRun, int *pupils) {
        // Returns the work for onServer(). It refers to local variables of this method, which is
        // sound because onServer() comes back only when the work has ended.
        return [this, &test, position, &answer, dryRun, pupils](QString *error) {
            if (!m_lessons)
                m_lessons = std::make_shared<LessonServer>(m_serverText, m_serverStop);
            return m_lessons->acceptAnswer(test.lesson, position, answer, dryRun, pupils, error)
                == LessonServer::Result::Done;
        };
    };
    int gaining = 0;
    QString error;
    if (!onServer(accept(true, &gaining), &error)) {
        Messages::warn(this, QStringLiteral("keyFailure"), title,
                       tr("The lesson could not be marked again.\n\n%1").arg(error));
        return;
    }
    const QString &shownAnswer = answer; // message boxes show plain text
    const QString question = choice
        ? tr("Mark \"%1\" right for question %2, as well as the choice right so far?")
              .arg(shownAnswer)
              .arg(position)
        : tr("Accept \"%1\" as right for question %2, as well as the answer right so "
             "far?")
              .arg(shownAnswer)
              .arg(position);
    const QString gain = choice ? tr("%n pupil(s) who chose it will gain the question's marks; "
                                     "no one loses any. The server marks every attempt again.",
                                     nullptr, gaining)
                                : tr("%n pupil(s) who gave it will gain the question's marks; no "
                                     "one loses any. The server marks every attempt again.",
                                     nullptr, gaining);
    // Anything but a yes ends here, with the dry run as the only call made.
    if (!Messages::askYesNo(this, QStringLiteral("keyConfirm"), title,
                            question + QStringLiteral("\n\n") + gain))
        return;
    if (!onServer(accept(false, &gaining), &error)) {
        Messages::warn(this, QStringLiteral("keyFailure"), title,
                       tr("The lesson could not be marked again.\n\n%1").arg(error));
        return;
    }
    // The table and figures as the server marks them now, the same answer
    // chosen.
    fillTests();
    // The refill may have changed the number and order of the rows, so the answer is looked up by
    // its question and text, not by its old row. If it is gone, no row is chosen and the focus
    // still returns to the table.
    for (int r = 0; r < choicesTable->rowCount(); ++r) {
        const QTableWidgetItem *item = choicesTable->item(r, ChoiceNumber);
        if (item->data(Qt::UserRole).toInt() == position
            && item->data(Qt::UserRole + 1).toString() == answer) {
            choicesTable->setCurrentCell(r, Answer);
            break;
        }
    }
    choicesTable->setFocus();
}

// Goes from a question to its first answer on the Choices tab, matching them by the question's
// position. A question without rows there, such as a labelling one, leaves the window as it is.
void ClassResultsWindow::openChoices(int row)
{
    if (row < 0 || row >= questionsTable->rowCount())
        return;
    const int position = questionsTable->item(row, Number)->text().toInt();
    for (int choice = 0; choice < choicesTable->rowCount(); ++choice) {
        if (choicesTable->item(choice, ChoiceNumber)->data(Qt::UserRole).toInt() == position) {
            tabs->setCurrentIndex(ChoicesTab);
            choicesTable->setCurrentCell(choice, Answer);
            // Puts the question's first answer at the top of the view, so that its other answers
            // can be seen below it.
            choicesTable->scrollToItem(choicesTable->item(choice, ChoiceNumber),
                                       QAbstractItemView::PositionAtTop);
            choicesTable->setFocus();
            return;
        }
    }
}

void ClassResultsWindow::openPupil(int row)
{
    if (row < 0 || row >= pupilsTable->rowCount())
        return;
    const PupilRow &pupil = m_pupils[pupilsTable->item(row, Pupil)->data(Qt::UserRole + 1).toInt()];
    QList<StoredRun> runs;
    const TestKey test = chosenTest();
    const Period within = period();
    // Limited to the same test and period as the table, so the review shows the runs that its
    // figures count. A failed read has been reported by read(), and with no runs there is nothing
    // to open.
    if (!read([&](QSqlDatabase db, QSqlError *error) {
            return pupilRuns(db, test, within, pupil.pupil, &runs, error);
        })
        || runs.isEmpty())
        return;
    ReviewWindow review(this);
    review.setPupil(pupil.pupil);
    review.setStoredRuns(runs);
    review.exec();
}

// The rows of one tab with a header first, used by the CSV export and the printout alike.
QList<QStringList> ClassResultsWindow::csvRows(Tab tab) const
{
    QList<QStringList> rows;
    if (tab == PupilsTab) {
        rows.append(
            { tr("Pupil"), tr("Runs"), tr("First %"), tr("Best %"), tr("Last %"), tr("Last run") });
        // Follows the table's order on screen, so the file is sorted as the teacher sees it, but
        // takes the values from m_pupils. The note is left out, as it depends on the threshold set
        // at the moment.
        for (int row = 0; row < pupilsTable->rowCount(); ++row) {
            const PupilRow &pupil
                = m_pupils[pupilsTable->item(row, Pupil)->data(Qt::UserRole + 1).toInt()];
            // Local time with its offset from UTC, so the time is never ambiguous.
            const QDateTime local = pupil.lastRun.toLocalTime();
            // Qt writes no offset for a plain local time in ISO form. Converted to a fixed offset
            // first, the text ends in one, such as +01:00.
            rows.append({ pupil.pupil, QString::number(pupil.runs), percentText(pupil.first),
                          percentText(pupil.best), percentText(pupil.last),
                          local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate) });
        }
        return rows;
    }
    // The other two tabs are copied from the cells as shown, dashes and "needs ... pupils"
    // included. Each cell is used without a check for null, so a column added to either table must
    // get a cell in each row.
    QTableWidget *table = tab == QuestionsTab ? questionsTable : choicesTable;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column)
        header.append(table->horizontalHeaderItem(column)->text());
    rows.append(header);
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < table->columnCount(); ++column)
            fields.append(table->item(row, column)->text());
        rows.append(fields);
    }
    return rows;
}

bool ClassResultsWindow::exportCsv(const QString &path, QString *error) const
{
    // Exports the tab in front, whichever it is.
    return Csv::writeFile(path, csvRows(Tab(tabs->currentIndex())), error);
}

void ClassResultsWindow::exportClicked()
{
    const QString name = tabs->currentIndex() == PupilsTab ? QStringLiteral("pupils.csv")
        : tabs->currentIndex() == QuestionsTab             ? QStringLiteral("questions.csv")
                                                           : QStringLiteral("choices.csv");
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export CSV"), QDir(Remembered::folderFor(QStringLiteral("csv"))).filePath(name),
        tr("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // Remembered before the file is written, so the folder is offered again even if writing fails.
    Remembered::rememberFolder(QStringLiteral("csv"), path);
    QString error;
    if (!exportCsv(path, &error))
        Messages::warn(
            this, QStringLiteral("exportFailure"), tr("Export CSV"),
            tr("Quizmo could not write \"%1\".\n\n%2").arg(QDir::toNativeSeparators(path), error));
}

// Puts all three tabs into one HTML document, whichever is in front, with the summary above the
// questions. Texts are escaped, since titles, names and answers may contain "<" or "&".
QString ClassResultsWindow::printText() const
{
    const auto table = [](const QList<QStringList> &rows) {
        QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        for (qsizetype row = 0; row < rows.size(); ++row) {
            html += QStringLiteral("<tr>");
            for (const QString &field : rows[row]) {
                // csvRows() gives the header as the first row, so row 0 becomes the table's
                // heading cells.
                const QString tag = row == 0 ? QStringLiteral("th") : QStringLiteral("td");
                html += QStringLiteral("<%1>%2</%1>").arg(tag, field.toHtmlEscaped());
            }
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    };
    // The nine texts go into a single arg() call, which fills the places in one pass. In a chain
    // of calls, a "%2" in a pupil's answer would be taken for a place still to be filled.
    return QStringLiteral("<h2>%1</h2><p>%2</p><h3>%3</h3>%4<h3>%5</h3><p>%6</p>%7<h3>%8</h3>%9")
        .arg(tr("Class Results").toHtmlEscaped(), testBox->currentText().toHtmlEscaped(),
             tr("Pupils").toHtmlEscaped(), table(csvRows(PupilsTab)),
             tr("Questions").toHtmlEscaped(), testSummary->text().toHtmlEscaped(),
             table(csvRows(QuestionsTab)), tr("Choices").toHtmlEscaped(),
             table(csvRows(ChoicesTab)));
}

void ClassResultsWindow::printClicked()
{
    // Declared before the preview, which works on it, and so destroyed after it.
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("classResultsPreview"));
    // The preview asks for this each time it has to lay the pages out, for instance after a change
    // of paper size, and again to print. The document is built afresh for the printer's settings
    // at that moment.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        QTextDocument document;
        document.setHtml(printText());
        document.print(target);
    });
    // As the test's print preview: within the screen, Print never hidden.
    Remembered::restorePreviewGeometry(&preview, QStringLiteral("classResultsPreview"));
    preview.exec();
    Remembered::saveGeometry(&preview, QStringLiteral("classResultsPreview"));
}
