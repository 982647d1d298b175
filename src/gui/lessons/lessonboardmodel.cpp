/*
 * Turns a lesson's board, as read from the server, into table cells: text, spoken text, colours
 * and sort values for one row a pupil. setBoard() takes each read, builds rows through rowOf() and
 * tells the views what changed, by a full reset when the questions differ and row by row
 * otherwise. data() then answers from the stored rows, while the time left is worked out when
 * asked for, from the last read and a timer. Between reads tick() has to be called for views to
 * ask again. Rows and the index from attempt to row are changed together, in setBoard() alone.
 */
#include "gui/lessons/lessonboardmodel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <limits>

namespace {

// Light enough for the sign to be read on it, in either theme's text colour.
const QColor RightColour(0xc8, 0xf0, 0xc8);
const QColor WrongColour(0xf8, 0xc8, 0xc8);

} // namespace

LessonBoardModel::LessonBoardModel(QObject *parent) : QAbstractTableModel(parent)
{ }

// The attempt's id is left out because setBoard() finds the row to compare by that id. A new
// secondsLeft alone counts as a difference, so the stored value always belongs to the read that
// m_readAt was started at.
bool LessonBoardModel::Row::sameAs(const Row &other) const
{
    return state == other.state && score == other.score && possible == other.possible
        && secondsLeft == other.secondsLeft && pupil == other.pupil && desk == other.desk
        && marks == other.marks;
}

// Needs m_questions to be the current read's list already, since the marks are laid out by it:
// marks[i] belongs to column FirstQuestion + i.
LessonBoardModel::Row LessonBoardModel::rowOf(const LessonBoardPupil &pupil) const
{
    Row row;
    row.attemptId = pupil.attemptId;
    row.pupil = pupil.pupil;
    row.desk = pupil.desk;
    row.state = pupil.state;
    row.score = pupil.score;
    row.possible = pupil.possible;
    row.secondsLeft = pupil.secondsLeft;
    // The new entries are default ones, NotAnswered with no marks; the two loops below overwrite
    // only what is known to be otherwise. An empty asked list leaves no question marked NotAsked.
    row.marks.resize(m_questions.size());
    // Drawn from the test: the questions this pupil was not given.
    if (!pupil.asked.isEmpty()) {
        for (qsizetype at = 0; at < m_questions.size(); ++at)
            if (!pupil.asked.contains(m_questions[at].position))
                row.marks[at].cell = Cell::NotAsked;
    }
    // Positions count from 1 and the marks from 0, so position 3 goes to marks[2]. An answer whose
    // position has no column is dropped.
    for (const LessonAnswerState &answered : pupil.answered) {
        const int at = answered.position - 1;
        if (at < 0 || at >= row.marks.size())
            continue;
        Mark &mark = row.marks[at];
        // Only full marks are right: 2 gained of 3 is Wrong here, and the 2 and 3 kept below let
        // cellText() show the part gained.
        mark.cell = answered.gained == answered.marks ? Cell::Right : Cell::Wrong;
        mark.gained = qint16(answered.gained);
        mark.marks = qint16(answered.marks);
    }
    return row;
}

