#pragma once

#include "results/storedrun.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

// The stored runs as a table: date, test, score, possible, percentage, how
// the run ended and who took it. Sorting goes by SortRole, so dates sort by time and
// numbers by value.
class RunTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Date, Test, Score, Possible, Percentage, Ended, Pupil, ColumnCount };
    enum Role { SortRole = Qt::UserRole, RunIdRole };

    using QAbstractTableModel::QAbstractTableModel;

    void setRuns(QList<StoredRun> runs);
    const QList<StoredRun> &runs() const { return m_runs; }
    const StoredRun &run(int row) const { return m_runs[row]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The texts a run is shown with; the date in local time.
    static QString dateText(const QDateTime &time);
    static QString percentageText(const StoredRun &run);
    static QString endedText(const StoredRun &run);

private:
    QList<StoredRun> m_runs;
};

// The runs of one test (a title and a file), or of every test.
class RunFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit RunFilter(QObject *parent = nullptr);

    void showAll();
    void showTest(const QString &title, const QString &file);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool m_all = true;
    QString m_title;
    QString m_file;
};
