// HTML turned to plain text, as Moodle XML's question texts are, on a
// megabyte of the worst a file can hold: tags, quotes and comments that never
// close, one after another. A scan to the end of the text for each of them
// would take minutes; each must take a few readings of the text at most.
#include "formats/htmltext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype Size = 1024 * 1024;

struct Hostile
{
    const char *label;
    QString html;
};

QString filled(const QString &unit)
{
    return unit.repeated(Size / unit.size());
}

const Hostile &hostile(int which)
{
    static const Hostile inputs[] = {
        { "tags that never close (\"<a\" over and over)", filled(QStringLiteral("<a")) },
        { "quotes that never close in tags (<a \"<b '...)", filled(QStringLiteral("<a \"<b '")) },
        { "quotes of one kind left open, tags between them (<a'...)",
          QStringLiteral("<a\"") + filled(QStringLiteral("<a'")) },
        { "comments and declarations that never close (<!-- <!x ...)",
          QStringLiteral("text ") + filled(QStringLiteral("<!x <!- ")) + QStringLiteral("<!--") },
        { "scripts and styles that never close", filled(QStringLiteral("<script x='<style>")) },
        { "all of these mixed, with references cut short",
          filled(QStringLiteral("<a \"x<b 'y<!z<p>&#x1F6&amp<!-- <i ")) },
    };
    return inputs[which];
}

void hostileHtmlToText(benchmark::State &run)
{
    const Hostile &input = hostile(int(run.range(0)));
    run.SetLabel(std::string("1 MB of ") + input.label);
    for (auto _ : run) {
        QString text = HtmlText::toText(input.html);
        benchmark::DoNotOptimize(text);
    }
    run.SetBytesProcessed(int64_t(run.iterations()) * input.html.size());
}

} // namespace

BENCHMARK(hostileHtmlToText)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
