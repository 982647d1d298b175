// Lessons on the school's server: a test handed out, taken by three desks
// and closed; the server's marking against the desk's own; what a desk's
// login can never do, tried as a pupil at psql would; the server stopped
// in the middle of a lesson; and everything a desk's login can reach,
// searched for a right answer. Against the real PostgreSQL server
// tools/test starts; without it these tests fail.
#include "core/answermarker.h"
#include "results/classresults.h"
#include "results/lessonserver.h"
#include "results/resultsschema.h"
#include "results/serverstore.h"
#include "support/resultstesting.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <thread>

using namespace ResultsTest;
using ServerTest::Session;

namespace {

// The right answers of the lesson, each a text found nowhere else: what no
// desk may ever be given.
const QString AnimalKey = QStringLiteral("zebra-key-5d1");
// noRightAnswerReachesADesk() looks for these texts in everything a desk can read, the system
// catalogs included. An ordinary word would turn up there by chance and fail the test for no
// reason.
const QString LeafKey = QStringLiteral("leaf-key-8c2");
const QString RootKey = QStringLiteral("root-key-3f7");

Question direct(const QString &text, const QString &answer)
{
    Question question;
    question.kind = QuestionKind::Direct;
    question.text = text;
    question.answer = answer;
    return question;
}

// `right` counts from 0 in the order written here; -1 makes a question with no right choice. The
// server's shuffling does not change this number, since a shuffled choice is translated back to
// its written place.
Question choice(const QString &text, const QStringList &choices, int right)
{
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = text;
    question.choices = choices;
    question.rightChoice = right;
    return question;
}

// Makes one label for each text, spaced 30 apart, so two labels have tops of 40.5 and 70.5. The
// fractions used are exact in a float, which lets the tests compare the places that come back from
// the server with plain equality. Each label is one part of the answer and worth a mark.
Question labels(const QString &picture, const QStringList &texts)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = picture;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        LabelRecord::Label label;
        label.text = texts[i];
        label.top = 40.5f + float(30 * i);
        label.left = 12.25f;
        label.X1 = 130;
        label.Y1 = 50.f + float(30 * i);
        label.X2 = 220.75f;
        label.Y2 = 90;
        question.labels.append(label);
    }
    return question;
}

// Three questions, four marks: a direct one, a choice (the second right),
// two labels on a picture.
QList<Question> lessonQuestions()
{
    // The order counts: a question's position on the server is its index here plus one, and
    // answersOf() gives its answers in the same order. Moving a question means changing both, and
    // the positions written into the SQL of the tests.
    return { direct(QStringLiteral("Which animal has black and white stripes?"), AnimalKey),
             choice(QStringLiteral("Which tree bears acorns?"),
                    { QStringLiteral("ash"), QStringLiteral("oak"), QStringLiteral("elm") }, 1),
             labels(QStringLiteral("pictures/tree.bmp"), { LeafKey, RootKey }) };
}

// The picture's bytes, a NUL among them.
QByteArray treePicture()
{
    // The length has to be given, since a QByteArray made from the bare literal would end at the
    // NUL after "BM". It is the 21 bytes written plus the literal's closing NUL, so the picture
    // also ends in a NUL that must survive the way to the desk.
    return QByteArray("BM\x00\x01picture of a tree", 22);
}

// Keyed by the path a question names as its picture. handOutWith() passes this for every list of
// questions, though the pictures named by tenQuestions() are not in it; the tests that use those
// questions check no picture bytes.
QHash<QString, QByteArray> lessonPictures()
{
    return { { QStringLiteral("pictures/tree.bmp"), treePicture() } };
}

// What the desk marks: LocalMarker's verdict on `given` to `question`.
Verdict localVerdict(const Question &question, const GivenAnswer &given)
{
    // The marker is given the right answers beside the question, each kind in its own field, so
    // all of them are filled and the question's kind decides which is used. The result is the
    // yardstick for the server's marking, which therefore has no table of expected marks of its
    // own.
    MarkRequest request;
    request.question = question;
    request.answer = given;
    request.directAnswer = question.answer;
    request.choicesShown = int(question.choices.size());
    request.rightChoice = question.rightChoice;
    for (const LabelRecord::Label &label : question.labels)
        request.labelAnswers << label.text;
    return LocalMarker::verdict(request);
}

} // namespace

// QTest keeps the cells of a data table in QVariants, so each type used in addColumn() and QFETCH
// must be known to Qt's meta-type system. A new column type needs its line here.
Q_DECLARE_METATYPE(Question)
Q_DECLARE_METATYPE(GivenAnswer)
Q_DECLARE_METATYPE(LessonSettings)
Q_DECLARE_METATYPE(LessonSettings::Feedback)
Q_DECLARE_METATYPE(LessonServer::Result)
Q_DECLARE_METATYPE(LessonBoardPupil::State)
Q_DECLARE_METATYPE(ClassResults::Which)

class TestLessonServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile;
    const QString m_class = QStringLiteral("quizmo_lessons");

    QString login(const QString &role) const { return ServerTest::as(role, m_class, m_passFile); }
    QString teacher() const { return login(QStringLiteral("teacher_lena")); }
    // The number picks the login desk_1 to desk_3, the ones initTestCase() creates. The server
    // ties an attempt to the login that joined, so using another number for the same attempt is a
    // test of being refused.
    QString desk(int n) const { return login(QStringLiteral("desk_%1").arg(n)); }

    // Asks outside the logins under test, so it can count in tables that desks and teachers may
    // not read. A query that gives no value counts as 0.
    int serverCount(const QString &sql) { return ServerTest::value(m_class, sql).toInt(); }

    // No lessons or runs on the server.
    static void clean(const QString &dbname)
    {
        QString error;
        // Names only two tables, yet the tests count attempts, answers and key changes from zero
        // after it, so those rows must go along with their lessons. Runs are deleted on their own
        // because practice runs belong to no lesson.
        if (!ServerTest::exec(
                dbname,
                { QStringLiteral("DELETE FROM lessons"), QStringLiteral("DELETE FROM runs") },
                &error))
            qWarning("clean: %s", qPrintable(error));
    }

    // What aDeskCannot tries its rows on.
    struct Denied
    {
        // Still 0 until aDeskCannot() has made its lessons. QTest runs every row on the same test
        // object, so this value tells the later rows that the attempts are there already.
        qint64 lesson = 0;
        qint64 closedLesson = 0;
        // Ann's at desk 1 and Ben's at desk 2 in the open lesson, Ann's in the closed one, and one
        // that has been finished. Their ids and secrets fill the placeholders in the statements of
        // aDeskCannot_data().
        LessonAttempt own, other, closed, ended;
    } m_denied;

    // Hands the lesson out to `room` as the teacher; its id (0 on failure).
    static qint64 handOut(LessonServer &server, const QString &room,
                          const QList<Question> &questions = lessonQuestions())
    {
        // Uses the hand-out without settings, which gives the lesson as written, untimed, with
        // verdicts at once and one attempt for each pupil. Tests that need a pupil to join twice
        // must go through handOutWith().
        qint64 id = 0;
        QString error;
        const LessonServer::Result result
            = server.handOut(QStringLiteral("Nature"), room, QStringLiteral("0123456789abcdef"),
                             questions, lessonPictures(), &id, &error);
        if (result != LessonServer::Result::Done)
            qWarning("hand out: %s", qPrintable(error));
        return id;
    }

    // Hands `questions` out as the teacher with `settings`; the lesson's id
    // (0 on failure).
    static qint64 handOutWith(LessonServer &server, const LessonSettings &settings,
                              const QList<Question> &questions = tenQuestions(),
                              const QString &room = QStringLiteral("8A"))
    {
        // The fingerprint is the same as in handOut(), but the title is "Exam". The class results
        // are asked for by title, fingerprint and lesson together, so a test that reads them must
        // name this title.
        qint64 id = 0;
        QString error;
        const LessonServer::Result result
            = server.handOut(QStringLiteral("Exam"), room, QStringLiteral("0123456789abcdef"),
                             questions, lessonPictures(), settings, &id, &error);
        if (result != LessonServer::Result::Done)
            qWarning("hand out: %s", qPrintable(error));
        return id;
    }

    // Ten questions of eleven marks for an exam: "Question n", its right
    // choice "right n" first of four, but for two labelling questions, the
    // third (two labels) and the seventh (three).
    static QList<Question> tenQuestions()
    {
        QList<Question> questions;
        // Counted from 1 so that n is the position on the server. Eight choices at a mark each and
        // labelling questions of two and three labels make 8 + 2 + 3 marks. Since the right choice
        // is written first, GivenAnswer::choice(0) is right wherever the choices are not shuffled.
        for (int n = 1; n <= 10; ++n) {
            if (n == 3 || n == 7)
                questions.append(
                    labels(QStringLiteral("pictures/p%1.bmp").arg(n),
                           n == 3 ? QStringList { "a3", "b3" } : QStringList { "a7", "b7", "c7" }));
            else
                questions.append(
                    choice(QStringLiteral("Question %1").arg(n),
                           { QStringLiteral("right %1").arg(n), QStringLiteral("wrong a"),
                             QStringLiteral("wrong b"), QStringLiteral("wrong c") },
                           0));
        }
        return questions;
    }

    // Keeps the order in which the pupil is shown the questions. The tests compare that order
    // directly, and sort a copy when only the set of questions matters.
    static QList<int> positionsOf(const LessonAttempt &attempt)
    {
        QList<int> positions;
        for (const LessonQuestion &question : attempt.questions)
            positions.append(question.position);
        return positions;
    }

    // Each question's choices as the pupil was shown them, by position.
    static QMap<int, QStringList> choicesOf(const LessonAttempt &attempt)
    {
        // Keyed by position, so comparing two attempts tells whether their choices differ,
        // whatever the order of their questions.
        QMap<int, QStringList> choices;
        for (const LessonQuestion &question : attempt.questions)
            choices.insert(question.position, question.question.choices);
        return choices;
    }

    // An attempt's deadline by the server's clock, in seconds since 1970.
    double deadlineOf(qint64 attemptId)
    {
        // Read from the table itself, since a desk is only told whole seconds left. A difference
        // of two such readings shows how far a deadline moved, free of the time that passed
        // between them. An attempt without a time limit has no deadline and gives 0.
        return ServerTest::value(
                   m_class,
                   QStringLiteral("SELECT extract(epoch FROM deadline) FROM attempts WHERE id = %1")
                       .arg(attemptId))
            .toDouble();
    }

    // Failure is only printed and leaves an attempt with no id, so tests that depend on the join
    // check the id or something in the attempt. Tests of a refused join call LessonServer::join()
    // themselves.
    static LessonAttempt join(LessonServer &server, qint64 lesson, const QString &pupil)
    {
        LessonAttempt attempt;
        QString error;
        if (server.join(lesson, pupil, &attempt, &error) != LessonServer::Result::Done)
            qWarning("join: %s", qPrintable(error));
        return attempt;
    }

    static Verdict answer(LessonServer &server, const LessonAttempt &attempt, int position,
                          const GivenAnswer &given, LessonServer::Result *result = nullptr,
                          QString *error = nullptr)
    {
        // Stays as constructed when the server refuses or fails, and then says nothing about the
        // answer. Callers that expect a refusal look at `result` and `error`; those that pass
        // neither rely on the marks in the verdict.
        Verdict verdict;
        QString said;
        const LessonServer::Result r
            = server.answer(attempt.id, attempt.secret, position, given, &verdict, &said);
        if (result)
            *result = r;
        if (error)
            *error = said;
        return verdict;
    }

    // The answers each of the three pupils gives: Ann all right, Ben the
    // choice and one label wrong, Cat the first question only.
    static QList<GivenAnswer> answersOf(const QString &pupil)
    {
        // The marks follow from these: Ann gets 1 + 1 + 2 = 4, Ben 1 + 0 + 1 = 2 and Cat 0 of 4.
        // Any name but the first two gets Cat's single answer, so a list may be shorter than the
        // lesson and callers loop over its size.
        if (pupil == u"Ann")
            return { GivenAnswer::typed(AnimalKey), GivenAnswer::choice(1),
                     GivenAnswer::labelTexts({ LeafKey, RootKey }) };
        if (pupil == u"Ben")
            return { GivenAnswer::typed(AnimalKey), GivenAnswer::choice(2),
                     GivenAnswer::labelTexts({ LeafKey, QStringLiteral("stem") }) };
        return { GivenAnswer::typed(QStringLiteral("horse")) };
    }

