// Making a labelling question: the Label dialog, pinning labels onto the
// picture with the mouse, and Finished Labelling.
#include "support/coretest.h"
#include "support/labellinghelpers.h"

#include "core/textnum.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <QToolBar>
#include <optional>

using namespace CoreTest;
using namespace GuiTest;
using namespace LabellingTest;

// Colours compared with room for JPEG's losses.
static bool near(QRgb a, QRgb b)
{
    // Each channel may differ by 12 either way, so an expected red of 120 accepts 108 to 132.
    // Alpha is not compared.
    return qAbs(qRed(a) - qRed(b)) <= 12 && qAbs(qGreen(a) - qGreen(b)) <= 12
        && qAbs(qBlue(a) - qBlue(b)) <= 12;
}

// Drives the making of a labelling question from the path dialog to the stored record. A label
// takes two clicks: the first sets the anchor and moves placeStep() from 1 to 2, then the box
// follows the pointer, and the second click fixes it and goes back to step 1. Finished Labelling
// writes three head slots (tag, path, number of labels) and seven slots for each fixed label. The
// tests check that the widgets, the placer and the state agree at each stage, also when the
// picture or the list refuses. The picture files are made once and shared.
class LabelPlacingTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, not before each test; the tests get their separate state from
    // a local Window instead.
    void initTestCase();
    void cleanupTestCase();

    void dialogAsDesigned();
    void pictureFormats_data();
    void pictureFormats();
    void emptyPathMakesQuestionWithoutPicture();
    void unloadablePath_data();
    void unloadablePath();
    void pointerMoves_data();
    void pointerMoves();
    void dragExample_data();
    void dragExample();
    void clickOutsideLabellingChangesNothing();
    void fixingClickWithoutMove();
    void record_data();
    void record();
    void thirteenthClickOnlyBeeps();
    void finishWhileDragging();
    void recordThatDoesNotFit();
    void fullListRefusedEarly();

private:
    // Optional so that the directory is entered in initTestCase() and left in cleanupTestCase(),
    // not when the test object is made and destroyed.
    std::optional<TemporaryCurrentDir> m_dir;
};

void LabelPlacingTest::initTestCase()
{
    // Has to come first: the pictures below are written, and later opened, under relative names.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    const QImage tree = treePicture();
    QVERIFY(tree.save(QStringLiteral("tree.bmp"), "BMP"));
    QVERIFY(tree.save(QStringLiteral("tree.png"), "PNG"));
    QVERIFY(tree.save(QStringLiteral("tree.jpg"), "JPEG"));
    // Qt's own image plugins read GIF but do not write it, so the bytes are made by a helper.
    QFile gif(QStringLiteral("tree.gif"));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    gif.write(gifBytes(tree));
    gif.close();
    // Named like a picture but holding text, so that loading fails on the content and not on a
    // missing file.
    QFile notPicture(QStringLiteral("notes.bmp"));
    QVERIFY(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("these are notes, not a picture\n");
}

void LabelPlacingTest::cleanupTestCase()
{
    m_dir.reset();
}

void LabelPlacingTest::dialogAsDesigned()
{
    Window w;
    LabelDialog *dialog = w.form->form5();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Label"));
    QCOMPARE(dialog->Label1->text(),
             QStringLiteral("Please enter the full path and name of the drawing:(BMPs ONLY!!)"));
    QCOMPARE(dialog->geometry(), QRect(103, 158, 446, 91));
    QCOMPARE(dialog->Label1->geometry(), QRect(8, 8, 433, 17));
    QCOMPARE(dialog->Text1->geometry(), QRect(8, 32, 433, 19));
    QCOMPARE(dialog->Command2->geometry(), QRect(8, 56, 81, 33));
    QCOMPARE(dialog->Command1->geometry(), QRect(360, 56, 81, 33));
    QCOMPARE(dialog->Command2->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->Command1->text(), QStringLiteral("Draw"));
    QVERIFY(dialog->Command2->isDefault());
    QVERIFY(!(dialog->windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));

    // Escape leaves the dialog up; Enter in the path box presses OK; the
    // dialog opens with the focus in the path box and keeps the last path.
    bool escapeIgnored = false;
    bool focusInPathBox = false;
    // Set before the action is triggered, because trigger() returns only after the dialog has
    // hidden. A failed QVERIFY in here leaves just the handler; the flags start as false, so the
    // checks after trigger() then fail too.
    whenModal([&](QWidget *modal) {
        auto *shown = qobject_cast<LabelDialog *>(modal);
        QVERIFY(shown);
        focusInPathBox = shown->focusWidget() == shown->Text1;
        QTest::keyClick(shown->Text1, Qt::Key_Escape);
        // Read straight after Escape, before Enter closes the dialog for a different reason.
        escapeIgnored = shown->isVisible();
        QTest::keyClicks(shown->Text1, QStringLiteral("tree.bmp"));
        QTest::keyClick(shown->Text1, Qt::Key_Return);
    });
    item(*w.form, "Labelling")->trigger();
    QVERIFY(focusInPathBox);
    QVERIFY(escapeIgnored);
    QVERIFY(!dialog->isVisible());
    QVERIFY(placer(*w.form)->placing());
    // Labelling has to be ended before the dialog is opened for the second time.
    w.finishLabelling();

    QString pathShown;
    whenModal([&](QWidget *modal) {
        auto *shown = qobject_cast<LabelDialog *>(modal);
        QVERIFY(shown);
        // Noted before OK is pressed, while the box still holds what the dialog opened with.
        pathShown = shown->Text1->text();
        QTest::mouseClick(shown->Command2, Qt::LeftButton);
    });
    item(*w.form, "Labelling")->trigger();
    QCOMPARE(pathShown, QStringLiteral("tree.bmp"));
}

void LabelPlacingTest::pictureFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("BMP") << QStringLiteral("tree.bmp");
    QTest::addRow("PNG") << QStringLiteral("tree.png");
    QTest::addRow("JPEG") << QStringLiteral("tree.jpg");
    QTest::addRow("GIF") << QStringLiteral("tree.gif");
}

