/*
 * Holds the table of a lesson's pupils, brought up to date from whole lists by setPupils. That
 * compares the new list with m_pupils by attempt: if the old list is the start of the new one,
 * changed rows are told one by one and the rest is inserted, otherwise the model is reset. The
 * other methods read m_pupils, so views see the last list set.
 */
#include "gui/lessons/lessonpupilsmodel.h"

#include <algorithm>

LessonPupilsModel::LessonPupilsModel(QObject *parent) : QAbstractTableModel(parent)
{ }

namespace {

// True when `before` is the start of `now`: attempts 7, 9 against 7, 9, 12 pass, against 7, 12 or
// just 7 they do not. An empty `before` passes, so the first pupils come as inserted rows, not as
// a reset.
bool sameAttempts(const QList<LessonPupil> &before, const QList<LessonPupil> &now)
{
    if (now.size() < before.size())
        return false;
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i].attemptId != now[i].attemptId)
            return false;
    }
    return true;
}

// The attempt is left out, as sameAttempts has matched it already.
bool sameRow(const LessonPupil &a, const LessonPupil &b)
{
    return a.pupil == b.pupil && a.desk == b.desk && a.answered == b.answered && a.asked == b.asked
        && a.finished == b.finished;
}

} // namespace

void LessonPupilsModel::setPupils(const QList<LessonPupil> &pupils)
{
    if (!sameAttempts(m_pupils, pupils)) {
        beginResetModel();
        m_pupils = pupils;
        endResetModel();
        return;
    }
    const qsizetype shown = m_pupils.size();
    for (qsizetype row = 0; row < shown; ++row) {
        const bool changed = !sameRow(m_pupils[row], pupils[row]);
        // Stored before dataChanged goes out, as views may read the new values while handling it.
        m_pupils[row] = pupils[row];
        if (changed)
            emit dataChanged(index(int(row), 0), index(int(row), ColumnCount - 1));
    }
    if (pupils.size() > shown) {
        // Both ends count: going from 2 pupils to 3 gives first 2 and last 2.
        beginInsertRows({}, int(shown), int(pupils.size() - 1));
        m_pupils.append(pupils.mid(shown));
        endInsertRows();
    }
}

int LessonPupilsModel::finishedCount() const
{
    return int(std::count_if(m_pupils.cbegin(), m_pupils.cend(),
                             [](const LessonPupil &pupil) { return pupil.finished; }));
}

int LessonPupilsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pupils.size());
}

int LessonPupilsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LessonPupilsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pupils.size() || role != Qt::DisplayRole)
        return {};
    const LessonPupil &pupil = m_pupils[index.row()];
    switch (index.column()) {
    case Pupil:
        return pupil.pupil;
    case Desk:
        return pupil.desk;
    case Answered:
        //: A pupil's progress in a lesson: questions answered of those asked.
        return tr("%1 of %2").arg(pupil.answered).arg(pupil.asked);
    case Finished:
        return pupil.finished ? tr("Yes") : tr("No");
    default:
        return {};
    }
}

QVariant LessonPupilsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Pupil:
        return tr("Pupil");
    case Desk:
        return tr("Desk");
    case Answered:
        return tr("Answered");
    case Finished:
        return tr("Finished");
    default:
        return {};
    }
}
