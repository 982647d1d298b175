#include "gui/lessons/lessoncommands.h"

#include "core/questionlist.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/lessons/handoutdialog.h"
#include "gui/lessons/lessonsdialog.h"
#include "gui/lessons/lessonwindow.h"
#include "gui/widgets/messages.h"
#include "print/picturefile.h"
#include "results/connectionstring.h"
#include "results/lessonlink.h"
#include "results/storedrun.h"

#include <QHash>
#include <QWidget>

#include <optional>

namespace {

// What goes to the server: the test as it stands.
struct HandedOut
{
    QString title;
    QString fingerprint;
    QList<Question> questions;
    QHash<QString, QByteArray> pictures; // by the path the questions name
};

// The test in `state` as a run of it asks it: its questions before the
// first entry that ends a run, and each labelling question's picture file
// read whole. Nothing, with why, when there is no question or a picture
// cannot be shown.
std::optional<HandedOut> handedOut(const TestState &state, QString *problem)
{
    HandedOut out;
    // As the results history names a test: the caption's title.
    out.title = state.HasFile ? TstFormat::titleOf(state.FilePath) : QStringLiteral("New Test");
    out.fingerprint = testFingerprint(state);
    const QList<Question> entries = QuestionList::fromSlots(TstFormat::contentOf(state).items);
    for (const Question &entry : entries) {
        // Drops this entry and all after it: with two questions, an ending entry and a third
        // question, two are handed out.
        if (QuestionList::endsRun(entry))
            break;
        if (entry.kind == QuestionKind::Unreadable)
            continue; // text between records, which a run passes over
        // A picture used by several questions is read once, since the path is the key.
        if (entry.kind == QuestionKind::Labelling && !out.pictures.contains(entry.picturePath)) {
            QString why;
            const std::optional<QByteArray> bytes
                = PictureFile::readShowable(entry.picturePath, &why);
            if (!bytes) {
                *problem = LessonCommands::tr("The test cannot be handed out: the picture \"%1\" "
                                              "of a labelling question cannot be loaded (%2).")
                               .arg(entry.picturePath, why);
                // One picture that fails stops the whole hand-out, so no labelling question is
                // sent without its picture.
                return std::nullopt;
            }
            out.pictures.insert(entry.picturePath, *bytes);
        }
        out.questions.append(entry);
    }
    if (out.questions.isEmpty()) {
        *problem = LessonCommands::tr("The test has no questions to hand out.");
        return std::nullopt;
    }
    return out;
}

// The server as the teacher may be shown it, never with a password.
QString shownServer(const QString &server)
{
    ConnectionString parsed;
    QString unreadable;
    return ConnectionString::parse(server, &parsed, &unreadable) ? parsed.displayText() : server;
}

} // namespace

// Keeps a reference to the state, not a copy: it must outlive this object, and askRoom reads it
// again after the server has answered. As a child of the window, this object goes when the window
// does.
LessonCommands::LessonCommands(const TestState &state, QWidget *window,
                               std::function<bool()> editing)
    : QObject(window), m_state(state), m_window(window), m_editing(std::move(editing))
{ }

// A link still held is a child of this object and is deleted with it; one passed on is not, since
// LessonWindow has made itself the parent.
LessonCommands::~LessonCommands() = default;

void LessonCommands::handOutTest(const QString &server)
{
    if (busy())
        return;
    QString problem;
    // Only the check counts here; the result is dropped, as askRoom gathers the test anew.
    if (!handedOut(m_state, &problem)) {
        Messages::warn(m_window, QStringLiteral("handOutProblem"), tr("Hand Out Test"), problem);
        return;
    }
    if (server.isEmpty()) {
        Messages::warn(m_window, QStringLiteral("handOutNoServer"), tr("Hand Out Test"),
                       tr("A test is handed out through the school's server, and none is set. "
                          "In Tools > Settings..., tick \"Also send results to a PostgreSQL "
                          "server\" and write the server with a teacher's login (one the "
                          "school's IT person has given the role quizmo_teacher)."));
        return;
    }
    m_link = new LessonLink(server, this);
    m_link->abilities([this, server](LessonLink::Result result, const std::pair<bool, bool> &may,
                                     const QString &error) {
        if (result != LessonLink::Result::Done) {
            fail(QStringLiteral("handOutFailed"),
                 tr("The test was not handed out: the school's server cannot be reached.\n\n%1")
                     .arg(error));
        } else if (!may.first) {
            fail(QStringLiteral("handOutNotPermitted"),
                 tr("The login set for the school's server (%1) may not hand out tests: it is "
                    "not a teacher's. In Tools > Settings..., write the server with a "
                    "teacher's login (one the school's IT person has given the role "
                    "quizmo_teacher).")
                     .arg(shownServer(server)));
        } else {
            askRoom();
        }
    });
}

