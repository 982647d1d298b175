// Asking a labelling question during a run and marking its labels.
#include "support/coretest.h"
#include "support/labellinghelpers.h"

#include "core/labelrecord.h"
#include "gui/widgets/feedback.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <optional>

#include <sys/stat.h>

using namespace CoreTest;
using namespace GuiTest;
using namespace LabellingTest;
using LabelRecord::Label;

namespace {

// Each label is worth one mark, so Possible grows by the number of labels: three labels add 3, and
// an empty list adds slots but no marks. The sum is an int and has to be narrowed back to 16 bits.
void appendRecord(Window &w, const QString &path, const QList<Label> &labels)
{
    for (const QString &slot : LabelRecord::recordSlots(path, labels))
        w.state.append(slot);
    w.state.Possible = qint16(w.state.Possible + labels.size());
}

// What the window showed when the marking pause began: the score, and the
// colours of the first `boxes` label boxes.
class PauseWatch
{
public:
    // The callback keeps the addresses of this object and of the window, so a watch has to stay
    // where it was made and the window has to outlive it. Make it before pressing OK, or the pause
    // starts unseen.
    PauseWatch(Window &w, int boxes) : m_pauses(*w.form)
    {
        m_pauses.onPause = [this, &w, boxes](int pause) {
            if (pause > 0)
                return;
            score = w.state.Score;
            for (int i = 0; i < boxes; ++i)
                colours << Feedback::background(Text1(*w.form, i));
        };
    }

    // Colours are appended and never cleared, so comparing with a list of exactly `boxes` entries
    // also shows that only one pause was recorded.
    QList<QColor> colours;
    // The start value is one no expected score has, so a pause that never came can't pass for a
    // score of 0.
    qint16 score = -1;

private:
    // Declared last and therefore destroyed first: the callback writes to the two members above.
    PauseWatcher m_pauses;
};

// Goes through all twelve boxes and lines, not just those the question used. A failing QCOMPARE or
// QVERIFY returns from this helper only: the test is marked as failed, but its caller carries on
// with the next statement.
void checkNothingLeft(const Window &w)
{
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Feedback::background(Text1(*w.form, i)), Feedback::White);
        QVERIFY(Text1(*w.form, i)->text().isEmpty());
        QVERIFY(!Text1(*w.form, i)->isVisible());
        QVERIFY(!Line1(*w.form, i).Visible);
    }
    QVERIFY(!surface(*w.form)->hasPicture());
}

} // namespace

class LabelQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests and cleanupTestCase once after them. A slot
    // ending in _data isn't a test itself; it supplies the rows for the slot with the same name.
    void initTestCase();
    void cleanupTestCase();

    void threeLabelQuestion();
    void markingLeavesNothing();
    void typedAgainstStored_data();
    void typedAgainstStored();
    void storedPlaces_data();
    void storedPlaces();
    void questionWithoutLabels();
    void recordsThatEndTheRun_data();
    void recordsThatEndTheRun();
    void scoreLimitPutsBoxesBack();

private:
    // Optional, so that the directory exists from initTestCase to cleanupTestCase rather than for
    // the whole life of the test object.
    std::optional<TemporaryCurrentDir> m_dir;
};

void LabelQuestionTest::initTestCase()
{
    // Has to come before any file is made, since the pictures are written, and later named in the
    // records, by relative paths.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(treePicture().save(QStringLiteral("tree.bmp"), "BMP"));
    QFile notPicture(QStringLiteral("notes.bmp"));
    QVERIFY(notPicture.open(QIODevice::WriteOnly));
    // This file exists and has a picture's suffix but no picture in it, so it fails at decoding,
    // whereas gone.bmp in the rows below fails at opening.
    notPicture.write("not a picture");
    // What a careless or hostile path may name: neither may hold the run.
    QCOMPARE(::mkfifo("fifo.bmp", 0600), 0);
    // Opening a FIFO for reading blocks until a writer comes, and /dev/zero never reaches an end,
    // so a loader that simply opened and read either one would not return.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("zero.bmp")));
}

void LabelQuestionTest::cleanupTestCase()
{
    m_dir.reset();
}

