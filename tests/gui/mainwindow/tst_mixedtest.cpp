// A test made of all three kinds of question, saved, loaded again and run:
// the labelling record goes through the test file and back unchanged.
#include "support/coretest.h"
#include "support/labellinghelpers.h"

#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace CoreTest;
using namespace GuiTest;
using namespace LabellingTest;

// Builds a test through the real dialogs and menu items, then takes it through save, clear, load
// and run in one pass. The list slots read before saving are the yardstick for those read after
// loading, and the run then shows that the loaded records can still be asked and marked. Each
// stage feeds the next, so the order matters.
class MixedTestTest : public QObject
{
    Q_OBJECT

private slots:
    void madeSavedLoadedAndRun();
};

void MixedTestTest::madeSavedLoadedAndRun()
{
    // Comes first because tree.bmp and trees.tst are relative names, which resolve against the
    // current directory.
    TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(treePicture().save(QStringLiteral("tree.bmp"), "BMP"));

    Window w;
    // A direct question.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<DirectQuestionDialog *>(modal);
        // On failure QVERIFY returns from the lambda alone, before the null pointer is used; the
        // test function itself carries on.
        QVERIFY(dialog);
        QTest::keyClicks(dialog->Text1, QStringLiteral("What is the capital of France?"));
        QTest::keyClicks(dialog->Text2, QStringLiteral("Paris"));
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    // The handler is set beforehand, as the code after this call relies on the dialog being filled
    // in and closed.
    item(*w.form, "Askquestion")->trigger();
    // A multiple-choice question of three choices, the first one right.
    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<ChoiceQuestionDialog *>(modal);
        QVERIFY(dialog);
        typeChoiceQuestion(dialog, QStringLiteral("3"), QStringLiteral("Which is a tree?"),
                           { "oak", "rose", "grass" }, 0);
    });
    item(*w.form, "Multichoice")->trigger();
    // A labelling question with two labels.
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 160, 200 }, { 400, 220 }, QStringLiteral("Trunk"));
    w.placeLabel({ 160, 80 }, { 400, 100 }, QStringLiteral("Crown"));
    w.finishLabelling();
    // One mark each for the direct and multiple-choice questions and one for each of the two
    // labels: 1 + 1 + 2 = 4.
    QCOMPARE(w.state.Possible, qint16(4));
    // Records start at slot 2; this copy is what the loaded list must equal.
    const QStringList made = w.slotsFrom(2);
    QCOMPARE(made.size(), 3 + 7 + 3 + 14);

    // Saved under a title, the test in memory dropped, and loaded again.
    whenModal([](QWidget *modal) {
        auto *save = qobject_cast<SaveAsDialog *>(modal);
        QVERIFY(save);
        QTest::keyClicks(save->Text1, QStringLiteral("trees"));
        QTest::keyClick(save->Text1, Qt::Key_Return);
    });
    item(*w.form, "saver")->trigger();
    QVERIFY(QFile::exists(QStringLiteral("trees.tst")));
    item(*w.form, "newtest")->trigger();
    // With the count back at 0, the 4 seen after loading must come from the file.
    QCOMPARE(w.state.Possible, qint16(0));
    whenModal([](QWidget *modal) {
        auto *load = qobject_cast<LoadTestDialog *>(modal);
        QVERIFY(load);
        clickListItem(load->File1, QStringLiteral("trees.tst"));
        QTest::mouseClick(load->OK, Qt::LeftButton);
    });
    item(*w.form, "Getone")->trigger();
    QCOMPARE(w.slotsFrom(2), made);
    QCOMPARE(w.state.Possible, qint16(4));

    // Run: the direct and multiple-choice questions right, one label right
    // and one wrong.
    item(*w.form, "StartTest")->trigger();
    QCOMPARE(Label1(*w.form)->text(), QStringLiteral("What is the capital of France?"));
    // Lower case against the stored "Paris": the summary below counts it as right.
    QTest::keyClicks(Text2(*w.form), QStringLiteral("paris"));
    QTest::keyClick(Text2(*w.form), Qt::Key_Return);
    // Retries because the next question comes up only after the pause on the last answer.
    QTRY_VERIFY(Option1(*w.form, 0)->isVisible());
    QCOMPARE(Option1(*w.form, 0)->text(), QStringLiteral("oak"));
    clickBox(Option1(*w.form, 0));
    QTest::mouseClick(Command1(*w.form), Qt::LeftButton);
    waitForPause(*w.form);
    QTRY_VERIFY(Text1(*w.form, 0)->isVisible());
    QVERIFY(surface(*w.form)->hasPicture());
    QTest::keyClicks(Text1(*w.form, 0), QStringLiteral("trunk"));
    QTest::keyClicks(Text1(*w.form, 1), QStringLiteral("leaves"));
    QString summary;
    // Set before Return, since the last answer ends the run and brings up the summary.
    answerMessage(&summary);
    QTest::keyClick(Text1(*w.form, 1), Qt::Key_Return);
    waitForPause(*w.form);
    // Paris, oak and trunk score, leaves for Crown does not: 3 of 4 is 75%.
    QCOMPARE(summary, QStringLiteral("You got 3 marks out of a possible 4 marks! thats 75%!"));
    QCOMPARE(w.form->commandState(), CommandState::Editing);
}

QTEST_MAIN(MixedTestTest)
#include "tst_mixedtest.moc"