// Reads the list, then uses the same link for the board chosen. m_link stays set while the dialog
// is up, so neither command can start a second request meanwhile.
void LessonCommands::showLessons(const QString &server)
{
    if (busy())
        return;
    if (server.isEmpty()) {
        Messages::warn(m_window, QStringLiteral("lessonsNoServer"), tr("Lessons"),
                       tr("Lessons are kept on the school's server, and none is set. In Tools > "
                          "Settings..., tick \"Also send results to a PostgreSQL server\" and "
                          "write the server with a teacher's login."));
        return;
    }
    m_link = new LessonLink(server, this);
    m_link->myLessons(
        [this](LessonLink::Result result, const QList<LessonInfo> &lessons, const QString &error) {
            if (result != LessonLink::Result::Done) {
                // Done here and not through fail(), whose message is headed Hand Out Test.
                m_link->deleteLater();
                m_link.clear();
                Messages::warn(
                    m_window, QStringLiteral("lessonsFailed"), tr("Lessons"),
                    tr("The lessons could not be read from the school's server.\n\n%1").arg(error));
                return;
            }
            LessonsDialog dialog(lessons, m_window);
            // exec() runs an event loop in which the link may be deleted; the QPointer is then
            // null and the choice is dropped.
            const bool chosen = dialog.exec() == QDialog::Accepted && m_link;
            const LessonInfo lesson = dialog.chosen();
            if (!chosen || lesson.id == 0) {
                if (m_link)
                    m_link->deleteLater();
                m_link.clear();
                return;
            }
            // Cleared before a window opens, so that busy() is false again by the time
            // lessonOpened is emitted.
            LessonLink *link = m_link;
            m_link.clear();
            // A board already open has its own link, so the new one goes and that window comes
            // forward.
            for (LessonWindow *open : m_window->findChildren<LessonWindow *>()) {
                if (open->lessonId() == lesson.id) {
                    link->deleteLater();
                    open->raise();
                    open->activateWindow();
                    return;
                }
            }
            // The window takes the link over as its child. A lesson without a closing time opens
            // as running, any other as a record.
            auto *window = new LessonWindow(link, lesson.id, lesson.title, lesson.room, m_window,
                                            !lesson.closedAt.isValid());
            window->show();
            window->activateWindow();
            emit lessonOpened(window);
        });
}

void LessonCommands::askRoom()
{
    // The test as it stands now (it may have changed while the server was
    // asked); nothing changes it while the dialog is up.
    QString problem;
    const std::optional<HandedOut> test = handedOut(m_state, &problem);
    if (!test) {
        fail(QStringLiteral("handOutProblem"), problem);
        return;
    }
    // A run started meanwhile: nothing is handed out.
    if (!m_editing()) {
        fail(QString(), QString());
        return;
    }
    // The class last handed out to, else this desk's own.
    QString room = Settings::value(Settings::HandOutRoom).toString();
    if (room.isEmpty())
        room = Settings::value(Settings::Room).toString();
    HandOutDialog dialog(test->title, int(test->questions.size()), room, m_window);
    if (dialog.exec() != QDialog::Accepted || !m_link) {
        fail(QString(), QString());
        m_window->activateWindow();
        return;
    }
    room = dialog.room();
    // The class is offered again next time; the settings are not (the
    // dialog's own comment says why).
    Settings::setValue(Settings::HandOutRoom, room);
    m_link->handOut(test->title, room, test->fingerprint, test->questions, test->pictures,
                    dialog.settings(),
                    [this, title = test->title, room](
                        LessonLink::Result result, const qint64 &lessonId, const QString &error) {
                        if (result != LessonLink::Result::Done) {
                            fail(QStringLiteral("handOutFailed"),
                                 tr("The test was not handed out.\n\n%1").arg(error));
                            return;
                        }
                        // The link goes on with the lesson, in its window.
                        LessonLink *link = m_link;
                        m_link.clear();
                        auto *window = new LessonWindow(link, lessonId, title, room, m_window);
                        window->show();
                        window->activateWindow();
                        emit lessonOpened(window);
                    });
}

// Ends a hand-out that does not go on: `name` names the message, and an empty `text` means none is
// shown. The link is dropped before the message, so busy() is false by then.
void LessonCommands::fail(const QString &name, const QString &text)
{
    if (m_link) {
        // Not from within its own callback: it goes once that returns.
        m_link->deleteLater();
        m_link.clear();
    }
    if (!text.isEmpty())
        Messages::warn(m_window, name, tr("Hand Out Test"), text);
}
