// The edit form of each kind, driven by keys and the mouse as a teacher
// uses it: what it shows, what it refuses, and the question OK gives back.
#include "core/questionlist.h"
#include "core/teststate.h"
#include "gui/editor/choiceform.h"
#include "gui/editor/directform.h"
#include "gui/editor/labelform.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/editingfixtures.h"
#include "support/guitest.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace EditingFixture;
using namespace GuiTest;

namespace {

// Shows a form and waits until it takes the keys.
bool showActive(QDialog &form)
{
    form.show();
    return QTest::qWaitForWindowActive(&form);
}

QStringList choicesOf(const ChoiceForm &form)
{
    QStringList texts;
    for (int row = 0; row < form.choiceList->count(); ++row)
        texts << form.choiceList->item(row)->text();
    return texts;
}

// The labelled tree of the fixture: label 0 has its anchor at (200, 100)
// and its box to the left of its free end at (133, 29); label 1 its anchor
// at (220, 150).
Question tree()
{
    return QuestionList::fromSlots(mixedSlots())[3];
}

} // namespace

class EditFormsTest : public QObject
{
    Q_OBJECT

private slots:
    void directForm();
    void directFormEscape();
    void choiceFormKeys_data();
    void choiceFormKeys();
    void choiceFormRefuses_data();
    void choiceFormRefuses();
    void choiceFormLimits();
    void choiceCountAsTyped();
    void labelBoxesAreTheMainWindows();
    void labelFormShowsTheQuestion();
    void labelDrags_data();
    void labelDrags();
    void labelKeys();
    void labelTextLowerCase();
    void labelPicturePath_data();
    void labelPicturePath();
    void labelBrowse();
};

