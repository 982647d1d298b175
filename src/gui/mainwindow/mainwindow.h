#pragma once

// The main window and how a test passes through it.
//
// Classes
// - MainWindow (this header, gui/mainwindow/): the menus, the toolbar, the
//   three command states, files and the Tools menu. It follows its three
//   parts, each an object of its own, and holds no question of its own:
//   - QuestionSurface (questionsurface.h): the client area, with the
//     design's question controls at their places and the picture and label
//     lines it paints;
//   - RunView (runview.h): the run on the surface, its pause and Stop Test,
//     and the one way a run ends; it says when a run starts and ends, and
//     the window's command state follows;
//   - LabelPlacer (labelplacer.h): pinning labels on the picture with the
//     mouse, until Finished Labelling.
//   The window's own work is split by task: mainwindow.cpp (the window,
//   New, Exit, closing), questionmaking.cpp (New Question),
//   filecommands.cpp (Open, Save, Save As), toolscommands.cpp (the Tools
//   menu, each command handed to its own window or layer). Nothing outside
//   this folder includes this header; tests find the controls by their
//   object names.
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
//   Review and Results windows (gui/results/), LessonCommands with the
//   Lesson window (gui/lessons/).
// - In the core, with no window: TestState (the test and the run's fields),
//   TestRoom, appendQuestion and QuestionList (questions in and out of the
//   item list), RunEngine (the run) with its AnswerMarker (the verdicts),
//   Summary (the summary's sentence); in formats, TstFormat (test files).
//
// The design's names, kept as member and object names (the question
// controls' are listed in questionsurface.h)
//   Form1            this window            Form2..Form6  form2() .. form6()
//   filemenu         File                   newtest       File > New
//   Getone           File > Open            QSave         File > Save
//   saver            File > Save As         Imouddahere   File > Exit
//   Separator1       the line before Exit   Newquestonmenu  New Question
//   Askquestion      Direct Question        Multichoice   Multiple Choice
//   Labelling        Labelling              StartTest     Run Test
//   LabelDone        Finished Labelling     HaltTest      Stop Test
//   Toolbar1         the toolbar            ImageList1    its pictures
//   Form_Load        the window's start
//
// How data flows
// - Making: a New Question command hands its dialog TestRoom::of(state)
//   (makeQuestion()); a dialog that ends accepted gives its Question to
//   addQuestion(), which appends QuestionList::recordSlots(question) to the
//   items and its marks to Possible, whole or not at all. Finished
//   Labelling has the label placer make its Question from the boxes and
//   lines placed on the surface.
// - A run: Run Test has the run view start the engine and put up
//   engine().current(). OK hands the typed, chosen or labelled answer to
//   RunEngine::submit(), which asks the marker; once the verdict comes it is
//   painted and the half-second pause starts (Timer1, one precise tick)
//   while the question's controls take no input; the tick takes the
//   question down and goes on: the next question, or the end of the run.
//   Stop Test stops the engine at once, or at the tick when chosen during
//   the pause or while a verdict is awaited (the mark counts). However the
//   run ends, RunView::EndTest stores it through ResultsCommands, which
//   keeps it for Review and tells this window (lastRunChanged), shows the
//   summary and reports storing and sending.
// - A retry (the Review window's Retry Missed Questions): the run view makes
//   a Retry::Run, a temporary test of the last run's missed questions with a
//   run engine of its own, and the run goes on exactly as above on that
//   engine; it goes once its summary is closed. The test itself is neither
//   read nor written meanwhile.
// - Files: Open has LoadTestDialog read a file whole, then TstFormat::load()
//   puts it in place of the test; Save and Save As write the test with
//   TstFormat::writeFile(), through the one safe writer (core/safefile.h).

