// Opening a test named on the command line, and the command line itself:
// --help, --version and what is refused.
#include "core/teststate.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/startup.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// A small test as Quizmo writes it: one direct question, Score 0, Possible 1.
const QByteArray QuizBytes = "[AQ]\r\nWhat is two and two?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n";

// Members are destroyed in reverse order, so the window goes before the state it was shown with.
struct Started
{
    std::unique_ptr<TestState> state;
    std::unique_ptr<MainWindow> form;
};

// What the window shows and holds right after start-up with no test.
void verifyStartUpState(const Started &s)
{
    QCOMPARE(s.form->windowTitle(), QStringLiteral("Quizmo - New Test"));
    // An empty test has a LastItem of 1, not 0.
    QCOMPARE(s.state->LastItem, qint16(1));
    QCOMPARE(s.state->Possible, qint16(0));
    QVERIFY(!s.state->HasFile);
    QCOMPARE(s.state->FilePath, QString());
    QCOMPARE(s.form->commandState(), CommandState::Editing);
}

struct Run
{
    // Stays -1 if the program did not finish by itself, so such a run cannot pass for an exit code
    // of 0 or 1.
    int exitCode = -1;
    QByteArray out, err;
};

// The program itself, started with `arguments` and waited for.
Run runProgram(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUIZMO_PROGRAM), arguments);
    Run run;
    // On a timeout the program is killed and waited for, so that no process is left running when
    // QProcess is destroyed. The caller then gets -1 and empty output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so it is replaced by -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace

// Works in two ways: start() opens a test in a window of this process, where state and widgets can
// be looked into, while runProgram() starts the real program and sees its exit code and output
// alone.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensTheNamedTest_data();
    void opensTheNamedTest();
    void unreadableTest_data();
    void unreadableTest();
    void testToOpen_data();
    void testToOpen();
    void helpAndVersion();
    void endsOnSigtermKeepingUnsavedWork();
    void refusedCommandLines_data();
    void refusedCommandLines();

private:
    std::optional<TemporaryCurrentDir> m_dir;
    Started m_started;

    // The program's start with `path` as its argument: the window shown,
    // then the test opened over it.
    bool start(const QString &path)
    {
        if (!showFreshForm(m_started.state, m_started.form, false))
            return false;
        // Called with the window already shown, so that an error box has a visible parent;
        // unreadableTest() checks this. A test that cannot be read does not make start() return
        // false, it shows in the box and the state.
        Startup::openTest(*m_started.form, path);
        return true;
    }
};

void CommandLineTest::init()
{
    // Relative arguments are resolved in this new folder, and each row finds it empty.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void CommandLineTest::cleanup()
{
    // Closes any message box a failed check left up.
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
    // The window goes first, then its state, and the folder last, when nothing works in it any
    // more.
    m_started.form.reset();
    m_started.state.reset();
    m_dir.reset();
}

void CommandLineTest::opensTheNamedTest_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("absolute");
    QTest::addRow("a folder below, relative path") << "tests" << false;
    QTest::addRow("a folder below, absolute path") << "tests" << true;
    QTest::addRow("the current folder, name alone") << "" << false;
    QTest::addRow("a folder with blanks") << "my tests" << false;
}

