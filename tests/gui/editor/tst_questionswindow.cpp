// The Questions window as a teacher uses it: opened from Tools, driven by
// keys (and the mouse where the mouse is the way), its edit forms answered
// as they come up.
#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/editor/choiceform.h"
#include "gui/editor/directform.h"
#include "gui/editor/labelform.h"
#include "gui/editor/questionsmodel.h"
#include "gui/editor/questionswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/editingfixtures.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace EditingFixture;
using namespace GuiTest;

namespace {

// The mixed test with an unreadable record at its end (its count is no
// number): four questions and the record.
QStringList withUnreadable()
{
    // The three extra slots bring the test from 31 to 34. The record gives no marks, so callers go
    // on using MixedPossible.
    return mixedSlots() + QStringList { "[MC]", "x", "y" };
}

// Keeps a test and a Questions window on it together for the length of a test function, without a
// main window around them. Calling open() again replaces both with new ones.
struct Opened
{
    // Members are destroyed in the reverse of this order, so the window goes before the state it
    // was built on.
    std::unique_ptr<TestState> state;
    std::unique_ptr<QuestionsWindow> window;

    bool open(const QStringList &items, qint16 possible)
    {
        state = stateWith(items, possible);
        window = std::make_unique<QuestionsWindow>(*state);
        window->show();
        // Keys go to the widget with the focus, so a test may press them only once the window is
        // active. The result is false if that does not happen in time, and callers check it.
        return QTest::qWaitForWindowActive(window.get());
    }
};

// What the list shows in a column, row by row.
QStringList column(QuestionsWindow &window, int column)
{
    // Read from the model and not from the painted view, so the texts are whole even where a
    // column is too narrow for them.
    QStringList texts;
    for (int row = 0; row < window.model->rowCount(); ++row)
        texts << window.model->index(row, column).data().toString();
    return texts;
}

// Presses keys on the list, as the teacher does: "Delete", "Ctrl+D",
// "Ctrl+Up", "Down", "End"...
void press(const QString &keys)
{
    // The names are separated by spaces and sent one after another, so "Down Delete" deletes the
    // row that Down has just reached.
    for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(key);
        // A QKeySequence can hold several combinations; a name here stands for one, such as
        // Ctrl+D, and the first is the one sent.
        const QKeyCombination combination = sequence[0];
        // The focus is looked up again for each key, because a key can open or close a window. If
        // no widget gets the focus in time, the macro records the failure and leaves press(),
        // while the calling test goes on to its own checks.
        QTRY_VERIFY(QApplication::focusWidget()); // the window active again
        QTest::keyClick(QApplication::focusWidget(), combination.key(),
                        combination.keyboardModifiers());
    }
}

} // namespace

// The tests run the window in two ways. Most build it alone through Opened, where its undo stack
// and state can be looked at directly. Those that need the Tools menu or the New Question dialogs
// start a MainWindow and answer the modal windows from functions handed to whenModal() beforehand.
class QuestionsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name once, before the first test.
    void initTestCase();
    void opensFromTheToolsMenu();
    void listsEveryQuestion();
    void keys_data();
    void keys();
    void buttonsDoWhatTheKeysDo();
    void enterEditsInTheFormOfItsKind_data();
    void enterEditsInTheFormOfItsKind();
    void escapeInTheFormDropsTheEdit();
    void okWithNothingChangedChangesNothing();
    void doubleClickEdits();
    void unreadableRecordIsNotEdited();
    void refusedChangeSaysWhy();
    void closingKeepsTheChanges_data();
    void closingKeepsTheChanges();
    void undoneToTheStartIsUnchanged();
    void dragAndDropMoves_data();
    void dragAndDropMoves();
    void remembersItsSize();
    void addLabellingPlacesOnTheMainWindow();
    void addMakesAQuestionAfterTheChosenOne_data();
    void addMakesAQuestionAfterTheChosenOne();
};

void QuestionsWindowTest::initTestCase()
{
    // The window's size goes to the settings: a test's own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    // Clears what an earlier run may have left under the test location, so that no window starts
    // with an old size.
    QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
}

