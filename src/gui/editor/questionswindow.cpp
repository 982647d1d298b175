/*
 * Builds the window that lists a test's questions and turns its buttons, keys, menu and drags into
 * undoable changes. An operation starts from a row, converts it to an entry index and pushes a
 * command on the undo stack; the text that comes back goes to tell(), which shows it unless it is
 * empty. The model answers a change with rowChanged, which selects the row concerned, and the
 * stack's indexChanged then refreshes the buttons and the summary. Adding a labelling question is
 * different: it closes the window and leaves m_placeLabels set.
 */
#include "gui/editor/questionswindow.h"
#include "gui/widgets/messages.h"

#include "core/teststate.h"
#include "gui/editor/choiceform.h"
#include "gui/editor/directform.h"
#include "gui/editor/editcommands.h"
#include "gui/editor/labelform.h"
#include "gui/editor/questionsmodel.h"
#include "gui/widgets/imagelist.h"

#include "gui/widgets/remembered.h"
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString GeometryKey = QStringLiteral("questionsWindow");

// The list: rows are moved by dragging them, each move one undoable change.
class QuestionTable : public QTableView
{
public:
    // Called with the row dragged and the row it is to have after the move, not the gap it was
    // dropped into.
    std::function<void(int from, int to)> moveRow;

    using QTableView::QTableView;

protected:
    // Takes the place of the table's own drop handling, so that a drop becomes a call of moveRow
    // rather than data inserted through the model.
    void dropEvent(QDropEvent *event) override
    {
        const QMimeData *data = event->mimeData();
        if (!data->hasFormat(QuestionsModel::RowMimeType) || !moveRow) {
            event->ignore();
            return;
        }
        bool read = false;
        const int from = data->data(QuestionsModel::RowMimeType).toInt(&read);
        const int rows = model()->rowCount();
        // The number must parse and name a row of this list, so moveRow is never called with a row
        // that does not exist.
        if (!read || from < 0 || from >= rows) {
            event->ignore();
            return;
        }
        // The row the drop goes before: the row under the pointer, or the
        // one after it when the pointer is on its lower half.
        const QPoint at = event->position().toPoint();
        const QModelIndex under = indexAt(at);
        // A drop below the last row has no row under it and goes to the end.
        int before = rows;
        if (under.isValid()) {
            const QRect rect = visualRect(under);
            before = at.y() < rect.center().y() ? under.row() : under.row() + 1;
        }
        // Copy, not move: the view must not take the dragged row out itself.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The base class's handler is not called, so its tidying up is done here: scrolling stops,
        // the dragging state ends, and the repaint clears the drop indicator.
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        // The gaps just before and just after the dragged row leave it where it is. For a move
        // down, the gap's number drops by one as the row leaves: from row 1, gap 4 means row 3,
        // while gap 0 means row 0.
        if (before != from && before != from + 1)
            moveRow(from, before > from ? before - 1 : before);
    }
};

// Gives null for an unreadable record, so the caller must make sure that the question is editable
// before it uses the form.
std::unique_ptr<QuestionForm> formFor(const Question &question, QuestionForm::Check check,
                                      QWidget *parent)
{
    switch (question.kind) {
    case QuestionKind::Direct:
        return std::make_unique<DirectForm>(question, std::move(check), parent);
    case QuestionKind::Choice:
        return std::make_unique<ChoiceForm>(question, std::move(check), parent);
    case QuestionKind::Labelling:
        return std::make_unique<LabelForm>(question, std::move(check), parent);
    case QuestionKind::Unreadable:
        break;
    }
    return nullptr;
}

} // namespace

