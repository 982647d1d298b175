// The drawing window opened by the Label dialog's Draw button.
#include "support/labellinghelpers.h"

#include "gui/dialogs/drawwindow.h"
#include "support/coretest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <optional>

using namespace CoreTest;
using namespace GuiTest;
using namespace LabellingTest;

namespace {

// A stroke with the left button held, as a hand draws it.
void stroke(QWidget *canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // Ten even steps from start to end: for a stroke from x 40 to 440, step 3 is at 40 + 400 * 0.3
    // = 160.
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = from + (to - from) * (step / 10.0);
        // During a drag no button changes, so button() is NoButton while buttons() still reports
        // the left one as held.
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // Delivered at once, so each step is handled before the next; sendEvent does not take
        // ownership, and the event can live on the stack.
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

} // namespace

// Draws, names and saves pictures through the drawing window, alone or from the Label dialog, and
// checks both the files and the paths handed back. Drawings are saved under a bare name in the
// current directory, so the whole run works in one temporary directory. The tests share it: files
// left by one are there for the next, which is why several compare the listing before and after.
class DrawWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void savedDrawingLandsInPathBox();
    void refusedNames_data();
    void refusedNames();
    void failedSave_data();
    void failedSave();
    void existingFileAsksFirst();

private:
    // Optional, so that the directory is entered in initTestCase() and left in cleanupTestCase()
    // rather than with the test object's own lifetime.
    std::optional<TemporaryCurrentDir> m_dir;
};

void DrawWindowTest::initTestCase()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void DrawWindowTest::cleanupTestCase()
{
    m_dir.reset();
}

void DrawWindowTest::savedDrawingLandsInPathBox()
{
    Window w;
    LabelDialog *form5 = w.form->form5();
    // An earlier path, so that the test can tell that the drawing's name replaces it.
    form5->Text1->setText(QStringLiteral("earlier.bmp"));
    QString pathAfterDraw;
    bool focusOnOk = false;
    // The handlers are nested as the windows are: this one is arranged before the Labelling item
    // is triggered, the inner one before Draw is clicked.
    whenModal([&](QWidget *modal) {
        QCOMPARE(modal, form5);
        whenModal(
            [&](QWidget *drawModal) {
                auto *draw = qobject_cast<DrawWindow *>(drawModal);
                QVERIFY(draw);
                QCOMPARE(draw->windowTitle(), QStringLiteral("Draw"));
                QWidget *canvas = draw->findChild<QWidget *>(QStringLiteral("canvas"));
                QCOMPARE(canvas->size(), QSize(480, 400));

                // A black stroke, wiped out by Clear.
                stroke(canvas, { 40, 200 }, { 440, 200 });
                QTest::mouseClick(draw->findChild<QPushButton *>(QStringLiteral("clear")),
                                  Qt::LeftButton);

                // Red and thick, chosen with the keyboard.
                auto *colour = draw->findChild<QComboBox *>(QStringLiteral("colour"));
                auto *width = draw->findChild<QComboBox *>(QStringLiteral("width"));
                colour->setFocus();
                // A combo box picks the entry that starts with the typed letters, so "r" is enough
                // for Red.
                QTest::keyClicks(colour, QStringLiteral("r"));
                QTest::keyClick(colour, Qt::Key_Tab);
                QCOMPARE(draw->focusWidget(), width);
                QTest::keyClicks(width, QStringLiteral("thic"));
                QCOMPARE(colour->currentText(), QStringLiteral("Red"));
                QCOMPARE(width->currentText(), QStringLiteral("Thick"));
                // Drawn at height 100, well away from the cleared stroke at 200, so single pixels
                // can tell the two apart.
                stroke(canvas, { 40, 100 }, { 440, 100 });

                // The name box has the focus with a free name proposed;
                // Enter saves.
                auto *name = draw->findChild<QLineEdit *>(QStringLiteral("name"));
                // Holds only while the shared directory has no drawing1.bmp.
                QCOMPARE(name->text(), QStringLiteral("drawing1.bmp"));
                name->setFocus();
                name->selectAll();
                // Typed without an extension; the file checked below is tree.bmp.
                QTest::keyClicks(name, QStringLiteral("tree"));
                QTest::keyClick(name, Qt::Key_Return);
            },
            form5);
        QTest::mouseClick(form5->Command1, Qt::LeftButton);
        // Read after the click has returned, when the drawing window has already closed. The
        // values are kept for checking once the Label dialog has closed too.
        pathAfterDraw = form5->Text1->text();
        focusOnOk = form5->focusWidget() == form5->Command2;
        // Enter goes to the focused widget, expected to be OK, and so starts the placing checked
        // below.
        QTest::keyClick(form5->focusWidget(), Qt::Key_Return);
    });
    item(*w.form, "Labelling")->trigger();

    // Named relative to the test's folder, where it was saved.
    const QString saved = QStringLiteral("tree.bmp");
    QCOMPARE(pathAfterDraw, saved);
    QVERIFY(focusOnOk);
    QCOMPARE(placer(*w.form)->picturePath(), saved);
    QVERIFY(placer(*w.form)->placing());
    QCOMPARE(w.surface()->picture().size(), QSize(480, 400));

    const QByteArray bytes = fileBytes(QStringLiteral("tree.bmp"));
    // BMP files begin with the letters "BM", so another format under a .bmp name would fail here.
    QVERIFY(bytes.startsWith("BM"));
    QImage drawing;
    QVERIFY(drawing.loadFromData(bytes, "BMP"));
    QCOMPARE(drawing.size(), QSize(480, 400));
    // x 240 is the middle of the stroke, which runs from 40 to 440.
    QCOMPARE(QColor(drawing.pixel(240, 100)), QColor(Qt::red));
    // Two pixels below the centre line, where a one-pixel pen would have left white.
    QCOMPARE(QColor(drawing.pixel(240, 102)), QColor(Qt::red)); // thick
    QCOMPARE(QColor(drawing.pixel(240, 200)), QColor(Qt::white)); // cleared
    QCOMPARE(QColor(drawing.pixel(10, 10)), QColor(Qt::white)); // no toolbar shading
}

