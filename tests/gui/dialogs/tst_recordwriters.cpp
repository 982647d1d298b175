// Each kind's writer gives exactly the slots its making dialog writes, and
// what a dialog writes reads back as the question made.
#include "core/choicerecord.h"
#include "core/directrecord.h"
#include "core/questionlist.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "support/coretest.h"
#include "support/labellinghelpers.h"

#include <QPlainTextEdit>

using namespace GuiTest;
using namespace LabellingTest;

class RecordWritersTest : public QObject
{
    Q_OBJECT

private slots:
    void direct_data();
    void direct();
    void choice_data();
    void choice();
    void labelling();
};

void RecordWritersTest::direct_data()
{
    QTest::addColumn<QStringList>("questionLines");
    QTest::addColumn<QString>("answer"); // as typed

    QTest::addRow("one line") << QStringList { "Capital of France?" } << "Paris";
    QTest::addRow("two lines, blanks")
        << QStringList { "Name the city ", " on two lines" } << "New York ";
    QTest::addRow("nothing typed") << QStringList {} << "";
}

void RecordWritersTest::direct()
{
    QFETCH(QStringList, questionLines);
    QFETCH(QString, answer);

    Window w;
    w.state.startUp();
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        for (qsizetype i = 0; i < questionLines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(dialog->Text1, Qt::Key_Return, Qt::ControlModifier);
            QTest::keyClicks(dialog->Text1, questionLines[i]);
        }
        QTest::keyClicks(dialog->Text2, answer);
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    item(*w.form, "Askquestion")->trigger();
    const QStringList made = w.slotsFrom(2);

    Question question;
    question.kind = QuestionKind::Direct;
    question.text = questionLines.join(QLatin1Char('\n'));
    question.answer = answer;
    QCOMPARE(DirectRecord::recordSlots(question), made);

    const QList<Question> read = QuestionList::fromSlots(made);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].text, question.text);
    QCOMPARE(read[0].answer, answer.toLower());
    QVERIFY(read[0].keptSlots.isEmpty());
}

void RecordWritersTest::choice_data()
{
    QTest::addColumn<QString>("count"); // as typed
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("right");

    QTest::addRow("second of three") << "3" << QStringList { "a", "b", "c" } << 1;
    QTest::addRow("count with words, last right")
        << "3 choices" << QStringList { "Oak", "rose", "grass " } << 2;
    QTest::addRow("one choice") << "1" << QStringList { "only" } << 0;
    QTest::addRow("twelve, first right")
        << "12" << QStringList { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12" }
        << 0;
}

void RecordWritersTest::choice()
{
    QFETCH(QString, count);
    QFETCH(QStringList, choices);
    QFETCH(int, right);

    Window w;
    w.state.startUp();
    whenModal<ChoiceQuestionDialog>([&](ChoiceQuestionDialog *dialog) {
        typeChoiceQuestion(dialog, count, QStringLiteral("Which one?"), choices, right);
    });
    item(*w.form, "Multichoice")->trigger();
    const QStringList made = w.slotsFrom(2);

    Question question;
    question.kind = QuestionKind::Choice;
    question.countText = count;
    question.text = QStringLiteral("Which one?");
    question.choices = choices;
    question.rightChoice = right;
    QCOMPARE(ChoiceRecord::recordSlots(question), made);

    const QList<Question> read = QuestionList::fromSlots(made);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].choices, choices);
    QCOMPARE(read[0].rightChoice, right);
    QCOMPARE(QuestionList::recordSlots(read[0]), made);
    QVERIFY(read[0].keptSlots.isEmpty());
}

void RecordWritersTest::labelling()
{
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(treePicture().save(QStringLiteral("tree.bmp"), "BMP"));

    Window w;
    w.state.startUp();
    w.startLabelling(QStringLiteral("tree.bmp"));
    w.placeLabel({ 160, 200 }, { 400, 220 }, QStringLiteral("Trunk"));
    w.placeLabel({ 160, 80 }, { 40, 100 }, QStringLiteral("crown"));
    w.finishLabelling();
    const QStringList made = w.slotsFrom(2);

    // Read back, the question holds the labels as placed, and written
    // afresh it gives the same slots.
    const QList<Question> read = QuestionList::fromSlots(made);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read[0].kind, QuestionKind::Labelling);
    QCOMPARE(read[0].picturePath, QStringLiteral("tree.bmp"));
    QCOMPARE(read[0].labels.size(), 2);
    QCOMPARE(read[0].labels[0].text, QStringLiteral("trunk"));
    QCOMPARE(read[0].labels[0].X2, 160.0f);
    QCOMPARE(read[0].labels[1].Y2, 80.0f);
    QVERIFY(read[0].keptSlots.isEmpty());
    QCOMPARE(LabelRecord::recordSlots(read[0]), made);
}

QTEST_MAIN(RecordWritersTest)
#include "tst_recordwriters.moc"
