#pragma once

// The main window and how a test passes through it.
//
// Classes
// - MainWindow (this header, gui/mainwindow/): the menus, the toolbar and
//   the three command states; the controls on which a run puts its
//   questions up. Its work is split by task: mainwindow.cpp (the window,
//   New, Exit), questionmaking.cpp (New Question), labelplacing.cpp (pinning
//   labels with the mouse), runview.cpp (the run as the engine says it),
//   filecommands.cpp (Open, Save, Save As), toolscommands.cpp (the Tools
//   menu, each command handed to its own window or layer),
//   accessibility.cpp (names for screen readers). Nothing outside this
//   folder includes this header.
// - Surface: the client area; paints the picture and the label lines and
//   reports clicks and pointer moves on its bare parts.
// - gui/widgets/: Feedback (the verdict's colours), keepLowerCase (answer
//   and label boxes), ImageList (toolbar pictures), Messages (every message
//   box, each with an object name), NoEscapeDialog (the dialogs' base:
//   Escape closes none of them).
// - gui/dialogs/, which never see this window or the test state and hand
//   back what they made: DirectQuestionDialog and ChoiceQuestionDialog a
//   Question, LabelDialog a path and its picture, SaveAsDialog the file it
//   had written through the writer it is given, LoadTestDialog the file it
//   read whole.
// - The Tools menu's helpers: QuestionsWindow (gui/editor/), ExchangeCommands
//   (gui/exchange/), PrintPreview (gui/print/), ResultsCommands with the
//   Review and Results windows (gui/results/).
// - In the core, with no window: TestState (the test and the fields the
//   windows share), TestRoom, appendQuestion and QuestionList (questions in
//   and out of the item list), RunEngine (the run), Summary (the summary's
//   sentence); in formats, TstFormat (test files).
//
// The design's names, kept as member and object names
//   Form1            this window            Form2..Form6  form2() .. form6()
//   filemenu         File                   newtest       File > New
//   Getone           File > Open            QSave         File > Save
//   saver            File > Save As         Imouddahere   File > Exit
//   Separator1       the line before Exit   Newquestonmenu  New Question
//   Askquestion      Direct Question        Multichoice   Multiple Choice
//   Labelling        Labelling              StartTest     Run Test
//   LabelDone        Finished Labelling     HaltTest      Stop Test
//   Toolbar1         the toolbar            ImageList1    its pictures
//   Label1           the question's text    Text2         the direct answer box
//   Command1         OK                     Option1[12]   the choices
//   Text1[12]        the label boxes        Line1[12]     the label lines
//   Timer1           the half-second pause  Form_Load, Form_Click,
//   Form_MouseMove   the window's own events
//   NextQuestion, EndTest, WaitABit, ShowDirect/ShowChoice/ShowLabels,
//   MarkDirect/MarkChoice/MarkLabels: the run's steps.
//
// How data flows
// - Making: a New Question command hands its dialog TestRoom::of(state)
//   (makeQuestion()); a dialog that ends accepted gives its Question to
//   addQuestion(), which appends QuestionList::recordSlots(question) to the
//   items and its marks to Possible, whole or not at all. Finished
//   Labelling makes its Question from the boxes and lines placed on this
//   window.
// - A run: Run Test starts the engine and ShowQuestion() puts up
//   engine().current(). OK hands the typed, chosen or labelled answer to
//   RunEngine::mark() and paints the Verdict; WaitABit() starts Timer1 (one
//   precise 500 ms tick) while the question's controls take no input; the
//   tick's pauseOver() takes the question down and goes on: NextQuestion()
//   (RunEngine::next()) or EndTest() with the summary of the engine's score.
//   Stop Test stops the engine at once, or at the tick when chosen during
//   the pause (the mark counts). The ended run goes to ResultsCommands,
//   which stores it in the results history and keeps it for Review.
// - A retry (the Review window's Retry Missed Questions): retryMissed()
//   makes a Retry::Run, a temporary test of the last run's missed questions
//   with a run engine of its own, and the run goes on exactly as above on
//   that engine (run()); EndTest() lets it go once its summary is closed.
//   The test itself is neither read nor written meanwhile.
// - Files: Open has LoadTestDialog read a file whole, then TstFormat::load()
//   puts it in place of the test; Save and Save As write the test with
//   TstFormat::writeFile(), through the one safe writer (core/safefile.h).

