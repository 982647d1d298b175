#pragma once

#include "results/lessonserver.h"

#include <QAbstractTableModel>
#include <QList>

// The pupils who joined a lesson, one row each in the order they joined,
// as the Lesson window shows them. Each column is defined here once.
class LessonPupilsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Pupil, Desk, Answered, Finished, ColumnCount };

    explicit LessonPupilsModel(QObject *parent = nullptr);

    // The pupils as the server gave them last. Rows already shown stay
    // where they are (a selection or a scroll stays put); new ones come
    // after them.
    void setPupils(const QList<LessonPupil> &pupils);
    const QList<LessonPupil> &pupils() const { return m_pupils; }
    int finishedCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<LessonPupil> m_pupils;
};