void LabelPlacingTest::pictureFormats()
{
    QFETCH(QString, path);
    Window w;
    w.startLabelling(path);

    // While labelling, the menus for files, new questions and starting a test give way to Finished
    // Labelling, but the toolbar stays enabled.
    QCOMPARE(w.form->commandState(), CommandState::Labelling);
    QVERIFY(item(*w.form, "LabelDone")->isVisible());
    QVERIFY(!item(*w.form, "filemenu")->isVisible());
    QVERIFY(!item(*w.form, "Newquestonmenu")->isVisible());
    QVERIFY(!item(*w.form, "StartTest")->isVisible());
    QVERIFY(Toolbar1(*w.form)->isEnabled());
    QVERIFY(placer(*w.form)->placing());
    QCOMPARE(placer(*w.form)->picturePath(), path);
    QVERIFY(!w.form->form5()->isVisible());

    // Drawn at its own size from the surface's origin (under the toolbar).
    const QImage shown = w.surface()->grab().toImage();
    QCOMPARE(w.surface()->picture().size(), QSize(320, 240));
    QVERIFY(near(shown.pixel(160, 200), qRgb(120, 70, 20))); // the trunk
    QVERIFY(near(shown.pixel(160, 230), qRgb(90, 60, 30))); // the ground
    // The picture is 320 wide, so x = 400 lies outside it and must not show the ground colour.
    // This would catch a picture stretched to the window.
    QVERIFY(!near(shown.pixel(400, 230), qRgb(90, 60, 30))); // beyond it
}

void LabelPlacingTest::emptyPathMakesQuestionWithoutPicture()
{
    Window w;
    w.startLabelling(QString());
    QVERIFY(placer(*w.form)->placing());
    QVERIFY(!surface(*w.form)->hasPicture());
    w.placeLabel({ 300, 300 }, { 450, 320 }, QStringLiteral("x"));
    w.finishLabelling();
    // The path slot is kept though it is empty, so the number of labels is still the third slot of
    // the record.
    QCOMPARE(w.slotsFrom(2).mid(0, 3),
             (QStringList { QStringLiteral("[L]"), QString(), QStringLiteral("1") }));
}

void LabelPlacingTest::unloadablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addRow("no such file") << QStringLiteral("no/such/drawing.bmp");
    QTest::addRow("not a picture") << QStringLiteral("notes.bmp");
    QTest::addRow("a directory") << QStringLiteral(".");
}

