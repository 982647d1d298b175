// The frame of a run: Run Test, the scan, the OK frame, Stop Test, the end of
// the run with its summary, and the pause.
#include "core/answermarker.h"
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/feedback.h"
#include "support/guitest.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace GuiTest;

class RunControlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scanPassesOverLeftovers();
    void recordCutShortEndsRun_data();
    void recordCutShortEndsRun();
    void stopWhileQuestionUp();
    void stopDuringPause();
    void secondOkDuringPause();
    void sameTestTwice();
    void lastRecordEndsWithoutScan();
    void nothingPossible_data();
    void nothingPossible();
    void listFullToTheLastSlot_data();
    void listFullToTheLastSlot();
    void scoreAtItsLimit();
    void pauseWaitsOneTick();
    void verdictComesLate();

private:
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void RunControlTest::init()
{
    QVERIFY(showFreshForm(m_state, m_form, true));
}

void RunControlTest::cleanup()
{
    m_form.reset();
    m_state.reset();
}

void RunControlTest::scanPassesOverLeftovers()
{
    quickPause(*m_form); // the pause is not looked at here
    // Slots that only look like markers, leftovers and gaps between records;
    // LastItem an empty slot just past the last record.
    const QStringList content { "",   "", "junk",  "[aq]", "[AQ] ", " [AQ]", "[AQ]", "Q1",
                                "a1", "", "Right", "[AQ]", "Q2",    "a2",    "" };
    for (int i = 0; i < content.size(); ++i)
        m_state->Items[i] = content[i];
    m_state->LastItem = 14;
    m_state->Possible = 2;

    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q1"));
    QCOMPARE(m_state->RunPos, qint16(8));
    QCOMPARE(m_state->Items[15], QStringLiteral("|"));
    QCOMPARE(m_state->LastItem, qint16(14));
    answer(*m_form, QStringLiteral("a1"));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    answer(*m_form, QStringLiteral("a2"));
    // Past the empty slot 14 the scan met the end marker.
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 2 marks out of a possible 2 marks! thats 100%!" });
    QVERIFY(item(*m_form, "StartTest")->isVisible());
}

void RunControlTest::recordCutShortEndsRun_data()
{
    QTest::addColumn<int>("marker");
    QTest::addRow("answer slot missing") << 4999;
    QTest::addRow("marker in the last slot") << 5000;
}

void RunControlTest::recordCutShortEndsRun()
{
    quickPause(*m_form); // the pause is not looked at here
    QFETCH(int, marker);
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a1"));
    m_state->Items[marker] = QStringLiteral("[AQ]");
    if (marker < ItemList::LastSlot)
        m_state->Items[marker + 1] = QStringLiteral("cut short");
    m_state->LastItem = 5000;
    m_state->Possible = 2;

    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, QStringLiteral("a1"));
    // Reading past slot 5000 ended the run in good order.
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 1 marks out of a possible 2 marks! thats 50%!" });
    QVERIFY(item(*m_form, "StartTest")->isVisible() && !item(*m_form, "HaltTest")->isVisible());
    QVERIFY(Toolbar1(*m_form)->isEnabled());
    QVERIFY(!Label1(*m_form)->isVisible() && !Text2(*m_form)->isVisible()
            && !Command1(*m_form)->isVisible());
    QCOMPARE(m_state->RunPos, qint16(0));
    QCOMPARE(m_state->Score, qint16(0));
}

void RunControlTest::stopWhileQuestionUp()
{
    for (const char *q : { "Q1", "Q2", "Q3" })
        addDirect(*m_state, QLatin1String(q), QStringLiteral("a"));

    BoxAnswerer boxes;
    PauseWatcher pauses(*m_form);
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, QStringLiteral("a"));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    QTest::keyClicks(Text2(*m_form), QStringLiteral("a")); // typed, never marked
    clickMenuBar(*m_form, item(*m_form, "HaltTest"));

    QCOMPARE(pauses.colours.size(), 1);
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 1 marks out of a possible 3 marks! thats 33.33334%!" });
    QVERIFY(!Label1(*m_form)->isVisible() && !Text2(*m_form)->isVisible()
            && !Command1(*m_form)->isVisible());
    QVERIFY(item(*m_form, "StartTest")->isVisible());
    QCOMPARE(m_state->RunPos, qint16(0));
    QCOMPARE(m_state->Score, qint16(0));

    // The answer typed into the stopped question is not offered again.
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q1"));
    QCOMPARE(Text2(*m_form)->text(), QString());
    clickMenuBar(*m_form, item(*m_form, "HaltTest"));
    QCOMPARE(boxes.summaries().size(), 2);
}

