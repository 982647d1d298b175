/*
 * Drives the real main window through Qt Test: nearly every case builds a fresh test state and
 * window, brings them into a given command state, sends keys or mouse events and compares what the
 * user would then see. Cases that vary come in pairs, where a function ending in _data fills a
 * table and its partner runs once for each row with QFETCH. No window is shared between rows, so a
 * case may leave its own in any state. Whatever the desktop answers in its own time (activation,
 * maximising, popups, focus) is polled with the QTRY macros, while results a call must give at
 * once are compared directly. Commands that could raise a dialog run under a box answerer, whose
 * list of names then shows whether any box appeared.
 */
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/widgets/feedback.h"
#include "gui/widgets/imagelist.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <memory>

// Lets a CommandState travel in a QVariant, which addColumn and QFETCH need for the state columns.
// It must stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(CommandState)

using namespace CoreTest;
using namespace GuiTest;

namespace {

// One window with the test state it works on. The order of the two members matters: the form is
// built from *state, so the state has to exist first, and since members are destroyed in reverse,
// it also outlives the form.
struct Window
{
    std::unique_ptr<TestState> state = std::make_unique<TestState>();
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>(*state);

    // Shows the window as the program does and waits until it takes keys.
    bool showActive()
    {
        // Key tests depend on the activation: shortcuts and focus work only in the active window.
        // The wait gives up after Qt's time limit and returns false, so callers wrap this in
        // QVERIFY and stop there instead of failing later on a lost key.
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
};

// The captions of the top-level menu items a user can see.
QStringList shownMenus(MainWindow &form)
{
    // Keeps the order of the bar, so callers compare both which items show and where they stand.
    // Hidden items stay in actions() and have to be filtered out here.
    QStringList captions;
    for (QAction *action : form.menuBar()->actions()) {
        if (action->isVisible())
            captions << action->text();
    }
    return captions;
}

// Used to build readable row names for the test tables.
QString stateName(CommandState state)
{
    // There is no default branch, so a compiler can warn when a new CommandState has no name here.
    // The empty string after the switch serves only values outside the enumeration.
    switch (state) {
    case CommandState::Editing:
        return QStringLiteral("editing");
    case CommandState::Running:
        return QStringLiteral("running");
    case CommandState::Labelling:
        return QStringLiteral("labelling");
    }
    return {};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot whose name ends in _data is not a test itself; it runs before the slot of the same name
// without the ending, so the two names must be changed together.
class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void opensMaximisedWithoutControlBox();
    void menuTree_data();
    void menuTree();
    void commandStates_data();
    void commandStates();
    void newFromTheMenu();
    void hiddenItemsIgnoreTheirAccessKeys_data();
    void hiddenItemsIgnoreTheirAccessKeys();
    void shownItemsAnswerTheirAccessKeys_data();
    void shownItemsAnswerTheirAccessKeys();
    void enterPressesOk_data();
    void enterPressesOk();
    void activeAgainAfterAModalBox_data();
    void activeAgainAfterAModalBox();
    void toolbarButtons();
    void toolbarDoesOnlyWhatTheMenuBarOffers_data();
    void toolbarDoesOnlyWhatTheMenuBarOffers();
    void pictureLiesUnderTheToolbar();
    void bareSurfaceClicks_data();
    void bareSurfaceClicks();
    void bareSurfaceMoves();
    void pictures_data();
    void pictures();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void questionControls();
    void questionTextKeepsOffTheRightBorder();
    void tabOrder_data();
    void tabOrder();
    void feedbackColoursShow_data();
    void feedbackColoursShow();
    void answerBoxesKeepLowerCase_data();
    void answerBoxesKeepLowerCase();
};

// The window has to be shown before the checks for hidden controls mean anything: isVisible() is
// false for every child of a window that is not on screen, so they would all pass without testing.
void MainWindowTest::startUpState()
{
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;

    // The captions are compared with their ampersands, which mark the access keys the later tests
    // press.
    QCOMPARE(shownMenus(form), QStringList({ "&File", "&New Question", "&Run Test", "&Tools" }));
    // What the user sees: only those four take room on the bar.
    for (QAction *action : form.menuBar()->actions())
        QCOMPARE(!form.menuBar()->actionGeometry(action).isEmpty(), action->isVisible());
    QVERIFY(!item(form, "HaltTest")->isVisible());
    QVERIFY(!item(form, "LabelDone")->isVisible());
    QVERIFY(Toolbar1(form)->isEnabled());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quizmo - New Test"));
    QCOMPARE(form.commandState(), CommandState::Editing);

    const TestState &state = *w.state;
    // An empty test counts 1 here, not 0, and each append adds one. The qint16 casts are needed
    // because QCOMPARE takes two values of the same type.
    QCOMPARE(state.LastItem, qint16(1));
    QCOMPARE(placer(form)->placeStep(), qint16(1));
    QCOMPARE(state.RunPos, qint16(0));
    QCOMPARE(state.Possible, qint16(0));
    QVERIFY(!state.HasFile && !placer(form)->placing());

    // Only the toolbar shows; every question control waits hidden.
    QVERIFY(Toolbar1(form)->isVisible());
    QVERIFY(!Label1(form)->isVisible() && !Text2(form)->isVisible()
            && !Command1(form)->isVisible());
    // Options, label boxes and lines come in twelves, numbered from 0. The lines carry a Visible
    // field of their own, so they are asked through it and not through isVisible().
    for (int i = 0; i < 12; ++i) {
        QVERIFY(!Option1(form, i)->isVisible());
        QVERIFY(!Text1(form, i)->isVisible());
        QVERIFY(!Line1(form, i).Visible);
    }
    // The timer is set to 500 milliseconds but must not tick before something starts it.
    QVERIFY(!Timer1(form)->isActive());
    QCOMPARE(Timer1(form)->interval(), 500);
    QVERIFY(!surface(form)->hasPicture());
}

void MainWindowTest::opensMaximisedWithoutControlBox()
{
    Window w;
    w.form->show(); // as the program shows it
    // Exposure is enough here, since no key is sent. The window manager may maximise the window
    // only after showing it, so the state and size below are polled.
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QTRY_VERIFY(w.form->isMaximized());
    // Compares the frame, not the client area, because the title bar takes part of the space the
    // screen offers.
    QTRY_COMPARE(w.form->frameGeometry().size(), w.form->screen()->availableGeometry().size());

    // The title stays while the system menu and the minimise, maximise and close buttons are
    // absent, so the user leaves through the program's own commands.
    const Qt::WindowFlags flags = w.form->windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));

