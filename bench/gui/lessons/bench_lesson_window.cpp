// The teacher's Lesson window following a class: the time from a desk's
// send of an answer to the moment its cell is on the window's board (the
// window has read the board and its model holds the verdict; the repaint
// follows on the next turn of the event loop, about 8 ms for 300 pupils:
// bench_lesson_board). The windows are Quizmo's own LessonWindow, each on a
// LessonLink of its own teacher's login, reading as the window does (the
// board's version every LessonWindow::VersionInterval, the board when it
// changed, and every LessonWindow::ReadInterval). Thirty desks are one
// room and one window; three hundred are ten rooms, ten lessons and ten
// windows, all in this program's one GUI thread, where a school's ten
// teachers have a computer each.
//
// Each desk is a thread with its own login and lessons' connection
// (LessonServer), listening for lessons handed out as Quizmo's desk does;
// it joins and answers the 20 questions, all desks released together for
// each question, or each thinking 0 to 2 seconds first (bench_lessons has
// the desks' side in full: their results senders, their looks for lessons,
// their verdicts checked). The server is the throwaway one tools/bench
// starts, on a Unix socket. The benchmark fails when a window has not shown
// every answer 10 seconds after the last was sent.
#include "gui/lessons/lessonboardmodel.h"
#include "gui/lessons/lessonwindow.h"
#include "results/lessonlink.h"
#include "results/lessonserver.h"
#include "support/benchmain.h"
#include "support/benchserver.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <barrier>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <semaphore>
#include <thread>

namespace {

using namespace BenchServer;
using Clock = std::chrono::steady_clock;

constexpr int RoomSize = 30;
constexpr int Questions = 20;
constexpr int ConnectingAtOnce = 4;
const QString Database = QStringLiteral("quizmo_bench_window");

enum class Pace { Together, Paced };

qint64 now()
{
    return Clock::now().time_since_epoch().count();
}

QString deskLogin(int desk)
{
    return QStringLiteral("bench_wdesk_%1").arg(desk + 1, 3, 10, QLatin1Char('0'));
}

QString teacherLogin(int room)
{
    return QStringLiteral("bench_wteacher_%1").arg(room + 1, 2, 10, QLatin1Char('0'));
}

QString roomName(int room)
{
    return QStringLiteral("Room %1").arg(room + 1);
}

// Direct and multiple-choice questions in turn.
QList<Question> lessonQuestions()
{
    QList<Question> questions;
    for (int i = 0; i < Questions; ++i) {
        Question q;
        if (i % 2 == 0) {
            q.kind = QuestionKind::Direct;
            q.text = QStringLiteral("Which river flows through city %1?").arg(i + 1);
            q.answer = QStringLiteral("danube");
        } else {
            q.kind = QuestionKind::Choice;
            q.text = QStringLiteral("Which of these is a capital (%1)?").arg(i + 1);
            q.choices
                = { QStringLiteral("Lyon"), QStringLiteral("Vienna"), QStringLiteral("Graz") };
            q.rightChoice = 1;
        }
        questions.append(q);
    }
    return questions;
}

struct Shared
{
    explicit Shared(int desks) : sent(new std::atomic<qint64>[size_t(desks) * Questions]()) { }
    std::unique_ptr<std::atomic<qint64>[]> sent; // desk * Questions + question; 0: not yet
    std::atomic<int> desksDone = 0;
    std::mutex lock;
    QStringList errors;
    void fail(const QString &error)
    {
        std::lock_guard guard(lock);
        errors << error;
    }
};

void sit(int desk, const QString &server, qint64 lessonId, Pace pace,
         std::counting_semaphore<> &connecting, std::barrier<> &together, Shared &shared)
{
    QString error;
    LessonServer link(server);
    connecting.acquire();
    const bool open = link.open(&error)
        && QSqlDatabase::database(link.connectionName(), false)
               .driver()
               ->subscribeToNotification(QString::fromLatin1(LessonServer::LessonsChannel));
    connecting.release();
    LessonAttempt attempt;
    const bool joined = open
        && link.join(lessonId, QStringLiteral("Pupil %1").arg(desk + 1), &attempt, &error)
            == LessonServer::Result::Done;
    if (!joined)
        shared.fail(deskLogin(desk) + QStringLiteral(": ") + error);
    std::mt19937 random(desk);
    std::uniform_int_distribution<int> think(0, 2000);
    together.arrive_and_wait(); // every desk has joined
    for (int i = 0; i < Questions && joined; ++i) {
        if (pace == Pace::Together)
            together.arrive_and_wait();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(think(random)));
        const GivenAnswer given = i % 2 == 0
            ? GivenAnswer::typed((desk + i) % 3 ? QStringLiteral("danube")
                                                : QStringLiteral("rhine"))
            : GivenAnswer::choice((desk + i) % 3 ? 1 : 0);
        Verdict verdict;
        shared.sent[size_t(desk) * Questions + size_t(i)] = now();
        if (link.answer(attempt.id, attempt.secret, i + 1, given, &verdict, &error)
            != LessonServer::Result::Done)
            shared.fail(
                QStringLiteral("%1, question %2: %3").arg(deskLogin(desk)).arg(i + 1).arg(error));
    }
    if (pace == Pace::Together && !joined)
        for (int i = 0; i < Questions; ++i)
            together.arrive_and_wait();
    ++shared.desksDone;
}

