#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class LessonLink;
class LessonWindow;
class QWidget;
struct TestState;

// Tools > Hand Out Test...: the test as it stands goes to the school's
// server as a lesson for one class or room, and the teacher's Lesson window
// opens on it. The server's login must be a teacher's; it is asked first,
// then the Hand Out Test dialog asks for the class or room and how the
// lesson runs. Tools > Lessons... opens a lesson's board again. Every call
// to the server runs on the link's own thread: the window never waits on it.
class LessonCommands : public QObject
{
    Q_OBJECT

public:
    // Messages, the dialog and the Lesson windows belong to `window`.
    // `editing` tells whether the window is still in its editing state when
    // the server has answered: the dialog does not open over a run.
    LessonCommands(const TestState &state, QWidget *window, std::function<bool()> editing);
    ~LessonCommands() override;

    // Hands the test out through `server` (a connection string; "" when
    // none is set, which is said). One at a time: while the server is
    // asked, another call does nothing.
    void handOutTest(const QString &server);
    // Tools > Lessons...: lists this teacher's open and recent lessons on
    // `server` and opens the board of the one chosen (a closed one as its
    // record); a board already open is brought to the front.
    void showLessons(const QString &server);
    bool busy() const { return !m_link.isNull(); }

signals:
    // A lesson has been handed out and its window shown.
    void lessonOpened(LessonWindow *window);

private:
    void askRoom();
    void fail(const QString &name, const QString &text);

    const TestState &m_state;
    QWidget *m_window;
    std::function<bool()> m_editing;
    QPointer<LessonLink> m_link; // while handing out
};
