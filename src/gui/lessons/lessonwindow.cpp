/*
 * Shows one lesson's board live and lets the teacher close the lesson. Notifications, a timer and
 * a regained connection all lead to readPupils, whose reply fills the model, the question table
 * and the state lines. Two flags steer the rest: closeOnServer sets m_closing until the server
 * answers, and m_open ends with a successful close or a board marked closed. closeEvent uses both
 * to refuse, ask or accept, so the window can stay until the server has closed its lesson.
 */
#include "gui/lessons/lessonwindow.h"

#include "gui/lessons/lessonboardmodel.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "results/lessonlink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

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

// Builds the window, ties it to the link and starts the first read. `open` false is for a closed
// lesson's record: no listening, no timer and Close Lesson disabled.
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
    // Once a close is accepted the window deletes itself, and its child models and link with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lesson"));
    // Takes the link over from LessonCommands, so that it lives as long as the window that its
    // callbacks use.
    m_link->setParent(this);

    titleLabel = plainLabel(QStringLiteral("title"), this);
    titleLabel->setText(title);
    QFont big = titleLabel->font();
    big.setBold(true);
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
    // Sorts by value and not by the text shown: as text, 10 would come before 9.
    m_sorted->setSortRole(LessonBoardModel::SortRole);
    m_sorted->setSortLocaleAware(true);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    pupilsView->setModel(m_sorted);
    // Must come before setSortingEnabled, which sorts at once by the column marked; -1 marks none
    // and leaves the order of joining.
    pupilsView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    pupilsView->setSortingEnabled(true);
    // Cell by cell, so that a screen reader says each pupil's verdict.
    pupilsView->setSelectionBehavior(QAbstractItemView::SelectItems);
    pupilsView->setSelectionMode(QAbstractItemView::SingleSelection);
    pupilsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pupilsView->setTabKeyNavigation(false);
    pupilsView->setWordWrap(false);
    pupilsView->verticalHeader()->hide();
    // The question columns are narrow and alike; the others fit what they
    // show (fitted again after each read: a header does not follow its
    // cells by itself).
    pupilsView->horizontalHeader()->setMinimumSectionSize(24);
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
    questionsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeLesson = buttons->addButton(tr("&Close Lesson"), QDialogButtonBox::ActionRole);
    closeLesson->setObjectName(QStringLiteral("closeLesson"));
    connect(closeLesson, &QPushButton::clicked, this, &LessonWindow::closeLessonClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(roomLabel);
    layout->addWidget(lessonState);
    layout->addWidget(counts);
    layout->addWidget(pupilsView, 3);
    layout->addWidget(questionsView, 1);
    layout->addWidget(trouble);
    layout->addWidget(buttons);

    showLessonState();
    Remembered::restoreGeometry(this, QStringLiteral("lesson"), QSize(760, 560));

    // Each pupil joining and each answer stored is told on the progress
    // channel with its lesson's id; the timer catches what a notification
    // lost with the connection would have told.
    connect(m_link, &LessonLink::notified, this,
            [this](const QString &channel, const QString &payload) {
                // The channel tells of other lessons too, so the payload is compared as text:
                // lesson 42 reads only on "42".
                if (channel == QLatin1String(LessonServer::ProgressChannel)
                    && payload == QString::number(m_lessonId))
                    readPupils();
            });
    // Back in reach, the board is read at once to catch up, and a good read hides the trouble
    // line; out of reach, the old table stays with a note.
    connect(m_link, &LessonLink::reachable, this, [this](bool yes) {
        if (yes)
            readPupils();
        else
            showTrouble(QString());
    });
    m_readTimer.setInterval(ReadInterval);
    connect(&m_readTimer, &QTimer::timeout, this, &LessonWindow::readPupils);
    // A closed lesson changes no more: read once.
    if (m_open) {
        m_link->listen(QLatin1String(LessonServer::ProgressChannel));
        m_readTimer.start();
    }
    readPupils();
}

LessonWindow::~LessonWindow() = default;

