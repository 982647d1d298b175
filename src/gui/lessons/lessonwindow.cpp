/*
 * Shows one lesson's board and sends the teacher's commands for it through a LessonLink, whose
 * replies come back in callbacks. Timers, notifications and command replies lead to readPupils(),
 * which has one board request under way at a time, fills the model and refreshes the labels and
 * buttons. A proxy sorts the pupils, so a chosen row is mapped back to the model before use. The
 * flags m_open, m_closing and m_commanding decide which commands can be given; showCommands()
 * turns them into button states and has to run after they change. Closing the lesson waits for the
 * server's answer before the window treats it as closed.
 */
#include "gui/lessons/lessonwindow.h"

#include "gui/lessons/lessonboardmodel.h"
#include "gui/print/printpreview.h"
#include "gui/results/classresultswindow.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "results/lessonlink.h"
#include "results/resultsstore.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes a label that wraps, so that a long title or server message grows downwards instead of
// widening the window. The object name identifies the widget, for instance to findChild().
QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Titles, rooms and the server's words are shown as written, never as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Builds the widgets first, then fills them from the state, then connects the link and the timers,
// and asks for the board last. The order matters: showLessonState() reaches through showCommands()
// to every command button and to the table's selection model, which follows the proxy only after
// setModel().
LessonWindow::LessonWindow(LessonLink *link, qint64 lessonId, const QString &title,
                           const QString &room, QWidget *parent, bool open)
    : QWidget(parent, Qt::Window),
      m_link(link),
      m_model(new LessonBoardModel(this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_lessonId(lessonId),
      m_title(title),
      m_room(room),
      m_open(open)
{
    setObjectName(QStringLiteral("lessonWindow"));
    // An accepted close deletes the window, and with it the link, the models and the timers as its
    // children or members. closeEvent() therefore ignores the event whenever a reply is still to
    // be handled here.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lesson"));
    // As a child the link lives exactly as long as the window, unless something deletes it sooner.
    m_link->setParent(this);

    titleLabel = plainLabel(QStringLiteral("title"), this);
    titleLabel->setText(title);
    QFont big = titleLabel->font();
    big.setBold(true);
    // A title in a 10 point font is shown at 14 points.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    titleLabel->setFont(big);
    roomLabel = plainLabel(QStringLiteral("room"), this);
    roomLabel->setText(tr("Class or room: %1").arg(room));
    lessonState = plainLabel(QStringLiteral("lessonState"), this);
    counts = plainLabel(QStringLiteral("counts"), this);
    trouble = plainLabel(QStringLiteral("trouble"), this);
    trouble->hide();

    pupilsView = new QTableView(this);
    pupilsView->setObjectName(QStringLiteral("pupils"));
    pupilsView->setAccessibleName(tr("Pupils"));
    // Sorted by the header's column, up or down; as they joined until one is
    // chosen.
    m_sorted->setSourceModel(m_model);
    // Rows are compared by the values the model gives for this role, not by the text in the cells;
    // the two settings below matter where those values are strings.
    m_sorted->setSortRole(LessonBoardModel::SortRole);
    m_sorted->setSortLocaleAware(true);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    pupilsView->setModel(m_sorted);
    // Turning sorting on sorts at once by the indicator's column. With -1 set beforehand there is
    // no such column, and the proxy keeps the model's own order.
    pupilsView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    pupilsView->setSortingEnabled(true);
    // Cell by cell, so that a screen reader says each pupil's verdict.
    pupilsView->setSelectionBehavior(QAbstractItemView::SelectItems);
    pupilsView->setSelectionMode(QAbstractItemView::SingleSelection);
    pupilsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking through every cell; the arrow keys move
    // within the table.
    pupilsView->setTabKeyNavigation(false);
    pupilsView->setWordWrap(false);
    pupilsView->verticalHeader()->hide();
    // The question columns are narrow and alike; the others fit what they
    // show (fitted again after each read: a header does not follow its
    // cells by itself).
    pupilsView->horizontalHeader()->setMinimumSectionSize(24);
    // Measured from a sample text in the view's own font, so the width follows the font size; the
    // 8 pixels leave room around the text.
    pupilsView->horizontalHeader()->setDefaultSectionSize(
        pupilsView->fontMetrics().horizontalAdvance(QStringLiteral("\u2717 00/00")) + 8);

    questionsView = new QTableWidget(0, 3, this);
    questionsView->setObjectName(QStringLiteral("questions"));
    questionsView->setAccessibleName(tr("Questions"));
    questionsView->setHorizontalHeaderLabels({ tr("Question"), tr("Right"), tr("Chosen") });
    questionsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    questionsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    questionsView->setTabKeyNavigation(false);
    questionsView->setWordWrap(false);
    questionsView->verticalHeader()->hide();
    // The question text takes the width the other two columns leave. The second column is fitted
    // to its contents by showQuestions().
    questionsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    // The lesson's commands, for everyone or for the pupil chosen on the
    // board.
    pauseAll = new QPushButton(tr("&Pause All"), this);
    pauseAll->setObjectName(QStringLiteral("pauseAll"));
    morePupil = new QPushButton(tr("+5 Minutes for This P&upil"), this);
    morePupil->setObjectName(QStringLiteral("morePupil"));
    moreEveryone = new QPushButton(tr("+5 Minutes for &Everyone"), this);
    moreEveryone->setObjectName(QStringLiteral("moreEveryone"));
    printPupil = new QPushButton(tr("Print Pupil's &Test..."), this);
    printPupil->setObjectName(QStringLiteral("printPupil"));
    connect(pauseAll, &QPushButton::clicked, this, &LessonWindow::pauseClicked);
    // clicked() carries a checked flag. Through a lambda that flag is dropped, where a direct
    // connection would pass it on as `everyone`.
    connect(morePupil, &QPushButton::clicked, this, [this] { moreTime(false); });
    connect(moreEveryone, &QPushButton::clicked, this, [this] { moreTime(true); });
    connect(printPupil, &QPushButton::clicked, this, &LessonWindow::printPupilClicked);
    auto *commands = new QHBoxLayout;
    for (QPushButton *button : { pauseAll, morePupil, moreEveryone, printPupil })
        commands->addWidget(button);
    commands->addStretch(1);

    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with ActionRole makes the box emit neither accepted() nor rejected(), so these two
    // are connected one by one below. The Close button has the reject role and reaches
    // closeEvent() through rejected().
    closeLesson = buttons->addButton(tr("&Close Lesson"), QDialogButtonBox::ActionRole);
    closeLesson->setObjectName(QStringLiteral("closeLesson"));
    classResults = buttons->addButton(tr("Class &Results"), QDialogButtonBox::ActionRole);
    classResults->setObjectName(QStringLiteral("classResults"));
    connect(closeLesson, &QPushButton::clicked, this, &LessonWindow::closeLessonClicked);
    connect(classResults, &QPushButton::clicked, this, &LessonWindow::classResultsClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // Escape closes the window as its Close button does (asking first while
    // the lesson is open), as in a dialog.
    auto *escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(roomLabel);
    layout->addWidget(lessonState);
    layout->addWidget(counts);
    // Of the height to share out, the pupils get three parts and the questions one.
    layout->addWidget(pupilsView, 3);
    layout->addWidget(questionsView, 1);
    layout->addWidget(trouble);
    layout->addLayout(commands);
    layout->addWidget(buttons);

    showLessonState();
    // The same key as in closeEvent(), which saves the geometry when the window really goes.
    Remembered::restoreGeometry(this, QStringLiteral("lesson"), QSize(760, 560));

    // A pupil joining, a pause and extra time are told on the progress
    // channel with the lesson's id; answers are not (the board's version
    // shows them); the read timer catches what a notification lost with the
    // connection would have told.
    connect(m_link, &LessonLink::notified, this,
            [this](const QString &channel, const QString &payload) {
                // The payload is the lesson's id in decimal, compared as text, so a notification
                // about another lesson causes no read here.
                if (channel == QLatin1String(LessonServer::ProgressChannel)
                    && payload == QString::number(m_lessonId))
                    readPupils();
            });
    connect(m_link, &LessonLink::reachable, this, [this](bool yes) {
        // Back in reach: read at once rather than wait for the timer. For a closed lesson, whose
        // timers do not run, this is also how a first read that failed is made up for.
        if (yes)
            readPupils();
        else
            showTrouble(QString());
    });
    m_readTimer.setInterval(ReadInterval);
    connect(&m_readTimer, &QTimer::timeout, this, &LessonWindow::readPupils);
    m_versionTimer.setInterval(VersionInterval);
    connect(&m_versionTimer, &QTimer::timeout, this, &LessonWindow::readVersion);
    m_clockTimer.setInterval(1000);
    connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        // The clock runs on here between reads, and only where there is a limit and no pause; each
        // board read replaces the model's content with what the server says.
        if (m_model->settings().timeLimitSeconds > 0 && !m_model->isPaused())
            m_model->tick();
    });
    // The selection model belongs to the proxy set above. Another setModel() on the view would
    // make a new one, and this connection would have to be made again.
    connect(pupilsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LessonWindow::showCommands);
    // A closed lesson changes no more: read once.
    if (m_open) {
        m_link->listen(QLatin1String(LessonServer::ProgressChannel));
        m_readTimer.start();
        m_versionTimer.start();
        m_clockTimer.start();
    }
    readPupils();
}

LessonWindow::~LessonWindow() = default;

// Asks for the whole board and shows it when the reply comes. Calls made while a reply is awaited
// are folded into a single further read: three notifications during one read lead to one more, not
// three.
void LessonWindow::readPupils()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    m_link->board(
        m_lessonId,
        [this](LessonLink::Result result, const LessonBoard &board, const QString &error) {
            // Cleared before anything else, so that a read asked for by what follows, such as a
            // slot on pupilsRead(), can start.
            m_reading = false;
            const bool done = result == LessonLink::Result::Done;
            if (done) {
                // The pupil column is fitted again only when the number of columns changes, so a
                // width the teacher has dragged survives the regular reads.
                const int before = m_model->columnCount();
                m_model->setBoard(board);
                if (m_model->columnCount() != before)
                    pupilsView->resizeColumnToContents(LessonBoardModel::Pupil);
                // The time left only for a lesson with a time limit.
                pupilsView->setColumnHidden(LessonBoardModel::TimeLeft,
                                            board.settings.timeLimitSeconds <= 0);
                for (int column : { int(LessonBoardModel::Desk), int(LessonBoardModel::Marks),
                                    int(LessonBoardModel::State), int(LessonBoardModel::TimeLeft) })
                    pupilsView->resizeColumnToContents(column);
                showQuestions(board);
                // Closed by the server, or from another of this teacher's
                // windows: the board is the lesson's record from now on.
                if (board.closed && m_open && !m_closing) {
                    // While m_closing is set this is left to the reply in closeOnServer(), which
                    // does the same; otherwise lessonClosed() would be emitted twice for one
                    // close.
                    m_open = false;
                    stopTimers();
                    emit lessonClosed();
                }
                showLessonState();
                trouble->hide();
            } else {
                // The model keeps the last board that was read. While the lesson is open the read
                // timer goes on, so the next try comes by itself.
                showTrouble(error);
            }
            // The board as the pause or extra time left it: the commands
            // may be asked again.
            if (m_readAfterCommand && !m_readAgain) {
                // A command may be answered while an older read is under way, whose board may not
                // show it yet. In that case m_readAgain is set, this step is passed over, and the
                // buttons come free after the second read. A failed read frees them too, so they
                // cannot stay disabled for want of a board.
                m_readAfterCommand = false;
                m_commanding = false;
                showCommands();
            }
            emit pupilsRead(done);
            // The flag is cleared before the new read starts, so that requests arriving during
            // that read can set it afresh.
            if (std::exchange(m_readAgain, false))
                readPupils();
        });
}