    // Restored, the client area under the menu bar is 446 x 276.
    w.form->showNormal();
    // Leaving the maximised state is a request to the window manager too, so the size is looked at
    // only after the state has changed.
    QTRY_VERIFY(!w.form->isMaximized());
    QTRY_COMPARE(surface(*w.form)->size(), QSize(446, 276));
}

// One row for each action under test, named after its object name. Several items of the Tools menu
// have no row; their place is still held by the full list in menuTree().
void MainWindowTest::menuTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent"); // "" for the menu bar
    // Qt Test turns a plain literal streamed into a row into a QString, which is why these fit the
    // QString columns.
    QTest::addRow("filemenu") << "filemenu"
                              << "&File"
                              << "";
    QTest::addRow("newtest") << "newtest"
                             << "&New"
                             << "filemenu";
    QTest::addRow("Getone") << "Getone"
                            << "&Open"
                            << "filemenu";
    QTest::addRow("QSave") << "QSave"
                           << "&Save"
                           << "filemenu";
    QTest::addRow("saver") << "saver"
                           << "Save &As"
                           << "filemenu";
    // A separator has an object name but no text, so its caption is empty.
    QTest::addRow("Separator1") << "Separator1"
                                << ""
                                << "filemenu";
    QTest::addRow("Imouddahere") << "Imouddahere"
                                 << "E&xit"
                                 << "filemenu";
    QTest::addRow("Newquestonmenu") << "Newquestonmenu"
                                    << "&New Question"
                                    << "";
    QTest::addRow("Askquestion") << "Askquestion"
                                 << "&Direct Question"
                                 << "Newquestonmenu";
    QTest::addRow("Multichoice") << "Multichoice"
                                 << "&Multiple Choice"
                                 << "Newquestonmenu";
    QTest::addRow("Labelling") << "Labelling"
                               << "&Labelling"
                               << "Newquestonmenu";
    QTest::addRow("StartTest") << "StartTest"
                               << "&Run Test"
                               << "";
    QTest::addRow("toolsMenu") << "toolsMenu"
                               << "&Tools"
                               << "";
    QTest::addRow("editQuestions") << "editQuestions"
                                   << "&Edit Questions..."
                                   << "toolsMenu";
    QTest::addRow("settings") << "settings"
                              << "Se&ttings..."
                              << "toolsMenu";
    // This item and the next are hidden at start but belong to the bar all the same, so they are
    // looked up and ordered like the others.
    QTest::addRow("LabelDone") << "LabelDone"
                               << "Finished &Labelling"
                               << "";
    QTest::addRow("HaltTest") << "HaltTest"
                              << "&Stop Test"
                              << "";
}

// The window is never shown: captions, flags and order belong to the actions and can be read
// without a screen.
void MainWindowTest::menuTree()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    Window w;
    // Looks through all descendants by object name, so it finds hidden items and items inside
    // menus as well.
    QAction *action = w.form->findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->isSeparator(), name == u"Separator1");
    // Items have no shortcut key, no check mark, and are never greyed out
    // (Qt reports a hidden action as disabled, so only shown ones are asked).
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY(!action->isCheckable());
    QVERIFY(action->isEnabled() || !action->isVisible());

    // A menu and the action that opens it share one object name, so the same string finds a
    // QAction above and a QMenu here. An empty parent means the item stands on the bar.
    const QList<QAction *> siblings = parent.isEmpty()
        ? w.form->menuBar()->actions()
        : w.form->findChild<QMenu *>(parent)->actions();
    QVERIFY(siblings.contains(action));

    // The items stand in their fixed order on their bar or menu.
    QStringList order;
    // Object names and not captions are collected, so a change of wording does not disturb the
    // order check.
    for (QAction *sibling : siblings)
        order << sibling->objectName();
    // Chosen by parent: the bar, File, Tools, and for anything else the New Question menu. The
    // lists are compared whole, so an item added, removed or moved in one of these menus needs the
    // same change here, and a new parent needs its own branch.
    const QStringList expected = parent.isEmpty()
        ? QStringList { "filemenu",  "Newquestonmenu", "StartTest",
                        "toolsMenu", "LabelDone",      "HaltTest" }
        : parent == u"filemenu"
        ? QStringList { "newtest", "Getone", "QSave", "saver", "Separator1", "Imouddahere" }
        : parent == u"toolsMenu"
        ? QStringList { "openTest",      "recentTestsMenu", "editQuestions",    "importQuestions",
                        "exportTest",    "printTest",       "handOutTest",      "lessons",
                        "reviewLastRun", "showResults",     "showClassResults", "joinLesson",
                        "settings",      "aboutQuizmo",     "aboutQt" }
        : QStringList { "Askquestion", "Multichoice", "Labelling" };
    QCOMPARE(order, expected);
}

