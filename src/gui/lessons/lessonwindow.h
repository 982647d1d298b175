#pragma once

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

class LessonLink;
class LessonPupilsModel;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableView;

// The teacher's Lesson window: a lesson handed out, its class or room, each
// pupil who joined with how far they are and whether they have finished,
// and Close Lesson. It follows the server by its notifications of answers
// stored and also reads every few seconds, since a notification missed
// (the connection lost meanwhile) is never sent again. Closing the window
// while the lesson is open asks whether to close the lesson too or to keep
// it running for the desks.
class LessonWindow : public QWidget
{
    Q_OBJECT

public:
    // The lesson `lessonId`, handed out as `title` to `room` through `link`,
    // which the window takes over.
    LessonWindow(LessonLink *link, qint64 lessonId, const QString &title, const QString &room,
                 QWidget *parent = nullptr);
    ~LessonWindow() override;

    qint64 lessonId() const { return m_lessonId; }
    QString title() const { return m_title; }
    QString room() const { return m_room; }
    // Open on the server as far as this window knows: until Close Lesson.
    bool isLessonOpen() const { return m_open; }
    const LessonPupilsModel &pupils() const { return *m_model; }

    // How often the pupils are read while no notification comes, in ms.
    static constexpr int ReadInterval = 3000;
    void setReadInterval(int ms) { m_readTimer.setInterval(ms); }

    QLabel *titleLabel = nullptr;
    QLabel *roomLabel = nullptr;
    QLabel *lessonState = nullptr; // open, closing, closed
    QLabel *counts = nullptr; // how many joined and finished
    QLabel *trouble = nullptr; // the server cannot be reached; hidden while it can
    QTableView *pupilsView = nullptr;
    QPushButton *closeLesson = nullptr; // "&Close Lesson"
    QDialogButtonBox *buttons = nullptr; // Close Lesson and the window's Close

signals:
    // The pupils have been read from the server (`done`), or could not be.
    void pupilsRead(bool done);
    // The server has closed the lesson.
    void lessonClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void readPupils();
    void closeLessonClicked();
    // Asks the server to close the lesson; the window too once it has,
    // when `thenWindow`.
    void closeOnServer(bool thenWindow);
    void showLessonState();
    void showTrouble(const QString &error);

    LessonLink *m_link;
    LessonPupilsModel *m_model;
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