// The light question asked twice a second; the board itself is read only when the answer differs
// from the version known. A tick that finds the last question unanswered is skipped, so a slow
// server does not gather a queue.
void LessonWindow::readVersion()
{
    if (m_askingVersion || !m_open)
        return;
    m_askingVersion = true;
    m_link->boardVersion(
        m_lessonId, [this](LessonLink::Result result, const QString &version, const QString &) {
            m_askingVersion = false;
            // Not read: the board's own read says what is wrong.
            if (result != LessonLink::Result::Done || version == m_version)
                return;
            // Noted before the board has arrived. Should that read fail, the same version does not
            // ask for it again; the read timer does.
            m_version = version;
            readPupils();
        });
}

// Goes with each change of m_open to false, since a closed lesson's board needs neither polling
// nor a clock.
void LessonWindow::stopTimers()
{
    m_readTimer.stop();
    m_versionTimer.stop();
    m_clockTimer.stop();
}

// Updates the table in place instead of clearing it, so that the selection and the scroll position
// outlast the frequent reads.
void LessonWindow::showQuestions(const LessonBoard &board)
{
    questionsView->setRowCount(int(board.questions.size()));
    // Makes the cell's item the first time and reuses it afterwards. Unchanged text is not set
    // again, which spares a change signal and a repaint.
    const auto put = [this](int row, int column, const QString &text) {
        QTableWidgetItem *item = questionsView->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            questionsView->setItem(row, column, item);
        }
        if (item->text() != text)
            item->setText(text);
    };
    for (int row = 0; row < board.questions.size(); ++row) {
        const LessonBoardQuestion &question = board.questions[row];
        // simplified() turns line breaks and runs of spaces into single spaces, so that a question
        // of several lines fits in its one row.
        put(row, 0, tr("%1. %2").arg(row + 1).arg(question.text.simplified()));
        // The test for zero also keeps the division below from being reached with nothing
        // answered. With 7 right of 9 answered, 100.0 * 7 / 9 is 77.8 and the cell reads "7 of 9
        // (78%)".
        put(row, 1,
            question.answered == 0 ? tr("none answered")
                                   : tr("%1 of %2 (%3%)")
                                         .arg(question.right)
                                         .arg(question.answered)
                                         .arg(qRound(100.0 * question.right / question.answered)));
        // One entry for each choice, then those who chose none, for example "Paris: 5; Rome: 2;
        // none chosen: 1". A question without choices leaves the cell empty unless `none` is above
        // zero.
        QStringList chosen;
        for (int choice = 0; choice < question.choices.size(); ++choice)
            chosen << tr("%1: %2")
                          .arg(question.choices[choice].simplified())
                          .arg(question.chosen.value(choice));
        if (question.none > 0)
            chosen << tr("none chosen: %1").arg(question.none);
        put(row, 2, chosen.join(QStringLiteral("; ")));
    }
    questionsView->resizeColumnToContents(1);
}