void LabelPlacingTest::unloadablePath()
{
    QFETCH(QString, path);
    Window w;
    // A question already in the list gives LastItem 1 + 3 = 4 and Possible 1, so a refused picture
    // that reset or added to either would show.
    w.state.append(QStringLiteral("[AQ]"));
    w.state.append(QStringLiteral("q"));
    w.state.append(QStringLiteral("a"));
    w.state.Possible = 1;

    QString message;
    // The answer to the message is arranged first, since the message comes up while
    // startLabelling() is still running.
    answerMessage(&message, w.form->form5());
    w.startLabelling(path);

    // The message shows the path with the platform's separators, so the expected text is converted
    // in the same way.
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("could not be loaded")));
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    QVERIFY(item(*w.form, "filemenu")->isVisible());
    QVERIFY(item(*w.form, "StartTest")->isVisible());
    QVERIFY(!item(*w.form, "LabelDone")->isVisible());
    QVERIFY(!placer(*w.form)->placing());
    QCOMPARE(placer(*w.form)->picturePath(), QString());
    QCOMPARE(w.state.LastItem, qint16(4));
    QCOMPARE(w.state.Possible, qint16(1));
    QVERIFY(!w.form->form5()->isVisible());
    QCOMPARE(w.form->form5()->Text1->text(), path); // kept for correcting

    // Clicks on the window place nothing afterwards.
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 300, 300 });
    QCOMPARE(w.state.Possible, qint16(1));
    QVERIFY(!Line1(*w.form, 0).Visible);
}

void LabelPlacingTest::pointerMoves_data()
{
    QTest::addColumn<bool>("labelling");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<int>("mouseX");
    QTest::addColumn<int>("mouseY");
    QTest::addRow("editing") << false << false << QPointF(200.4, 150.6) << 200 << 151;
    // The two rows with halves together fix the rounding: 200.5 gives 200, which rounding up would
    // make 201, and 201.5 gives 202, which cutting off would make 201.
    QTest::addRow("halves to even, down") << true << false << QPointF(200.5, 150.5) << 200 << 150;
    QTest::addRow("halves to even, up") << true << false << QPointF(201.5, 151.5) << 202 << 152;
    // During a drag y is rounded and lies 20 higher: 150.5 becomes 150 and then 130. In the next
    // row 151.5 becomes 152 and then 132. x is not shifted.
    QTest::addRow("dragging: 20 up") << true << true << QPointF(201.5, 150.5) << 202 << 130;
    QTest::addRow("dragging: 20 up, odd half")
        << true << true << QPointF(200.0, 151.5) << 200 << 132;
}

void LabelPlacingTest::pointerMoves()
{
    QFETCH(bool, labelling);
    QFETCH(bool, dragging);
    QFETCH(QPointF, pointer);
    QFETCH(int, mouseX);
    QFETCH(int, mouseY);
    Window w;
    if (labelling)
        w.startLabelling(QStringLiteral("tree.bmp"));
    if (dragging) {
        // A drag exists only after an anchoring click, so one is made here; step 2 confirms that
        // the label now follows the pointer.
        QTest::mouseMove(w.surface(), { 100, 300 });
        QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 100, 300 });
        QCOMPARE(placer(*w.form)->placeStep(), qint16(2));
    }
    // QTest::mouseMove() takes whole pixels only, so the fractional positions go through the
    // window helper.
    w.move(pointer);
    QCOMPARE(placer(*w.form)->mouseX(), qint16(mouseX));
    QCOMPARE(placer(*w.form)->mouseY(), qint16(mouseY));
}

void LabelPlacingTest::dragExample_data()
{
    QTest::addColumn<int>("anchorX");
    QTest::addColumn<int>("boxLeft");
    // The pointer is at x = 200 and the box is 113 wide. With the anchor to the right, the box
    // ends at the pointer: 200 - 113 = 87. Otherwise, also when the anchor is straight below, it
    // starts one pixel past the pointer, at 201. The box thus lies on the side away from the
    // anchor.
    QTest::addRow("anchor right of the pointer") << 300 << 87;
    QTest::addRow("anchor left of the pointer") << 100 << 201;
    QTest::addRow("anchor straight below") << 200 << 201;
}