#include "core/question.h"
#include "core/runengine.h"
#include "core/safefile.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPixmap;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class QToolButton;
struct TestState;
class Surface;
class ImageList;
class DirectQuestionDialog;
class ChoiceQuestionDialog;
class SaveAsDialog;
class LabelDialog;
class LoadTestDialog;
class RecoveryFile;
class ResultsCommands;
struct Transcript;
namespace Retry {
class Run;
}

// A straight line of the main window, drawn by its surface.
struct LineShape
{
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Visible = false;
};

// The three settings of the menu bar and toolbar.
enum class CommandState { Editing, Running, Labelling };

// The main window: menus, toolbar, the question controls a run puts up, and
// the surface on which labels are pinned onto a picture.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(TestState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    TestState &state() { return m_state; }

    // --- controls (the form's names) ---
    QMenu *filemenu = nullptr;
    QAction *filemenuAction = nullptr;
    QAction *newtest = nullptr;
    QAction *Getone = nullptr;
    QAction *QSave = nullptr;
    QAction *saver = nullptr;
    QAction *Separator1 = nullptr;
    QAction *Imouddahere = nullptr;
    QMenu *Newquestonmenu = nullptr;
    QAction *NewquestonmenuAction = nullptr;
    QAction *Askquestion = nullptr;
    QAction *Multichoice = nullptr;
    QAction *Labelling = nullptr;
    QAction *StartTest = nullptr;
    QMenu *toolsMenu = nullptr; // "&Tools": shown in the editing state only
    QAction *toolsMenuAction = nullptr;
    QAction *openTest = nullptr; // Tools > Open Test...
    QMenu *recentTestsMenu = nullptr; // Tools > Recent Tests
    QAction *clearRecentTests = nullptr; // its Clear List
    QAction *editQuestions = nullptr; // Tools > Edit Questions
    QAction *importQuestions = nullptr; // Tools > Import...
    QAction *exportTest = nullptr; // Tools > Export...
    QAction *printTest = nullptr; // Tools > Print...
    QAction *reviewLastRun = nullptr; // Tools > Review Last Run...
    QAction *showResults = nullptr; // Tools > Results...
    QAction *showClassResults = nullptr; // Tools > Class Results...
    QAction *settingsItem = nullptr; // Tools > Settings...
    QAction *aboutQuizmo = nullptr; // Tools > About Quizmo
    QAction *aboutQt = nullptr; // Tools > About Qt
    QAction *LabelDone = nullptr;
    QAction *HaltTest = nullptr;

    QToolBar *Toolbar1 = nullptr;
    ImageList *ImageList1 = nullptr;

    Surface *surface = nullptr; // the client area under the menu bar
    QLabel *Label1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QPushButton *Command1 = nullptr;
    std::array<QRadioButton *, 12> Option1 {};
    QButtonGroup *Option1Group = nullptr;
    std::array<QLineEdit *, 12> Text1 {};
    std::array<LineShape, 12> Line1 {};
    QTimer *Timer1 = nullptr;

    // The toolbar button with the given key ("new", "open", ... "run").
    QToolButton *toolbarButton(const QString &key) const;

    // --- command states: the one place that shows and hides the top-level
    // menu items and enables the toolbar ---
    void setCommandState(CommandState state);
    CommandState commandState() const { return m_commandState; }

    // --- background picture and lines, painted by the surface ---
    // Loads the picture named by `path` as the background; an empty path
    // clears it. Returns false when the file holds no loadable picture.
    bool loadPicture(const QString &path);
    void clearPicture();
    bool hasPicture() const;
    void updateLines(); // repaint after Line1 changed

    // --- the run (runview.cpp) ---
    // The run under way (or the last one), as its engine walks it: the
    // test's, or during a retry the retry's.
    const RunEngine &engine() const;
    // A retry of missed questions is under way.
    bool retrying() const { return m_retry != nullptr; }
    // Asks the engine for the next question and puts it up, or ends the run.
    void NextQuestion();
    // Back to editing, with the summary.
    void EndTest();
    // Starts the half-second pause that shows a verdict; the run goes on
    // when Timer1 ticks.
    void WaitABit();
    // The pause is on: the verdict shows, the question's controls and OK
    // take no input.
    bool isPausing() const { return m_pausing; }

    // --- the dialogs, created on first use and kept for the program's life ---
    DirectQuestionDialog *form2();
    ChoiceQuestionDialog *form3();
    SaveAsDialog *form4();
    LabelDialog *form5();
    LoadTestDialog *form6();

    // Shows `dialog` modal over this window and makes this window active
    // again once it closes, so that keys come here at once. Returns the
    // dialog's result (QDialog::Accepted or Rejected).
    int showModal(QDialog *dialog);

    // --- making questions (questionmaking.cpp, labelplacing.cpp) ---
    // Appends `question`'s record to the test and adds its marks to
    // Possible. A question the test has no room for is refused with a
    // message ("testFull") and nothing changes; returns whether it was added.
    bool addQuestion(const Question &question);
    // Opens the making dialog of `kind` (direct or multiple choice), told the
    // room the test has left; the question made, or nothing when cancelled.
    std::optional<Question> makeQuestion(QuestionKind kind);
    // Enters the labelling state over `picture` (null: none), whose path as
    // typed is `path`.
    void startLabelling(const QString &path, const QPixmap &picture);

    // --- command handlers (menu Click events) ---
    void newtest_Click();
    void Getone_Click(); // filecommands.cpp
    void QSave_Click(); // filecommands.cpp
    void saver_Click(); // filecommands.cpp
    // Writes the test to `filePath`; on failure a message box over `parent`
    // says why and nothing has changed.
    bool writeTestFile(const QString &filePath, QWidget *parent);
    // Reads the test file `filePath` into the test in memory and shows its
    // title in the caption; on failure a message box over `parent` says why
    // and nothing has changed.
    bool readTestFile(const QString &filePath, QWidget *parent);
    // At start-up: offers the unsaved work an earlier run left in the
    // recovery file ("Restore it?"), and from then on keeps this run's.
    // True when the work was restored.
    bool offerRecovery();
    // Writes unsaved work to the recovery file now (the program is about to
    // be ended by a signal or by the desktop).
    void keepUnsavedWork();
    // Opens the test at `path` as the command line does: its folder becomes
    // the current directory (so Load Test and Save As work there), then the
    // file is read as Load Test reads it; on failure a message over this
    // window and the test as it was. Asks nothing about unsaved changes:
    // callers do that first (maybeSave()).
    bool openTestAt(const QString &path);
    // Caption "Quizmo - " and the title of FilePath.
    void showFileCaption();
    // Before New, Open, Exit or closing the window: with changes not saved,
    // asks "Save changes to the test?" (Save, Discard, Cancel). True when
    // the command may go on: nothing to save, Discard, or a good save.
    bool maybeSave();
    void Imouddahere_Click();
    void Askquestion_Click();
    void Multichoice_Click();
    void Labelling_Click();
    void StartTest_Click();
    // Retry Missed Questions: runs the questions of the last run that were
    // not fully right, in the order they were asked, from a temporary copy;
    // the test in memory and its file are not touched. Nothing happens
    // without such a run (see hasLastRun()) or a missed question.
    void retryMissed(); // runview.cpp
    void HaltTest_Click();
    void LabelDone_Click(); // labelplacing.cpp
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);

    // --- the Tools menu (toolscommands.cpp) ---
    // A test from any folder, through a file dialog that starts in the
    // folder last used; as the command line opens it.
    void openTest_Click();
    // A test of Recent Tests; one that is gone is taken off the list.
    void openRecentTest(const QString &filePath);
    void aboutQuizmo_Click();
    void editQuestions_Click();
    void importQuestions_Click();
    void exportTest_Click();
    void printTest_Click();
    void reviewLastRun_Click();
    void showResults_Click();
    void showClassResults_Click();
    void settings_Click();
    // A run has ended and its summary is closed: the run goes into the
    // results history (a message, once, when it cannot), and Review Last
    // Run... offers it until the test changes. A retry of missed questions
    // is kept as one, under the test it came from.
    void runEnded(const Transcript &transcript, bool retry = false);
    // The test changed (New, Open): there is no last run to review.
    void forgetLastRun();
    // Whether Review Last Run... has a run to show (the test unchanged since).
    bool hasLastRun() const;

    // --- the bare surface's events (label placing, labelplacing.cpp) ---
    void Form_MouseMove(double x, double y);
    void Form_Click();