// Each row is a step from one state to another, with the menus and the toolbar expected
// afterwards. The toolbar is disabled only while running; it stays enabled while labelling,
// although toolbarDoesOnlyWhatTheMenuBarOffers() expects its commands to do nothing then.
void MainWindowTest::commandStates_data()
{
    QTest::addColumn<CommandState>("from");
    QTest::addColumn<CommandState>("to");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<bool>("toolbar");
    const QStringList editing { "&File", "&New Question", "&Run Test", "&Tools" };
    QTest::addRow("Run Test") << CommandState::Editing << CommandState::Running
                              << QStringList { "&Stop Test" } << false;
    QTest::addRow("end of a run") << CommandState::Running << CommandState::Editing << editing
                                  << true;
    QTest::addRow("OK in the Label dialog") << CommandState::Editing << CommandState::Labelling
                                            << QStringList { "Finished &Labelling" } << true;
    QTest::addRow("Finished Labelling")
        << CommandState::Labelling << CommandState::Editing << editing << true;
}

void MainWindowTest::commandStates()
{
    QFETCH(CommandState, from);
    QFETCH(CommandState, to);
    QFETCH(QStringList, menus);
    QFETCH(bool, toolbar);
    Window w;
    QVERIFY(w.showActive());
    // Going through the starting state first shows that nothing of it is left over: after Running
    // and then Editing, Stop Test must be gone and the four editing menus back. For rows that
    // start in Editing this call repeats the state the window already has.
    w.form->setCommandState(from);
    w.form->setCommandState(to);
    QCOMPARE(w.form->commandState(), to);
    QCOMPARE(shownMenus(*w.form), menus);
    QCOMPARE(Toolbar1(*w.form)->isEnabled(), toolbar);
    for (QAction *action : w.form->menuBar()->actions())
        QVERIFY(action->isEnabled() || !action->isVisible());
}

void MainWindowTest::newFromTheMenu()
{
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    TestState &state = *w.state;
    fillEveryField(state); // a loaded test that was longer than the next one
    form.setWindowTitle(QStringLiteral("Quizmo - maths"));
    // Shown by hand, without a change of command state, so New itself has to hide it again.
    item(form, "LabelDone")->setVisible(true);

    // File > New as a user chooses it: Alt+F, then N.
    QTest::keyClick(form.windowHandle(), Qt::Key_F, Qt::AltModifier);
    // The popup opens in the event loop, and the N below goes to the menu and not to the window,
    // so the menu must be up before that key is sent.
    QTRY_COMPARE(QApplication::activePopupWidget(), menu(form, "filemenu"));
    QTest::keyClick(menu(form, "filemenu"), Qt::Key_N);
    // Waiting for the menu to close lets the command finish before the state is checked.
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);

    // A failed check inside a helper returns only from the helper. Without the test below, this
    // function would run on and report further failures that follow from the first.
    checkNewTestOf(state);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(form.windowTitle(), QStringLiteral("Quizmo - New Test"));
    QVERIFY(!item(form, "LabelDone")->isVisible());
    QCOMPARE(shownMenus(form), QStringList({ "&File", "&New Question", "&Run Test", "&Tools" }));

    // The next record appended starts at slot 2.
    state.append(Marker::Direct);
    // LastItem was 1 after New, so one append makes it 2. A larger number would mean records of
    // the old, longer test were still counted.
    QCOMPARE(state.LastItem, qint16(2));
}

// Twelve rows: two states times the four editing keys, then four single ones for Finished
// Labelling and Stop Test in states where those items are hidden.
void MainWindowTest::hiddenItemsIgnoreTheirAccessKeys_data()
{
    QTest::addColumn<CommandState>("state");
    QTest::addColumn<Qt::Key>("key");
    for (CommandState state : { CommandState::Running, CommandState::Labelling }) {
        // F, N, R and T are the access keys of the four items shown while editing, all hidden in
        // both of these states. The key codes of letters equal their ASCII capitals, so char(key)
        // gives a name such as "running: Alt+F".
        for (Qt::Key key : { Qt::Key_F, Qt::Key_N, Qt::Key_R, Qt::Key_T })
            QTest::addRow("%s: Alt+%c", qPrintable(stateName(state)), char(key)) << state << key;
    }
    QTest::addRow("running: Alt+L") << CommandState::Running << Qt::Key_L;
    QTest::addRow("labelling: Alt+S") << CommandState::Labelling << Qt::Key_S;
    QTest::addRow("editing: Alt+L") << CommandState::Editing << Qt::Key_L;
    QTest::addRow("editing: Alt+S") << CommandState::Editing << Qt::Key_S;
}

void MainWindowTest::hiddenItemsIgnoreTheirAccessKeys()
{
    QFETCH(CommandState, state);
    QFETCH(Qt::Key, key);
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    form.setCommandState(state);
    BoxAnswerer boxes(nullptr,
                      BoxAnswerer::RejectDialogs); // a command that slipped through would open one
    // A QSignalSpy cannot be copied, so the list holds shared pointers. Each one starts to count
    // when it is made, hence before the key is pressed.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QAction *action : form.menuBar()->actions())
        spies << std::make_shared<QSignalSpy>(action, &QAction::triggered);

    // Sent to the window and not to a widget, so Qt routes the key as it does a real one:
    // shortcuts and access keys first, then the widget with the focus.
    QTest::keyClick(form.windowHandle(), key, Qt::AltModifier);
    QCoreApplication::processEvents(); // anything the key queued

    // Two ways of answering are ruled out: an item with a menu would open a popup, and an item
    // without one would emit triggered.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(boxes.names(), QStringList());
    // A command could also act without a popup or a box, so the state and the active window must
    // both be as before the key.
    QCOMPARE(form.commandState(), state);
    QCOMPARE(QApplication::activeWindow(), &form);
}