void QuestionsWindowTest::opensFromTheToolsMenu()
{
    auto state = std::make_unique<TestState>();
    MainWindow form(*state);
    fill(*state, mixedSlots(), MixedPossible); // after the window's start-up
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Set from inside the function below. Without it a window that did not come up would leave the
    // checks there unrun and the test passing.
    bool seen = false;
    // The function is handed over before the menu is used, because a modal window keeps control
    // until it closes and nothing written after the key press would be reached in time.
    whenModal<QuestionsWindow>([&](QuestionsWindow *window) {
        seen = true;
        QCOMPARE(window->windowTitle(), QStringLiteral("Questions"));
        QVERIFY(window->isModal());
        QCOMPARE(window->parentWidget(), &form);
        // The list has the focus, its first row chosen.
        QTRY_COMPARE(QApplication::focusWidget(), window->list);
        QCOMPARE(window->currentRow(), 0);
        // The whole row has to be selected, not just the cell that is current.
        QVERIFY(window->list->selectionModel()->isRowSelected(0, {}));
        // The window has to be closed from in here: it is modal, and the main window gets no more
        // input until it is gone.
        QTest::keyClick(window->list, Qt::Key_Escape);
    });
    // Tools > Edit Questions, as a user chooses it: Alt+T, then E.
    QTest::keyClick(form.windowHandle(), Qt::Key_T, Qt::AltModifier);
    // The E must go to the open menu, so the test waits for the popup before sending it.
    QTRY_COMPARE(QApplication::activePopupWidget(), menu(form, "toolsMenu"));
    QTest::keyClick(menu(form, "toolsMenu"), Qt::Key_E);
    QTRY_VERIFY(seen);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    // Opening the window, which reads the whole test into its model, and closing it again must
    // neither rewrite a slot nor mark the test as changed.
    QCOMPARE(slotsOf(*state), mixedSlots());
    QVERIFY(!state->Modified);

    // Offered while editing only.
    for (CommandState shown : { CommandState::Running, CommandState::Labelling }) {
        form.setCommandState(shown);
        QVERIFY(!item(form, "toolsMenu")->isVisible());
    }
    // Going back to Editing shows that the menu returns, and is not merely hidden for good by the
    // first change of state.
    form.setCommandState(CommandState::Editing);
    QVERIFY(item(form, "toolsMenu")->isVisible());
}

void QuestionsWindowTest::listsEveryQuestion()
{
    Opened w;
    QVERIFY(w.open(withUnreadable(), MixedPossible));
    QuestionsWindow &window = *w.window;
    // The unreadable record has a row of its own, though it is no question. The blank first slot
    // has none.
    QCOMPARE(window.model->rowCount(), 5);
    QCOMPARE(column(window, QuestionsModel::Number), QStringList({ "1", "2", "3", "4", "5" }));
    // The first line of a question; a labelling question's picture.
    QCOMPARE(
        column(window, QuestionsModel::Text),
        QStringList({ "What is 2+2?", "Pick one", "tree.bmp", "Line one", "Unreadable record" }));
    // The answer column depends on the kind: the answer itself, the right choice's text, or the
    // label texts joined with commas.
    QCOMPARE(column(window, QuestionsModel::Answer).mid(0, 4),
             QStringList({ "4", "b", "crown, trunk", "paris" }));
    // For an unreadable record the column says what is wrong with it, here the "x" where a number
    // should be.
    QVERIFY(column(window, QuestionsModel::Answer)[4].contains(u"not a whole number"));
    // The marks in the rows add up to 5, while the summary below reports 7: it gives the test's
    // Possible, not a sum of the rows.
    QCOMPARE(column(window, QuestionsModel::Marks), QStringList({ "1", "1", "2", "1", "0" }));
    // Each row has the picture of its kind: the toolbar's for the three
    // kinds, all different.
    QList<qint64> pictures;
    for (int row = 0; row < 5; ++row) {
        const QIcon icon = window.model->index(row, QuestionsModel::Kind)
                               .data(Qt::DecorationRole)
                               .value<QIcon>();
        QVERIFY(!icon.isNull());
        pictures << icon.pixmap(24, 21).toImage().cacheKey();
    }
    const QImage direct = window.model->index(0, QuestionsModel::Kind)
                              .data(Qt::DecorationRole)
                              .value<QIcon>()
                              .pixmap(24, 21)
                              .toImage();
    const QImage choice = window.model->index(1, QuestionsModel::Kind)
                              .data(Qt::DecorationRole)
                              .value<QIcon>()
                              .pixmap(24, 21)
                              .toImage();
    // Comparing two QImages compares their pixels, so this fails if both kinds were given the same
    // picture, even from separate icons.
    QVERIFY(direct != choice);
    // 1 blank slot, 3 and 7 for the first two questions, 17 for the labels, 3 for the last
    // question and 3 for the unreadable record make 34.
    QCOMPARE(window.summary->text(),
             QStringLiteral("5 questions; 7 marks possible; 34 of the test's 5000 items used."));
}