void CommandLineTest::opensTheNamedTest()
{
    QFETCH(QString, folder);
    QFETCH(bool, absolute);
    // Noted now, because opening the test is expected to change the current folder.
    const QString before = QDir::currentPath();
    if (!folder.isEmpty())
        QVERIFY(QDir().mkdir(folder));
    const QString folderPath = QDir(before).filePath(folder);
    QVERIFY(putFile(QDir(folderPath).filePath(QStringLiteral("quiz.tst")), QuizBytes));
    // A second file, so that the list in Load Test shows the whole folder and not just the opened
    // test.
    QVERIFY(putFile(QDir(folderPath).filePath(QStringLiteral("other.tst")), QuizBytes));
    QString argument = folder.isEmpty() ? QStringLiteral("quiz.tst") : folder + "/quiz.tst";
    if (absolute)
        argument = QDir(before).absoluteFilePath(argument);

    // In place before the start, so that an unexpected box is answered, and then found in the
    // check below, instead of holding up the test.
    BoxAnswerer boxes;
    QVERIFY(start(argument));
    QVERIFY(boxes.boxes.isEmpty()); // no message
    QCOMPARE(QDir::currentPath(), QDir(folderPath).canonicalPath());
    QCOMPARE(m_started.form->windowTitle(), QStringLiteral("Quizmo - quiz"));
    QCOMPARE(m_started.state->LastItem, qint16(3));
    // QuizBytes has no empty first line, so "[AQ]" is in slot 1 and the answer in slot 3, which is
    // LastItem.
    QCOMPARE(m_started.state->Items[1], QStringLiteral("[AQ]"));
    QCOMPARE(m_started.state->Items[2], QStringLiteral("What is two and two?"));
    QCOMPARE(m_started.state->Possible, qint16(1));
    QVERIFY(m_started.state->HasFile);
    // The name alone is enough, since the current folder is now the one the file is in.
    QCOMPARE(m_started.state->FilePath, QStringLiteral("quiz.tst"));

    // File > Save writes back to the same file, and Load Test lists the
    // file's folder.
    m_started.state->Possible = 2;
    item(*m_started.form, "QSave")->trigger();
    QCOMPARE(fileBytes(QDir(folderPath).filePath(QStringLiteral("quiz.tst"))),
             QByteArray("[AQ]\r\nWhat is two and two?\r\nfour\r\n|\r\n 0 \r\n 2 \r\n"));
    QStringList listed;
    // Set up before the trigger below, and the names are copied out before the click, while the
    // dialog is still there.
    whenModal<LoadTestDialog>([&listed](LoadTestDialog *dialog) {
        for (int i = 0; i < dialog->File1->count(); ++i)
            listed << dialog->File1->item(i)->text();
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    item(*m_started.form, "Getone")->trigger();
    QCOMPARE(listed, QStringList({ "other.tst", "quiz.tst" }));
}

void CommandLineTest::unreadableTest_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("named"); // the file as the message names it
    QTest::addColumn<QString>("reason");
    // A test that cannot be read still makes its folder the current one, provided that the folder
    // exists.
    QTest::addColumn<QString>("current"); // the current folder afterwards, "" for as before
    QTest::addRow("no such file") << "tests/missing.tst"
                                  << "missing.tst"
                                  << "The file cannot be opened"
                                  << "tests";
    QTest::addRow("no end line") << "tests/broken.tst"
                                 << "broken.tst"
                                 << "end line"
                                 << "tests";
    QTest::addRow("a folder") << "tests/inner"
                              << "inner"
                              << "It is a folder"
                              << "tests";
    // With no folder to go to, the message names the argument in full and not just the file.
    QTest::addRow("no such folder") << "nowhere/quiz.tst"
                                    << "nowhere/quiz.tst"
                                    << "The file cannot be opened"
                                    << "";
}

void CommandLineTest::unreadableTest()
{
    QFETCH(QString, argument);
    QFETCH(QString, named);
    QFETCH(QString, reason);
    QFETCH(QString, current);
    const QString before = QDir::currentPath();
    // Makes both "tests" and "inner", the folder that one of the rows tries to open as a test.
    QVERIFY(QDir().mkpath(QStringLiteral("tests/inner")));
    // Ends without the "|" line, which is what the "no end line" row needs.
    QVERIFY(putFile(QStringLiteral("tests/broken.tst"), "[AQ]\r\nQ\r\nA\r\n"));

    int boxes = 0;
    QString title, text;
    QWidget *parentOfBox = nullptr;
    bool windowShownUnderBox = false;
    // What is needed of the box is copied here, because it is closed by the click and cannot be
    // asked afterwards.
    whenModal<QMessageBox>([&](QMessageBox *box) {
        ++boxes;
        title = box->windowTitle();
        text = box->text();
        parentOfBox = box->parentWidget();
        windowShownUnderBox = m_started.form && m_started.form->isVisible();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QVERIFY(start(argument));

    QCOMPARE(boxes, 1);
    QCOMPARE(title, QStringLiteral("Load Test"));
    QVERIFY2(text.startsWith(QStringLiteral("Quizmo could not read the test \"%1\".").arg(named)),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(parentOfBox, m_started.form.get());
    QVERIFY(windowShownUnderBox);
    verifyStartUpState(m_started);
    // An empty `current` leads to `before` itself, which is the case of an unchanged folder.
    QCOMPARE(QDir::currentPath(), QDir(QDir(before).filePath(current)).canonicalPath());
}

void CommandLineTest::testToOpen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("test");
    // The first entry is the program's own name and does not count as a test; with nothing after
    // it the result is empty.
    QTest::addRow("none") << QStringList { "quizmo" } << "";
    QTest::addRow("one") << QStringList { "quizmo", "a/quiz.tst" } << "a/quiz.tst";
    // After "--" a name may begin with a dash without being taken for an option.
    QTest::addRow("after --") << QStringList { "quizmo", "--", "-odd.tst" } << "-odd.tst";
    QTest::addRow("blanks kept") << QStringList { "quizmo", " my quiz.tst" } << " my quiz.tst";
}

void CommandLineTest::testToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, test);
    QCOMPARE(Startup::testToOpen(arguments), test);
}

// A logout sends SIGTERM: the program ends at once, even with a question
// up, and unsaved work found in the recovery file is still there afterwards.
void CommandLineTest::endsOnSigtermKeepingUnsavedWork()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString recovery = data.filePath(QStringLiteral("Quizmo/recovery.tst"));
    QVERIFY(QDir().mkpath(QFileInfo(recovery).absolutePath()));
    const QByteArray work(
        "QUIZMO-RECOVERY 1\n0\n\n\r\n[AQ]\r\nSky?\r\nblue\r\n|\r\n 0 \r\n 1 \r\n");
    {
        QFile file(recovery);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(work), work.size());
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the started program alone. It then looks for its recovery file in the temporary
    // folder, and the user's own is not touched.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    // Needs no display, so the test also runs where there is no screen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIZMO_PROGRAM), {});
    QVERIFY(process.waitForStarted());
    // Up and asking "Restore it?" by then; a signal that came sooner would
    // wait for the event loop all the same.
    QTest::qWait(1000);
    // Had the program ended by itself, the checks on its exit below would say nothing about the
    // signal.
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate(); // SIGTERM
    QVERIFY(process.waitForFinished(10000));
    // A process killed by an unhandled SIGTERM counts as crashed in QProcess, so a normal exit
    // with code 0 shows that the signal was handled.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QFile kept(recovery);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), work);
}

