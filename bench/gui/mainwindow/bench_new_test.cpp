// File > New on a full list: every slot, 0 to 5000, holds its own text and
// LastItem is 5000, so New has the most to throw away.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/benchmain.h"
#include "support/formparts.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>

using namespace GuiTest;

namespace {

// Each slot gets text of its own (not shared copies), as a loaded test has,
// so that emptying the list really frees 5001 strings.
void fillEverySlot(TestState &state)
{
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        state.Items[i] = QStringLiteral("Question text of ordinary length, slot %1").arg(i);
    state.LastItem = ItemList::LastSlot;
    state.Possible = 1666;
    state.HasFile = true;
    state.FilePath = QStringLiteral("full.tst");
}

void NewOnFullList(benchmark::State &run)
{
    run.SetLabel("File > New on a full list (5001 slots)");
    TestState state;
    MainWindow form(state);
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : run) {
        run.PauseTiming();
        fillEverySlot(state);
        run.ResumeTiming();
        item(form, "newtest")->trigger(); // the menu command, as File > New
        QCoreApplication::processEvents(); // the new caption taken in
    }
    if (state.LastItem != 1 || !state.Items[ItemList::LastSlot].isEmpty())
        run.SkipWithError("File > New left the list as it was");
}

} // namespace

// Refilling the list between runs takes ten times as long as New itself, so
// a short measuring time keeps the whole run short.
BENCHMARK(NewOnFullList)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.05);

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return Bench::run(argc, argv);
}