// The window opens with row 0 chosen, so the keys of a row start from there. The expected row
// matters as much as the slots, since the next key acts on whatever is chosen.
void QuestionsWindowTest::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("possible");
    QTest::addColumn<int>("row"); // chosen afterwards

    const QStringList blank { "" };
    const int p = MixedPossible;
    // After a deletion the choice stays at the same place, which now holds the question that came
    // next.
    QTest::addRow("Delete") << "Delete" << blank + Choice1 + EditingFixture::Label1 + Direct2
                            << p - 1 << 0;
    QTest::addRow("Down, Delete") << "Down Delete"
                                  << blank + Direct1 + EditingFixture::Label1 + Direct2 << p - 1
                                  << 1;
    QTest::addRow("End, Delete: the one before is chosen")
        << "End Delete" << blank + Direct1 + Choice1 + EditingFixture::Label1 << p - 1 << 2;
    // Two Downs reach the labels in row 2; the copy goes in below them and is itself chosen, hence
    // row 3.
    QTest::addRow("Ctrl+D") << "Down Down Ctrl+D"
                            << blank + Direct1 + Choice1 + EditingFixture::Label1
            + EditingFixture::Label1 + Direct2
                            << p + 2 << 3;
    QTest::addRow("Ctrl+Down") << "Ctrl+Down"
                               << blank + Choice1 + Direct1 + EditingFixture::Label1 + Direct2 << p
                               << 1;
    // The second press moves the same question again because the choice travelled with it: Direct1
    // goes from row 0 to 1 to 2.
    QTest::addRow("Ctrl+Down twice")
        << "Ctrl+Down Ctrl+Down" << blank + Choice1 + EditingFixture::Label1 + Direct1 + Direct2
        << p << 2;
    QTest::addRow("Ctrl+Up") << "End Ctrl+Up"
                             << blank + Direct1 + Choice1 + Direct2 + EditingFixture::Label1 << p
                             << 2;
    // There is nowhere to go at either end, so this and the next row expect the same slots and the
    // same choice as before.
    QTest::addRow("Ctrl+Up on the first") << "Ctrl+Up" << mixedSlots() << p << 0;
    QTest::addRow("Ctrl+Down on the last") << "End Ctrl+Down" << mixedSlots() << p << 3;
    QTest::addRow("Ctrl+Z") << "Delete Ctrl+Z" << mixedSlots() << p << 0;
    QTest::addRow("Ctrl+Z, Ctrl+Shift+Z")
        << "Delete Ctrl+Z Ctrl+Shift+Z" << blank + Choice1 + EditingFixture::Label1 + Direct2
        << p - 1 << 0;
    // Down chooses Choice1 in row 1 and Ctrl+Down takes it to row 2. The redo has to bring back
    // the choice of row 2 along with the order.
    QTest::addRow("Ctrl+Z, Ctrl+Y")
        << "Down Ctrl+Down Ctrl+Z Ctrl+Y"
        << blank + Direct1 + EditingFixture::Label1 + Choice1 + Direct2 << p << 2;
    // Delete leaves Choice1 in row 0, Ctrl+D puts a copy in row 1, and Ctrl+Down takes the copy to
    // row 2. Three undos go back through the move, the copy and the deletion, ending on the first
    // question again.
    QTest::addRow("every change undone")
        << "Delete Ctrl+D Ctrl+Down Ctrl+Z Ctrl+Z Ctrl+Z" << mixedSlots() << p << 0;
}

void QuestionsWindowTest::keys()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, expected);
    QFETCH(int, possible);
    QFETCH(int, row);
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    // press() sends to whatever has the focus, so the list must have it from the start, without a
    // click.
    QCOMPARE(QApplication::focusWidget(), w.window->list);
    press(keys);
    QCOMPARE(slotsOf(*w.state), expected);
    QCOMPARE(w.state->LastItem, qint16(expected.size()));
    QCOMPARE(w.state->Possible, qint16(possible));
    QCOMPARE(w.window->currentRow(), row);
    QVERIFY(w.window->list->selectionModel()->isRowSelected(row, {}));
    // The list must still have the focus after the changes, or a teacher's next key would go
    // elsewhere.
    QCOMPARE(QApplication::focusWidget(), w.window->list);
    QVERIFY(w.window->isVisible());
}

void QuestionsWindowTest::buttonsDoWhatTheKeysDo()
{
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    QuestionsWindow &window = *w.window;
    const QStringList blank { "" };
    // The first row cannot go up and nothing has been done yet, so both buttons start out
    // disabled.
    QVERIFY(!window.upButton->isEnabled());
    QVERIFY(!window.undoButton->isEnabled());
    // Down takes Direct1 to row 1 and it stays chosen, so the duplicate is made of Direct1 and
    // goes into row 2.
    QTest::mouseClick(window.downButton, Qt::LeftButton);
    QTest::mouseClick(window.duplicateButton, Qt::LeftButton);
    QCOMPARE(slotsOf(*w.state),
             blank + Choice1 + Direct1 + Direct1 + EditingFixture::Label1 + Direct2);
    QCOMPARE(window.currentRow(), 2); // the copy
    QTest::mouseClick(window.deleteButton, Qt::LeftButton);
    // Deleting the copy moves the labels up into row 2, and the Up button then acts on them.
    QCOMPARE(window.currentRow(), 2); // the one after it
    QTest::mouseClick(window.upButton, Qt::LeftButton);
    QCOMPARE(slotsOf(*w.state), blank + Choice1 + EditingFixture::Label1 + Direct1 + Direct2);
    QVERIFY(window.undoButton->isEnabled());
    // The two clicks take back the move up and then the deletion, so the copy of Direct1 is there
    // again.
    QTest::mouseClick(window.undoButton, Qt::LeftButton);
    QTest::mouseClick(window.undoButton, Qt::LeftButton);
    QCOMPARE(slotsOf(*w.state),
             blank + Choice1 + Direct1 + Direct1 + EditingFixture::Label1 + Direct2);
    QVERIFY(window.redoButton->isEnabled());
    // One redo repeats the deletion but not the move up, which stays waiting to be redone.
    QTest::mouseClick(window.redoButton, Qt::LeftButton);
    QCOMPARE(slotsOf(*w.state), blank + Choice1 + Direct1 + EditingFixture::Label1 + Direct2);
    // The keys go on working on the list.
    QCOMPARE(QApplication::focusWidget(), window.list);
}