void RunControlTest::stopDuringPause()
{
    // Stop Test during the pause waits for the marking step: the mark counts,
    // the step finishes, and then the run ends instead of going on.
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));

    BoxAnswerer boxes;
    PauseWatcher pauses(*m_form);
    bool stillPausingAfterStop = false;
    pauses.onPause = [&](int) {
        clickMenuBar(*m_form, item(*m_form, "HaltTest"));
        stillPausingAfterStop = runView(*m_form)->isPausing() && boxes.boxes.isEmpty();
    };
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, QStringLiteral("a"));

    QVERIFY(stillPausingAfterStop);
    QCOMPARE(pauses.colours, QList<QColor> { Feedback::Right });
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 1 marks out of a possible 2 marks! thats 50%!" });
    QVERIFY(item(*m_form, "StartTest")->isVisible() && !item(*m_form, "HaltTest")->isVisible());
    QVERIFY(!Label1(*m_form)->isVisible() && !Text2(*m_form)->isVisible());
    QCOMPARE(Text2(*m_form)->text(), QString());
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);
}

void RunControlTest::secondOkDuringPause()
{
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));

    BoxAnswerer boxes;
    PauseWatcher pauses(*m_form);
    pauses.onPause = [&](int) {
        // OK again by mouse and by Enter, and more typing into the box.
        QTest::mouseClick(Command1(*m_form), Qt::LeftButton);
        QTest::keyClick(Text2(*m_form), Qt::Key_Return);
        QTest::keyClicks(Text2(*m_form), QStringLiteral("xyz"));
        Command1(*m_form)->click();
    };
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, QStringLiteral("a"));

    // One mark, one pause, and the second question is up.
    QCOMPARE(pauses.colours.size(), 1);
    QCOMPARE(m_state->Score, qint16(1));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    QCOMPARE(m_state->RunPos, qint16(7));
    QCOMPARE(Text2(*m_form)->text(), QString());
    QVERIFY(boxes.boxes.isEmpty());

    pauses.onPause = nullptr;
    answer(*m_form, QStringLiteral("b"));
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 2 marks out of a possible 2 marks! thats 100%!" });
}

void RunControlTest::sameTestTwice()
{
    quickPause(*m_form); // the pause is not looked at here
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));
    m_state->Items[m_state->LastItem + 1] = QStringLiteral("[AQ]"); // left over beyond the test

    BoxAnswerer boxes;
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(m_state->RunPos, qint16(0));
        QCOMPARE(m_state->Score, qint16(0));
        clickMenuBar(*m_form, item(*m_form, "StartTest"));
        QCOMPARE(m_state->Items[8], QStringLiteral("|"));
        QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q1"));
        answer(*m_form, QStringLiteral("a"));
        QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
        answer(*m_form, QStringLiteral("wrong"));
    }
    QCOMPARE(
        boxes.summaries(),
        QStringList(2, QStringLiteral("You got 1 marks out of a possible 2 marks! thats 50%!")));
    QCOMPARE(m_state->LastItem, qint16(7));
}

void RunControlTest::lastRecordEndsWithoutScan()
{
    quickPause(*m_form); // the pause is not looked at here
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    // A record planted past the end marker and over it: a scan after the
    // last record would put it up, the end check does not look.
    m_state->Items[5] = QStringLiteral("[AQ]");
    m_state->Items[6] = QStringLiteral("planted");
    m_state->Items[7] = QStringLiteral("p");
    answer(*m_form, QStringLiteral("a"));
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 1 marks out of a possible 1 marks! thats 100%!" });
    QVERIFY(!Label1(*m_form)->isVisible());
    QVERIFY(item(*m_form, "StartTest")->isVisible());
}

void RunControlTest::nothingPossible_data()
{
    QTest::addColumn<bool>("leftBehind");
    QTest::addRow("nothing in the list") << false;
    QTest::addRow("an earlier test's questions beyond LastItem") << true;
}

void RunControlTest::nothingPossible()
{
    quickPause(*m_form); // the pause is not looked at here
    // No questions at all: no percentage is made up. Questions that a longer
    // test left beyond LastItem are not part of this one and are not put up.
    QFETCH(bool, leftBehind);
    if (leftBehind) {
        for (int i = 5; i < 5 + 3 * 4; i += 3) {
            m_state->Items[i] = QStringLiteral("[AQ]");
            m_state->Items[i + 1] = QStringLiteral("old question");
            m_state->Items[i + 2] = QStringLiteral("old answer");
        }
    }
    BoxAnswerer boxes(m_state.get());
    PauseWatcher pauses(*m_form);
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QVERIFY(!Label1(*m_form)->isVisible());
    QVERIFY(pauses.colours.isEmpty());
    QCOMPARE(boxes.summaries(), QStringList { "You got 0 marks out of a possible 0 marks!" });
    QCOMPARE(boxes.boxes[0].title, QStringLiteral("MARKS!!"));
    QVERIFY(item(*m_form, "StartTest")->isVisible() && !item(*m_form, "HaltTest")->isVisible());
    QVERIFY(Toolbar1(*m_form)->isEnabled());
    QCOMPARE(m_state->RunPos, qint16(0));
    QCOMPARE(m_state->Score, qint16(0));
}

