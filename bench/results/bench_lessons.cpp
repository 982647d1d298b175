// Lessons at a school's scale: desks answering a handed-out test into the
// school's PostgreSQL server. Each desk is a thread with its own login and
// the server connections Quizmo's desk holds: its results sender's (open
// and idle) and its lessons' (listening for lessons handed out, looking up
// its room's open lessons every 3 seconds). It joins the lesson, then
// sends each answer through LessonServer::answer (the server's
// quizmo_answer, which stores it, marks it and returns the verdict). The
// figure is the time from the send to the verdict back at the desk, at the
// 50th, 95th and 99th percentile of all answers.
//
// A room is 30 desks and a teacher, who hands out a 20-question lesson
// (direct, multiple-choice and labelling questions, two pictures), watches
// its board as the Lesson window does (every 500 ms the board's version,
// quizmo_lesson_version, and the whole board when it changed; the whole
// board every 3 seconds besides), and closes
// the lesson at the end. Thirty desks are one room; three hundred are ten
// rooms with ten lessons, all at the same time on the one server. The
// second figure is the board's: the time from an answer's send to its cell
// on the teacher's board (the board read that first shows it has come
// back), at the 50th, 95th and 99th percentile of all answers; the answer
// commits between its send and its verdict back, so the figure is at most
// the send's share longer than the commit's. What the window does with a
// board it read (the model and the repaint) is measured apart, in
// bench/gui/lessons/bench_lesson_board.cpp.
//
// Two settings serve comparisons: QUIZMO_BENCH_WARM=1 has each desk call
// quizmo_answer once at connecting, refused (no such attempt), so that its
// server process has the function compiled before the first answer, and
// QUIZMO_BENCH_WARM=2 once after joining, refused further in (no question
// 0 in the lesson), so that the function's first queries are planned too;
// QUIZMO_BENCH_DB_SETTINGS (bench/support/benchserver.h) sets the server's
// settings for the database, such as commit_delay.
//
// "At once" is measured two ways:
//   together  one barrier holds every desk (of all rooms) before each
//             question and releases them all in the same instant: every
//             answer of the question reaches the server at once. The worst
//             a school can do, and no class does it: pupils read and type
//             at their own speed.
//   paced     each desk thinks a random 0 to 2 seconds (evenly spread)
//             before each answer. A pupil takes longer than that over a
//             question, so this pace is harsher than a real class.
// The first answer on each connection is counted as well, though it costs
// more (the server loads its caches and compiles the function on a new
// connection's first call): every desk's first answer is such a call.
//
// The server is the throwaway one tools/bench starts (tools/setup.sh), on
// a Unix socket: no network. The desks' threads run on the same machine as
// the server and take their share of its cores, which a school's desks do
// not. Every verdict is checked against the desk's own marker
// (LocalMarker) and every sum against the server's, and the benchmark
// fails when one differs or an answer is missing.
#include "core/answermarker.h"
#include "results/lessonserver.h"
#include "results/serverstore.h"
#include "support/benchmain.h"
#include "support/benchserver.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTemporaryDir>

#include <atomic>
#include <barrier>
#include <chrono>
#include <latch>
#include <mutex>
#include <optional>
#include <random>
#include <semaphore>
#include <thread>

#include <sys/resource.h>