// The row chosen decides which form comes up. In all three cases the record keeps its length, so
// the records after it are expected unchanged.
void QuestionsWindowTest::enterEditsInTheFormOfItsKind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    const QStringList blank { "" };
    QTest::addRow("direct: Tab to the answer, a new answer")
        << 0
        << blank + QStringList { "[AQ]", "What is 2+2?", "four" } + Choice1 + EditingFixture::Label1
            + Direct2;
    QTest::addRow("multiple choice: Space ticks the first")
        << 1
        << blank + Direct1 + QStringList { "[MC]", "3", "Pick one", "a", "Right", "b", "c" }
            + EditingFixture::Label1 + Direct2;
    QStringList label = EditingFixture::Label1;
    // Slot 5 of the record is the first label's text, after three slots of heading and two of the
    // label's own.
    label[5] = QStringLiteral("leaf");
    QTest::addRow("labelling: the first label's text")
        << 2 << blank + Direct1 + Choice1 + label + Direct2;
}

void QuestionsWindowTest::enterEditsInTheFormOfItsKind()
{
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    QuestionsWindow &window = *w.window;
    // One key press for a row, as a user gets there; the check after the loop makes sure that the
    // intended question is the one to be edited.
    for (int i = 0; i < row; ++i)
        press(QStringLiteral("Down"));
    QCOMPARE(window.currentRow(), row);

    bool seen = false;
    // Waiting for the common base class catches whichever form opens. The casts find out its kind,
    // and the comparison with row in each branch fails if the kind is not that of the question.
    whenModal<QuestionForm>([&](QuestionForm *form) {
        seen = true;
        if (auto *direct = qobject_cast<DirectForm *>(form)) {
            QCOMPARE(row, 0);
            QTRY_COMPARE(QApplication::focusWidget(), direct->questionBox);
            QCOMPARE(direct->questionBox->toPlainText(), QStringLiteral("What is 2+2?"));
            // Tab in the question box goes on to the next box and does not type a tab into the
            // text.
            QTest::keyClick(direct->questionBox, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), direct->answerBox);
            // Selects the old answer, so that the typing replaces it.
            QTest::keyClick(direct->answerBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(direct->answerBox, QStringLiteral("FOUR"));
            // The box turns capitals into small letters as they are typed, so "FOUR" is already
            // "four" before the form is accepted.
            QCOMPARE(direct->answerBox->text(), QStringLiteral("four"));
            QTest::keyClick(direct->answerBox, Qt::Key_Return);
        } else if (auto *choice = qobject_cast<ChoiceForm *>(form)) {
            QCOMPARE(row, 1);
            QTRY_COMPARE(QApplication::focusWidget(), choice->questionBox);
            QTest::keyClick(choice->questionBox, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), choice->choiceList);
            // Home makes the first choice current and Space ticks it. The tick has to leave "b",
            // since the expected record has a single "Right" slot, now after "a".
            QTest::keyClick(choice->choiceList, Qt::Key_Home);
            QTest::keyClick(choice->choiceList, Qt::Key_Space);
            QTest::keyClick(choice->choiceList, Qt::Key_Return);
        } else if (auto *label = qobject_cast<LabelForm *>(form)) {
            QCOMPARE(row, 2);
            QTRY_COMPARE(QApplication::focusWidget(), label->textBoxes[0]);
            QTest::keyClick(label->textBoxes[0], Qt::Key_A, Qt::ControlModifier);
            // Typed with a capital, while the expected record holds "leaf": the text of a label is
            // stored in small letters too.
            QTest::keyClicks(label->textBoxes[0], QStringLiteral("Leaf"));
            QTest::keyClick(label->textBoxes[0], Qt::Key_Return);
        }
    });
    // This call returns only after the form has been answered and closed, which is why seen is
    // checked at once and without waiting.
    QTest::keyClick(window.list, Qt::Key_Return);
    QVERIFY(seen);
    // The form is gone and the Questions window is the modal one again.
    QCOMPARE(QApplication::activeModalWidget(), &window);
    QCOMPARE(slotsOf(*w.state), expected);
    QCOMPARE(w.state->Possible, qint16(MixedPossible));
    QCOMPARE(window.currentRow(), row);

    // One undo takes the edit back.
    QTRY_COMPARE(QApplication::focusWidget(), window.list);
    // The whole visit to the form counts as one change, however many keys were pressed in it.
    press(QStringLiteral("Ctrl+Z"));
    QCOMPARE(slotsOf(*w.state), mixedSlots());
}