// The order of the steps matters: the selection needs the model, and the first selectRow() at the
// end ends in updateCommands(), which uses the buttons and the undo stack. The test's modified
// flag is noted before any change can be made here.
QuestionsWindow::QuestionsWindow(TestState &state, QWidget *parent)
    : QDialog(parent), m_state(state), m_modifiedAtOpen(state.Modified)
{
    setObjectName(QStringLiteral("questionsWindow"));
    setWindowTitle(tr("Questions"));
    setModal(true);
    setSizeGripEnabled(true);

    model = new QuestionsModel(state, this);
    ImageList pictures;
    // In the order of QuestionKind, by which the model picks them.
    model->setKindIcons({ pictures.icon(5), pictures.icon(6), pictures.icon(7),
                          style()->standardIcon(QStyle::SP_MessageBoxWarning) });

    auto *table = new QuestionTable(this);
    table->moveRow = [this](int from, int to) {
        moveRow(from, to);
    };
    list = table;
    list->setObjectName(QStringLiteral("questionList"));
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of going from cell to cell.
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setAlternatingRowColors(true);
    list->setIconSize(ImageList::PictureSize);
    list->setDragEnabled(true);
    list->setAcceptDrops(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::MoveAction);
    // A drop goes between rows, not onto one.
    list->setDragDropOverwriteMode(false);
    list->setDropIndicatorShown(true);
    list->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured row by row,
    // so a list of a thousand questions opens at once.
    const int lineHeight = fontMetrics().height();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A line height of 16 gives rows of 24, unless the pictures are taller than 20.
    list->verticalHeader()->setDefaultSectionSize(
        std::max(lineHeight + 8, ImageList::PictureSize.height() + 4));
    QHeaderView *header = list->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    const int digit = fontMetrics().horizontalAdvance(u'0');
    // Room for a number of five digits, with a margin.
    header->resizeSection(QuestionsModel::Number, 5 * digit + 12);
    header->setSectionResizeMode(QuestionsModel::Kind, QHeaderView::Fixed);
    header->resizeSection(QuestionsModel::Kind, ImageList::PictureSize.width() + 12);
    // The question's text takes whatever width the other columns leave.
    header->setSectionResizeMode(QuestionsModel::Text, QHeaderView::Stretch);
    header->resizeSection(QuestionsModel::Answer, 30 * digit);
    header->resizeSection(QuestionsModel::Marks,
                          fontMetrics().horizontalAdvance(
                              model->headerData(QuestionsModel::Marks, Qt::Horizontal).toString())
                              + 24);
    // Lets eventFilter() see Enter, Home and End before the table acts on them.
    list->installEventFilter(this);
    connect(list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            editQuestion();
    });

    undoStack = new QUndoStack(this);
    // The stack itself enables and disables this action and adds the name of the change to its
    // text.
    undoAction = undoStack->createUndoAction(this, tr("&Undo"));
    undoAction->setObjectName(QStringLiteral("undo"));
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = undoStack->createRedoAction(this, tr("&Redo"));
    redoAction->setObjectName(QStringLiteral("redo"));
    redoAction->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y) });
    // Undone back to where the window opened, the test is as changed or
    // unchanged as it was then.
    connect(undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { m_state.setModified(clean ? m_modifiedAtOpen : true); });

    auto button = [this](const char *name, const QString &caption, const QString &tip) {
        auto *control = new QPushButton(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setToolTip(tip);
        control->setAutoDefault(false); // Enter edits the question on the list
        return control;
    };
    addButton = button("add", tr("&Add"), tr("Make a new question after the one chosen"));
    addMenu = new QMenu(addButton);
    addMenu->setObjectName(QStringLiteral("addMenu"));
    addDirect = addMenu->addAction(tr("&Direct Question..."));
    addChoice = addMenu->addAction(tr("&Multiple Choice..."));
    addLabelling = addMenu->addAction(tr("&Labelling (placed on the main window)"));
    addButton->setMenu(addMenu);
    connect(addDirect, &QAction::triggered, this, [this] { addQuestion(QuestionKind::Direct); });
    connect(addChoice, &QAction::triggered, this, [this] { addQuestion(QuestionKind::Choice); });
    connect(addLabelling, &QAction::triggered, this,
            [this] { addQuestion(QuestionKind::Labelling); });
    // Looked at each time the menu opens, so makeQuestion may be set after the window is built.
    // Labelling does not use it and stays available.
    connect(addMenu, &QMenu::aboutToShow, this, [this] {
        addDirect->setEnabled(bool(makeQuestion));
        addChoice->setEnabled(bool(makeQuestion));
    });

    editButton = button("edit", tr("&Edit..."), tr("Change the question (Enter)"));
    duplicateButton = button("duplicate", tr("Du&plicate"), tr("Copy the question (Ctrl+D)"));
    deleteButton = button("delete", tr("&Delete"), tr("Delete the question (Delete)"));
    upButton = button("moveUp", tr("Move &Up"), tr("Move the question up (Ctrl+Up)"));
    downButton = button("moveDown", tr("Move Do&wn"), tr("Move the question down (Ctrl+Down)"));
    undoButton = button("undoButton", tr("U&ndo"), tr("Undo the last change (Ctrl+Z)"));
    redoButton = button("redoButton", tr("&Redo"), tr("Redo what was undone (Ctrl+Y)"));
    closeButton = button("close", tr("&Close"), tr("Close the window, keeping the changes (Esc)"));
    connect(editButton, &QPushButton::clicked, this, &QuestionsWindow::editQuestion);
    connect(duplicateButton, &QPushButton::clicked, this, &QuestionsWindow::duplicateQuestion);
    connect(deleteButton, &QPushButton::clicked, this, &QuestionsWindow::deleteQuestion);
    connect(upButton, &QPushButton::clicked, this, [this] { moveQuestion(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveQuestion(1); });
    // The button triggers the action, so button and shortcut take the same way to the stack.
    connect(undoButton, &QPushButton::clicked, undoAction, &QAction::trigger);
    connect(redoButton, &QPushButton::clicked, redoAction, &QAction::trigger);
    // Closing has nothing left to apply, as each change is already in the test when it is made.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    // The keys, for the whole window whichever control has the focus.
    auto key = [this](const char *name, const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    // These actions stay enabled when the matching buttons are not, so the functions they call
    // check the row for themselves.
    key("duplicateKey", { QKeySequence(Qt::CTRL | Qt::Key_D) }, [this] { duplicateQuestion(); });
    key("deleteKey", { QKeySequence(Qt::Key_Delete) }, [this] { deleteQuestion(); });
    key("moveUpKey", { QKeySequence(Qt::CTRL | Qt::Key_Up) }, [this] { moveQuestion(-1); });
    key("moveDownKey", { QKeySequence(Qt::CTRL | Qt::Key_Down) }, [this] { moveQuestion(1); });
    // An action's shortcut works only once the action belongs to a widget, so having the window as
    // parent is not enough.
    for (QAction *action : { undoAction, redoAction }) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("summary"));

    auto *commands = new QVBoxLayout;
    for (QPushButton *control : { addButton, editButton, duplicateButton, deleteButton })
        commands->addWidget(control);
    commands->addSpacing(lineHeight);
    commands->addWidget(upButton);
    commands->addWidget(downButton);
    commands->addSpacing(lineHeight);
    commands->addWidget(undoButton);
    commands->addWidget(redoButton);
    commands->addStretch();
    commands->addWidget(closeButton);
    auto *body = new QHBoxLayout;
    body->addWidget(list, 1);
    body->addLayout(commands);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(summary);

    setTabOrder(list, addButton);

    // Undo and redo also change the test through the model, so the row they touch is selected in
    // the same way.
    connect(model, &QuestionsModel::rowChanged, this, &QuestionsWindow::selectRow);
    // Must come after setModel(), which gives the list its selection model; setting another model
    // would replace it and lose this connection.
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &QuestionsWindow::updateCommands);
    // The stack moves its index only after a command has run. The updateCommands() called by way
    // of rowChanged is therefore too early for Undo and Redo, and the buttons are brought up to
    // date again here.
    connect(undoStack, &QUndoStack::indexChanged, this, [this] {
        updateCommands();
        updateSummary();
    });

    Remembered::restoreGeometry(this, GeometryKey, QSize(760, 480));

    list->setFocus();
    // In an empty test row 0 does not exist, and selectRow() then selects nothing.
    selectRow(0);
    updateCommands();
    updateSummary();
}