void EditFormsTest::directForm()
{
    DirectForm form(direct("What is 2+2?", "4"), {});
    QVERIFY(showActive(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit Direct Question"));
    QCOMPARE(QApplication::focusWidget(), form.questionBox);
    QCOMPARE(form.answerBox->text(), QStringLiteral("4"));

    // A second line with Ctrl+Enter, Tab to the answer, typed in capitals.
    QTest::keyClick(form.questionBox, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(form.questionBox, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(form.questionBox, QStringLiteral("In words."));
    QTest::keyClick(form.questionBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.answerBox);
    QTest::keyClick(form.answerBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.answerBox, QStringLiteral("Four"));
    QCOMPARE(form.answerBox->text(), QStringLiteral("four"));
    QVERIFY(form.isVisible());
    QTest::keyClick(form.answerBox, Qt::Key_Return); // OK
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(form.changed());
    QCOMPARE(QuestionList::recordSlots(form.question()),
             QStringList({ "[AQ]", "What is 2+2?\nIn words.", "four" }));
}

void EditFormsTest::directFormEscape()
{
    DirectForm form(direct("What is 2+2?", "4"), {});
    QVERIFY(showActive(form));
    QTest::keyClicks(form.questionBox, QStringLiteral("xyz"));
    QTest::keyClick(form.questionBox, Qt::Key_Escape);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
    QVERIFY(!form.changed());
    QCOMPARE(form.question().text, QStringLiteral("What is 2+2?"));
}

void EditFormsTest::choiceFormKeys_data()
{
    // Steps on the list of choices, which starts on the right one ("b"):
    // a key name, or "type T" (typed into the choice being changed, then
    // Enter).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("right");
    QTest::addRow("Space ticks another: one right only")
        << QStringList { "Home", "Space" } << QStringList { "a", "b", "c" } << 0;
    QTest::addRow("Insert adds after the current one")
        << QStringList { "Insert", "type d" } << QStringList { "a", "b", "d", "c" } << 1;
    QTest::addRow("Delete removes")
        << QStringList { "Home", "Delete" } << QStringList { "b", "c" } << 0;
    QTest::addRow("Ctrl+Up moves, the tick with it")
        << QStringList { "Ctrl+Up" } << QStringList { "b", "a", "c" } << 0;
    QTest::addRow("Ctrl+Down twice stops at the end")
        << QStringList { "Ctrl+Down", "Ctrl+Down" } << QStringList { "a", "c", "b" } << 2;
    QTest::addRow("F2 changes a choice") << QStringList { "End", "F2", "Ctrl+A", "type Crow" }
                                         << QStringList { "a", "b", "Crow" } << 1;
    QTest::addRow("the right one removed, another ticked")
        << QStringList { "Delete", "Space" } << QStringList { "a", "c" } << 1;
}

void EditFormsTest::choiceFormKeys()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, choices);
    QFETCH(int, right);
    ChoiceForm form(choice("Pick one", { "a", "b", "c" }, 1), {});
    QVERIFY(showActive(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit Multiple Choice Question"));
    QCOMPARE(QApplication::focusWidget(), form.questionBox);
    QTest::keyClick(form.questionBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.choiceList);
    QCOMPARE(form.choiceList->currentRow(), 1);

    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(u"type ")) {
            QTest::keyClicks(QApplication::focusWidget(), step.mid(5));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), form.choiceList);
            continue;
        }
        const QKeyCombination key = QKeySequence(step)[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(choicesOf(form), choices);
    QTest::keyClick(form.choiceList, Qt::Key_Return); // OK
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(form.question().choices, choices);
    QCOMPARE(form.question().rightChoice, right);
    QCOMPARE(form.question().text, QStringLiteral("Pick one"));
}

void EditFormsTest::choiceFormRefuses_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("said");
    QTest::addRow("a choice that reads Right")
        << QStringList { "Home", "F2", "Ctrl+A", "type Right" }
        << "A choice cannot read exactly \"Right\": the test uses that text as a marker. Please "
           "type it differently.";
    QTest::addRow("a choice that reads |") << QStringList { "Insert", "type |" }
                                           << "A choice cannot read exactly \"|\": the test uses "
                                              "that text as a marker. Please type it differently.";
    QTest::addRow("none right") << QStringList { "Space" }
                                << "None of the choices is marked as the right one.";
}

void EditFormsTest::choiceFormRefuses()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, said);
    ChoiceForm form(choice("Pick one", { "a", "b", "c" }, 1), {});
    QVERIFY(showActive(form));
    QTest::keyClick(form.questionBox, Qt::Key_Tab);
    for (const QString &step : std::as_const(steps)) {
        if (step.startsWith(u"type ")) {
            QTest::keyClicks(QApplication::focusWidget(), step.mid(5));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTRY_COMPARE(QApplication::focusWidget(), form.choiceList);
            continue;
        }
        const QKeyCombination key = QKeySequence(step)[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    QString text;
    answerMessage(&text, &form);
    QTest::keyClick(form.choiceList, Qt::Key_Return); // OK
    QCOMPARE(text, said);
    // The form stays open with what was typed, to be put right.
    QVERIFY(form.isVisible());
    QVERIFY(!form.changed());
}

void EditFormsTest::choiceFormLimits()
{
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString::number(i);
    ChoiceForm full(choice("Q", twelve, 0), {});
    QVERIFY(showActive(full));
    QVERIFY(!full.addButton->isEnabled());
    QTest::keyClick(full.choiceList, Qt::Key_Insert);
    QCOMPARE(full.choiceList->count(), 12);
    full.close();

    ChoiceForm one(choice("Q", { "only" }, 0), {});
    QVERIFY(showActive(one));
    QVERIFY(!one.removeButton->isEnabled());
    QTest::keyClick(one.choiceList, Qt::Key_Delete);
    QCOMPARE(one.choiceList->count(), 1);
    QVERIFY(!one.upButton->isEnabled() && !one.downButton->isEnabled());
    // The buttons do what the keys do.
    QTest::mouseClick(one.addButton, Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("two"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), one.choiceList);
    QTest::mouseClick(one.upButton, Qt::LeftButton);
    QCOMPARE(choicesOf(one), QStringList({ "two", "only" }));
    QTest::mouseClick(one.removeButton, Qt::LeftButton);
    QCOMPARE(choicesOf(one), QStringList({ "only" }));
}

void EditFormsTest::choiceCountAsTyped()
{
    // A count typed as "3 choices" stays while there are three choices, and
    // gives way to the number once there are four.
    Question question = choice("Pick one", { "a", "b", "c" }, 1);
    question.countText = QStringLiteral("3 choices");
    {
        ChoiceForm form(question, {});
        QVERIFY(showActive(form));
        QTest::keyClick(form.questionBox, Qt::Key_Tab);
        QTest::keyClick(form.choiceList, Qt::Key_Home);
        QTest::keyClick(form.choiceList, Qt::Key_Space);
        QTest::keyClick(form.choiceList, Qt::Key_Return);
        QCOMPARE(QuestionList::recordSlots(form.question()),
                 QStringList({ "[MC]", "3 choices", "Pick one", "a", "Right", "b", "c" }));
    }
    ChoiceForm form(question, {});
    QVERIFY(showActive(form));
    QTest::keyClick(form.questionBox, Qt::Key_Tab);
    QTest::keyClick(form.choiceList, Qt::Key_Insert);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("d"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), form.choiceList);
    QTest::keyClick(form.choiceList, Qt::Key_Return);
    QCOMPARE(QuestionList::recordSlots(form.question()),
             QStringList({ "[MC]", "4", "Pick one", "a", "b", "Right", "d", "c" }));
}

