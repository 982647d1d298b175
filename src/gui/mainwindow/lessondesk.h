#pragma once

// A desk and the lessons of its class or room. With the school's server set
// (as for sending runs) and the desk's class or room set (the setting
// Settings::Room, or QUIZMO_ROOM, which stands in for it), the desk listens
// for the server's word of a lesson handed out and also looks every few
// seconds (a word missed while the desk was away is never said again). In
// the editing state it asks once about each new lesson: "<teacher> has
// handed out "<title>". Take it now?" (Take It, Later); Tools > Join
// Lesson... lists the lessons open for the class.
//
// Taking a lesson asks the pupil's name when the settings say so, joins it
// on the server and runs it on the main window (a LessonSession, the run
// view's guest). An attempt the desk was in when Quizmo stopped is offered
// at start-up to go on at its next question; answers an ended attempt
// still keeps for the server are sent once it can be reached, and the
// attempt handed in.

#include "results/desklessons.h"
#include "results/lessonserver.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class LessonLink;
class LessonSession;
class QWidget;
class ResultsCommands;
class RunView;
struct TestState;

class LessonDesk : public QObject
{
    Q_OBJECT

public:
    // How often the class's open lessons are looked up, besides the server's
    // word of each.
    static constexpr int LookEveryMs = 3000;

    // `editing`: whether the window is in its editing state, where lessons
    // are offered.
    LessonDesk(const TestState &state, RunView &runView, ResultsCommands &results, QWidget &window,
               std::function<bool()> editing);
    ~LessonDesk() override;

    // Tools > Join Lesson...
    void joinLesson();

    // This desk's class or room: QUIZMO_ROOM when set, else the setting;
    // "" for none.
    static QString room();

private:
    // Follows the settings (server, room), then looks for lessons.
    void tick();
    void readHistory();
    void look();
    // Asks about what is new (a lesson handed out, an attempt to go on
    // with), when the window may ask.
    void offer();
    bool mayAsk() const;
    void take(const LessonInfo &lesson);
    void join(const LessonInfo &lesson);
    void resume(const DeskLessons::Attempt &attempt);
    void start(const DeskLessons::Attempt &attempt, const LessonAttempt &lesson);
    void tidy();
    bool hasSession(qint64 deskAttempt) const;
    // The attempts of this server the desk was in when Quizmo stopped.
    QList<DeskLessons::Attempt> unendedAttempts(qint64 lessonId = 0);

    const TestState &m_state;
    RunView &m_runView;
    ResultsCommands &m_results;
    QWidget &m_window;
    std::function<bool()> m_editing;
    DeskLessons m_history;
    std::unique_ptr<LessonLink> m_link;
    QString m_server; // the link's connection string
    QString m_serverShown; // the server as the history names it
    QString m_room;
    QTimer m_timer;
    bool m_looking = false;
    bool m_asking = false; // a question is up, or a join or resume under way
    bool m_historyRead = false;
    QList<LessonInfo> m_open; // the class's open lessons, as last looked up
    QSet<qint64> m_asked; // lessons asked about once
    QSet<qint64> m_offeredAttempts; // attempts offered to go on with
    std::vector<std::unique_ptr<LessonSession>> m_sessions;
};
