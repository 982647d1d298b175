// The results history: storing an ended run, and opening the Results window
// on a long history.
#include "gui/results/resultswindow.h"
#include "results/resultsstore.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// A run of `questions` direct questions, every third one answered wrongly.
Transcript runOf(int questions)
{
    Transcript transcript;
    for (int i = 0; i < questions; ++i) {
        TranscriptEntry entry;
        entry.question.kind = QuestionKind::Direct;
        entry.question.text
            = QStringLiteral("Question %1 of ordinary length, with a few words").arg(i);
        entry.question.answer = QStringLiteral("answer %1").arg(i);
        const bool right = i % 3 != 0;
        entry.answers = { right ? entry.question.answer : QStringLiteral("something else") };
        entry.verdict = { { right }, right ? 1 : 0, 1, { entry.question.answer } };
        transcript.entries.append(entry);
        transcript.score = qint16(transcript.score + (right ? 1 : 0));
    }
    transcript.possible = qint16(questions);
    transcript.finished = true;
    return transcript;
}

void StoreRun(benchmark::State &state)
{
    state.SetLabel("store an ended run of 20 questions in the results history");
    QTemporaryDir dir;
    ResultsStore store(dir.filePath(QStringLiteral("results.sqlite")));
    const Transcript transcript = runOf(20);
    QDateTime when = QDateTime::currentDateTimeUtc();
    // The first store makes the file; what is measured is a run ending in
    // a session where the history is already open.
    if (!store
             .store(StoredRun::fromTranscript(transcript, QStringLiteral("Maths"),
                                              QStringLiteral("/home/t/maths.tst"), when))
             .stored) {
        state.SkipWithError("the history cannot be written");
        return;
    }
    for (auto _ : state) {
        when = when.addSecs(60);
        const ResultsStore::Outcome outcome = store.store(StoredRun::fromTranscript(
            transcript, QStringLiteral("Maths"), QStringLiteral("/home/t/maths.tst"), when));
        if (!outcome.stored) {
            state.SkipWithError(qPrintable(outcome.error));
            break;
        }
    }
}

void OpenResultsWindow(benchmark::State &state)
{
    const int runs = int(state.range(0));
    state.SetLabel(
        QStringLiteral("open the Results window on %L1 stored runs").arg(runs).toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("results.sqlite"));
    {
        // Twenty tests, each run of ten questions, a minute apart.
        ResultsStore store(path);
        const Transcript transcript = runOf(10);
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-60LL * runs);
        for (int i = 0; i < runs; ++i) {
            const QString title = QStringLiteral("Test %1").arg(i % 20);
            if (!store
                     .store(StoredRun::fromTranscript(transcript, title,
                                                      QStringLiteral("/home/t/%1.tst").arg(title),
                                                      start.addSecs(60LL * i)))
                     .stored) {
                state.SkipWithError("the history cannot be written");
                return;
            }
        }
    }
    for (auto _ : state) {
        // As Tools > Results... does it in a new session: the history opened,
        // every run read, the window shown and painted.
        ResultsStore store(path);
        ResultsWindow window(store);
        QString error;
        if (!window.reload(&error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
        benchmark::DoNotOptimize(window.runsView);
    }
}

} // namespace

BENCHMARK(StoreRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenResultsWindow)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QApplication app(argc, argv);
    return Bench::run(argc, argv);
}