// The order of the tests matters: m_open is still true while the server is being asked to close,
// so m_closing comes first, and a pause is spoken of only while the lesson is open.
void LessonWindow::showLessonState()
{
    if (m_closing)
        lessonState->setText(tr("Closing the lesson..."));
    else if (m_open && m_model->isPaused())
        lessonState->setText(tr("The lesson is paused: no desk can answer and the clocks stand "
                                "until you resume it."));
    else if (m_open)
        lessonState->setText(tr("The lesson is open: the desks of this class or room can "
                                "take it."));
    else
        lessonState->setText(tr("The lesson is closed."));
    counts->setText(
        tr("Joined: %1. Finished: %2.").arg(m_model->rowCount()).arg(m_model->finishedCount()));
    showCommands();
}

// The view's rows are the proxy's, in sorted order, while the model's methods take its own rows:
// the pupil shown first may be row 4 of the model. The result holds only until the next board is
// set, so callers use it at once and do not carry it into a callback.
int LessonWindow::chosenRow() const
{
    const QModelIndex current = pupilsView->selectionModel()->currentIndex();
    return current.isValid() ? m_sorted->mapToSource(current).row() : -1;
}

// Works out every button afresh from the flags, the settings and the chosen row, so it can be
// called at any time and as often as needed. Code that changes one of these calls it, directly or
// through showLessonState().
void LessonWindow::showCommands()
{
    const bool open = m_open && !m_closing;
    const bool limit = m_model->settings().timeLimitSeconds > 0;
    const int row = chosenRow();
    // Once closed only what reads the record stays.
    for (QPushButton *button : { pauseAll, morePupil, moreEveryone })
        button->setVisible(m_open || m_closing);
    pauseAll->setText(m_model->isPaused() ? tr("&Resume") : tr("&Pause All"));
    pauseAll->setEnabled(open && !m_commanding);
    // More time for one pupil needs a limit to extend, a chosen row and an attempt that has not
    // ended. The row is tested before hasEnded(), which must not be asked about -1.
    morePupil->setEnabled(open && limit && !m_commanding && row >= 0 && !m_model->hasEnded(row));
    moreEveryone->setEnabled(open && limit && !m_commanding);
    // Depends on the choice alone, so a test can still be printed from a closed lesson's record.
    printPupil->setEnabled(row >= 0);
    closeLesson->setEnabled(open);
    classResults->setVisible(!m_open && !m_closing);
}

