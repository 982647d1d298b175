// Work that is never lost: unsaved changes kept through a crash and offered
// back at the next start, a save that would erase changes made on disk by
// someone else, and Save As onto another test.
#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/recovery.h"
#include "support/coretest.h"
#include "support/formparts.h"
#include "support/guitest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace GuiTest;
using CoreTest::fileBytes;
using CoreTest::putFile;

namespace {

// Presses the button of the next message box named `name` whose text starts
// with `label` (access key marks left out), keeping the box's text.
void answerBox(const QString &name, const QString &label, QString *text = nullptr)
{
    whenModal<QMessageBox>([name, label, text](QMessageBox *box) {
        QCOMPARE(box->objectName(), name);
        if (text)
            *text = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(u'&') == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no button %1").arg(label)));
    });
}

// Types `title` into the Save As dialog and presses Enter; an empty title
// presses Cancel.
void answerSaveAs(const QString &title, bool *seen = nullptr)
{
    whenModal<SaveAsDialog>([title, seen](SaveAsDialog *dialog) {
        if (seen)
            *seen = true;
        if (title.isEmpty()) {
            QTest::mouseClick(dialog->Command2, Qt::LeftButton);
            return;
        }
        dialog->Text1->clear();
        QTest::keyClicks(dialog->Text1, title);
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
    });
}

// The recovery files in the data folder, by name.
QStringList recoveryFiles()
{
    return QDir(RecoveryFile::folder())
        .entryList({ QStringLiteral("recovery*.tst") }, QDir::Files | QDir::System | QDir::Dirs);
}

QString recoveryPath(const QString &name)
{
    return QDir(RecoveryFile::folder()).filePath(name);
}

// The one recovery file there is ("" when there is not just one).
QString theRecoveryFile()
{
    const QStringList files = recoveryFiles();
    return files.size() == 1 ? recoveryPath(files.constFirst()) : QString();
}

void removeRecoveryFiles()
{
    for (const QString &name :
         QDir(RecoveryFile::folder()).entryList({ QStringLiteral("recovery*") }))
        QFile::remove(recoveryPath(name));
}

} // namespace

class SaveSafetyTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unsavedWorkComesBackAfterACrash();
    void discardedWorkIsGone();
    void savedWorkLeavesNothingToRecover();
    void aRecoveryFileThatIsNoFileIsPassedOver_data();
    void aRecoveryFileThatIsNoFileIsPassedOver();
    void aFullDiskKeepsTheLastRecoveryFile();
    void restoredWorkIsSavedWhereItCameFrom_data();
    void restoredWorkIsSavedWhereItCameFrom();
    void aLiveCopysWorkIsLeftAlone();
    void changedOnDiskAsksBeforeSaving_data();
    void changedOnDiskAsksBeforeSaving();
    void unchangedOnDiskSavesAtOnce();
    void saveAsOntoAnotherTestAsks_data();
    void saveAsOntoAnotherTestAsks();

private:
    void makeQuestions();
    std::optional<CoreTest::TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void SaveSafetyTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    removeRecoveryFiles();
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void SaveSafetyTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    removeRecoveryFiles();
    m_dir.reset();
}