void MainWindowTest::shownItemsAnswerTheirAccessKeys_data()
{
    // The counterpart: the keys reach the menu bar at all, so the test above
    // shows the filter, not a deaf window.
    QTest::addColumn<CommandState>("state");
    // The six rows take each item of the menu bar once, in a state that shows it.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("item");
    QTest::addRow("editing: Alt+F opens File") << CommandState::Editing << Qt::Key_F << "filemenu";
    QTest::addRow("editing: Alt+N opens New Question")
        << CommandState::Editing << Qt::Key_N << "Newquestonmenu";
    QTest::addRow("editing: Alt+R runs") << CommandState::Editing << Qt::Key_R << "StartTest";
    QTest::addRow("editing: Alt+T opens Tools")
        << CommandState::Editing << Qt::Key_T << "toolsMenu";
    QTest::addRow("running: Alt+S stops") << CommandState::Running << Qt::Key_S << "HaltTest";
    QTest::addRow("labelling: Alt+L finishes")
        << CommandState::Labelling << Qt::Key_L << "LabelDone";
}

void MainWindowTest::shownItemsAnswerTheirAccessKeys()
{
    QFETCH(CommandState, state);
    QFETCH(Qt::Key, key);
    QFETCH(QString, item);
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    form.setCommandState(state);
    // Made before the key, because a command reached through it may put up a dialog that would
    // otherwise wait for a user.
    BoxAnswerer boxes(nullptr, BoxAnswerer::RejectDialogs);
    QAction *action = form.findChild<QAction *>(item);
    QSignalSpy triggered(action, &QAction::triggered);

    QTest::keyClick(form.windowHandle(), key, Qt::AltModifier);

    // Items with a menu and items without one answer differently: the first open their popup, the
    // second emit triggered. The popup is closed with Escape so that no open menu is left to take
    // the keys of the next row.
    if (action->menu()) {
        QTRY_COMPARE(QApplication::activePopupWidget(), action->menu());
        QTest::keyClick(action->menu(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    } else {
        QTRY_COMPARE(triggered.count(), 1);
    }
}

// Return and the keypad's Enter are different key codes in Qt, so both are tried. The number in an
// object name is the control's index: Text1_7 is Text1(form, 7).
void MainWindowTest::enterPressesOk_data()
{
    QTest::addColumn<QString>("focus"); // object name of the control with the focus
    QTest::addColumn<Qt::Key>("key");
    QTest::addRow("Text2, Return") << "Text2" << Qt::Key_Return;
    QTest::addRow("Text2, keypad Enter") << "Text2" << Qt::Key_Enter;
    QTest::addRow("an option") << "Option1_4" << Qt::Key_Return;
    QTest::addRow("a label box") << "Text1_7" << Qt::Key_Return;
    QTest::addRow("a label box, keypad Enter") << "Text1_0" << Qt::Key_Enter;
    QTest::addRow("OK itself") << "Command1" << Qt::Key_Return;
    QTest::addRow("OK itself, keypad Enter") << "Command1" << Qt::Key_Enter;
}

void MainWindowTest::enterPressesOk()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    QWidget *control = form.findChild<QWidget *>(focus);
    QVERIFY(control);
    // Question controls start hidden, and a hidden widget cannot take the focus. When the row
    // names Command1, both show() calls reach the same button, which does no harm.
    control->show();
    Command1(form)->show();
    control->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QSignalSpy clicked(Command1(form), &QPushButton::clicked);

    // Pressed twice, with totals of 1 and then 2: one key gives exactly one click, and the first
    // click leaves the window able to take the next.
    QTest::keyClick(form.windowHandle(), key);
    QCOMPARE(clicked.count(), 1);
    QTest::keyClick(form.windowHandle(), key);
    QCOMPARE(clicked.count(), 2);

    // Hidden, OK takes no Enter.
    Command1(form)->hide();
    // The total stays at 2, so a hidden OK is not pressed by way of the window either.
    QTest::keyClick(form.windowHandle(), key);
    QCOMPARE(clicked.count(), 2);
}

void MainWindowTest::activeAgainAfterAModalBox_data()
{
    QTest::addColumn<bool>("messageBox");
    QTest::addRow("dialog") << false;
    QTest::addRow("message box") << true;
}

// After a modal box closes, the window must take keys again by itself. The case opens a box
// through showModal(), closes it from a timer and then types an answer.
void MainWindowTest::activeAgainAfterAModalBox()
{
    QFETCH(bool, messageBox);
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    Text2(form)->show();
    Command1(form)->show();
    Text2(form)->setFocus();

    QDialog *box = messageBox ? new QMessageBox(QMessageBox::NoIcon, QStringLiteral("MARKS!!"),
                                                QStringLiteral("hi"), QMessageBox::Ok, &form)
                              : new QDialog(&form);
    // The box deletes itself once closed, so it must live on the heap and the pointer must not be
    // used after showModal().
    box->setAttribute(Qt::WA_DeleteOnClose);
    QString seen;
    // Queued before showModal(), because that call does not return until the box is closed; the
    // timer fires inside the box's own event loop. For the same reason the local string captured
    // by reference is still alive then.
    QTimer::singleShot(0, &form, [&seen] {
        QWidget *modal = QApplication::activeModalWidget();
        seen = modal ? modal->metaObject()->className() : QString();
        // A QMessageBox is also a QDialog, so it has to be asked for first; the other way round,
        // the second branch would take both kinds.
        if (auto *message = qobject_cast<QMessageBox *>(modal))
            message->button(QMessageBox::Ok)->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
    });
    form.showModal(box);
    // Shows that the right kind of box was really up. Had none been modal, the string would be
    // empty and the rest would test nothing.
    QCOMPARE(seen, messageBox ? QStringLiteral("QMessageBox") : QStringLiteral("QDialog"));

    // The keys typed after the box go to the window, no click needed.
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    // Made after the box is gone, so it counts only the Return below.
    QSignalSpy clicked(Command1(form), &QPushButton::clicked);
    for (char c : { 'R', 'o', 'm', 'e' })
        QTest::keyClick(form.windowHandle(), c);
    QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    // The capital R arrives as a small r because the answer box lower-cases what is typed, as
    // answerBoxesKeepLowerCase() checks in detail.
    QCOMPARE(Text2(form)->text(), QStringLiteral("rome"));
    QCOMPARE(clicked.count(), 1);
}

// The order is checked twice: by the actions' data, which holds each button's key, and by the
// places where the buttons really stand.
void MainWindowTest::toolbarButtons()
{
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;

    // Ten buttons left to right: four, a separator, three, a separator, one.
    QStringList layout;
    for (QAction *action : Toolbar1(form)->actions())
        layout << (action->isSeparator() ? QStringLiteral("|") : action->data().toString());
    QCOMPARE(layout,
             QStringList({ "new", "open", "save", "exit", "|", "dq", "mcq", "lq", "|", "run" }));

    // Starts at -1 so that a first button at x = 0 passes. From there each button must begin
    // further right than the one before.
    int left = -1;
    for (const char *key : { "new", "open", "save", "exit", "dq", "mcq", "lq", "run" }) {
        QToolButton *button = toolbarButton(form, QLatin1String(key));
        QVERIFY2(button, qPrintable(key));
        QVERIFY(button->isVisible());
        QVERIFY(button->x() > left);
        left = button->x();
        // The buttons show a picture only: no text and no tool tip.
        QVERIFY(button->text().isEmpty());
        QVERIFY(button->toolTip().isEmpty());
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->isCheckable());
        // The button's place is relative to the toolbar and the toolbar's to the surface. The two
        // can be compared because the toolbar lies at the surface's origin.
        QVERIFY(Toolbar1(form)->geometry().contains(button->geometry()));
    }

    // Aligned to the top edge across the whole width, 32 pixels high.
    QCOMPARE(Toolbar1(form)->geometry(), QRect(0, 0, surface(form)->width(), 32));
    // The toolbar has to follow the window's width: after restoring, it shrinks to 446 pixels and
    // keeps its height of 32.
    form.showNormal();
    QTRY_COMPARE(surface(form)->width(), 446);
    QCOMPARE(Toolbar1(form)->geometry(), QRect(0, 0, 446, 32));
}

