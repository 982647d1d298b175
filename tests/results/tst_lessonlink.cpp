// The lesson link the windows use: calls answered in order on the caller's
// thread, the server's notifications heard again after it was restarted,
// and a link destroyed while its server hangs ending at once. Against the
// real PostgreSQL server tools/test starts; without it these tests fail.
#include "results/lessonlink.h"
#include "support/resultstesting.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using namespace ResultsTest;
using Result = LessonServer::Result;

// Runs LessonLink against a live PostgreSQL server, each test in turn on one database that
// initTestCase() builds and no later test empties. A call on the link returns at once and its
// answer comes through a callback, so the tests wait with QTRY_ macros, which keep the event loop
// turning until the awaited value is there. The callbacks write into locals of the test by
// reference, and an id or secret needed by the next call must have arrived before that call is
// made. The later tests add lessons to the same database, so the count of one lesson in the first
// test holds only while it runs first.
class TestLessonLink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile;
    // The database's name, passed to freshDatabase() and to both logins. It differs from the one
    // tst_lessonserver.cpp uses, so neither program rebuilds the other's tables.
    const QString m_class = QStringLiteral("quizmo_link");

    QString teacher() const
    {
        return ServerTest::as(QStringLiteral("teacher_link"), m_class, m_passFile);
    }
    QString desk() const
    {
        return ServerTest::as(QStringLiteral("desk_link"), m_class, m_passFile);
    }

    // Both the lesson handed out and the value the teacher's variant is compared with later. It is
    // worth one mark, which is where the sums of (1, 1) come from.
    static QList<Question> oneQuestion()
    {
        Question question;
        question.kind = QuestionKind::Direct;
        question.text = QStringLiteral("Capital of France?");
        question.answer = QStringLiteral("paris");
        return { question };
    }

    // Hands a one-question lesson out to `room` through its own connection.
    qint64 handOut(const QString &room)
    {
        // Works on the test's own thread and finishes before it returns, with no part of the link
        // under test involved. A failure is only printed and gives 0, so callers check that the id
        // is above 0.
        LessonServer server(teacher());
        qint64 id = 0;
        QString error;
        if (server.handOut(QStringLiteral("Capitals"), room, QString(), oneQuestion(), {}, &id,
                           &error)
            != Result::Done)
            qWarning("hand out: %s", qPrintable(error));
        return id;
    }