void QuestionsWindowTest::escapeInTheFormDropsTheEdit()
{
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    // The box has text typed into it first, so Escape has something to throw away.
    whenModal<DirectForm>([](DirectForm *form) {
        QTest::keyClicks(form->questionBox, QStringLiteral(" and more"));
        QTest::keyClick(form->questionBox, Qt::Key_Escape);
    });
    QTest::keyClick(w.window->list, Qt::Key_Return);
    QCOMPARE(QApplication::activeModalWidget(), w.window.get());
    QCOMPARE(slotsOf(*w.state), mixedSlots());
    // Nothing may be pushed for a dropped edit: an entry here would give the teacher an undo step
    // that does nothing.
    QCOMPARE(w.window->undoStack->count(), 0);
    QVERIFY(!w.state->Modified);
}

void QuestionsWindowTest::okWithNothingChangedChangesNothing()
{
    // A record from a file whose answer has capitals (the dialog would have
    // stored it lower-case): opened and closed with OK, it stays exactly as
    // it was, and nothing is done that could be undone.
    const QStringList items { "", "[AQ]", "Capital of France?", "Paris" };
    Opened w;
    QVERIFY(w.open(items, 1));
    whenModal<DirectForm>([](DirectForm *form) {
        QCOMPARE(form->answerBox->text(), QStringLiteral("paris")); // the box lower-cases
        // Return in the question box accepts the form, as OK does; it does not start a new line.
        QTest::keyClick(form->questionBox, Qt::Key_Return);
    });
    QTest::keyClick(w.window->list, Qt::Key_Return);
    // The form shows "paris" but the slot must still say "Paris". The lower-casing by the box must
    // not count as an edit by the teacher.
    QCOMPARE(slotsOf(*w.state), items);
    QCOMPARE(w.window->undoStack->count(), 0);
    QVERIFY(!w.state->Modified);
}

void QuestionsWindowTest::doubleClickEdits()
{
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    QTableView *list = w.window->list;
    // Rows count from 0 here, so this is the last question, the one with two lines.
    const QRect rect = list->visualRect(w.window->model->index(3, QuestionsModel::Text));
    bool seen = false;
    whenModal<DirectForm>([&](DirectForm *form) {
        seen = true;
        // The list shows just the first line of this question; the form has to offer both, or
        // accepting it would lose the second.
        QCOMPARE(form->questionBox->toPlainText(), QStringLiteral("Line one\nline two"));
        // Closes the form without a change and lets the double click below return.
        form->reject();
    });
    // Mouse events of an item view go to its viewport, and visualRect() is in the viewport's
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QVERIFY(seen);
    QCOMPARE(w.window->currentRow(), 3);
}

void QuestionsWindowTest::unreadableRecordIsNotEdited()
{
    Opened w;
    QVERIFY(w.open(withUnreadable(), MixedPossible));
    QuestionsWindow &window = *w.window;
    // Goes to the last row, where withUnreadable() put the record.
    press(QStringLiteral("End"));
    // Editing and copying are withheld from a record that cannot be read, while deleting it is
    // still allowed.
    QVERIFY(!window.editButton->isEnabled());
    QVERIFY(!window.duplicateButton->isEnabled());
    QVERIFY(window.deleteButton->isEnabled());
    QString said;
    // Set up before the key press, because the message box is modal and has to be answered while
    // the key press is still being handled.
    answerMessage(&said);
    QTest::keyClick(window.list, Qt::Key_Return);
    QCOMPARE(said,
             QStringLiteral("An unreadable record cannot be edited; it can be deleted or moved."));
    // Ctrl+D does nothing to it; it moves, and it is deleted, exactly.
    press(QStringLiteral("Ctrl+D Ctrl+Up"));
    // The first 28 slots are the blank one and the first three questions (1 + 3 + 7 + 17). Moved
    // up one, the record lies between them and Direct2, its three slots unaltered.
    QCOMPARE(slotsOf(*w.state),
             (mixedSlots().mid(0, 28) + QStringList { "[MC]", "x", "y" } + Direct2));
    // The record is still chosen after its move, so this deletes it and not Direct2.
    press(QStringLiteral("Delete"));
    QCOMPARE(slotsOf(*w.state), mixedSlots());
}

