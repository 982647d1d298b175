#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

class LessonBoardModel;
class LessonLink;
class ResultsStore;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
struct LessonBoard;

// The teacher's Lesson window, the lesson's board: its title and class or
// room, how many joined and finished; one row a pupil with a cell for each
// question (right, wrong, not yet answered, not asked of this pupil: a sign
// and a colour), the marks so far, the pupil's state and time left, sortable
// by any column; below, each question's share right and, for a
// multiple-choice question, how many chose each choice. Its commands: Pause
// All and Resume, five minutes more for the chosen pupil or for everyone
// (with a time limit), the chosen pupil's test printed as that pupil got it
// with its key, Close Lesson, and once closed Class Results on the lesson.
// It asks the server for the board's version twice a second and reads the
// board when that changed, follows the notifications of a pause, extra time
// or a pupil joining, and reads the whole board every few seconds besides,
// since a notification missed (the connection lost meanwhile) is never sent
// again. Closing the window while the lesson is open asks whether to close
// the lesson too or to keep it running for the desks. A closed lesson's
// board is its record: read once, nothing to change.
class LessonWindow : public QWidget
{
    Q_OBJECT

public:
    // The lesson `lessonId`, handed out as `title` to `room` through `link`,
    // which the window takes over; `open` false: a closed lesson's record.
    LessonWindow(LessonLink *link, qint64 lessonId, const QString &title, const QString &room,
                 QWidget *parent = nullptr, bool open = true);
    ~LessonWindow() override;

    qint64 lessonId() const { return m_lessonId; }
    QString title() const { return m_title; }
    QString room() const { return m_room; }
    // Open on the server as far as this window knows: until Close Lesson.
    bool isLessonOpen() const { return m_open; }
    const LessonBoardModel &board() const { return *m_model; }

    // How often the pupils are read while no notification comes, in ms.
    static constexpr int ReadInterval = 3000;
    void setReadInterval(int ms) { m_readTimer.setInterval(ms); }
    // How often the board's version is asked for, in ms: an answer shows
    // within this and one read of the board.
    static constexpr int VersionInterval = 500;
    // The extra time one click gives, in seconds.
    static constexpr int ExtraSeconds = 5 * 60;

    QLabel *titleLabel = nullptr;
    QLabel *roomLabel = nullptr;
    QLabel *lessonState = nullptr; // open, closing, closed
    QLabel *counts = nullptr; // how many joined and finished
    QLabel *trouble = nullptr; // the server cannot be reached; hidden while it can
    QTableView *pupilsView = nullptr; // the board, one row a pupil
    QTableWidget *questionsView = nullptr; // each question's sums
    QPushButton *pauseAll = nullptr; // "&Pause All", "&Resume" while paused
    QPushButton *morePupil = nullptr; // "+5 Minutes for This P&upil"
    QPushButton *moreEveryone = nullptr; // "+5 Minutes for &Everyone"
    QPushButton *printPupil = nullptr; // "Print Pupil's &Test..."
    QPushButton *closeLesson = nullptr; // "&Close Lesson"
    QPushButton *classResults = nullptr; // "Class &Results", once closed
    QDialogButtonBox *buttons = nullptr; // Close Lesson and the window's Close

signals:
    // The board has been read from the server (`done`), or could not be.
    void pupilsRead(bool done);
    // The server has closed the lesson.
    void lessonClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readPupils();
    void showQuestions(const LessonBoard &board);
    void readVersion();
    void closeLessonClicked();
    void pauseClicked();
    void moreTime(bool everyone);
    void printPupilClicked();
    void classResultsClicked();
    // The chosen pupil's row in the model, -1 for none.
    int chosenRow() const;
    void showCommands();
    // The server's answer to a pause or extra time; `failure` is said when
    // it was not `done`.
    void commandAnswered(bool done, const QString &failure);
    void stopTimers();
    // Asks the server to close the lesson; the window too once it has,
    // when `thenWindow`.
    void closeOnServer(bool thenWindow);
    void showLessonState();
    void showTrouble(const QString &error);

    LessonLink *m_link;
    LessonBoardModel *m_model;
    QSortFilterProxyModel *m_sorted;
    qint64 m_lessonId;
    QString m_title;
    QString m_room;
    bool m_open = true;
    bool m_closing = false; // Close Lesson asked of the server, no answer yet
    // "Cancel" to closing holds this long for the closes asked with it.
    static constexpr int KeptOpenMs = 1000;
    QDeadlineTimer m_keptOpenUntil { 0 };
    bool m_reading = false;
    bool m_readAgain = false; // something changed while the pupils were read
    QTimer m_readTimer;
    QTimer m_versionTimer;
    QTimer m_clockTimer; // the times left, counted down once a second
    bool m_askingVersion = false;
    QString m_version; // the board's as last read
    // A pause or extra time asked, until the board read after it.
    bool m_commanding = false;
    bool m_readAfterCommand = false;
    std::unique_ptr<ResultsStore> m_history; // Class Results' own, never read with a server
};
