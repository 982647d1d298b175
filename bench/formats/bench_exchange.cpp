// Sharing a full test with a learning platform: about 1,250 questions (the
// 5000 items of a full test, pictures aside) exported as Moodle XML and as
// GIFT, and imported again.
#include "formats/gift.h"
#include "formats/moodlexml.h"

#include <benchmark/benchmark.h>

namespace {

// Three direct questions, then a multiple-choice question of three choices:
// sixteen items for four questions, so 1,250 questions fill a test.
QList<Question> fullTest()
{
    QList<Question> questions;
    for (int n = 0; n < 1250; ++n) {
        Question q;
        if (n % 4 == 3) {
            q.kind = QuestionKind::Choice;
            q.text = QStringLiteral("Which of these is %1 + %1? Pick one:").arg(n);
            q.choices = { QString::number(n), QString::number(2 * n), QString::number(3 * n) };
            q.rightChoice = 1;
        } else {
            q.kind = QuestionKind::Direct;
            q.text = QStringLiteral("What is %1 + %1? Give the sum,\nin words {not digits}").arg(n);
            q.answer = QStringLiteral("answer number %1").arg(n);
        }
        questions.append(q);
    }
    return questions;
}

void exportMoodleXml(benchmark::State &run)
{
    run.SetLabel("export a full test (1,250 questions) as Moodle XML");
    const QList<Question> questions = fullTest();
    const Exchange::PictureLoader none = [](const QString &) {
        return std::nullopt;
    };
    for (auto _ : run) {
        Exchange::ExportResult out = MoodleXml::write(questions, none);
        benchmark::DoNotOptimize(out);
    }
}

void importMoodleXml(benchmark::State &run)
{
    run.SetLabel("import a full test (1,250 questions) from Moodle XML");
    const QByteArray bytes
        = MoodleXml::write(fullTest(), [](const QString &) { return std::nullopt; }).bytes;
    for (auto _ : run) {
        Exchange::ImportResult in = MoodleXml::read(bytes);
        if (in.questions.size() != 1250)
            run.SkipWithError("not every question came back");
        benchmark::DoNotOptimize(in);
    }
    run.SetBytesProcessed(int64_t(run.iterations()) * bytes.size());
}

void exportGift(benchmark::State &run)
{
    run.SetLabel("export a full test (1,250 questions) as GIFT");
    const QList<Question> questions = fullTest();
    for (auto _ : run) {
        Exchange::ExportResult out = Gift::write(questions);
        benchmark::DoNotOptimize(out);
    }
}

void importGift(benchmark::State &run)
{
    run.SetLabel("import a full test (1,250 questions) from GIFT");
    const QByteArray bytes = Gift::write(fullTest()).bytes;
    for (auto _ : run) {
        Exchange::ImportResult in = Gift::read(bytes);
        if (in.questions.size() != 1250)
            run.SkipWithError("not every question came back");
        benchmark::DoNotOptimize(in);
    }
    run.SetBytesProcessed(int64_t(run.iterations()) * bytes.size());
}

} // namespace

BENCHMARK(exportMoodleXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importMoodleXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(exportGift)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importGift)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
