// A run over a loaded test whose last record is cut short by the end of the
// test: what is past the test's last item is never asked, whether a longer
// test loaded earlier left questions there or not.
#include "core/teststate.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace CoreTest;
using namespace GuiTest;

class RunTroubleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cutRecordIsNoQuestion_data();
    void cutRecordIsNoQuestion();

private:
    // File > Open, the name clicked, OK.
    void loadByDialog(const QString &name);

    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void RunTroubleTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, true));
}

void RunTroubleTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

void RunTroubleTest::loadByDialog(const QString &name)
{
    whenModal<LoadTestDialog>([name](LoadTestDialog *dialog) {
        clickListItem(dialog->File1, name);
        QTest::mouseClick(dialog->OK, Qt::LeftButton);
    });
    item(*m_form, "Getone")->trigger();
    QCOMPARE(m_state->FilePath, name);
}

void RunTroubleTest::cutRecordIsNoQuestion_data()
{
    QTest::addColumn<QByteArray>("cut"); // the lines of the cut record
    QTest::addColumn<bool>("afterLongTest");

    const struct
    {
        const char *name;
        QByteArray lines;
    } records[] = {
        { "direct marker alone", "[AQ]\r\n" },
        { "direct without its answer", "[AQ]\r\nWhat is left?\r\n" },
        { "multiple choice short of choices", "[MC]\r\n3\r\nPick\r\nc1\r\n" },
        { "multiple choice without its question", "[MC]\r\n3\r\n" },
        { "labelling short of a label's slots",
          "[L]\r\n\r\n2\r\n10\r\n10\r\nhead\r\n1\r\n2\r\n3\r\n4\r\n10\r\n10\r\n" },
        { "labelling without its count", "[L]\r\n\r\n" },
    };
    for (const auto &record : records) {
        QTest::addRow("%s, after a longer test", record.name) << record.lines << true;
        QTest::addRow("%s, alone", record.name) << record.lines << false;
    }
}

// The cut record is no question: the run ends there with the summary, and
// nothing past the test's last item is put up.
void RunTroubleTest::cutRecordIsNoQuestion()
{
    QFETCH(QByteArray, cut);
    QFETCH(bool, afterLongTest);

    QByteArray longTest;
    for (int i = 1; i <= 30; ++i)
        longTest += "[AQ]\r\nLeftover " + QByteArray::number(i) + "\r\nx\r\n";
    longTest += "|\r\n 0 \r\n 30 \r\n";
    QVERIFY(putFile(QStringLiteral("long.tst"), longTest));
    QVERIFY(putFile(QStringLiteral("short.tst"),
                    "[AQ]\r\nFirst\r\none\r\n" + cut + "|\r\n 0 \r\n 2 \r\n"));
    if (afterLongTest)
        loadByDialog(QStringLiteral("long.tst"));
    loadByDialog(QStringLiteral("short.tst"));

    BoxAnswerer boxes(m_state.get());
    clickMenuBar(*m_form, item(*m_form, "StartTest"));
    QCOMPARE(Label1(*m_form)->text(), QStringLiteral("First"));
    answer(*m_form, QStringLiteral("one"));

    // Anything put up now would be no question of this test.
    QCOMPARE(boxes.summaries(),
             QStringList { "You got 1 marks out of a possible 2 marks! thats 50%!" });
    QCOMPARE(boxes.texts().size(), 1);
    QCOMPARE(m_form->commandState(), CommandState::Editing);
    QVERIFY(!Label1(*m_form)->isVisible() && !Text2(*m_form)->isVisible()
            && !Command1(*m_form)->isVisible());
    for (int i = 0; i < 12; ++i)
        QVERIFY(!Option1(*m_form, i)->isVisible() && !Text1(*m_form, i)->isVisible());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - short"));
}

QTEST_MAIN(RunTroubleTest)
#include "tst_runtrouble.moc"