void LabelQuestionTest::threeLabelQuestion()
{
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 160, 200 }, { 400, 220 }, QStringLiteral("Trunk"));
    w.placeLabel({ 160, 80 }, { 400, 100 }, QStringLiteral("leaves"));
    w.placeLabel({ 300, 232 }, { 60, 300 }, QStringLiteral("soil"));
    w.finishLabelling();
    QCOMPARE(w.state.Possible, qint16(3));
    const QStringList record = w.slotsFrom(2);
    // A record has three head slots (tag, picture path, label count) and then seven for each
    // label: 3 + 3 * 7 = 24.
    QCOMPARE(record.size(), 3 + 21);

    item(*w.form, "StartTest")->trigger();
    QCOMPARE(w.form->commandState(), CommandState::Running);
    // Showing the question moves the run position to the last slot of its record, here also the
    // last of the list.
    QCOMPARE(w.state.RunPos, w.state.LastItem);
    QCOMPARE(w.state.LabelsShown, qint16(3));
    QVERIFY(surface(*w.form)->hasPicture());
    QVERIFY(Command1(*w.form)->isVisible());
    QVERIFY(!Label1(*w.form)->isVisible());
    for (int i = 0; i < 3; ++i) {
        // Seven slots in the order top, left, text, X1, Y1, X2, Y2. For i = 1 they start at index
        // 3 + 7 = 10.
        const QStringList label = record.mid(3 + 7 * i, 7);
        QLineEdit *box = Text1(*w.form, i);
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), QRect(label[1].toInt(), label[0].toInt(), 113, 19)); // left, top
        QVERIFY(box->text().isEmpty());
        QCOMPARE(w.state.LabelAnswers[i], label[2]);
        const LineShape &line = Line1(*w.form, i);
        QVERIFY(line.Visible);
        QCOMPARE(QStringList({ QString::number(line.X1), QString::number(line.Y1),
                               QString::number(line.X2), QString::number(line.Y2) }),
                 label.mid(3));
    }
    for (int i = 3; i < 12; ++i) {
        QVERIFY(!Text1(*w.form, i)->isVisible());
        QVERIFY(!Line1(*w.form, i).Visible);
    }
    // Focus may only arrive once events have been processed, so this polls. The typing below goes
    // to whichever widget has the focus and depends on it.
    QTRY_COMPARE(w.form->focusWidget(), Text1(*w.form, 0));

    // Two right, one typed with capitals, and one wrong; Tab goes on to the
    // next box and Enter presses OK.
    QTest::keyClicks(w.form->focusWidget(), QStringLiteral("TRUNK"));
    // The box itself turns capitals into small letters while typing, before any marking.
    QCOMPARE(Text1(*w.form, 0)->text(), QStringLiteral("trunk"));
    QTest::keyClick(w.form->focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(w.form->focusWidget(), QStringLiteral("leaves"));
    QTest::keyClick(w.form->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.form->focusWidget(), Text1(*w.form, 2));
    QTest::keyClicks(w.form->focusWidget(), QStringLiteral("sand"));

    PauseWatch watch(w, 3);
    QSignalSpy ticks(Timer1(*w.form), &QTimer::timeout);
    QString summary;
    bool clearedBeforeSummary = false;
    // Set up before Enter is pressed: the summary is modal and holds the run until its button is
    // clicked, so nothing after that point in the test could answer it.
    whenModal([&](QWidget *modal) {
        // Read while the summary is still open; a check after the run couldn't tell whether the
        // boxes were cleared before it or after. Box 0 had text to lose, and box 2 the colour of a
        // wrong answer.
        clearedBeforeSummary = Text1(*w.form, 0)->text().isEmpty()
            && Feedback::background(Text1(*w.form, 2)) == Feedback::White;
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        summary = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::keyClick(w.form->focusWidget(), Qt::Key_Return);
    waitForPause(*w.form);

    QCOMPARE(ticks.size(), 1);
    // The marks are already counted when the pause begins. By the end of the run Score is back at
    // 0, so the 2 has to come from the watch.
    QCOMPARE(watch.score, qint16(2));
    QCOMPARE(watch.colours, (QList<QColor> { Feedback::Right, Feedback::Right, Feedback::Wrong }));
    // 2 / 3 * 100, shown with seven significant digits.
    QCOMPARE(summary,
             QStringLiteral("You got 2 marks out of a possible 3 marks! thats 66.66667%!"));
    QVERIFY(clearedBeforeSummary);
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    QCOMPARE(w.state.Score, qint16(0));
    checkNothingLeft(w);
}

// Because the run goes on after this question, an empty window here is the work of the marking
// step and not of the end of the run.
void LabelQuestionTest::markingLeavesNothing()
{
    Window w;
    appendRecord(w, QStringLiteral("tree.bmp"),
                 { { 50, 200, QStringLiteral("a"), 199, 59, 150, 100 },
                   { 90, 200, QStringLiteral("b"), 199, 99, 150, 140 },
                   { 130, 200, QStringLiteral("c"), 199, 139, 150, 180 } });
    // A direct question after it keeps the run going past the marking.
    w.state.append(QStringLiteral("[AQ]"));
    w.state.append(QStringLiteral("next?"));
    w.state.append(QStringLiteral("yes"));
    w.state.Possible = qint16(w.state.Possible + 1);

    // The direct question takes the last three slots. The labelling record fills slots 2 to 25 and
    // the direct question 26 to 28, so this gives 28 - 3 = 25.
    const qint16 labellingEnd = qint16(w.state.LastItem - 3);
    item(*w.form, "StartTest")->trigger();
    // The same answer in each box fits only the second label. The score of 1 below shows that a
    // box is compared with its own label, not with any label of the question.
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(Text1(*w.form, i), QStringLiteral("b"));
    QTest::mouseClick(Command1(*w.form), Qt::LeftButton);
    waitForPause(*w.form);

    QCOMPARE(w.state.Score, qint16(1));
    QCOMPARE(w.form->commandState(), CommandState::Running);
    QVERIFY(w.state.RunPos > labellingEnd); // on to the direct question
    checkNothingLeft(w);

    // The answer is arranged first, because a message box opened by the halt would keep trigger()
    // from returning.
    answerMessage(nullptr);
    item(*w.form, "HaltTest")->trigger();
    QCOMPARE(w.form->commandState(), CommandState::Editing);
}

// Capitals don't matter, but blanks do: nothing is trimmed from the typed text before it is
// compared.
void LabelQuestionTest::typedAgainstStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addRow("same text") << "leaf"
                               << "leaf" << true;
    QTest::addRow("typed with capitals") << "leaf"
                                         << "LeAF" << true;
    QTest::addRow("stored empty, left empty") << ""
                                              << "" << true;
    QTest::addRow("stored empty, blank typed") << ""
                                               << " " << false;
    QTest::addRow("blank before") << "leaf"
                                  << " leaf" << false;
    QTest::addRow("blank after") << "leaf"
                                 << "leaf " << false;
    QTest::addRow("left empty") << "leaf"
                                << "" << false;
    QTest::addRow("another word") << "leaf"
                                  << "leaves" << false;
}

void LabelQuestionTest::typedAgainstStored()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    Window w;
    appendRecord(w, QStringLiteral("tree.bmp"), { { 100, 200, stored, 199, 109, 150, 150 } });
    item(*w.form, "StartTest")->trigger();
    QTest::keyClicks(Text1(*w.form, 0), typed);

    PauseWatch watch(w, 1);
    QString summary;
    answerMessage(&summary);
    QTest::mouseClick(Command1(*w.form), Qt::LeftButton);
    waitForPause(*w.form);

    QCOMPARE(watch.colours, QList<QColor> { right ? Feedback::Right : Feedback::Wrong });
    // Only the first 15 characters are compared, enough to cover the number of marks; the
    // percentage after them is left to threeLabelQuestion.
    QCOMPARE(summary.left(QStringLiteral("You got 1 marks").size()),
             right ? QStringLiteral("You got 1 marks") : QStringLiteral("You got 0 marks"));
}