void SaveSafetyTest::makeQuestions()
{
    addDirect(*m_state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
    addDirect(*m_state, QStringLiteral("Two lines?\nYes \u00e9"), QStringLiteral("yes"));
}

void SaveSafetyTest::unsavedWorkComesBackAfterACrash()
{
    QVERIFY(!m_form->offerRecovery()); // nothing there yet
    makeQuestions();
    const QByteArray expected = TstFormat::write(TstFormat::contentOf(*m_state));
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    const QStringList left = recoveryFiles();

    // The process dies: no close, no question, no save.
    m_form.reset();
    m_state.reset();
    QVERIFY(showFreshForm(m_state, m_form, false));
    QString asked;
    answerBox(QStringLiteral("restoreWork"), QStringLiteral("Restore"), &asked);
    QVERIFY(m_form->offerRecovery());
    QVERIFY2(asked.startsWith(QStringLiteral("Quizmo found unsaved work from ")),
             qPrintable(asked));
    QVERIFY2(asked.endsWith(QStringLiteral(". Restore it?")), qPrintable(asked));
    QVERIFY(m_state->Modified); // still to be saved
    QVERIFY(!m_state->HasFile);
    // Kept now in this copy's own file; the gone copy's is gone.
    QCOMPARE(recoveryFiles().size(), 1);
    QVERIFY(recoveryFiles() != left);

    answerSaveAs(QStringLiteral("restored"));
    item(*m_form, "QSave")->trigger();
    QCOMPARE(fileBytes(QStringLiteral("restored.tst")), expected);
}

void SaveSafetyTest::discardedWorkIsGone()
{
    m_form->offerRecovery();
    makeQuestions();
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    m_form.reset();
    m_state.reset();
    QVERIFY(showFreshForm(m_state, m_form, false));
    answerBox(QStringLiteral("restoreWork"), QStringLiteral("Discard"));
    QVERIFY(!m_form->offerRecovery());
    QCOMPARE(recoveryFiles(), QStringList());
    QCOMPARE(m_state->LastItem, qint16(1));
}

void SaveSafetyTest::savedWorkLeavesNothingToRecover()
{
    m_form->offerRecovery();
    makeQuestions();
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    answerSaveAs(QStringLiteral("kept"));
    item(*m_form, "QSave")->trigger();
    QVERIFY(!m_state->Modified);
    QTRY_VERIFY_WITH_TIMEOUT(recoveryFiles().isEmpty(), 10000);
}

void SaveSafetyTest::aRecoveryFileThatIsNoFileIsPassedOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("a FIFO") << "fifo";
    QTest::addRow("a link to /dev/zero") << "zero";
    QTest::addRow("a folder") << "folder";
    QTest::addRow("larger than a test") << "large";
}

// Whatever stands where the recovery file belongs, the start neither hangs
// nor reads without end, and offers nothing.
void SaveSafetyTest::aRecoveryFileThatIsNoFileIsPassedOver()
{
    QFETCH(QString, kind);
    const QString path = recoveryPath(QStringLiteral("recovery-gone.tst"));
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(TstFormat::MaxFileBytes + 8192)); // sparse: no disk used
    }
    BoxAnswerer boxes;
    const bool restored = m_form->offerRecovery();
    QDir().rmdir(path);
    QFile::remove(path);
    QVERIFY(!restored);
    QVERIFY(boxes.boxes.isEmpty());
}

// A disk that fills up leaves the recovery file as it last was, and says
// so once, however many times the work cannot be kept.
void SaveSafetyTest::aFullDiskKeepsTheLastRecoveryFile()
{
    m_form->offerRecovery();
    makeQuestions();
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    const QString path = theRecoveryFile();
    const QByteArray kept = fileBytes(path);
    const QString folder = QFileInfo(path).absolutePath();
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    BoxAnswerer boxes;
    {
        CoreTest::FileSizeLimit full(16);
        addDirect(*m_state, QStringLiteral("One more?"), QStringLiteral("yes"));
        QTest::qWait(7000); // past the next two checks
    }
    QCOMPARE(fileBytes(path), kept);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    QCOMPARE(boxes.names(), QStringList({ QStringLiteral("recoveryProblem") }));
    QVERIFY2(boxes.texts().constFirst().startsWith(
                 QStringLiteral("Quizmo cannot keep a copy of the unsaved work against a crash: "
                                "The file cannot be written: ")),
             qPrintable(boxes.texts().constFirst()));
    // With room again, the next check keeps the work.
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(path) != kept, 10000);
    QCOMPARE(boxes.boxes.size(), 1);
}

void SaveSafetyTest::restoredWorkIsSavedWhereItCameFrom_data()
{
    QTest::addColumn<bool>("changedSince");
    QTest::addRow("the file as the work left it") << false;
    QTest::addRow("the file written anew since") << true;
}

