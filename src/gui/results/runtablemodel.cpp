/*
 * Holds the stored runs as a flat table and gives each cell a text to show and a separate value to
 * sort by. RunFilter sits between this model and a view: it sorts by those values and lets through
 * the runs of one test or of all. The static text functions are there for other windows too, so a
 * run reads the same in each.
 */
#include "gui/results/runtablemodel.h"

#include "core/textnum.h"
#include "gui/widgets/usertext.h"

// Views are told of a full reset, so they lose their current row and selection, and references
// taken from run() or runs() end here.
void RunTableModel::setRuns(QList<StoredRun> runs)
{
    beginResetModel();
    m_runs = std::move(runs);
    endResetModel();
}

int RunTableModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children: a valid parent asks for the rows below a cell, and a table must
    // answer 0.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int RunTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RunTableModel::dateText(const QDateTime &time)
{
    //: How the Results window writes a run's date and time (a QDateTime format:
    //: yyyy year, MM month, dd day, HH:mm:ss the time), as the language writes them.
    return time.toLocalTime().toString(tr("yyyy-MM-dd HH:mm:ss"));
}

QString RunTableModel::percentageText(const StoredRun &run)
{
    // Empty only when the run has no percentage; one of 0 still gets its text.
    return run.percentage ? TextNum::singleText(*run.percentage) : QString();
}

QString RunTableModel::endedText(const StoredRun &run)
{
    if (run.retry)
        return run.finished ? tr("Retry, finished") : tr("Retry, stopped");
    return run.finished ? tr("Finished") : tr("Stopped");
}

QVariant RunTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_runs.size())
        return {};
    const StoredRun &run = m_runs[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case Date:
            return dateText(run.endedAt);
        case Test:
            return run.title;
        case Score:
            return run.score;
        case Possible:
            return run.possible;
        case Percentage:
            //: The decimal point of the percentages in the list of runs: "," where a
            //: language writes 66,66667.
            return percentageText(run).replace(u'.', tr("."));
        // Cells fall out of the inner switch only for an unknown column, and then end at the empty
        // value below.
        case Ended:
            return endedText(run);
        case Pupil:
            return run.pupil;
        }
        break;
    case SortRole:
        switch (column) {
        case Date:
            return run.endedAt.toMSecsSinceEpoch();
        case Test:
            return run.title;
        case Score:
            return run.score;
        case Possible:
            return run.possible;
        case Percentage:
            // A run without a percentage sorts below one of 0 percent, and so stands first in
            // ascending order.
            return run.percentage ? double(*run.percentage) : -1.0;
        case Ended:
            // Gives stopped 0, finished 1, a stopped retry 2 and a finished retry 3, so retries
            // sort together whatever the language calls them.
            return int(run.finished) + 2 * int(run.retry);
        case Pupil:
            return run.pupil;
        }
        break;
    case Qt::ToolTipRole:
        if (column == Test && !run.file.isEmpty())
            return UserText::toolTip(run.file);
        break;
    case Qt::TextAlignmentRole:
        if (column == Score || column == Possible || column == Percentage)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case RunIdRole:
        return run.id;
    }
    return {};
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles are left to the base class, which numbers the rows.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Date:
        return tr("Date");
    case Test:
        return tr("Test");
    case Score:
        return tr("Score");
    case Possible:
        return tr("Possible");
    case Percentage:
        return tr("Percentage");
    case Ended:
        return tr("Ended");
    case Pupil:
        return tr("Pupil");
    }
    return {};
}

RunFilter::RunFilter(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(RunTableModel::SortRole);
    // This and the locale setting bear on texts only, here titles and pupils; the other columns
    // give numbers under SortRole.
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

void RunFilter::showAll()
{
    m_all = true;
    invalidateFilter();
}

void RunFilter::showTest(const QString &title, const QString &file)
{
    // The three fields must be set before invalidateFilter(), which has the rows tested against
    // them again.
    m_all = false;
    m_title = title;
    m_file = file;
    invalidateFilter();
}

bool RunFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_all)
        return true;
    // The cast is unchecked, so the source model must be a RunTableModel. The row is already one
    // of the source's and needs no mapping.
    const auto *runs = static_cast<const RunTableModel *>(sourceModel());
    const StoredRun &run = runs->run(sourceRow);
    return run.title == m_title && run.file == m_file;
}
