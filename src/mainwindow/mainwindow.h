#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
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
class ResultsStore;
class ResultsWindow;
struct Transcript;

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

    // --- controls (names as in the design) ---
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
    QAction *ReviewLastRun = nullptr; // Tools > Review Last Run... (results/)
    QAction *ShowResults = nullptr; // Tools > Results... (results/)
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

    // --- run control ---
    void NextQuestion();
    void EndTest();
    void WaitABit();
    bool isPausing() const { return m_pausing; }

    // --- question kinds (each in its own folder) ---
    void ShowDirect();
    void MarkDirect();
    void ShowChoice();
    void MarkChoice();
    void ShowLabels();
    void MarkLabels();

    // --- the dialogs, created on first use and kept for the program's life ---
    DirectQuestionDialog *form2();
    ChoiceQuestionDialog *form3();
    SaveAsDialog *form4();
    LabelDialog *form5();
    LoadTestDialog *form6();

    // Shows `dialog` modal over this window and makes this window active
    // again once it closes, so that keys come here at once.
    void showModal(QWidget *dialog);

    // --- command handlers (menu Click events) ---
    void newtest_Click();
    void Getone_Click(); // testfile/
    void QSave_Click(); // testfile/
    void saver_Click(); // testfile/
    // Writes the test to `filePath`; on failure a message box over `parent`
    // says why and nothing has changed (testfile/).
    bool writeTestFile(const QString &filePath, QWidget *parent);
    // Caption "Quizmo - " and the title of FilePath (testfile/).
    void showFileCaption();
    void Imouddahere_Click();
    void Askquestion_Click(); // questions/direct/
    void Multichoice_Click(); // questions/choice/
    void Labelling_Click(); // questions/labelling/
    void StartTest_Click();
    void HaltTest_Click();
    void LabelDone_Click(); // questions/labelling/
    void Command1_Click();
    void Toolbar1_ButtonClick(const QString &key);

    // --- results history (results/resultscommands.cpp) ---
    void ReviewLastRun_Click();
    void ShowResults_Click();
    // A run has ended and its summary is closed: the run goes into the
    // results history (a message, once, when it cannot), and Review Last
    // Run... offers it until the test changes. A retry of missed questions
    // is kept as one, under the test it came from.
    void runEnded(const Transcript &transcript, bool retry = false);
    // The test changed (New, Open): there is no last run to review.
    void forgetLastRun();
    // Whether Review Last Run... has a run to show (the test unchanged since).
    bool hasLastRun() const;
    ResultsStore &resultsStore();

    // --- the bare surface's events (label placing, questions/labelling/) ---
    void Form_MouseMove(double x, double y);
    void Form_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildQuestionControls();
    void Form_Load();
    bool isPauseInput(QObject *watched, QEvent *event) const;

    TestState &m_state;
    CommandState m_commandState = CommandState::Editing;

    // run control (runcontrol.cpp)
    bool m_pausing = false;
    bool m_stopRequested = false;
    bool m_marking = false;
    // end of run control

    // direct questions (questions/direct/)
    // end of direct questions

    // multiple-choice questions (questions/choice/)
    // Unselects the first `count` options, gives them back the button-face
    // colour and hides them.
    void clearOptions(int count);
    // end of multiple-choice questions

    // labelling questions (questions/labelling/)
    // end of labelling questions

    // test files (testfile/)
    // end of test files

    // results history (results/)
    void buildResultsItems();
    // What identifies the test as it stands, to tell whether it changed.
    QByteArray testFingerprint() const;
    std::unique_ptr<ResultsStore> m_results;
    std::unique_ptr<Transcript> m_lastRun;
    QByteArray m_lastRunTest; // the test's fingerprint when the run ended
    QPointer<ResultsWindow> m_resultsWindow;
    // end of results history

    QPointer<DirectQuestionDialog> m_form2;
    QPointer<ChoiceQuestionDialog> m_form3;
    QPointer<SaveAsDialog> m_form4;
    QPointer<LabelDialog> m_form5;
    QPointer<LoadTestDialog> m_form6;
};