void CommandLineTest::helpAndVersion()
{
    const Run version = runProgram({ QStringLiteral("--version") });
    QCOMPARE(version.exitCode, 0);
    // The literals are joined at compile time, so QUIZMO_VERSION has to be a string literal
    // itself. Standard output is compared whole, up to the line end.
    QCOMPARE(version.out, QByteArray("Quizmo " QUIZMO_VERSION "\n"));

    const Run help = runProgram({ QStringLiteral("--help") });
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains("[options] [file]"), help.out.constData());
    QVERIFY(help.out.contains("--version"));
    QVERIFY(help.out.contains("A test to open."));
    // Qt's own options, such as -platform, do not get in the way.
    const Run withQtOption
        = runProgram({ QStringLiteral("-platform"), QStringLiteral("offscreen"), "-h" });
    QCOMPARE(withQtOption.exitCode, 0);
    // Also shows that "-h" gives the same text as "--help".
    QCOMPARE(withQtOption.out, help.out);
}

void CommandLineTest::refusedCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A part of the message, not the whole of it, so the wording around it may change.
    QTest::addColumn<QByteArray>("said");
    QTest::addRow("unknown option") << QStringList { "--bogus" } << QByteArray("bogus");
    QTest::addRow("two tests") << QStringList { "a.tst", "b.tst" }
                               << QByteArray("one test at a time");
}

void CommandLineTest::refusedCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, said);
    const Run run = runProgram(arguments);
    // Exactly 1, which also tells a refusal from a program that hung or crashed, as runProgram()
    // gives -1 for those.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(said), run.err.constData());
    // A refusal goes to standard error alone, so a script reading the output gets nothing from it.
    QVERIFY(run.out.isEmpty());
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
