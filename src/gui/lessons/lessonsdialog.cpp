/*
 * Shows lessons as a read-only table and hands back the one picked. The constructor fills the
 * table once, in the order given, and keeps a copy of the list; nothing sorts the table, so a row
 * number is also an index into m_lessons. The Open button and a double click both accept the
 * dialog, after which chosen() looks up the current row.
 */
#include "gui/lessons/lessonsdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

LessonsDialog::LessonsDialog(const QList<LessonInfo> &lessons, QWidget *parent)
    : QDialog(parent), m_lessons(lessons)
{
    setObjectName(QStringLiteral("lessonsDialog"));
    setWindowTitle(tr("Lessons"));
    // The number of columns is also that of the headings, of the cells in a row and the bound of
    // the resize loop: change them together.
    lessonsView = new QTableWidget(int(lessons.size()), 5, this);
    lessonsView->setObjectName(QStringLiteral("lessons"));
    lessonsView->setAccessibleName(tr("Lessons"));
    lessonsView->setHorizontalHeaderLabels(
        { tr("Lesson"), tr("Class or room"), tr("Handed out"), tr("Pupils"), tr("State") });
    lessonsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lessonsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    lessonsView->setSelectionMode(QAbstractItemView::SingleSelection);
    lessonsView->setTabKeyNavigation(false);
    lessonsView->verticalHeader()->hide();
    lessonsView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QLocale locale;
    for (int row = 0; row < lessons.size(); ++row) {
        const LessonInfo &lesson = lessons[row];
        const QStringList cells {
            lesson.title,
            lesson.room,
            locale.toString(lesson.handedOutAt.toLocalTime(), QLocale::ShortFormat),
            QString::number(lesson.pupils),
            lesson.closedAt.isValid() ? tr("Closed") : tr("Open"),
        };
        for (int column = 0; column < cells.size(); ++column)
            lessonsView->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    for (int column = 1; column < 5; ++column)
        lessonsView->resizeColumnToContents(column);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    openButton = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    openButton->setObjectName(QStringLiteral("open"));
    openButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lessonsView, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    const auto showChoice = [this] {
        // A current row can remain with nothing selected, so both are checked before Open is
        // allowed.
        openButton->setEnabled(lessonsView->currentRow() >= 0
                               && !lessonsView->selectedItems().isEmpty());
    };
    connect(lessonsView, &QTableWidget::itemSelectionChanged, this, showChoice);
    if (!lessons.isEmpty())
        lessonsView->selectRow(0);
    // Needed for an empty list: no row is selected then, so no signal comes and Open would stay
    // enabled.
    showChoice();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lessonsView);
    layout->addWidget(buttons);
    resize(640, 360);
}

// With no current row (-1) this is an empty LessonInfo; LessonCommands takes an id of 0 as no
// choice.
LessonInfo LessonsDialog::chosen() const
{
    const int row = lessonsView->currentRow();
    return row >= 0 && row < m_lessons.size() ? m_lessons[row] : LessonInfo();
}