// One button for both directions: the model's state at the click decides, and the caption set by
// showCommands() follows the same state.
void LessonWindow::pauseClicked()
{
    if (!m_open || m_closing || m_commanding)
        return;
    // Kept for the reply, since a board read in between may already have changed the model's state
    // and the failure message has to name what was asked.
    const bool pausing = !m_model->isPaused();
    m_commanding = true;
    showCommands();
    m_link->pause(m_lessonId, pausing,
                  [this, pausing](LessonLink::Result result, const bool &, const QString &error) {
                      commandAnswered(result == LessonLink::Result::Done,
                                      pausing
                                          ? tr("The lesson could not be paused: %1").arg(error)
                                          : tr("The lesson could not be resumed: %1").arg(error));
                  });
}

// Without `everyone` a chosen pupil is needed, and with none the call does nothing.
void LessonWindow::moreTime(bool everyone)
{
    const int row = chosenRow();
    if (!m_open || m_closing || m_commanding || (!everyone && row < 0))
        return;
    m_commanding = true;
    showCommands();
    // An attempt id of 0 stands for everyone. For one pupil the id is taken now, so the time goes
    // to the pupil chosen at the click even if the table is sorted or read anew before the answer.
    m_link->extendTime(m_lessonId, everyone ? 0 : m_model->attemptId(row), ExtraSeconds,
                       [this](LessonLink::Result result, const int &, const QString &error) {
                           commandAnswered(result == LessonLink::Result::Done,
                                           tr("The extra time could not be given: %1").arg(error));
                       });
}

