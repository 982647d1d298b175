// A pupil's desk taking a lesson the teacher hands out through the school's
// server, as the pupil does it: the question that comes up once the lesson
// is handed out, the run with the server's green and red, the server going
// away mid-lesson, the desk stopped mid-lesson, Join Lesson, and what the
// desk holds afterwards; and the lesson's exam settings as the pupil meets
// them: the pupil's own order, a time limit (one case also with the desk's
// clock set wrong: CMakeLists.txt runs it again under libfaketime), the
// verdicts shown at the end or at the close, the teacher's pause and close,
// and the attempts a pupil may make. Against the real PostgreSQL server tools/test
// starts (without it these tests fail) and a real results history.
#include "core/teststate.h"
#include "gui/dialogs/joinlessondialog.h"
#include "gui/mainwindow/lessondesk.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/answertable.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "gui/widgets/feedback.h"
#include "results/lessonmarker.h"
#include "results/lessonserver.h"
#include "results/resultsstore.h"
#include "support/formparts.h"
#include "support/guitest.h"
#include "support/resultstesting.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace GuiTest;

namespace {

// Right answers only the server may hold: none of them may turn up on the
// desk. (The right answers the pupil types, "paris" and "root", are the
// pupil's own.)
const QString DirectKey = QStringLiteral("zebrafish-key-7731");
const QString LabelKey = QStringLiteral("trunk-key-9910");
const QStringList Keys = { DirectKey, LabelKey };

// What a pause showed: the colour of each control that was marked, and the
// kept note.
struct Pause
{
    QList<QColor> colours;
    bool keptNote = false;
    QString note;
};

// A picture for the labelling question, as its file holds it.
QByteArray picture()
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor(200, 230, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The lesson: a direct question, a choice, another direct question and two
// labels on a picture; 5 marks.
QList<Question> lessonQuestions()
{
    Question capital;
    capital.kind = QuestionKind::Direct;
    capital.text = QStringLiteral("Capital of France? (q1)");
    capital.answer = QStringLiteral("paris");

    Question odd;
    odd.kind = QuestionKind::Choice;
    odd.text = QStringLiteral("Which is no fruit? (q2)");
    odd.choices = { QStringLiteral("apple"), QStringLiteral("carrot"), QStringLiteral("pear") };
    odd.rightChoice = 1;

    Question fish;
    fish.kind = QuestionKind::Direct;
    fish.text = QStringLiteral("Which fish glows? (q3)");
    fish.answer = DirectKey;

    Question tree;
    tree.kind = QuestionKind::Labelling;
    tree.picturePath = QStringLiteral("tree.png");
    LabelRecord::Label root;
    root.top = 100;
    root.left = 20;
    root.text = QStringLiteral("root");
    root.X1 = 133;
    root.Y1 = 110;
    root.X2 = 200;
    root.Y2 = 200;
    LabelRecord::Label trunk = root;
    trunk.top = 160;
    trunk.text = LabelKey;
    trunk.Y1 = 170;
    trunk.Y2 = 150;
    tree.labels = { root, trunk };
    return { capital, odd, fish, tree };
}

// Eight questions of a mark each for a shuffled lesson: seven direct ones,
// "Question k (qk)" answered "ak", and a choice of six, "right" the right
// one.
QList<Question> eightQuestions()
{
    QList<Question> questions;
    for (int k = 1; k <= 7; ++k) {
        Question direct;
        direct.kind = QuestionKind::Direct;
        direct.text = QStringLiteral("Question %1 (q%1)").arg(k);
        direct.answer = QStringLiteral("a%1").arg(k);
        questions << direct;
    }
    Question choice;
    choice.kind = QuestionKind::Choice;
    choice.text = QStringLiteral("Pick the right one (q8)");
    choice.choices = { QStringLiteral("w1"),    QStringLiteral("w2"), QStringLiteral("w3"),
                       QStringLiteral("right"), QStringLiteral("w4"), QStringLiteral("w5") };
    choice.rightChoice = 3;
    questions << choice;
    return questions;
}

// The seconds of a shown "Time left: m:ss".
int secondsOf(const QString &timeLeft)
{
    const QStringList parts = timeLeft.section(QLatin1Char(' '), -1).split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
}

// The buttons of a message box by their texts.
QAbstractButton *buttonOf(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

class LessonDeskTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile;
    const QString m_db = QStringLiteral("quizmo_lessondesk");
    const QString m_room = QStringLiteral("Room 7");
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    QList<qint64> m_lessons; // handed out here, closed after each test
    QList<Pause> m_pauses;
    std::unique_ptr<QObject> m_watch;
    QString m_error;

    QString desk() const { return ServerTest::as(QStringLiteral("desk_ann"), m_db, m_passFile); }
    QString teacher() const
    {
        return ServerTest::as(QStringLiteral("teacher_tom"), m_db, m_passFile);
    }

    // Hands the lesson out to `room` as the teacher's window does; its id
    // (0 when it failed, said as a warning).
    qint64 handOut(const QString &title, const QString &room = QString(),
                   const LessonSettings &settings = LessonSettings(),
                   const QList<Question> &questions = lessonQuestions())
    {
        LessonServer server(teacher());
        QString error;
        qint64 id = 0;
        if (!server.open(&error)
            || server.handOut(title, room.isEmpty() ? m_room : room,
                              QStringLiteral("00112233aabbccdd"), questions,
                              { { QStringLiteral("tree.png"), picture() } }, settings, &id, &error)
                != LessonServer::Result::Done) {
            qWarning("hand-out failed: %s", qPrintable(error));
            return 0;
        }
        m_lessons << id;
        return id;
    }

    // The teacher pauses or resumes the lesson, or closes it.
    void pause(qint64 lesson, bool paused)
    {
        LessonServer server(teacher());
        QString error;
        QVERIFY2(server.open(&error)
                     && server.pause(lesson, paused, &error) == LessonServer::Result::Done,
                 qPrintable(error));
    }
    void close(qint64 lesson)
    {
        LessonServer server(teacher());
        QString error;
        QVERIFY2(server.open(&error) && server.close(lesson, &error) == LessonServer::Result::Done,
                 qPrintable(error));
    }

    // Hands the lesson out with `settings` to a desk up, and takes it: its id
    // once its first question is up.
    qint64 takeLesson(const QString &title, const LessonSettings &settings,
                      const QList<Question> &questions = lessonQuestions())
    {
        showDesk();
        QString prompt;
        answerPrompt(&prompt);
        const qint64 lesson = handOut(title, QString(), settings, questions);
        if (lesson == 0)
            return 0;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
            QTRY_VERIFY_WITH_TIMEOUT(Command1(*m_form)->isVisible(), 10000);
        }();
        return QTest::currentTestFailed() ? 0 : lesson;
    }

    // Stops the desk mid-lesson, without ending the run, and starts it
    // again, answering its offer to go on with Go On: what the offer said.
    QString restartDesk()
    {
        m_watch.reset();
        m_form.reset();
        m_state.reset();
        QString offer;
        answerPrompt(&offer, QStringLiteral("&Go On"));
        [&] {
            QVERIFY(showFreshForm(m_state, m_form, true));
            watchPauses();
            QTRY_VERIFY_WITH_TIMEOUT(!offer.isEmpty(), 10000);
        }();
        return offer;
    }

    // The note under OK, when shown.
    QString note() const
    {
        auto *shown = surface(*m_form)->findChild<QLabel *>(QStringLiteral("keptNote"));
        return shown && shown->isVisible() ? shown->text() : QString();
    }
    QLabel *timeLeft() const
    {
        return surface(*m_form)->findChild<QLabel *>(QStringLiteral("timeLeft"));
    }

    // The Results of Review Last Run, row by row.
    QStringList reviewedResults()
    {
        QStringList results;
        whenModal<ReviewWindow>([&](ReviewWindow *review) {
            AnswerTable *table = review->answers;
            for (int row = 0; row < table->rowCount(); ++row)
                results << table->item(row, AnswerTable::Result)->text();
            review->reject();
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "reviewLastRun"));
        [] {
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }();
        return results;
    }

    int serverCount(const QString &sql) { return ServerTest::value(m_db, sql).toInt(); }
    int answersOnServer(qint64 lesson)
    {
        return serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers WHERE attempt_id IN"
                                          " (SELECT id FROM attempts WHERE lesson_id = %1)")
                               .arg(lesson));
    }

    // The desk: a main window, up and looking for lessons.
    void showDesk()
    {
        QVERIFY(showFreshForm(m_state, m_form, true));
        watchPauses();
        // Just past a look of the desk's own (at its start, then every few
        // seconds): within the two seconds after a hand-out only the
        // server's word can bring the question.
        QTest::qWait(LessonDesk::LookEveryMs + 300);
    }

    // Notes what each pause of the run shows, on the first look inside it.
    void watchPauses()
    {
        m_pauses.clear();
        auto *watcher = new PauseWatcher(*m_form);
        m_watch.reset(watcher);
        watcher->onPause = [this](int) {
            MainWindow &form = *m_form;
            Pause pause;
            if (Text2(form)->isVisible())
                pause.colours << Feedback::background(Text2(form));
            for (int i = 0; i < 12; ++i) {
                if (Option1(form, i)->isVisible())
                    pause.colours << Feedback::background(Option1(form, i));
                if (Text1(form, i)->isVisible())
                    pause.colours << Feedback::background(Text1(form, i));
            }
            auto *note = surface(form)->findChild<QLabel *>(QStringLiteral("keptNote"));
            pause.keptNote = note && note->isVisible();
            pause.note = note ? note->text() : QString();
            m_pauses << pause;
        };
    }

    // Answers the next question "Take it now?" with Take It (or Later),
    // keeping what it said.
    void answerPrompt(QString *text, const QString &button = QStringLiteral("&Take It"))
    {
        whenModal<QMessageBox>([text, button](QMessageBox *box) {
            *text = box->text();
            QAbstractButton *chosen = buttonOf(box, button);
            QVERIFY(chosen);
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
    }

    // Waits until the question whose text ends in `tag` is up.
    void waitForQuestion(const QString &tag)
    {
        QTRY_VERIFY_WITH_TIMEOUT(Command1(*m_form)->isVisible()
                                     && (tag == u"labels" ? surface(*m_form)->hasPicture()
                                                          : Label1(*m_form)->text().endsWith(tag)),
                                 10000);
    }

    void chooseOption(int i)
    {
        clickBox(Option1(*m_form, i));
        QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
        waitForPause(*m_form);
    }

    void labelAnswer(const QStringList &texts)
    {
        for (qsizetype i = 0; i < texts.size(); ++i)
            QTest::keyClicks(Text1(*m_form, i), texts[i]);
        QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
        waitForPause(*m_form);
    }

    // Takes the lesson through, all four questions, as the pupil answers:
    // q1 right, q2 wrong, q3 wrong, the labels one right and one wrong.
    // Returns the summary's text.
    QString answerAll(int from = 1)
    {
        QString summary;
        if (from <= 1) {
            waitForQuestion(QStringLiteral("(q1)"));
            answer(*m_form, QStringLiteral("paris"));
        }
        if (from <= 2) {
            waitForQuestion(QStringLiteral("(q2)"));
            chooseOption(0);
        }
        if (from <= 3) {
            waitForQuestion(QStringLiteral("(q3)"));
            answer(*m_form, QStringLiteral("goldfish"));
        }
        waitForQuestion(QStringLiteral("labels"));
        answerMessage(&summary);
        labelAnswer({ QStringLiteral("root"), QStringLiteral("bark") });
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 15000);
        }();
        return summary;
    }

    // Every file under `folder`, as bytes.
    static QList<QPair<QString, QByteArray>> filesUnder(const QString &folder)
    {
        QList<QPair<QString, QByteArray>> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                files.append({ path, file.readAll() });
        }
        return files;
    }

    QStringList lessonFolders() const
    {
        return QDir(QDir::tempPath()).entryList({ QStringLiteral("quizmo-lesson-*") }, QDir::Dirs);
    }