// Work on a test opened in one folder, restored after a crash in a copy of
// Quizmo started in another folder, is saved into its own file, not over a
// test of that name where Quizmo now stands; and a version of the file
// written since the work began is not overwritten without a question.
void SaveSafetyTest::restoredWorkIsSavedWhereItCameFrom()
{
    QFETCH(bool, changedSince);
    const QString home = QDir::current().absoluteFilePath(QStringLiteral("home"));
    const QString elsewhere = QDir::current().absoluteFilePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(home) && QDir().mkdir(elsewhere));
    const QByteArray unrelated("\r\n[AQ]\r\nSomeone else's?\r\nyes\r\n|\r\n 0 \r\n 1 \r\n");
    QVERIFY(putFile(elsewhere + QStringLiteral("/q.tst"), unrelated));
    QVERIFY(putFile(home + QStringLiteral("/q.tst"), "\r\n|\r\n 0 \r\n 0 \r\n"));

    m_form->offerRecovery();
    QVERIFY(m_form->openTestAt(home + QStringLiteral("/q.tst")));
    makeQuestions();
    const QByteArray ours = TstFormat::write(TstFormat::contentOf(*m_state));
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    m_form.reset(); // the crash
    m_state.reset();
    const QByteArray theirs("\r\n[AQ]\r\nA colleague's?\r\nyes\r\n|\r\n 0 \r\n 1 \r\n");
    if (changedSince) {
        QTest::qWait(20); // a later modification time, on any file system
        QVERIFY(putFile(home + QStringLiteral("/q.tst"), theirs));
    }

    QVERIFY(QDir::setCurrent(elsewhere));
    QVERIFY(showFreshForm(m_state, m_form, false));
    answerBox(QStringLiteral("restoreWork"), QStringLiteral("Restore"));
    QVERIFY(m_form->offerRecovery());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - q"));
    QCOMPARE(QDir::currentPath(), home); // the test's folder, as when it is opened

    QString asked;
    if (changedSince)
        answerBox(QStringLiteral("changedOnDisk"), QStringLiteral("Cancel"), &asked);
    BoxAnswerer others;
    GuiTest::item(*m_form, "QSave")->trigger();
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(fileBytes(elsewhere + QStringLiteral("/q.tst")), unrelated);
    QCOMPARE(fileBytes(home + QStringLiteral("/q.tst")), changedSince ? theirs : ours);
    QCOMPARE(others.boxes.size(), 0);
    QCOMPARE(m_state->Modified, changedSince);
}

// Two copies of Quizmo at once: the second offers only what a copy that is
// gone left, and letting that go leaves the first copy's work alone.
void SaveSafetyTest::aLiveCopysWorkIsLeftAlone()
{
    m_form->offerRecovery();
    makeQuestions();
    QTRY_VERIFY_WITH_TIMEOUT(!theRecoveryFile().isEmpty(), 10000);
    const QString live = theRecoveryFile();
    const QByteArray liveBytes = fileBytes(live);
    // A copy that is gone left its work (no lock held on it).
    const QString gone = recoveryPath(QStringLiteral("recovery-gone.tst"));
    QVERIFY(putFile(gone,
                    "QUIZMO-RECOVERY 2\n0\n\n0\n\r\n[AQ]\r\nSky?\r\nblue\r\n|\r\n 0 \r\n 1 \r\n"));

    TestState secondState;
    MainWindow second(secondState);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    BoxAnswerer boxes; // Discard, the answer that keeps nothing
    QVERIFY(!second.offerRecovery());
    QCOMPARE(boxes.names(), QStringList({ QStringLiteral("restoreWork") }));
    QVERIFY(!QFile::exists(gone));
    QCOMPARE(fileBytes(live), liveBytes);
    // The first copy goes on keeping its work in its own file.
    addDirect(*m_state, QStringLiteral("One more?"), QStringLiteral("yes"));
    QTRY_VERIFY_WITH_TIMEOUT(fileBytes(live) != liveBytes, 10000);
    QCOMPARE(recoveryFiles(), QStringList({ QFileInfo(live).fileName() }));
}

