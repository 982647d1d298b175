#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

class LessonBoardModel;
class LessonLink;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
struct LessonBoard;

// The teacher's Lesson window, the lesson's board: its title and class or
// room, how many joined and finished; one row a pupil with a cell for each
// question (right, wrong, not yet answered: a sign and a colour), the marks
// so far and the pupil's state, sortable by any column; below, each
// question's share right and, for a multiple-choice question, how many
// chose each choice; and Close Lesson. It follows the server by its
// notifications of answers stored and also reads every few seconds, since a
// notification missed (the connection lost meanwhile) is never sent again.
// Closing the window while the lesson is open asks whether to close the
// lesson too or to keep it running for the desks. A closed lesson's board
// is its record: read once, nothing to change.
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

    QLabel *titleLabel = nullptr;
    QLabel *roomLabel = nullptr;
    QLabel *lessonState = nullptr; // open, closing, closed
    QLabel *counts = nullptr; // how many joined and finished
    QLabel *trouble = nullptr; // the server cannot be reached; hidden while it can
    QTableView *pupilsView = nullptr; // the board, one row a pupil
    QTableWidget *questionsView = nullptr; // each question's sums
    QPushButton *closeLesson = nullptr; // "&Close Lesson"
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
    void closeLessonClicked();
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
};