void RunControlTest::listFullToTheLastSlot_data()
{
    // LastItem 5000 leaves no slot for the end marker.
    QTest::addColumn<int>("marker");
    QTest::addRow("last record ends at LastItem") << 4998;
    QTest::addRow("an empty slot after the last record") << 4997;
}

void RunControlTest::listFullToTheLastSlot()
{
    quickPause(*m_form); // the pause is not looked at here
    QFETCH(int, marker);
    m_state->Items[2] = QStringLiteral("[AQ]");
    m_state->Items[3] = QStringLiteral("Q1");
    m_state->Items[4] = QStringLiteral("a");
    m_state->Items[marker] = QStringLiteral("[AQ]");
    m_state->Items[marker + 1] = QStringLiteral("Q2");
    m_state->Items[marker + 2] = QStringLiteral("b");
    m_state->LastItem = 5000;
    m_state->Possible = 2;

    BoxAnswerer boxes;
    for (int run = 0; run < 2; ++run) {
        clickMenuBar(*m_form, item(*m_form, "StartTest"));
        QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q1"));
        answer(*m_form, QStringLiteral("a"));
        QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
        answer(*m_form, QStringLiteral("b"));
        QCOMPARE(boxes.summaries().size(), run + 1);
        QCOMPARE(boxes.summaries().last(),
                 QStringLiteral("You got 2 marks out of a possible 2 marks! thats 100%!"));
        QVERIFY(item(*m_form, "StartTest")->isVisible());
        QCOMPARE(m_state->RunPos, qint16(0));
    }
    // Nothing was written anywhere for the marker that had no room.
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        QVERIFY(m_state->Items[i] != QStringLiteral("|"));
    QCOMPARE(m_state->LastItem, qint16(5000));
}

void RunControlTest::scoreAtItsLimit()
{
    quickPause(*m_form); // the pause is not looked at here
    // A loaded test can bring a score along; a mark past the 16-bit range
    // ends the run with the summary rather than wrapping or crashing.
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));
    m_state->Score = 32767;
    m_state->Possible = 32767;
    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    answer(*m_form, QStringLiteral("a"));
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 32767 marks out of a possible 32767 marks! thats 100%!" });
    QVERIFY(item(*m_form, "StartTest")->isVisible());
    QVERIFY(!Text2(*m_form)->isVisible());
    QCOMPARE(m_state->Score, qint16(0));
}

void RunControlTest::pauseWaitsOneTick()
{
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));
    BoxAnswerer boxes;
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QTest::keyClicks(Text2(*m_form), QStringLiteral("a"));
    QCoreApplication::processEvents();

    // Count the answer box's paints in green, and how often the event loop
    // wakes and goes to sleep: a pause that polls would wake thousands of
    // times.
    int greenPaints = 0;
    struct PaintCounter : QObject
    {
        int *count;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint
                && Feedback::background(static_cast<QWidget *>(watched)) == Feedback::Right)
                ++*count;
            return false;
        }
    } counter;
    counter.count = &greenPaints;
    Text2(*m_form)->installEventFilter(&counter);
    int sleeps = 0, wakes = 0;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    auto toSleep
        = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [&] { ++sleeps; });
    auto woken = connect(dispatcher, &QAbstractEventDispatcher::awake, this, [&] { ++wakes; });

    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(Text2(*m_form), Qt::Key_Return);
    // OK returns at once, with the verdict up and the tick to come: the
    // pause runs in the window's own event loop, not in one nested here.
    QVERIFY(runView(*m_form)->isPausing());
    QVERIFY(Timer1(*m_form)->isActive());
    QVERIFY(Timer1(*m_form)->isSingleShot());
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q1"));
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::Right);

    // Wait in a plain event loop, as the program's own: it should sleep
    // until the tick. (Queued after the window's own step at the tick.)
    QEventLoop untilTick;
    connect(Timer1(*m_form), &QTimer::timeout, &untilTick, &QEventLoop::quit, Qt::QueuedConnection);
    untilTick.exec();
    const qint64 waited = clock.nsecsElapsed();
    QVERIFY(!runView(*m_form)->isPausing());
    disconnect(toSleep);
    disconnect(woken);
    Text2(*m_form)->removeEventFilter(&counter);

    QVERIFY2(waited >= 500'000'000, qPrintable(QString::number(waited)));
    QVERIFY(!Timer1(*m_form)->isActive());
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("Q2"));
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);
    QVERIFY(greenPaints >= 1); // the green was painted during the pause
    QVERIFY(sleeps >= 1);
    QVERIFY2(wakes < 200, qPrintable(QString::number(wakes)));

    clickMenuBar(*m_form, item(*m_form, "HaltTest"));
    QCOMPARE(boxes.summaries().size(), 1);
}