void MainWindowTest::toolbarDoesOnlyWhatTheMenuBarOffers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<CommandState>("state");
    QTest::addColumn<bool>("acts");
    // Three keys in three states give nine rows, and only the editing rows act. The labelling rows
    // matter most: the toolbar is enabled then, so the commands themselves must hold back.
    for (const char *key : { "new", "run", "exit" }) {
        QTest::addRow("%s while editing", key) << key << CommandState::Editing << true;
        QTest::addRow("%s while labelling", key) << key << CommandState::Labelling << false;
        QTest::addRow("%s while running", key) << key << CommandState::Running << false;
    }
}

void MainWindowTest::toolbarDoesOnlyWhatTheMenuBarOffers()
{
    QFETCH(QString, key);
    QFETCH(CommandState, state);
    QFETCH(bool, acts);
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    form.setCommandState(state);
    // A one-question test: New would drop it, Run Test would put it up. It
    // is saved as it is, so New and Exit act at once.
    w.state->append(Marker::Direct);
    w.state->append(QStringLiteral("Capital of Italy?"));
    w.state->append(QStringLiteral("rome"));
    // Comes after the appends so that the test ends up marked as saved.
    w.state->setModified(false);
    BoxAnswerer boxes(nullptr, BoxAnswerer::RejectDialogs);

    QTest::mouseClick(toolbarButton(form, key), Qt::LeftButton);
    QCoreApplication::processEvents(); // anything the click queued

    // LastItem is 1 for an empty test and the three appends bring it to 4. New takes it back to 1
    // when it acts; otherwise it stays 4.
    if (key == u"new") {
        QCOMPARE(w.state->LastItem, qint16(acts ? 1 : 4));
        QCOMPARE(form.commandState(), state);
    } else if (key == u"run") {
        // Run Test must change the state at once, so it is compared without waiting. In the other
        // states a click leaves the state alone.
        QCOMPARE(form.commandState(), acts ? CommandState::Running : state);
    } else {
        // Exit shows itself by closing the window, so the window stays visible exactly when the
        // button must not act.
        QCOMPARE(form.isVisible(), !acts);
    }
    QCOMPARE(boxes.names(), QStringList());
}

void MainWindowTest::pictureLiesUnderTheToolbar()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The picture is 500 by 100, so its pixels run from (0, 0) to (499, 99). That makes (499, 99)
    // the last one inside, and (500, 50) and (450, 100) the first ones outside on their sides.
    QImage bitmap(500, 100, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("red.bmp"));
    QVERIFY(bitmap.save(path));
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;

    QVERIFY(surface(form)->loadPicture(path));
    QVERIFY(surface(form)->hasPicture());
    // grab() paints the surface together with its children, so the toolbar shows in the image
    // where it covers the picture. The points checked are widget coordinates, which match image
    // pixels at a device pixel ratio of 1.
    const QImage shown = surface(form)->grab().toImage();
    // Drawn at its own size from the origin; the toolbar covers its top rows.
    QCOMPARE(shown.pixelColor(450, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(499, 99), QColor(Qt::red));
    QVERIFY(shown.pixelColor(500, 50) != QColor(Qt::red));
    QVERIFY(shown.pixelColor(450, 100) != QColor(Qt::red));
    QVERIFY(shown.pixelColor(450, 16) != QColor(Qt::red));

    // Clearing must do both: forget the picture and stop painting it. The point that was red
    // before is looked at again.
    surface(form)->clearPicture();
    QVERIFY(!surface(form)->hasPicture());
    QVERIFY(surface(form)->grab().toImage().pixelColor(450, 50) != QColor(Qt::red));
    QVERIFY(!surface(form)->loadPicture(dir.filePath(QStringLiteral("missing.bmp"))));
}