// Ends what pauseClicked() or moreTime() began. After a success m_commanding stays set until a
// board has been read, so a second click cannot act on the state from before the command, such as
// pausing twice instead of resuming.
void LessonWindow::commandAnswered(bool done, const QString &failure)
{
    if (done) {
        // Free again once the board shows what it did.
        m_readAfterCommand = true;
        readPupils();
        return;
    }
    // A failure changed nothing that a read would have to show, so the buttons are freed at once,
    // before the message goes up.
    m_commanding = false;
    showCommands();
    Messages::warn(this, QStringLiteral("lessonCommandFailed"), tr("Lesson"), failure);
}

void LessonWindow::printPupilClicked()
{
    const int row = chosenRow();
    if (row < 0)
        return;
    // The name is copied at the click: by the time of the reply the same row may hold another
    // pupil.
    const QString pupil = m_model->pupil(row);
    printPupil->setEnabled(false);
    m_link->variant(
        m_model->attemptId(row),
        [this, pupil](LessonLink::Result result, const LessonVariant &variant,
                      const QString &error) {
            // The chosen row may have changed since the click, so the button's state is worked out
            // again rather than simply switched on.
            showCommands();
            if (result != LessonLink::Result::Done) {
                Messages::warn(this, QStringLiteral("printPupilFailed"), tr("Print Pupil's Test"),
                               tr("The pupil's test could not be read from the school's "
                                  "server: %1")
                                   .arg(error));
                return;
            }
            // Shown once this reply has returned: the link goes on meanwhile.
            QTimer::singleShot(0, this, [this, pupil, variant] {
                //: A pupil's own test as printed: the lesson's title and the pupil.
                Printing::Document document(tr("%1 (%2)").arg(variant.title, pupil),
                                            variant.questions);
                // The pictures as the server keeps them, not from this desk's files.
                document.pictureBytes = [pictures = variant.pictures](
                                            const QString &path) -> std::optional<QByteArray> {
                    // The function holds its own copy of the pictures, so it does not depend on
                    // the reply. An unknown path gives no value, which differs from a picture with
                    // no bytes.
                    const auto found = pictures.constFind(path);
                    if (found == pictures.cend())
                        return std::nullopt;
                    return *found;
                };
                PrintPreview preview(document, this);
                // Runs until the preview is closed, so the geometry saved next is the one the
                // teacher left it with.
                preview.dialog()->exec();
                Remembered::saveGeometry(preview.dialog(), QStringLiteral("printPreview"));
            });
        });
}