private slots:
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_dir.isValid());
        ResultsTest::setProgramNames();
        m_passFile = ServerTest::passFile(
            m_dir.path(),
            { { QStringLiteral("desk_ann"), QStringLiteral("desk-pass-1") },
              { QStringLiteral("teacher_tom"), QStringLiteral("teacher-pass") } });
        QString error;
        QVERIFY2(ServerTest::freshDatabase(m_db, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_db, &error), qPrintable(error));
        QVERIFY2(ServerTest::exec(
                     m_db,
                     { QStringLiteral("DROP ROLE IF EXISTS desk_ann"),
                       QStringLiteral("DROP ROLE IF EXISTS teacher_tom"),
                       QStringLiteral("CREATE ROLE desk_ann LOGIN PASSWORD 'desk-pass-1'"
                                      " IN ROLE quizmo_desk"),
                       QStringLiteral("CREATE ROLE teacher_tom LOGIN PASSWORD 'teacher-pass'"
                                      " IN ROLE quizmo_teacher") },
                     &error),
                 qPrintable(error));
        qputenv("QUIZMO_RESULTS_SERVER", desk().toUtf8());
        qputenv("QUIZMO_ROOM", m_room.toUtf8());
        // The desk's temporary files in a folder of this test's own, to be
        // searched whole.
        const QString temporary = m_dir.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temporary));
        qputenv("TMPDIR", QFile::encodeName(temporary));
    }

    void init()
    {
        // Each case on a desk of its own: its own history and settings.
        static int count = 0;
        ++count;
        qputenv("XDG_DATA_HOME",
                QFile::encodeName(m_dir.filePath(QStringLiteral("data%1").arg(count))));
        qputenv("XDG_CONFIG_HOME",
                QFile::encodeName(m_dir.filePath(QStringLiteral("config%1").arg(count))));
    }

    void cleanup()
    {
        m_watch.reset();
        m_form.reset();
        m_state.reset();
        LessonServer server(teacher());
        QString error;
        if (server.open(&error)) {
            for (qint64 lesson : std::as_const(m_lessons))
                server.close(lesson, &error);
        }
        m_lessons.clear();
    }

    void aLessonHandedOutIsTakenAndMarkedByTheServer()
    {
        showDesk();
        QString prompt;
        answerPrompt(&prompt);
        const qint64 lesson = handOut(QStringLiteral("Nature walk"));
        QVERIFY(lesson != 0);
        // Within two seconds of the hand-out the desk asks.
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        QCOMPARE(prompt,
                 QStringLiteral("teacher_tom has handed out \"Nature walk\". Take it now?"));

        // The lesson runs on the window as a run: Stop Test is offered.
        waitForQuestion(QStringLiteral("(q1)"));
        QVERIFY(item(*m_form, "HaltTest")->isVisible());
        QVERIFY(!item(*m_form, "StartTest")->isVisible());
        QCOMPARE(lessonFolders().size(), 1);
        const QString summary = answerAll();

        // Green and red as the server marked each answer, for half a second.
        QCOMPARE(m_pauses.size(), 4);
        QCOMPARE(m_pauses[0].colours, QList<QColor>({ Feedback::Right }));
        QCOMPARE(
            m_pauses[1].colours,
            QList<QColor>({ Feedback::Wrong, Feedback::buttonFace(), Feedback::buttonFace() }));
        QCOMPARE(m_pauses[2].colours, QList<QColor>({ Feedback::Wrong }));
        QCOMPARE(m_pauses[3].colours, QList<QColor>({ Feedback::Right, Feedback::Wrong }));
        for (const Pause &pause : std::as_const(m_pauses))
            QVERIFY(!pause.keptNote);
        // The server's sums.
        QCOMPARE(summary, QStringLiteral("You got 2 marks out of a possible 5 marks! thats 40%!"));
        QCOMPARE(answersOnServer(lesson), 4);
        QTRY_COMPARE(serverCount(QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1"
                                                " AND finished")
                                     .arg(lesson)),
                     1);
        // Back to editing; the pictures' folder is gone with the run.
        QVERIFY(item(*m_form, "StartTest")->isVisible());
        QVERIFY(lessonFolders().isEmpty());

        // The run is in the history as the lesson's, not waiting to be sent.
        ResultsStore store;
        const QList<StoredRun> runs = ResultsTest::readRuns(store);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].title, QStringLiteral("Nature walk"));
        QCOMPARE(runs[0].lessonId, lesson);
        QCOMPARE(runs[0].score, 2);
        QCOMPARE(runs[0].possible, 5);
        QCOMPARE(store.unsentCount(), 0);
    }

    // A teacher trying a lesson out on a desk whose login is a teacher's:
    // the lesson is on the server, so the word that runs taken here are kept
    // on this desk only is not said after it (it waits for a practice run).
    void aLessonOnATeachersLoginIsNotSaidToBeKeptOnTheDesk()
    {
        qputenv("QUIZMO_RESULTS_SERVER", teacher().toUtf8());
        const auto deskAgain
            = qScopeGuard([this] { qputenv("QUIZMO_RESULTS_SERVER", desk().toUtf8()); });
        showDesk();
        // The start's try has learnt what the login may do.
        bool shown = false;
        whenModal<ResultsWindow>([&](ResultsWindow *results) {
            shown = true;
            QTRY_VERIFY_WITH_TIMEOUT(
                results->sendingStatus->text().contains(QStringLiteral("may not store runs")),
                20000);
            results->reject();
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QString prompt;
        answerPrompt(&prompt);
        const qint64 lesson = handOut(QStringLiteral("Tried out"));
        QVERIFY(lesson != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        // Every box answered as it comes: the summary, and nothing after it.
        BoxAnswerer boxes;
        waitForQuestion(QStringLiteral("(q1)"));
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));
        chooseOption(0);
        waitForQuestion(QStringLiteral("(q3)"));
        answer(*m_form, QStringLiteral("goldfish"));
        waitForQuestion(QStringLiteral("labels"));
        labelAnswer({ QStringLiteral("root"), QStringLiteral("bark") });
        QTRY_COMPARE_WITH_TIMEOUT(
            boxes.summaries(),
            QStringList { QStringLiteral("You got 2 marks out of a possible 5 marks! thats 40%!") },
            15000);
        QTest::qWait(1500);
        QCOMPARE(boxes.names(), QStringList { QStringLiteral("summary") });
        QCOMPARE(answersOnServer(lesson), 4);
    }

    void reviewAndTheDesksFilesHoldNoRightAnswer()
    {
        showDesk();
        QString prompt;
        answerPrompt(&prompt);
        QVERIFY(handOut(QStringLiteral("Pond life")) != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        answerAll();

        // Review shows the pupil's answers with the server's verdicts, no
        // right answer and no retry.
        bool reviewed = false;
        whenModal<ReviewWindow>([&](ReviewWindow *review) {
            reviewed = true;
            AnswerTable *table = review->answers;
            QVERIFY(table->isColumnHidden(AnswerTable::RightAnswer));
            QCOMPARE(table->rowCount(), 4);
            QStringList results, answered;
            for (int row = 0; row < table->rowCount(); ++row) {
                results << table->item(row, AnswerTable::Result)->text();
                answered << table->item(row, AnswerTable::Answered)->text();
                QVERIFY(!table->item(row, AnswerTable::RightAnswer));
            }
            QCOMPARE(results,
                     QStringList({ QStringLiteral("\u2714 Right"), QStringLiteral("\u2718 Wrong"),
                                   QStringLiteral("\u2718 Wrong"),
                                   QStringLiteral("\u2718 Partly right") }));
            QCOMPARE(answered[0], QStringLiteral("paris"));
            QCOMPARE(answered[1], QStringLiteral("apple"));
            QVERIFY(review->retryButton->isHidden());
            review->reject();
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "reviewLastRun"));
        QTRY_VERIFY(reviewed);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // Whatever the desk wrote (its history, its settings, recovery,
        // temporary files) holds none of the right answers.
        m_form.reset();
        const QStringList folders = { qEnvironmentVariable("XDG_DATA_HOME"),
                                      qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::tempPath() };
        int read = 0;
        for (const QString &folder : folders) {
            for (const auto &[path, bytes] : filesUnder(folder)) {
                if (path.startsWith(ServerTest::socketFolder()))
                    continue; // the server's own files
                ++read;
                for (const QString &key : Keys) {
                    QVERIFY2(!bytes.contains(key.toUtf8()),
                             qPrintable(path + QStringLiteral(" holds ") + key));
                }
            }
        }
        QVERIFY(read > 0);
        // The history's own record of the lesson has no right answer either
        // (the answers table keeps none).
        ResultsStore store;
        QSqlDatabase db;
        QString error;
        QVERIFY2(store.database(&db, &error), qPrintable(error));
        QSqlQuery query(db);
        QVERIFY(
            query.exec(QStringLiteral("SELECT count(*) FROM answers WHERE right_answer <> ''")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    void theServerAwayMidLessonKeepsTheAnswersUntilItIsBack()
    {
        showDesk();
        QString prompt;
        answerPrompt(&prompt);
        const qint64 lesson = handOut(QStringLiteral("Rivers"));
        QVERIFY(lesson != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        waitForQuestion(QStringLiteral("(q1)"));
        answer(*m_form, QStringLiteral("paris"));

        // The server goes away with the second question up.
        waitForQuestion(QStringLiteral("(q2)"));
        ServerTest::Restarter restarter;
        QString error;
        QVERIFY2(
            ServerTest::pgCtl(
                { QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast") }, &error),
            qPrintable(error));
        restarter.stopped = true;
        const QString summary = answerAll(2);

        // Kept, in a colour neither green nor red, and the run went on.
        QCOMPARE(m_pauses.size(), 4);
        QCOMPARE(m_pauses[0].colours, QList<QColor>({ Feedback::Right }));
        QVERIFY(!m_pauses[0].keptNote);
        for (int i = 1; i < 4; ++i) {
            QVERIFY(m_pauses[i].keptNote);
            QCOMPARE(m_pauses[i].note,
                     QStringLiteral("Kept: it is marked when the server is back"));
            QVERIFY(m_pauses[i].colours.contains(Feedback::Kept));
            QVERIFY(!m_pauses[i].colours.contains(Feedback::Right));
            QVERIFY(!m_pauses[i].colours.contains(Feedback::Wrong));
        }
        // The summary's sentence, then what is marked and what waits.
        QCOMPARE(summary,
                 QStringLiteral("You got 1 marks out of a possible 5 marks! thats 20%!\n"
                                "Answers marked by the school's server: 1. Answers kept on this "
                                "desk until the server is back: 3."));
        // Every answer is in the desk's history before the server has it.
        {
            ResultsStore store;
            QSqlDatabase db;
            QVERIFY2(store.database(&db, &error), qPrintable(error));
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("SELECT count(*), sum(marked) FROM desk_answers")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 4);
            QCOMPARE(query.value(1).toInt(), 1);
        }

        // Back: the answers go, each stored once, and are marked.
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restarter.stopped = false;
        QTRY_COMPARE_WITH_TIMEOUT(answersOnServer(lesson), 4, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(
            serverCount(QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1"
                                       " AND finished")
                            .arg(lesson)),
            1, 30000);
        QCOMPARE(serverCount(QStringLiteral("SELECT count(DISTINCT position) FROM lesson_answers"
                                            " WHERE attempt_id IN (SELECT id FROM attempts"
                                            " WHERE lesson_id = %1)")
                                 .arg(lesson)),
                 4);
        // The desk's history and its run have the server's verdicts.
        ResultsStore store;
        QTRY_COMPARE_WITH_TIMEOUT(ResultsTest::readRuns(store).value(0).score, 2, 10000);
        QList<RunAnswer> answers;
        QVERIFY(store.readAnswers(ResultsTest::readRuns(store).value(0).id, &answers, &error));
        QCOMPARE(answers.size(), 4);
        for (const RunAnswer &answer : std::as_const(answers))
            QVERIFY(!answer.kept);
        QCOMPARE(answers[3].partsRight, QList<bool>({ true, false }));
    }

    void aDeskStoppedMidLessonGoesOnAtItsNextQuestion()
    {
        showDesk();
        QString prompt;
        answerPrompt(&prompt);
        const qint64 lesson = handOut(QStringLiteral("Weather"));
        QVERIFY(lesson != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        waitForQuestion(QStringLiteral("(q1)"));
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));
        chooseOption(1);
        waitForQuestion(QStringLiteral("(q3)"));

        // The desk stops with the third question up, without ending the run;
        // started again on the same desk, it offers to go on.
        const QString offer = restartDesk();
        QVERIFY2(offer.startsWith(QStringLiteral("You were taking \"Weather\" as ")),
                 qPrintable(offer));
        QVERIFY2(offer.endsWith(QStringLiteral(" when Quizmo stopped. Go on at question 3?")),
                 qPrintable(offer));
        const QString summary = answerAll(3);
        QCOMPARE(m_pauses.size(), 2);
        // q1 and q2 right before, then q3 wrong and one label of two.
        QCOMPARE(summary, QStringLiteral("You got 3 marks out of a possible 5 marks! thats 60%!"));
        QCOMPARE(answersOnServer(lesson), 4);
        QCOMPARE(
            serverCount(
                QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1").arg(lesson)),
            1);
        // The history keeps the whole lesson as one run.
        ResultsStore store;
        const QList<StoredRun> runs = ResultsTest::readRuns(store);
        QCOMPARE(runs.size(), 1);
        QList<RunAnswer> answers;
        QString error;
        QVERIFY(store.readAnswers(runs[0].id, &answers, &error));
        QCOMPARE(answers.size(), 4);
        QCOMPARE(answers[0].answer, QStringLiteral("paris"));
        QCOMPARE(answers[1].answer, QStringLiteral("carrot"));
    }

    void joinLessonListsTheClassesOpenLessons()
    {
        showDesk();
        // Later: the lesson is not asked about again, and stays in Join
        // Lesson's list. A lesson of another room is neither.
        QString prompt;
        answerPrompt(&prompt, QStringLiteral("&Later"));
        QVERIFY(handOut(QStringLiteral("Elsewhere"), QStringLiteral("Room 9")) != 0);
        const qint64 lesson = handOut(QStringLiteral("Volcanoes"));
        QVERIFY(lesson != 0);
        QTRY_VERIFY_WITH_TIMEOUT(!prompt.isEmpty(), 2000);
        QTest::qWait(LessonDeskWait);
        QVERIFY(!QApplication::activeModalWidget());

        QStringList listed;
        whenModal<JoinLessonDialog>([&](JoinLessonDialog *dialog) {
            QTRY_VERIFY(dialog->lessons->count() > 0);
            for (int i = 0; i < dialog->lessons->count(); ++i)
                listed << dialog->lessons->item(i)->text();
            clickListItem(dialog->lessons, listed.value(0));
            QTest::mouseClick(dialog->joinButton, Qt::LeftButton);
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "joinLesson"));
        QTRY_COMPARE(listed.size(), 1);
        QVERIFY2(listed[0].startsWith(QStringLiteral("Volcanoes (teacher_tom, ")),
                 qPrintable(listed[0]));

        // Joined, one answer, then Stop Test: the server has the attempt as
        // stopped.
        waitForQuestion(QStringLiteral("(q1)"));
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));
        QString summary;
        answerMessage(&summary);
        clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 10000);
        QCOMPARE(summary, QStringLiteral("You got 1 marks out of a possible 5 marks! thats 20%!"));
        QTRY_VERIFY(serverCount(QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1"
                                               " AND ended_at IS NOT NULL AND NOT finished")
                                    .arg(lesson))
                    == 1);
    }

    void aShuffledLessonRunsInThePupilsOrder()
    {
        LessonSettings settings;
        settings.shuffleQuestions = true;
        settings.shuffleChoices = true;
        const qint64 lesson = takeLesson(QStringLiteral("Shuffled"), settings, eightQuestions());
        QVERIFY(lesson != 0);
        const qint64 attempt
            = ServerTest::value(
                  m_db, QStringLiteral("SELECT id FROM attempts WHERE lesson_id = %1").arg(lesson))
                  .toLongLong();
        // The pupil's test as the server made it, right answers and all.
        QString title, error;
        QList<Question> variant;
        QHash<QString, QByteArray> pictures;
        {
            LessonServer server(teacher());
            QVERIFY2(server.open(&error)
                         && server.variant(attempt, &title, &variant, &pictures, &error)
                             == LessonServer::Result::Done,
                     qPrintable(error));
        }
        QCOMPARE(variant.size(), 8);
        QStringList order;
        for (const Question &question : std::as_const(variant))
            order << question.text;
        QStringList handedOut;
        for (const Question &question : eightQuestions())
            handedOut << question.text;
        QVERIFY2(order != handedOut, "the server kept the handed-out order");

        // Each question answered right as it comes: the choice by its text,
        // wherever it is shown.
        QStringList asked;
        const auto answerUpTo = [&](int count) {
            while (asked.size() < count) {
                QTRY_VERIFY_WITH_TIMEOUT(Command1(*m_form)->isVisible()
                                             && !asked.contains(Label1(*m_form)->text()),
                                         10000);
                const QString text = Label1(*m_form)->text();
                asked << text;
                if (text.endsWith(u"(q8)")) {
                    const Question &shown = variant[asked.size() - 1];
                    int right = -1;
                    for (int i = 0; i < 6; ++i) {
                        QCOMPARE(Option1(*m_form, i)->text(), shown.choices[i]);
                        if (shown.choices[i] == u"right")
                            right = i;
                    }
                    QCOMPARE(right, shown.rightChoice);
                    chooseOption(right);
                } else {
                    answer(*m_form,
                           QStringLiteral("a") + text.section(QLatin1Char('q'), -1).chopped(1));
                }
            }
        };
        answerUpTo(3);
        QCOMPARE(asked, order.first(3));

        // The desk stops; started again it goes on at the fourth of the
        // pupil's order, not the fourth handed out.
        waitForQuestion(order[3].right(4));
        const QString offer = restartDesk();
        QVERIFY2(offer.endsWith(QStringLiteral(" Go on at question 4?")), qPrintable(offer));
        QString summary;
        QTRY_VERIFY_WITH_TIMEOUT(Command1(*m_form)->isVisible(), 10000);
        answerMessage(&summary);
        answerUpTo(8);
        QCOMPARE(asked, order);
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 15000);
        QCOMPARE(summary, QStringLiteral("You got 8 marks out of a possible 8 marks! thats 100%!"));
        for (const Pause &pause : std::as_const(m_pauses))
            QVERIFY(!pause.colours.contains(Feedback::Wrong));
        QCOMPARE(serverCount(QStringLiteral("SELECT sum(gained) FROM lesson_answers"
                                            " WHERE attempt_id = %1")
                                 .arg(attempt)),
                 8);
        // The history's run in the order asked, every answer right.
        ResultsStore store;
        QList<RunAnswer> answers;
        QVERIFY(store.readAnswers(ResultsTest::readRuns(store).value(0).id, &answers, &error));
        QCOMPARE(answers.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(answers[i].question, order[i]);
            QCOMPARE(answers[i].gained, 1);
        }
    }

    void aTimeLimitHandsTheAttemptInAtTheLimit()
    {
        // Under libfaketime (the CTest entry lessondesk_clockwrong) the
        // desk's clock is ten minutes off the server's: the limit still
        // falls when the server's seconds say.
        if (qEnvironmentVariableIsSet("FAKETIME")) {
            const QDateTime server
                = ServerTest::value(m_db, QStringLiteral("SELECT now()")).toDateTime();
            QVERIFY(std::abs(server.secsTo(QDateTime::currentDateTimeUtc())) > 500);
        }
        LessonSettings settings;
        settings.timeLimitSeconds = 4;
        const qint64 lesson = takeLesson(QStringLiteral("Quick quiz"), settings);
        QVERIFY(lesson != 0);
        QElapsedTimer since;
        since.start();
        // The time left shows under the note, for the eye and for screen
        // readers alike.
        QLabel *shown = timeLeft();
        QVERIFY(shown && shown->isVisible());
        QVERIFY2(shown->text().startsWith(QStringLiteral("Time left: 0:0")),
                 qPrintable(shown->text()));
        QCOMPARE(shown->accessibleName(), shown->text());
        QVERIFY(secondsOf(shown->text()) >= 2 && secondsOf(shown->text()) <= 4);
        QCOMPARE(Command1(*m_form)->geometry(), QRect(272, 408, 89, 33));
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));
        QString summary;
        answerMessage(&summary);
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 10000);
        QVERIFY2(since.elapsed() > 2500 && since.elapsed() < 7000,
                 qPrintable(QString::number(since.elapsed())));
        // The first answer counts; the questions not reached gain nothing.
        QCOMPARE(summary,
                 QStringLiteral("You got 1 marks out of a possible 5 marks! thats 20%!\n"
                                "The time was up."));
        QTRY_VERIFY(!item(*m_form, "HaltTest")->isVisible());
        QVERIFY(!shown->isVisible());
        QCOMPARE(answersOnServer(lesson), 1);
        QTRY_COMPARE(serverCount(QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1"
                                                " AND ended_at IS NOT NULL AND NOT finished"
                                                " AND time_up")
                                     .arg(lesson)),
                     1);
    }

    void feedbackAtTheEndKeepsEachAnswerUntilTheSummary()
    {
        LessonSettings settings;
        settings.feedback = LessonSettings::Feedback::AtTheEnd;
        QVERIFY(takeLesson(QStringLiteral("Marked at the end"), settings) != 0);
        const QString summary = answerAll();
        // Neither green nor red: kept, in the kept colour.
        QCOMPARE(m_pauses.size(), 4);
        for (const Pause &pause : std::as_const(m_pauses)) {
            QCOMPARE(pause.note, QStringLiteral("Answer kept"));
            QVERIFY(pause.keptNote);
            QVERIFY(pause.colours.contains(Feedback::Kept));
            QVERIFY(!pause.colours.contains(Feedback::Right));
            QVERIFY(!pause.colours.contains(Feedback::Wrong));
        }
        QCOMPARE(summary, QStringLiteral("You got 2 marks out of a possible 5 marks! thats 40%!"));
        // Review has the verdicts from the end on.
        QTRY_COMPARE_WITH_TIMEOUT(
            reviewedResults(),
            QStringList({ QStringLiteral("\u2714 Right"), QStringLiteral("\u2718 Wrong"),
                          QStringLiteral("\u2718 Wrong"), QStringLiteral("\u2718 Partly right") }),
            10000);
    }

    void feedbackAtTheCloseHandsInAndShowsTheVerdictsAfterTheClose()
    {
        LessonSettings settings;
        settings.feedback = LessonSettings::Feedback::AtTheClose;
        const qint64 lesson = takeLesson(QStringLiteral("Marked at the close"), settings);
        QVERIFY(lesson != 0);
        const QString summary = answerAll();
        for (const Pause &pause : std::as_const(m_pauses))
            QCOMPARE(pause.note, QStringLiteral("Answer kept"));
        QCOMPARE(summary, QStringLiteral("Your answers are handed in."));
        QVERIFY(!reviewedResults().contains(QStringLiteral("\u2714 Right")));
        ResultsStore store;
        QCOMPARE(ResultsTest::readRuns(store).value(0).score, 0);

        // The teacher closes the lesson: the desk hears it and takes the
        // verdicts, into Review and the history.
        close(lesson);
        QTRY_COMPARE_WITH_TIMEOUT(ResultsTest::readRuns(store).value(0).score, 2, 10000);
        QCOMPARE(ResultsTest::readRuns(store).value(0).possible, 5);
        QCOMPARE(
            reviewedResults(),
            QStringList({ QStringLiteral("\u2714 Right"), QStringLiteral("\u2718 Wrong"),
                          QStringLiteral("\u2718 Wrong"), QStringLiteral("\u2718 Partly right") }));
    }

    void verdictsWithheldReachADeskStartedAgainAtTheClose()
    {
        LessonSettings settings;
        settings.feedback = LessonSettings::Feedback::AtTheClose;
        const qint64 lesson = takeLesson(QStringLiteral("Closed later"), settings);
        QVERIFY(lesson != 0);
        QCOMPARE(answerAll(), QStringLiteral("Your answers are handed in."));
        // Quizmo ends and starts again before the close.
        m_watch.reset();
        m_form.reset();
        m_state.reset();
        QVERIFY(showFreshForm(m_state, m_form, true));
        QTest::qWait(LessonDesk::LookEveryMs);
        close(lesson);
        ResultsStore store;
        QTRY_COMPARE_WITH_TIMEOUT(ResultsTest::readRuns(store).value(0).score, 2, 10000);
        QCOMPARE(ResultsTest::readRuns(store).value(0).possible, 5);
        QList<RunAnswer> answers;
        QString error;
        QVERIFY(store.readAnswers(ResultsTest::readRuns(store).value(0).id, &answers, &error));
        QCOMPARE(answers.size(), 4);
        for (const RunAnswer &answer : std::as_const(answers))
            QVERIFY(!answer.kept);
        QCOMPARE(answers[0].gained, 1);
        QCOMPARE(answers[3].partsRight, QList<bool>({ true, false }));
    }

    void theTeachersPauseHoldsTheRunAndItsTime()
    {
        LessonSettings settings;
        settings.timeLimitSeconds = 120;
        const qint64 lesson = takeLesson(QStringLiteral("Paused"), settings);
        QVERIFY(lesson != 0);
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));

        // Within a second: the server's word to the room, not the desk's
        // look every few seconds.
        pause(lesson, true);
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The teacher has paused the lesson."),
                                  1000);
        const int before = secondsOf(timeLeft()->text());
        QVERIFY(before > 100);
        // No answer is taken meanwhile, by the mouse or by Enter.
        clickBox(Option1(*m_form, 1));
        QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
        QTest::keyClick(Command1(*m_form), Qt::Key_Return);
        QTest::qWait(2500);
        QVERIFY(!runView(*m_form)->awaitingVerdict());
        QVERIFY(!Option1(*m_form, 1)->isChecked());
        QCOMPARE(answersOnServer(lesson), 1);
        // The clock stands.
        QCOMPARE(secondsOf(timeLeft()->text()), before);

        pause(lesson, false);
        QTRY_VERIFY_WITH_TIMEOUT(note().isEmpty(), 5000);
        QVERIFY(secondsOf(timeLeft()->text()) >= before - 1);
        chooseOption(1);
        QCOMPARE(m_pauses.last().colours.value(1), Feedback::Right);
        QCOMPARE(answersOnServer(lesson), 2);

        // Paused without a word to the desks: the answer the server refuses
        // is held and goes again at the resume.
        waitForQuestion(QStringLiteral("(q3)"));
        QVERIFY(ServerTest::exec(
            m_db,
            { QStringLiteral("UPDATE lessons SET paused_at = now() WHERE id = %1").arg(lesson) },
            &m_error));
        QTest::keyClicks(Text2(*m_form), QStringLiteral("goldfish"));
        QTest::keyClick(Text2(*m_form), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(note(), QStringLiteral("The teacher has paused the lesson."),
                                  5000);
        QTest::qWait(LessonMarker::KeptAfterMs + 500);
        QVERIFY(runView(*m_form)->awaitingVerdict());
        QCOMPARE(answersOnServer(lesson), 2);
        pause(lesson, false);
        waitForQuestion(QStringLiteral("labels"));
        QCOMPARE(answersOnServer(lesson), 3);
        QCOMPARE(m_pauses.last().colours, QList<QColor>({ Feedback::Wrong }));
        QVERIFY(!m_pauses.last().keptNote);
    }

    void aCloseMidRunEndsTheRunWithItsSummary()
    {
        const qint64 lesson = takeLesson(QStringLiteral("Closed early"), LessonSettings());
        QVERIFY(lesson != 0);
        answer(*m_form, QStringLiteral("paris"));
        waitForQuestion(QStringLiteral("(q2)"));
        QString summary;
        answerMessage(&summary);
        close(lesson);
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 5000);
        QCOMPARE(summary,
                 QStringLiteral("You got 1 marks out of a possible 5 marks! thats 20%!\n"
                                "The teacher has closed the lesson."));
        QTRY_VERIFY(item(*m_form, "StartTest")->isVisible());
        QVERIFY(!Command1(*m_form)->isVisible());
    }

    void aSecondAttemptIsRefusedInTheServersWords()
    {
        LessonSettings settings;
        settings.attempts = 1;
        const qint64 lesson = takeLesson(QStringLiteral("Once only"), settings);
        QVERIFY(lesson != 0);
        QString summary;
        answerMessage(&summary);
        clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        QTRY_VERIFY_WITH_TIMEOUT(!summary.isEmpty(), 10000);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QString refusal;
        whenModal<JoinLessonDialog>([&](JoinLessonDialog *dialog) {
            QTRY_VERIFY(dialog->lessons->count() > 0);
            clickListItem(dialog->lessons, dialog->lessons->item(0)->text());
            answerMessage(&refusal);
            QTest::mouseClick(dialog->joinButton, Qt::LeftButton);
        });
        chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "joinLesson"));
        QTRY_VERIFY_WITH_TIMEOUT(!refusal.isEmpty(), 10000);
        QVERIFY2(refusal.startsWith(QStringLiteral("The lesson \"Once only\" cannot be joined: ")),
                 qPrintable(refusal));
        QVERIFY2(refusal.contains(QStringLiteral("Attempts per pupil: 1")), qPrintable(refusal));
        // Nothing runs.
        QTest::qWait(500);
        QVERIFY(item(*m_form, "StartTest")->isVisible());
        QVERIFY(!Command1(*m_form)->isVisible());
        QCOMPARE(
            serverCount(
                QStringLiteral("SELECT count(*) FROM attempts WHERE lesson_id = %1").arg(lesson)),
            1);
    }

private:
    // Longer than the desk's look for lessons: time enough to ask again.
    static constexpr int LessonDeskWait = 4000;
};

QTEST_MAIN(LessonDeskTest)
#include "tst_lessondesk.moc"