void QuestionsWindowTest::refusedChangeSaysWhy()
{
    // Possible is at its limit: a duplicate would pass it.
    Opened w;
    // 32767 is the largest qint16, so even the single mark of the first question is too much.
    QVERIFY(w.open(mixedSlots(), 32767));
    QString said;
    answerMessage(&said);
    press(QStringLiteral("Ctrl+D"));
    QTRY_COMPARE(said, QStringLiteral("The test is full: it cannot give any more marks."));
    QCOMPARE(slotsOf(*w.state), mixedSlots());
    QCOMPARE(w.state->Possible, qint16(32767));
    // A refused change leaves nothing to undo, so the button stays as it was when the window
    // opened.
    QVERIFY(!w.window->undoButton->isEnabled());

    // An edit the test has no room for: the form says so and stays open,
    // so that the teacher can take the change back.
    QStringList full = mixedSlots();
    // Empty slots are added up to the last one a test can have. They count as used, so a record
    // that grows by a single slot no longer fits.
    while (full.size() < ItemList::LastSlot)
        full << QString();
    QVERIFY(w.open(full, MixedPossible));
    press(QStringLiteral("Down"));
    QString formSaid;
    whenModal<ChoiceForm>([&](ChoiceForm *form) {
        QTRY_COMPARE(QApplication::focusWidget(), form->questionBox);
        QTest::keyClick(form->questionBox, Qt::Key_Tab);
        QTest::keyClick(form->choiceList, Qt::Key_Insert); // a fourth choice
        // Insert has opened an editor inside the list, and that editor has the focus, not the
        // list. The text and the Return that ends it go there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("d"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the choice typed
        // A Return sent while the editor is still open would go to the editor and not accept the
        // form.
        QTRY_COMPARE(QApplication::focusWidget(), form->choiceList); // (the editor closes later)
        QCOMPARE(form->choiceList->count(), 4);
        // Answers the message that the next key brings up, and keeps its text for the check at the
        // end.
        answerMessage(&formSaid, form);
        QTest::keyClick(form->choiceList, Qt::Key_Return); // OK
        // The refusal leaves the form open with the fourth choice in it. The test then has to
        // close it itself, or the key press that opened it would not return.
        QVERIFY(form->isVisible());
        form->reject();
    });
    QTest::keyClick(w.window->list, Qt::Key_Return);
    QCOMPARE(formSaid,
             QStringLiteral("The test is full: there is no room in it for the question "
                            "as it now stands."));
    // The padding has to be in place as well: a refused edit may not shift or drop a slot.
    QCOMPARE(slotsOf(*w.state), full);
}

void QuestionsWindowTest::closingKeepsTheChanges_data()
{
    QTest::addColumn<bool>("escape"); // else the Close button
    QTest::addRow("Escape") << true;
    QTest::addRow("Close") << false;
}

void QuestionsWindowTest::closingKeepsTheChanges()
{
    QFETCH(bool, escape);
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    // A change to lose, if closing were to drop it.
    press(QStringLiteral("Delete"));
    if (escape)
        QTest::keyClick(w.window->list, Qt::Key_Escape);
    else
        QTest::mouseClick(w.window->closeButton, Qt::LeftButton);
    // Both ways out hide the window, and neither asks a question that the test would have to
    // answer.
    QTRY_VERIFY(!w.window->isVisible());
    // The changes are made in the test itself as they happen, so after closing they are simply
    // there.
    QCOMPARE(slotsOf(*w.state), (QStringList { "" } + Choice1 + EditingFixture::Label1 + Direct2));
    QCOMPARE(w.state->Possible, qint16(MixedPossible - 1));
    QVERIFY(w.state->Modified);
}

void QuestionsWindowTest::undoneToTheStartIsUnchanged()
{
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    // Modified follows the undo stack: set by the move, cleared when the undo gets back to the
    // start, and set again by the redo.
    press(QStringLiteral("Ctrl+Down"));
    QVERIFY(w.state->Modified);
    press(QStringLiteral("Ctrl+Z"));
    QVERIFY(!w.state->Modified);
    press(QStringLiteral("Ctrl+Y"));
    QVERIFY(w.state->Modified);

    // The first window has to go, because press() sends its keys to whatever has the focus and
    // they are now meant for the second.
    w.window->close();

    // A test changed before the window opened stays changed.
    auto state = stateWith(mixedSlots(), MixedPossible);
    // Set before the window is built, so that the window starts with a test already changed.
    state->setModified(true);
    QuestionsWindow again(*state);
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    press(QStringLiteral("Delete Ctrl+Z"));
    // The undo is back at the start of this window's changes, but not of the test's: clearing the
    // mark here would hide the earlier change.
    QVERIFY(state->Modified);
}

// A drop on the lower half of a row goes after it and one on the upper half goes before it. An
// onto of -1 stands for the empty space under the rows.
void QuestionsWindowTest::dragAndDropMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<QStringList>("expected");
    const QStringList blank { "" };
    // After the third row: Direct1 leaves row 0, the others move up, and it ends in row 2. Dropped
    // on the upper half, as in the next case, it ends in row 1.
    QTest::addRow("first onto the third's lower half")
        << 0 << 2 << true << blank + Choice1 + EditingFixture::Label1 + Direct1 + Direct2;
    QTest::addRow("first onto the third's upper half")
        << 0 << 2 << false << blank + Choice1 + Direct1 + EditingFixture::Label1 + Direct2;
    QTest::addRow("last onto the first's upper half")
        << 3 << 0 << false << blank + Direct2 + Direct1 + Choice1 + EditingFixture::Label1;
    QTest::addRow("below every row")
        << 1 << -1 << false << blank + Direct1 + EditingFixture::Label1 + Direct2 + Choice1;
    QTest::addRow("onto itself") << 1 << 1 << true << mixedSlots();
}