// Its button is hidden until the lesson is closed; the test for m_open keeps the rule for any
// other call. The store is made at first use and kept for later ones.
void LessonWindow::classResultsClicked()
{
    if (m_open)
        return;
    // The lesson's runs are on the school's server; this desk's history is
    // never read with a server set.
    if (!m_history)
        m_history = std::make_unique<ResultsStore>();
    ClassResultsWindow window(*m_history, m_link->connectionString(), this);
    window.reload();
    window.showLesson(m_lessonId);
    window.exec();
}

// An empty `error` means that the server is out of reach, which is how the reachable() handler
// calls it. The text stays until a board is read successfully.
void LessonWindow::showTrouble(const QString &error)
{
    trouble->setText(error.isEmpty()
                         ? tr("The school's server cannot be reached. The table shows what it "
                              "said last.")
                         : tr("The pupils could not be read from the school's server: %1 The "
                              "table shows what it said last.")
                               .arg(error));
    trouble->show();
}

void LessonWindow::closeLessonClicked()
{
    if (!m_open || m_closing)
        return;
    if (!Messages::askYesNo(this, QStringLiteral("closeLesson"), tr("Close Lesson"),
                            tr("Close the lesson \"%1\"? Desks still working hand in what they "
                               "have answered, and no more answers are taken.")
                                .arg(m_title)))
        return;
    closeOnServer(false);
}

// Called by the button with false and by closeEvent() with true. Until the reply arrives m_closing
// disables the commands and makes closeEvent() refuse to let the window go.
void LessonWindow::closeOnServer(bool thenWindow)
{
    m_closing = true;
    showLessonState();
    m_link->close(
        m_lessonId,
        [this, thenWindow](LessonLink::Result result, const bool &, const QString &error) {
            // Cleared on success and failure alike: after a failure the lesson shows as open
            // again, and after a success the close() below would otherwise be refused by
            // closeEvent().
            m_closing = false;
            if (result != LessonLink::Result::Done) {
                showLessonState();
                Messages::warn(
                    this, QStringLiteral("closeLessonFailed"), tr("Close Lesson"),
                    tr("The lesson could not be closed: %1\n\nIt is still open.").arg(error));
                return;
            }
            // Set before close(), so that closeEvent() does not ask about a lesson the server has
            // just closed.
            m_open = false;
            stopTimers();
            showLessonState();
            emit lessonClosed();
            if (thenWindow) {
                close();
                return;
            }
            // Once more, to show the attempts as the close handed them in.
            readPupils();
        });
}

// Lets the window go, keeps it, or puts the decision off until the server has answered. With the
// lesson closed nothing is asked.
void LessonWindow::closeEvent(QCloseEvent *event)
{
    // Closing on the server, or just told to stay: a close asked again at
    // once (the program's end asks each window two or three times over)
    // gets the same answer without asking.
    if (m_closing || !m_keptOpenUntil.hasExpired()) {
        event->ignore();
        return;
    }
    if (m_open) {
        const int choice = Messages::askChoice(
            this, QStringLiteral("lessonStillOpen"), tr("Lesson"),
            tr("The lesson \"%1\" is still open. Close it now, so that the desks still working "
               "hand in what they have answered, or keep it running for the desks without this "
               "window?")
                .arg(m_title),
            { tr("Close the &Lesson"), tr("&Keep It Running"), tr("Cancel") });
        // Choice 0 and choice 2 keep the window for now; Keep It Running, choice 1, falls through
        // to the accept below and leaves the lesson open on the server.
        if (choice == 0) {
            // The window goes once the server has closed the lesson.
            event->ignore();
            closeOnServer(true);
            return;
        }
        if (choice == 2) {
            event->ignore();
            // A close that comes 400 ms after the Cancel is ignored without a question; one that
            // comes after 1200 ms asks again. The timer starts out expired, so the first close
            // always gets as far as the question.
            m_keptOpenUntil.setRemainingTime(KeptOpenMs);
            return;
        }
    }
    // Reached only when the window really goes, so a cancelled close saves nothing.
    Remembered::saveGeometry(this, QStringLiteral("lesson"));
    event->accept();
    // The program was ending (its main window has gone) and waited for this
    // window: it ends now.
    if (parentWidget() && !parentWidget()->isVisible())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