void MainWindowTest::bareSurfaceClicks_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<bool>("showLabel");
    QTest::addColumn<bool>("click");
    // The question label covers x from 8 to 632 and y from 40 to 120, so (300, 80) lies on it and
    // (700, 300) beside it. A hidden control must not block a click; a shown one must.
    QTest::addRow("bare surface") << QPoint(700, 300) << false << true;
    QTest::addRow("where a hidden control lies") << QPoint(300, 80) << false << true;
    QTest::addRow("on the question text") << QPoint(300, 80) << true << false;
    QTest::addRow("on the toolbar past its buttons") << QPoint(700, 16) << false << false;
}

void MainWindowTest::bareSurfaceClicks()
{
    QFETCH(QPoint, where);
    QFETCH(bool, showLabel);
    QFETCH(bool, click);
    Window w;
    MainWindow &form = *w.form;
    // Set before the window is shown, so the label appears or stays hidden together with it.
    Label1(form)->setVisible(showLabel);
    QVERIFY(w.showActive());
    QSignalSpy clicked(surface(form), &QuestionSurface::clicked);

    // Gives the visible child at that point, or null on the bare surface and over hidden controls.
    // The click goes to that child in its own coordinates, as a real one would. Qt hands a press
    // the child ignores on to its parent, so the surface must still not report those.
    QWidget *target = surface(form)->childAt(where);
    QTest::mouseClick(target ? target : surface(form), Qt::LeftButton, {},
                      target ? target->mapFrom(surface(form), where) : where);
    QCOMPARE(clicked.count(), click ? 1 : 0);

    // The right button clicks nothing.
    QTest::mouseClick(surface(form), Qt::RightButton, {}, QPoint(700, 300));
    // The same total as before, not a new count: the right button added nothing.
    QCOMPARE(clicked.count(), click ? 1 : 0);
}

void MainWindowTest::bareSurfaceMoves()
{
    Window w;
    MainWindow &form = *w.form;
    QVERIFY(w.showActive());
    QSignalSpy moved(surface(form), &QuestionSurface::mouseMoved);

    // No button is held, so moves have to be reported without a press.
    QTest::mouseMove(surface(form), QPoint(500, 300));
    QTRY_COMPARE(moved.count(), 1);
    QCOMPARE(moved.last().at(0).toDouble(), 500.0);
    QCOMPARE(moved.last().at(1).toDouble(), 300.0);

    QTest::mouseMove(surface(form), QPoint(700, 16)); // over the toolbar
    QTest::mouseMove(surface(form), QPoint(510, 310));
    // Three moves were made but only two may be counted: the one over the toolbar is left out. The
    // last position must be that of the third move.
    QTRY_COMPARE(moved.count(), 2);
    QCOMPARE(moved.last().at(0).toDouble(), 510.0);
}

void MainWindowTest::pictures_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");
    const char *keys[] = { "new", "open", "save", "exit", "dq", "mcq", "lq", "run" };
    // Pictures are numbered from 1 while the array starts at 0, so the rows run from "1: new" to
    // "8: run". The keys follow the toolbar's order from left to right.
    for (int i = 0; i < 8; ++i)
        QTest::addRow("%d: %s", i + 1, keys[i]) << keys[i] << i + 1;
}

void MainWindowTest::pictures()
{
    QFETCH(QString, key);
    QFETCH(int, index);
    // Needed only for the toolbar's icons at the end, so it is never shown.
    Window w;
    const QImage picture = ImageList().picture(index).toImage();
    QCOMPARE(picture.size(), QSize(24, 21));
    QVERIFY(!picture.hasAlphaChannel()); // plain colour; grey is the mask
    // A QRgb holds alpha, red, green and blue in that order, so this is grey with full alpha. The
    // corner pixel belongs to the background.
    QCOMPARE(picture.pixel(0, 0), QRgb(0xffc0c0c0));
    // A drawing, not a blank: at least three colours besides the grey.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    }
    QVERIFY(colours.size() >= 3);

    // On the toolbar the grey is see-through and the drawing is not.
    const QImage shown = toolbarButton(*w.form, key)->icon().pixmap(QSize(24, 21)).toImage();
    // The icon must come back at the picture's own size, since the two are compared pixel by pixel
    // below.
    QCOMPARE(shown.size(), QSize(24, 21));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // The mask goes by colour alone: any pixel of exactly this grey must be see-through,
            // even inside the drawing, and any other shade must be fully opaque. No alpha between
            // 0 and 255 is accepted.
            const bool grey = picture.pixel(x, y) == 0xffc0c0c0;
            QCOMPARE(qAlpha(shown.pixel(x, y)), grey ? 0 : 255);
        }
    }
}

void MainWindowTest::closingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("File > Exit") << "menu";
    QTest::addRow("toolbar exit") << "toolbar";
    QTest::addRow("closed by the desktop") << "close";
}

void MainWindowTest::closingEndsTheProgram()
{
    QFETCH(QString, how);
    // Another window still open, as a stray dialog might be: it closes too.
    QWidget other;
    other.show();
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    w.state->append(Marker::Direct);
    w.state->setModified(false); // saved as it is: nothing asks about it
    BoxAnswerer boxes(nullptr, BoxAnswerer::RejectDialogs);

    // Runs only once exec() below has started its loop; asked earlier, there would be no loop for
    // the exit to end. The captured locals stay valid because exec() does not return before the
    // loop is over.
    QTimer::singleShot(0, &form, [&] { askToExit(form, how); });
    // The program's own event loop must end; a guard stops a hung test.
    QTimer guard;
    guard.setSingleShot(true);
    // Ends the loop with code 1 after 20 seconds, so a program that fails to quit makes the
    // comparison with 0 fail instead of blocking the whole run.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    QCOMPARE(QApplication::exec(), 0);
    guard.stop();

    // The end of the loop alone is not enough: both windows must have been closed, and with
    // nothing unsaved no question may have come up on the way.
    QVERIFY(!form.isVisible());
    QVERIFY(!other.isVisible());
    QCOMPARE(boxes.names(), QStringList());
}

