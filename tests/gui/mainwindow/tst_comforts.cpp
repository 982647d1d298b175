// A teacher's comforts on the main window: a test opened from any folder,
// the tests opened last, a test dropped on the window, and the folder last
// used remembered.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/remembered.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

using namespace GuiTest;

namespace {

// The empty first line fills slot 1, so "[AQ]" lands in slot 2, the question in 3 and the answer
// in 4.
const QByteArray Quiz("\r\n[AQ]\r\nCapital of France?\r\nparis\r\n|\r\n 0 \r\n 1 \r\n");

// Answers the Open Test dialog with `path`, noting the folder it started in.
void answerOpenTest(const QString &path, QString *startedIn = nullptr)
{
    // The handler runs after this function has returned, so it holds its own copy of `path`. What
    // `startedIn` points to has to live until the dialog has been answered.
    whenModal<QFileDialog>([path, startedIn](QFileDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("openTestDialog"));
        if (startedIn)
            *startedIn = dialog->directory().absolutePath();
        // This is the object name of the name field in Qt's own file dialog; a native dialog would
        // have no such child, and the check below would fail.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// The paths the Recent Tests submenu offers, as a user opens it.
QStringList recentOffered(MainWindow &form)
{
    // Emitted by hand in place of opening the submenu, so that the entries are read as they stand
    // at that moment.
    emit menu(form, "recentTestsMenu")->aboutToShow();
    QStringList paths;
    for (QAction *action : menu(form, "recentTestsMenu")->actions()) {
        // Entries that carry no data, and so no path, are passed over.
        if (action->data().isValid())
            paths << action->data().toString();
    }
    return paths;
}

} // namespace

class ComfortsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensATestFromAnotherFolder();
    void recentTestsAfterARestart();
    void aRecentTestThatIsGone();
    void droppedFiles_data();
    void droppedFiles();

private:
    // Made anew by init(), so each row starts in an empty current folder. m_other is made once and
    // serves all rows, so files put there stay for the later ones.
    std::optional<CoreTest::TemporaryCurrentDir> m_empty; // where the program starts
    QTemporaryDir m_other; // where the test is
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void ComfortsTest::init()
{
    // Settings outlive the window and the process. They are cleared before the window is made, so
    // that nothing kept from an earlier row can reach it.
    QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
    m_empty.emplace();
    QVERIFY(m_empty->isValid());
    QVERIFY(m_other.isValid());
    QVERIFY(CoreTest::putFile(m_other.filePath(QStringLiteral("quiz.tst")), Quiz));
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void ComfortsTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    m_empty.reset();
    // Cleared last, after the window is gone, so that anything stored while it was taken down goes
    // too.
    QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
}

void ComfortsTest::opensATestFromAnotherFolder()
{
    const QString path = m_other.filePath(QStringLiteral("quiz.tst"));
    QString startedIn;
    answerOpenTest(path, &startedIn);
    chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "openTest"));
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));
    QCOMPARE(startedIn, QDir(m_empty->path()).absolutePath());
    QCOMPARE(m_state->Items[4], QStringLiteral("paris"));
    // Its folder is the current one now: Load Test and Save As work there.
    QCOMPARE(QDir::current().canonicalPath(), QDir(m_other.path()).canonicalPath());

    // The next Open Test starts in that folder, wherever the program is.
    QDir::setCurrent(m_empty->path());
    answerOpenTest(path, &startedIn);
    item(*m_form, "openTest")->trigger();
    // The title is "Quizmo - quiz" already, so it cannot tell when the second opening is done; the
    // closing of the dialog does.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QDir(startedIn).canonicalPath(), QDir(m_other.path()).canonicalPath());
}