void WindowShowsAnswers(benchmark::State &state, int rooms, Pace pace)
{
    const int desks = rooms * RoomSize;
    state.SetLabel(QStringLiteral("Lesson window: %1 desks (%2) answering %3, answer to its cell "
                                  "on the window's board, 95th percentile")
                       .arg(desks)
                       .arg(rooms == 1 ? QStringLiteral("one room, one window")
                                       : QStringLiteral("%1 rooms, %1 windows").arg(rooms))
                       .arg(pace == Pace::Together ? QStringLiteral("together")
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
    std::vector<double> onBoard; // seconds, each answer
    QStringList errors;
    for (auto _ : state) {
        std::vector<qint64> lessons(rooms, 0);
        std::vector<std::unique_ptr<LessonWindow>> windows;
        for (int r = 0; r < rooms; ++r) {
            const QString server = loginString(Database, teacherLogin(r), passFile);
            LessonServer teacher(server);
            QString error;
            if (!teacher.open(&error)
                || teacher.handOut(QStringLiteral("Rivers %1").arg(r + 1), roomName(r),
                                   QStringLiteral("0123456789abcdef"), questions, {}, &lessons[r],
                                   &error)
                    != LessonServer::Result::Done) {
                state.SkipWithError(qPrintable(QStringLiteral("handing out: ") + error));
                return;
            }
            windows.push_back(std::make_unique<LessonWindow>(new LessonLink(server), lessons[r],
                                                             QStringLiteral("Rivers %1").arg(r + 1),
                                                             roomName(r)));
            windows.back()->show();
        }
        // What each window shows: the first moment each answer's cell was
        // on it.
        std::vector<char> seen(size_t(desks) * Questions, 0);
        size_t seenCount = 0;
        Shared shared(desks);
        for (int r = 0; r < rooms; ++r) {
            LessonWindow *window = windows[r].get();
            QObject::connect(window, &LessonWindow::pupilsRead, window, [&, window](bool done) {
                if (!done)
                    return;
                const qint64 at = now();
                const LessonBoardModel &model = window->board();
                for (int row = 0; row < model.rowCount(); ++row) {
                    const int desk = model.pupil(row).mid(6).toInt() - 1;
                    if (desk < 0 || desk >= desks)
                        continue;
                    for (int q = 0; q < Questions; ++q) {
                        const size_t i = size_t(desk) * Questions + size_t(q);
                        if (seen[i])
                            continue;
                        // Right or wrong sort first: the cell shows a verdict.
                        const QVariant cell
                            = model.data(model.index(row, LessonBoardModel::FirstQuestion + q),
                                         LessonBoardModel::SortRole);
                        if (cell.toInt() > 1)
                            continue;
                        seen[i] = 1;
                        ++seenCount;
                        const qint64 sent = shared.sent[i];
                        if (sent != 0)
                            onBoard.push_back(double(at - sent) * 1e-9);
                    }
                }
            });
        }

        std::barrier together(desks);
        std::counting_semaphore<> connecting(ConnectingAtOnce);
        std::vector<std::thread> threads;
        for (int d = 0; d < desks; ++d)
            threads.emplace_back([&, d] {
                sit(d, loginString(Database, deskLogin(d), passFile), lessons[d / RoomSize], pace,
                    connecting, together, shared);
            });
        // The windows run in this thread until every answer is on them, or
        // 10 s after the desks are done.
        QEventLoop loop;
        QElapsedTimer sinceDone;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (seenCount == seen.size())
                loop.quit();
            if (shared.desksDone == desks && !sinceDone.isValid())
                sinceDone.start();
            if (sinceDone.isValid() && sinceDone.elapsed() > 10000) {
                shared.fail(QStringLiteral("the windows showed %1 of %2 answers")
                                .arg(seenCount)
                                .arg(seen.size()));
                loop.quit();
            }
        });
        check.start(20);
        loop.exec();
        for (std::thread &thread : threads)
            thread.join();
        for (int r = 0; r < rooms; ++r) {
            LessonServer teacher(loginString(Database, teacherLogin(r), passFile));
            QString error;
            if (teacher.close(lessons[r], &error) != LessonServer::Result::Done)
                shared.fail(QStringLiteral("closing: ") + error);
        }
        windows.clear();
        errors = shared.errors;
        state.SetIterationTime(percentile(onBoard, 0.95));
    }
    if (!errors.isEmpty()) {
        state.SkipWithError(qPrintable(
            QStringLiteral("%1 errors; the first: %2").arg(errors.size()).arg(errors.first())));
        return;
    }
    state.counters["p50_ms"] = percentile(onBoard, 0.50) * 1e3;
    state.counters["p95_ms"] = percentile(onBoard, 0.95) * 1e3;
    state.counters["p99_ms"] = percentile(onBoard, 0.99) * 1e3;
    state.counters["max_ms"] = percentile(onBoard, 1.0) * 1e3;
    state.counters["answers"] = double(onBoard.size());
    adminExec(QStringLiteral("postgres"),
              { QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Database) });
}

} // namespace

BENCHMARK_CAPTURE(WindowShowsAnswers, thirty_together, 1, Pace::Together)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(WindowShowsAnswers, thirty_paced, 1, Pace::Paced)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(WindowShowsAnswers, three_hundred_together, 10, Pace::Together)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(WindowShowsAnswers, three_hundred_paced, 10, Pace::Paced)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return Bench::run(argc, argv);
}
