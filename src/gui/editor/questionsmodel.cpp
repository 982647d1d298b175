/*
 * Presents the editor's entries as table rows and keeps the rows in step with changes to the test.
 * m_rows maps each row to its entry index, and m_listed is the copy of the entries that those
 * indices belong to. A change is made in the editor first; if it is refused, nothing is signalled.
 * Otherwise the listing is renewed between the begin and end signals, so views see the old rows
 * until the change is announced as complete.
 */
#include "gui/editor/questionsmodel.h"

#include "gui/widgets/usertext.h"

#include <QFileInfo>
#include <QMimeData>

const QString QuestionsModel::RowMimeType = QStringLiteral("application/x-quizmo-question-row");

QuestionsModel::QuestionsModel(TestState &state, QObject *parent)
    : QAbstractTableModel(parent), m_editor(state)
{
    listRows();
}

void QuestionsModel::listRows()
{
    // m_listed and m_rows belong together, as question() looks up one with the other. Going
    // through the entries in order leaves m_rows ascending, which the binary searches below rely
    // on.
    m_listed = m_editor.entries();
    m_rows.clear();
    m_rows.reserve(m_editor.count());
    for (qsizetype i = 0; i < m_editor.count(); ++i) {
        if (TestEditor::isListed(m_editor.entry(i)))
            m_rows << i;
    }
}

int QuestionsModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QuestionsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

int QuestionsModel::rowOfEntry(qsizetype entry) const
{
    // With rows for entries 0, 2 and 5, entry 2 is found at row 1. Entry 3 leads to the row of
    // entry 5, which is not equal, so the answer is -1.
    const auto found = std::lower_bound(m_rows.cbegin(), m_rows.cend(), entry);
    return found != m_rows.cend() && *found == entry ? int(found - m_rows.cbegin()) : -1;
}

int QuestionsModel::rowAtOrAfter(qsizetype entry) const
{
    // With rows for entries 0, 2 and 5, entry 3 gives row 2 and entry 6 gives 3, the row count.
    return int(std::lower_bound(m_rows.cbegin(), m_rows.cend(), entry) - m_rows.cbegin());
}

qsizetype QuestionsModel::moveTarget(int fromRow, int toRow) const
{
    // QList::move semantics: up, the entry takes the place of the one listed
    // at toRow; down, it lands right after that one, whose index drops by
    // one as the moved entry leaves from before it.
    Q_UNUSED(fromRow);
    // With rows for entries 0, 2 and 5, row 0 moved to row 2 gets target 5: once entry 0 has left,
    // the old entry 5 is at 4 and the moved one lands after it.
    return m_rows[toRow];
}

QString QuestionsModel::firstLine(const QString &text)
{
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    // Drops the carriage return of a CR LF line break, which would otherwise stay at the end of
    // the line.
    if (end > 0 && text[end - 1] == u'\r')
        --end;
    return text.left(end);
}

QString QuestionsModel::kindName(const Question &question) const
{
    switch (question.kind) {
    case QuestionKind::Direct:
        return tr("Direct question");
    case QuestionKind::Choice:
        return tr("Multiple-choice question");
    case QuestionKind::Labelling:
        return tr("Labelling question");
    case QuestionKind::Unreadable:
        break;
    }
    return tr("Unreadable record");
}

QString QuestionsModel::textOf(const Question &question) const
{
    switch (question.kind) {
    case QuestionKind::Direct:
    case QuestionKind::Choice:
        return firstLine(question.text);
    case QuestionKind::Labelling:
        return question.picturePath.isEmpty() ? tr("(no picture)")
                                              : QFileInfo(question.picturePath).fileName();
    case QuestionKind::Unreadable:
        break;
    }
    return tr("Unreadable record");
}

QString QuestionsModel::answerOf(const Question &question) const
{
    switch (question.kind) {
    case QuestionKind::Direct:
        return question.answer;
    case QuestionKind::Choice:
        // The index is checked against the choices, so a question with no right choice, or one out
        // of range, gets the text below instead.
        if (question.rightChoice >= 0 && question.rightChoice < question.choices.size())
            return firstLine(question.choices[question.rightChoice]);
        return tr("(no choice marked right)");
    case QuestionKind::Labelling: {
        QStringList texts;
        for (const LabelRecord::Label &label : question.labels)
            texts << label.text;
        return texts.join(QStringLiteral(", "));
    }
    case QuestionKind::Unreadable:
        break;
    }
    if (!question.problem.isEmpty())
        return question.problem;
    // Text between questions: what it holds, on one line.
    QStringList texts;
    for (const QString &slot : question.keptSlots) {
        if (!slot.isEmpty())
            texts << firstLine(slot);
    }
    return tr("Text between questions: %1").arg(texts.join(QStringLiteral(" / ")));
}