void DrawWindowTest::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addRow("empty") << ""
                           << "Please type a name for the drawing.";
    // Blanks alone count as no name and get the same message.
    QTest::addRow("blanks") << "   "
                            << "Please type a name for the drawing.";
    QTest::addRow("a path")
        << "pictures/tree"
        << "Please type a name only: the drawing is saved in the current directory.";
}

void DrawWindowTest::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Listed before the attempt, so that a file written in spite of the refusal would show up.
    const QStringList before = QDir::current().entryList(QDir::Files);
    DrawWindow draw;
    QString shown;
    bool stillOpen = false;
    whenModal([&](QWidget *) {
        auto *box = draw.findChild<QLineEdit *>(QStringLiteral("name"));
        box->setText(name);
        // Arranged before the click, because the message box holds up the click until it is
        // answered.
        answerMessage(&shown, &draw);
        QTest::mouseClick(draw.findChild<QPushButton *>(QStringLiteral("save")), Qt::LeftButton);
        stillOpen = draw.isVisible();
        // The window stays open after a refusal, so Escape is needed to let exec() return, with
        // Rejected.
        QTest::keyClick(&draw, Qt::Key_Escape);
    });
    QCOMPARE(draw.exec(), int(QDialog::Rejected));
    QCOMPARE(shown, message);
    QVERIFY(stillOpen);
    QVERIFY(draw.savedPath().isEmpty());
    QCOMPARE(QDir::current().entryList(QDir::Files), before);
}

void DrawWindowTest::failedSave_data()
{
    QTest::addColumn<QString>("name");
    // Empty where the wording comes from the system; then only the presence of a reason is
    // checked. The long name has 300 letters plus ".bmp", more than the 255 that common file
    // systems allow.
    QTest::addColumn<QString>("reason");
    QTest::addRow("a folder in the way") << "taken"
                                         << "a folder of that name is in the way";
    // Refused by the file system when the file is opened.
    QTest::addRow("name too long") << QString(300, u'n') << "";
}

