// Windows new to the program on a small, scaled screen: each opens wholly
// within the screen's available area, whatever size it would like or was
// last given. (Run on a 1920 x 1080 screen at QT_SCALE_FACTOR=2, which is
// 960 x 540 to the windows.)
#include "core/teststate.h"
#include "gui/dialogs/settingsdialog.h"
#include "gui/editor/questionswindow.h"
#include "gui/print/printpreview.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "gui/widgets/remembered.h"
#include "gui/widgets/screenfit.h"
#include "results/resultsstore.h"
#include "support/guitest.h"

#include <QPrintPreviewDialog>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <memory>

// Every test compares frameGeometry(), which includes the title bar and borders, with the
// available area, which leaves out space the desktop reserves.
class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    // The sizes in these tests assume the scale factor of 2. If this fails, Qt Test runs none of
    // the test functions, rather than letting them pass on a roomier screen.
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0); }

    void aTooLargeSizeIsCutToTheScreen_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QPoint>("at");
        QTest::addRow("larger than the screen") << QSize(2000, 1360) << QPoint(0, 0);
        QTest::addRow("fits, but placed off the edge") << QSize(200, 100) << QPoint(350, 280);
        QTest::addRow("fits where it is") << QSize(200, 100) << QPoint(10, 10);
    }

    void aTooLargeSizeIsCutToTheScreen()
    {
        QFETCH(QSize, wanted);
        QFETCH(QPoint, at);
        QWidget window;
        // Placed before the call, so resizeWithin() has a position to keep or correct as well as a
        // size.
        window.move(at);
        ScreenFit::resizeWithin(&window, wanted);
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(available.contains(window.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window.x())
                                .arg(window.y())
                                .arg(window.width())
                                .arg(window.height())));
        // Fitting must not enlarge a window beyond what was asked for.
        QVERIFY(window.width() <= wanted.width() && window.height() <= wanted.height());
        // Tells the small rows from the oversized one: with 960 across, 200 is below 480 and must
        // be kept exactly, while 2000 is not and may be cut.
        if (wanted.width() < available.width() / 2)
            QCOMPARE(window.size(), wanted); // what fits is not made smaller
    }

    void questionsWindowWithALargeSavedSize()
    {
        {
            // Last closed on a larger screen.
            QWidget large;
            // 1800 x 1200 is well beyond the 960 x 540 here. The widget is never shown; setting
            // its geometry is enough to have something to save.
            large.setGeometry(0, 0, 1800, 1200);
            Remembered::saveGeometry(&large, QStringLiteral("questionsWindow"));
        }
        auto state = std::make_unique<TestState>();
        state->startUp();
        // Built after the large size was saved, and declared after the state it refers to, so that
        // it is destroyed first.
        QuestionsWindow window(*state);
        window.show();
        // The frame's real size is known only once the window system has shown the window, so the
        // geometry is read after this.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect at = window.frameGeometry();
        // The minimum size is part of the message because a layout that needs more room than the
        // screen has would keep the window from shrinking enough.
        QVERIFY2(window.screen()->availableGeometry().contains(at),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 min %5x%6")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(window.minimumSizeHint().width())
                                .arg(window.minimumSizeHint().height())));
    }

    void resultsAndReviewOpenOnScreen()
    {
        QWidget owner;
        owner.show();
        ResultsStore store;
        ResultsWindow results(store, &owner);
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        QVERIFY(results.screen()->availableGeometry().contains(results.frameGeometry()));
        // Opened without a transcript: what is tested is the size it opens with, not its contents.
        ReviewWindow review(&owner);
        review.show();
        QVERIFY(QTest::qWaitForWindowExposed(&review));
        QVERIFY(review.screen()->availableGeometry().contains(review.frameGeometry()));
    }

    void settingsOpenOnScreen()
    {
        QWidget owner;
        owner.show();
        // Default settings suffice, as nothing is saved or accepted here.
        SettingsDialog settings(ResultsSettings {}, QStringLiteral("No server is set."), &owner);
        settings.show();
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        QVERIFY(settings.screen()->availableGeometry().contains(settings.frameGeometry()));
    }

    void printPreviewOpensOnScreen()
    {
        QWidget owner;
        owner.show();
        Printing::Document document(QStringLiteral("Quiz"), {});
        PrintPreview preview(document, &owner);
        // PrintPreview is not the window itself, so showing, waiting and measuring go through
        // dialog(). The document has no content, only a title.
        preview.dialog()->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview.dialog()));
        QVERIFY(preview.dialog()->screen()->availableGeometry().contains(
            preview.dialog()->frameGeometry()));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
