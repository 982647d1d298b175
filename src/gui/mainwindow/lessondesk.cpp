/*
 * Brings lessons handed out through a server to this desk. A repeating tick() follows the
 * settings, keeps the link to the server and asks it for the room's open lessons; offer() puts
 * them to the pupil one at a time, and an accepted one becomes a LessonSession that runs as a
 * guest of the RunView. tick() has to come first, since it sets the link, the room and the server
 * name that the other methods rely on. Server answers arrive in callbacks, and m_asking holds back
 * further offers while a question is up or a join or resume is awaited.
 */
#include "gui/mainwindow/lessondesk.h"

#include "core/settings.h"
#include "gui/dialogs/joinlessondialog.h"
#include "gui/mainwindow/lessonsession.h"
#include "gui/mainwindow/runview.h"
#include "gui/results/resultscommands.h"
#include "gui/results/resultssettings.h"
#include "gui/widgets/messages.h"
#include "results/connectionstring.h"
#include "results/lessonlink.h"
#include "results/lessonmarker.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The server as the desk's history names it: no password, no option.
QString shownServer(const QString &connection)
{
    ConnectionString parsed;
    QString error;
    if (!ConnectionString::parse(connection, &parsed, &error))
        return connection;
    return parsed.displayText();
}

} // namespace

// The history works on the store of the results commands. The repeating timer and the single shot
// lead to the same tick(), so start-up needs no path of its own.
LessonDesk::LessonDesk(const TestState &state, RunView &runView, ResultsCommands &results,
                       QWidget &window, std::function<bool()> editing)
    : m_state(state),
      m_runView(runView),
      m_results(results),
      m_window(window),
      m_editing(std::move(editing)),
      m_history(results.store())
{
    setObjectName(QStringLiteral("lessonDesk"));
    m_timer.setInterval(LookEveryMs);
    connect(&m_timer, &QTimer::timeout, this, &LessonDesk::tick);
    m_timer.start();
    // Once the window is up: an attempt left when Quizmo stopped is offered
    // at once.
    QTimer::singleShot(0, this, &LessonDesk::tick);
}

LessonDesk::~LessonDesk()
{
    // The sessions' calls are cut off with the link, before they go.
    m_link.reset();
}

QString LessonDesk::room()
{
    // Read afresh at each look, so that a room set in Settings counts at once.
    ResultsSettings settings;
    // Only the room is filled in, the other settings keep their defaults: effectiveRoom() is all
    // that is asked of this object.
    settings.room = Settings::value(Settings::Room).toString();
    return settings.effectiveRoom();
}

// Runs from the timer and from joinLesson(). The order matters: the link and m_serverShown are
// settled first, because readHistory() filters by that name and builds its sessions on the link,
// and look() needs the room.
void LessonDesk::tick()
{
    // Lessons need both: the server that hands them out, and the class or
    // room they are handed out to.
    const QString desksRoom = room();
    // Without a room the server counts as empty too, so clearing the room in Settings also drops
    // the link, through the same branch as a change of server.
    const QString server = desksRoom.isEmpty() ? QString() : m_results.settings().effectiveServer();
    if (server != m_server) {
        // Another server: what this desk keeps for the one before stays in
        // its history, for when it is set again. A lesson under way goes on
        // with the server it began with.
        for (const auto &session : m_sessions) {
            // Leaves m_server untouched, so the comparison above is true again at the next tick
            // and the change is made once the lesson has stopped running. A change of room waits
            // as well, as it comes further down.
            if (session->running())
                return;
        }
        m_sessions.clear();
        m_link.reset();
        m_open.clear();
        // Attempts are kept per server, so those of the new one have still to be read.
        m_historyRead = false;
        m_server = server;
        // This name is also the key of the history: join() stores it with each attempt, and
        // attempts under another name are skipped. If its form changed, attempts already kept
        // would no longer be found.
        m_serverShown = shownServer(server);
        if (!server.isEmpty()) {
            m_link = std::make_unique<LessonLink>(server);
            m_link->listen(QLatin1String(LessonServer::LessonsChannel));
            connect(m_link.get(), &LessonLink::notified, this,
                    [this](const QString &channel, const QString &payload) {
                        // An empty payload concerns every room, any other only the room it names.
                        // m_room is read when the notice arrives, so a later change of room needs
                        // no new connection.
                        if (channel == QLatin1String(LessonServer::LessonsChannel)
                            && (payload.isEmpty() || payload == m_room)) {
                            look();
                            // Paused, resumed or closed: the lessons under
                            // way look at once.
                            for (const auto &session : m_sessions)
                                session->readState();
                        }
                    });
        }
    }
    // The lessons known belong to the room before and must not be offered in this one. m_asked
    // stays, so a lesson already asked about is not asked about again.
    if (desksRoom != m_room) {
        m_room = desksRoom;
        m_open.clear();
    }
    if (!m_link)
        return;
    if (!m_historyRead)
        readHistory();
    // The answer to this look calls offer() itself with the new list; the offer() below works with
    // what is known already, which includes attempts left unended.
    look();
    offer();
}

