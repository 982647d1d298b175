// Labelling on a scaled screen. This program is built twice and run by CTest
// once as it is and once under QT_SCALE_FACTOR=2 (QUIZMO_SCALE says which):
// the labels placed must store the same slots, in unscaled pixels, and
// the picture, the boxes and the toolbar pictures must sit where they do on
// an unscaled screen.
#include "gui/widgets/imagelist.h"
#include "support/coretest.h"
#include "support/labellinghelpers.h"

#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <optional>

using namespace CoreTest;
using namespace GuiTest;
using namespace LabellingTest;

namespace {

// A teacher's label, placed as Window::placeLabel does but with the pointer
// events given to the window as the display delivers them, scaled pixels and
// all. (QTest's widget mouse moves go through the offscreen platform's
// cursor, which on a scaled screen mixes scaled and device pixels and lands
// a pixel off once the pointer is over the window.)
void placeLabel(Window &w, QPoint anchor, QPoint pointer, const QString &text)
{
    QWindow *window = w.form->windowHandle();
    const auto at = [&w](QPoint point) {
        return w.surface()->mapTo(w.form.get(), point);
    };
    QTest::mouseMove(window, at(anchor));
    QTest::mouseClick(window, Qt::LeftButton, {}, at(anchor));
    QTest::mouseMove(window, at(pointer));
    QTest::mouseClick(window, Qt::LeftButton, {}, at(pointer));
    QTest::keyClicks(w.form->focusWidget(), text);
}

} // namespace

class LabelScalingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void runsAtTheScaleAskedFor();
    void storedSlotsAreDesignPixels();
    void pictureAndBoxesLineUp();
    void toolbarPicturesStayCrisp();

private:
    std::optional<TemporaryCurrentDir> m_dir;
};

void LabelScalingTest::initTestCase()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(treePicture().save(QStringLiteral("tree.bmp"), "BMP"));
}

void LabelScalingTest::cleanupTestCase()
{
    m_dir.reset();
}

void LabelScalingTest::runsAtTheScaleAskedFor()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    QCOMPARE(w.form->devicePixelRatio(), qreal(QUIZMO_SCALE));
}

void LabelScalingTest::storedSlotsAreDesignPixels()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    // Within 400 x 270 design pixels: an 800 x 600 virtual screen scaled
    // by 2 holds no more.
    QVERIFY(w.surface()->rect().contains(300, 230));
    w.startLabelling(QStringLiteral("tree.bmp"));
    placeLabel(w, { 160, 200 }, { 300, 230 }, QStringLiteral("Trunk"));
    placeLabel(w, { 160, 80 }, { 60, 100 }, QStringLiteral("Crown"));
    w.finishLabelling();

    // The same slots at every scale: top, left, text, free end, anchor.
    const QStringList expected { "[L]",   "tree.bmp", "2",   "201", "301", "trunk",
                                 "300",   "210",      "160", "200", "71",  "-53",
                                 "crown", "60",       "80",  "160", "80" };
    QCOMPARE(w.slotsFrom(2), expected);
}

void LabelScalingTest::pictureAndBoxesLineUp()
{
    // A question put up from the record above: the picture covers the same
    // 320 x 240 design pixels, and each box sits at its stored place.
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    for (const char *slot :
         { "[L]", "tree.bmp", "1", "201", "301", "trunk", "300", "210", "160", "200" })
        w.state.append(QLatin1String(slot));
    w.state.addPossible(1);
    BoxAnswerer boxes;
    clickMenuBar(*w.form, item(*w.form, "StartTest"));
    QVERIFY(surface(*w.form)->hasPicture());
    QCOMPARE(Text1(*w.form, 0)->geometry(), QRect(301, 201, 113, 19));

    const qreal scale = QUIZMO_SCALE;
    const QImage shown = w.surface()->grab().toImage();
    QCOMPARE(shown.size(), w.surface()->size() * scale);
    const QImage tree = treePicture();
    auto shownAt = [&](int x, int y) {
        return shown.pixel(int(x * scale + scale / 2), int(y * scale + scale / 2));
    };
    for (const QPoint design :
         { QPoint(20, 60), QPoint(165, 150), QPoint(160, 100), QPoint(300, 232), QPoint(319, 239) })
        QCOMPARE(QColor(shownAt(design.x(), design.y())), QColor(tree.pixel(design)));
    // Past the picture's edge, the window's own background.
    QVERIFY(shownAt(321, 100) != tree.pixel(319, 100));
    QVERIFY(shownAt(200, 241) != tree.pixel(200, 239));
    QTest::mouseClick(Command1(*w.form), Qt::LeftButton);
    // The summary follows the half-second pause.
    QTRY_COMPARE(boxes.summaries().size(), 1);
}

void LabelScalingTest::toolbarPicturesStayCrisp()
{
    // At twice the size the pictures are redrawn, not blurred: every pixel
    // shown is transparent or one of the picture's own colours.
    Window w;
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    const qreal scale = QUIZMO_SCALE;
    for (int index = 1; index <= ImageList::Count; ++index) {
        const char *keys[] = { "new", "open", "save", "exit", "dq", "mcq", "lq", "run" };
        QToolButton *button = toolbarButton(*w.form, QLatin1String(keys[index - 1]));
        QVERIFY(button);
        QCOMPARE(button->iconSize(), QSize(24, 21));
        const QImage shown = button->icon()
                                 .pixmap(button->iconSize(), scale)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(24, 21) * scale);

        const QImage picture = ImageList().picture(index).toImage();
        QSet<QRgb> own;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                own.insert(picture.pixel(x, y) | 0xff000000u);
        }
        int drawn = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                QCOMPARE(qAlpha(pixel), 255);
                QVERIFY2(own.contains(pixel), qPrintable(QString::number(pixel, 16)));
                ++drawn;
            }
        }
        QVERIFY(drawn > shown.width() * shown.height() / 8);
    }
}

QTEST_MAIN(LabelScalingTest)
#include "tst_labelscaling.moc"