void MainWindowTest::questionControls()
{
    Window w;
    QVERIFY(w.showActive());
    MainWindow &form = *w.form;
    // Places in client-area pixels (the toolbar lies over the top 32).
    QCOMPARE(Label1(form)->geometry(), QRect(8, 40, 625, 81));
    QCOMPARE(Label1(form)->text(), QStringLiteral("Label1"));
    QVERIFY(Label1(form)->wordWrap());
    QCOMPARE(Label1(form)->frameShape(), QFrame::Box);
    QCOMPARE(Label1(form)->lineWidth(), 1);
    QCOMPARE(Text2(form)->geometry(), QRect(8, 232, 625, 19));
    QCOMPARE(Command1(form)->geometry(), QRect(272, 408, 89, 33));
    QCOMPARE(Command1(form)->text(), QStringLiteral("OK"));
    // The options stand 16 pixels apart but are 17 high, so neighbours share one row; the last
    // starts at 136 + 16 * 11 = 312. The label boxes stand 24 apart and are 19 high, the last at
    // 32 + 24 * 11 = 296.
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Option1(form, i)->geometry(), QRect(168, 136 + 16 * i, 353, 17));
        QCOMPARE(Option1(form, i)->text(), QStringLiteral("Option1"));
        // Each option's id in the button group equals its index, so a checked id can serve
        // directly as an option number.
        QCOMPARE(surface(form)->Option1Group->button(i), Option1(form, i));
        QCOMPARE(Text1(form, i)->geometry(), QRect(8, 32 + 24 * i, 113, 19));
        QCOMPARE(Option1(form, i)->parentWidget(), surface(form));
        QCOMPARE(Text1(form, i)->parentWidget(), surface(form));
    }
    // Exclusive means that choosing one option clears the one chosen before.
    QVERIFY(surface(form)->Option1Group->exclusive());
    const LineShape first { 104, 352, 216, 432, false };
    QCOMPARE(Line1(form, 0).X1, first.X1);
    QCOMPARE(Line1(form, 0).Y1, first.Y1);
    QCOMPARE(Line1(form, 0).X2, first.X2);
    QCOMPARE(Line1(form, 0).Y2, first.Y2);
    // Both ends of the last line lie 56 pixels below those of the first: 352 + 56 = 408 and 432 +
    // 56 = 488. The f suffix gives QCOMPARE the type of the fields.
    QCOMPARE(Line1(form, 11).Y1, 408.0f);
    QCOMPARE(Line1(form, 11).Y2, 488.0f);

    // The surface sits right under the menu bar: its origin is the client
    // area's, and Text1(0) at top 32 lies just under the toolbar.
    QCOMPARE(surface(form)->geometry().top(), form.menuBar()->geometry().bottom() + 1);
    // QRect::bottom() is the last row inside the rectangle, 31 for a toolbar 32 high from 0, so
    // the next free row needs the + 1 and is 32.
    QCOMPARE(Text1(form, 0)->y(), Toolbar1(form)->geometry().bottom() + 1);
}

void MainWindowTest::questionTextKeepsOffTheRightBorder()
{
    // A question long enough to wrap must not run into the label's right
    // border: inside the frame it keeps the same gap on the right as on the
    // left. Lines of "i i i ..." shifted by a few letters end at every place
    // up to the right edge, so one of them would touch the border.
    Window w;
    QVERIFY(w.showActive());
    QLabel *label = Label1(*w.form);
    label->show();
    // For a framed label without a set indent, Qt keeps text half the width of an "x" away from
    // the frame. The same amount is asked for on the right.
    const int gap = label->fontMetrics().horizontalAdvance(u'x') / 2;
    const QColor background = label->palette().color(label->backgroundRole());
    // Collected over all eight shifts and used at the end to show that the text came near the
    // edge. With a gap of 4 in a label 625 wide, text may reach column 619 at most and must reach
    // at least 612; without that lower bound, a label that wrapped far too early would pass.
    int reach = 0; // the rightmost column any text reached
    for (int shift = 0; shift < 8; ++shift) {
        label->setText(QString(shift, u'i') + QStringLiteral(" i").repeated(120));
        const QImage image = label->grab().toImage();
        // Starts at 1 and stops one short of the far side, as does the loop over y, to leave out
        // the one-pixel frame.
        for (int x = 1; x < image.width() - 1; ++x) {
            for (int y = 1; y < image.height() - 1; ++y) {
                // Any difference from the background counts as text, including the faint edge
                // pixels of smoothed letters.
                if (image.pixelColor(x, y) == background)
                    continue;
                reach = std::max(reach, x);
                QVERIFY2(x < image.width() - 1 - gap,
                         qPrintable(QStringLiteral("text at column %1 of %2, shift %3")
                                        .arg(x)
                                        .arg(image.width())
                                        .arg(shift)));
            }
        }
    }
    // The lines did fill the label to near its right edge.
    QVERIFY(reach >= label->width() - 1 - gap - 8);
}