void EditFormsTest::labelBoxesAreTheMainWindows()
{
    TestState state;
    MainWindow form(state);
    QCOMPARE(Text1(form, 0)->size(), LabelCanvas::BoxSize);
}

void EditFormsTest::labelFormShowsTheQuestion()
{
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(200, 230, 255));
    QVERIFY(picture.save(QStringLiteral("tree.bmp")));

    const Question question = tree();
    LabelForm form(question, {});
    QVERIFY(showActive(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit Labelling Question"));
    QCOMPARE(form.pathBox->text(), QStringLiteral("tree.bmp"));
    QVERIFY(!form.pictureProblem->isVisible());
    QCOMPARE(form.textBoxes.size(), 2);
    QCOMPARE(form.textBoxes[0]->text(), QStringLiteral("crown"));
    QCOMPARE(form.textBoxes[1]->text(), QStringLiteral("trunk"));
    // The first label's text has the focus, and its label is the one chosen.
    QCOMPARE(QApplication::focusWidget(), form.textBoxes[0]);
    QCOMPARE(form.canvas->current(), 0);
    // The picture at the origin, each label's box and anchor where stored.
    const QImage shown = form.canvas->grab().toImage();
    QCOMPARE(shown.pixelColor(300, 200), QColor(200, 230, 255));
    QCOMPARE(LabelCanvas::boxRect(question.labels[1]), QRect(40, 30, 113, 19));
    const QRect box = LabelCanvas::boxRect(question.labels[1]);
    QCOMPARE(shown.pixelColor(box.right() - 4, box.center().y()), QColor(Qt::white));
    // Tab: each text, then the picture.
    QTest::keyClick(form.textBoxes[0], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.textBoxes[1]);
    QCOMPARE(form.canvas->current(), 1);
    QTest::keyClick(form.textBoxes[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.canvas);

    // OK with nothing changed gives the question as it was.
    QTest::keyClick(form.canvas, Qt::Key_Return);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(!form.changed());
}

void EditFormsTest::labelDrags_data()
{
    QTest::addColumn<bool>("anchor"); // else the box
    QTest::addColumn<QPoint>("by");
    // The label as stored afterwards: box top, left; X1, Y1, X2, Y2.
    QTest::addColumn<QList<int>>("expected");
    // Label 0: box (10, 20), free end (133, 29), anchor (200, 100). The box
    // goes with its free end, 9 pixels above it, left of it while the anchor
    // is to its right.
    QTest::addRow("box down and left")
        << false << QPoint(-30, 40) << QList<int> { 60, -10, 103, 69, 200, 100 };
    // Past the anchor: the box goes to the free end's right.
    QTest::addRow("box past the anchor")
        << false << QPoint(150, 0) << QList<int> { 20, 284, 283, 29, 200, 100 };
    QTest::addRow("anchor moved") << true << QPoint(15, -20)
                                  << QList<int> { 20, 20, 133, 29, 215, 80 };
    // The anchor to the free end's left: the box goes to its right.
    QTest::addRow("anchor past the free end")
        << true << QPoint(-100, 0) << QList<int> { 20, 134, 133, 29, 100, 100 };
}

void EditFormsTest::labelDrags()
{
    QFETCH(bool, anchor);
    QFETCH(QPoint, by);
    QFETCH(QList<int>, expected);
    LabelForm form(tree(), {});
    QVERIFY(showActive(form));
    LabelCanvas *canvas = form.canvas;
    const LabelRecord::Label &label = canvas->labels()[0];
    const QPoint from = anchor ? LabelCanvas::anchor(label) : LabelCanvas::boxRect(label).center();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // The pointer moves in two steps, as a hand does.
    QMouseEvent halfway(QEvent::MouseMove, QPointF(from + by / 2),
                        canvas->mapToGlobal(from + by / 2), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &halfway);
    QMouseEvent there(QEvent::MouseMove, QPointF(from + by), canvas->mapToGlobal(from + by),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &there);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, from + by);

    QTest::keyClick(form.textBoxes[0], Qt::Key_Return); // OK
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(form.changed());
    const LabelRecord::Label &moved = form.question().labels[0];
    QCOMPARE((QList<int> { int(moved.top), int(moved.left), int(moved.X1), int(moved.Y1),
                           int(moved.X2), int(moved.Y2) }),
             expected);
    // The other label stays where it was.
    QCOMPARE(QuestionList::recordSlots(form.question()).mid(10), EditingFixture::Label1.mid(10));
}

void EditFormsTest::labelKeys()
{
    LabelForm form(tree(), {});
    QVERIFY(showActive(form));
    // On the second label's text, then Tab to the picture: the arrows move
    // the second label's box, Ctrl+arrows its anchor, Shift ten at a time.
    QTest::keyClick(form.textBoxes[0], Qt::Key_Tab);
    QTest::keyClick(form.textBoxes[1], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.canvas);
    QCOMPARE(form.canvas->current(), 1);
    QTest::keyClick(form.canvas, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(form.canvas, Qt::Key_Right);
    QTest::keyClick(form.canvas, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(form.canvas, Qt::Key_Return); // OK
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Label 1: free end (153, 39) to (154, 49), anchor (220, 150) to (219,
    // 150); its box left of the free end.
    QCOMPARE(QuestionList::recordSlots(form.question()).mid(10),
             QStringList({ "40", "41", "trunk", "154", "49", "219", "150" }));
}

void EditFormsTest::labelTextLowerCase()
{
    LabelForm form(tree(), {});
    QVERIFY(showActive(form));
    QTest::keyClick(form.textBoxes[0], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form.textBoxes[0], QStringLiteral("Leaves"));
    QCOMPARE(form.textBoxes[0]->text(), QStringLiteral("leaves"));
    QCOMPARE(form.canvas->labels()[0].text, QStringLiteral("leaves"));
    QTest::keyClick(form.textBoxes[0], Qt::Key_Return);
    QCOMPARE(form.question().labels[0].text, QStringLiteral("leaves"));
}

void EditFormsTest::labelPicturePath_data()
{
    QTest::addColumn<QString>("stored"); // the question's path
    QTest::addColumn<QString>("typed"); // what the box holds at OK ("=": as stored)
    QTest::addColumn<bool>("taken");
    QTest::addRow("another picture that loads") << "tree.bmp"
                                                << "other.bmp" << true;
    QTest::addRow("no picture at all") << "tree.bmp"
                                       << "" << true;
    QTest::addRow("a path that names nothing") << "tree.bmp"
                                               << "missing.bmp" << false;
    QTest::addRow("a file that is no picture") << "tree.bmp"
                                               << "notes.txt" << false;
    // The picture has gone since the test was made: its labels can still be
    // changed.
    QTest::addRow("the stored path, picture gone") << "gone.bmp"
                                                   << "=" << true;
}

void EditFormsTest::labelPicturePath()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(QStringLiteral("tree.bmp")));
    QVERIFY(picture.save(QStringLiteral("other.bmp")));
    QVERIFY(CoreTest::putFile(QStringLiteral("notes.txt"), "not a picture"));

    Question question = tree();
    question.picturePath = stored;
    LabelForm form(question, {});
    QVERIFY(showActive(form));
    QCOMPARE(form.pictureProblem->isVisible(), stored == u"gone.bmp");
    if (typed != u"=") {
        form.pathBox->setFocus();
        QTest::keyClick(form.pathBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form.pathBox, Qt::Key_Delete);
        QTest::keyClicks(form.pathBox, typed);
        // Ready to correct: the box says at once what is wrong.
        QCOMPARE(form.pictureProblem->isVisible(), !taken);
    }
    QString said;
    if (!taken)
        answerMessage(&said, &form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.result() == QDialog::Accepted, taken);
    if (taken) {
        QCOMPARE(form.question().picturePath, typed == u"=" ? stored : typed);
    } else {
        QVERIFY(
            said.startsWith(QStringLiteral("The picture \"%1\" could not be loaded (").arg(typed)));
        QVERIFY(form.isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form.pathBox);
    }
}

void EditFormsTest::labelBrowse()
{
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(QStringLiteral("leaf.png")));

    LabelForm form(tree(), {});
    QVERIFY(showActive(form));
    bool chosen = false;
    whenModal<QFileDialog>([&](QFileDialog *dialog) {
        chosen = true;
        QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
        dialog->selectFile(QDir(dir.path()).absoluteFilePath(QStringLiteral("leaf.png")));
        static_cast<QDialog *>(dialog)->accept();
    });
    // Browse by its access key, from a label's text.
    QCOMPARE(QApplication::focusWidget(), form.textBoxes[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QTRY_VERIFY(chosen); // an access key clicks a moment later
    // A picture in the current folder is named from there.
    QCOMPARE(form.pathBox->text(), QStringLiteral("leaf.png"));
    QVERIFY(!form.pictureProblem->isVisible());
    QCOMPARE(form.canvas->grab().toImage().pixelColor(10, 45), QColor(Qt::green));
}

QTEST_MAIN(EditFormsTest)
#include "tst_editforms.moc"
