#pragma once

#include "results/classresults.h"

#include <QDialog>

#include <functional>
#include <memory>

class FacilityChart;
class LessonServer;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class QThread;
class ResultsStore;
class ServerStop;
class ServerStore;

// Class Results: a class's runs of one test, read from the school's server
// when one is set, else from this desk's own history. The Pupils tab gives
// each pupil's runs and percentages, marking those whose best is under a
// threshold; the Questions tab gives each question's item analysis over
// each pupil's first (or last) finished run, flagging the questions worth a
// second look, with the whole test's figures, a chart of the facility and
// what each figure means; the Choices tab gives each answer given to each
// multiple-choice and direct question, with how the pupils who gave it did.
// A wrong key on a lesson the login handed out is put right from the Choices
// tab: Mark This Choice Right, Accept This Answer Too; the server marks
// every pupil's attempt again. Export CSV... writes the tab shown; Print...
// prints them all.
class ClassResultsWindow : public QDialog
{
    Q_OBJECT

public:
    enum PupilColumn { Pupil, Runs, First, Best, Last, LastRun, Note, PupilColumnCount };
    enum QuestionColumn {
        Number,
        Question,
        Kind,
        Facility,
        Deviation,
        Discrimination,
        RandomGuess,
        WrongAnswers,
        Flag,
        // Shown after Discrimination, written after Flag: the CSV keeps its
        // first columns as they were.
        UpperGroup,
        LowerGroup,
        GroupDifference,
        AlphaWithout,
        QuestionColumnCount
    };
    // A row an answer; each row keeps its question's position (Qt::UserRole),
    // the answer (Qt::UserRole + 1, "" for a row of no one answer), the
    // question's kind (Qt::UserRole + 2) and whether the answer is right
    // (Qt::UserRole + 3).
    enum ChoiceColumn {
        ChoiceNumber,
        ChoiceQuestion,
        Answer,
        RightAnswer,
        Given,
        Share,
        MeanPercentage,
        PointBiserial,
        ChoiceNote,
        ChoiceColumnCount
    };
    enum Tab { PupilsTab, QuestionsTab, ChoicesTab };

    // How long a read of the server is waited for before the window says
    // that the server does not answer, in milliseconds.
    static constexpr int ServerPatience = 8000;

    // Reads the server `server` (a connection string) when it is not "",
    // else `history`. The server is read on a thread of its own: the window
    // stays responsive whatever the server does.
    ClassResultsWindow(ResultsStore &history, const QString &server, QWidget *parent = nullptr);
    ~ClassResultsWindow() override;

    // Reads the tests afresh and shows the one chosen (at first, the one run
    // most recently). What cannot be read is said in a message; the window
    // stays usable. False then.
    bool reload();
    // Shows the lesson `lessonId` of the school's server (a Lesson window's
    // Class Results); false, with the choice as it was, when it has no runs.
    bool showLesson(qint64 lessonId);

    // A tab as shown, the column names first: what Export CSV... writes.
    QList<QStringList> csvRows(Tab tab) const;
    bool exportCsv(const QString &path, QString *error) const; // the tab shown
    // Both tabs as one HTML document: what Print... prints.
    QString printText() const;

    QLabel *source = nullptr; // which database is read
    QComboBox *testBox = nullptr;
    QCheckBox *periodBox = nullptr; // only the runs between the two dates
    QDateEdit *fromDate = nullptr;
    QDateEdit *toDate = nullptr;
    QTabWidget *tabs = nullptr;
    QTableWidget *pupilsTable = nullptr;
    QSpinBox *helpThreshold = nullptr; // %: a best under it may need help
    QComboBox *whichRuns = nullptr; // each pupil's first or last finished run
    QTableWidget *questionsTable = nullptr;
    QLabel *testSummary = nullptr;
    QTextBrowser *guide = nullptr; // what the figures mean
    QLabel *choicesNote = nullptr; // what the choice table tells, and the class's size
    QTableWidget *choicesTable = nullptr;
    // A lesson's key put right: the choice chosen in the table, or the
    // direct answer, is right from now on as well.
    QPushButton *markRightButton = nullptr;
    QPushButton *acceptButton = nullptr;
    // Null when the chart module cannot be loaded; a line says why instead.
    FacilityChart *chart = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *closeButton = nullptr;

    ClassResults::TestKey chosenTest() const;
    ClassResults::Period period() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs `read` on the database; on failure says why and returns false.
    bool read(const std::function<bool(QSqlDatabase, QSqlError *)> &read);
    // The same on the server's thread, waiting for it (the window's events
    // go on meanwhile) at most ServerPatience.
    bool readServer(const std::function<bool(QSqlDatabase, QSqlError *)> &read, QString *error);
    // Runs `work` on the server's thread, waiting for it as readServer does.
    bool onServer(const std::function<bool(QString *)> &work, QString *error);
    QString sourceText() const;
    void fillTests();
    void showTest();
    void showPupils();
    void showQuestions();
    void showChoices(const ClassResults::ItemData &data);
    void openChoices(int row); // the Choices tab at the question of `row`
    void markPupils();
    void openPupil(int row);
    void updateKeyButtons(); // for the row chosen in the choice table
    void acceptChosen(); // the answer chosen in the choice table, right from now on
    void exportClicked();
    void printClicked();

    ResultsStore &m_history;
    // Used on m_serverThread only, where m_serverContext lives.
    std::shared_ptr<ServerStore> m_server;
    QString m_serverText;
    std::shared_ptr<LessonServer> m_lessons; // made when first needed
    std::shared_ptr<ServerStop> m_serverStop;
    QThread *m_serverThread = nullptr;
    QObject *m_serverContext = nullptr;
    bool m_reading = false; // a read of the server is under way
    QList<ClassResults::PupilRow> m_pupils;
    bool m_failed = false; // the last read failed
};
