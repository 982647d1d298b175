// A test to PDF, as quizmo-convert and the print preview make it: every
// tenth question a labelling question with its own 800 x 600 picture (read
// from its file each time, as printing does) and six labels, the others
// direct and multiple-choice questions in turn. 50, 100 and 200 questions
// show how the time grows with the test; the key is measured at 100.
#include "print/testsheet.h"
#include "support/benchmain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <string>

namespace {

QTemporaryDir *folder = nullptr; // made by main(), holds the pictures

// A picture like a photo: a sky, hills, shapes, and a little grain, so that
// it does not compress to nothing.
QImage scene(int seed)
{
    QImage picture(800, 600, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(100 + seed * 10, 160, 230));
    sky.setColorAt(1, QColor(235, 240, 250));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(QColor(40 + 25 * i, 150 - 12 * i, 50 + seed * 5));
        painter.drawEllipse(QPoint(80 + 170 * i, 560), 200, 120);
    }
    for (int y = 40; y < 400; y += 60)
        for (int x = 40 + seed * 3; x < 760; x += 70) {
            painter.setBrush(QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
            painter.drawRoundedRect(x, y, 40, 30, 6, 6);
        }
    painter.end();
    QRandomGenerator grain { quint32(seed) };
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int d = int(grain.bounded(13)) - 6;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + d, 255), qBound(0, qGreen(p) + d, 255),
                           qBound(0, qBlue(p) + d, 255));
        }
    }
    return picture;
}

QList<Question> makeTest(int count)
{
    QList<Question> test;
    for (int n = 0; n < count; ++n) {
        Question question;
        if (n % 10 == 9) {
            question.kind = QuestionKind::Labelling;
            question.picturePath = QStringLiteral("picture%1.png").arg(n / 10);
            for (int i = 0; i < 6; ++i) {
                LabelRecord::Label label;
                label.top = float(40 + 90 * i);
                label.left = 640;
                label.text = QStringLiteral("part %1").arg(i + 1);
                label.X1 = 639;
                label.Y1 = float(49 + 90 * i);
                label.X2 = float(200 + 40 * i);
                label.Y2 = float(150 + 50 * i);
                question.labels << label;
            }
        } else if (n % 2 == 0) {
            question.kind = QuestionKind::Direct;
            question.text = QStringLiteral("Question %1: what is the word for a question of "
                                           "ordinary length, typed by a teacher?")
                                .arg(n + 1);
            question.answer = QStringLiteral("an answer");
        } else {
            question.kind = QuestionKind::Choice;
            question.text = QStringLiteral("Question %1: which of these four is right?").arg(n + 1);
            question.choices
                = { QStringLiteral("the first choice"), QStringLiteral("the second"),
                    QStringLiteral("a third, somewhat longer choice"), QStringLiteral("the last") };
            question.rightChoice = 2;
        }
        test << question;
    }
    return test;
}

void PrintToPdf(benchmark::State &run)
{
    const int count = int(run.range(0));
    const bool key = run.range(1) != 0;
    run.SetLabel(QStringLiteral("%1 to PDF, %2 questions with %3 pictures of 800 x 600")
                     .arg(key ? QStringLiteral("answer key") : QStringLiteral("test sheet"))
                     .arg(count)
                     .arg(count / 10)
                     .toStdString());
    const Printing::Document document { QStringLiteral("Benchmark"), makeTest(count),
                                        folder->path() };
    QByteArray pdf;
    Printing::Report report;
    for (auto _ : run) {
        // Into memory, as the converter makes it before it writes the file:
        // the disk's own time is not the printing's.
        pdf.clear();
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QString error;
        if (!Printing::writePdf(&buffer, document,
                                key ? Printing::Sheet::AnswerKey : Printing::Sheet::Test, &report,
                                &error)) {
            run.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    if (!report.missingPictures.isEmpty() || report.printed != count)
        run.SkipWithError("the test was not printed whole");
    run.counters["pages"] = report.pages;
    run.counters["MiB"] = double(pdf.size()) / (1 << 20);
}

} // namespace

BENCHMARK(PrintToPdf)
    ->Args({ 50, 0 })
    ->Args({ 100, 0 })
    ->Args({ 200, 0 })
    ->Args({ 100, 1 })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

int main(int argc, char **argv)
{
    Bench::useOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    for (int i = 0; i < 20; ++i)
        if (!scene(i).save(dir.filePath(QStringLiteral("picture%1.png").arg(i))))
            return 1;
    return Bench::run(argc, argv);
}
