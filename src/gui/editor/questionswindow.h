#pragma once

#include "core/question.h"

#include <QDialog>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QUndoStack;
class QuestionsModel;
struct TestState;

// The Questions window (Tools > Edit Questions): every question of the
// test in order, to edit, delete, duplicate, move and add, with undo and
// redo while it is open. Each change is written into the test at once, so
// closing the window (Escape, Close) keeps them all.
//
//   Enter, double-click   edit the question in the form of its kind
//   Delete                delete it
//   Ctrl+D                duplicate it (the copy comes right after it)
//   Ctrl+Up, Ctrl+Down    move it up or down (or drag it)
//   Ctrl+Z                undo; Ctrl+Shift+Z or Ctrl+Y redo
class QuestionsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit QuestionsWindow(TestState &state, QWidget *parent = nullptr);
    ~QuestionsWindow() override;

    // Makes a new question of a kind in its making dialog, or nothing when
    // the teacher cancels; set by the main window, which owns the dialogs.
    // Add offers direct and multiple-choice questions only while it is set.
    std::function<std::optional<Question>(QuestionKind)> makeQuestion;

    // Add > Labelling closes the window: labels are placed on the main
    // window, and the new question goes to the end of the test.
    bool placeLabelsNext() const { return m_placeLabels; }

    QTableView *list = nullptr;
    QuestionsModel *model = nullptr;
    QUndoStack *undoStack = nullptr;
    QLabel *summary = nullptr;
    QPushButton *addButton = nullptr;
    QMenu *addMenu = nullptr;
    QAction *addDirect = nullptr;
    QAction *addChoice = nullptr;
    QAction *addLabelling = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *duplicateButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;
    QPushButton *undoButton = nullptr;
    QPushButton *redoButton = nullptr;
    QPushButton *closeButton = nullptr;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;

    // The row of the list's current question, or -1.
    int currentRow() const;

    void editQuestion();
    void deleteQuestion();
    void duplicateQuestion();
    void moveQuestion(int by);
    // Moves the question of row `from` so that it is listed at row `to`.
    void moveRow(int from, int to);
    void addQuestion(QuestionKind kind);

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectRow(int row);
    void updateCommands();
    void updateSummary();
    // Shows why a change was not made; nothing for an empty text.
    void tell(const QString &problem);

    TestState &m_state;
    bool m_modifiedAtOpen = false;
    bool m_placeLabels = false;
};