// Asks for the whole board, with one request under way at a time. Calls that come meanwhile are
// remembered as one: five notifications during a read lead to a single further read, which is
// enough as each reply brings a full board.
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
            // Cleared first, since the readPupils at the end would otherwise only mark itself for
            // later.
            m_reading = false;
            const bool done = result == LessonLink::Result::Done;
            if (done) {
                // The name column is fitted when the number of columns changes, not at each read,
                // so a width set by hand holds.
                const int before = m_model->columnCount();
                m_model->setBoard(board);
                if (m_model->columnCount() != before)
                    pupilsView->resizeColumnToContents(LessonBoardModel::Pupil);
                for (int column : { int(LessonBoardModel::Desk), int(LessonBoardModel::Marks),
                                    int(LessonBoardModel::State) })
                    pupilsView->resizeColumnToContents(column);
                showQuestions(board);
                // Closed by the server, or from another of this teacher's
                // windows: the board is the lesson's record from now on.
                if (board.closed && m_open && !m_closing) {
                    // Not reached while this window's own close is pending: a good reply to that
                    // sets the same state and emits the signal itself.
                    m_open = false;
                    m_readTimer.stop();
                    emit lessonClosed();
                }
                showLessonState();
                trouble->hide();
            } else {
                showTrouble(error);
            }
            emit pupilsRead(done);
            if (std::exchange(m_readAgain, false))
                readPupils();
        });
}

// Rewrites the question table from the board's totals. Cells are kept and their text set only when
// it differs, so a read that brings nothing new does not disturb the selection.
void LessonWindow::showQuestions(const LessonBoard &board)
{
    questionsView->setRowCount(int(board.questions.size()));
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
        put(row, 0, tr("%1. %2").arg(row + 1).arg(question.text.simplified()));
        // Checked for 0 before dividing. With 2 right of 3 answered, 66.7 is rounded and the cell
        // says "2 of 3 (67%)".
        put(row, 1,
            question.answered == 0 ? tr("none answered")
                                   : tr("%1 of %2 (%3%)")
                                         .arg(question.right)
                                         .arg(question.answered)
                                         .arg(qRound(100.0 * question.right / question.answered)));
        // Builds for example "Paris: 4; Rome: 1; none chosen: 2". Where `chosen` is shorter than
        // `choices`, value() gives its default rather than reading past the end.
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

// Writes the state line, the totals and the button from m_open, m_closing and the model; call it
// after a change to one of them. m_closing is tested first because m_open stays true until the
// server confirms.
void LessonWindow::showLessonState()
{
    if (m_closing)
        lessonState->setText(tr("Closing the lesson..."));
    else if (m_open)
        lessonState->setText(tr("The lesson is open: the desks of this class or room can "
                                "take it."));
    else
        lessonState->setText(tr("The lesson is closed."));
    counts->setText(
        tr("Joined: %1. Finished: %2.").arg(m_model->rowCount()).arg(m_model->finishedCount()));
    closeLesson->setEnabled(m_open && !m_closing);
}

// An empty `error` stands for a lost connection, any other is quoted. The line stays until a read
// succeeds.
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

// Asks the server to close the lesson; `thenWindow` closes the window too once that has worked.
// Until the reply, m_closing keeps the button disabled and makes closeEvent refuse.
void LessonWindow::closeOnServer(bool thenWindow)
{
    m_closing = true;
    showLessonState();
    m_link->close(
        m_lessonId,
        [this, thenWindow](LessonLink::Result result, const bool &, const QString &error) {
            m_closing = false;
            if (result != LessonLink::Result::Done) {
                // m_open is as it was, so the button comes back and the timer goes on; with
                // `thenWindow` the window stays too.
                showLessonState();
                Messages::warn(
                    this, QStringLiteral("closeLessonFailed"), tr("Close Lesson"),
                    tr("The lesson could not be closed: %1\n\nIt is still open.").arg(error));
                return;
            }
            m_open = false;
            m_readTimer.stop();
            showLessonState();
            emit lessonClosed();
            if (thenWindow) {
                // Comes back into closeEvent, now with m_open and m_closing false, so the close is
                // accepted without a question.
                close();
                return;
            }
            // Once more, to show the attempts as the close handed them in.
            readPupils();
        });
}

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
        if (choice == 0) {
            // The window goes once the server has closed the lesson.
            event->ignore();
            closeOnServer(true);
            return;
        }
        // "Keep It Running" (1) passes both tests: the window goes as that of a closed lesson
        // does, but the server is not asked to close anything, and Tools > Lessons... can open the
        // board again.
        if (choice == 2) {
            event->ignore();
            m_keptOpenUntil.setRemainingTime(KeptOpenMs);
            return;
        }
    }
    // Kept under one name for all lesson windows, so the last one closed sets the size of the
    // next.
    Remembered::saveGeometry(this, QStringLiteral("lesson"));
    event->accept();
    // The program was ending (its main window has gone) and waited for this
    // window: it ends now.
    if (parentWidget() && !parentWidget()->isVisible())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