// Places are given as text because slots hold text. The record has top before left while QPoint
// takes x first, so "121", "87" becomes QPoint(87, 121).
void LabelQuestionTest::storedPlaces_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QPoint>("boxAt");
    QTest::addColumn<float>("lineX1");
    QTest::addRow("whole numbers") << "121"
                                   << "87"
                                   << "200" << QPoint(87, 121) << 200.0f;
    // Negative places are kept as they are, not moved to the window's edge.
    QTest::addRow("negative: partly off the window") << "-9"
                                                     << "-53"
                                                     << "-5" << QPoint(-53, -9) << -5.0f;
    // A half goes to the even neighbour: 120.5 down to 120, 87.5 up to 88, 10.5 down to 10.
    // Rounding halves up would give 121 and 11.
    QTest::addRow("halves to even") << "120.5"
                                    << "87.5"
                                    << "10.5" << QPoint(88, 120) << 10.0f;
    // Blanks are skipped even between digits, and reading stops at the first character that can't
    // belong to a number: " 1 21 px" gives 121. An exponent counts, so "2e2" is 200.
    QTest::addRow("blanks and trailing words") << " 1 21 px"
                                               << "\t87"
                                               << "2e2" << QPoint(87, 121) << 200.0f;
    QTest::addRow("no number reads as 0") << "top"
                                          << ""
                                          << "x" << QPoint(0, 0) << 0.0f;
}