void LabelPlacingTest::dragExample()
{
    QFETCH(int, anchorX);
    QFETCH(int, boxLeft);
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    QCOMPARE(w.state.Possible, qint16(0));

    const QPoint anchor(anchorX, 300);
    QTest::mouseMove(w.surface(), anchor);
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, anchor);
    QCOMPARE(placer(*w.form)->placeStep(), qint16(2));
    QCOMPARE(w.state.Possible, qint16(1)); // at once, before the label is fixed
    QVERIFY(Text1(*w.form, 0)->isVisible());
    QVERIFY(Line1(*w.form, 0).Visible);
    // X2 and Y2 are the anchor and stay put; X1 and Y1 are the end that follows the pointer.
    QCOMPARE(Line1(*w.form, 0).X2, float(anchorX));
    QCOMPARE(Line1(*w.form, 0).Y2, 300.0f);

    // Dragged with the button held down, as a teacher may do.
    w.move(QPointF(200, 150), Qt::LeftButton);
    QCOMPARE(Line1(*w.form, 0).X1, 200.0f);
    QCOMPARE(Line1(*w.form, 0).Y1, 130.0f);
    // The line ends at y = 150 - 20 = 130, and the box, 19 high, is centred on that: 130 - 9 =
    // 121.
    QCOMPARE(Text1(*w.form, 0)->geometry(), QRect(boxLeft, 121, 113, 19));
    QVERIFY(Text1(*w.form, 0)->geometry().bottom() < 150); // wholly above the pointer

    // The line is drawn over the picture: its middle is black.
    const QImage shown = w.surface()->grab().toImage();
    // For the anchor at 300 the middle is (250, 215), still within the picture's height of 240.
    // The point 40 pixels to the right is off the line, which shows that the black comes from the
    // line and not from the picture.
    const QPoint middle((200 + anchorX) / 2, (130 + 300) / 2);
    QCOMPARE(QColor(shown.pixel(middle)), QColor(Qt::black));
    QVERIFY(QColor(shown.pixel(middle + QPoint(40, 0))) != QColor(Qt::black));

    // The fixing click lands on the window, not on the box.
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 200, 150 });
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));
    QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(1));
    QCOMPARE(w.state.Possible, qint16(1));
    // Waits with events running, so a focus change that arrives after the click is accepted as
    // well.
    QTRY_COMPARE(w.form->focusWidget(), Text1(*w.form, 0));

    // A fixed label no longer follows the pointer.
    QTest::mouseMove(w.surface(), { 500, 400 });
    QCOMPARE(Text1(*w.form, 0)->geometry(), QRect(boxLeft, 121, 113, 19));
    QCOMPARE(Line1(*w.form, 0).X1, 200.0f);

    // Typed with capitals, it shows in small letters with the caret after it.
    QTest::keyClicks(w.form->focusWidget(), QStringLiteral("Trunk"));
    QCOMPARE(Text1(*w.form, 0)->text(), QStringLiteral("trunk"));
    QCOMPARE(Text1(*w.form, 0)->cursorPosition(), 5);
}

void LabelPlacingTest::clickOutsideLabellingChangesNothing()
{
    Window w;
    QTest::mouseMove(w.surface(), { 250, 260 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 250, 260 });
    // The pointer is tracked in the editing state too; only the placing of labels depends on
    // labelling having been started.
    QCOMPARE(placer(*w.form)->mouseX(), qint16(250));
    QCOMPARE(placer(*w.form)->mouseY(), qint16(260));
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));
    QCOMPARE(w.state.Possible, qint16(0));
    QVERIFY(!Line1(*w.form, 0).Visible);
    QVERIFY(!Text1(*w.form, 0)->isVisible());
}

void LabelPlacingTest::fixingClickWithoutMove()
{
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    // Where the box stands before any drag. Only a pointer move shifts it, so two clicks on the
    // same spot must leave it here.
    const QRect designPlace(8, 32, 113, 19);
    QCOMPARE(Text1(*w.form, 0)->geometry(), designPlace);
    QTest::mouseMove(w.surface(), { 300, 300 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 300, 300 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 300, 300 });
    QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(1));
    QCOMPARE(Text1(*w.form, 0)->geometry(), designPlace);
    // The near end of the line keeps its starting place as well, and that place is not worked out
    // from the box or the click.
    QCOMPARE(Line1(*w.form, 0).X1, 104.0f);
    QCOMPARE(Line1(*w.form, 0).Y1, 352.0f);
    w.finishLabelling();
    // Slots 2 to 4 are the head, so the label starts at 5. Its seven slots are top, left, text,
    // X1, Y1, X2 and Y2; the text slot is stored even when empty.
    QCOMPARE(
        w.slotsFrom(5),
        (QStringList { QStringLiteral("32"), QStringLiteral("8"), QString(), QStringLiteral("104"),
                       QStringLiteral("352"), QStringLiteral("300"), QStringLiteral("300") }));
}