void QuestionsWindowTest::dragAndDropMoves()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, lowerHalf);
    QFETCH(QStringList, expected);
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    QTableView *list = w.window->list;
    QPoint at;
    if (onto < 0) {
        // Close to the bottom edge of the viewport, which is below the last row as long as the
        // four rows do not fill the list.
        at = QPoint(20, list->viewport()->height() - 4);
    } else {
        const QRect rect = list->visualRect(w.window->model->index(onto, QuestionsModel::Text));
        // Two pixels in from the edge, so that the point is clearly in its half and still within
        // the row.
        at = QPoint(rect.center().x(), lowerHalf ? rect.bottom() - 2 : rect.top() + 2);
    }
    // The drop a drag from row `from` ends with; the drag itself is the
    // window system's.
    std::unique_ptr<QMimeData> data(
        w.window->model->mimeData({ w.window->model->index(from, QuestionsModel::Text) }));
    // Enter, move and drop are sent in the order in which Qt delivers them in a real drag, and the
    // view has to accept each one. The events do not own the data, so it is kept until the
    // function ends.
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(list->viewport(), &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(slotsOf(*w.state), expected);
    // A move must neither leave the question in its old place as well nor lose it.
    QCOMPARE(w.window->model->rowCount(), 4);
    // A question dropped onto itself has made no change, so there is nothing to undo. The other
    // drops must be one step for Ctrl+Z.
    if (expected != mixedSlots()) {
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(slotsOf(*w.state), mixedSlots());
    }
}

void QuestionsWindowTest::remembersItsSize()
{
    // Without a stored size the window opens at its own first size, which the next lines measure.
    QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
    Opened w;
    QVERIFY(w.open(mixedSlots(), MixedPossible));
    const QSize first = w.window->size();
    QVERIFY(first.width() >= 600 && first.height() >= 400);
    // Changed by different amounts, so that width and height stored the wrong way round would
    // show.
    w.window->resize(first + QSize(20, 30));
    // The size is read back by the next window, so this one has to be closed before that is
    // opened.
    QTest::keyClick(w.window->list, Qt::Key_Escape);
    QTRY_VERIFY(!w.window->isVisible());

    QVERIFY(w.open(mixedSlots(), MixedPossible));
    QCOMPARE(w.window->size(), first + QSize(20, 30));
    // Leaves no stored size behind for the tests that run after this one.
    QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
}

void QuestionsWindowTest::addLabellingPlacesOnTheMainWindow()
{
    auto state = std::make_unique<TestState>();
    MainWindow form(*state);
    fill(*state, mixedSlots(), MixedPossible); // after the window's start-up
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Set when the New Question dialog for labelling comes up, which happens inside two nested
    // modal functions.
    bool labelDialog = false;
    whenModal<QuestionsWindow>([&](QuestionsWindow *window) {
        press(QStringLiteral("Delete")); // a change first: it is kept
        whenModal<LabelDialog>(
            [&](LabelDialog *dialog) {
                labelDialog = true;
                QTest::keyClick(dialog->Text1, Qt::Key_Return); // no picture
            },
            window);
        // Add (Alt+A) opens its menu, where L is Labelling; the menu holds
        // the keys until it closes, so L is pressed from the event loop.
        auto *menuUp = new QTimer(window);
        // Looks every 5 milliseconds whether the Add menu is the open popup, and returns without
        // doing anything until it is.
        connect(menuUp, &QTimer::timeout, window, [window, menuUp] {
            if (QApplication::activePopupWidget() != window->addMenu)
                return;
            // Stopped before the key is sent, so that L is pressed once and not again while the
            // dialog it opens is up.
            menuUp->stop();
            QTest::keyClick(window->addMenu, Qt::Key_L);
        });
        menuUp->start(5);
        QTest::keyClick(window->list, Qt::Key_A, Qt::AltModifier);
    });
    // Opens the Questions window by its menu action; the functions above do the rest.
    item(form, "editQuestions")->trigger();
    QTRY_VERIFY(labelDialog);
    // Places are put on the picture in the main window, so the Questions window has to give way
    // and the main window go over to labelling.
    QTRY_COMPARE(form.commandState(), CommandState::Labelling);
    // Nothing has been added yet, and the deletion made in the Questions window is already in the
    // test.
    QCOMPARE(slotsOf(*state), (QStringList { "" } + Choice1 + EditingFixture::Label1 + Direct2));
    // Finishing without a place adds a labelling record with no picture and a count of 0, three
    // slots in all, after the last question.
    item(form, "LabelDone")->trigger();
    QCOMPARE(slotsOf(*state),
             (QStringList { "" } + Choice1 + EditingFixture::Label1 + Direct2
              + QStringList { "[L]", "", "0" }));
}