void DrawWindowTest::failedSave()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // mkpath() also succeeds when the folder exists, so the second row can run after the first in
    // the same directory.
    QVERIFY(QDir::current().mkpath(QStringLiteral("taken.bmp")));
    const QStringList before = QDir::current().entryList(QDir::Files);
    Window w;
    LabelDialog *form5 = w.form->form5();
    form5->Text1->setText(QStringLiteral("earlier.bmp"));
    QString message;
    bool stillOpen = false;
    QString pathAfterDraw;
    whenModal([&](QWidget *) {
        whenModal(
            [&](QWidget *drawModal) {
                auto *draw = qobject_cast<DrawWindow *>(drawModal);
                QVERIFY(draw);
                auto *nameBox = draw->findChild<QLineEdit *>(QStringLiteral("name"));
                nameBox->setText(name);
                answerMessage(&message, draw);
                QTest::keyClick(nameBox, Qt::Key_Return);
                stillOpen = draw->isVisible();
                // The failed save leaves the window open, so it has to be cancelled before the
                // Label dialog can go on.
                QTest::mouseClick(draw->findChild<QPushButton *>(QStringLiteral("cancel")),
                                  Qt::LeftButton);
            },
            form5);
        QTest::mouseClick(form5->Command1, Qt::LeftButton);
        pathAfterDraw = form5->Text1->text();
        // Emptied so that OK is not pressed with earlier.bmp, a file this test never creates.
        form5->Text1->clear();
        QTest::mouseClick(form5->Command2, Qt::LeftButton);
    });
    item(*w.form, "Labelling")->trigger();

    QVERIFY(stillOpen);
    const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(name + ".bmp"));
    const QString start = QStringLiteral("The drawing could not be saved as \"%1\"").arg(path);
    QVERIFY2(message.startsWith(start), qPrintable(message));
    // The colon, the blank and the full stop make three characters, so anything longer holds some
    // text for the reason.
    QVERIFY2(message.size() > start.size() + 3, qPrintable(message)); // with its reason
    if (!reason.isEmpty())
        QCOMPARE(message, start + QStringLiteral(": ") + reason + u'.');
    // A failed and then cancelled drawing must leave the path box as it was.
    QCOMPARE(pathAfterDraw, QStringLiteral("earlier.bmp"));
    QVERIFY(QFileInfo(QStringLiteral("taken.bmp")).isDir());
    // QDir::Files leaves out folders, so taken.bmp is checked separately above.
    QCOMPARE(QDir::current().entryList(QDir::Files), before);
}

void DrawWindowTest::existingFileAsksFirst()
{
    {
        // The inner block closes the file at its end, so the text is on disk before the window
        // looks for the name.
        QFile old(QStringLiteral("old.bmp"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    DrawWindow draw;
    auto *name = draw.findChild<QLineEdit *>(QStringLiteral("name"));
    auto *save = draw.findChild<QPushButton *>(QStringLiteral("save"));
    QString question;
    QByteArray afterNo;
    whenModal([&](QWidget *) {
        name->setText(QStringLiteral("old"));
        // No keeps the file and the window; Yes replaces it.
        whenModal(
            [&](QWidget *modal) {
                auto *box = qobject_cast<QMessageBox *>(modal);
                QVERIFY(box);
                question = box->text();
                // Pressing No must return to the drawing window, or the second click on Save would
                // have nothing to act on.
                box->button(QMessageBox::No)->click();
            },
            &draw);
        QTest::mouseClick(save, Qt::LeftButton);
        // Read between the two saves, the only moment that shows whether No left the file alone.
        afterNo = fileBytes(QStringLiteral("old.bmp"));
        // Arranged again, since the second save asks the same question anew.
        whenModal(
            [&](QWidget *modal) {
                qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Yes)->click();
            },
            &draw);
        QTest::mouseClick(save, Qt::LeftButton);
    });
    QCOMPARE(draw.exec(), int(QDialog::Accepted));

    const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath("old.bmp"));
    QCOMPARE(question, QStringLiteral("\"%1\" already exists. Replace it?").arg(path));
    QCOMPARE(afterNo, QByteArray("keep me"));
    QCOMPARE(draw.savedPath(), QStringLiteral("old.bmp"));
    QImage replaced;
    // The old text could not be read as a BMP, so loading it proves that the file was replaced.
    QVERIFY(replaced.load(QStringLiteral("old.bmp"), "BMP"));
    QCOMPARE(replaced.size(), QSize(480, 400));
    // Removed so that the shared directory does not keep it.
    QVERIFY(QFile::remove(QStringLiteral("old.bmp")));
}

QTEST_MAIN(DrawWindowTest)
#include "tst_drawwindow.moc"