void LabelQuestionTest::storedPlaces()
{
    QFETCH(QString, top);
    QFETCH(QString, left);
    QFETCH(QString, x1);
    QFETCH(QPoint, boxAt);
    QFETCH(float, lineX1);
    Window w;
    // Written out slot by slot instead of through appendRecord, since a Label takes its places as
    // numbers and couldn't carry text such as "2e2".
    const QStringList record { QStringLiteral("[L]"),
                               QStringLiteral("tree.bmp"),
                               QStringLiteral("1"),
                               top,
                               left,
                               QStringLiteral("leaf"),
                               x1,
                               QStringLiteral("130"),
                               QStringLiteral("300"),
                               QStringLiteral("300") };
    for (const QString &slot : record)
        w.state.append(slot);
    w.state.Possible = 1;
    item(*w.form, "StartTest")->trigger();

    QCOMPARE(Text1(*w.form, 0)->pos(), boxAt);
    QCOMPARE(Text1(*w.form, 0)->size(), QSize(113, 19));
    QCOMPARE(Line1(*w.form, 0).X1, lineX1);
    QCOMPARE(Line1(*w.form, 0).Y2, 300.0f);
    QCOMPARE(w.state.LabelAnswers[0], QStringLiteral("leaf"));

    answerMessage(nullptr);
    item(*w.form, "HaltTest")->trigger();
}

void LabelQuestionTest::questionWithoutLabels()
{
    Window w;
    appendRecord(w, QStringLiteral("tree.bmp"), {});
    w.state.append(QStringLiteral("[AQ]"));
    w.state.append(QStringLiteral("q"));
    w.state.append(QStringLiteral("a"));
    // The one mark belongs to the direct question; a record without labels added none.
    w.state.Possible = 1;

    item(*w.form, "StartTest")->trigger();
    // Asked with the picture and OK alone; the run goes on.
    QCOMPARE(w.form->commandState(), CommandState::Running);
    QCOMPARE(w.state.RunPos, qint16(4)); // on the count slot
    QVERIFY(surface(*w.form)->hasPicture());
    QVERIFY(Command1(*w.form)->isVisible());
    for (int i = 0; i < 12; ++i)
        QVERIFY(!Text1(*w.form, i)->isVisible());
    // With no box to type in, the focus goes to OK.
    QTRY_COMPARE(w.form->focusWidget(), Command1(*w.form));

    QSignalSpy ticks(Timer1(*w.form), &QTimer::timeout);
    QTest::keyClick(w.form.get(), Qt::Key_Return);
    waitForPause(*w.form);
    // The marking pause still takes place once, although there is nothing to mark.
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(w.state.Score, qint16(0)); // nothing to gain
    QVERIFY(!surface(*w.form)->hasPicture());
    QCOMPARE(w.form->commandState(), CommandState::Running);
    QVERIFY(w.state.RunPos > 4); // on to the direct question

    answerMessage(nullptr);
    item(*w.form, "HaltTest")->trigger();
}

// An empty message means that the run ends with the summary alone. Picture failures are announced
// first, in a box of their own.
void LabelQuestionTest::recordsThatEndTheRun_data()
{
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<QString>("message"); // said before the summary, if anything
    const QString noPicture(
        "The picture \"%1\" of a labelling question cannot be loaded.\n\nThe test ends here.");
    QTest::addRow("no such picture")
        << QStringList { "[L]", "gone.bmp", "1" } << 1 << 2 << noPicture.arg("gone.bmp");
    QTest::addRow("not a picture")
        << QStringList { "[L]", "notes.bmp", "1" } << 1 << 2 << noPicture.arg("notes.bmp");
    QTest::addRow("a FIFO") << QStringList { "[L]", "fifo.bmp", "1" } << 1 << 2
                            << noPicture.arg("fifo.bmp");
    QTest::addRow("a device") << QStringList { "[L]", "zero.bmp", "1" } << 1 << 2
                              << noPicture.arg("zero.bmp");
    // One label more than the twelve boxes. All thirteen are really in the list, so it is the
    // count that ends the run, not missing slots.
    QTest::addRow("thirteen labels")
        << QStringList { "[L]", "tree.bmp", "13" } << 13 << 2 << QString();
    // The count promises three labels but two follow. Head and labels fill slots 4980 to 4996, and
    // the third label would need 4997 to 5003, past the end of the list.
    QTest::addRow("cut short by the end of the list")
        << QStringList { "[L]", "tree.bmp", "3" } << 2 << 4980 << QString();
}