// Makes sessions that only finish business with the server: they get an empty LessonAttempt and
// are not given to the RunView. Attempts that have not ended are left to offer(), which asks the
// pupil first.
void LessonDesk::readHistory()
{
    // Set before reading, so a history that cannot be read is warned about once for each change of
    // server and not at every tick.
    m_historyRead = true;
    QList<DeskLessons::Attempt> attempts;
    QString error;
    if (!m_history.openAttempts(&attempts, &error)) {
        qWarning("The lessons kept in the results history cannot be read: %s", qPrintable(error));
        return;
    }
    for (const DeskLessons::Attempt &attempt : std::as_const(attempts)) {
        if (attempt.server != m_serverShown || !attempt.ended || hasSession(attempt.id))
            continue;
        // Its run is over: what it keeps for the server goes there, and the
        // attempt is handed in.
        QList<DeskLessons::Answer> kept;
        m_history.answers(attempt.id, &kept, &error);
        auto session = std::make_unique<LessonSession>(*m_link, m_history, m_results, m_state,
                                                       attempt, LessonAttempt(), kept);
        // tidy() may destroy the very session that is sending this signal, so it waits for the
        // event loop instead of running inside the signal.
        connect(session.get(), &LessonSession::progressed, this,
                [this] { QTimer::singleShot(0, this, &LessonDesk::tidy); });
        session->handInLater(attempt.finished);
        m_sessions.push_back(std::move(session));
    }
    // Handed in, with verdicts the server shows only once the lesson is
    // closed: they come into the run kept then.
    if (!m_history.withheldAttempts(&attempts, &error))
        return;
    for (const DeskLessons::Attempt &attempt : std::as_const(attempts)) {
        // hasSession() also sees the sessions made by the loop above, so an attempt found in both
        // lists gets one session, not two.
        if (attempt.server != m_serverShown || hasSession(attempt.id))
            continue;
        // The attempt is handed in already, so no kept answers are passed along: only its verdicts
        // are still to come.
        auto session
            = std::make_unique<LessonSession>(*m_link, m_history, m_results, m_state, attempt,
                                              LessonAttempt(), QList<DeskLessons::Answer>());
        connect(session.get(), &LessonSession::progressed, this,
                [this] { QTimer::singleShot(0, this, &LessonDesk::tidy); });
        session->verdictsLater();
        m_sessions.push_back(std::move(session));
    }
}

// Attempts at this server that were begun, have not ended and have no session here. A lessonId of
// 0 stands for every lesson; take() passes one to find an attempt at that lesson. A history that
// cannot be read gives an empty list.
QList<DeskLessons::Attempt> LessonDesk::unendedAttempts(qint64 lessonId)
{
    QList<DeskLessons::Attempt> attempts;
    QString error;
    if (!m_history.openAttempts(&attempts, &error))
        return {};
    attempts.removeIf([this, lessonId](const DeskLessons::Attempt &attempt) {
        return attempt.server != m_serverShown || attempt.ended || hasSession(attempt.id)
            || (lessonId != 0 && attempt.lessonId != lessonId);
    });
    return attempts;
}

// Compares the desk's own id for the attempt in the history, not attemptId, which is the server's.
bool LessonDesk::hasSession(qint64 deskAttempt) const
{
    for (const auto &session : m_sessions) {
        if (session->attempt().id == deskAttempt)
            return true;
    }
    return false;
}

