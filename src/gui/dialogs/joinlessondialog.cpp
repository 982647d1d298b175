/*
 * Builds the list dialog in a waiting state: a status line says the lessons are being looked for,
 * and Join is disabled. The caller then fills it through setLessons or reports a failure through
 * setProblem. The rows and m_lessons are filled from the same list in the same order, so the
 * current row is all that chosen() needs to find the lesson.
 */
#include "gui/dialogs/joinlessondialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

JoinLessonDialog::JoinLessonDialog(const QString &room, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("joinLesson"));
    setWindowTitle(tr("Join Lesson"));

    auto *caption = new QLabel(tr("Lessons open for %1:").arg(room), this);
    caption->setTextFormat(Qt::PlainText);
    lessons = new QListWidget(this);
    lessons->setObjectName(QStringLiteral("lessons"));
    caption->setBuddy(lessons);
    status = new QLabel(tr("Looking for the lessons open now..."), this);
    status->setObjectName(QStringLiteral("status"));
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);

    buttons = new QDialogButtonBox(this);
    joinButton = buttons->addButton(tr("&Join"), QDialogButtonBox::AcceptRole);
    joinButton->setObjectName(QStringLiteral("join"));
    joinButton->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The list's current row decides whether Join is enabled; a row of -1 means that nothing is
    // current.
    connect(lessons, &QListWidget::currentRowChanged, this,
            [this](int row) { joinButton->setEnabled(row >= 0); });
    connect(lessons, &QListWidget::itemActivated, this, [this] {
        if (lessons->currentRow() >= 0)
            accept();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(lessons, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);
    resize(fontMetrics().horizontalAdvance(QLatin1Char('m')) * 36, fontMetrics().height() * 16);
}

void JoinLessonDialog::setLessons(const QList<LessonInfo> &open)
{
    // The copy must keep the order of the rows added below, because chosen() uses the row number
    // as an index into it.
    m_lessons = open;
    lessons->clear();
    for (const LessonInfo &lesson : open) {
        //: A lesson in Join Lesson's list: its title, who handed it out and when.
        lessons->addItem(tr("%1 (%2, %3)")
                             .arg(lesson.title, lesson.teacher,
                                  QLocale().toString(lesson.handedOutAt.toLocalTime().time(),
                                                     QLocale::ShortFormat)));
    }
    if (open.isEmpty()) {
        status->setText(tr("No lesson is open for this class or room now."));
        status->show();
    } else {
        status->hide();
        // Making the first row current also enables Join, through the currentRowChanged
        // connection.
        lessons->setCurrentRow(0);
        lessons->setFocus();
    }
}

void JoinLessonDialog::setProblem(const QString &text)
{
    status->setText(tr("The lessons cannot be listed: %1").arg(text));
    // An earlier setLessons may have hidden the status line.
    status->show();
}

LessonInfo JoinLessonDialog::chosen() const
{
    const int row = lessons->currentRow();
    // With three lessons, rows 0 to 2 give a lesson; -1 gives a default-made LessonInfo.
    return row >= 0 && row < m_lessons.size() ? m_lessons[row] : LessonInfo();
}