namespace {

using namespace BenchServer;
using Clock = std::chrono::steady_clock;

constexpr int RoomSize = 30;
constexpr int Questions = 20;
// How often a desk looks up its room's open lessons, as Quizmo's desk does
// besides listening.
constexpr int LookEveryMs = 3000;
// How many desks connect at the same time.
constexpr int ConnectingAtOnce = 4;
// How often the teacher's board asks the server whether it changed, as the
// Lesson window does.
constexpr int BoardEveryMs = 500;
// and how often it reads the whole board whatever the version says.
constexpr int WholeBoardEveryMs = 3000;
const QString Database = QStringLiteral("quizmo_bench_lessons");

enum class Pace { Together, Paced };

double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

QString deskLogin(int desk)
{
    return QStringLiteral("bench_desk_%1").arg(desk + 1, 3, 10, QLatin1Char('0'));
}

QString roomName(int room)
{
    return QStringLiteral("Room %1").arg(room + 1);
}

QString teacherLogin(int room)
{
    return QStringLiteral("bench_teacher_%1").arg(room + 1, 2, 10, QLatin1Char('0'));
}

// A labelling question's picture, as a teacher's BMP file holds it.
QByteArray pictureFile(QRgb colour)
{
    QImage image(240, 180, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The lesson: every fifth question a labelling one with three labels, the
// others direct and multiple-choice in turn.
QList<Question> lessonQuestions()
{
    QList<Question> questions;
    for (int i = 0; i < Questions; ++i) {
        Question q;
        if (i % 5 == 4) {
            q.kind = QuestionKind::Labelling;
            q.picturePath = i % 10 == 4 ? QStringLiteral("tree.bmp") : QStringLiteral("map.bmp");
            const QStringList texts { QStringLiteral("root"), QStringLiteral("trunk"),
                                      QStringLiteral("leaf") };
            for (int l = 0; l < texts.size(); ++l)
                q.labels.append({ float(60 + 40 * l), 20, texts[l], 133, float(70 + 40 * l),
                                  float(200 + 10 * l), float(90 + 30 * l) });
        } else if (i % 2 == 0) {
            q.kind = QuestionKind::Direct;
            q.text = QStringLiteral("Which river flows through city %1?").arg(i + 1);
            q.answer = QStringLiteral("danube");
        } else {
            q.kind = QuestionKind::Choice;
            q.text = QStringLiteral("Which of these is a capital (%1)?").arg(i + 1);
            q.choices = { QStringLiteral("Lyon"), QStringLiteral("Vienna"), QStringLiteral("Graz"),
                          QStringLiteral("Porto") };
            q.rightChoice = 1;
        }
        questions.append(q);
    }
    return questions;
}

// What desk `desk` answers to question `i`: right two times in three.
GivenAnswer answerOf(const Question &q, int desk, int i)
{
    const bool right = (desk + i) % 3 != 0;
    switch (q.kind) {
    case QuestionKind::Direct:
        return GivenAnswer::typed(right ? QStringLiteral("danube") : QStringLiteral("rhine"));
    case QuestionKind::Choice:
        return GivenAnswer::choice(right ? 1 : (desk + i) % 2 * 2);
    default:
        return GivenAnswer::labelTexts({ right ? QStringLiteral("root") : QStringLiteral("stem"),
                                         QStringLiteral("trunk"), QStringLiteral("leaf") });
    }
}

// The verdict the desk itself would give, knowing the key.
Verdict expectedVerdict(const Question &q, const GivenAnswer &given)
{
    MarkRequest request;
    request.question = q;
    request.answer = given;
    request.directAnswer = q.answer;
    request.choicesShown = int(q.choices.size());
    request.rightChoice = q.rightChoice;
    for (const LabelRecord::Label &label : q.labels)
        request.labelAnswers << label.text;
    return LocalMarker::verdict(request);
}

// The server's processes serving the desks' logins: their memory, in MiB
// (proportional set size, so that what they share counts once). 0 when it
// cannot be read.
double deskBackendsMiB()
{
    double kib = 0;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pids"));
    {
        ConnectionString server;
        QString error;
        ConnectionString::parse(adminString(Database), &server, &error);
        server.applyTo(db, 5);
        QSqlQuery query(db);
        if (db.open()
            && query.exec(QStringLiteral(
                "SELECT pid FROM pg_stat_activity WHERE usename LIKE 'bench_desk_%'"))) {
            while (query.next()) {
                QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(query.value(0).toInt()));
                if (!rollup.open(QIODevice::ReadOnly))
                    continue;
                for (const QByteArray &line : rollup.readAll().split('\n')) {
                    if (line.startsWith("Pss:"))
                        kib += line.mid(4).trimmed().split(' ').value(0).toDouble();
                }
            }
        }
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("pids"));
    return kib / 1024;
}

// The processor time this program has used so far, all threads, in
// seconds.
double processSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// What one benchmark run gathers from all its threads.
struct Gathered
{
    std::mutex lock;
    std::vector<double> answers; // seconds, every answer
    std::vector<double> firstAnswers; // each desk's first
    std::vector<double> laterAnswers; // the others
    std::vector<double> connects;
    std::vector<double> joins;
    std::vector<double> looks; // the desks' looks for their room's lessons
    std::vector<double> versionReads; // the teachers' reads of the board's version
    std::vector<double> boardReads; // and of the whole board
    std::vector<double> onBoard; // each answer's send to its first board read showing it
    std::vector<double> onBoardAfterVerdict; // its verdict back to that read (0: before)
    bool byVersion = true; // every teacher read the board's version (the server has it)
    QStringList errors;

    void fail(const QString &error)
    {
        std::lock_guard guard(lock);
        errors << error;
    }
};

// Every desk's barrier. Its last desk to arrive after the joins measures
// what the server's processes for the desks take, before any answer.
struct AfterJoins
{
    double *backendsMiB;
    bool done = false;
    void operator()() noexcept
    {
        if (!done) {
            done = true;
            *backendsMiB = deskBackendsMiB();
        }
    }
};
using Barrier = std::barrier<AfterJoins>;

// When each desk sent each answer and had its verdict back (steady clock,
// ns; 0: not yet), for the teachers' boards to tell how long an answer took
// to show: desk * Questions + question.
struct Moments
{
    explicit Moments(int desks)
        : sent(new std::atomic<qint64>[size_t(desks) * Questions]()),
          back(new std::atomic<qint64>[size_t(desks) * Questions]())
    { }
    std::unique_ptr<std::atomic<qint64>[]> sent;
    std::unique_ptr<std::atomic<qint64>[]> back;
    static qint64 now() { return Clock::now().time_since_epoch().count(); }
};

// One room's teacher: hands the lesson out, says so through `handedOut`,
// watches the board as the Lesson window does until it has shown every
// answer of the room's desks (`firstDesk` on) or, once `answered` is set,
// ten seconds have passed; then closes the lesson.
void teach(int room, const QString &server, const QList<Question> &questions,
           const QHash<QString, QByteArray> &pictures, qint64 *lessonId, std::latch &handedOut,
           const std::atomic<bool> &answered, const Moments &moments, int firstDesk,
           Gathered &gathered)
{
    LessonServer teacher(server);
    QString error;
    if (!teacher.open(&error)
        || teacher.handOut(QStringLiteral("Rivers and trees %1").arg(room + 1), roomName(room),
                           QStringLiteral("0123456789abcdef"), questions, pictures, lessonId,
                           &error)
            != LessonServer::Result::Done) {
        gathered.fail(QStringLiteral("handing out: ") + error);
        *lessonId = 0;
        handedOut.count_down();
        return;
    }
    handedOut.count_down();

    // Every 500 ms the board's version, and the board when it changed. A
    // server without quizmo_lesson_version (an older set-up script) has the
    // whole board read every 500 ms instead.
    std::vector<double> versionReads, boardReads, onBoard, afterVerdict;
    std::vector<char> seen(size_t(RoomSize) * Questions, 0);
    size_t seenCount = 0;
    bool byVersion = true;
    QString lastVersion;
    auto tick = Clock::now();
    std::optional<Clock::time_point> giveUpAt;
    for (int ticks = 1; seenCount < seen.size(); ++ticks) {
        tick += std::chrono::milliseconds(BoardEveryMs);
        std::this_thread::sleep_until(tick);
        const bool whole = ticks % (WholeBoardEveryMs / BoardEveryMs) == 0;
        if (answered && !giveUpAt)
            giveUpAt = Clock::now() + std::chrono::seconds(10);
        if (giveUpAt && Clock::now() > *giveUpAt) {
            gathered.fail(QStringLiteral("%1: the board showed %2 of %3 answers")
                              .arg(roomName(room))
                              .arg(seenCount)
                              .arg(seen.size()));
            break;
        }
        if (byVersion && !whole) {
            QString version;
            const auto t0 = Clock::now();
            if (teacher.boardVersion(*lessonId, &version, &error) != LessonServer::Result::Done) {
                if (!versionReads.empty())
                    gathered.fail(QStringLiteral("reading the board's version: ") + error);
                byVersion = false;
            } else {
                versionReads.push_back(secondsSince(t0));
                if (version == lastVersion)
                    continue;
                lastVersion = version;
            }
        }
        LessonBoard board;
        const auto t0 = Clock::now();
        if (teacher.board(*lessonId, &board, &error) != LessonServer::Result::Done) {
            gathered.fail(QStringLiteral("reading the board: ") + error);
            continue;
        }
        boardReads.push_back(secondsSince(t0));
        const qint64 at = Moments::now();
        for (const LessonBoardPupil &pupil : std::as_const(board.pupils)) {
            // "Pupil 7" sits at desk 6.
            const int desk = pupil.pupil.mid(6).toInt() - 1 - firstDesk;
            if (desk < 0 || desk >= RoomSize)
                continue;
            for (const LessonAnswerState &answer : pupil.answered) {
                const size_t i = size_t(desk) * Questions + size_t(answer.position - 1);
                if (answer.position < 1 || answer.position > Questions || seen[i])
                    continue;
                seen[i] = 1;
                ++seenCount;
                const size_t all = size_t(firstDesk) * Questions + i;
                onBoard.push_back(double(at - moments.sent[all]) * 1e-9);
                const qint64 back = moments.back[all];
                afterVerdict.push_back(back == 0 ? 0 : std::max(0.0, double(at - back) * 1e-9));
            }
        }
    }
    if (teacher.close(*lessonId, &error) != LessonServer::Result::Done)
        gathered.fail(QStringLiteral("closing: ") + error);
    std::lock_guard guard(gathered.lock);
    gathered.byVersion = gathered.byVersion && byVersion;
    gathered.versionReads.insert(gathered.versionReads.end(), versionReads.begin(),
                                 versionReads.end());
    gathered.boardReads.insert(gathered.boardReads.end(), boardReads.begin(), boardReads.end());
    gathered.onBoard.insert(gathered.onBoard.end(), onBoard.begin(), onBoard.end());
    gathered.onBoardAfterVerdict.insert(gathered.onBoardAfterVerdict.end(), afterVerdict.begin(),
                                        afterVerdict.end());
}

// One desk, as Quizmo's desk holds the server: its results sender's
// connection, open and idle (it sends practice runs), and its lessons'
// connection, which listens for lessons handed out, looks up its room's
// open lessons every 3 seconds (at a moment of its own) and carries the
// lesson's calls one after another. The desk joins its room's lesson,
// answers every question (after the barrier or a think time), finishes, and
// checks every verdict and the sum.
void sit(int desk, const QString &server, const QList<Question> &questions, qint64 lessonId,
         const QString &room, Pace pace, std::counting_semaphore<> &connecting, Barrier &together,
         Moments &moments, Gathered &gathered)
{
    std::vector<double> mine;
    std::vector<double> looks;
    QString error;
    ServerStore sender(server);
    LessonServer link(server);
    // A room's desks are switched on over a minute or so, not in one
    // instant: a few desks connect at a time here, so that no connection
    // meets the time limit because of the others' log-ins (each a password
    // check on both sides). The time counted is this desk's own.
    connecting.acquire();
    auto t0 = Clock::now();
    const bool open = sender.open(&error) && link.open(&error)
        && QSqlDatabase::database(link.connectionName(), false)
               .driver()
               ->subscribeToNotification(QString::fromLatin1(LessonServer::LessonsChannel));
    // The comparison of a desk whose lessons' connection has the answer's
    // function compiled at once: a call the server refuses (no attempt 0).
    if (open && qEnvironmentVariableIntValue("QUIZMO_BENCH_WARM") == 1)
        QSqlQuery(QSqlDatabase::database(link.connectionName(), false))
            .exec(QStringLiteral("SELECT public.quizmo_answer(0, '', 1, '{}')"));
    const double connect = secondsSince(t0);
    connecting.release();
    std::mt19937 random(desk);
    std::uniform_int_distribution<int> spread(0, LookEveryMs);
    auto nextLook = Clock::now() + std::chrono::milliseconds(spread(random));
    auto look = [&] {
        QList<LessonInfo> lessons;
        const auto started = Clock::now();
        if (link.openLessons(room, &lessons, &error) != LessonServer::Result::Done)
            gathered.fail(deskLogin(desk) + QStringLiteral(" looking: ") + error);
        looks.push_back(secondsSince(started));
        nextLook += std::chrono::milliseconds(LookEveryMs);
    };
    // Waits `ms`, looking whenever a look falls due.
    auto wait = [&](int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (open && nextLook < until) {
            std::this_thread::sleep_until(nextLook);
            look();
        }
        std::this_thread::sleep_until(until);
    };
    LessonAttempt attempt;
    t0 = Clock::now();
    const bool joined = open
        && link.join(lessonId, QStringLiteral("Pupil %1").arg(desk + 1), &attempt, &error)
            == LessonServer::Result::Done;
    const double join = secondsSince(t0);
    if (!joined)
        gathered.fail(deskLogin(desk) + QStringLiteral(": ") + error);
    if (joined && qEnvironmentVariableIntValue("QUIZMO_BENCH_WARM") == 2)
        QSqlQuery(QSqlDatabase::database(link.connectionName(), false))
            .exec(QStringLiteral("SELECT public.quizmo_answer(%1, '%2', 0, '{}')")
                      .arg(attempt.id)
                      .arg(attempt.secret));
    std::uniform_int_distribution<int> think(0, 2000);
    together.arrive_and_wait(); // every desk has joined
    int expectedScore = 0;
    for (int i = 0; i < Questions; ++i) {
        const Question &q = questions[i];
        const GivenAnswer given = answerOf(q, desk, i);
        const Verdict expected = expectedVerdict(q, given);
        expectedScore += expected.gained;
        if (pace == Pace::Together)
            together.arrive_and_wait();
        else
            wait(think(random));
        if (!joined)
            continue;
        Verdict verdict;
        const size_t moment = size_t(desk) * Questions + size_t(i);
        moments.sent[moment] = Moments::now();
        t0 = Clock::now();
        const LessonServer::Result result
            = link.answer(attempt.id, attempt.secret, i + 1, given, &verdict, &error);
        mine.push_back(secondsSince(t0));
        moments.back[moment] = Moments::now();
        if (result != LessonServer::Result::Done)
            gathered.fail(
                QStringLiteral("%1, question %2: %3").arg(deskLogin(desk)).arg(i + 1).arg(error));
        else if (verdict.gained != expected.gained || verdict.partsRight != expected.partsRight
                 || verdict.possible != expected.possible || !verdict.rightAnswers.isEmpty())
            gathered.fail(QStringLiteral("%1, question %2: the server's verdict is not the "
                                         "desk's marker's")
                              .arg(deskLogin(desk))
                              .arg(i + 1));
        // Looks that fell due while the desk answered or waited with the
        // others come after the answer, as the desk's calls come one after
        // another.
        if (pace == Pace::Together && Clock::now() >= nextLook)
            look();
    }
    int score = -1, possible = -1;
    if (joined
        && (link.finish(attempt.id, attempt.secret, true, &score, &possible, &error)
                != LessonServer::Result::Done
            || score != expectedScore))
        gathered.fail(QStringLiteral("%1 finishing: score %2 where %3 was due %4")
                          .arg(deskLogin(desk))
                          .arg(score)
                          .arg(expectedScore)
                          .arg(error));
    std::lock_guard guard(gathered.lock);
    gathered.connects.push_back(connect);
    gathered.joins.push_back(join);
    gathered.looks.insert(gathered.looks.end(), looks.begin(), looks.end());
    gathered.answers.insert(gathered.answers.end(), mine.begin(), mine.end());
    if (!mine.empty()) {
        gathered.firstAnswers.push_back(mine.front());
        gathered.laterAnswers.insert(gathered.laterAnswers.end(), mine.begin() + 1, mine.end());
    }
}

void DesksAnswer(benchmark::State &state, int rooms, Pace pace)
{
    const int desks = rooms * RoomSize;
    state.SetLabel(
        QStringLiteral("lessons: %1 desks (%2) answering %3, send to verdict, 95th "
                       "percentile")
            .arg(desks)
            .arg(rooms == 1 ? QStringLiteral("one room") : QStringLiteral("%1 rooms").arg(rooms))
            .arg(pace == Pace::Together ? QStringLiteral("together (all released at once)")
                                        : QStringLiteral("paced (0-2 s thinking)"))
            .toStdString());
    QTemporaryDir dir;
    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    QList<QPair<QString, QString>> logins;
    for (int d = 0; d < desks; ++d)
        logins.append({ deskLogin(d), QStringLiteral("quizmo_desk") });
    for (int r = 0; r < rooms; ++r)
        logins.append({ teacherLogin(r), QStringLiteral("quizmo_teacher") });
    if (const QString error = prepare(Database, logins, passFile); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QList<Question> questions = lessonQuestions();
    const QHash<QString, QByteArray> pictures {
        { QStringLiteral("tree.bmp"), pictureFile(qRgb(40, 160, 60)) },
        { QStringLiteral("map.bmp"), pictureFile(qRgb(200, 180, 120)) }
    };

    Gathered gathered;
    double wholeSeconds = 0;
    double desksCpuSeconds = 0;
    double backendsMiB = 0;
    for (auto _ : state) {
        std::vector<qint64> lessons(rooms, 0);
        std::latch handedOut(rooms);
        std::atomic<bool> answered = false;
        Moments moments(desks);
        std::vector<std::thread> teachers;
        for (int r = 0; r < rooms; ++r)
            teachers.emplace_back([&, r] {
                teach(r, loginString(Database, teacherLogin(r), passFile), questions, pictures,
                      &lessons[r], handedOut, answered, moments, r * RoomSize, gathered);
            });
        handedOut.wait();

        Barrier together(desks, AfterJoins { &backendsMiB });
        std::counting_semaphore<> connecting(ConnectingAtOnce);
        const auto started = Clock::now();
        const double cpuBefore = processSeconds();
        std::vector<std::thread> deskThreads;
        for (int d = 0; d < desks; ++d)
            deskThreads.emplace_back([&, d] {
                sit(d, loginString(Database, deskLogin(d), passFile), questions,
                    lessons[d / RoomSize], roomName(d / RoomSize), pace, connecting, together,
                    moments, gathered);
            });
        for (std::thread &thread : deskThreads)
            thread.join();
        wholeSeconds = secondsSince(started);
        desksCpuSeconds = processSeconds() - cpuBefore;
        answered = true;
        for (std::thread &thread : teachers)
            thread.join();
        state.SetIterationTime(percentile(gathered.answers, 0.95));
    }
    if (!gathered.errors.isEmpty()) {
        for (const QString &error : std::as_const(gathered.errors))
            qWarning("%s", qPrintable(error));
        state.SkipWithError(
            qPrintable(QStringLiteral("%1 errors; the first: %2 (the answers that came back: "
                                      "p50 %3 ms, p95 %4 ms)")
                           .arg(gathered.errors.size())
                           .arg(gathered.errors.first())
                           .arg(percentile(gathered.answers, 0.50) * 1e3, 0, 'f', 1)
                           .arg(percentile(gathered.answers, 0.95) * 1e3, 0, 'f', 1)));
        return;
    }
    // Every answer stored once, and every attempt kept as a run of its
    // lesson when it ended.
    const qint64 expected = qint64(desks) * state.iterations();
    const qint64 stored
        = adminCount(Database, QStringLiteral("SELECT count(*) FROM lesson_answers"));
    const qint64 runs = adminCount(
        Database, QStringLiteral("SELECT count(*) FROM runs WHERE lesson_id IS NOT NULL"));
    if (stored != expected * Questions || runs != expected) {
        state.SkipWithError(qPrintable(QStringLiteral("expected %1 answers and %2 runs, found "
                                                      "%3 and %4")
                                           .arg(expected * Questions)
                                           .arg(expected)
                                           .arg(stored)
                                           .arg(runs)));
        return;
    }
    state.counters["p50_ms"] = percentile(gathered.answers, 0.50) * 1e3;
    state.counters["p95_ms"] = percentile(gathered.answers, 0.95) * 1e3;
    state.counters["p99_ms"] = percentile(gathered.answers, 0.99) * 1e3;
    state.counters["max_ms"] = percentile(gathered.answers, 1.0) * 1e3;
    state.counters["first_p95_ms"] = percentile(gathered.firstAnswers, 0.95) * 1e3;
    state.counters["later_p95_ms"] = percentile(gathered.laterAnswers, 0.95) * 1e3;
    state.counters["connect_p95_ms"] = percentile(gathered.connects, 0.95) * 1e3;
    state.counters["join_p95_ms"] = percentile(gathered.joins, 0.95) * 1e3;
    state.counters["look_p95_ms"] = percentile(gathered.looks, 0.95) * 1e3;
    state.counters["board_p50_ms"] = percentile(gathered.onBoard, 0.50) * 1e3;
    state.counters["board_p95_ms"] = percentile(gathered.onBoard, 0.95) * 1e3;
    state.counters["board_p99_ms"] = percentile(gathered.onBoard, 0.99) * 1e3;
    state.counters["board_max_ms"] = percentile(gathered.onBoard, 1.0) * 1e3;
    state.counters["board_after_verdict_p95_ms"]
        = percentile(gathered.onBoardAfterVerdict, 0.95) * 1e3;
    state.counters["board_read_p95_ms"] = percentile(gathered.boardReads, 0.95) * 1e3;
    state.counters["board_reads"] = double(gathered.boardReads.size());
    state.counters["version_read_p95_ms"] = percentile(gathered.versionReads, 0.95) * 1e3;
    state.counters["version_reads"] = double(gathered.versionReads.size());
    state.counters["board_by_version"] = gathered.byVersion ? 1 : 0;
    state.counters["answers"] = double(gathered.answers.size());
    state.counters["whole_s"] = wholeSeconds;
    // What the desks' side took of the machine's processors: a school's
    // desks take it on their own computers, not on the server's.
    state.counters["desks_cpu_s"] = desksCpuSeconds;
    state.counters["server_MiB_per_desk"] = backendsMiB / desks;
    adminExec(QStringLiteral("postgres"),
              { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database) });
}

} // namespace

BENCHMARK_CAPTURE(DesksAnswer, thirty_together, 1, Pace::Together)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(DesksAnswer, thirty_paced, 1, Pace::Paced)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(DesksAnswer, three_hundred_together, 10, Pace::Together)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(DesksAnswer, three_hundred_paced, 10, Pace::Paced)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return Bench::run(argc, argv);
}