private slots:
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_dir.isValid());
        m_passFile = ServerTest::passFile(
            m_dir.path(),
            { { QStringLiteral("desk_link"), QStringLiteral("desk-pass") },
              { QStringLiteral("teacher_link"), QStringLiteral("teacher-pass") } });
        QString error;
        QVERIFY2(ServerTest::freshDatabase(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        // Roles belong to the whole PostgreSQL server and outlive a dropped database, so those of
        // an earlier run are dropped first. IN ROLE fails unless quizmo_desk and quizmo_teacher
        // exist, which is why this comes after the setup script. The passwords must match those
        // written to the pass file above.
        QVERIFY2(ServerTest::exec(
                     m_class,
                     { QStringLiteral("DROP ROLE IF EXISTS desk_link"),
                       QStringLiteral("DROP ROLE IF EXISTS teacher_link"),
                       QStringLiteral("CREATE ROLE desk_link LOGIN PASSWORD 'desk-pass'"
                                      " IN ROLE quizmo_desk"),
                       QStringLiteral("CREATE ROLE teacher_link LOGIN PASSWORD 'teacher-pass'"
                                      " IN ROLE quizmo_teacher") },
                     &error),
                 qPrintable(error));
    }

    // Makes three calls without waiting in between and lets each callback add its name to `order`.
    // A QCOMPARE that fails inside a callback leaves only the callback, so the thread check is
    // gathered in `elsewhere` and verified in the test's own body.
    void callsAreAnsweredInOrderOnTheCallersThread()
    {
        LessonLink teacherLink(teacher());
        LessonLink deskLink(desk());
        QStringList order;
        QThread *const here = QThread::currentThread();
        bool elsewhere = false;
        qint64 lesson = 0;
        teacherLink.abilities(
            [&](Result result, const std::pair<bool, bool> &may, const QString &) {
                order << QStringLiteral("abilities");
                elsewhere = elsewhere || QThread::currentThread() != here;
                QCOMPARE(result, Result::Done);
                QCOMPARE(may, std::pair(true, true));
            });
        teacherLink.handOut(QStringLiteral("Capitals"), QStringLiteral("8A"), QString(),
                            oneQuestion(), {}, [&](Result result, qint64 id, const QString &error) {
                                order << QStringLiteral("hand out");
                                QVERIFY2(result == Result::Done, qPrintable(error));
                                lesson = id;
                            });
        // Sent before the hand-out has been answered. It can find one lesson only if the link
        // finished the hand-out first, so the count checks the order on the server too.
        teacherLink.myLessons([&](Result, const QList<LessonInfo> &lessons, const QString &) {
            order << QStringLiteral("my lessons");
            elsewhere = elsewhere || QThread::currentThread() != here;
            QCOMPARE(lessons.size(), 1);
        });
        QTRY_COMPARE(order.size(), 3);
        QCOMPARE(order, (QStringList { "abilities", "hand out", "my lessons" }));
        QVERIFY(!elsewhere);

        // A desk takes it, one call after another.
        LessonAttempt attempt;
        Verdict verdict;
        std::pair<int, int> sums { -1, -1 };
        deskLink.abilities([&](Result, const std::pair<bool, bool> &may, const QString &) {
            QCOMPARE(may, std::pair(false, true));
        });
        deskLink.join(lesson, QStringLiteral("Ann"),
                      [&](Result result, const LessonAttempt &joined, const QString &error) {
                          QVERIFY2(result == Result::Done, qPrintable(error));
                          attempt = joined;
                      });
        // The attempt's id and secret are read when answer() is called, not when it is carried
        // out, so the join has to be answered first.
        QTRY_VERIFY(attempt.id > 0);
        deskLink.answer(attempt.id, attempt.secret, 1, GivenAnswer::typed(QStringLiteral("paris")),
                        [&](Result, const Verdict &given, const QString &) { verdict = given; });
        deskLink.finish(
            attempt.id, attempt.secret, true,
            [&](Result, const std::pair<int, int> &given, const QString &) { sums = given; });
        // Only the last reply is awaited: answers come in the order of the calls, so once finish()
        // has filled `sums`, `verdict` is filled as well. The start value of -1 cannot be mistaken
        // for a real sum.
        QTRY_COMPARE(sums, std::pair(1, 1));
        QCOMPARE(verdict.gained, 1);
        // A refusal comes back as one, in the server's words.
        QString refused;
        deskLink.answer(attempt.id, QStringLiteral("not its secret"), 1, GivenAnswer::typed({}),
                        [&](Result result, const Verdict &, const QString &error) {
                            QCOMPARE(result, Result::Refused);
                            refused = error;
                        });
        QTRY_COMPARE(refused, QStringLiteral("This attempt is not this desk's."));
    }

    // An exam's calls through the link: settings handed out, the pause
    // coming back as Paused, the clock, extra time, the board's version,
    // the verdict kept back and the end's note, the pupil's own test.
    void anExamsCallsComeBack()
    {
        LessonLink teacherLink(teacher());
        LessonLink deskLink(desk());
        LessonSettings settings;
        settings.timeLimitSeconds = 600;
        settings.feedback = LessonSettings::Feedback::AtTheEnd;
        qint64 lesson = 0;
        teacherLink.handOut(QStringLiteral("Capitals"), QStringLiteral("8B"), QString(),
                            oneQuestion(), {}, settings,
                            [&](Result result, qint64 id, const QString &error) {
                                QVERIFY2(result == Result::Done, qPrintable(error));
                                lesson = id;
                            });
        QTRY_VERIFY(lesson > 0);
        LessonAttempt attempt;
        deskLink.join(
            lesson, QStringLiteral("Ann"),
            [&](Result, const LessonAttempt &joined, const QString &) { attempt = joined; });
        QTRY_VERIFY(attempt.id > 0);
        QCOMPARE(attempt.settings.feedback, LessonSettings::Feedback::AtTheEnd);
        QCOMPARE(attempt.settings.timeLimitSeconds, 600);
        QVERIFY(attempt.secondsLeft > 590);

        bool paused = false;
        teacherLink.pause(lesson, true, [&](Result, bool done, const QString &) { paused = done; });
        QTRY_VERIFY(paused);
        std::optional<Result> answered;
        std::pair<Verdict, LessonAnswerNote> reply;
        // Clears `answered` before sending, so that the wait after the second use cannot be
        // satisfied by the reply to the first. The same answer goes out twice, once while the
        // lesson is paused and once after it goes on.
        const auto answer = [&] {
            answered.reset();
            deskLink.answer(attempt.id, attempt.secret, 1,
                            GivenAnswer::typed(QStringLiteral("paris")),
                            [&](Result result, const std::pair<Verdict, LessonAnswerNote> &given,
                                const QString &) {
                                answered = result;
                                reply = given;
                            });
        };
        answer();
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, Result::Paused);
        std::optional<LessonAttemptState> clock;
        deskLink.state(
            attempt.id, attempt.secret,
            [&](Result, const LessonAttemptState &state, const QString &) { clock = state; });
        QTRY_VERIFY(clock.has_value());
        QVERIFY(clock->paused && !clock->closed && !clock->ended);
        teacherLink.pause(lesson, false, {});
        int moved = -1;
        // An attempt id of 0 means every attempt of the lesson, here the one. The pause is lifted
        // by the call before it, sent without a callback; the order of calls makes sure that is
        // done first.
        teacherLink.extendTime(lesson, 0, 60,
                               [&](Result, int count, const QString &) { moved = count; });
        QTRY_COMPARE(moved, 1);
        QString version;
        teacherLink.boardVersion(
            lesson, [&](Result, const QString &given, const QString &) { version = given; });
        QTRY_VERIFY(!version.isEmpty());

        answer();
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, Result::Done);
        QVERIFY(reply.second.withheld);
        // Above the original limit of 600 only because of the extra minute: 600 + 60 is 660
        // seconds, less the few the test has used so far.
        QVERIFY(reply.second.secondsLeft > 600);
        std::optional<LessonFinished> finished;
        deskLink.finish(
            attempt.id, attempt.secret, true,
            [&](Result, const LessonFinished &given, const QString &) { finished = given; });
        QTRY_VERIFY(finished.has_value());
        QCOMPARE(finished->score, 1);
        QCOMPARE(finished->possible, 1);
        QVERIFY(!finished->note.withheld && !finished->note.timeUp);
        std::optional<LessonVariant> variant;
        teacherLink.variant(attempt.id, [&](Result, const LessonVariant &given, const QString &) {
            variant = given;
        });
        QTRY_VERIFY(variant.has_value());
        QCOMPARE(variant->title, QStringLiteral("Capitals"));
        QCOMPARE(variant->questions, oneQuestion());
    }

    // Hears one hand-out, stops and starts the server, and hears another without calling listen()
    // again. That shows the link connects anew by itself and takes up its channels again.
    void notificationsAreHeardAgainAfterTheServerWasBack()
    {
        LessonLink link(desk());
        QSignalSpy heard(&link, &LessonLink::notified);
        QSignalSpy reachable(&link, &LessonLink::reachable);
        link.listen(QString::fromLatin1(LessonServer::LessonsChannel));
        // Listening from the moment the call is made.
        std::pair<bool, bool> may;
        bool answered = false;
        link.abilities([&](Result, const std::pair<bool, bool> &given, const QString &) {
            may = given;
            answered = true;
        });
        // The reply to abilities() shows that the link has connected. A notification sent before
        // the connection listens would be lost, since PostgreSQL does not keep them for later
        // listeners.
        QTRY_VERIFY(answered);
        QVERIFY(handOut(QStringLiteral("8A")) > 0);
        QVERIFY(heard.wait(2000));
        QCOMPARE(heard.takeFirst(),
                 (QVariantList { QStringLiteral("quizmo_lessons"), QStringLiteral("8A") }));

        ServerTest::Restarter restart;
        QString error;
        QVERIFY2(
            ServerTest::pgCtl(
                { QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast") }, &error),
            qPrintable(error));
        // Set right after a stop that worked and cleared right after the start. Keep each next to
        // its pgCtl call: a failed check in between leaves the test at once, and the flag must
        // then say how the server stands.
        restart.stopped = true;
        // Taking each signal out of the spy brings its size back to 0, so the same wait for a size
        // of 1 serves for both the loss and the return of the server.
        QTRY_COMPARE_WITH_TIMEOUT(reachable.size(), 1, 15000);
        QCOMPARE(reachable.takeFirst().at(0).toBool(), false);
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;
        QTRY_COMPARE_WITH_TIMEOUT(reachable.size(), 1, 15000);
        QCOMPARE(reachable.takeFirst().at(0).toBool(), true);
        // Listening again on the new connection.
        QVERIFY(handOut(QStringLiteral("8B")) > 0);
        QVERIFY(heard.wait(2000));
        QCOMPARE(heard.takeFirst().at(1).toString(), QStringLiteral("8B"));
    }

    void destroyingTheLinkWhileTheServerHangsEndsAtOnce()
    {
        auto link = std::make_unique<LessonLink>(desk());
        bool connected = false;
        link->abilities([&](Result result, const std::pair<bool, bool> &, const QString &) {
            connected = result == Result::Done;
        });
        // Waits for a working connection first, so that the frozen server is met by a call under
        // way and not by the attempt to connect.
        QTRY_VERIFY(connected);
        bool replied = false;
        QElapsedTimer took;
        {
            ServerTest::Freezer frozen;
            QVERIFY(!frozen.pids.isEmpty());
            link->openLessons(
                QStringLiteral("8A"),
                [&](Result, const QList<LessonInfo> &, const QString &) { replied = true; });
            QTest::qWait(300); // the call waits on the server
            took.start();
            link.reset();
            QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        }
        // Lets the event loop run once more, so that a reply still queued would be delivered and
        // seen. `replied` is declared outside the inner block because the callback holds a
        // reference to it.
        QTest::qWait(200);
        QVERIFY(!replied); // dropped with the link
    }
};

QTEST_GUILESS_MAIN(TestLessonLink)
#include "tst_lessonlink.moc"