void MainWindowTest::tabOrder_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("focusedBefore"); // an option a run focused earlier, or -1
    QTest::addColumn<QStringList>("order");
    // The full Tab order: label boxes 0 to 9, the twelve options, label boxes 10 and 11, OK, then
    // the answer box. The other rows expect this same order with the hidden controls left out.
    QStringList all;
    for (int i = 0; i < 10; ++i)
        all << QStringLiteral("Text1_%1").arg(i);
    for (int i = 0; i < 12; ++i)
        all << QStringLiteral("Option1_%1").arg(i);
    all << "Text1_10"
        << "Text1_11"
        << "Command1"
        << "Text2";
    QTest::addRow("every control") << all << -1 << all;
    QTest::addRow("a direct question")
        << QStringList { "Command1", "Text2" } << -1 << QStringList { "Command1", "Text2" };
    // Listed out of order on purpose: the options are shown as 2, 0, 1 but must be visited as 0,
    // 1, 2, so the order of showing has no say.
    const QStringList choice { "Option1_2", "Option1_0", "Option1_1", "Command1" };
    const QStringList choiceOrder { "Option1_0", "Option1_1", "Option1_2", "Command1" };
    QTest::addRow("a choice question") << choice << -1 << choiceOrder;
    // Every shown option stays a Tab stop, whichever option had the focus in
    // an earlier question (also one now hidden).
    QTest::addRow("after option 1 had the focus") << choice << 1 << choiceOrder;
    QTest::addRow("after option 7 had the focus") << choice << 7 << choiceOrder;
    QTest::addRow("a labelling question")
        << QStringList { "Text1_11", "Text1_0", "Text1_3", "Command1" } << -1
        << QStringList { "Text1_0", "Text1_3", "Text1_11", "Command1" };
}

void MainWindowTest::tabOrder()
{
    QFETCH(QStringList, shown);
    QFETCH(int, focusedBefore);
    QFETCH(QStringList, order);
    Window w;
    MainWindow &form = *w.form;
    QVERIFY(w.showActive());
    // In an exclusive group Qt takes Tab focus from the other radio buttons once one of them has
    // had the focus. Clicking an option first brings that about, and hiding it afterwards leaves
    // the case where the one remaining stop could no longer be reached.
    if (focusedBefore >= 0) {
        // An earlier question: the taker clicked this option.
        QRadioButton *option = Option1(form, focusedBefore);
        option->show();
        clickBox(option);
        QTRY_COMPARE(QApplication::focusWidget(), option);
        QVERIFY(option->isChecked());
        option->hide();
    }
    for (const QString &name : shown)
        form.findChild<QWidget *>(name)->show();
    QWidget *first = form.findChild<QWidget *>(order.first());
    first->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), first);

    QStringList visited { order.first() };
    // Presses Tab as many times as there are shown controls, so the last press must wrap round.
    // For a direct question that is two presses, and the visited list reads Command1, Text2,
    // Command1.
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // Round the shown controls and back to the first.
    QCOMPARE(visited, order + QStringList { order.first() });
}

// Covers the three kinds of control that take a colour: options, the answer box and the label
// boxes.
void MainWindowTest::feedbackColoursShow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("option right") << "Option1_0" << Feedback::Right;
    QTest::addRow("option wrong") << "Option1_5" << Feedback::Wrong;
    QTest::addRow("answer box wrong") << "Text2" << Feedback::Wrong;
    QTest::addRow("label box right") << "Text1_2" << Feedback::Right;
    QTest::addRow("label box white") << "Text1_3" << Feedback::White;
}

void MainWindowTest::feedbackColoursShow()
{
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    Window w;
    auto *widget = w.form->findChild<QWidget *>(control);
    widget->show();
    QVERIFY(w.showActive());

    // An option shows the button face until marked.
    if (qobject_cast<QRadioButton *>(widget)) {
        QCOMPARE(Feedback::background(widget), Feedback::buttonFace());
        const QImage before = widget->grab().toImage();
        // Looks near the right end at half height: the option is far wider than its caption, so
        // only background lies there.
        QCOMPARE(before.pixelColor(before.width() - 3, before.height() / 2),
                 Feedback::buttonFace());
    }

    // Checked in two steps: the stored colour first, then a pixel of the painted widget, because a
    // style can ignore a colour that was set.
    Feedback::setBackground(widget, colour);
    QCOMPARE(Feedback::background(widget), colour);
    // Painted, not just stored: a spot away from the text takes the colour.
    const QImage painted = widget->grab().toImage();
    QCOMPARE(painted.pixelColor(painted.width() - 4, painted.height() / 2), colour);
}

// Each row gives the text and caret before typing, the keys, and the text and caret expected
// afterwards.
void MainWindowTest::answerBoxesKeepLowerCase_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretAfter");
    QTest::addRow("typed capitals") << "Text2"
                                    << "" << 0 << "PaRiS"
                                    << "paris" << 5;
    // Typing E at position 1 of "nw york" gives "new york" with the caret at 2. Writing the
    // lowered text back with setText() alone would throw the caret to the end, at 8.
    QTest::addRow("capital in the middle keeps the caret") << "Text2"
                                                           << "nw york" << 1 << "E"
                                                           << "new york" << 2;
    QTest::addRow("label box") << "Text1_4"
                               << "" << 0 << "STEM"
                               << "stem" << 4;
    // Lower-casing has to cover letters outside ASCII. The accented capital becomes one small
    // letter, so five keys still leave the caret at 5.
    QTest::addRow("accented capitals")
        << "Text1_0"
        << "" << 0 << QString::fromUtf8("ÉCOLE") << QString::fromUtf8("école") << 5;
}

void MainWindowTest::answerBoxesKeepLowerCase()
{
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, caretAfter);
    Window w;
    auto *edit = w.form->findChild<QLineEdit *>(box);
    edit->show();
    QVERIFY(w.showActive());
    edit->setText(start);
    edit->setFocus();
    // Comes after setText(), which moves the caret to the end of the text.
    edit->setCursorPosition(caret);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), caretAfter);

    // Text set by the program is lower-cased the same way.
    edit->setText(QString::fromUtf8("ÀB C"));
    // Set in one go and not typed, so the rule holds for every way text gets into the box; the
    // space is kept.
    QCOMPARE(edit->text(), QString::fromUtf8("àb c"));
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// a class with Q_OBJECT in a source file has its meta-object code compiled along with that file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