// Label i: anchor at (250, 60 + 30i), box dragged to the right of it.
static void placeColumn(const Window &w, int count)
{
    // The pointer ends 20 below the anchor, which the drag's shift cancels, so each line is level.
    // Boxes are 19 high and 30 apart and do not overlap. A failed QCOMPARE returns from this
    // helper only.
    for (int i = 0; i < count; ++i) {
        w.placeLabel({ 250, 60 + 30 * i }, { 400, 80 + 30 * i }, QStringLiteral("Part %1").arg(i));
        QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(i + 1));
        QCOMPARE(w.state.Possible, qint16(i + 1));
    }
}

void LabelPlacingTest::record_data()
{
    QTest::addColumn<int>("labels");
    // No label and twelve labels are the two ends of the range; a thirteenth is refused.
    QTest::addRow("no label") << 0;
    QTest::addRow("one label") << 1;
    QTest::addRow("twelve labels") << 12;
}

void LabelPlacingTest::record()
{
    QFETCH(int, labels);
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    placeColumn(w, labels);
    w.finishLabelling();

    QStringList expected { QStringLiteral("[L]"), QStringLiteral("tree.bmp"),
                           QString::number(labels) };
    for (int i = 0; i < labels; ++i) {
        // For label 2 this gives top 111, left 401, "part 2", then the line from (400, 120) to
        // (250, 120). The text was typed as "Part 2" and is stored in small letters.
        expected << QString::number(51 + 30 * i) << QStringLiteral("401")
                 << QStringLiteral("part %1").arg(i) << QStringLiteral("400")
                 << QString::number(60 + 30 * i) << QStringLiteral("250")
                 << QString::number(60 + 30 * i);
    }
    QCOMPARE(w.slotsFrom(2), expected);
    // Slot 1 comes before the record, so no labels end at slot 4 and twelve at 1 + 3 + 84 = 88.
    QCOMPARE(int(w.state.LastItem), 1 + 3 + 7 * labels);
    QCOMPARE(w.state.Possible, qint16(labels));

    // Back to editing with nothing of the question left on the window.
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    QVERIFY(!item(*w.form, "LabelDone")->isVisible());
    QVERIFY(!placer(*w.form)->placing());
    QVERIFY(!surface(*w.form)->hasPicture());
    // All twelve pairs are checked, not just the used ones, because leftover text or a visible
    // line would turn up in the next question.
    for (int i = 0; i < 12; ++i) {
        QVERIFY(!Text1(*w.form, i)->isVisible());
        QVERIFY(Text1(*w.form, i)->text().isEmpty());
        QVERIFY(!Line1(*w.form, i).Visible);
    }
    QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(0));
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));

    // The next labelling question starts again at label 0.
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 300, 300 }, { 450, 330 });
    QVERIFY(Text1(*w.form, 0)->isVisible());
    QVERIFY(!Text1(*w.form, 1)->isVisible());
    // The pointer at (450, 330) is right of the anchor, so left is 451 and top is 330 - 20 - 9 =
    // 301.
    QCOMPARE(Text1(*w.form, 0)->geometry().topLeft(), QPoint(451, 301));
}

void LabelPlacingTest::thirteenthClickOnlyBeeps()
{
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    placeColumn(w, 12);
    std::array<QRect, 12> boxes;
    for (int i = 0; i < 12; ++i)
        boxes[i] = Text1(*w.form, i)->geometry();

    QTest::mouseMove(w.surface(), { 600, 450 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 600, 450 });
    // Moved on after the click so that a drag started by mistake would shift a box or a line and
    // be seen below.
    QTest::mouseMove(w.surface(), { 650, 480 });
    QCOMPARE(w.state.Possible, qint16(12));
    QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(12));
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(Text1(*w.form, i)->geometry(), boxes[i]);
        QCOMPARE(Line1(*w.form, i).X2, 250.0f);
    }
    w.finishLabelling();
    // Three head slots and 12 * 7 label slots make 87.
    QCOMPARE(int(w.state.LastItem), 1 + 87);
    QCOMPARE(w.state.Items[w.state.LastItem], QStringLiteral("390")); // label 11's Y2
}

