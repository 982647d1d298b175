#pragma once

#include "results/lessonserver.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHash>
#include <QList>

// A lesson's board as the Lesson window shows it: one row a pupil, in the
// order they joined; first the pupil, the desk, the marks so far, the
// pupil's state and time left, then one column a question in the order
// handed out, each cell right, wrong, not yet answered, or not asked (a
// question this pupil was not given). The time left is the server's at the
// last read, counted down here between reads (tick()), standing while the
// lesson is paused. Each read of the server updates it
// in place: only the rows that changed are told, so that a view keeps its
// selection, scroll and sorting, and the work per read stays small with a
// whole year group on it.
class LessonBoardModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Pupil, Desk, Marks, State, TimeLeft, FirstQuestion };
    // What a question's cell holds.
    enum class Cell : quint8 { NotAnswered, Right, Wrong, NotAsked };
    // The value the columns are sorted by (a number, or the pupil's name).
    static constexpr int SortRole = Qt::UserRole;

    explicit LessonBoardModel(QObject *parent = nullptr);

    // The board as the server gave it last.
    void setBoard(const LessonBoard &board);
    int questionCount() const { return int(m_questions.size()); }
    const QList<LessonBoardQuestion> &questions() const { return m_questions; }
    int finishedCount() const;
    // The lesson as last read: paused, and its settings.
    bool isPaused() const { return m_paused; }
    const LessonSettings &settings() const { return m_settings; }
    // The attempt, pupil and whether it has ended, of a row.
    qint64 attemptId(int row) const;
    QString pupil(int row) const;
    bool hasEnded(int row) const;
    // Seconds left of the row's attempt now; -1 without a limit.
    int secondsLeft(int row) const;
    // Tells the views that the time left has moved on (once a second).
    void tick();
    // "m:ss", or "h:mm:ss" from an hour on.
    static QString clockText(int seconds);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static QString stateText(LessonBoardPupil::State state);

private:
    struct Mark
    {
        Cell cell = Cell::NotAnswered;
        qint16 gained = 0;
        qint16 marks = 0;
        bool operator==(const Mark &) const = default;
    };
    struct Row
    {
        qint64 attemptId = 0;
        QString pupil;
        QString desk;
        LessonBoardPupil::State state = LessonBoardPupil::State::Working;
        int score = 0;
        int possible = 0;
        int secondsLeft = -1; // at the read; -1: no limit
        QList<Mark> marks; // one a question
        bool sameAs(const Row &other) const;
    };
    Row rowOf(const LessonBoardPupil &pupil) const;
    QString cellText(const Mark &mark) const;
    QString cellSpoken(int question, const Mark &mark) const;

    QList<LessonBoardQuestion> m_questions;
    bool m_paused = false;
    LessonSettings m_settings;
    QElapsedTimer m_readAt; // the last read, which the times left were given at
    QList<Row> m_rows;
    QHash<qint64, int> m_rowOfAttempt;
};
