// Writing and reading a full test: 5000 item slots, the most a file holds.
#include "core/teststate.h"
#include "formats/tstformat.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The table's name for a run: what is done, and to which text.
void describe(benchmark::State &run, const char *what)
{
    run.SetLabel(std::string(what)
                 + (run.range(0) != 0 ? ", Greek text (UTF-8)" : ", Western text (Windows-1252)"));
}

std::unique_ptr<TestState> fullTest(bool beyondSingleByte)
{
    auto state = std::make_unique<TestState>();
    state->startUp();
    state->LastItem = 0;
    // Direct questions of ordinary length, with a few line breaks.
    const QString question = beyondSingleByte
        ? QStringLiteral("Πόσο κάνει %1 + %1; ποιο είναι\nτο άθροισμα;")
        : QStringLiteral("What is %1 + %1? Give the sum,\nin words");
    while (state->canAppend(3)) {
        const int n = state->LastItem;
        state->append(Marker::Direct);
        state->append(question.arg(n));
        state->append(QStringLiteral("answer %1").arg(n));
    }
    while (state->canAppend(1))
        state->append(QStringLiteral("x"));
    state->Possible = 1666;
    return state;
}

void writeBytes(benchmark::State &run)
{
    describe(run, "write a full test to bytes");
    const auto state = fullTest(run.range(0) != 0);
    for (auto _ : run) {
        QByteArray bytes = TstFormat::write(TstFormat::contentOf(*state));
        benchmark::DoNotOptimize(bytes);
    }
}

void parseBytes(benchmark::State &run)
{
    describe(run, "read a full test from bytes");
    const auto state = fullTest(run.range(0) != 0);
    const QByteArray bytes = TstFormat::write(TstFormat::contentOf(*state));
    for (auto _ : run) {
        TstFormat::ReadResult result = TstFormat::parse(bytes);
        benchmark::DoNotOptimize(result);
    }
    run.SetBytesProcessed(int64_t(run.iterations()) * bytes.size());
}

// Through the disk, as Save As and Load Test do it.
void saveFile(benchmark::State &run)
{
    describe(run, "save a full test to disk");
    const auto state = fullTest(run.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.tst"));
    QString error;
    for (auto _ : run) {
        if (!TstFormat::writeFile(path, *state, &error))
            run.SkipWithError(qPrintable(error));
    }
}

void loadFile(benchmark::State &run)
{
    describe(run, "load a full test from disk");
    const auto state = fullTest(run.range(0) != 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.tst"));
    QString error;
    if (!TstFormat::writeFile(path, *state, &error))
        run.SkipWithError(qPrintable(error));
    auto target = std::make_unique<TestState>();
    for (auto _ : run) {
        const TstFormat::ReadResult result = TstFormat::readFile(path);
        if (!result.ok)
            run.SkipWithError(qPrintable(result.error));
        TstFormat::load(result.content, path, *target);
    }
}

} // namespace

// Argument 0: Windows-1252 text; 1: Greek, written as UTF-8. Wall-clock
// time, since saving waits for the disk.
BENCHMARK(writeBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(parseBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(saveFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(loadFile)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