void LabelPlacingTest::finishWhileDragging()
{
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 250, 60 }, { 400, 80 }, QStringLiteral("crown"));
    // The second label is anchored, dragged and typed into but never fixed by another click, so it
    // already counts in Possible while it is not yet among the placed ones.
    QTest::mouseMove(w.surface(), { 250, 150 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 250, 150 });
    QTest::mouseMove(w.surface(), { 400, 170 });
    QTest::keyClicks(Text1(*w.form, 1), QStringLiteral("half done"));
    QCOMPARE(w.state.Possible, qint16(2));

    w.finishLabelling();
    // Only the fixed label is stored, so only its mark stays.
    QCOMPARE(w.state.Possible, qint16(1));
    QCOMPARE(
        w.slotsFrom(2).mid(0, 3),
        (QStringList { QStringLiteral("[L]"), QStringLiteral("tree.bmp"), QStringLiteral("1") }));
    // Three head slots and seven for the one fixed label make ten.
    QCOMPARE(int(w.state.LastItem), 1 + 10);
    QVERIFY(Text1(*w.form, 1)->text().isEmpty());
    QVERIFY(!Text1(*w.form, 1)->isVisible());
    QVERIFY(!Line1(*w.form, 1).Visible);
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));
}

void LabelPlacingTest::recordThatDoesNotFit()
{
    Window w;
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 250, 60 }, { 400, 80 }, QStringLiteral("crown"));
    // The list fills up behind the question's back: its ten slots no longer fit.
    w.state.LastItem = 4991;
    // The last slot is 5000 and the record needs ten: 4991 + 10 = 5001, one too many.
    w.state.Items[4991] = QStringLiteral("last");

    QString message;
    answerMessage(&message);
    w.finishLabelling();
    QVERIFY2(message.contains(QStringLiteral("no room")), qPrintable(message));
    QCOMPARE(w.state.LastItem, qint16(4991));
    // The refusal comes before anything is written, so the list does not end in half a record.
    QVERIFY(w.state.Items[4992].isEmpty());
    QCOMPARE(w.state.Possible, qint16(1));
    // Labelling goes on after the refusal, with picture, label and typed text kept, so finishing
    // can be tried again.
    QCOMPARE(w.form->commandState(), CommandState::Labelling);
    QVERIFY(placer(*w.form)->placing());
    QVERIFY(surface(*w.form)->hasPicture());
    QCOMPARE(placer(*w.form)->labelsPlaced(), qint16(1));
    QVERIFY(Text1(*w.form, 0)->isVisible());
    QCOMPARE(Text1(*w.form, 0)->text(), QStringLiteral("crown"));
    QVERIFY(Line1(*w.form, 0).Visible);

    // With room again, nothing placed has been lost.
    w.state.LastItem = 4990;
    w.finishLabelling();
    // 4990 + 10 = 5000 fits exactly. The record starts at 4991, which puts the number of labels in
    // 4993 and the first label's text in 4996.
    QCOMPARE(w.state.LastItem, qint16(5000));
    QCOMPARE(w.state.Items[4993], QStringLiteral("1"));
    QCOMPARE(w.state.Items[4996], QStringLiteral("crown"));
}

void LabelPlacingTest::fullListRefusedEarly()
{
    Window w;
    // Not even the three head slots fit: OK refuses to start labelling.
    w.state.LastItem = 4998;
    QString message;
    answerMessage(&message, w.form->form5());
    w.startLabelling(QStringLiteral("tree.bmp"));
    // Three head slots after 4998 would reach 5001, so the list is refused before any label is
    // placed.
    QVERIFY2(message.contains(QStringLiteral("full")), qPrintable(message));
    QCOMPARE(w.form->commandState(), CommandState::Editing);
    QVERIFY(!placer(*w.form)->placing());

    // Room for the head and one label only: the second anchoring click is
    // refused, so Finished Labelling can store the first label.
    w.state.LastItem = 4990;
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 250, 60 }, { 400, 80 }, QStringLiteral("crown"));
    // Emptied so that the text of the first refusal cannot pass for the second one.
    message.clear();
    answerMessage(&message);
    QTest::mouseMove(w.surface(), { 250, 150 });
    QTest::mouseClick(w.surface(), Qt::LeftButton, {}, { 250, 150 });
    QVERIFY2(message.contains(QStringLiteral("no room")), qPrintable(message));
    // The head and one label fill the list up to 5000, and a second label would need seven more
    // slots. The refused click must not add a mark or start a drag, or the count would no longer
    // match what can be stored.
    QCOMPARE(w.state.Possible, qint16(1));
    QCOMPARE(placer(*w.form)->placeStep(), qint16(1));
    QVERIFY(!Line1(*w.form, 1).Visible);
    w.finishLabelling();
    QCOMPARE(w.state.LastItem, qint16(5000));
    QCOMPARE(w.state.Items[4996], QStringLiteral("crown"));
}

// The tests use widgets, and with Qt Widgets in use this macro creates the QApplication they need
// before running them.
QTEST_MAIN(LabelPlacingTest)
#include "tst_labelplacing.moc"