QVariant QuestionsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Question &entry = question(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Number:
            // Counts rows, not entries, so entries that are not listed leave no gaps in the
            // numbers.
            return index.row() + 1;
        case Text:
            return textOf(entry);
        case Answer:
            return answerOf(entry);
        case Marks:
            return entry.marks();
        default:
            return {};
        }
    case Qt::DecorationRole:
        // The kind's enum value is the index, so the icons must be given in the order of
        // QuestionKind.
        if (index.column() == Kind)
            return m_icons[size_t(entry.kind)];
        return {};
    case Qt::ToolTipRole:
        switch (index.column()) {
        case Kind:
            return kindName(entry);
        case Text:
            // The tip gives what the cell shortens: the whole path instead of the file name, and
            // the full text instead of its first line.
            return UserText::toolTip(entry.kind == QuestionKind::Labelling ? entry.picturePath
                                         : entry.kind == QuestionKind::Unreadable ? kindName(entry)
                                                                                  : entry.text);
        case Answer:
            return UserText::toolTip(answerOf(entry));
        default:
            return {};
        }
    // The kind column shows only a picture and has no display text, so its name is given here for
    // screen readers.
    case Qt::AccessibleTextRole:
        if (index.column() == Kind)
            return kindName(entry);
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == Number || index.column() == Marks)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant QuestionsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return tr("No.");
    case Kind:
        return QString();
    case Text:
        return tr("Question");
    case Answer:
        return tr("Answer");
    case Marks:
        return tr("Marks");
    default:
        return {};
    }
}

Qt::ItemFlags QuestionsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled; // between rows
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList QuestionsModel::mimeTypes() const
{
    return { RowMimeType };
}

QMimeData *QuestionsModel::mimeData(const QModelIndexList &indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto *data = new QMimeData;
    // The row travels as decimal text, which the table's drop handler reads back.
    data->setData(RowMimeType, QByteArray::number(indexes.first().row()));
    return data;
}

Qt::DropActions QuestionsModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions QuestionsModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

void QuestionsModel::numbersChanged(int firstRow)
{
    // The first row may lie past the end: after the last of five rows is removed, firstRow and the
    // row count are both 4 and nothing needs renumbering.
    if (firstRow < rowCount())
        emit dataChanged(index(firstRow, Number), index(rowCount() - 1, Number),
                         { Qt::DisplayRole });
}

TestEditor::Result QuestionsModel::replaceEntry(qsizetype entry, const Question &question)
{
    const TestEditor::Result result = m_editor.replace(entry, question);
    if (!result)
        return result;
    // Only the entries are taken afresh. m_rows stays as it is, so a replacement must be listed
    // just as the entry it replaces was.
    m_listed = m_editor.entries();
    const int row = rowOfEntry(entry);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    emit rowChanged(row);
    return result;
}

TestEditor::Result QuestionsModel::insertEntry(qsizetype entry, const Question &question)
{
    const TestEditor::Result result = m_editor.insert(entry, question);
    if (!result)
        return result;
    // The rows are listed afresh between the two signals; until then they
    // still name the entries as they were.
    const int row = rowAtOrAfter(entry);
    if (TestEditor::isListed(question)) {
        beginInsertRows({}, row, row);
        listRows();
        endInsertRows();
        numbersChanged(row + 1);
    } else {
        // No row appears, but the entries after the new one have moved up by one index, so the row
        // map is renewed all the same.
        listRows();
    }
    // An unlisted entry inserted after the last row would give the row count itself, so the last
    // row is named instead; with no rows at all this is -1.
    emit rowChanged(std::min(row, rowCount() - 1));
    return result;
}

TestEditor::Result QuestionsModel::removeEntry(qsizetype entry)
{
    // Looked up while m_rows still describes the entries before the removal.
    const int row = rowOfEntry(entry);
    const TestEditor::Result result = m_editor.remove(entry);
    if (!result)
        return result;
    if (row >= 0) {
        beginRemoveRows({}, row, row);
        listRows();
        endRemoveRows();
        numbersChanged(row);
    } else {
        listRows();
    }
    // Deleting row 4 of five names row 3, now the last; deleting the only row gives -1.
    emit rowChanged(std::min(row < 0 ? rowAtOrAfter(entry) : row, rowCount() - 1));
    return result;
}

TestEditor::Result QuestionsModel::moveEntry(qsizetype from, qsizetype to)
{
    const int fromRow = rowOfEntry(from);
    const TestEditor::Result result = m_editor.move(from, to);
    if (!result)
        return result;
    if (fromRow < 0) { // not listed: no row moves
        listRows();
        return result;
    }
    // The row it takes in the new listing.
    QList<qsizetype> before = std::move(m_rows);
    QList<Question> listedBefore = std::move(m_listed);
    // Listed once only to learn the row the entry will have. The swaps below put the old listing
    // back, as beginMoveRows() must be called while the model still shows it; from then on the two
    // locals hold the new listing.
    listRows();
    const int toRow = rowOfEntry(to);
    std::swap(before, m_rows);
    std::swap(listedBefore, m_listed);
    // The destination is the row to go before, counted in the old rows: from row 1 to row 3 it is
    // 4, from row 3 to row 1 it is 1. An entry that only passes unlisted ones keeps its row, and
    // then no row move is announced.
    if (toRow != fromRow
        && beginMoveRows({}, fromRow, fromRow, {}, toRow > fromRow ? toRow + 1 : toRow)) {
        m_rows = std::move(before);
        m_listed = std::move(listedBefore);
        endMoveRows();
        numbersChanged(std::min(fromRow, toRow));
    } else {
        m_rows = std::move(before);
        m_listed = std::move(listedBefore);
        emit dataChanged(index(toRow, 0), index(toRow, ColumnCount - 1));
    }
    emit rowChanged(toRow);
    return result;
}