namespace {
// A marker that gives this desk's verdict 300 ms after it is asked, as one
// on another computer might; it notes when each verdict went back.
class LateMarker : public AnswerMarker
{
public:
    QElapsedTimer *clock = nullptr;
    QList<qint64> givenAt; // ms on the clock

    void mark(const MarkRequest &request, Done done) override
    {
        QTimer::singleShot(300, Qt::PreciseTimer, qApp, [this, request, done] {
            givenAt << clock->elapsed();
            done(LocalMarker::verdict(request));
        });
    }
};
} // namespace

// The pause starts once the verdict is known, however late it comes; until
// then the answer is held (a second OK marks nothing), and Stop Test waits
// for the verdict and its pause, the mark counting.
void RunControlTest::verdictComesLate()
{
    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a"));
    addDirect(*m_state, QStringLiteral("Q2"), QStringLiteral("b"));
    addDirect(*m_state, QStringLiteral("Q3"), QStringLiteral("c"));
    QElapsedTimer clock;
    LateMarker marker;
    marker.clock = &clock;
    RunView *view = runView(*m_form);
    view->setMarker(&marker);
    BoxAnswerer boxes(m_state.get());
    clickMenuBar(*m_form, item(*m_form, "StartTest"));

    // When the verdict's green first shows, and when the next question is up.
    qint64 greenAt = -1, nextAt = -1;
    QTimer look;
    look.setInterval(1);
    connect(&look, &QTimer::timeout, this, [&] {
        if (greenAt < 0 && Feedback::background(Text2(*m_form)) == Feedback::Right)
            greenAt = clock.elapsed();
        if (nextAt < 0 && Label1(*m_form)->text() == u"Q2")
            nextAt = clock.elapsed();
    });
    look.start();
    QTest::keyClicks(Text2(*m_form), QStringLiteral("a"));
    clock.start();
    QTest::keyClick(Text2(*m_form), Qt::Key_Return);
    QVERIFY(view->awaitingVerdict());
    QVERIFY(!view->isPausing());
    QVERIFY(!Timer1(*m_form)->isActive());
    // Held meanwhile: typing and a second OK reach nothing.
    QTest::keyClicks(Text2(*m_form), QStringLiteral("zz"));
    QTest::keyClick(Text2(*m_form), Qt::Key_Return);
    QTest::qWait(150);
    QCOMPARE(Text2(*m_form)->text(), QStringLiteral("a"));
    QCOMPARE(Feedback::background(Text2(*m_form)), Feedback::White);
    QCOMPARE(m_state->Score, qint16(0));

    QTRY_VERIFY_WITH_TIMEOUT(nextAt >= 0, 5000);
    QCOMPARE(marker.givenAt.size(), 1);
    QVERIFY2(marker.givenAt[0] >= 300, qPrintable(QString::number(marker.givenAt[0])));
    QVERIFY2(greenAt >= marker.givenAt[0], qPrintable(QString::number(greenAt)));
    // The whole half second from the verdict on, not from OK.
    QVERIFY2(nextAt - marker.givenAt[0] >= 500, qPrintable(QString::number(nextAt)));
    QCOMPARE(m_state->Score, qint16(1));

    // Stop Test while the second verdict is awaited: the run goes on to the
    // verdict and its pause, then ends, the mark counting.
    QTest::keyClicks(Text2(*m_form), QStringLiteral("b"));
    clock.restart();
    QTest::keyClick(Text2(*m_form), Qt::Key_Return);
    clickMenuBar(*m_form, item(*m_form, "HaltTest"));
    QVERIFY(view->awaitingVerdict());
    QCOMPARE(m_form->commandState(), CommandState::Running);
    QTRY_COMPARE_WITH_TIMEOUT(boxes.summaries().size(), 1, 5000);
    QVERIFY(clock.elapsed() >= 800);
    QCOMPARE(boxes.boxes.constLast().scoreWhileUp, qint16(2));
    QCOMPARE(m_form->commandState(), CommandState::Editing);
    view->setMarker(nullptr);
}

QTEST_MAIN(RunControlTest)
#include "tst_runcontrol.moc"