void LessonBoardModel::setBoard(const LessonBoard &board)
{
    m_paused = board.paused;
    m_settings = board.settings;
    // Restarted at each read, as the seconds left in this board count from now; secondsLeft()
    // subtracts what this timer has run since.
    m_readAt.start();
    // Another lesson, or its questions first known: everything anew.
    bool sameQuestions = board.questions.size() == m_questions.size();
    // The sizes were compared first, so i is in range in both lists. A changed text alone does not
    // cause a reset.
    for (qsizetype i = 0; sameQuestions && i < board.questions.size(); ++i)
        sameQuestions = board.questions[i].position == m_questions[i].position
            && board.questions[i].kind == m_questions[i].kind;
    if (!sameQuestions) {
        // The number of columns follows from m_questions, so a different list changes the table's
        // shape and dataChanged could not tell the views of it.
        beginResetModel();
        // Set before the loop, because rowOf() sizes the marks by it.
        m_questions = board.questions;
        m_rows.clear();
        m_rowOfAttempt.clear();
        for (const LessonBoardPupil &pupil : board.pupils) {
            // The size before the append is the number the row is about to get.
            m_rowOfAttempt.insert(pupil.attemptId, int(m_rows.size()));
            m_rows.append(rowOf(pupil));
        }
        endResetModel();
        return;
    }
    // The sums below the board change with almost every answer; the header
    // holds only the questions' numbers, which do not.
    m_questions = board.questions;
    // New pupils are set aside until the loop ends, so they are announced in one insertion and
    // m_rows does not grow while a row in it is being updated.
    QList<Row> added;
    for (const LessonBoardPupil &pupil : board.pupils) {
        Row row = rowOf(pupil);
        const auto known = m_rowOfAttempt.constFind(pupil.attemptId);
        if (known == m_rowOfAttempt.cend()) {
            added.append(std::move(row));
            continue;
        }
        Row &shown = m_rows[*known];
        if (shown.sameAs(row))
            continue;
        shown = std::move(row);
        // Given without a list of roles, which tells views that any role of these cells may have
        // changed.
        emit dataChanged(index(*known, 0), index(*known, columnCount() - 1));
    }
    if (!added.isEmpty()) {
        const int first = int(m_rows.size());
        // The last row is inclusive: with 3 rows shown and 2 added, the new ones are 3 to 4. They
        // go at the end, so the row numbers already in m_rowOfAttempt stay right.
        beginInsertRows({}, first, first + int(added.size()) - 1);
        for (Row &row : added) {
            m_rowOfAttempt.insert(row.attemptId, int(m_rows.size()));
            m_rows.append(std::move(row));
        }
        endInsertRows();
    }
}

// Counts the Finished state alone; attempts handed in or stopped at the limit are not in it,
// though hasEnded() is true for them.
int LessonBoardModel::finishedCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Row &row) {
        return row.state == LessonBoardPupil::State::Finished;
    }));
}

// The row is this model's own number, not a place in a sorted view. 0 stands for a row that does
// not exist.
qint64 LessonBoardModel::attemptId(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].attemptId : 0;
}

QString LessonBoardModel::pupil(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].pupil : QString();
}

// Working and Away are the states still running, so a pupil whose desk is away has not ended. A
// row that does not exist counts as ended.
bool LessonBoardModel::hasEnded(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return true;
    const LessonBoardPupil::State state = m_rows[row].state;
    return state != LessonBoardPupil::State::Working && state != LessonBoardPupil::State::Away;
}

int LessonBoardModel::secondsLeft(int row) const
{
    if (row < 0 || row >= m_rows.size() || m_rows[row].secondsLeft < 0)
        return -1;
    const Row &shown = m_rows[row];
    // The server's clock stands while the lesson is paused, and for an
    // attempt that has ended.
    if (m_paused || hasEnded(row))
        return shown.secondsLeft;
    // Whole seconds only: with 90 left at the read and 12,700 ms gone by, 12 are taken off and 78
    // remain.
    const qint64 since = m_readAt.isValid() ? m_readAt.elapsed() / 1000 : 0;
    // Held at 0, because a negative result would be taken for "no limit".
    return int(std::max<qint64>(0, shown.secondsLeft - since));
}

void LessonBoardModel::tick()
{
    // An empty table has no last row to name. Only the time column is told, with the roles that
    // depend on the clock; the sort value is among them because it falls too.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, TimeLeft), index(rowCount() - 1, TimeLeft),
                         { Qt::DisplayRole, Qt::AccessibleTextRole, SortRole });
}

// 125 gives "2:05" and 3725 gives "1:02:05". Expects no negative number; data() asks only when
// time is left to show.
QString LessonBoardModel::clockText(int seconds)
{
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString secs = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(secs);
    return QStringLiteral("%1:%2").arg(minutes).arg(secs);
}

int LessonBoardModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LessonBoardModel::columnCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : FirstQuestion + int(m_questions.size());
}

QString LessonBoardModel::stateText(LessonBoardPupil::State state)
{
    switch (state) {
    case LessonBoardPupil::State::Working:
        return tr("Working");
    case LessonBoardPupil::State::Finished:
        return tr("Finished");
    case LessonBoardPupil::State::HandedIn:
        return tr("Handed in");
    case LessonBoardPupil::State::TimeUp:
        return tr("Handed in at the limit");
    case LessonBoardPupil::State::Away:
        return tr("Desk away");
    }
    return {};
}