void ComfortsTest::recentTestsAfterARestart()
{
    const QString path = m_other.filePath(QStringLiteral("quiz.tst"));
    answerOpenTest(path);
    item(*m_form, "openTest")->trigger();
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));

    // A test saved elsewhere goes first.
    QDir::setCurrent(m_empty->path());
    addDirect(*m_state, QStringLiteral("Capital of Italy?"), QStringLiteral("rome"));
    // With a file name set, QSave writes without asking for one. The name is relative, so the file
    // goes into the current folder, m_empty, while the list is expected to hold its full path.
    m_state->HasFile = true;
    m_state->FilePath = QStringLiteral("second.tst");
    item(*m_form, "QSave")->trigger();
    const QString second = QDir(m_empty->path()).absoluteFilePath(QStringLiteral("second.tst"));

    // Stands in for a restart: window and state are made anew, and the settings are left as they
    // are.
    m_form.reset();
    m_state.reset();
    QVERIFY(showFreshForm(m_state, m_form, false));
    QCOMPARE(recentOffered(*m_form), QStringList({ second, path }));
    const QList<QAction *> actions = menu(*m_form, "recentTestsMenu")->actions();
    QCOMPARE(actions[0]->text(), QStringLiteral("second"));
    QCOMPARE(shownText(actions[1]->toolTip()), QDir::toNativeSeparators(m_other.path()));

    // Chosen from the list, a test opens as from Open Test.
    actions[1]->trigger();
    QTRY_COMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));
    // Opening a test moves it to the front: the order was second, quiz and is now quiz, second.
    QCOMPARE(recentOffered(*m_form).constFirst(), path);

    item(*m_form, "clearRecentTests")->trigger();
    QCOMPARE(recentOffered(*m_form), QStringList());
    QVERIFY(!item(*m_form, "clearRecentTests")->isEnabled());
}

void ComfortsTest::aRecentTestThatIsGone()
{
    const QString gone = m_other.filePath(QStringLiteral("gone.tst"));
    // Put straight into the list, and no file of that name is made, so choosing it has to fail.
    Remembered::addRecentTest(gone);
    QCOMPARE(recentOffered(*m_form), QStringList { gone });
    QString said;
    answerMessage(&said);
    menu(*m_form, "recentTestsMenu")->actions().constFirst()->trigger();
    QVERIFY2(said.contains(QDir::toNativeSeparators(gone)), qPrintable(said));
    // The failed opening has taken the entry off the list, and the test in the window is left as
    // it was.
    QCOMPARE(recentOffered(*m_form), QStringList());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - New Test"));
}

void ComfortsTest::droppedFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("opened");
    QTest::addRow("a test") << QStringList { "quiz.tst" } << false << true;
    // The ending is recognised whatever its case.
    QTest::addRow("a test, ending in capitals") << QStringList { "QUIZ2.TST" } << false << true;
    QTest::addRow("a picture") << QStringList { "tree.bmp" } << false << false;
    // Each of the two would be accepted alone; together they are refused, as the window holds one
    // test.
    QTest::addRow("two tests") << QStringList { "quiz.tst", "QUIZ2.TST" } << false << false;
    QTest::addRow("a test, during a run") << QStringList { "quiz.tst" } << true << false;
}

void ComfortsTest::droppedFiles()
{
    QFETCH(QStringList, files);
    QFETCH(bool, running);
    QFETCH(bool, opened);
    QVERIFY(CoreTest::putFile(m_other.filePath(QStringLiteral("QUIZ2.TST")), Quiz));
    QVERIFY(CoreTest::putFile(m_other.filePath(QStringLiteral("tree.bmp")), "BM"));
    if (running) {
        addDirect(*m_state, QStringLiteral("Sky?"), QStringLiteral("blue"));
        // Marked as unmodified, so that the run and not unsaved work is what stands in the way of
        // the drop.
        m_state->setModified(false);
        item(*m_form, "StartTest")->trigger();
        QCOMPARE(m_form->commandState(), CommandState::Running);
    }
    const QString before = m_form->windowTitle();
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(m_other.filePath(file));
    data.setUrls(urls);
    const QPoint at = m_form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &enter);
    QCOMPARE(enter.isAccepted(), opened);
    // Sent even if the drag was refused. With a real drag no drop would follow then, so this
    // checks that the drop itself opens nothing either.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_form.get(), &drop);
    if (opened) {
        QTRY_COMPARE(m_form->windowTitle(),
                     QStringLiteral("Quizmo - ") + QFileInfo(files[0]).completeBaseName());
    } else {
        // There is no change to wait for, so an opening that came late is given a little time to
        // show itself.
        QTest::qWait(50);
        QCOMPARE(m_form->windowTitle(), before);
    }
    if (running) {
        // Has to be waiting before the run is stopped, since the summary comes up in the course of
        // the trigger.
        answerMessage(nullptr); // the summary
        item(*m_form, "HaltTest")->trigger();
    }
}

QTEST_MAIN(ComfortsTest)
#include "tst_comforts.moc"
