// Sharing a full test with a learning platform: about 1,250 questions (the
// 5000 items of a full test, pictures aside) exported as Moodle XML and as
// GIFT, and imported again. Then files no platform writes, which a reader
// must refuse or read in time and memory that follow their size: 64 MiB of
// GIFT that holds no question, and Moodle XML nested 100,000 deep or with
// 200,000 attributes on one element.
#include "formats/gift.h"
#include "formats/moodlexml.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// Three direct questions, then a multiple-choice question of three choices:
// sixteen items for four questions, so 1,250 questions fill a test.
QList<Question> fullTest()
{
    // The counts come to 938 direct questions of three items (2,814) and 312 multiple-choice ones
    // of seven (2,184), 4,998 items in all. The result depends on nothing but n, so each call
    // gives the same questions.
    QList<Question> questions;
    for (int n = 0; n < 1250; ++n) {
        Question q;
        // The fourth question of each group takes this branch, n = 3, 7, 11 and so on. As n is
        // never 0 here, the three choices n, 2n and 3n always differ.
        if (n % 4 == 3) {
            q.kind = QuestionKind::Choice;
            q.text = QStringLiteral("Which of these is %1 + %1? Pick one:").arg(n);
            q.choices = { QString::number(n), QString::number(2 * n), QString::number(3 * n) };
            // An index counted from 0: for n = 3 the choices are 3, 6 and 9, and 3 + 3 is the 6 at
            // index 1.
            q.rightChoice = 1;
        } else {
            q.kind = QuestionKind::Direct;
            // The line break and the braces are there on purpose. Braces enclose the answers in
            // GIFT, so the writer has to escape them and the reader has to undo that for the
            // question to survive.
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
    // No question from fullTest() sets a picture, so a loader that finds nothing is enough.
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
    // Written once, ahead of the loop, so that only the reading is timed.
    const QByteArray bytes
        = MoodleXml::write(fullTest(), [](const QString &) { return std::nullopt; }).bytes;
    for (auto _ : run) {
        Exchange::ImportResult in = MoodleXml::read(bytes);
        if (in.questions.size() != 1250)
            run.SkipWithError("not every question came back");
        benchmark::DoNotOptimize(in);
    }
    // Iterations times the input's size lets the library report bytes per second, which can be
    // compared between inputs of different sizes.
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

// The most memory the process has held since the last reset, in bytes
// (Linux: VmHWM, which writing 5 to clear_refs brings down to what it
// holds now).
qint64 statusFigure(const char *name)
{
    // The name must include its colon. For "VmRSS:", a line giving 1234 kB is cut down to "1234"
    // and returned as 1,263,616 bytes. The result is -1 if the file cannot be opened or has no
    // such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(qstrlen(name)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // QFile may hold the byte in its buffer, but closes as it goes out of scope, so the write is
    // passed on before the caller takes its first figure.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Reads the file and reports the most memory the reading took beyond the
// file's own bytes, in MB.
template<typename Read> void readMeasured(benchmark::State &run, const QByteArray &bytes, Read read)
{
    qint64 peak = 0;
    for (auto _ : run) {
        // The reset and both looks at /proc stay outside the timed part, which is the call to read
        // alone.
        run.PauseTiming();
        if (!resetPeakMemory()) {
            run.SkipWithError("the peak memory cannot be reset (/proc/self/clear_refs)");
            // SkipWithError does not leave a range-based loop by itself; the return does.
            return;
        }
        // Taken after the reset and with the input already in memory, so the subtraction below
        // leaves out the file's bytes and whatever else the process held.
        const qint64 before = statusFigure("VmRSS:");
        run.ResumeTiming();
        read(bytes);
        run.PauseTiming();
        // The high-water mark still shows memory that read has already freed. The largest figure
        // of all rounds is kept: from 80 MB before to a peak of 95 MB counts as 15 MB.
        peak = std::max(peak, statusFigure("VmHWM:") - before);
        // The timer must be running again when the round ends, since the next one begins by
        // pausing it.
        run.ResumeTiming();
    }
    run.counters["peak_memory_MB"] = double(peak) / 1e6;
    run.SetBytesProcessed(int64_t(run.iterations()) * bytes.size());
}

// Adds whole pieces only, so the result never exceeds size but can fall short: the 27-byte comment
// line fills 64 MiB to within 13 bytes. The piece must not be empty, or the loop would never end.
QByteArray repeated(const QByteArray &piece, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + piece.size() <= size)
        bytes += piece;
    return bytes;
}

constexpr qsizetype SixtyFourMiB = 64 << 20;

void importGiftBlankLines(benchmark::State &run)
{
    run.SetLabel("import 64 MiB of blank lines from GIFT");
    readMeasured(run, repeated("\n", SixtyFourMiB), [&](const QByteArray &bytes) {
        const Exchange::ImportResult in = Gift::read(bytes);
        // A file without questions is a successful import with an empty list, not a failure.
        if (!in.ok || !in.questions.isEmpty())
            run.SkipWithError("the blank lines were not read as no questions");
    });
}

void importGiftComments(benchmark::State &run)
{
    run.SetLabel("import 64 MiB of comment lines from GIFT");
    readMeasured(run, repeated("// a comment, one of many\r\n", SixtyFourMiB),
                 [&](const QByteArray &bytes) {
                     const Exchange::ImportResult in = Gift::read(bytes);
                     if (!in.ok || !in.questions.isEmpty())
                         run.SkipWithError("the comments were not read as no questions");
                 });
}

void importGiftLongText(benchmark::State &run)
{
    run.SetLabel("import 64 MiB of GIFT in one text with nothing to answer");
    // No blank line comes between these lines, and blank lines are what separate GIFT questions,
    // so the reader meets all 64 MiB as a single entry. That is why exactly one skipped entry is
    // expected.
    readMeasured(run, repeated("One line of a description that goes on and on.\n", SixtyFourMiB),
                 [&](const QByteArray &bytes) {
                     const Exchange::ImportResult in = Gift::read(bytes);
                     if (!in.ok || in.skipped.size() != 1)
                         run.SkipWithError("the text was not passed over as a description");
                 });
}

// The text goes in as it is, unescaped, so that callers can pass elements; they must keep it well
// formed. The rest is one complete short-answer question, which lets callers check for exactly
// one.
QByteArray moodleQuestion(const QByteArray &text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
           "<question type=\"shortanswer\"><questiontext format=\"html\"><text>"
        + text
        + "</text></questiontext><answer fraction=\"100\"><text>x</text></answer>"
          "</question>\n</quiz>\n";
}

void importMoodleXmlDeepText(benchmark::State &run)
{
    run.SetLabel("import Moodle XML with 100,000 <b> nested in one text (700 KB)");
    // Each opening tag has its closing one, so depth is the only unusual thing about the file. A
    // reader that called itself for each level would need 100,000 calls on the stack.
    const QByteArray bytes = moodleQuestion(QByteArray("<b>").repeated(100000) + "deep"
                                            + QByteArray("</b>").repeated(100000));
    readMeasured(run, bytes, [&](const QByteArray &bytes) {
        const Exchange::ImportResult in = MoodleXml::read(bytes);
        if (!in.ok || in.questions.size() != 1)
            run.SkipWithError("the question was not read");
    });
}

void refuseMoodleXmlAttributes(benchmark::State &run)
{
    run.SetLabel("refuse Moodle XML with 200,000 attributes on one element (2.4 MB)");
    // The names run from a0 to a199999 without a repeat. XML forbids the same attribute twice on
    // an element, so a repeat would get the file refused for another reason than the number of
    // attributes.
    QByteArray attributes;
    for (int n = 0; n < 200000; ++n)
        attributes += " a" + QByteArray::number(n) + "=\"1\"";
    const QByteArray bytes = moodleQuestion("<span" + attributes + ">x</span>");
    readMeasured(run, bytes, [&](const QByteArray &bytes) {
        // Here success is the error: the benchmark expects ok to be false.
        if (MoodleXml::read(bytes).ok)
            run.SkipWithError("the file was read");
    });
}

void importMoodleXmlCrowdedElements(benchmark::State &run)
{
    run.SetLabel("import Moodle XML of elements with 100 attributes each (2.4 MB)");
    // One element takes 804 bytes, so 2,985 of them fit, with 298,500 attributes between them.
    // That is more than in the file that must be refused, yet this one must be read: what counts
    // is the number on one element, not in the whole file.
    QByteArray attributes;
    for (int n = 0; n < 100; ++n)
        attributes += " a" + QByteArray::number(n) + "=\"1\"";
    const QByteArray bytes = moodleQuestion(repeated("<span" + attributes + ">x</span>", 2400000));
    readMeasured(run, bytes, [&](const QByteArray &bytes) {
        if (MoodleXml::read(bytes).questions.size() != 1)
            run.SkipWithError("the question was not read");
    });
}

} // namespace

BENCHMARK(exportMoodleXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importMoodleXml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(exportGift)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importGift)->Unit(benchmark::kMillisecond)->UseRealTime();
// Three rounds are set for the 64 MiB inputs; without that the library picks the number itself,
// calling the function again, and so building the input again, as it raises the count.
BENCHMARK(importGiftBlankLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(importGiftComments)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(importGiftLongText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(importMoodleXmlDeepText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(refuseMoodleXmlAttributes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(importMoodleXmlCrowdedElements)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
