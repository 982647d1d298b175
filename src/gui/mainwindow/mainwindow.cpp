#include "gui/mainwindow/mainwindow.h"

#include "core/labelrecord.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "gui/mainwindow/labelplacer.h"
#include "gui/mainwindow/lessondesk.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/mainwindow/recovery.h"
#include "gui/mainwindow/runview.h"
#include "gui/results/resultscommands.h"
#include "gui/widgets/imagelist.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
const char *const NewTestCaption = QT_TRANSLATE_NOOP("MainWindow", "Quizmo - New Test");
} // namespace

MainWindow::MainWindow(TestState &state, QWidget *parent)
    : QMainWindow(parent,
                  // No control box: a title but no system menu and no
                  // minimise, maximise or close button. The frame stays sizable.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_results(std::make_unique<ResultsCommands>(this))
{
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    m_surface = new QuestionSurface(this);
    setCentralWidget(m_surface);
    m_runView = new RunView(m_state, *m_surface, *m_results, *this);
    m_placer = new LabelPlacer(m_state, *m_surface, *this);
    // Lessons handed out to this desk's class, offered while editing.
    m_lessonDesk = std::make_unique<LessonDesk>(m_state, *m_runView, *m_results, *this, [this] {
        return m_commandState == CommandState::Editing;
    });
    // The window follows the run: its commands while it goes, back to
    // editing when it ends, before its summary.
    connect(m_runView, &RunView::started, this, [this] { setCommandState(CommandState::Running); });
    connect(m_runView, &RunView::ended, this, [this] { setCommandState(CommandState::Editing); });
    // A run stored, or the test changed: Review Last Run... follows.
    connect(m_results.get(), &ResultsCommands::lastRunChanged, this,
            [this] { reviewLastRun->setVisible(hasLastRun()); });

    buildMenus();
    buildToolbar();
    offerDeskCommands();
    nameToolbar();

    // The client area when not maximised: 446 x 276 pixels under the menu bar.
    resize(446, 276 + menuBar()->sizeHint().height());
    // The window opens maximised however it is shown; the size above is the
    // one it takes when the user restores it.
    setWindowState(Qt::WindowMaximized);
    Form_Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->installEventFilter(this);

    auto item = [this](QMenu *menu, const char *name, const QString &caption,
                       void (MainWindow::*slot)()) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    filemenu = bar->addMenu(tr("&File"));
    filemenu->setObjectName(QStringLiteral("filemenu"));
    filemenuAction = filemenu->menuAction();
    filemenuAction->setObjectName(QStringLiteral("filemenu"));
    newtest = item(filemenu, "newtest", tr("&New"), &MainWindow::newtest_Click);
    Getone = item(filemenu, "Getone", tr("&Open"), &MainWindow::Getone_Click);
    QSave = item(filemenu, "QSave", tr("&Save"), &MainWindow::QSave_Click);
    saver = item(filemenu, "saver", tr("Save &As"), &MainWindow::saver_Click);
    Separator1 = filemenu->addSeparator();
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Imouddahere = item(filemenu, "Imouddahere", tr("E&xit"), &MainWindow::Imouddahere_Click);

    Newquestonmenu = bar->addMenu(tr("&New Question"));
    Newquestonmenu->setObjectName(QStringLiteral("Newquestonmenu"));
    NewquestonmenuAction = Newquestonmenu->menuAction();
    NewquestonmenuAction->setObjectName(QStringLiteral("Newquestonmenu"));
    Askquestion = item(Newquestonmenu, "Askquestion", tr("&Direct Question"),
                       &MainWindow::Askquestion_Click);
    Multichoice = item(Newquestonmenu, "Multichoice", tr("&Multiple Choice"),
                       &MainWindow::Multichoice_Click);
    Labelling = item(Newquestonmenu, "Labelling", tr("&Labelling"), &MainWindow::Labelling_Click);

    auto topItem
        = [this, bar](const char *name, const QString &caption, void (MainWindow::*slot)()) {
              QAction *action = bar->addAction(caption);
              action->setObjectName(QLatin1String(name));
              connect(action, &QAction::triggered, this, slot);
              return action;
          };
    StartTest = topItem("StartTest", tr("&Run Test"), &MainWindow::StartTest_Click);
    // Commands beyond the classic menus (editing, sharing, printing, results)
    // all live here, so the classic menu bar stays as teachers know it.
    toolsMenu = bar->addMenu(tr("&Tools"));
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    toolsMenuAction = toolsMenu->menuAction();
    toolsMenuAction->setObjectName(QStringLiteral("toolsMenu"));
    openTest = item(toolsMenu, "openTest", tr("&Open Test..."), &MainWindow::openTest_Click);
    recentTestsMenu = toolsMenu->addMenu(tr("Rece&nt Tests"));
    recentTestsMenu->setObjectName(QStringLiteral("recentTestsMenu"));
    recentTestsMenu->menuAction()->setObjectName(QStringLiteral("recentTestsMenu"));
    connect(recentTestsMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentTests);
    fillRecentTests();
    editQuestions = item(toolsMenu, "editQuestions", tr("&Edit Questions..."),
                         &MainWindow::editQuestions_Click);
    importQuestions
        = item(toolsMenu, "importQuestions", tr("&Import..."), &MainWindow::importQuestions_Click);
    exportTest = item(toolsMenu, "exportTest", tr("E&xport..."), &MainWindow::exportTest_Click);
    printTest = item(toolsMenu, "printTest", tr("&Print..."), &MainWindow::printTest_Click);
    printTest->setShortcut(QKeySequence::Print);
    handOutTest
        = item(toolsMenu, "handOutTest", tr("&Hand Out Test..."), &MainWindow::handOutTest_Click);
    lessonsItem = item(toolsMenu, "lessons", tr("&Lessons..."), &MainWindow::lessons_Click);
    reviewLastRun = item(toolsMenu, "reviewLastRun", tr("&Review Last Run..."),
                         &MainWindow::reviewLastRun_Click);
    reviewLastRun->setVisible(false);
    showResults = item(toolsMenu, "showResults", tr("Re&sults..."), &MainWindow::showResults_Click);
    showClassResults = item(toolsMenu, "showClassResults", tr("&Class Results..."),
                            &MainWindow::showClassResults_Click);
    joinLesson
        = item(toolsMenu, "joinLesson", tr("&Join Lesson..."), &MainWindow::joinLesson_Click);
    settingsItem = item(toolsMenu, "settings", tr("Se&ttings..."), &MainWindow::settings_Click);
    aboutQuizmo
        = item(toolsMenu, "aboutQuizmo", tr("&About Quizmo"), &MainWindow::aboutQuizmo_Click);
    aboutQt = toolsMenu->addAction(tr("About &Qt"));
    aboutQt->setObjectName(QStringLiteral("aboutQt"));
    connect(aboutQt, &QAction::triggered, this, [this] { QMessageBox::aboutQt(this); });
    // An edit or an import since the run shows when the menu opens.
    connect(toolsMenu, &QMenu::aboutToShow, this,
            [this] { reviewLastRun->setVisible(hasLastRun()); });
    LabelDone = topItem("LabelDone", tr("Finished &Labelling"), &MainWindow::LabelDone_Click);
    HaltTest = topItem("HaltTest", tr("&Stop Test"), &MainWindow::HaltTest_Click);
    HaltTest->setVisible(false);
}

void MainWindow::buildToolbar()
{
    ImageList1 = new ImageList(this);
    Toolbar1 = new QToolBar(m_surface);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(ImageList::PictureSize);
    m_surface->setTopBar(Toolbar1);
    // An opaque bar: a background picture starts at the client area's origin
    // and its top rows lie under the toolbar.
    Toolbar1->setAutoFillBackground(true);

    struct Button
    {
        const char *key;
        int picture; // 0: a separator
    };
    static const Button buttons[] = {
        { "new", 1 }, { "open", 2 }, { "save", 3 }, { "exit", 4 },  { nullptr, 0 },
        { "dq", 5 },  { "mcq", 6 },  { "lq", 7 },   { nullptr, 0 }, { "run", 8 },
    };
    for (const Button &button : buttons) {
        if (!button.key) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QLatin1String(button.key);
        QAction *action = Toolbar1->addAction(ImageList1->icon(button.picture), QString());
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(QString()); // no caption, no tooltip
        Toolbar1->widgetForAction(action)->setObjectName(key);
        connect(action, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
}

void MainWindow::offerDeskCommands()
{
    // A pupil's desk (the setting "pupilDesk", which the school locks in its
    // settings file) offers what taking tests needs: Run Test, Open and
    // Exit, Open Test..., Recent Tests, Review Last Run... (without the
    // right answers), Results... (the pupil's own runs) and About. The
    // teacher's commands are taken out of the menus and the toolbar, not
    // greyed, and disabled so that no shortcut reaches them; a menu left
    // with nothing in it (New Question) leaves the menu bar. The menus and
    // the command states are otherwise those of every desk.
    if (!Settings::pupilDesk())
        return;
    for (QAction *action : { newtest, QSave, saver, Askquestion, Multichoice, Labelling,
                             editQuestions, importQuestions, exportTest, printTest, handOutTest,
                             lessonsItem, showClassResults, settingsItem }) {
        action->setEnabled(false);
        for (QObject *holder : action->associatedObjects()) {
            if (auto *widget = qobject_cast<QWidget *>(holder))
                widget->removeAction(action);
        }
    }
    NewquestonmenuAction->setVisible(false);
    const QStringList teachers
        = { QStringLiteral("new"), QStringLiteral("save"), QStringLiteral("dq"),
            QStringLiteral("mcq"), QStringLiteral("lq") };
    bool afterSeparator = true;
    for (QAction *action : Toolbar1->actions()) {
        // One separator is left between what stays: Open and Exit, then Run.
        if (teachers.contains(action->data().toString())
            || (action->isSeparator() && afterSeparator)) {
            Toolbar1->removeAction(action);
            action->setEnabled(false);
            continue;
        }
        afterSeparator = action->isSeparator();
    }
}

QToolButton *MainWindow::toolbarButton(const QString &key) const
{
    for (QAction *action : Toolbar1->actions()) {
        if (action->data().toString() == key)
            return qobject_cast<QToolButton *>(Toolbar1->widgetForAction(action));
    }
    return nullptr;
}

void MainWindow::setCommandState(CommandState state)
{
    m_commandState = state;
    const bool editing = state == CommandState::Editing;
    filemenuAction->setVisible(editing);
    // Offered while editing, unless the desk offers none of its commands.
    NewquestonmenuAction->setVisible(editing && !Newquestonmenu->isEmpty());
    StartTest->setVisible(editing);
    // Offered while editing, once it holds a command (its items are added
    // while the window is built).
    toolsMenuAction->setVisible(editing && !toolsMenu->isEmpty());
    LabelDone->setVisible(state == CommandState::Labelling);
    HaltTest->setVisible(state == CommandState::Running);
    Toolbar1->setEnabled(state != CommandState::Running);
}

int MainWindow::showModal(QDialog *dialog)
{
    const int result = dialog->exec();
    // Back to this window at once, so the next key press lands here.
    activateWindow();
    raise();
    return result;
}

void MainWindow::Form_Load()
{
    // The state's steps and hiding Finished Labelling touch nothing in common,
    // so the window's step can follow the state's.
    m_state.startUp();
    m_placer->reset();
    LabelDone->setVisible(false);
    toolsMenuAction->setVisible(!toolsMenu->isEmpty());
    setWindowTitle(tr(NewTestCaption));
    m_commandState = CommandState::Editing;
}

void MainWindow::newtest_Click()
{
    if (!maybeSave())
        return;
    m_state.newTest();
    m_placer->reset();
    rememberDisk();
    setWindowTitle(tr(NewTestCaption));
    LabelDone->setVisible(false);
    forgetLastRun();
}

void MainWindow::StartTest_Click()
{
    m_runView->runTest();
}

void MainWindow::HaltTest_Click()
{
    m_runView->HaltTest_Click();
}

void MainWindow::LabelDone_Click()
{
    if (const std::optional<Question> question = m_placer->finish()) {
        addQuestion(*question); // fits: the placer checked the room
        setCommandState(CommandState::Editing);
    }
}

void MainWindow::sessionEnding()
{
    keepUnsavedWork();
    // Nobody may be there to read a message: trouble storing the run is
    // only logged.
    m_runView->endNow(false);
}

void MainWindow::nameToolbar()
{
    Toolbar1->setAccessibleName(tr("Toolbar"));
    // The toolbar's buttons are pictures only: each is named as its command
    // on the menu bar.
    const struct
    {
        const char *key;
        const char *name;
    } buttons[] = {
        { "new", QT_TR_NOOP("New") },
        { "open", QT_TR_NOOP("Open") },
        { "save", QT_TR_NOOP("Save") },
        { "exit", QT_TR_NOOP("Exit") },
        { "dq", QT_TR_NOOP("Direct Question") },
        { "mcq", QT_TR_NOOP("Multiple Choice") },
        { "lq", QT_TR_NOOP("Labelling") },
        { "run", QT_TR_NOOP("Run Test") },
    };
    for (const auto &button : buttons) {
        if (QToolButton *widget = toolbarButton(QLatin1String(button.key)))
            widget->setAccessibleName(tr(button.name));
    }
}

void MainWindow::Imouddahere_Click()
{
    close();
}

namespace {
// The one local .tst file a drag carries, or "" when it carries anything else.
QString droppedTest(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = urls.constFirst().toLocalFile();
    return path.endsWith(QStringLiteral(".tst"), Qt::CaseInsensitive) ? path : QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Other files are refused without a word, as desktop programs do.
    if (m_commandState == CommandState::Editing && !droppedTest(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedTest(event->mimeData());
    if (m_commandState != CommandState::Editing || path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has finished: the questions below are modal.
    QTimer::singleShot(0, this, [this, path] {
        if (m_commandState == CommandState::Editing && maybeSave())
            openTestAt(path);
    });
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // However the window is closed, the program ends with it, once changes
    // not saved have been saved or let go.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // The window's close box or the desktop's logout during a run: the run
    // ends as stopped and is kept in the results history before the program
    // goes. (File > Exit is not offered during a run.)
    m_runView->endNow(true);
    // Saved or let go: nothing is left to recover at the next start.
    if (m_recovery)
        m_recovery->discard();
    event->accept();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

void MainWindow::Toolbar1_ButtonClick(const QString &key)
{
    // A button does its menu command only while that command is on the menu
    // bar; in the labelling state, where the toolbar stays enabled, none is.
    const bool fileOffered = filemenuAction->isVisible();
    const bool questionsOffered = NewquestonmenuAction->isVisible();
    if (key == u"new" && fileOffered)
        newtest_Click();
    else if (key == u"open" && fileOffered)
        Getone_Click();
    else if (key == u"save" && fileOffered)
        QSave_Click();
    else if (key == u"exit" && fileOffered)
        Imouddahere_Click();
    else if (key == u"dq" && questionsOffered)
        Askquestion_Click();
    else if (key == u"mcq" && questionsOffered)
        Multichoice_Click();
    else if (key == u"lq" && questionsOffered)
        Labelling_Click();
    else if (key == u"run" && StartTest->isVisible())
        StartTest_Click();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Command1 is the window's default button: Enter presses it while it is
    // shown, whichever control has the focus (the controls pass Enter on).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_surface->pressOk())
        return;
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar() && event->type() == QEvent::Shortcut) {
        // Depending on the Qt version, the menu bar can fire a hidden item's
        // Alt access key; a command that is not offered must not answer it.
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        for (QAction *action : menuBar()->actions()) {
            if (!action->isVisible() && QKeySequence::mnemonic(action->text()) == key)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