private slots:
    // QTest calls this before any test and skips them all if it fails. The passwords appear twice,
    // once for the pass file the clients use and once in the statements that create the roles, and
    // the two must agree.
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_dir.isValid());
        setProgramNames();
        QList<QPair<QString, QString>> roles
            = { { QStringLiteral("teacher_lena"), QStringLiteral("lena-pass") },
                { QStringLiteral("teacher_omar"), QStringLiteral("omar-pass") } };
        QStringList statements;
        for (int n = 1; n <= 3; ++n) {
            roles.append(
                { QStringLiteral("desk_%1").arg(n), QStringLiteral("desk-pass-%1").arg(n) });
            statements << QStringLiteral("DROP ROLE IF EXISTS desk_%1").arg(n)
                       << QStringLiteral("CREATE ROLE desk_%1 LOGIN PASSWORD 'desk-pass-%1'"
                                         " IN ROLE quizmo_desk")
                              .arg(n);
        }
        // The name past its first eight characters, "teacher_", gives the password: "teacher_lena"
        // becomes "lena-pass", as written in the list above. A teacher whose name begins otherwise
        // would not fit this rule.
        for (const char *name : { "teacher_lena", "teacher_omar" })
            statements << QStringLiteral("DROP ROLE IF EXISTS %1").arg(QLatin1String(name))
                       << QStringLiteral(
                              "CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE quizmo_teacher")
                              .arg(QLatin1String(name),
                                   QLatin1String(name).mid(8) + QStringLiteral("-pass"));
        m_passFile = ServerTest::passFile(m_dir.path(), roles);
        QVERIFY(!m_passFile.isEmpty());
        QString error;
        // The order matters: the setup script needs the empty database, and the roles need the
        // groups quizmo_desk and quizmo_teacher to exist before they can be put in them. The roles
        // are dropped and made again because they outlast the database.
        QVERIFY2(ServerTest::freshDatabase(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::exec(m_class, statements, &error), qPrintable(error));
    }

    // Follows one lesson from hand-out to the class's results, with three connections of desks
    // kept open throughout. Each stage uses the attempts of the one before: Ann and Ben finish,
    // Cat stops after one question so that the close has an unfinished attempt to hand in. The
    // expected sums come from answersOf().
    void aLessonIsHandedOutTakenByThreeDesksAndClosed()
    {
        clean(m_class);
        LessonServer lena(teacher());
        QString error;
        // Opened by hand because mayHandOut() is asked before anything else is. The tests that
        // begin with a hand-out or a join make no such call.
        QVERIFY2(lena.open(&error), qPrintable(error));
        QVERIFY(lena.mayHandOut());
        const qint64 lesson = handOut(lena, QStringLiteral("7B"));
        QVERIFY(lesson > 0);

        // Each desk of the room finds it, and takes it as its pupil.
        std::vector<std::unique_ptr<LessonServer>> desks;
        QList<LessonAttempt> attempts;
        const QStringList pupils
            = { QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cat") };
        for (int n = 1; n <= 3; ++n) {
            desks.push_back(std::make_unique<LessonServer>(desk(n)));
            LessonServer &server = *desks.back();
            QVERIFY2(server.open(&error), qPrintable(error));
            QVERIFY(server.mayTake());
            QVERIFY(!server.mayHandOut());
            QList<LessonInfo> open;
            // The room as the desk's settings give it: case and blanks aside.
            QCOMPARE(server.openLessons(QStringLiteral(" 7b"), &open, &error),
                     LessonServer::Result::Done);
            QCOMPARE(open.size(), 1);
            QCOMPARE(open[0].id, lesson);
            QCOMPARE(open[0].title, QStringLiteral("Nature"));
            QCOMPARE(open[0].teacher, QStringLiteral("teacher_lena"));
            QCOMPARE(open[0].questions, 3);
            QVERIFY(open[0].handedOutAt.isValid());
            QVERIFY(server.openLessons(QStringLiteral("7C"), &open, &error)
                    == LessonServer::Result::Done);
            // The same list held a lesson a moment ago. It must be emptied by the call, not added
            // to, so this also checks that the result replaces what was there.
            QVERIFY(open.isEmpty());

            const LessonAttempt attempt = join(server, lesson, pupils[n - 1]);
            QVERIFY(attempt.id > 0);
            QCOMPARE(attempt.secret.size(), 64); // 244 random bits in hex
            QCOMPARE(attempt.pupil, pupils[n - 1]);
            QCOMPARE(attempt.room, QStringLiteral("7B"));
            QVERIFY(!attempt.lessonClosed);
            // The questions as handed out, their right answers left out.
            QCOMPARE(attempt.questions.size(), 3);
            const QList<Question> handed = lessonQuestions();
            for (int i = 0; i < 3; ++i) {
                const LessonQuestion &got = attempt.questions[i];
                QCOMPARE(got.position, i + 1);
                QCOMPARE(got.question.kind, handed[i].kind);
                QCOMPARE(got.question.text, handed[i].text);
                QCOMPARE(got.question.choices, handed[i].choices);
                // A desk gets the questions with the answer blank, the right choice at -1 and the
                // labels without their text. What is left out has to look like a question that has
                // none, since the desk uses the same Question type.
                QCOMPARE(got.question.answer, QString());
                QCOMPARE(got.question.rightChoice, -1);
                QCOMPARE(got.question.labels.size(), handed[i].labels.size());
                for (qsizetype l = 0; l < handed[i].labels.size(); ++l) {
                    // A copy of the label with only its text removed, so one comparison checks
                    // that the text is gone and that all the coordinates came through unchanged.
                    LabelRecord::Label place = handed[i].labels[l];
                    place.text.clear();
                    QCOMPARE(got.question.labels[l], place);
                }
            }
            QCOMPARE(attempt.questions[2].marks, 2);
            QCOMPARE(attempt.questions[2].picture, treePicture());
            // The desk is given the last part of the path and the bytes, not the folder the
            // teacher's picture lies in.
            QCOMPARE(attempt.questions[2].pictureName, QStringLiteral("tree.bmp"));
            attempts.append(attempt);
        }

        // They answer; the server marks as the desk would.
        for (int n = 0; n < 3; ++n) {
            const QList<GivenAnswer> given = answersOf(pupils[n]);
            for (int i = 0; i < given.size(); ++i) {
                LessonServer::Result result;
                const Verdict verdict
                    = answer(*desks[n], attempts[n], i + 1, given[i], &result, &error);
                QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
                // The same answer marked by the desk's own marker. Parts, marks gained and marks
                // possible must agree, so a change to the marking in one place shows here until
                // the other follows.
                const Verdict local = localVerdict(lessonQuestions()[i], given[i]);
                QCOMPARE(verdict.partsRight, local.partsRight);
                QCOMPARE(verdict.gained, local.gained);
                QCOMPARE(verdict.possible, local.possible);
                QVERIFY(verdict.rightAnswers.isEmpty());
            }
        }
        // A second answer to a question changes nothing: the first holds.
        const Verdict again = answer(*desks[1], attempts[1], 2, GivenAnswer::choice(1));
        // Ben chose elm, index 2, and now sends the right one, oak. He is still given 0, since the
        // server replies with the verdict on the answer it kept.
        QCOMPARE(again.gained, 0);
        // Ann and Ben gave three answers each and Cat one, and the second try at question 2 added
        // no row: 3 + 3 + 1 = 7.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers")), 7);
        QCOMPARE(
            serverCount(QStringLiteral("SELECT gained FROM lesson_answers WHERE attempt_id = %1"
                                       " AND position = 2")
                            .arg(attempts[1].id)),
            0);

        // Ann and Ben finish; the sums are the server's.
        int score = -1, possible = -1;
        QCOMPARE(
            desks[0]->finish(attempts[0].id, attempts[0].secret, true, &score, &possible, &error),
            LessonServer::Result::Done);
        QCOMPARE(std::pair(score, possible), std::pair(4, 4));
        QCOMPARE(
            desks[1]->finish(attempts[1].id, attempts[1].secret, true, &score, &possible, &error),
            LessonServer::Result::Done);
        QCOMPARE(std::pair(score, possible), std::pair(2, 4));
        // Finished, Ben's answers stay as the server marked them.
        LessonServer::Result result;
        const Verdict kept = answer(*desks[1], attempts[1], 3,
                                    GivenAnswer::labelTexts({ LeafKey, RootKey }), &result, &error);
        // Done and not a refusal: for a question already answered, sending again gives the kept
        // verdict even after the end. A desk that missed a reply can therefore ask again. A
        // question not yet answered is refused at this point, as a row of aDeskCannot() checks.
        QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
        QCOMPARE(kept.gained, 1);

        // The teacher watches them.
        QList<LessonPupil> watched;
        QCOMPARE(lena.pupils(lesson, &watched, &error), LessonServer::Result::Done);
        // The pupils come in the order they joined, which lets the loop compare them by index with
        // the attempts. `asked` and `possible` cover the whole test, so Cat shows 3 and 4 although
        // she answered once.
        QCOMPARE(watched.size(), 3);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(watched[n].attemptId, attempts[n].id);
            QCOMPARE(watched[n].pupil, pupils[n]);
            QCOMPARE(watched[n].desk, QStringLiteral("desk_%1").arg(n + 1));
            QCOMPARE(watched[n].asked, 3);
            QCOMPARE(watched[n].possible, 4);
            QVERIFY(watched[n].lastSeen.isValid());
        }
        QCOMPARE(watched[0].answered, 3);
        QCOMPARE(watched[2].answered, 1);
        QCOMPARE(watched[1].score, 2);
        QCOMPARE(watched[2].score, 0);
        QVERIFY(watched[0].finished && watched[1].finished && !watched[2].finished);

        // Only the teacher who handed it out closes it.
        LessonServer omar(login(QStringLiteral("teacher_omar")));
        // Being a teacher is not enough; the lesson has to be one's own. Closing one's own a
        // second time is no error, so a close repeated after a lost reply does no harm.
        QCOMPARE(omar.close(lesson, &error), LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("The lesson was handed out by another teacher."));
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done); // closed already

        // Closed: no desk finds it, Cat answers no more, and her attempt
        // was handed in as it stood.
        QList<LessonInfo> open;
        QVERIFY(desks[2]->openLessons(QStringLiteral("7B"), &open, &error)
                == LessonServer::Result::Done);
        QVERIFY(open.isEmpty());
        answer(*desks[2], attempts[2], 2, GivenAnswer::choice(1), &result, &error);
        QCOMPARE(result, LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("The lesson is closed."));
        LessonAttempt resumed;
        // After the close a pupil can still read the attempt and get the sums, while new answers
        // are refused. Cat's one wrong answer is all there is, and finish() gives 0 of 4 for the
        // attempt that the close has already ended.
        QCOMPARE(desks[2]->resume(attempts[2].id, attempts[2].secret, &resumed, &error),
                 LessonServer::Result::Done);
        QVERIFY(resumed.lessonClosed && resumed.ended);
        QCOMPARE(resumed.answered.size(), 1);
        QCOMPARE(resumed.answered[0].partsRight, QList<bool> { false });
        QCOMPARE(
            desks[2]->finish(attempts[2].id, attempts[2].secret, true, &score, &possible, &error),
            LessonServer::Result::Done);
        QCOMPARE(std::pair(score, possible), std::pair(0, 4));

        // Each attempt is a run of the class's results, as the server marked it.
        QList<StoredRun> runs;
        {
            ServerStore reader(teacher());
            QVERIFY2(reader.readRuns(&runs, &error), qPrintable(error));
            QCOMPARE(runs.size(), 3);
            const QList<int> scores = { 4, 2, 0 };
            for (int n = 0; n < 3; ++n) {
                QCOMPARE(runs[n].pupil, pupils[n]);
                QCOMPARE(runs[n].title, QStringLiteral("Nature"));
                QCOMPARE(runs[n].testFingerprint, QStringLiteral("0123456789abcdef"));
                QCOMPARE(runs[n].score, scores[n]);
                QCOMPARE(runs[n].possible, 4);
                // The percentage is worked out the same way here as expected from the server, for
                // example 2 * 100 / 4 = 50 for Ben. The values are exact, so no tolerance is
                // needed.
                QCOMPARE(runs[n].percentage, std::optional<float>(float(scores[n]) * 100 / 4));
                // Only Ann and Ben ended their attempts themselves. Cat's was handed in by the
                // close and is kept as a run that was not finished.
                QCOMPARE(runs[n].finished, n < 2);
                QCOMPARE(runs[n].file, QString());
            }
            QList<RunAnswer> answers;
            QVERIFY(reader.readAnswers(runs[1].id, &answers, &error));
            QCOMPARE(answers.size(), 3);
            QCOMPARE(answers[0].question, lessonQuestions()[0].text);
            QCOMPARE(answers[0].rightAnswer, AnimalKey);
            QCOMPARE(answers[0].right, true);
            // The results keep the text of the choice, not its index, and labels as one text to a
            // line. They can then be read without the lesson. Ben's second label shows as "stem"
            // after the line break, with the right texts beside it in the same order.
            QCOMPARE(answers[1].answer, QStringLiteral("elm"));
            QCOMPARE(answers[1].rightAnswer, QStringLiteral("oak"));
            QCOMPARE(answers[1].kind, QStringLiteral("choice"));
            QCOMPARE(answers[1].choices, std::optional<int>(3));
            QCOMPARE(answers[2].question, QStringLiteral("Labels on tree.bmp"));
            QCOMPARE(answers[2].answer, LeafKey + QStringLiteral("\nstem"));
            QCOMPARE(answers[2].rightAnswer, LeafKey + u'\n' + RootKey);
            QCOMPARE(answers[2].partsRight, (QList<bool> { true, false }));
            QCOMPARE(answers[2].gained, std::optional<int>(1));
        }
        // A desk that claims full marks for Cat through the practice runs'
        // function stores a practice run, not one of the lesson's.
        StoredRun claimed = StoredRun::fromTranscript(
            ResultsTest::run(
                { ResultsTest::direct(lessonQuestions()[0].text, AnimalKey, AnimalKey) }, true),
            QStringLiteral("Nature"), QString(), at(0));
        claimed.pupil = QStringLiteral("Cat");
        claimed.testFingerprint = QStringLiteral("0123456789abcdef");
        QJsonObject forged = QJsonDocument::fromJson(ServerStore::runJson(claimed)).object();
        // The practice run carries the lesson's id, as a changed client could send it. The call
        // itself succeeds, but the counts below show what became of the field: three runs of the
        // lesson as before, and one that belongs to none.
        forged.insert(QStringLiteral("lesson_id"), lesson);
        {
            Session cat(desk(3), QStringLiteral("cat"));
            // Session::exec() gives the server's error text, so an empty string means the
            // statement worked. The tests of refusals read it the other way round.
            QCOMPARE(
                cat.exec(
                    QStringLiteral("SELECT quizmo_store_run(%1, ?)").arg(ResultsSchema::Version),
                    { QString::fromUtf8(QJsonDocument(forged).toJson()) }),
                QString());
        }
        QCOMPARE(serverCount(
                     QStringLiteral("SELECT count(*) FROM runs WHERE lesson_id = %1").arg(lesson)),
                 3);
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM runs WHERE lesson_id IS NULL")),
                 1);

        QList<LessonInfo> mine;
        QCOMPARE(lena.myLessons(&mine, &error), LessonServer::Result::Done);
        QCOMPARE(mine.size(), 1);
        QCOMPARE(mine[0].id, lesson);
        QCOMPARE(mine[0].room, QStringLiteral("7B"));
        QCOMPARE(mine[0].pupils, 3);
        QVERIFY(mine[0].closedAt.isValid());
        // Asking is allowed to any teacher, and the list is then empty, where Ann's lesson stays
        // with the teacher who handed it out. The same variable held a lesson before, so the call
        // must also clear it.
        QCOMPARE(omar.myLessons(&mine, &error), LessonServer::Result::Done);
        QVERIFY(mine.isEmpty());
    }

    // Only questions and answers are listed, with no expected marks: the verdict to match is what
    // LocalMarker says of the same pair. A row is therefore enough to cover a new edge case in
    // both markers.
    void theServerMarksAsTheDeskDoes_data()
    {
        QTest::addColumn<Question>("question");
        QTest::addColumn<GivenAnswer>("given");
        const Question city = direct(QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        QTest::addRow("direct, right") << city << GivenAnswer::typed(QStringLiteral("paris"));
        QTest::addRow("direct, wrong") << city << GivenAnswer::typed(QStringLiteral("lyon"));
        QTest::addRow("direct, blank") << city << GivenAnswer::typed(QString());
        // Case and blanks at the end are kept in the comparison on purpose. SQL and C++ have their
        // own ways to compare and trim text, and this and the next row would show a difference.
        QTest::addRow("direct, another case")
            << city << GivenAnswer::typed(QStringLiteral("Paris"));
        QTest::addRow("direct, a blank after")
            << city << GivenAnswer::typed(QStringLiteral("paris "));
        QTest::addRow("direct, an empty right answer")
            << direct(QStringLiteral("Say nothing"), QString()) << GivenAnswer::typed(QString());
        QTest::addRow("direct, a NUL in the answer")
            << direct(QStringLiteral("q"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
            << GivenAnswer::typed(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        // The last character lies outside the 16-bit range and takes two units in a QString but
        // one character in PostgreSQL. The row shows that such text reaches the server whole and
        // compares equal there.
        QTest::addRow("direct, letters beyond Latin-1")
            << direct(QStringLiteral("q"), QStringLiteral("ζῷον 😀"))
            << GivenAnswer::typed(QStringLiteral("ζῷον 😀"));
        const Question three
            = choice(QStringLiteral("2 + 2 = ?"),
                     { QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5") }, 1);
        QTest::addRow("choice, right") << three << GivenAnswer::choice(1);
        QTest::addRow("choice, wrong") << three << GivenAnswer::choice(2);
        QTest::addRow("choice, none chosen") << three << GivenAnswer::choice(-1);
        QTest::addRow("choice, past the last") << three << GivenAnswer::choice(3);
        const Question noRight
            = choice(QStringLiteral("Which?"), { QStringLiteral("a"), QStringLiteral("b") }, -1);
        QTest::addRow("choice without a right one, first chosen")
            << noRight << GivenAnswer::choice(0);
        // No choice is sent as -1, the same number that stands for having no right choice. Both
        // markers must treat that meeting of values alike, which a plain comparison in only one of
        // them would upset.
        QTest::addRow("choice without a right one, none chosen")
            << noRight << GivenAnswer::choice(-1);
        const Question tree
            = labels(QStringLiteral("tree.bmp"),
                     { QStringLiteral("leaf"), QStringLiteral("trunk"), QStringLiteral("root") });
        QTest::addRow("labels, all right")
            << tree
            << GivenAnswer::labelTexts(
                   { QStringLiteral("leaf"), QStringLiteral("trunk"), QStringLiteral("root") });
        QTest::addRow("labels, partly right")
            << tree
            << GivenAnswer::labelTexts(
                   { QStringLiteral("leaf"), QStringLiteral("bark"), QStringLiteral("root") });
        // One text for three labels. The number of parts comes from the question, so the verdicts
        // must be of equal length on both sides and not as long as the answer.
        QTest::addRow("labels, boxes missing")
            << tree << GivenAnswer::labelTexts({ QStringLiteral("leaf") });
        QTest::addRow("labels, none")
            << labels(QStringLiteral(""), {}) << GivenAnswer::labelTexts({});
    }

    // Gives each row a lesson of its own with a single question, so position 1 and the one answer
    // row in the run are known without searching. The answer is compared as it comes back at once,
    // and again as the finished run keeps it.
    void theServerMarksAsTheDeskDoes()
    {
        QFETCH(Question, question);
        QFETCH(GivenAnswer, given);
        LessonServer lena(teacher());
        const qint64 lesson = handOut(lena, QStringLiteral("Marking"), { question });
        QVERIFY(lesson > 0);
        LessonServer desk1(desk(1));
        const LessonAttempt attempt = join(desk1, lesson, QStringLiteral("Ann"));
        LessonServer::Result result;
        QString error;
        const Verdict verdict = answer(desk1, attempt, 1, given, &result, &error);
        QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
        const Verdict local = localVerdict(question, given);
        QCOMPARE(verdict.partsRight, local.partsRight);
        QCOMPARE(verdict.gained, local.gained);
        QCOMPARE(verdict.possible, local.possible);
        // And kept so in the run, with the right answer as the desk keeps it.
        int score = -1, possible = -1;
        QCOMPARE(desk1.finish(attempt.id, attempt.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QCOMPARE(score, local.gained);
        QCOMPARE(possible, local.possible);
        // Reads the word stored for the run, not the marks. A question partly right counts as
        // "wrong" here, since allRight() asks for all of its parts: two labels right of three give
        // 2 marks and still "wrong".
        QCOMPARE(ServerTest::value(m_class,
                                   QStringLiteral("SELECT verdict FROM answers a JOIN runs"
                                                  " r ON r.id = a.run_id WHERE"
                                                  " r.lesson_id = %1")
                                       .arg(lesson))
                     .toString(),
                 local.allRight() ? QStringLiteral("right") : QStringLiteral("wrong"));
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
    }

    // A pupil with the desk's own login at psql: each thing here is refused,
    // and nothing changes.
    void aDeskCannot_data()
    {
        QTest::addColumn<QStringList>("statements"); // the last one must be refused
        QTest::addColumn<QString>("refusal"); // in the server's word on it
        const QString denied = QStringLiteral("permission denied");
        const QString notThisDesks = QStringLiteral("This attempt is not this desk's.");
        // Passes the name through "%s" because addRow() takes a printf format; a percent sign in a
        // name would otherwise be read as one. Rows that need more than one statement are added
        // without this helper.
        auto row = [](const char *name, const QString &sql, const QString &refusal) {
            QTest::addRow("%s", name) << QStringList { sql } << refusal;
        };
        // Reading a right answer, or what another pupil answered.
        for (const char *table :
             { "lesson_keys", "lesson_questions", "lessons", "attempts", "lesson_answers", "runs",
               "answers", "quizmo_schema", "lesson_key_changes" })
            QTest::addRow("read %s", table)
                << QStringList { QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)) }
                << denied;
        row("read another pupil's attempt with this desk's secret",
            QStringLiteral("SELECT quizmo_attempt({other}, '{secret}')"), notThisDesks);
        row("read an attempt by guessing its secret",
            QStringLiteral("SELECT quizmo_attempt({other}, 'ffffffff')"), notThisDesks);
        // Marking, changing, deleting.
        row("mark an answer", QStringLiteral("UPDATE lesson_answers SET gained = marks"), denied);
        row("change a score", QStringLiteral("UPDATE runs SET score = possible"), denied);
        row("end another's attempt", QStringLiteral("UPDATE attempts SET ended_at = now()"),
            denied);
        row("reopen a lesson", QStringLiteral("UPDATE lessons SET closed_at = NULL"), denied);
        row("delete answers", QStringLiteral("DELETE FROM lesson_answers"), denied);
        row("delete a lesson", QStringLiteral("DELETE FROM lessons"), denied);
        row("delete runs", QStringLiteral("DELETE FROM runs"), denied);
        row("insert a run",
            QStringLiteral("INSERT INTO runs (ended_at, title, file, score,"
                           " possible, finished, lesson_id) VALUES ('x', 'x',"
                           " '', 5, 5, 1, {lesson})"),
            denied);
        row("insert an answer",
            QStringLiteral("INSERT INTO lesson_answers (attempt_id, position,"
                           " answer, parts_right, gained, marks) VALUES"
                           " ({attempt}, 2, '{}', '1', 1, 1)"),
            denied);
        // Refused too, though it reads no row: nextval() would move the sequence on, and attempts
        // are to be numbered only by the server's own function.
        row("take an id", QStringLiteral("SELECT nextval('attempts_id_seq')"), denied);
        // Answering where it may not.
        row("answer into another pupil's attempt (a wrong secret)",
            QStringLiteral("SELECT quizmo_answer({other}, '{secret}', 2, '{\"chosen\": 1}')"),
            notThisDesks);
        // The secret is the right one for that attempt, but it was joined by desk_2 and this
        // session is desk_1. Both the login and the secret have to fit, so knowing a neighbour's
        // secret opens nothing.
        row("answer into another desk's attempt with its own secret",
            QStringLiteral("SELECT quizmo_answer({other}, '{otherSecret}', 2,"
                           " '{\"chosen\": 1}')"),
            notThisDesks);
        row("answer after the close",
            QStringLiteral("SELECT quizmo_answer({closed}, '{closedSecret}', 2,"
                           " '{\"chosen\": 1}')"),
            QStringLiteral("The lesson is closed."));
        // The first statement makes a table called lessons in the session's own temporary schema
        // and must succeed. PostgreSQL looks there before the other schemas unless told not to, so
        // the refusal shows that the function reads Quizmo's table and not the caller's.
        QTest::addRow("answer after the close, a lesson of its own in pg_temp") << QStringList {
            QStringLiteral("CREATE TEMP TABLE lessons AS SELECT {lesson}::bigint AS"
                           " id, NULL::timestamptz AS closed_at"),
            QStringLiteral("SELECT quizmo_answer({closed}, '{closedSecret}', 2,"
                           " '{\"chosen\": 1}')")
        } << QStringLiteral("The lesson is closed.");
        row("answer after finishing",
            QStringLiteral("SELECT quizmo_answer({ended}, '{endedSecret}', 2, '{\"chosen\": 1}')"),
            QStringLiteral("The attempt has ended."));
        // The lesson has three questions, so 4 is the first position past the end.
        row("answer a question the lesson has not",
            QStringLiteral("SELECT quizmo_answer({attempt}, '{secret}', 4, '{\"chosen\": 1}')"),
            QStringLiteral("The lesson has no question 4."));
        // Question 2 is a choice and takes "chosen"; a text in its place is refused for its form
        // and is not marked as wrong. Nothing is stored, so the pupil's question stays open.
        row("answer in another kind's form",
            QStringLiteral("SELECT quizmo_answer({attempt}, '{secret}', 2, '{\"text\": \"oak\"}')"),
            QStringLiteral("not written as Quizmo writes an answer"));
        row("join a closed lesson",
            QStringLiteral("SELECT quizmo_join_lesson({version}, {closedLesson}, 'Eve')"),
            QStringLiteral("The lesson is closed."));
        // A desk sends the schema version it was built for with its join. An older number is
        // turned away with a message that names it, before any attempt is made.
        row("join from another schema version",
            QStringLiteral("SELECT quizmo_join_lesson(5, {lesson}, 'Eve')"),
            QStringLiteral("the desk's of schema 5"));
        // The teacher's functions, and the ones only the functions use.
        row("hand a lesson out",
            QStringLiteral("SELECT quizmo_hand_out({version}, '{\"title\": \"x\"}')"), denied);
        row("close the lesson", QStringLiteral("SELECT quizmo_close_lesson({lesson})"), denied);
        row("accept an answer as right",
            QStringLiteral("SELECT quizmo_accept_answer({lesson}, 1, 'horse', false)"), denied);
        row("watch the pupils", QStringLiteral("SELECT * FROM quizmo_lesson_pupils({lesson})"),
            denied);
        row("list a teacher's lessons", QStringLiteral("SELECT * FROM quizmo_my_lessons()"),
            denied);
        row("watch the board", QStringLiteral("SELECT quizmo_lesson_board({lesson})"), denied);
        row("hand an attempt in", QStringLiteral("SELECT quizmo_hand_in({other}, true)"), denied);
        // The marker is told the key by whoever calls it and is meant for the server's other
        // functions. The same goes for the maker of an attempt's JSON and for the drawing of
        // questions, so a desk may call none of them.
        row("ask the marker",
            QStringLiteral("SELECT * FROM quizmo_mark('direct', '{}', 0, 1, '{}')"), denied);
        row("read an attempt through its maker",
            QStringLiteral("SELECT quizmo_attempt_json(a) FROM attempts a"), denied);
        row("pause the lesson", QStringLiteral("SELECT quizmo_pause_lesson({lesson}, true)"),
            denied);
        row("give everyone extra time",
            QStringLiteral("SELECT quizmo_extend_time({lesson}, NULL, 600)"), denied);
        row("read a pupil's test with its key",
            QStringLiteral("SELECT quizmo_attempt_variant({attempt})"), denied);
        row("ask the board's version", QStringLiteral("SELECT quizmo_lesson_version({lesson})"),
            denied);
        row("draw another seed's questions",
            QStringLiteral("SELECT * FROM quizmo_drawn({lesson}, 1)"), denied);
        row("read another desk's clock",
            QStringLiteral("SELECT quizmo_attempt_state({other}, '{otherSecret}')"), notThisDesks);
        // Also covers objects of the pupil's own making: a function in the public schema would
        // stand beside Quizmo's. The temporary table allowed earlier lives in the session's own
        // schema and ends with it.
        row("make a function in Quizmo's schema",
            QStringLiteral("CREATE FUNCTION public.lesson_keys_of() RETURNS int LANGUAGE sql"
                           " AS 'SELECT 1'"),
            denied);
    }

    // Tries one row's statements as desk 1 and compares the whole content of Quizmo's lesson and
    // run tables before and after. The error text alone would not show that a refused statement
    // left nothing behind.
    void aDeskCannot()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, refusal);
        // Desk 1's pupil Ann is in a lesson; Ben at desk 2 too. Ann also
        // has an attempt at a lesson closed since, and one she finished.
        // Made for the first row, kept for the others.
        if (!m_denied.lesson) {
            LessonServer lena(teacher());
            LessonServer desk1(desk(1));
            LessonServer desk2(desk(2));
            m_denied.lesson = handOut(lena, QStringLiteral("9C"));
            m_denied.closedLesson = handOut(lena, QStringLiteral("9C"));
            QVERIFY(m_denied.lesson > 0 && m_denied.closedLesson > 0);
            m_denied.own = join(desk1, m_denied.lesson, QStringLiteral("Ann"));
            m_denied.other = join(desk2, m_denied.lesson, QStringLiteral("Ben"));
            m_denied.closed = join(desk1, m_denied.closedLesson, QStringLiteral("Ann"));
            // Joins under another name because this lesson allows one attempt for each pupil and
            // Ann has hers already. The desk is the same, so this attempt is refused for having
            // ended and not for being another desk's.
            m_denied.ended = join(desk1, m_denied.lesson, QStringLiteral("Ann again"));
            // Gives every attempt one answer, which must come before the finish and the close
            // below. Ben's goes through desk 2, the login that joined it. The single mark possible
            // shows that each answer was taken, right or wrong.
            for (const LessonAttempt &attempt :
                 { m_denied.own, m_denied.other, m_denied.closed, m_denied.ended })
                QCOMPARE(answer(attempt.id == m_denied.other.id ? desk2 : desk1, attempt, 1,
                                GivenAnswer::typed(QStringLiteral("horse")))
                             .possible,
                         1);
            int score, possible;
            QString error;
            QCOMPARE(desk1.finish(m_denied.ended.id, m_denied.ended.secret, true, &score, &possible,
                                  &error),
                     LessonServer::Result::Done);
            QCOMPARE(lena.close(m_denied.closedLesson, &error), LessonServer::Result::Done);
        }
        const qint64 lesson = m_denied.lesson;
        const qint64 closedLesson = m_denied.closedLesson;
        const LessonAttempt &own = m_denied.own;
        const LessonAttempt &other = m_denied.other;
        const LessonAttempt &closed = m_denied.closed;
        const LessonAttempt &ended = m_denied.ended;
        // In SQL a string joined with NULL is NULL, and string_agg() over an empty table is NULL.
        // The comparison means something only while each of these tables has a row, which the
        // answers, the finished attempt and the closed lesson above see to. Sorting by the row's
        // text makes the result independent of the order on disk.
        const QString everything = QStringLiteral(
            "SELECT (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM lessons t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM lesson_questions t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM lesson_keys t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM attempts t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM lesson_answers t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM runs t)"
            " || (SELECT string_agg(t::text, '|' ORDER BY t::text) FROM answers t)");
        const QString before = ServerTest::value(m_class, everything).toString();

        Session pupil(desk(1), QStringLiteral("pupil"));
        for (qsizetype i = 0; i < statements.size(); ++i) {
            QString sql = statements[i];
            // The closing brace is part of each placeholder, so replacing {closed} cannot touch
            // {closedSecret} or {closedLesson}, and the order of these calls is free. A statement
            // uses only those it needs.
            sql.replace(QLatin1String("{version}"), QString::number(ResultsSchema::Version))
                .replace(QLatin1String("{lesson}"), QString::number(lesson))
                .replace(QLatin1String("{closedLesson}"), QString::number(closedLesson))
                .replace(QLatin1String("{attempt}"), QString::number(own.id))
                .replace(QLatin1String("{secret}"), own.secret)
                .replace(QLatin1String("{otherSecret}"), other.secret)
                .replace(QLatin1String("{other}"), QString::number(other.id))
                .replace(QLatin1String("{closedSecret}"), closed.secret)
                .replace(QLatin1String("{closed}"), QString::number(closed.id))
                .replace(QLatin1String("{endedSecret}"), ended.secret)
                .replace(QLatin1String("{ended}"), QString::number(ended.id));
            const QString said = pupil.exec(sql);
            // Every statement but the last prepares the ground and has to work. If one failed, the
            // last might be refused for some other reason and the row would prove nothing.
            if (i + 1 < statements.size()) {
                QVERIFY2(said.isEmpty(), qPrintable(said));
                continue;
            }
            QVERIFY2(!said.isEmpty(), qPrintable(sql));
            // The reason is checked as well as the refusal, since a mistyped statement is refused
            // too, but with a syntax error.
            QVERIFY2(said.contains(refusal), qPrintable(said));
        }
        QCOMPARE(ServerTest::value(m_class, everything).toString(), before);
    }

    // The server stopped hard in the middle of a lesson, a desk's answer
    // waiting on it; answers sent again once it is back are kept once each.
    void theServerStoppedMidLessonKeepsEachAnswerOnce()
    {
        clean(m_class);
        LessonServer lena(teacher());
        const qint64 lesson = handOut(lena, QStringLiteral("7B"));
        std::vector<std::unique_ptr<LessonServer>> desks;
        QList<LessonAttempt> attempts;
        const QStringList pupils
            = { QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cat") };
        for (int n = 1; n <= 3; ++n) {
            desks.push_back(std::make_unique<LessonServer>(desk(n)));
            attempts.append(join(*desks.back(), lesson, pupils[n - 1]));
            QVERIFY(attempts.back().id > 0);
        }
        // All three desks send Ben's answers here, whatever their pupil's name. The exception is
        // Ann's second, which another session gives as the right choice below, so that the two can
        // be told apart later.
        const QList<GivenAnswer> given = answersOf(QStringLiteral("Ben"));
        QList<QList<Verdict>> first(3);
        for (int n = 0; n < 3; ++n)
            first[n].append(answer(*desks[n], attempts[n], 1, given[0]));
        // Ann's second answer reached the server, and the desk never heard
        // back (its session ended with the reply on its way).
        {
            // The answer is stored through a session of its own, which ends with this block. The
            // LessonServer in desks[0] knows nothing of it, just as a desk whose reply was lost,
            // and will send its own answer to question 2 later on.
            Session gone(desk(1), QStringLiteral("gone"));
            QCOMPARE(gone.exec(QStringLiteral("SELECT quizmo_answer(?, ?, 2, '{\"chosen\": 1}')"),
                               { attempts[0].id, attempts[0].secret }),
                     QString());
        }

        ServerTest::Restarter restart;
        QString error;
        {
            // Ben's second answer waits for a lock held elsewhere...
            Session lock(ServerTest::admin(m_class), QStringLiteral("lock"));
            // FOR UPDATE holds the row of Ben's attempt until this transaction ends, and it is
            // never committed. Answering needs that row, so Ben's call stays waiting in the middle
            // of its work for as long as the test wants.
            QCOMPARE(lock.exec(QStringLiteral("BEGIN")), QString());
            QCOMPARE(lock.exec(QStringLiteral("SELECT 1 FROM attempts WHERE id = %1 FOR UPDATE")
                                   .arg(attempts[1].id)),
                     QString());
            LessonServer::Result waited = LessonServer::Result::Done;
            QString said;
            // answer() blocks while the lock is held, so it runs on a thread of its own, with a
            // connection made on that thread. Qt's SQL connections may only be used on the thread
            // that made them, so desks[1] is not borrowed.
            std::thread ben([&] {
                LessonServer server(desk(2));
                Verdict verdict;
                waited = server.answer(attempts[1].id, attempts[1].secret, 2, given[1], &verdict,
                                       &said);
            });
            // The server itself says when Ben's session is waiting for the lock. Stopping it
            // earlier could catch the call before it had begun, which would be a different case; a
            // fixed delay could not tell the two apart.
            QTRY_COMPARE_WITH_TIMEOUT(
                serverCount(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE"
                                           " usename = 'desk_2' AND wait_event_type = 'Lock'")),
                1, 20000);
            // ... when the server is stopped hard.
            QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop"), QStringLiteral("-m"),
                                         QStringLiteral("immediate") },
                                       &error),
                     qPrintable(error));
            restart.stopped = true;
            // Joined before `waited` and `said` are read, since the thread writes them. `waited`
            // started as Done, so Failed must have come from the call.
            ben.join();
            QCOMPARE(waited, LessonServer::Result::Failed);
            QVERIFY(!said.isEmpty());
        }
        // Away: every desk's answer fails, to be sent again.
        for (int n = 0; n < 3; ++n) {
            LessonServer::Result result;
            answer(*desks[n], attempts[n], 2, given[1], &result, &error);
            // Failed, as opposed to Refused, means the server gave no decision and the same answer
            // may be sent again. A desk that took this for a refusal would lose the pupil's
            // answer.
            QCOMPARE(result, LessonServer::Result::Failed);
        }
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;

        // Back: each desk sends every answer again, on the same servers.
        for (int n = 0; n < 3; ++n) {
            // Sends everything again, including what was kept before the stop, on the same
            // LessonServer objects, which have to connect anew. For question 1 the verdict must
            // equal the first one. For Ann's question 2 the kept right choice wins over the wrong
            // one sent now.
            for (int i = 0; i < given.size(); ++i) {
                LessonServer::Result result;
                const Verdict verdict
                    = answer(*desks[n], attempts[n], i + 1, given[i], &result, &error);
                QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
                if (i == 0)
                    QCOMPARE(verdict.partsRight, first[n][0].partsRight);
                // Ann's second answer is the one the server kept: the right choice.
                if (n == 0 && i == 1)
                    QCOMPARE(verdict.gained, 1);
            }
        }
        // Three pupils with three answers each. The second count, over distinct pairs of attempt
        // and position, rules out that one answer stored twice hides another that is missing.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers")), 9);
        QCOMPARE(serverCount(QStringLiteral("SELECT count(DISTINCT (attempt_id, position))"
                                            " FROM lesson_answers")),
                 9);
        int score, possible;
        QCOMPARE(
            desks[1]->finish(attempts[1].id, attempts[1].secret, true, &score, &possible, &error),
            LessonServer::Result::Done);
        // The typed answer, no mark for elm, and one label of two: 1 + 0 + 1. The wait cut off by
        // the stop has neither lost an answer nor counted one twice.
        QCOMPARE(score, 2);
    }

    // An answer whose transaction fails at its commit, after the function's
    // row has come back (a lock not had in time, a full disk...), is no
    // verdict: the desk is told it failed, to send it again, and nothing of
    // it is kept.
    void aCommitThatFailsIsNoVerdict()
    {
        // Adds a trigger that is put off until the commit. The insert and the function's reply
        // both succeed, and the error comes only when the transaction is closed, so a client that
        // trusted the returned row would report a verdict the server does not hold.
        clean(m_class);
        LessonServer lena(teacher());
        const qint64 lesson = handOut(lena, QStringLiteral("7B"));
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        QVERIFY(ann.id > 0);
        QString error;
        // A check left to the commit, which refuses every answer stored.
        QVERIFY2(ServerTest::exec(
                     m_class,
                     { QStringLiteral("CREATE FUNCTION refuse_at_commit() RETURNS trigger"
                                      " LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION"
                                      " 'refused at commit'; END $$"),
                       QStringLiteral("CREATE CONSTRAINT TRIGGER refuse_at_commit AFTER INSERT"
                                      " ON lesson_answers DEFERRABLE INITIALLY DEFERRED"
                                      " FOR EACH ROW EXECUTE FUNCTION refuse_at_commit()") },
                     &error),
                 qPrintable(error));
        // Starts as Done so that the check further down can pass only if the call changed it.
        LessonServer::Result result = LessonServer::Result::Done;
        answer(desk1, ann, 1, GivenAnswer::typed(AnimalKey), &result, &error);
        // The trigger is removed before anything is checked. A failed check leaves the test at
        // once, and a trigger still in place would make every later test's answers fail.
        QVERIFY2(
            ServerTest::exec(m_class,
                             { QStringLiteral("DROP TRIGGER refuse_at_commit ON lesson_answers"),
                               QStringLiteral("DROP FUNCTION refuse_at_commit()") },
                             &error),
            qPrintable(error));
        QVERIFY(result != LessonServer::Result::Done);
        // The insert was undone with its transaction, so sending again meets no kept answer and is
        // marked afresh.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers")), 0);
        // Sent again, it is marked and kept.
        const Verdict verdict
            = answer(desk1, ann, 1, GivenAnswer::typed(AnimalKey), &result, &error);
        QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
        QCOMPARE(verdict.gained, 1);
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers")), 1);
    }

    // A lesson handed out with a wrong key: the choice marked right is not
    // the right one, and a direct answer's other wording is refused. The
    // teacher puts both right; only the pupils who gave those answers gain,
    // each by the question's marks, whether their attempt ended or not, and
    // so does a pupil who answers later; the lesson keeps a note of it.
    void aWrongKeyIsPutRight()
    {
        clean(m_class);
        QString error;
        // Running the script again on a server holding lessons changes nothing.
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        LessonServer lena(teacher());
        // The key of question 1 is 0, ash, although oak is the right answer, and question 2
        // accepts only "the dog". The third question is answered rightly by all, which gives each
        // pupil one mark that no change of the key may touch.
        const QList<Question> questions
            = { choice(QStringLiteral("Which tree bears acorns?"),
                       { QStringLiteral("ash"), QStringLiteral("oak"), QStringLiteral("elm") }, 0),
                direct(QStringLiteral("Which animal barks?"), QStringLiteral("the dog")),
                labels(QStringLiteral("tree.bmp"), { LeafKey }) };
        const qint64 lesson = handOut(lena, QStringLiteral("8A"), questions);
        QVERIFY(lesson > 0);
        // Ann and Ben choose oak, Cat ash (the key), Dan elm; Ann and Dan
        // type "dog". Dan does not finish.
        struct Pupil
        {
            // What a pupil sends to the first two questions, the choice as an index from 0, and
            // whether the attempt is ended before the key is changed. The unfinished one matters
            // because it has answers but no run yet.
            QString name;
            int chosen;
            QString typed;
            bool finishes;
        };
        const QList<Pupil> pupils = {
            { QStringLiteral("Ann"), 1, QStringLiteral("dog"), true },
            { QStringLiteral("Ben"), 1, QStringLiteral("the dog"), true },
            { QStringLiteral("Cat"), 0, QStringLiteral("cat"), true },
            { QStringLiteral("Dan"), 2, QStringLiteral("dog"), false },
        };
        LessonServer desk1(desk(1));
        QList<LessonAttempt> attempts;
        QList<QList<LessonAnswerState>> kept; // as each desk was told
        for (const Pupil &pupil : pupils) {
            attempts.append(join(desk1, lesson, pupil.name));
            QList<LessonAnswerState> told;
            const QList<GivenAnswer> given
                = { GivenAnswer::choice(pupil.chosen), GivenAnswer::typed(pupil.typed),
                    GivenAnswer::labelTexts({ LeafKey }) };
            for (int i = 0; i < given.size(); ++i) {
                const Verdict verdict = answer(desk1, attempts.back(), i + 1, given[i]);
                // Keeps the verdicts in the form the server gives on resuming an attempt, so
                // changedVerdicts() can set the two lists against each other at the end.
                told.append({ i + 1, verdict.partsRight, verdict.gained, verdict.possible });
            }
            kept.append(told);
            int score, possible;
            if (pupil.finishes)
                QCOMPARE(desk1.finish(attempts.back().id, attempts.back().secret, true, &score,
                                      &possible, &error),
                         LessonServer::Result::Done);
        }
        // One text holding name, score and percentage of every run, in the order of the names. Dan
        // is missing from it until he finishes, since a run is stored only when an attempt ends.
        const auto scores = [&] {
            return ServerTest::value(m_class,
                                     QStringLiteral("SELECT string_agg(r.pupil || ' ' || r.score"
                                                    " || ' ' || round(r.percentage::numeric, 1),"
                                                    " ', ' ORDER BY r.pupil) FROM runs r"
                                                    " WHERE r.lesson_id = %1")
                                         .arg(lesson))
                .toString();
        };
        // Adds up the marks of the answers themselves, in the order the pupils joined, so Dan is
        // the fourth number. Together with scores() this shows that the answers and the finished
        // runs were changed alike.
        const auto sums = [&] {
            return ServerTest::value(
                       m_class,
                       QStringLiteral("SELECT string_agg(s::text, ',' ORDER BY a) FROM"
                                      " (SELECT la.attempt_id AS a, sum(la.gained) AS s"
                                      " FROM lesson_answers la GROUP BY 1) t"))
                .toString();
        };
        // Before the change Ann has only the label right, 1 of 3. Ben has "the dog" and the label,
        // Cat has ash and the label, 2 each. Dan, with elm and "dog", has the label only and no
        // run yet.
        QCOMPARE(scores(), QStringLiteral("Ann 1 33.3, Ben 2 66.7, Cat 2 66.7"));
        QCOMPARE(sums(), QStringLiteral("1,2,2,1"));

        // Another teacher may not; nor may anything but a choice the
        // question has, or a labelling question's answer.
        LessonServer omar(login(QStringLiteral("teacher_omar")));
        int gaining = -1;
        QCOMPARE(omar.acceptAnswer(lesson, 1, QStringLiteral("oak"), false, &gaining, &error),
                 LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("The lesson was handed out by another teacher."));
        // For a choice the accepted answer must be one of the question's own texts. For a direct
        // question any wording will do, and labels cannot be put right this way. Question 4 does
        // not exist.
        QCOMPARE(lena.acceptAnswer(lesson, 1, QStringLiteral("beech"), false, &gaining, &error),
                 LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("Question 1 has no such choice."));
        QCOMPARE(lena.acceptAnswer(lesson, 3, QStringLiteral("leaf"), false, &gaining, &error),
                 LessonServer::Result::Refused);
        QVERIFY2(error.contains(QStringLiteral("direct or multiple-choice")), qPrintable(error));
        QCOMPARE(lena.acceptAnswer(lesson, 4, QStringLiteral("oak"), false, &gaining, &error),
                 LessonServer::Result::Refused);

        // Counted first, changing nothing.
        QCOMPARE(lena.acceptAnswer(lesson, 1, QStringLiteral("oak"), true, &gaining, &error),
                 LessonServer::Result::Done);
        // With the dry-run argument true the server says how many pupils would gain, so the
        // teacher can be asked first. Scores and notes are as before; the same call with false
        // then gives the same number.
        QCOMPARE(gaining, 2);
        QCOMPARE(scores(), QStringLiteral("Ann 1 33.3, Ben 2 66.7, Cat 2 66.7"));
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_key_changes")), 0);

        // Oak is right too: Ann and Ben gain a mark each, Cat keeps hers.
        QCOMPARE(lena.acceptAnswer(lesson, 1, QStringLiteral("oak"), false, &gaining, &error),
                 LessonServer::Result::Done);
        QCOMPARE(gaining, 2);
        // Ann goes from 1 to 2 and Ben from 2 to 3. Cat, who chose ash, keeps her mark: accepting
        // an answer adds to the key and takes nothing away.
        QCOMPARE(scores(), QStringLiteral("Ann 2 66.7, Ben 3 100.0, Cat 2 66.7"));
        QCOMPARE(sums(), QStringLiteral("2,3,2,1"));
        // "dog" as well: Ann's run, and Dan's attempt not yet ended.
        QCOMPARE(lena.acceptAnswer(lesson, 2, QStringLiteral("dog"), false, &gaining, &error),
                 LessonServer::Result::Done);
        // Ann and Dan typed "dog", so both count as gaining although Dan's attempt is still open.
        // Ben's "the dog" was right before and gains nothing.
        QCOMPARE(gaining, 2);
        QCOMPARE(scores(), QStringLiteral("Ann 3 100.0, Ben 3 100.0, Cat 2 66.7"));
        QCOMPARE(sums(), QStringLiteral("3,3,2,2"));
        // Accepted again, or the key's own: nothing changes, nothing noted.
        QCOMPARE(lena.acceptAnswer(lesson, 1, QStringLiteral("oak"), false, &gaining, &error),
                 LessonServer::Result::Done);
        // An answer already accepted changes no marks, so no pupil gains and no note is written.
        // The call may therefore be repeated without counting a mark twice.
        QCOMPARE(gaining, 0);
        QCOMPARE(lena.acceptAnswer(lesson, 2, QStringLiteral("the dog"), false, &gaining, &error),
                 LessonServer::Result::Done);
        QCOMPARE(gaining, 0);

        // Each run's answers as the server marks them now.
        QCOMPARE(ServerTest::value(m_class,
                                   QStringLiteral("SELECT string_agg(r.pupil || ':' || a.position"
                                                  " || ':' || a.verdict || ':' || a.gained || ':'"
                                                  " || a.parts_right || ':' || a.right_answer,"
                                                  " '|' ORDER BY r.pupil, a.position) FROM answers"
                                                  " a JOIN runs r ON r.id = a.run_id WHERE"
                                                  " r.lesson_id = %1 AND a.position < 3")
                                       .arg(lesson))
                     .toString(),
                 QStringLiteral("Ann:1:right:1:1:ash\noak|Ann:2:right:1:1:the dog\ndog|"
                                "Ben:1:right:1:1:ash\noak|Ben:2:right:1:1:the dog\ndog|"
                                "Cat:1:right:1:1:ash\noak|Cat:2:wrong:0:0:the dog\ndog"));
        // Dan's run, when it ends, and Eve's answers after the change are
        // marked by the key as put right.
        int score = -1, possible = -1;
        QCOMPARE(desk1.finish(attempts[3].id, attempts[3].secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        // Elm is still wrong, "dog" now counts, and the label did before: 0 + 1 + 1. The run is
        // made from the answers as they stand at the end, with the change included.
        QCOMPARE(score, 2);
        const LessonAttempt eve = join(desk1, lesson, QStringLiteral("Eve"));
        QCOMPARE(answer(desk1, eve, 1, GivenAnswer::choice(1)).gained, 1);
        QCOMPARE(answer(desk1, eve, 2, GivenAnswer::typed(QStringLiteral("dog"))).gained, 1);
        // Sends elm after oak and gets the mark for oak. The rule that the first answer holds is
        // not altered by a change of the key.
        QCOMPARE(answer(desk1, eve, 1, GivenAnswer::choice(2)).gained, 1); // the first holds

        // The desk, asked again, finds exactly the verdicts changed.
        for (int n = 0; n < pupils.size(); ++n) {
            LessonAttempt now;
            QCOMPARE(desk1.resume(attempts[n].id, attempts[n].secret, &now, &error),
                     LessonServer::Result::Done);
            QList<int> changed;
            // Compares what the desk was told at the time with what the server says now. Only the
            // differences are reported, which is what a desk needs to tell a pupil of marks gained
            // since.
            for (const LessonAnswerState &state : changedVerdicts(kept[n], now.answered)) {
                changed.append(state.position);
                QCOMPARE(state.gained, 1);
                QCOMPARE(state.partsRight, QList<bool> { true });
                QCOMPARE(state.marks, 1);
            }
            // In the order Ann, Ben, Cat, Dan. Ann gained on both questions, Ben on the choice,
            // Cat on none and Dan on the typed one.
            const QList<QList<int>> expected = { { 1, 2 }, { 1 }, {}, { 2 } };
            QCOMPARE(changed, expected[n]);
        }

        // The notes, for any teacher to read.
        QList<LessonKeyChange> changes;
        QCOMPARE(omar.keyChanges(lesson, &changes, &error), LessonServer::Result::Done);
        // Two notes for all the calls made: the refused ones, the count beforehand and the repeats
        // left none. `rightAnswer` holds the whole key after the change, one accepted text to a
        // line.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes[0].position, 1);
        QCOMPARE(changes[0].accepted, QStringLiteral("oak"));
        QCOMPARE(changes[0].rightAnswer, QStringLiteral("ash\noak"));
        QCOMPARE(changes[0].pupils, 2);
        QCOMPARE(changes[0].teacher, QStringLiteral("teacher_lena"));
        QCOMPARE(changes[1].position, 2);
        QCOMPARE(changes[1].accepted, QStringLiteral("dog"));
        QCOMPARE(changes[1].pupils, 2);
        for (const LessonKeyChange &change : changes)
            QVERIFY(qAbs(change.changedAt.secsTo(QDateTime::currentDateTimeUtc())) < 120);
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
    }

    // Everything a desk's login can reach after a lesson: every relation it
    // may read, whole, and every function it may call, called; no right
    // answer of the lesson in any of it.
    void noRightAnswerReachesADesk_data()
    {
        QTest::addColumn<LessonSettings>("settings");
        QTest::addRow("as handed out") << LessonSettings();
        // Shuffling, the clock and withheld verdicts each add something to what the server sends a
        // desk. The search is therefore run a second time with them on, as a key could slip out in
        // one form and not in the other.
        LessonSettings exam;
        exam.shuffleQuestions = true;
        exam.shuffleChoices = true;
        exam.timeLimitSeconds = 600;
        exam.feedback = LessonSettings::Feedback::AtTheEnd;
        exam.attempts = 0;
        QTest::addRow("shuffled, timed, verdicts at the end") << exam;
    }

    void noRightAnswerReachesADesk()
    {
        QFETCH(LessonSettings, settings);
        clean(m_class);
        LessonServer lena(teacher());
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions(), QStringLiteral("7B"));
        QString error;
        LessonServer desk1(desk(1));
        LessonAttempt attempt = join(desk1, lesson, QStringLiteral("Ann"));
        // Everything the desk is told or can read is added to this one text, which is searched at
        // the end. Whatever a desk is given in addition belongs in it too, or the search passes
        // without having looked.
        QString got; // all that the desk was given
        const QList<GivenAnswer> given = answersOf(QStringLiteral("Ben"));
        for (int i = 0; i < given.size(); ++i) {
            const Verdict verdict = answer(desk1, attempt, i + 1, given[i]);
            got += verdict.rightAnswers.join(u'|');
        }
        int score, possible;
        desk1.finish(attempt.id, attempt.secret, true, &score, &possible, &error);
        LessonAttempt resumed;
        QCOMPARE(desk1.resume(attempt.id, attempt.secret, &resumed, &error),
                 LessonServer::Result::Done);
        // Read again after the end, when a desk is told the most. The places where an answer could
        // stand, the direct answer and the texts of the labels, are added even though they ought
        // to be empty.
        for (const LessonQuestion &question : std::as_const(resumed.questions)) {
            got += question.question.answer + question.question.choices.join(u'|');
            for (const LabelRecord::Label &label : question.question.labels)
                got += label.text;
        }
        // A second lesson still open, its hand-out the teacher's session's
        // last statement.
        const qint64 open = handOutWith(lena, settings, lessonQuestions(), QStringLiteral("7B"));
        QVERIFY(open > 0);

        Session pupil(desk(1), QStringLiteral("pupil"));
        QSqlQuery query(pupil.db);
        // Every relation of every schema it may read.
        QVERIFY(query.exec(QStringLiteral(
            "SELECT c.oid::regclass::text FROM pg_class c WHERE c.relkind IN ('r', 'v', 'm', 'f',"
            " 'p') AND has_table_privilege(c.oid, 'SELECT') ORDER BY 1")));
        QStringList relations;
        while (query.next())
            relations << query.value(0).toString();
        // Makes sure the list is a real one: a query that found too little would leave nothing to
        // search and the test would pass for no reason. pg_stat_activity matters most, as it shows
        // the statements of other sessions to those allowed to see them.
        QVERIFY2(relations.contains(QStringLiteral("pg_stat_activity")),
                 qPrintable(relations.join(u' ')));
        QVERIFY(!relations.contains(QStringLiteral("lesson_keys")));
        for (const QString &relation : std::as_const(relations)) {
            QSqlQuery read(pupil.db);
            read.setForwardOnly(true);
            // Each row is turned into text as a whole, so no column has to be named. Some views
            // may be read according to their rights and still fail when run; they show the desk
            // nothing and are passed over.
            if (!read.exec(QStringLiteral("SELECT t::text FROM %1 t").arg(relation)))
                continue; // a view that needs more than it shows
            while (read.next())
                got += read.value(0).toString() + u'\n';
        }
        // Every function outside PostgreSQL's own it may call: the desk's.
        QVERIFY(query.exec(QStringLiteral(
            "SELECT p.oid::regprocedure::text FROM pg_proc p JOIN pg_namespace n"
            " ON n.oid = p.pronamespace WHERE n.nspname NOT IN ('pg_catalog',"
            " 'information_schema') AND has_function_privilege(p.oid, 'EXECUTE') ORDER BY 1")));
        QStringList functions;
        while (query.next())
            functions << query.value(0).toString();
        // The exact list, not a minimum. A function newly opened to desks fails here until it is
        // added, and it should then also be called below so that its reply is searched. Functions
        // get EXECUTE for everyone by default in PostgreSQL, so one forgotten by the setup script
        // shows up as well.
        QCOMPARE(functions,
                 (QStringList { "quizmo_answer(bigint,text,integer,text)",
                                "quizmo_attempt(bigint,text)", "quizmo_attempt_state(bigint,text)",
                                "quizmo_finish_attempt(bigint,text,boolean)",
                                "quizmo_join_lesson(integer,bigint,text)",
                                "quizmo_open_lessons(integer,text)", "quizmo_schema_version()",
                                "quizmo_store_run(integer,text)" }));
        const QString version = QString::number(ResultsSchema::Version);
        QString said;
        const QString joined = pupil
                                   .value(QStringLiteral("SELECT quizmo_join_lesson(%1, %2, 'Ben')")
                                              .arg(version)
                                              .arg(open),
                                          {}, &said)
                                   .toString();
        QVERIFY2(!joined.isEmpty(), qPrintable(said));
        got += joined;
        // Ben's join goes straight to the function, so its reply can be searched as raw JSON, with
        // any field LessonServer might ignore. The id and the secret are then taken out of it for
        // the calls below.
        const QJsonObject ben = QJsonDocument::fromJson(joined.toUtf8()).object();
        const QString id = QString::number(ben.value(QStringLiteral("attempt")).toInteger());
        const QString secret = ben.value(QStringLiteral("secret")).toString();
        const QString run = QString::fromUtf8(ServerStore::runJson(
            StoredRun::fromTranscript(mixedRun(), QStringLiteral("Practice"), QString(), at(0))));
        // The calls run in this order on one attempt: read, answer all three questions, read
        // again, ask the clock, finish. The finish has to stay behind the answers, which would be
        // refused after it. None of the answers given is one of the keys, so a key found in `got`
        // cannot be the desk's own words.
        for (const QString &sql :
             { QStringLiteral(
                   "SELECT string_agg(t::text, '|') FROM quizmo_open_lessons(%1, '7B') t")
                   .arg(version),
               QStringLiteral("SELECT quizmo_attempt(%1, '%2')").arg(id, secret),
               QStringLiteral("SELECT quizmo_answer(%1, '%2', 1, '{\"text\": \"zebra\"}')")
                   .arg(id, secret),
               QStringLiteral("SELECT quizmo_answer(%1, '%2', 2, '{\"chosen\": 0}')")
                   .arg(id, secret),
               QStringLiteral("SELECT quizmo_answer(%1, '%2', 3, '{\"labels\": [\"leaf\"]}')")
                   .arg(id, secret),
               QStringLiteral("SELECT quizmo_attempt(%1, '%2')").arg(id, secret),
               QStringLiteral("SELECT quizmo_attempt_state(%1, '%2')").arg(id, secret),
               QStringLiteral("SELECT quizmo_finish_attempt(%1, '%2', true)").arg(id, secret),
               QStringLiteral("SELECT quizmo_schema_version()::text") }) {
            const QVariant value = pupil.value(sql, {}, &said);
            QVERIFY2(value.isValid(), qPrintable(sql + u' ' + said));
            got += value.toString() + u'\n';
        }
        QCOMPARE(pupil
                     .value(QStringLiteral("SELECT quizmo_store_run(%1, ?)").arg(version), { run },
                            &said)
                     .toString(),
                 QStringLiteral("stored"));

        // What the desk saw holds the questions, and no right answer.
        QVERIFY(got.contains(QStringLiteral("Which animal has black and white stripes?")));
        // One check that the questions arrived and one that the source of the server's functions
        // was read from the catalogs. Without them an empty text would satisfy the searches that
        // follow.
        QVERIFY(got.contains(QStringLiteral("quizmo_own_attempt"))); // the catalogs were read
        for (const QString &key : { AnimalKey, LeafKey, RootKey })
            QVERIFY2(!got.contains(key), qPrintable(key));
        // Nor a right choice (the functions' own source, which the catalog
        // shows, names the key without a value).
        QVERIFY(!got.contains(QRegularExpression(QStringLiteral("right_choice\\W*:\\W*-?[0-9]"))));
        // The teacher's hand-out, with its answers, was there to be seen by
        // the teacher's own login.
        Session lenaAgain(teacher(), QStringLiteral("lena"));
        // The counterpart to the search: the hand-out's statement, with the keys in it, does stand
        // in pg_stat_activity and the teacher's login can read it there. Its absence from the
        // desk's text is thus due to the desk's rights and not to its having gone.
        QVERIFY(lenaAgain
                    .value(QStringLiteral("SELECT string_agg(query, '|') FROM"
                                          " pg_stat_activity"))
                    .toString()
                    .contains(AnimalKey));
    }

    // A pupil's questions and choices are drawn from the attempt's seed as
    // md5 orders them: the same seed, the same test; another pupil, another
    // order. The teacher's copy of it is the pupil's, with the key.
    void aPupilsTestFollowsItsSeed()
    {
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.shuffleQuestions = true;
        settings.shuffleChoices = true;
        const qint64 lesson = handOutWith(lena, settings);
        QVERIFY(lesson > 0);
        LessonServer desk1(desk(1));
        LessonServer desk2(desk(2));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        const LessonAttempt ben = join(desk2, lesson, QStringLiteral("Ben"));
        QCOMPARE(ann.questions.size(), 10);
        QList<int> every = positionsOf(ann);
        std::sort(every.begin(), every.end());
        QCOMPARE(every, QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        // The seeds differ from pupil to pupil. Ten questions can stand in more than three million
        // orders, so two pupils getting the same one by chance is not a practical concern.
        QVERIFY(positionsOf(ann) != positionsOf(ben));
        QVERIFY(choicesOf(ann) != choicesOf(ben));

        // The order is md5's of seed:position, the choices' of
        // seed:position:index, as the server keeps the seed.
        const QString seed
            = ServerTest::value(
                  m_class,
                  QStringLiteral("SELECT seed::text FROM attempts WHERE id = %1").arg(ann.id))
                  .toString();
        // Gives the digest as lower-case hex, the form in which PostgreSQL's md5() returns it.
        // Sorting these texts therefore gives the same order as on the server.
        const auto md5 = [](const QString &text) {
            return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
        };
        // The seed and the position joined by a colon are hashed, and the questions stand in the
        // order of the digests. For a seed of 7, question 3 comes before question 10 if the digest
        // of "7:3" is the smaller one. The rule must not change while attempts are open, or a
        // pupil resuming would find another test.
        QList<int> expected = every;
        std::sort(expected.begin(), expected.end(), [&](int a, int b) {
            return md5(seed + u':' + QString::number(a)) < md5(seed + u':' + QString::number(b));
        });
        QCOMPARE(positionsOf(ann), expected);
        const LessonQuestion &first = *std::find_if(
            ann.questions.cbegin(), ann.questions.cend(), [](const LessonQuestion &question) {
                return question.question.kind == QuestionKind::Choice;
            });
        QList<int> indexes = { 0, 1, 2, 3 };
        // The choices are ordered by the same rule with the index, from 0, added: "7:3:0" to
        // "7:3:3" for question 3 under a seed of 7. As the position is part of it, each question
        // gets its own order from one seed.
        const QString stem = seed + u':' + QString::number(first.position) + u':';
        std::sort(indexes.begin(), indexes.end(), [&](int a, int b) {
            return md5(stem + QString::number(a)) < md5(stem + QString::number(b));
        });
        const QStringList written = tenQuestions()[first.position - 1].choices;
        QStringList shown;
        for (const int index : std::as_const(indexes))
            shown << written[index];
        QCOMPARE(first.question.choices, shown);

        // Ben given Ann's seed is given Ann's test; Ann's, read again, is
        // as it was.
        QString error;
        // Writes Ann's seed into Ben's attempt. If his test then equals hers, the seed decides
        // everything and neither the pupil, the desk nor the attempt's id has a part in it. No
        // order is stored, so resuming works it out anew.
        QVERIFY2(ServerTest::exec(m_class,
                                  { QStringLiteral("UPDATE attempts SET seed = %1 WHERE id = %2")
                                        .arg(seed)
                                        .arg(ben.id) },
                                  &error),
                 qPrintable(error));
        LessonAttempt again;
        QCOMPARE(desk2.resume(ben.id, ben.secret, &again, &error), LessonServer::Result::Done);
        QCOMPARE(positionsOf(again), positionsOf(ann));
        QCOMPARE(choicesOf(again), choicesOf(ann));
        QCOMPARE(desk1.resume(ann.id, ann.secret, &again, &error), LessonServer::Result::Done);
        QCOMPARE(positionsOf(again), positionsOf(ann));
        QCOMPARE(choicesOf(again), choicesOf(ann));

        // The teacher's copy: Ann's order, her choices' order, the right
        // choice among them.
        QString title;
        QList<Question> questions;
        QHash<QString, QByteArray> pictures;
        QCOMPARE(lena.variant(ann.id, &title, &questions, &pictures, &error),
                 LessonServer::Result::Done);
        QCOMPARE(title, QStringLiteral("Exam"));
        QCOMPARE(questions.size(), 10);
        const QList<Question> ten = tenQuestions();
        for (int i = 0; i < 10; ++i) {
            // The variant comes in Ann's order, so each of its questions is matched through the
            // position she was shown. rightChoice must point into the shuffled choices: whatever
            // the index, the text there has to be "right n". The labels come with their texts,
            // which Ann's own copy lacks.
            const Question &handed = ten[ann.questions[i].position - 1];
            QCOMPARE(questions[i].kind, handed.kind);
            QCOMPARE(questions[i].text, handed.text);
            QCOMPARE(questions[i].choices, ann.questions[i].question.choices);
            if (handed.kind == QuestionKind::Choice)
                QCOMPARE(questions[i].choices.value(questions[i].rightChoice),
                         QStringLiteral("right %1").arg(ann.questions[i].position));
            QCOMPARE(questions[i].labels, handed.labels);
        }
        // Only the teacher who handed it out reads it.
        LessonServer omar(login(QStringLiteral("teacher_omar")));
        QCOMPARE(omar.variant(ann.id, &title, &questions, &pictures, &error),
                 LessonServer::Result::Refused);

        // Without the settings, every pupil gets the lesson as handed out.
        const qint64 plain = handOut(lena, QStringLiteral("8A"), tenQuestions());
        const LessonAttempt cat = join(desk1, plain, QStringLiteral("Cat"));
        QCOMPARE(positionsOf(cat), QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
        for (const LessonQuestion &question : cat.questions)
            QCOMPARE(question.question.choices, tenQuestions()[question.position - 1].choices);
    }

    void eachPupilIsAskedTheQuestionsDrawn_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("asked");
        QTest::addRow("4 of 10") << 4 << 4;
        QTest::addRow("10 of 10") << 10 << 10;
        // A draw of 0 stands for all the questions and is the default, so a lesson of ten asks all
        // ten.
        QTest::addRow("all (0)") << 0 << 10;
    }

    // "4 of 10": each pupil its own four, possible their marks, and no
    // answer to another question taken.
    void eachPupilIsAskedTheQuestionsDrawn()
    {
        QFETCH(int, draw);
        QFETCH(int, asked);
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.draw = draw;
        const qint64 lesson = handOutWith(lena, settings);
        QVERIFY(lesson > 0);
        QString error;
        // Holds the sorted positions, so two pupils with the same questions in another order count
        // as one set. `asks` keeps the order shown, for comparison with the teacher's board.
        QSet<QList<int>> sets;
        QList<QList<int>> asks;
        QList<int> marks;
        for (int n = 1; n <= 3; ++n) {
            LessonServer server(desk(n));
            const LessonAttempt attempt = join(server, lesson, QStringLiteral("Pupil %1").arg(n));
            QList<int> positions = positionsOf(attempt);
            asks.append(positions);
            QCOMPARE(positions.size(), asked);
            std::sort(positions.begin(), positions.end());
            // In a sorted list equal numbers stand side by side, so finding no such pair means
            // that no question was drawn twice.
            QVERIFY(std::adjacent_find(positions.begin(), positions.end()) == positions.end());
            QVERIFY(positions.first() >= 1 && positions.last() <= 10);
            sets.insert(positions);
            int possible = 0;
            int right = 0;
            for (const LessonQuestion &question : attempt.questions) {
                QCOMPARE(question.marks, tenQuestions()[question.position - 1].marks());
                possible += question.marks;
                if (question.question.kind == QuestionKind::Choice) {
                    // Choices are not shuffled here, so the first is the right one. The labelling
                    // questions are left unanswered, which makes the number of choices right the
                    // whole score, while `possible` includes the marks of the labels too.
                    QCOMPARE(
                        answer(server, attempt, question.position, GivenAnswer::choice(0)).gained,
                        1);
                    ++right;
                }
            }
            marks.append(possible);
            // Finds the first question this pupil was not given and tries to answer it, then
            // stops, as one is enough. Where all ten are asked there is none and the loop ends
            // without a try.
            for (int position = 1; position <= 10; ++position) {
                if (positions.contains(position))
                    continue;
                LessonServer::Result result;
                answer(server, attempt, position, GivenAnswer::choice(0), &result, &error);
                QCOMPARE(result, LessonServer::Result::Refused);
                QCOMPARE(error,
                         QStringLiteral("Question %1 is not one of this pupil's.").arg(position));
                break;
            }
            int score = 0;
            int sum = 0;
            QCOMPARE(server.finish(attempt.id, attempt.secret, true, &score, &sum, &error),
                     LessonServer::Result::Done);
            QCOMPARE(sum, possible);
            QCOMPARE(score, right);
        }
        // Four of ten can be drawn in 210 ways, so three pupils sharing one set would be a chance
        // of about one in 44,000. With all ten asked there is just one set, and the check does not
        // apply.
        if (asked < 10)
            QVERIFY(sets.size() > 1);
        // The teacher sees what each was asked, in each one's order.
        LessonBoard board;
        QCOMPARE(lena.board(lesson, &board, &error), LessonServer::Result::Done);
        QCOMPARE(board.settings.draw, draw);
        QList<LessonPupil> pupils;
        QCOMPARE(lena.pupils(lesson, &pupils, &error), LessonServer::Result::Done);
        QCOMPARE(board.pupils.size(), 3);
        QCOMPARE(pupils.size(), 3);
        for (int n = 0; n < 3; ++n) {
            // The board lists the positions in the order each pupil sees them, whereas the list of
            // pupils gives only their number. Marks possible are those of the questions drawn and
            // differ between pupils according to how many labels they got.
            QCOMPARE(board.pupils[n].asked, asks[n]);
            QCOMPARE(board.pupils[n].possible, marks[n]);
            QCOMPARE(pupils[n].asked, asked);
            QCOMPARE(pupils[n].possible, marks[n]);
        }
    }

    void theDrawIsEven_data()
    {
        QTest::addColumn<QString>("counts"); // one row a place: how many seeds put it there
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("total");
        // 1,000 seeds, spread as the server's are.
        const QString seeds
            = QStringLiteral("(SELECT s * 9007199254 AS seed FROM generate_series(1, 1000) AS s)");
        // The right choice is written first, so its index is 0, and the query asks at which place
        // it ends up. array_position() counts from 1, which gives places 1 to 4 as the test
        // expects them.
        QTest::addRow("the right choice's place of 4")
            << QStringLiteral("SELECT array_position(quizmo_choice_order(seed, 2, 4, true), 0),"
                              " count(*) FROM %1 AS seeds GROUP BY 1")
                   .arg(seeds)
            << 4 << 1000;
        // Every seed draws four questions and so gives four rows: 1,000 seeds make 4,000, shared
        // among ten positions at 400 each if the draw is even. The other two rows count one place
        // for each seed.
        QTest::addRow("the questions drawn, 4 of 10")
            << QStringLiteral("SELECT d.position, count(*) FROM %1 AS seeds,"
                              " quizmo_drawn({lesson}, seeds.seed) d GROUP BY 1")
                   .arg(seeds)
            << 10 << 4000;
        QTest::addRow("the question shown first")
            << QStringLiteral("SELECT d.position, count(*) FROM %1 AS seeds,"
                              " quizmo_drawn({lesson}, seeds.seed) d WHERE d.shown = 1 GROUP BY 1")
                   .arg(seeds)
            << 10 << 1000;
    }

    // Over 1,000 pupils' seeds each place comes up as often as the others:
    // Pearson's chi-squared below its 1 % critical value (SciPy's).
    void theDrawIsEven()
    {
        QFETCH(QString, counts);
        QFETCH(int, places);
        QFETCH(int, total);
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.shuffleQuestions = true;
        settings.shuffleChoices = true;
        settings.draw = 4;
        const qint64 lesson = handOutWith(lena, settings);
        QVERIFY(lesson > 0);
        Session admin(ServerTest::admin(m_class), QStringLiteral("admin"));
        QSqlQuery query(admin.db);
        QVERIFY2(
            query.exec(QString(counts).replace(QLatin1String("{lesson}"), QString::number(lesson))),
            qPrintable(query.lastError().text()));
        // Starts at 0 for every place because GROUP BY returns no row for one that never came up.
        // Such a place must weigh in the sum below and not be skipped.
        QList<int> seen(places, 0);
        while (query.next()) {
            const int place = query.value(0).toInt();
            QVERIFY(place >= 1 && place <= places);
            seen[place - 1] = query.value(1).toInt();
        }
        // Checks that every seed was counted before the spread is judged. Counts that are even but
        // too few would otherwise pass.
        QCOMPARE(std::accumulate(seen.begin(), seen.end(), 0), total);
        const double expected = double(total) / places;
        // Adds the squared distance from the expected count, divided by that count. With 100
        // expected, a place seen 120 times adds 400 / 100 = 4. The seeds are a fixed series, so
        // the result is the same on every run and the test does not fail by chance now and then.
        double chiSquared = 0;
        for (const int count : std::as_const(seen))
            chiSquared += (count - expected) * (count - expected) / expected;
        QProcess python;
        // The critical value is asked for with one degree of freedom fewer than there are places,
        // since the last count follows from the others and the total.
        python.start(QStringLiteral("/usr/bin/python3"),
                     { QStringLiteral("-c"),
                       QStringLiteral("from scipy.stats import chi2; print(chi2.ppf(0.99, %1))")
                           .arg(places - 1) });
        QVERIFY2(python.waitForFinished(60000),
                 "python3 did not run: tools/test installs python3-scipy");
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        bool read = false;
        const double critical = python.readAllStandardOutput().trimmed().toDouble(&read);
        QVERIFY(read && critical > 0);
        QVERIFY2(chiSquared < critical,
                 qPrintable(QStringLiteral("chi-squared %1 of %2 (critical %3)")
                                .arg(chiSquared)
                                .arg(QString::number(places), QString::number(critical))));
    }

    // A choice the desk sends by its place among the choices the pupil was
    // shown is marked, stored and counted by its place as handed out.
    void aShuffledChoiceIsKeptAsHandedOut()
    {
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.shuffleChoices = true;
        // No limit on attempts, as Ann may have to join several times below before she is shown an
        // order that suits the test.
        settings.attempts = 0;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        const QStringList written = lessonQuestions()[1].choices; // ash, oak (right), elm
        // A pupil shown the choices in another order than written.
        LessonAttempt ann;
        // Joins until the middle choice is no longer oak, the one written there. For an empty
        // attempt value() falls back on the written text, so the loop starts. About one order in
        // three keeps oak in the middle, and twenty joins in a row doing so is next to impossible.
        // Any order that passes differs from the written one, as the test needs.
        for (int n = 0;
             n < 20 && ann.questions.value(1).question.choices.value(1, written[1]) == written[1];
             ++n)
            ann = join(desk1, lesson, QStringLiteral("Ann"));
        QCOMPARE(ann.questions.size(), 3);
        const QStringList shown = ann.questions[1].question.choices;
        QVERIFY(shown != written);
        QCOMPARE(QSet<QString>(shown.begin(), shown.end()),
                 QSet<QString>(written.begin(), written.end()));
        // The desk sends the place in the list the pupil sees. If the choices are shown as oak,
        // elm, ash, it sends 0, and the server has to turn that back into 1 before marking.
        const Verdict oak = answer(desk1, ann, 2, GivenAnswer::choice(int(shown.indexOf("oak"))));
        QCOMPARE(oak.gained, 1);
        const LessonAttempt ben = join(desk1, lesson, QStringLiteral("Ben"));
        QCOMPARE(ben.questions.size(), 3);
        const QStringList bensChoices = ben.questions[1].question.choices;
        QCOMPARE(answer(desk1, ben, 2, GivenAnswer::choice(int(bensChoices.indexOf("elm")))).gained,
                 0);
        const QString stored = QStringLiteral(
            "SELECT answer->>'chosen' FROM lesson_answers WHERE attempt_id = %1 AND position = 2");
        // Stored as handed out: 1 is oak and 2 is elm, whatever place each had on the screen.
        // Answers of pupils with different orders can then be counted together.
        QCOMPARE(ServerTest::value(m_class, stored.arg(ann.id)).toString(), QStringLiteral("1"));
        QCOMPARE(ServerTest::value(m_class, stored.arg(ben.id)).toString(), QStringLiteral("2"));
        QString error;
        LessonBoard board;
        QCOMPARE(lena.board(lesson, &board, &error), LessonServer::Result::Done);
        QCOMPARE(board.questions.size(), 3);
        QCOMPARE(board.questions[1].choices, written);
        // Counts by written choice: nobody took ash, Ann took oak and Ben elm. The attempts Ann
        // joined and left while looking for an order have no answers and add nothing.
        QCOMPARE(board.questions[1].chosen, QList<int>({ 0, 1, 1 }));
        // The run keeps the choice's text.
        int score = 0;
        int possible = 0;
        QCOMPARE(desk1.finish(ann.id, ann.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QCOMPARE(ServerTest::value(m_class,
                                   QStringLiteral("SELECT a.answer FROM answers a JOIN attempts t"
                                                  " ON t.run_id = a.run_id WHERE t.id = %1"
                                                  " AND a.position = 2")
                                       .arg(ann.id))
                     .toString(),
                 QStringLiteral("oak"));
    }

    void settingsAreChecked_data()
    {
        QTest::addColumn<QString>("settings"); // the hand-out's "settings", as JSON
        QTest::addColumn<QString>("refusal"); // "" for none
        const QString draw = QStringLiteral(
            "The questions each pupil gets are not a whole number from 0 to its questions.");
        const QString time
            = QStringLiteral("Its time limit is not a whole number of seconds from 0 to 86400.");
        const QString attempts
            = QStringLiteral("Its attempts per pupil are not a whole number from 0 to 100.");
        const QString shuffled = QStringLiteral(
            "Whether its questions or choices are shuffled is not said as true or false.");
        QTest::addRow("none") << QStringLiteral("null") << QString();
        // The highest value allowed for each setting, where the lesson below has three questions.
        // The rows after it go one step past a bound or use the wrong JSON type, such as 86401
        // seconds or the text "60".
        QTest::addRow("every one at its limit")
            << QStringLiteral("{\"shuffle_questions\": true, \"shuffle_choices\": false,"
                              " \"draw\": 3, \"time_limit\": 86400, \"feedback\": \"close\","
                              " \"attempts\": 100}")
            << QString();
        QTest::addRow("no object") << QStringLiteral("[]")
                                   << QStringLiteral("Its settings are not written as Quizmo"
                                                     " writes them.");
        QTest::addRow("more drawn than there are") << QStringLiteral("{\"draw\": 4}") << draw;
        QTest::addRow("fewer than none drawn") << QStringLiteral("{\"draw\": -1}") << draw;
        QTest::addRow("half a question drawn") << QStringLiteral("{\"draw\": 1.5}") << draw;
        QTest::addRow("a day and a second") << QStringLiteral("{\"time_limit\": 86401}") << time;
        QTest::addRow("time as text") << QStringLiteral("{\"time_limit\": \"60\"}") << time;
        QTest::addRow("101 attempts") << QStringLiteral("{\"attempts\": 101}") << attempts;
        QTest::addRow("feedback later")
            << QStringLiteral("{\"feedback\": \"later\"}")
            << QStringLiteral("Its feedback is none of each, end and close.");
        QTest::addRow("shuffled as text")
            << QStringLiteral("{\"shuffle_choices\": \"yes\"}") << shuffled;
    }

    // A hand-out's settings are checked at their bounds; a refused one
    // hands nothing out.
    void settingsAreChecked()
    {
        QFETCH(QString, settings);
        QFETCH(QString, refusal);
        clean(m_class);
        Session lena(teacher(), QStringLiteral("lena"));
        QString said;
        // Calls the function directly with JSON written by hand, since LessonSettings could not
        // express values such as half a question or a time given as text.
        const QVariant id = lena.value(
            QStringLiteral("SELECT quizmo_hand_out(%1, ?)").arg(ResultsSchema::Version),
            { QStringLiteral("{\"title\": \"Exam\", \"room\": \"8A\", \"fingerprint\": \"\","
                             " \"questions\": [{\"kind\": \"direct\", \"text\": \"a\","
                             " \"answer\": \"x\"}, {\"kind\": \"direct\", \"text\": \"b\","
                             " \"answer\": \"y\"}, {\"kind\": \"direct\", \"text\": \"c\","
                             " \"answer\": \"z\"}], \"settings\": %1}")
                  .arg(settings) },
            &said);
        if (refusal.isEmpty()) {
            QVERIFY2(id.toLongLong() > 0, qPrintable(said));
            LessonServer server(teacher());
            LessonBoard board;
            QCOMPARE(server.board(id.toLongLong(), &board, &said), LessonServer::Result::Done);
            // Only two rows are accepted. A null leaves the defaults, and the other row is known
            // by its 100 attempts, which shows that the settings were stored and not just let
            // through.
            if (settings == u"null")
                QCOMPARE(board.settings, LessonSettings());
            else
                QCOMPARE(board.settings.attempts, 100);
            return;
        }
        QVERIFY(!id.isValid() || id.isNull());
        QVERIFY2(said.contains(QStringLiteral("The lesson is refused: ") + refusal),
                 qPrintable(said));
        // The check comes before anything is kept, or undoes it: no lesson is left behind for a
        // desk to find.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lessons")), 0);
    }

    void anAnswerAfterTheDeadline_data()
    {
        QTest::addColumn<int>("late"); // seconds past the deadline
        QTest::addColumn<LessonServer::Result>("result");
        QTest::addColumn<LessonBoardPupil::State>("state");
        // The limits lie on either side of the 5 seconds of grace. At 3 there are about two
        // seconds left for the calls in between, so a slow machine does not turn this row into the
        // other one.
        QTest::addRow("within the grace")
            << 3 << LessonServer::Result::Done << LessonBoardPupil::State::Working;
        QTest::addRow("past the grace")
            << 6 << LessonServer::Result::Refused << LessonBoardPupil::State::TimeUp;
    }

    // The server's clock decides: an answer more than 5 seconds after the
    // deadline is refused, and the attempt ends with its time up.
    void anAnswerAfterTheDeadline()
    {
        QFETCH(int, late);
        QFETCH(LessonServer::Result, result);
        QFETCH(LessonBoardPupil::State, state);
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.timeLimitSeconds = 60;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        const LessonAttempt ben = join(desk1, lesson, QStringLiteral("Ben"));
        QCOMPARE(ann.settings.timeLimitSeconds, 60);
        QVERIFY2(ann.secondsLeft >= 58 && ann.secondsLeft <= 60,
                 qPrintable(QString::number(ann.secondsLeft)));
        QVERIFY(!ann.timeUp);
        Verdict verdict;
        LessonAnswerNote note;
        QString error;
        QCOMPARE(desk1.answer(ann.id, ann.secret, 1, GivenAnswer::typed(AnimalKey), &verdict,
                              &error, &note),
                 LessonServer::Result::Done);
        QVERIFY(note.secondsLeft >= 58 && note.secondsLeft <= 60);

        // Moves the deadline into the past, so the test need not wait out the minute. Only Ann's
        // is changed; Ben, in the same lesson, shows that the time is kept for each pupil.
        QVERIFY2(ServerTest::exec(m_class,
                                  { QStringLiteral("UPDATE attempts SET deadline = now()"
                                                   " - interval '%1 seconds' WHERE id = %2")
                                        .arg(late)
                                        .arg(ann.id) },
                                  &error),
                 qPrintable(error));
        LessonAttemptState clock;
        QCOMPARE(desk1.state(ann.id, ann.secret, &clock, &error), LessonServer::Result::Done);
        QCOMPARE(clock.secondsLeft, 0);
        // The pupil is told that the time is up as soon as the deadline has passed, with 0 seconds
        // and no negative number. The attempt has not ended by that: the grace is for answers
        // already on their way.
        QVERIFY(clock.timeUp && !clock.ended && !clock.paused && !clock.closed);
        LessonServer::Result got;
        answer(desk1, ann, 2, GivenAnswer::choice(1), &got, &error);
        QCOMPARE(got, result);
        if (result == LessonServer::Result::Refused)
            QCOMPARE(error, QStringLiteral("The time is up."));
        LessonBoard board;
        QCOMPARE(lena.board(lesson, &board, &error), LessonServer::Result::Done);
        QCOMPARE(board.pupils.size(), 2);
        // The board follows the grace, unlike the desk's clock: three seconds late Ann still
        // counts as working, six seconds late her time is up, though she has not finished.
        QCOMPARE(board.pupils[0].state, state);
        QCOMPARE(board.pupils[0].secondsLeft, 0);
        QCOMPARE(board.pupils[1].state, LessonBoardPupil::State::Working);
        QVERIFY(board.pupils[1].secondsLeft > 50);

        // Ann ends late, Ben in time.
        int score = 0;
        int possible = 0;
        LessonFinishNote ended;
        QCOMPARE(desk1.finish(ann.id, ann.secret, false, &score, &possible, &error, &ended),
                 LessonServer::Result::Done);
        // True in both rows, so finishing is judged by the deadline itself. Afterwards Ann is
        // shown as out of time even where her late answer was taken, and Ben, who ended the same
        // way but in time, as handed in.
        QVERIFY(ended.timeUp);
        QCOMPARE(desk1.finish(ben.id, ben.secret, false, &score, &possible, &error, &ended),
                 LessonServer::Result::Done);
        QVERIFY(!ended.timeUp);
        QCOMPARE(lena.board(lesson, &board, &error), LessonServer::Result::Done);
        QCOMPARE(board.pupils.size(), 2);
        QCOMPARE(board.pupils[0].state, LessonBoardPupil::State::TimeUp);
        QCOMPARE(board.pupils[1].state, LessonBoardPupil::State::HandedIn);
    }

    // Extra time moves the deadline of the pupil given it, and no one
    // else's; everyone's at once when no pupil is named.
    void extraTimeMovesTheDeadline()
    {
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.timeLimitSeconds = 600;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        const LessonAttempt ben = join(desk1, lesson, QStringLiteral("Ben"));
        const double annBefore = deadlineOf(ann.id);
        const double benBefore = deadlineOf(ben.id);
        QString error;
        int moved = 0;
        QCOMPARE(lena.extendTime(lesson, ann.id, 300, &moved, &error), LessonServer::Result::Done);
        QCOMPARE(moved, 1);
        QVERIFY2(qAbs(deadlineOf(ann.id) - annBefore - 300) <= 1,
                 qPrintable(QString::number(deadlineOf(ann.id) - annBefore)));
        // Compared exactly, as a deadline that was not written at all reads back the same. Ann's
        // is allowed a second.
        QCOMPARE(deadlineOf(ben.id), benBefore);
        LessonAttemptState clock;
        QCOMPARE(desk1.state(ann.id, ann.secret, &clock, &error), LessonServer::Result::Done);
        // 600 seconds at the join and 300 more make 900, less what the test has used.
        QVERIFY2(clock.secondsLeft >= 898 && clock.secondsLeft <= 900,
                 qPrintable(QString::number(clock.secondsLeft)));
        QCOMPARE(lena.extendTime(lesson, 0, 60, &moved, &error), LessonServer::Result::Done);
        // An attempt id of 0 gives the time to every attempt of the lesson, so both are counted.
        // Ann keeps her first 300 seconds and gets these 60 on top.
        QCOMPARE(moved, 2);
        QVERIFY(qAbs(deadlineOf(ben.id) - benBefore - 60) <= 1);

        // Refused: no such seconds, another teacher's lesson, a lesson
        // without a time limit, an attempt of another lesson.
        QCOMPARE(lena.extendTime(lesson, ann.id, 0, &moved, &error), LessonServer::Result::Refused);
        LessonServer omar(login(QStringLiteral("teacher_omar")));
        QCOMPARE(omar.extendTime(lesson, ann.id, 60, &moved, &error),
                 LessonServer::Result::Refused);
        const qint64 untimed = handOut(lena, QStringLiteral("8A"));
        QCOMPARE(lena.extendTime(untimed, 0, 60, &moved, &error), LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("The lesson has no time limit."));
        // Ann's attempt exists but belongs to the first lesson. Lesson and attempt have to fit
        // together, or a teacher could move time in a lesson other than the one named.
        const qint64 other = handOutWith(lena, settings, lessonQuestions());
        QCOMPARE(lena.extendTime(other, ann.id, 60, &moved, &error), LessonServer::Result::Refused);
        // After all the refusals Ben's deadline is still only the 60 seconds further on, so none
        // of them moved it.
        QVERIFY(qAbs(deadlineOf(ben.id) - benBefore - 60) < 0.001);
    }

    // A paused lesson takes no answer (Paused, to be sent again) and its
    // clocks stand; going on moves every deadline on by the pause.
    void aPauseStopsTheClock()
    {
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.timeLimitSeconds = 600;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        QString error;
        QCOMPARE(lena.pause(lesson, true, &error), LessonServer::Result::Done);
        LessonServer::Result got;
        answer(desk1, ann, 1, GivenAnswer::typed(AnimalKey), &got, &error);
        // A result of its own, apart from Refused, because the answer is not wrong or too late but
        // has to be sent again. Nothing of it was stored, as the count below shows, so the later
        // try is the first answer.
        QCOMPARE(got, LessonServer::Result::Paused);
        QCOMPARE(error, QStringLiteral("The teacher has paused the lesson."));
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM lesson_answers")), 0);
        LessonBoard board;
        QCOMPARE(lena.board(lesson, &board, &error), LessonServer::Result::Done);
        QVERIFY(board.paused);
        // As if all this was half a minute ago: paused for 30 seconds now,
        // the clock standing at the pause.
        QVERIFY2(ServerTest::exec(m_class,
                                  { QStringLiteral("UPDATE lessons SET paused_at = paused_at"
                                                   " - interval '30 seconds' WHERE id = %1")
                                        .arg(lesson),
                                    QStringLiteral("UPDATE attempts SET deadline = deadline"
                                                   " - interval '30 seconds' WHERE id = %1")
                                        .arg(ann.id) },
                                  &error),
                 qPrintable(error));
        LessonAttemptState clock;
        QCOMPARE(desk1.state(ann.id, ann.secret, &clock, &error), LessonServer::Result::Done);
        QVERIFY(clock.paused);
        // While paused, the time left runs to the moment of the pause and not to now. Deadline and
        // pause were both set back by 30 seconds, so their distance is still about 600. Measured
        // against the present it would be about 570.
        QVERIFY2(clock.secondsLeft >= 598 && clock.secondsLeft <= 600,
                 qPrintable(QString::number(clock.secondsLeft)));
        // A pupil joining now starts with the whole time, kept until the
        // lesson goes on.
        const LessonAttempt ben = join(desk1, lesson, QStringLiteral("Ben"));
        QVERIFY(ben.paused);
        // Exactly the full time, since the clock does not run while the lesson is paused and no
        // second can have been lost.
        QCOMPARE(ben.secondsLeft, 600);
        // Read after the deadline was set back, so the difference below is only what lifting the
        // pause adds: the 30 seconds it appears to have lasted and the moment the test took.
        const double before = deadlineOf(ann.id);
        QCOMPARE(lena.pause(lesson, false, &error), LessonServer::Result::Done);
        QCOMPARE(desk1.state(ben.id, ben.secret, &clock, &error), LessonServer::Result::Done);
        QVERIFY(clock.secondsLeft >= 598 && clock.secondsLeft <= 600);
        QVERIFY2(qAbs(deadlineOf(ann.id) - before - 30) <= 1,
                 qPrintable(QString::number(deadlineOf(ann.id) - before)));
        QCOMPARE(desk1.state(ann.id, ann.secret, &clock, &error), LessonServer::Result::Done);
        QVERIFY(!clock.paused);
        QVERIFY(clock.secondsLeft >= 598 && clock.secondsLeft <= 600);
        // The same answer as the one turned away during the pause, now marked and kept.
        QCOMPARE(answer(desk1, ann, 1, GivenAnswer::typed(AnimalKey), &got, &error).gained, 1);
        QCOMPARE(got, LessonServer::Result::Done);
        // Only the lesson's teacher pauses it, and not once closed.
        LessonServer omar(login(QStringLiteral("teacher_omar")));
        QCOMPARE(omar.pause(lesson, true, &error), LessonServer::Result::Refused);
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
        QCOMPARE(lena.pause(lesson, true, &error), LessonServer::Result::Refused);
        QCOMPARE(error, QStringLiteral("The lesson is closed."));
    }

    void attemptsPerPupil_data()
    {
        QTest::addColumn<bool>("defaults"); // handed out without settings
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("joins"); // desk:pupil, in order
        QTest::addColumn<int>("refused"); // the join refused; -1: none
        // The second join comes from another desk with blanks around the name and other capitals,
        // and still counts as Ann. The limit is on the pupil's name within the lesson, not on the
        // desk.
        QTest::addRow("one each, by default")
            << true << 1 << QStringList { "1:Ann", "2:  aNN " } << 1;
        // Without a name the desk's login stands in for it, so desks 1 and 2 are two pupils. A
        // name of one blank counts as empty too, which makes the third join desk 1's second.
        QTest::addRow("a blank name is the desk's")
            << false << 1 << QStringList { "1:", "2:", "1: " } << 2;
        // Ben's join in between does not count towards Ann's two. Her third, from a third desk, is
        // the one refused.
        QTest::addRow("two each") << false << 2
                                  << QStringList { "1:Ann", "1:Ben", "2:ann", "3:Ann" } << 3;
        QTest::addRow("unlimited")
            << false << 0 << QStringList { "1:Ann", "1:Ann", "1:Ann", "2:Ann" } << -1;
    }

    void attemptsPerPupil()
    {
        QFETCH(bool, defaults);
        QFETCH(int, attempts);
        QFETCH(QStringList, joins);
        QFETCH(int, refused);
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.attempts = attempts;
        const qint64 lesson = defaults ? handOut(lena, QStringLiteral("8A"))
                                       : handOutWith(lena, settings, lessonQuestions());
        QVERIFY(lesson > 0);
        for (qsizetype i = 0; i < joins.size(); ++i) {
            // The part before the colon picks the desk and the rest, blanks included, is sent as
            // the name unchanged, since the trimming is the server's to do.
            const qsizetype colon = joins[i].indexOf(u':');
            LessonServer server(desk(joins[i].left(colon).toInt()));
            LessonAttempt attempt;
            QString error;
            const LessonServer::Result result
                = server.join(lesson, joins[i].mid(colon + 1), &attempt, &error);
            if (i != refused) {
                QVERIFY2(result == LessonServer::Result::Done, qPrintable(error));
                continue;
            }
            QCOMPARE(result, LessonServer::Result::Refused);
            QCOMPARE(error,
                     QStringLiteral("You have no attempt left at this lesson (Attempts per"
                                    " pupil: %1).")
                         .arg(attempts));
        }
        // One row fewer than the joins where one was refused: the refusal left no attempt behind
        // that could count against the pupil later.
        QCOMPARE(serverCount(QStringLiteral("SELECT count(*) FROM attempts")),
                 refused < 0 ? joins.size() : joins.size() - 1);
    }

    void verdictsWaitForTheFeedback_data()
    {
        QTest::addColumn<LessonSettings::Feedback>("feedback");
        QTest::addRow("at the end") << LessonSettings::Feedback::AtTheEnd;
        QTest::addRow("at the close") << LessonSettings::Feedback::AtTheClose;
    }

    // No verdict reaches the desk (the answer's reply, the attempt, the
    // end's sums) before the feedback allows it; then every one does.
    void verdictsWaitForTheFeedback()
    {
        QFETCH(LessonSettings::Feedback, feedback);
        const bool atTheEnd = feedback == LessonSettings::Feedback::AtTheEnd;
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.feedback = feedback;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        QCOMPARE(ann.settings.feedback, feedback);
        QString error;
        // Sent twice because the second time takes another path, the reply for an answer already
        // kept. It has to hold the verdict back as the first does. The marks possible are told in
        // both, as they say nothing of how the answer was marked.
        for (int repeat = 0; repeat < 2; ++repeat) {
            Verdict verdict;
            LessonAnswerNote note;
            QCOMPARE(desk1.answer(ann.id, ann.secret, 1, GivenAnswer::typed(AnimalKey), &verdict,
                                  &error, &note),
                     LessonServer::Result::Done);
            QVERIFY(note.withheld);
            QCOMPARE(verdict.gained, 0);
            QVERIFY(verdict.partsRight.isEmpty());
            QCOMPARE(verdict.possible, 1);
        }
        // Nor in what the desk's login reads itself.
        Session pupil(desk(1), QStringLiteral("pupil"));
        // The replies as the server sends them, before LessonServer reads them. The second sends
        // an answer to the question already answered, which alters nothing and can be repeated at
        // every stage.
        const QString reads[] = {
            QStringLiteral("SELECT quizmo_attempt(%1, '%2')").arg(ann.id).arg(ann.secret),
            QStringLiteral("SELECT quizmo_answer(%1, '%2', 1, '{\"text\": \"x\"}')")
                .arg(ann.id)
                .arg(ann.secret),
        };
        const auto holdsAVerdict = [&] {
            for (const QString &sql : reads) {
                const QString read = pupil.value(sql).toString();
                // Looks for the names of the fields, so a verdict of 0 counts as one too. An empty
                // reply is taken for a verdict, so that a call that fails cannot pass for one that
                // keeps it back.
                if (read.isEmpty() || read.contains(u"gained") || read.contains(u"parts_right"))
                    return true;
            }
            return false;
        };
        QVERIFY(!holdsAVerdict());
        LessonAttempt again;
        QCOMPARE(desk1.resume(ann.id, ann.secret, &again, &error), LessonServer::Result::Done);
        QCOMPARE(again.answered.size(), 1);
        QVERIFY(again.answered[0].withheld);

        int score = -1;
        int possible = -1;
        LessonFinishNote ended;
        QCOMPARE(desk1.finish(ann.id, ann.secret, true, &score, &possible, &error, &ended),
                 LessonServer::Result::Done);
        // With feedback at the end the finish releases everything at once. With feedback at the
        // close it gives 0 of 0 and marks the sums as withheld, so a desk must look at the note
        // before it shows a score.
        QCOMPARE(ended.withheld, !atTheEnd);
        QCOMPARE(score, atTheEnd ? 1 : 0);
        QCOMPARE(possible, atTheEnd ? 4 : 0);
        QCOMPARE(desk1.resume(ann.id, ann.secret, &again, &error), LessonServer::Result::Done);
        QCOMPARE(again.answered.size(), 1);
        QCOMPARE(again.answered[0].withheld, !atTheEnd);
        QCOMPARE(holdsAVerdict(), atTheEnd);

        // Closed: every verdict and sum is the pupil's.
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
        QCOMPARE(desk1.resume(ann.id, ann.secret, &again, &error), LessonServer::Result::Done);
        QCOMPARE(again.answered.size(), 1);
        QVERIFY(!again.answered[0].withheld);
        QCOMPARE(again.answered[0].gained, 1);
        QVERIFY(holdsAVerdict());
        // Finishing again after the close is allowed and now brings the sums kept back before: 1
        // of 4, for the one question answered.
        QCOMPARE(desk1.finish(ann.id, ann.secret, true, &score, &possible, &error, &ended),
                 LessonServer::Result::Done);
        QVERIFY(!ended.withheld);
        QCOMPARE(score, 1);
        QCOMPARE(possible, 4);
    }

    // The board's version changes with what the board shows, and only
    // then: a desk looking at its clock changes nothing. An answer is no
    // longer signalled; a pause is.
    void theBoardsVersionFollowsTheBoard()
    {
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.timeLimitSeconds = 600;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        QStringList heard;
        LessonServer watcher(teacher());
        // The channel is named before open(), so the connection listens from its start and cannot
        // miss the first join. It is a connection of its own, apart from those that cause the
        // notifications.
        watcher.listen({ QLatin1String(LessonServer::ProgressChannel) },
                       [&](const QString &, const QString &payload) { heard << payload; });
        QString error;
        QVERIFY2(watcher.open(&error), qPrintable(error));
        QString version;
        QCOMPARE(lena.boardVersion(lesson, &version, &error), LessonServer::Result::Done);
        QStringList versions = { version };
        // Compares with every version seen so far and not only the last, so a version that
        // returned to an earlier value would be noticed. Each call adds the present one to the
        // list, and a call that fails counts as no change.
        const auto changed = [&] {
            QString now;
            if (lena.boardVersion(lesson, &now, &error) != LessonServer::Result::Done)
                return false;
            const bool differs = !versions.contains(now);
            versions << now;
            return differs;
        };
        LessonServer desk1(desk(1));
        const LessonAttempt ann = join(desk1, lesson, QStringLiteral("Ann"));
        QVERIFY(changed());
        QTRY_COMPARE_WITH_TIMEOUT(heard, QStringList { QString::number(lesson) }, 5000);
        heard.clear();
        LessonAttemptState clock;
        QCOMPARE(desk1.state(ann.id, ann.secret, &clock, &error), LessonServer::Result::Done);
        // The desk's look at its clock went to the server, yet the version stays. Otherwise every
        // desk asking the time would make the teacher's board load again.
        QVERIFY(!changed());
        answer(desk1, ann, 1, GivenAnswer::typed(AnimalKey));
        QVERIFY(changed());
        int moved = 0;
        QCOMPARE(lena.extendTime(lesson, ann.id, 60, &moved, &error), LessonServer::Result::Done);
        QVERIFY(changed());
        QCOMPARE(lena.pause(lesson, true, &error), LessonServer::Result::Done);
        QVERIFY(changed());
        // The extra time and the pause were heard; the answer before them
        // was not.
        QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 2, 5000);
        // A little longer than needed for the two that are expected, so that a third, for the
        // answer, would have arrived before the exact comparison below.
        QTest::qWait(200);
        QCOMPARE(heard, QStringList(2, QString::number(lesson)));
        QCOMPARE(lena.pause(lesson, false, &error), LessonServer::Result::Done);
        QVERIFY(changed());
        int score = 0;
        int possible = 0;
        QCOMPARE(desk1.finish(ann.id, ann.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QVERIFY(changed());
        QCOMPARE(lena.close(lesson, &error), LessonServer::Result::Done);
        QVERIFY(changed());
        // A lesson that does not exist is refused and gives no empty version, which a board could
        // take for one that has not changed.
        QCOMPARE(lena.boardVersion(lesson + 1000, &version, &error), LessonServer::Result::Refused);
    }

    // A server set up by the Quizmo before, in the middle of a lesson, is
    // brought up to this one in place: the lesson goes on as it was.
    void aLessonGoesOnThroughTheUpgrade()
    {
        const QString old = QStringLiteral("quizmo_lessons_v6");
        QString error;
        // A database of its own, built by an older setup script kept with the test data. The other
        // tests' database stays at the present version and serves as the pattern to compare with.
        QVERIFY2(ServerTest::freshDatabase(old, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(
                     old, &error,
                     QStringLiteral(QUIZMO_SOURCE_DIR "/tests/results/data/setup-version6.sql")),
                 qPrintable(error));
        // As the superuser, teacher and desk at once.
        const QString lesson
            = ServerTest::value(old,
                                QStringLiteral("SELECT quizmo_hand_out(6, '{\"title\": \"Old\","
                                               " \"room\": \"7B\", \"fingerprint\": \"\","
                                               " \"questions\": [{\"kind\": \"direct\", \"text\":"
                                               " \"a\", \"answer\": \"x\"}, {\"kind\": \"direct\","
                                               " \"text\": \"b\", \"answer\": \"y\"}]}')"))
                  .toString();
        QVERIFY(!lesson.isEmpty());
        // The secret and the id given out before the upgrade are used again after it, since a desk
        // in the middle of a lesson has nothing else to go on with.
        const QJsonObject joined
            = QJsonDocument::fromJson(
                  ServerTest::value(
                      old, QStringLiteral("SELECT quizmo_join_lesson(6, %1, 'Ann')").arg(lesson))
                      .toString()
                      .toUtf8())
                  .object();
        const QString attempt
            = QString::number(joined.value(QStringLiteral("attempt")).toInteger());
        const QString secret = joined.value(QStringLiteral("secret")).toString();
        QVERIFY(!secret.isEmpty());
        QVERIFY(ServerTest::value(old,
                                  QStringLiteral("SELECT quizmo_answer(%1, '%2', 1,"
                                                 " '{\"text\": \"x\"}')")
                                      .arg(attempt, secret))
                    .isValid());

        // Run twice: once to bring the old tables up to date, and once more to show that a further
        // run on the result does no harm.
        QVERIFY2(ServerTest::runSetup(old, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(old, &error), qPrintable(error));
        QCOMPARE(ServerTest::value(old, QStringLiteral("SELECT quizmo_schema_version()")).toInt(),
                 ResultsSchema::Version);
        // Describes every column of the public tables by type, nullability and default, in the
        // order in which they stand. A column added by the upgrade must match a fresh setup in all
        // of these, its place at the table's end included.
        const QString columns = QStringLiteral(
            "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || ' '"
            " || is_nullable || ' ' || coalesce(column_default, ''), '; '"
            " ORDER BY table_name, ordinal_position)"
            " FROM information_schema.columns WHERE table_schema = 'public'");
        QCOMPARE(ServerTest::value(old, columns).toString(),
                 ServerTest::value(m_class, columns).toString());
        // Ann's attempt goes on: her second answer marked, her sums as
        // before the upgrade, the lesson as handed out.
        QCOMPARE(ServerTest::value(old,
                                   QStringLiteral("SELECT quizmo_answer(%1, '%2', 2,"
                                                  " '{\"text\": \"y\"}')")
                                       .arg(attempt, secret))
                     .toString(),
                 QStringLiteral("{\"marks\": 1, \"gained\": 1, \"parts_right\": \"1\","
                                " \"seconds_left\": null}"));
        // One mark from before the upgrade and one from after it, so the old answer still counts.
        // No time is up, since the old lesson had no limit.
        QCOMPARE(ServerTest::value(old,
                                   QStringLiteral("SELECT quizmo_finish_attempt(%1, '%2',"
                                                  " true)")
                                       .arg(attempt, secret))
                     .toString(),
                 QStringLiteral("{\"score\": 2, \"time_up\": false, \"possible\": 2}"));
        // The old lesson gets an empty object for its settings, which stands for the defaults, so
        // nothing changes for those taking it.
        QCOMPARE(
            ServerTest::value(old, QStringLiteral("SELECT settings::text FROM lessons")).toString(),
            QStringLiteral("{}"));
    }

    void aLessonsFirstOrLastAttemptInClassResults_data()
    {
        QTest::addColumn<ClassResults::Which>("which");
        QTest::addColumn<double>("percentage");
        QTest::addRow("first") << ClassResults::Which::FirstRun << 25.0;
        QTest::addRow("last") << ClassResults::Which::LastRun << 100.0;
    }

    // Class Results takes a pupil's first or last finished attempt at a
    // lesson, as it does for the runs of a test.
    void aLessonsFirstOrLastAttemptInClassResults()
    {
        QFETCH(ClassResults::Which, which);
        QFETCH(double, percentage);
        clean(m_class);
        LessonServer lena(teacher());
        LessonSettings settings;
        settings.attempts = 2;
        const qint64 lesson = handOutWith(lena, settings, lessonQuestions());
        LessonServer desk1(desk(1));
        QString error;
        // Two attempts by the same pupil, the weaker first. The typed answer is right, ash is
        // wrong and the labels are left empty: 1 mark of 4, or 25 percent. The second has all
        // four. The order of joining decides which is first and which last.
        for (const QList<GivenAnswer> &given :
             { QList<GivenAnswer> { GivenAnswer::typed(AnimalKey), GivenAnswer::choice(0),
                                    GivenAnswer::labelTexts({}) },
               answersOf(QStringLiteral("Ann")) }) {
            const LessonAttempt attempt = join(desk1, lesson, QStringLiteral("Ann"));
            for (int i = 0; i < given.size(); ++i)
                answer(desk1, attempt, i + 1, given[i]);
            int score = 0;
            int possible = 0;
            QCOMPARE(desk1.finish(attempt.id, attempt.secret, true, &score, &possible, &error),
                     LessonServer::Result::Done);
        }
        Session reader(teacher(), QStringLiteral("reader"));
        ClassResults::ItemData data;
        QSqlError sqlError;
        QVERIFY2(ClassResults::itemData(
                     reader.db,
                     { QStringLiteral("Exam"), QStringLiteral("0123456789abcdef"), lesson }, {},
                     which, &data, &sqlError),
                 qPrintable(sqlError.text()));
        // One entry for Ann although she has two runs. The percentage beside it shows which of
        // them was taken, so both lists must have the same length and order.
        QCOMPARE(data.pupils, QStringList { QStringLiteral("Ann") });
        QCOMPARE(data.percentages, QList<double> { percentage });
    }
};

QTEST_GUILESS_MAIN(TestLessonServer)
#include "tst_lessonserver.moc"