void LabelQuestionTest::recordsThatEndTheRun()
{
    QFETCH(QStringList, head);
    QFETCH(int, labels);
    QFETCH(int, firstSlot);
    QFETCH(QString, message);
    Window w;
    // Appending goes on from LastItem, so the record's tag lands on firstSlot: 4979 here puts it
    // on slot 4980.
    w.state.LastItem = qint16(firstSlot - 1);
    for (const QString &slot : head)
        w.state.append(slot);
    for (int i = 0; i < labels; ++i) {
        for (const char *slot : { "40", "300", "x", "299", "49", "100", "100" })
            w.state.append(QString::fromLatin1(slot));
    }
    w.state.Possible = qint16(labels);

    QStringList said; // every box's text, the summary last
    bool questionTakenDown = false;
    // A named std::function, because the handler passes itself on to wait for the next box. It
    // must stay alive until the last box is answered.
    std::function<void(QWidget *)> answerBox = [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        said << box->text();
        if (box->objectName() == u"summary") {
            // Taken while the summary is open, to show that the question is gone before the
            // summary appears and not just after it is closed.
            questionTakenDown = !Command1(*w.form)->isVisible() && !Text1(*w.form, 0)->isVisible()
                && !Line1(*w.form, 0).Visible && !surface(*w.form)->hasPicture();
        } else {
            // The next wait is set up before the click below closes this box, so that the summary
            // can't open without a handler.
            whenModal(answerBox, box); // the summary comes next
        }
        box->button(QMessageBox::Ok)->click();
    };
    whenModal(answerBox);
    item(*w.form, "StartTest")->trigger();

    QCOMPARE(said.size(), message.isEmpty() ? 1 : 2);
    if (!message.isEmpty())
        QCOMPARE(said.first(), message);
    QVERIFY(said.last().startsWith(QStringLiteral("You got 0 marks out of a possible")));
    QVERIFY(questionTakenDown);
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    QCOMPARE(w.state.RunPos, qint16(0));
}

// A mark past the score's 16-bit range ends the run with the summary; the
// marking step still puts back every box it coloured, so that neither the
// next run nor the next label placing shows its colours or texts.
void LabelQuestionTest::scoreLimitPutsBoxesBack()
{
    Window w;
    appendRecord(w, QStringLiteral("tree.bmp"),
                 { { 50, 200, QStringLiteral("a"), 199, 59, 150, 100 },
                   { 90, 200, QStringLiteral("b"), 199, 99, 150, 140 } });
    // The largest qint16: the right answer in the first box would make it 32768.
    w.state.Score = 32767; // as a loaded test can bring it along

    QStringList summaries;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        summaries << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    item(*w.form, "StartTest")->trigger();
    QTest::keyClicks(Text1(*w.form, 0), QStringLiteral("a"));
    // The second box gets text as well, so there is something to put back beyond the box whose
    // mark goes over the limit.
    QTest::keyClicks(Text1(*w.form, 1), QStringLiteral("wrong"));
    QTest::mouseClick(Command1(*w.form), Qt::LeftButton);
    waitForPause(*w.form);
    QCOMPARE(summaries.size(), 1);
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    checkNothingLeft(w);

    // The next run shows the boxes empty and white.
    item(*w.form, "StartTest")->trigger();
    QCOMPARE(w.form->commandState(), CommandState::Running);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(Text1(*w.form, i)->isVisible());
        QVERIFY(Text1(*w.form, i)->text().isEmpty());
        QCOMPARE(Feedback::background(Text1(*w.form, i)), Feedback::White);
    }
    answerMessage(nullptr);
    item(*w.form, "HaltTest")->trigger();
}

// Supplies main() with an application object. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LabelQuestionTest)
#include "tst_labelquestion.moc"
