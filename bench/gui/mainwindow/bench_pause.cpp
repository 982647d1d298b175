// The processor time Quizmo itself uses during the half-second pause that
// shows a verdict: from OK to the next question being up, measured with
// getrusage(RUSAGE_SELF) as a share of the wall-clock time. The pause waits
// on a timer in the window's own event loop, so the program should sleep
// through it rather than poll.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/benchmain.h"
#include "support/formparts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <sys/resource.h>

using namespace GuiTest;

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval &t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One pause per iteration: a direct question answered right, OK, and the
// wait until the next question is up.
void PauseCpuShare(benchmark::State &run)
{
    run.SetLabel("processor time used during the 500 ms pause after OK");
    TestState state;
    MainWindow form { state };
    state.startUp();
    const int questions = int(run.max_iterations) + 1;
    for (int i = 0; i < questions; ++i) {
        state.append(Marker::Direct);
        state.append(QStringLiteral("Question %1").arg(i + 1));
        state.append(QStringLiteral("a"));
        state.addPossible(1);
    }
    form.showMaximized();
    item(form, "StartTest")->trigger();
    QCoreApplication::processEvents();

    double cpu = 0, wall = 0;
    for (auto _ : run) {
        Text2(form)->setText(QStringLiteral("a"));
        QCoreApplication::processEvents();
        QEventLoop untilNext; // the benchmark's own wait for the tick
        QObject::connect(Timer1(form), &QTimer::timeout, &untilNext, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QElapsedTimer clock;
        const double before = cpuSeconds();
        clock.start();
        Command1(form)->click();
        untilNext.exec();
        wall += double(clock.nsecsElapsed()) / 1e9;
        cpu += cpuSeconds() - before;
    }
    if (runView(form)->isPausing() || !Text2(form)->isVisible())
        run.SkipWithError("the next question did not come up after the pause");
    run.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
}

} // namespace

BENCHMARK(PauseCpuShare)->Iterations(6)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return Bench::run(argc, argv);
}