#include "core/question.h"
#include "core/safefile.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QPixmap;
class QToolBar;
class QToolButton;
struct TestState;
class QuestionSurface;
class RunView;
class LabelPlacer;
class ImageList;
class DirectQuestionDialog;
class ChoiceQuestionDialog;
class SaveAsDialog;
class LabelDialog;
class LoadTestDialog;
class RecoveryFile;
class ResultsCommands;
class LessonCommands;
class LessonDesk;

// The three settings of the menu bar and toolbar.
enum class CommandState { Editing, Running, Labelling };

// The main window: menus, toolbar, command states, files and Tools, over the
// question surface on which runs and label placing work.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(TestState &state, QWidget *parent = nullptr);
    ~MainWindow() override;

    TestState &state() { return m_state; }

    // --- command states: the one place that shows and hides the top-level
    // menu items and enables the toolbar ---
    void setCommandState(CommandState state);
    CommandState commandState() const { return m_commandState; }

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
    // The program is being ended from outside (SIGTERM, SIGHUP, the desktop
    // session ending): unsaved work goes to the recovery file, and a run
    // under way ends as stopped and is stored, as closing the window does.
    void sessionEnding();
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
    // The toolbar button with the given key ("new", "open", ... "run").
    QToolButton *toolbarButton(const QString &key) const;
    // Names for screen readers where a toolbar button shows no text.
    void nameToolbar();
    void Form_Load();

    // --- making questions (questionmaking.cpp) ---
    // Appends `question`'s record to the test and adds its marks to
    // Possible. A question the test has no room for is refused with a
    // message ("testFull") and nothing changes; returns whether it was added.
    bool addQuestion(const Question &question);
    // Opens the making dialog of `kind` (direct or multiple choice), told the
    // room the test has left; the question made, or nothing when cancelled.
    std::optional<Question> makeQuestion(QuestionKind kind);

    // --- command handlers (menu Click events) ---
    void newtest_Click();
    void Getone_Click(); // filecommands.cpp
    void QSave_Click(); // filecommands.cpp
    void saver_Click(); // filecommands.cpp
    void Imouddahere_Click();
    void Askquestion_Click();
    void Multichoice_Click();
    void Labelling_Click();
    void StartTest_Click();
    void HaltTest_Click();
    void LabelDone_Click();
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
    // Hands the test out to a class through the school's server.
    void handOutTest_Click();
    void lessons_Click();
    void reviewLastRun_Click();
    void showResults_Click();
    void showClassResults_Click();
    void joinLesson_Click();
    void settings_Click();
    // The test changed (New, Open): there is no last run to review.
    void forgetLastRun();
    // Whether Review Last Run... has a run to show (the test unchanged since).
    bool hasLastRun() const;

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
    QAction *handOutTest = nullptr; // Tools > Hand Out Test...
    QAction *lessonsItem = nullptr; // Tools > Lessons...
    QAction *reviewLastRun = nullptr; // Tools > Review Last Run...
    QAction *showResults = nullptr; // Tools > Results...
    QAction *showClassResults = nullptr; // Tools > Class Results...
    QAction *joinLesson = nullptr; // Tools > Join Lesson...
    QAction *settingsItem = nullptr; // Tools > Settings...
    QAction *aboutQuizmo = nullptr; // Tools > About Quizmo
    QAction *aboutQt = nullptr; // Tools > About Qt
    QAction *LabelDone = nullptr;
    QAction *HaltTest = nullptr;
    QToolBar *Toolbar1 = nullptr;
    ImageList *ImageList1 = nullptr;

    TestState &m_state;
    CommandState m_commandState = CommandState::Editing;

    // The results history, the last run and the Results window.
    std::unique_ptr<ResultsCommands> m_results;
    // Handing tests out as lessons; made on first use.
    LessonCommands *m_lessons = nullptr;
    QuestionSurface *m_surface = nullptr; // the client area under the menu bar
    RunView *m_runView = nullptr;
    LabelPlacer *m_placer = nullptr;
    // The lessons of this desk's class (lessondesk.h); goes before the
    // results history it keeps them in.
    std::unique_ptr<LessonDesk> m_lessonDesk;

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