QString LessonBoardModel::cellText(const Mark &mark) const
{
    switch (mark.cell) {
    case Cell::NotAnswered:
        return QStringLiteral("\u00b7");
    case Cell::NotAsked:
        return QStringLiteral("\u2013");
    case Cell::Right:
        return QStringLiteral("\u2713");
    case Cell::Wrong:
        // A labelling question partly right shows its parts.
        if (mark.marks > 1 && mark.gained > 0)
            return QStringLiteral("\u2717 %1/%2").arg(mark.gained).arg(mark.marks);
        return QStringLiteral("\u2717");
    }
    return {};
}

QString LessonBoardModel::cellSpoken(int question, const Mark &mark) const
{
    const int number = question + 1;
    switch (mark.cell) {
    case Cell::NotAnswered:
        return tr("Question %1: not answered yet").arg(number);
    case Cell::NotAsked:
        return tr("Question %1: not asked of this pupil").arg(number);
    case Cell::Right:
        return tr("Question %1: right").arg(number);
    case Cell::Wrong:
        if (mark.marks > 1)
            return tr("Question %1: wrong, %2 of %3 marks")
                .arg(number)
                .arg(mark.gained)
                .arg(mark.marks);
        return tr("Question %1: wrong").arg(number);
    }
    return {};
}

QVariant LessonBoardModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    const int column = index.column();
    if (column >= FirstQuestion) {
        const int question = column - FirstQuestion;
        if (question >= row.marks.size())
            return {};
        const Mark &mark = row.marks[question];
        switch (role) {
        case Qt::DisplayRole:
            return cellText(mark);
        // A screen reader and the tooltip get words in place of the bare sign.
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return cellSpoken(question, mark);
        case Qt::BackgroundRole:
            if (mark.cell == Cell::Right)
                return QBrush(RightColour);
            if (mark.cell == Cell::Wrong)
                return QBrush(WrongColour);
            return {};
        case Qt::ForegroundRole:
            // Dark on the light colours, whatever the theme.
            return mark.cell == Cell::NotAnswered ? QVariant() : QBrush(Qt::black);
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case SortRole:
            // Right first when sorted up, then wrong, not answered, not asked.
            switch (mark.cell) {
            case Cell::Right:
                return 0;
            case Cell::Wrong:
                return 1;
            case Cell::NotAnswered:
                return 2;
            case Cell::NotAsked:
                return 3;
            }
            return {};
        }
        return {};
    }
    if (column == TimeLeft) {
        // Worked out at each call, so the cell is current without the stored row changing.
        const int left = secondsLeft(index.row());
        // Nothing without a limit, nor once the attempt has ended.
        const bool shown = left >= 0 && !hasEnded(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return shown ? clockText(left) : QString();
        case Qt::AccessibleTextRole:
            if (!shown)
                return QString();
            return m_paused ? tr("%1 left, paused").arg(clockText(left))
                            : tr("%1 left").arg(clockText(left));
        case Qt::TextAlignmentRole:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case SortRole:
            // The least time left first; none last.
            return shown ? left : std::numeric_limits<int>::max();
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        switch (column) {
        case Pupil:
            return row.pupil;
        case Desk:
            return row.desk;
        case Marks:
            return tr("%1 of %2").arg(row.score).arg(row.possible);
        case State:
            return stateText(row.state);
        }
        return {};
    case SortRole:
        // Marks sort by the number, since as text "10 of 20" would come before "9 of 20". States
        // sort in the order of their enumerators.
        switch (column) {
        case Pupil:
            return row.pupil;
        case Desk:
            return row.desk;
        case Marks:
            return row.score;
        case State:
            return int(row.state);
        }
        return {};
    case Qt::TextAlignmentRole:
        return column == Marks ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    }
    return {};
}

QVariant LessonBoardModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section >= FirstQuestion && section - FirstQuestion < m_questions.size()) {
        const LessonBoardQuestion &question = m_questions[section - FirstQuestion];
        if (role == Qt::DisplayRole)
            return QString::number(section - FirstQuestion + 1);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return tr("Question %1: %2").arg(section - FirstQuestion + 1).arg(question.text);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Pupil:
        return tr("Pupil");
    case Desk:
        return tr("Desk");
    case Marks:
        return tr("Marks");
    case State:
        return tr("State");
    case TimeLeft:
        return tr("Time left");
    }
    return {};
}
