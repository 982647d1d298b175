#pragma once

// What every benchmark program's main() does around its own set-up.

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace Bench {

// Qt's offscreen platform unless another one is named: no display needed.
inline void useOffscreenUnlessSet()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the registered benchmarks as the command line says; 1 when it holds
// an argument Google Benchmark does not know.
inline int run(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace Bench