void QuestionsWindowTest::addMakesAQuestionAfterTheChosenOne_data()
{
    QTest::addColumn<Qt::Key>("kind"); // the Add menu's key
    QTest::addColumn<QStringList>("record");
    // The expected answer is in small letters, though the test types "Madrid" into the dialog.
    QTest::addRow("Add > Direct Question")
        << Qt::Key_D << QStringList { "[AQ]", "Capital of Spain?", "madrid" };
    // The "Right" slot follows "yes", because the test names choice 0 as the right one.
    QTest::addRow("Add > Multiple Choice")
        << Qt::Key_M << QStringList { "[MC]", "2", "Is ice cold?", "yes", "Right", "no" };
}

void QuestionsWindowTest::addMakesAQuestionAfterTheChosenOne()
{
    QFETCH(Qt::Key, kind);
    QFETCH(QStringList, record);
    auto state = std::make_unique<TestState>();
    MainWindow form(*state);
    fill(*state, mixedSlots(), MixedPossible);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    const QStringList blank { "" };
    bool made = false;
    whenModal<QuestionsWindow>([&](QuestionsWindow *window) {
        // A question in the middle is chosen, so that a new one put at the end or the beginning
        // would be noticed.
        press(QStringLiteral("Down")); // the multiple-choice question
        // The New Question dialog of the kind, as New Question opens it.
        const QPointer<QTimer> direct = whenModal<DirectQuestionDialog>(
            [&](DirectQuestionDialog *dialog) {
                made = true;
                QTest::keyClicks(dialog->Text1, QStringLiteral("Capital of Spain?"));
                QTest::keyClick(dialog->Text1, Qt::Key_Tab);
                QTest::keyClicks(dialog->Text2, QStringLiteral("Madrid"));
                QTest::keyClick(dialog->Text2, Qt::Key_Return);
            },
            window);
        // Waiters are set up for both kinds, but a run opens just one of the two dialogs. Both set
        // made, since the table decides which it is.
        const QPointer<QTimer> choice = whenModal<ChoiceQuestionDialog>(
            [&](ChoiceQuestionDialog *dialog) {
                made = true;
                typeChoiceQuestion(dialog, QStringLiteral("2"), QStringLiteral("Is ice cold?"),
                                   { QStringLiteral("yes"), QStringLiteral("no") }, 0);
            },
            window);
        auto *menuUp = new QTimer(window);
        connect(menuUp, &QTimer::timeout, window, [window, menuUp, kind] {
            if (QApplication::activePopupWidget() != window->addMenu)
                return;
            menuUp->stop();
            QTest::keyClick(window->addMenu, kind);
        });
        // Started before Alt+A, because the menu holds the keys from then on and the timer is what
        // gets the next key to it.
        menuUp->start(5);
        QTest::keyClick(window->list, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(made);
        // The waiter for the dialog that did not come must not stay behind to catch a later one. A
        // QPointer is null once its timer has been deleted, and deleting null does nothing.
        delete direct.data(); // the one of the other kind, still waiting
        delete choice.data();
        // In right after the question chosen, and chosen itself.
        QTRY_COMPARE(slotsOf(*state),
                     blank + Direct1 + Choice1 + record + EditingFixture::Label1 + Direct2);
        // Both kinds of question used here give one mark, so 7 becomes 8.
        QCOMPARE(state->Possible, qint16(MixedPossible + 1));
        // The dialog has to have handed activity back to the Questions window before keys are
        // pressed again.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // The chosen question was in row 1, so the new one is in row 2.
        QCOMPARE(window->currentRow(), 2);
        // One undo takes it out again; one redo puts it back.
        press(QStringLiteral("Ctrl+Z"));
        QCOMPARE(slotsOf(*state), mixedSlots());
        press(QStringLiteral("Ctrl+Y"));
        QCOMPARE(slotsOf(*state),
                 blank + Direct1 + Choice1 + record + EditingFixture::Label1 + Direct2);
        // Closes the Questions window, so that the main window is free again.
        QTest::keyClick(window->list, Qt::Key_Escape);
    });
    item(form, "editQuestions")->trigger();
    // No modal window may be left over, neither the Questions window nor a dialog of the kind not
    // asked for.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(made);
    QCOMPARE(slotsOf(*state),
             blank + Direct1 + Choice1 + record + EditingFixture::Label1 + Direct2);
    // The last step was a redo, so the test counts as changed after the window has closed.
    QVERIFY(state->Modified);
}

// Widgets, the focus and the clicks need a QApplication, which this macro creates before it runs
// the tests.
QTEST_MAIN(QuestionsWindowTest)
#include "tst_questionswindow.moc"
