#pragma once

#include "core/testeditor.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

// The test's questions as a table for the Questions window: one row for
// every listed entry of the test (see TestEditor::isListed), in order, with
// its number, a picture of its kind, its text, its answer(s) and its marks.
//
// Changes go through the four entry operations below (entry indices, as
// TestEditor counts them), which keep the rows in step and write the test
// straight back; the undo commands (editcommands.h) call them.
class QuestionsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Kind, Text, Answer, Marks, ColumnCount };

    // The mime type of a dragged row: the row's number, for a move within
    // this list.
    static const QString RowMimeType;

    explicit QuestionsModel(TestState &state, QObject *parent = nullptr);

    // The pictures of the kinds, by QuestionKind (Direct, Choice, Labelling,
    // Unreadable); none until set.
    void setKindIcons(const std::array<QIcon, 4> &icons) { m_icons = icons; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    const TestEditor &editor() const { return m_editor; }
    // The question a row shows: as the entries stood when the rows were last
    // listed, so that a view asking between a change's begin and end
    // signals is answered from the listing it still has.
    const Question &question(int row) const { return m_listed[entryOfRow(row)]; }
    qsizetype entryOfRow(int row) const { return m_rows[row]; }
    // The row of an entry, or -1 for an entry that is not listed.
    int rowOfEntry(qsizetype entry) const;
    // The row of an entry, or of the first listed entry after it (the row
    // count if there is none): where that entry is or would be listed.
    int rowAtOrAfter(qsizetype entry) const;

    // Where a row moved to `row` (0 to rowCount() - 1) lands as an entry,
    // for TestEditor::move: just before the entry listed there now when it
    // moves up, just after it when it moves down.
    qsizetype moveTarget(int fromRow, int toRow) const;

    // The entry operations: each changes the test or says why not.
    TestEditor::Result replaceEntry(qsizetype entry, const Question &question);
    TestEditor::Result insertEntry(qsizetype entry, const Question &question);
    TestEditor::Result removeEntry(qsizetype entry);
    TestEditor::Result moveEntry(qsizetype from, qsizetype to);

    // A question's first line, the text the list shows for it.
    static QString firstLine(const QString &text);

signals:
    // After every change made: the row that the change is about (the row
    // after a deleted one, or the last row), for the view to select.
    void rowChanged(int row);

private:
    void listRows();
    void numbersChanged(int firstRow);
    QString textOf(const Question &question) const;
    QString answerOf(const Question &question) const;
    QString kindName(const Question &question) const;

    TestEditor m_editor;
    QList<qsizetype> m_rows; // entry index of each row
    QList<Question> m_listed; // the editor's entries when m_rows was listed (shared until changed)
    std::array<QIcon, 4> m_icons;
};
