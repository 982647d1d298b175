// One of two programs storing runs into one history at the same time:
//   results_writer PATH NAME COUNT
// stores COUNT runs of the test NAME, each of three answers, and exits 0
// once every one is stored, or 1 with the reason.
#include "results/resultsstore.h"
#include "support/resultstesting.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    ResultsStore store(args[1]);
    const int count = args[3].toInt();
    for (int i = 0; i < count; ++i) {
        const StoredRun run = StoredRun::fromTranscript(
            ResultsTest::mixedRun(), args[2], QStringLiteral("/tests/%1.tst").arg(args[2]),
            ResultsTest::at(i));
        const ResultsStore::Outcome outcome = store.store(run);
        if (!outcome.stored) {
            std::fprintf(stderr, "run %d: %s\n", i, qPrintable(outcome.error));
            return 1;
        }
    }
    return 0;
}
