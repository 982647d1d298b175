#include "gui/lessons/lessonwindow.h"

#include "gui/lessons/lessonpupilsmodel.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "results/lessonlink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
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

LessonWindow::LessonWindow(LessonLink *link, qint64 lessonId, const QString &title,
                           const QString &room, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_link(link),
      m_model(new LessonPupilsModel(this)),
      m_lessonId(lessonId),
      m_title(title),
      m_room(room)
{
    setObjectName(QStringLiteral("lessonWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Lesson"));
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
    pupilsView->setModel(m_model);
    pupilsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    pupilsView->setSelectionMode(QAbstractItemView::SingleSelection);
    pupilsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pupilsView->setTabKeyNavigation(false);
    pupilsView->verticalHeader()->hide();
    // The pupil's name takes the room the other columns leave; they fit
    // what they show (fitted again after each read: a header does not
    // follow its cells by itself).
    pupilsView->horizontalHeader()->setSectionResizeMode(LessonPupilsModel::Pupil,
                                                         QHeaderView::Stretch);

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
    layout->addWidget(pupilsView, 1);
    layout->addWidget(trouble);
    layout->addWidget(buttons);

    showLessonState();
    Remembered::restoreGeometry(this, QStringLiteral("lesson"), QSize(560, 420));

    // Each pupil joining and each answer stored is told on the progress
    // channel with its lesson's id; the timer catches what a notification
    // lost with the connection would have told.
    connect(m_link, &LessonLink::notified, this,
            [this](const QString &channel, const QString &payload) {
                if (channel == QLatin1String(LessonServer::ProgressChannel)
                    && payload == QString::number(m_lessonId))
                    readPupils();
            });
    connect(m_link, &LessonLink::reachable, this, [this](bool yes) {
        if (yes)
            readPupils();
        else
            showTrouble(QString());
    });
    m_link->listen(QLatin1String(LessonServer::ProgressChannel));
    m_readTimer.setInterval(ReadInterval);
    connect(&m_readTimer, &QTimer::timeout, this, &LessonWindow::readPupils);
    m_readTimer.start();
    readPupils();
}

LessonWindow::~LessonWindow() = default;

void LessonWindow::readPupils()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    m_reading = true;
    m_link->pupils(
        m_lessonId,
        [this](LessonLink::Result result, const QList<LessonPupil> &pupils, const QString &error) {
            m_reading = false;
            const bool done = result == LessonLink::Result::Done;
            if (done) {
                m_model->setPupils(pupils);
                for (int column : { int(LessonPupilsModel::Desk), int(LessonPupilsModel::Answered),
                                    int(LessonPupilsModel::Finished) })
                    pupilsView->resizeColumnToContents(column);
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

void LessonWindow::closeOnServer(bool thenWindow)
{
    m_closing = true;
    showLessonState();
    m_link->close(
        m_lessonId,
        [this, thenWindow](LessonLink::Result result, const bool &, const QString &error) {
            m_closing = false;
            if (result != LessonLink::Result::Done) {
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
        if (choice == 2) {
            event->ignore();
            m_keptOpenUntil.setRemainingTime(KeptOpenMs);
            return;
        }
    }
    Remembered::saveGeometry(this, QStringLiteral("lesson"));
    event->accept();
    // The program was ending (its main window has gone) and waited for this
    // window: it ends now.
    if (parentWidget() && !parentWidget()->isVisible())
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}
