#include "gui/mainwindow/mainwindow.h"
#include "core/labelrecord.h"

#include "core/retry.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "core/transcript.h"
#include "gui/mainwindow/recovery.h"
#include "gui/mainwindow/surface.h"
#include "gui/results/resultscommands.h"
#include "gui/widgets/feedback.h"
#include "gui/widgets/imagelist.h"
#include "gui/widgets/keeplowercase.h"
#include "print/picturefile.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
const char *const NewTestCaption = QT_TRANSLATE_NOOP("MainWindow", "Quizmo - New Test");

// Every shown option is a stop of its own in the Tab order. Qt makes an
// exclusive group a single stop by taking Tab focus away from all but the
// option that last had the focus; when a later question hid that option, the
// shown ones could no longer be reached with Tab at all.
class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QRadioButton::focusInEvent(event);
        if (QButtonGroup *options = group()) {
            for (QAbstractButton *option : options->buttons())
                option->setFocusPolicy(Qt::StrongFocus);
        }
    }
};
} // namespace

bool MainWindow::isPauseInput(QObject *watched, QEvent *event) const
{
    // While a marking step pauses, the question's controls and the OK button
    // take no input: a second OK would mark the same question again. The menu
    // bar stays live so that Stop Test can be chosen; it acts once the marking
    // step has finished.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != this)
        return false;
    QMenuBar *bar = menuBar();
    if (widget == bar || bar->isAncestorOf(widget))
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // Alt and its access keys reach the menu bar through the window.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::AltModifier || key->key() == Qt::Key_Alt)
            return false;
    }
    return true;
}

MainWindow::MainWindow(TestState &state, QWidget *parent)
    : QMainWindow(parent,
                  // No control box: a title but no system menu and no
                  // minimise, maximise or close button. The frame stays sizable.
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_engine(state),
      m_results(std::make_unique<ResultsCommands>(this))
{
    setObjectName(QStringLiteral("Form1"));
    setAcceptDrops(true);
    surface = new Surface(this);
    setCentralWidget(surface);
    connect(surface, &Surface::clicked, this, &MainWindow::Form_Click);
    connect(surface, &Surface::mouseMoved, this, &MainWindow::Form_MouseMove);

    buildMenus();
    buildToolbar();
    offerDeskCommands();
    buildQuestionControls();
    nameControls();

    // The pause that shows a verdict: one tick, 500 ms after OK. A precise
    // timer never fires early, so the pause lasts the full half second.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { m_state.TimerUp = true; });
    // Queued: whatever else watches the tick still sees the verdict's
    // colours before the question is taken down.
    connect(Timer1, &QTimer::timeout, this, &MainWindow::pauseOver, Qt::QueuedConnection);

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
    reviewLastRun = item(toolsMenu, "reviewLastRun", tr("&Review Last Run..."),
                         &MainWindow::reviewLastRun_Click);
    reviewLastRun->setVisible(false);
    showResults = item(toolsMenu, "showResults", tr("Re&sults..."), &MainWindow::showResults_Click);
    showClassResults = item(toolsMenu, "showClassResults", tr("&Class Results..."),
                            &MainWindow::showClassResults_Click);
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
    Toolbar1 = new QToolBar(surface);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(ImageList::PictureSize);
    Toolbar1->setGeometry(0, 0, surface->width(), LabelRecord::ToolbarRows);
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
    for (QAction *action :
         { newtest, QSave, saver, Askquestion, Multichoice, Labelling, editQuestions,
           importQuestions, exportTest, printTest, showClassResults, settingsItem }) {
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

void MainWindow::buildQuestionControls()
{
    // Places are pixels in the client area; the toolbar covers its top 32.
    //: The design's placeholder caption of the question area, never seen in a
    //: run (each question replaces it): keep it as it is.
    Label1 = new QLabel(tr("Label1"), surface);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 40, 625, 81);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAutoFillBackground(true); // opaque, like the other controls
    // Inside its frame a label keeps a small gap before the text on the left
    // and the top only; a long question would wrap right into the right
    // border. The same gap as a margin all round keeps it off every side.
    Label1->setMargin(Label1->fontMetrics().horizontalAdvance(u'x') / 2);

    Text2 = new QLineEdit(surface);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(8, 232, 625, 19);
    keepLowerCase(Text2);

    Command1 = new QPushButton(tr("OK"), surface);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(272, 408, 89, 33);
    // Enter presses it from anywhere in the window (see keyPressEvent); the
    // button itself must not also act on Enter when it has the focus. (Not
    // made a QPushButton default either: that takes Enter even hidden.)
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &MainWindow::Command1_Click);

    Option1Group = new QButtonGroup(this);
    Option1Group->setExclusive(true);
    for (int i = 0; i < 12; ++i) {
        //: The design's placeholder caption of a choice, never seen in a run
        //: (each choice replaces it): keep it as it is.
        QRadioButton *option = new OptionButton(tr("Option1"), surface);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setGeometry(168, 136 + 16 * i, 353, 17);
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Button);
        Option1Group->addButton(option, i);
        Option1[i] = option;

        QLineEdit *box = new QLineEdit(surface);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setGeometry(8, LabelRecord::ToolbarRows + 24 * i, LabelRecord::BoxWidth,
                         LabelRecord::BoxHeight);
        keepLowerCase(box);
        Text1[i] = box;

        Line1[i] = i == 0 ? LineShape { 104, 352, 216, 432, false }
                          : LineShape { 104, float(320 + 8 * i), 216, float(400 + 8 * i), false };
    }

    for (QWidget *control : std::initializer_list<QWidget *> { Label1, Text2, Command1 })
        control->hide();
    for (int i = 0; i < 12; ++i) {
        Option1[i]->hide();
        Text1[i]->hide();
    }

    // Tab order: Text1(0..9), Option1(0..11), Text1(10), Text1(11), Command1, Text2.
    QList<QWidget *> order;
    for (int i = 0; i < 10; ++i)
        order << Text1[i];
    for (int i = 0; i < 12; ++i)
        order << Option1[i];
    order << Text1[10] << Text1[11] << Command1 << Text2;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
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

bool MainWindow::loadPicture(const QString &path)
{
    if (path.isEmpty()) {
        clearPicture();
        return true;
    }
    // Through the safe reader: a picture path naming a FIFO or a device
    // neither hangs the run nor reads without end.
    QString problem;
    const QImage picture = PictureFile::load(path, &problem);
    if (picture.isNull())
        return false;
    surface->setPicture(QPixmap::fromImage(picture));
    return true;
}

void MainWindow::clearPicture()
{
    surface->setPicture(QPixmap());
}

bool MainWindow::hasPicture() const
{
    return !surface->picture().isNull();
}

void MainWindow::updateLines()
{
    surface->update();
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
    rememberDisk();
    setWindowTitle(tr(NewTestCaption));
    LabelDone->setVisible(false);
    forgetLastRun();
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
    if (m_commandState == CommandState::Running) {
        run().stop();
        m_results->runEnded(run().transcript(), m_state, m_retry != nullptr);
    }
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
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Command1->isVisible()
        && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_pausing && isPauseInput(watched, event))
        return true;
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
