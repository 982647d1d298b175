// Time from pressing OK to the next direct question being up, in a test of
// 1,500 direct questions, at its first and at its last question. The half-
// second pause is left out: the timer that ends it ticks at once here, so
// what is timed is the marking, the colours, the events of the pause (the
// repaint among them), the run engine's scan, putting the next question up
// and painting it.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/benchmain.h"
#include "support/formparts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <string>

using namespace GuiTest;

namespace {

constexpr int Questions = 1500;

struct Fixture
{
    TestState state;
    MainWindow form { state };

    Fixture()
    {
        state.startUp();
        for (int i = 0; i < Questions; ++i) {
            state.append(Marker::Direct);
            state.append(
                QStringLiteral("Question number %1: what is the answer to it?").arg(i + 1));
            state.append(QStringLiteral("answer %1").arg(i + 1));
            state.addPossible(1);
        }
        form.showMaximized();
        Timer1(form)->setInterval(0);
        item(form, "StartTest")->trigger(); // question 1 up; the run goes on to the end
        QCoreApplication::processEvents();
    }

    // Slot of the marker of question `n` (counted from 0).
    static int marker(int n) { return 2 + 3 * n; }

    // Puts question `n` up with its right answer typed, as after the taker
    // has answered it: OK on the question up, with the engine's scan going
    // on from the slot before question `n`.
    void answered(int n)
    {
        state.RunPos = qint16(marker(n) - 1);
        Command1(form)->click();
        while (runView(form)->isPausing()) // the pause's tick, at once here
            QCoreApplication::processEvents();
        state.Score = 0;
        Text2(form)->setText(state.DirectAnswer);
        QCoreApplication::processEvents();
    }
};

Fixture *fixture = nullptr;

// Question `n` is on show and answered; OK marks it and puts up question n + 1.
void OkToNextQuestion(benchmark::State &run)
{
    const int n = int(run.range(0));
    run.SetLabel("OK to the next question, on question " + std::to_string(n + 1) + " of "
                 + std::to_string(Questions) + " (pause left out)");
    for (auto _ : run) {
        run.PauseTiming();
        fixture->answered(n);
        run.ResumeTiming();
        Command1(fixture->form)->click();
        while (runView(fixture->form)->isPausing()) // the pause's tick, at once here
            QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // the new question painted
        benchmark::DoNotOptimize(fixture->state.RunPos);
    }
    if (fixture->state.RunPos != Fixture::marker(n + 1) + 2)
        run.SkipWithError("the next question did not come up");
}

} // namespace

// Wall-clock time, as the taker feels it. First: OK on question 1 brings up question 2. Last: OK on
// question 1,499 brings up question 1,500, the last one.
BENCHMARK(OkToNextQuestion)
    ->ArgName("marked")
    ->Arg(0)
    ->Arg(Questions - 2)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    Fixture data;
    fixture = &data;
    return Bench::run(argc, argv);
}
