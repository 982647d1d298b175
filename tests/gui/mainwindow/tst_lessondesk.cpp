// A pupil's desk taking a lesson the teacher hands out through the school's
// server, as the pupil does it: the question that comes up once the lesson
// is handed out, the run with the server's green and red, the server going
// away mid-lesson, the desk stopped mid-lesson, Join Lesson, and what the
// desk holds afterwards. Against the real PostgreSQL server tools/test
// starts (without it these tests fail) and a real results history.
#include "core/teststate.h"
#include "gui/dialogs/joinlessondialog.h"
#include "gui/mainwindow/lessondesk.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/answertable.h"
#include "gui/results/reviewwindow.h"
#include "gui/widgets/feedback.h"
#include "results/lessonserver.h"
#include "results/resultsstore.h"
#include "support/formparts.h"
#include "support/guitest.h"
#include "support/resultstesting.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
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

    QString desk() const { return ServerTest::as(QStringLiteral("desk_ann"), m_db, m_passFile); }
    QString teacher() const
    {
        return ServerTest::as(QStringLiteral("teacher_tom"), m_db, m_passFile);
    }

    // Hands the lesson out to `room` as the teacher's window does; its id
    // (0 when it failed, said as a warning).
    qint64 handOut(const QString &title, const QString &room = QString())
    {
        LessonServer server(teacher());
        QString error;
        qint64 id = 0;
        if (!server.open(&error)
            || server.handOut(title, room.isEmpty() ? m_room : room,
                              QStringLiteral("00112233aabbccdd"), lessonQuestions(),
                              { { QStringLiteral("tree.png"), picture() } }, &id, &error)
                != LessonServer::Result::Done) {
            qWarning("hand-out failed: %s", qPrintable(error));
            return 0;
        }
        m_lessons << id;
        return id;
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

        // The desk stops with the third question up, without ending the run.
        m_watch.reset();
        m_form.reset();
        m_state.reset();

        // Started again on the same desk, it offers to go on.
        QString offer;
        answerPrompt(&offer, QStringLiteral("&Go On"));
        QVERIFY(showFreshForm(m_state, m_form, true));
        watchPauses();
        QTRY_VERIFY_WITH_TIMEOUT(!offer.isEmpty(), 10000);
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

private:
    // Longer than the desk's look for lessons: time enough to ask again.
    static constexpr int LessonDeskWait = 4000;
};

QTEST_MAIN(LessonDeskTest)
#include "tst_lessondesk.moc"
