// Placing labels on a 1024 x 768 picture: how many pointer moves a second the
// window keeps up with while a label is dragged (each move handled and its
// line and box repainted before the next), and how long placing all twelve
// takes, each one anchored, dragged and fixed with the mouse.
#include "core/teststate.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/benchmain.h"
#include "support/formparts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

using namespace GuiTest;

namespace {

constexpr int Labels = 12;
constexpr int DragSteps = 16; // pointer moves from the anchor to the box's place

QString picturePath; // written once by main()

// A picture with some detail, so that drawing it is real work: a sky, hills,
// and a grid of shapes.
QImage scene()
{
    QImage picture(1024, 768, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 768);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(230, 240, 250));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor(40 + 20 * i, 140 - 10 * i, 50));
        painter.drawEllipse(QPoint(90 + 170 * i, 700), 220, 140);
    }
    for (int y = 40; y < 600; y += 64) {
        for (int x = 40; x < 1000; x += 64) {
            painter.setBrush(QColor((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
            painter.drawRoundedRect(x, y, 40, 30, 6, 6);
        }
    }
    return picture;
}

// Where label `n` is anchored and where the pointer leaves its box: two
// columns of six, the boxes outside the anchors, so that no drag crosses a
// box already fixed (the pointer over a box is not over the bare picture).
QPointF anchorOf(int n)
{
    return { n < 6 ? 400.0 : 620.0, 110.0 + 110 * (n % 6) };
}

QPointF boxPlaceOf(int n)
{
    return { n < 6 ? 180.0 : 840.0, 130.0 + 110 * (n % 6) };
}

// Counts the surface's paint events, to show that every move was painted.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Window
{
    PaintCounter counter;
    TestState state;
    MainWindow form { state };

    Window()
    {
        form.showMaximized(); // as the program starts
        surface(form)->installEventFilter(&counter);
        QCoreApplication::processEvents();
    }

    // New Question > Labelling on an empty test: the Label dialog's OK with
    // the picture's path typed in.
    bool startLabelling()
    {
        // The labels of the last round are let go as if saved: New would
        // otherwise ask "Save changes to the test?" and wait for an answer.
        state.setModified(false);
        item(form, "newtest")->trigger();
        LabelDialog *dialog = form.form5();
        // Answered once it is up, from within its own event loop.
        QTimer::singleShot(0, dialog, [this, dialog] {
            dialog->Text1->setText(picturePath);
            dialog->Command2_Click();
        });
        item(form, "Labelling")->trigger();
        if (dialog->result() != QDialog::Accepted)
            return false;
        QCoreApplication::processEvents();
        const QSize picture = surface(form)->picture().size();
        return placer(form)->placing() && surface(form)->hasPicture()
            && surface(form)->width() >= picture.width()
            && surface(form)->height() >= picture.height();
    }

    // One pointer move over the surface, handled and painted.
    void move(QPointF at)
    {
        QMouseEvent event(QEvent::MouseMove, at, surface(form)->mapToGlobal(at), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface(form), &event);
        QCoreApplication::processEvents();
    }

    void click(QPointF at)
    {
        const QPointF global = surface(form)->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(surface(form), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(surface(form), &release);
        QCoreApplication::processEvents();
    }

    void anchor(int n)
    {
        move(anchorOf(n));
        click(anchorOf(n));
    }

    // Label `n` anchored, dragged in even steps to its place, and fixed.
    void placeLabel(int n)
    {
        anchor(n);
        const QPointF from = anchorOf(n);
        const QPointF to = boxPlaceOf(n);
        for (int step = 1; step <= DragSteps; ++step)
            move(from + (to - from) * step / DragSteps);
        click(to);
    }

    bool placedAsMeant(int count) const
    {
        if (placer(form)->labelsPlaced() != count)
            return false;
        for (int n = 0; n < count; ++n) {
            const LineShape &line = Line1(form, n);
            if (QPointF(line.X2, line.Y2) != anchorOf(n)
                || QPointF(line.X1, line.Y1) != boxPlaceOf(n) - QPointF(0, 20))
                return false;
        }
        return true;
    }
};

// Pointer moves while dragging the first label (argument 0), and the last with
// eleven already fixed (11). Each iteration is one move and its repaint.
void PointerMovesWhileDragging(benchmark::State &run)
{
    const int placed = int(run.range(0));
    run.SetLabel(placed == 0 ? "pointer moves while dragging the first label"
                             : "pointer moves while dragging the 12th label");
    Window w;
    if (!w.startLabelling()) {
        run.SkipWithError("the picture did not come up whole");
        return;
    }
    for (int n = 0; n < placed; ++n)
        w.placeLabel(n);
    w.anchor(placed);

    // Back and forth between the anchor and the box's place.
    std::vector<QPointF> path;
    const QPointF from = anchorOf(placed);
    const QPointF to = boxPlaceOf(placed);
    for (int step = 1; step <= 2 * DragSteps; ++step) {
        const int along = step <= DragSteps ? step : 2 * DragSteps - step;
        path.push_back(from + (to - from) * along / DragSteps);
    }

    std::size_t next = 0;
    w.counter.paints = 0;
    for (auto _ : run) {
        w.move(path[next]);
        next = (next + 1) % path.size();
    }
    run.SetItemsProcessed(int64_t(run.iterations()));
    if (w.counter.paints < run.iterations())
        run.SkipWithError("not every move was painted");
    if (placer(*w.form)->placeStep() != 2 || placer(*w.form)->labelsPlaced() != placed)
        run.SkipWithError("the label was not being dragged");
}

// All twelve labels anchored, dragged and fixed; entering the labelling state
// and storing the question are left out.
void PlaceTwelveLabels(benchmark::State &run)
{
    run.SetLabel("place 12 labels (anchor, drag in " + std::to_string(DragSteps)
                 + " moves, fix each)");
    Window w;
    bool ok = true;
    for (auto _ : run) {
        run.PauseTiming();
        item(w.form, "LabelDone")->trigger();
        ok = w.startLabelling() && ok;
        run.ResumeTiming();
        for (int n = 0; n < Labels; ++n)
            w.placeLabel(n);
    }
    if (!ok)
        run.SkipWithError("the picture did not come up whole");
    else if (!w.placedAsMeant(Labels))
        run.SkipWithError("the labels did not land where they were put");
}

} // namespace

// Wall-clock time, as the teacher feels it.
BENCHMARK(PointerMovesWhileDragging)->ArgName("fixed")->Arg(0)->Arg(Labels - 1)->UseRealTime();
BENCHMARK(PlaceTwelveLabels)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The offscreen platform's own screen is 800 x 600, too small for the
    // whole picture: give it a desktop-sized one instead.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0,
                              "width": 1280, "height": 1024}]})")
                < 0)
            return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    picturePath = dir.filePath(QStringLiteral("scene.bmp"));
    if (!scene().save(picturePath, "BMP"))
        return 1;
    return Bench::run(argc, argv);
}