QuestionsWindow::~QuestionsWindow()
{
    // The stack clears itself as it goes, which would tell of a "clean"
    // stack: the test's changes outlive the window, and so does its flag.
    undoStack->disconnect(this);
}

// Both accepting and rejecting a dialog end here, so the geometry is saved whichever way the
// window is closed.
void QuestionsWindow::done(int result)
{
    Remembered::saveGeometry(this, GeometryKey);
    QDialog::done(result);
}

int QuestionsWindow::currentRow() const
{
    // The commands act on the current row, which selectRow() keeps the same as the selected one;
    // -1 means there is none.
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void QuestionsWindow::selectRow(int row)
{
    // The model reports -1 when the last remaining question has gone. Nothing can be selected
    // then, but the buttons still have to be turned off.
    if (row < 0 || row >= model->rowCount()) {
        updateCommands();
        return;
    }
    const QModelIndex index = model->index(row, QuestionsModel::Text);
    list->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->scrollTo(index);
    // Back to the list after a button, so that the keys go on working.
    list->setFocus();
    // Called directly because the selection model reports nothing when the row number stays the
    // same, although the question on it or the number of rows may have changed.
    updateCommands();
}

void QuestionsWindow::updateCommands()
{
    const int row = currentRow();
    // The row is tested first, as question() may not be asked for row -1.
    const bool editable = row >= 0 && TestEditor::isEditable(model->question(row));
    editButton->setEnabled(editable);
    duplicateButton->setEnabled(editable);
    // An unreadable record can be deleted and moved, though not edited or duplicated.
    deleteButton->setEnabled(row >= 0);
    upButton->setEnabled(row > 0);
    downButton->setEnabled(row >= 0 && row + 1 < model->rowCount());
    undoButton->setEnabled(undoStack->canUndo());
    redoButton->setEnabled(undoStack->canRedo());
}

void QuestionsWindow::updateSummary()
{
    const int questions = model->rowCount();
    // The arguments fill only the second text, since the calls of arg() bind before the plus sign.
    // The questions counted are the listed rows, while the marks and items come from the test
    // itself.
    summary->setText(tr("%n question(s)", nullptr, questions)
                     + tr("; %1 marks possible; %2 of the test's %3 items used.")
                           .arg(m_state.Possible)
                           .arg(m_state.LastItem)
                           .arg(ItemList::LastSlot));
}

void QuestionsWindow::tell(const QString &problem)
{
    // An empty text means that the change was made, so callers can pass on the result of a push
    // without looking at it.
    if (problem.isEmpty())
        return;
    Messages::warn(this, QStringLiteral("editProblem"), windowTitle(), problem);
    list->setFocus();
}

void QuestionsWindow::editQuestion()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const Question &question = model->question(row);
    // The Edit button is off for such a record, but Enter and a double click still lead here.
    if (!TestEditor::isEditable(question)) {
        tell(tr("An unreadable record cannot be edited; it can be deleted or moved."));
        return;
    }
    // The form and the command work on the entry index, since row numbers leave out entries that
    // are not listed.
    const qsizetype entry = model->entryOfRow(row);
    // Asks the editor in advance whether this entry can become the edited question. A refusal then
    // appears while the form is still open, with what was typed still in it.
    auto check = [this, entry](const Question &edited) {
        return model->editor().canReplace(entry, edited).error;
    };
    // The form also has this window as its parent, but it is deleted when this function returns,
    // so closed forms do not pile up as children.
    std::unique_ptr<QuestionForm> form = formFor(question, check, this);
    const bool accepted = form->exec() == QDialog::Accepted;
    activateWindow();
    list->setFocus();
    // OK on a form where nothing stored has changed leaves no step on the undo stack.
    if (!accepted || !form->changed())
        return;
    tell(QuestionCommand::push(undoStack, new EditQuestionCommand(model, entry, form->question())));
}