void LessonDesk::look()
{
    // One request at a time: a look asked for while another is awaited is dropped, not queued.
    if (!m_link || m_room.isEmpty() || m_looking)
        return;
    m_looking = true;
    const QPointer<LessonDesk> self(this);
    m_link->openLessons(
        m_room,
        [self](LessonLink::Result result, const QList<LessonInfo> &lessons, const QString &) {
            if (!self)
                return;
            // Cleared before the result is examined, so a failed look does not block the next one.
            // On failure m_open keeps the list from the look before.
            self->m_looking = false;
            if (result != LessonLink::Result::Done)
                return;
            self->m_open = lessons;
            self->offer();
        });
}

// Timer ticks and server answers also arrive while a dialog or menu is open, so an open modal or
// popup widget rules a question out, as do a run under way and a window that is hidden or not
// editing.
bool LessonDesk::mayAsk() const
{
    if (!m_link || m_asking || !m_window.isVisible() || !m_editing() || m_runView.running()
        || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    for (const auto &session : m_sessions) {
        if (session->running())
            return false;
    }
    return true;
}

// Asks one question at most in a call, then returns; whatever else is waiting comes at a later
// call. Unended attempts go before new lessons.
void LessonDesk::offer()
{
    if (!mayAsk())
        return;
    // An attempt the desk was in when Quizmo stopped, first.
    for (const DeskLessons::Attempt &attempt : unendedAttempts()) {
        if (m_offeredAttempts.contains(attempt.id))
            continue;
        // Marked before asking, so "Later" holds for as long as the desk object lives. resume()
        // takes the mark away again when the server cannot be reached.
        m_offeredAttempts.insert(attempt.id);
        // Keeps the loop below from offering the same lesson as a new one after the pupil has put
        // the attempt off.
        m_asked.insert(attempt.lessonId);
        // With three answers kept, the message asks to go on at question 4; with none, at question
        // 1.
        QList<DeskLessons::Answer> kept;
        QString error;
        m_history.answers(attempt.id, &kept, &error);
        // The questions are answered in the pupil's order, each kept before
        // the next shows: the next is the one after as many.
        const int next = int(kept.size()) + 1;
        m_asking = true;
        const int choice = Messages::askChoice(
            &m_window, QStringLiteral("goOnWithLesson"), tr("Lesson"),
            tr("You were taking \"%1\" as %2 when Quizmo stopped. Go on at question %3?")
                .arg(attempt.title, attempt.pupil)
                .arg(next),
            { tr("&Go On"), tr("&Later") }, QMessageBox::Question);
        m_asking = false;
        if (choice == 0)
            resume(attempt);
        return;
    }

    // m_asked starts empty with each start of the program; the history is what keeps a lesson
    // already taken from being offered again after a restart. Join Lesson does not consult it.
    QSet<qint64> taken;
    QString error;
    m_history.takenLessons(m_serverShown, &taken, &error);
    for (const LessonInfo &lesson : std::as_const(m_open)) {
        if (m_asked.contains(lesson.id) || taken.contains(lesson.id))
            continue;
        m_asked.insert(lesson.id);
        m_asking = true;
        const int choice = Messages::askChoice(
            &m_window, QStringLiteral("lessonHandedOut"), tr("Lesson"),
            tr("%1 has handed out \"%2\". Take it now?").arg(lesson.teacher, lesson.title),
            { tr("&Take It"), tr("&Later") }, QMessageBox::Question);
        m_asking = false;
        if (choice == 0)
            take(lesson);
        return;
    }
}

void LessonDesk::joinLesson()
{
    // The server or room may have been set since the last tick, so the link is tried at once
    // before the pupil is told that something is missing.
    if (!m_link)
        tick();
    if (!m_link || m_room.isEmpty()) {
        Messages::inform(&m_window, QStringLiteral("lessonsNotSet"), tr("Join Lesson"),
                         tr("Lessons come through the school's server to the desks of a class "
                            "or room. Set the server and this desk's class or room in Tools > "
                            "Settings..."));
        return;
    }
    JoinLessonDialog dialog(m_room, &m_window);
    // The server may answer after the dialog is closed and gone from the stack; the pointer is
    // null by then and the answer is dropped.
    const QPointer<JoinLessonDialog> shown(&dialog);
    m_link->openLessons(
        m_room,
        [shown](LessonLink::Result result, const QList<LessonInfo> &lessons, const QString &error) {
            if (!shown)
                return;
            if (result == LessonLink::Result::Done)
                shown->setLessons(lessons);
            else
                shown->setProblem(error);
        });
    m_asking = true;
    const int answer = dialog.exec();
    m_asking = false;
    m_window.activateWindow();
    // An id of 0 means that no lesson was chosen.
    if (answer == QDialog::Accepted && dialog.chosen().id != 0) {
        // Counts as asked about, so offer() does not bring up a lesson the pupil has picked here.
        m_asked.insert(dialog.chosen().id);
        take(dialog.chosen());
    }
}

void LessonDesk::take(const LessonInfo &lesson)
{
    // This desk's attempt at it, if Quizmo stopped in it: taken up again.
    const QList<DeskLessons::Attempt> unended = unendedAttempts(lesson.id);
    if (!unended.isEmpty()) {
        // Where several attempts are left, the last in the history's order is taken up. The mark
        // keeps offer() from asking about it as well.
        m_offeredAttempts.insert(unended.constLast().id);
        resume(unended.constLast());
        return;
    }
    join(lesson);
}

void LessonDesk::join(const LessonInfo &lesson)
{
    // "Your name:" first, as for Run Test; Cancel takes nothing.
    if (!m_link || !m_results.askPupil())
        return;
    const QString pupil = m_results.pupil();
    // Stays set until the server answers, so nothing is offered in between. Each way through the
    // callback has to clear it, or the desk would stop offering lessons.
    m_asking = true;
    const QPointer<LessonDesk> self(this);
    // Lesson and pupil are captured as copies, since the answer can come after the caller's own
    // are gone.
    m_link->join(lesson.id, pupil,
                 [self, lesson, pupil](LessonLink::Result result, const LessonAttempt &joined,
                                       const QString &error) {
                     if (!self)
                         return;
                     if (result != LessonLink::Result::Done) {
                         self->m_asking = false;
                         // Refused (no attempt left...): the server's words.
                         Messages::warn(
                             &self->m_window, QStringLiteral("lessonNotJoined"),
                             LessonDesk::tr("Join Lesson"),
                             (result == LessonLink::Result::Refused
                                  ? LessonDesk::tr("The lesson \"%1\" cannot be joined: %2")
                                  : LessonDesk::tr("The lesson \"%1\" cannot be joined now: %2"))
                                 .arg(lesson.title, error));
                         return;
                     }
                     DeskLessons::Attempt attempt;
                     attempt.server = self->m_serverShown;
                     // resume() identifies the attempt to the server by this id and the secret, so
                     // both have to be kept with it in the history.
                     attempt.attemptId = joined.id;
                     attempt.secret = joined.secret;
                     attempt.lessonId = lesson.id;
                     // The title and teacher sent with the attempt win; those from the lesson list
                     // fill in when they are empty.
                     attempt.title = joined.title.isEmpty() ? lesson.title : joined.title;
                     attempt.teacher = joined.teacher.isEmpty() ? lesson.teacher : joined.teacher;
                     attempt.pupil = pupil;
                     attempt.startedAt = QDateTime::currentDateTimeUtc();
                     QString keepError;
                     if (!self->m_history.begin(&attempt, &keepError))
                         qWarning("A lesson's attempt could not be kept in the results history: "
                                  "%s",
                                  qPrintable(keepError));
                     // Questions that came with the join are used directly, which saves asking the
                     // server a second time.
                     if (!joined.questions.isEmpty()) {
                         self->m_asking = false;
                         self->start(attempt, joined);
                         return;
                     }
                     // The questions come with the attempt as the server has it.
                     self->m_asking = false;
                     self->resume(attempt);
                 });
}

void LessonDesk::resume(const DeskLessons::Attempt &attempt)
{
    if (!m_link)
        return;
    m_asking = true;
    const QPointer<LessonDesk> self(this);
    m_link->resume(
        attempt.attemptId, attempt.secret,
        [self, attempt](LessonLink::Result result, const LessonAttempt &lesson,
                        const QString &error) {
            if (!self)
                return;
            self->m_asking = false;
            QString keepError;
            // Failed means the server gave no usable answer, so the attempt stays open in the
            // history. Only a refusal, or word that the lesson is closed or the attempt ended,
            // finishes it below.
            if (result == LessonLink::Result::Failed) {
                // Offered again later, or taken through Join Lesson.
                self->m_offeredAttempts.remove(attempt.id);
                Messages::warn(&self->m_window, QStringLiteral("lessonNotReached"),
                               LessonDesk::tr("Lesson"),
                               LessonDesk::tr("The lesson \"%1\" cannot be reached now: %2")
                                   .arg(attempt.title, error));
                return;
            }
            if (result == LessonLink::Result::Refused || lesson.lessonClosed || lesson.ended) {
                // The server has ended the attempt (the lesson was closed,
                // which hands every attempt in): nothing is left to take.
                self->m_history.end(attempt.id, false, QString(), &keepError);
                // Ending alone would leave it among the attempts that readHistory() still hands
                // in; this one needs no handing in from the desk.
                self->m_history.handIn(attempt.id, -1, -1, &keepError);
                Messages::inform(
                    &self->m_window, QStringLiteral("lessonClosed"), LessonDesk::tr("Lesson"),
                    result == LessonLink::Result::Refused
                        ? LessonDesk::tr("The lesson \"%1\" cannot be taken up again: %2")
                              .arg(attempt.title, error)
                        : LessonDesk::tr("The lesson \"%1\" has been closed.").arg(attempt.title));
                return;
            }
            self->start(attempt, lesson);
        });
}

void LessonDesk::start(const DeskLessons::Attempt &attempt, const LessonAttempt &lesson)
{
    // The window went on to something else meanwhile: the attempt waits,
    // offered again at the next start (or through Join Lesson).
    if (!m_editing() || m_runView.running())
        return;
    QList<DeskLessons::Answer> kept;
    QString error;
    m_history.answers(attempt.id, &kept, &error);
    // The answers kept so far go in with the questions, so a resumed attempt brings along what was
    // answered before the stop.
    auto session = std::make_unique<LessonSession>(*m_link, m_history, m_results, m_state, attempt,
                                                   lesson, kept);
    // On failure the session goes with its unique_ptr, before anything is connected or shown. This
    // method does not end the attempt in the history.
    if (!session->prepare(&error)) {
        Messages::warn(
            &m_window, QStringLiteral("lessonNotPrepared"), tr("Lesson"),
            tr("The lesson \"%1\" cannot be put up on this desk: %2").arg(attempt.title, error));
        return;
    }
    // The unique_ptr is moved into m_sessions below; the session's address stays the same, so the
    // connections can hold this plain pointer.
    LessonSession *running = session.get();
    connect(running, &LessonSession::progressed, this,
            [this] { QTimer::singleShot(0, this, &LessonDesk::tidy); });
    connect(running, &LessonSession::refusedNow, this,
            [this, running](const QString &reason) { m_runView.endGuest(running, reason); });
    // The session is the context of the single shot: if it is destroyed before the timer fires,
    // the call is dropped with it.
    connect(running, &LessonSession::stopNow, this, [this, running] {
        // Not from inside the session's own call: the run's end reads it.
        QTimer::singleShot(0, running, [this, running] { m_runView.stopGuest(running); });
    });
    connect(running, &LessonSession::heldChanged, this,
            [this, running](bool held, const QString &note) {
                m_runView.holdGuest(running, held, note);
            });
    connect(running, &LessonSession::timeLeftChanged, &m_runView, &RunView::showTimeLeft);
    // Stored before the run starts, because tick() and mayAsk() search m_sessions to learn whether
    // a lesson is running.
    m_sessions.push_back(std::move(session));
    running->runStarts();
    m_runView.runGuest(running);
    // Comes last, so that a hold, refusal or stop it may bring finds the guest already in the run
    // view.
    running->begin();
}

// Destroys the sessions that report themselves settled. One whose run is over but which is not yet
// settled stays. Called through zero timers, never directly from a session's signal.
void LessonDesk::tidy()
{
    std::erase_if(m_sessions,
                  [](const std::unique_ptr<LessonSession> &session) { return session->settled(); });
}