void SaveSafetyTest::changedOnDiskAsksBeforeSaving_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addRow("Overwrite") << "Overwrite";
    QTest::addRow("Save As...") << "Save As...";
    QTest::addRow("Cancel") << "Cancel";
}

void SaveSafetyTest::changedOnDiskAsksBeforeSaving()
{
    QFETCH(QString, answer);
    // This window opens the test; another copy of Quizmo (or another
    // program) then writes it anew.
    makeQuestions();
    answerSaveAs(QStringLiteral("shared"));
    item(*m_form, "QSave")->trigger();
    QVERIFY(!m_state->Modified);
    const QByteArray theirs("\r\n[AQ]\r\nTheir question?\r\ntheirs\r\n|\r\n 0 \r\n 1 \r\n");
    QTest::qWait(20); // a later modification time than ours, on any file system
    QVERIFY(putFile(QStringLiteral("shared.tst"), theirs));

    addDirect(*m_state, QStringLiteral("Our third question?"), QStringLiteral("ours"));
    const QByteArray ours = TstFormat::write(TstFormat::contentOf(*m_state));
    QString asked;
    answerBox(QStringLiteral("changedOnDisk"), answer, &asked);
    bool saveAsSeen = false;
    if (answer == u"Save As...")
        answerSaveAs(QStringLiteral("ours"), &saveAsSeen);
    item(*m_form, "QSave")->trigger();
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

    QCOMPARE(
        asked,
        QStringLiteral("The test has been changed on disk since it was opened. Overwrite it?"));
    QCOMPARE(saveAsSeen, answer == u"Save As...");
    QCOMPARE(fileBytes(QStringLiteral("shared.tst")), answer == u"Overwrite" ? ours : theirs);
    if (answer == u"Save As...")
        QCOMPARE(fileBytes(QStringLiteral("ours.tst")), ours);
    QCOMPARE(m_state->Modified, answer == u"Cancel");
}

void SaveSafetyTest::unchangedOnDiskSavesAtOnce()
{
    makeQuestions();
    answerSaveAs(QStringLiteral("mine"));
    item(*m_form, "QSave")->trigger();
    addDirect(*m_state, QStringLiteral("Another?"), QStringLiteral("yes"));
    BoxAnswerer boxes;
    item(*m_form, "QSave")->trigger();
    QVERIFY(boxes.boxes.isEmpty());
    QCOMPARE(fileBytes(QStringLiteral("mine.tst")),
             TstFormat::write(TstFormat::contentOf(*m_state)));
}

void SaveSafetyTest::saveAsOntoAnotherTestAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addRow("Replace") << "Replace";
    QTest::addRow("Cancel") << "Cancel";
}

void SaveSafetyTest::saveAsOntoAnotherTestAsks()
{
    QFETCH(QString, answer);
    const QByteArray victim("\r\n[AQ]\r\nA teacher's question?\r\nkeep\r\n|\r\n 0 \r\n 1 \r\n");
    QVERIFY(putFile(QStringLiteral("victim.tst"), victim));
    makeQuestions();
    const QByteArray ours = TstFormat::write(TstFormat::contentOf(*m_state));
    QString asked;
    answerBox(QStringLiteral("replaceTest"), answer, &asked);
    // After Cancel the dialog stays open for another title: Cancel it too.
    whenModal<SaveAsDialog>([answer](SaveAsDialog *dialog) {
        QTest::keyClicks(dialog->Text1, QStringLiteral("victim"));
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
        if (answer == u"Cancel" && dialog->isVisible())
            QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    });
    item(*m_form, "saver")->trigger();
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(asked, QStringLiteral("A test named \"victim\" already exists. Replace it?"));
    QCOMPARE(fileBytes(QStringLiteral("victim.tst")), answer == u"Replace" ? ours : victim);
    QCOMPARE(m_state->HasFile, answer == u"Replace");
}

QTEST_MAIN(SaveSafetyTest)
#include "tst_savesafety.moc"