void QuestionsWindow::deleteQuestion()
{
    const int row = currentRow();
    if (row < 0)
        return;
    // There is no question asked beforehand, as Undo brings the entry back.
    tell(
        QuestionCommand::push(undoStack, new DeleteQuestionCommand(model, model->entryOfRow(row))));
}

void QuestionsWindow::duplicateQuestion()
{
    const int row = currentRow();
    if (row < 0 || !TestEditor::isEditable(model->question(row)))
        return;
    const qsizetype entry = model->entryOfRow(row);
    // The copy goes directly after its original, ahead of any unlisted entries that follow it.
    tell(QuestionCommand::push(
        undoStack,
        new InsertQuestionCommand(model, entry + 1, model->question(row), tr("Duplicate"))));
}

void QuestionsWindow::moveQuestion(int by)
{
    const int row = currentRow();
    if (row < 0)
        return;
    // At either end of the list the target falls outside the rows, and moveRow() ignores it.
    moveRow(row, row + by);
}

// Both the buttons and a drag end here, with rows as the list shows them.
void QuestionsWindow::moveRow(int from, int to)
{
    if (from < 0 || from >= model->rowCount() || to < 0 || to >= model->rowCount() || from == to)
        return;
    // Rows become entry indices here. With rows for entries 0, 2 and 5, moving row 2 to row 0
    // moves entry 5 to index 0.
    tell(QuestionCommand::push(
        undoStack,
        new MoveQuestionCommand(model, model->entryOfRow(from), model->moveTarget(from, to))));
}

void QuestionsWindow::addQuestion(QuestionKind kind)
{
    if (kind == QuestionKind::Labelling) {
        // Labels are placed on the main window, which a modal window would
        // keep from the mouse: the window closes (keeping the changes) and
        // the main window takes over as New Question > Labelling does.
        m_placeLabels = true;
        accept();
        return;
    }
    if (!makeQuestion)
        return;
    // An empty result means that no question was made, and the test stays as it is.
    const std::optional<Question> made = makeQuestion(kind);
    activateWindow();
    if (!made)
        return;
    // Right after the question chosen, or at the end of the test.
    const int row = currentRow();
    // With entry 2 chosen the new one becomes entry 3, and the entries from there on move up by
    // one.
    const qsizetype entry = row >= 0 ? model->entryOfRow(row) + 1 : model->editor().count();
    tell(QuestionCommand::push(undoStack,
                               new InsertQuestionCommand(model, entry, *made, tr("Add"))));
}

bool QuestionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries the keypad modifier, which is left out so that it
        // counts as plain. With Ctrl, Shift or Alt held, these keys go on to the table as usual.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain) {
            editQuestion();
            return true;
        }
        // A list of rows: Home and End go to the first and last question
        // (a table would go to the first and last column).
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) && plain) {
            // In an empty list End asks for row -1, which selectRow() turns aside.
            selectRow(key->key() == Qt::Key_Home ? 0 : model->rowCount() - 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