protected:
    // A .tst file dropped on the window in the editing state is opened.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    // Which commands this desk offers: all, or on a pupil's desk only those
    // for taking tests.
    void offerDeskCommands();
    void buildQuestionControls();
    // Names for screen readers where a control shows no text of its own
    // (accessibility.cpp).
    void nameControls();
    void Form_Load();
    bool isPauseInput(QObject *watched, QEvent *event) const;

    // --- the run (runview.cpp): each kind's question put up, its verdict
    // painted, and the question taken down after the pause ---
    RunEngine &run(); // the run under way: m_engine, or the retry's
    void startRun(); // Run Test, or a retry: the first question up
    void ShowQuestion(); // the engine's current question
    void pauseOver(); // Timer1's tick
    void ShowDirect(const RunEngine::Shown &shown);
    void MarkDirect();
    void TakeDownDirect();
    void ShowChoice(const RunEngine::Shown &shown);
    void MarkChoice();
    void TakeDownChoice();
    // False when the picture cannot be loaded.
    bool ShowLabels(const RunEngine::Shown &shown);
    void MarkLabels();
    void TakeDownLabels();
    // Unselects the first `count` options, gives them back the button-face
    // colour and hides them.
    void clearOptions(int count);

    TestState &m_state;
    CommandState m_commandState = CommandState::Editing;

    RunEngine m_engine; // runs of the test
    std::unique_ptr<Retry::Run> m_retry; // during a retry only
    bool m_pausing = false;
    bool m_stopRequested = false; // Stop Test chosen during the pause

    // The results history, the last run and the Results window.
    std::unique_ptr<ResultsCommands> m_results;

    // The test's file as it was on disk when it was last read or written
    // here, to tell a save that would overwrite someone else's changes.
    void rememberDisk();
    // Whether the test may be written to `filePath` as it stands on disk:
    // asks before replacing another test, or the test's own file changed
    // on disk since. Sets m_saveAsInstead when the answer was Save As...
    bool mayWrite(const QString &filePath, QWidget *parent);
    // The test's file has just been read or written: it heads Recent Tests.
    void testFileUsed();
    void fillRecentTests();
    SafeFile::Stamp m_diskStamp;
    RecoveryFile *m_recovery = nullptr; // from offerRecovery() on
    bool m_saveAsInstead = false;

    QPointer<DirectQuestionDialog> m_form2;
    QPointer<ChoiceQuestionDialog> m_form3;
    QPointer<SaveAsDialog> m_form4;
    QPointer<LabelDialog> m_form5;
    QPointer<LoadTestDialog> m_form6;
};
