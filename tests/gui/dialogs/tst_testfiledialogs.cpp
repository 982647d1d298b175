/*
 * Exercises the Save As and Load Test dialogs through the real main window: menu commands or
 * toolbar buttons open them, and simulated keys and clicks work them. A dialog opens modal and
 * blocks its caller, so drive() arms the steps before it triggers the command, and results are
 * carried out in captured locals and checked after the dialog has gone. File names are relative,
 * so the tests rely on the temporary current folder that init() sets up along with a fresh state
 * and form. Tests of failure take a Snapshot of the state and caption before the attempt and
 * compare it afterwards.
 */
#include "core/teststate.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// Runs `open` (which shows a dialog modal and returns once it hides) with
// `act` driving the dialog. A watchdog closes whatever is still open, so a
// broken dialog fails the test instead of hanging it.
void drive(const std::function<void()> &open, std::function<void(QDialog *)> act)
{
    // Keys go to the focus widget, which a dialog has only once it is the
    // active window: on a busy machine that comes a little after it shows.
    const QPointer<QTimer> poll = whenModal<QDialog>([act = std::move(act)](QDialog *dialog) {
        // A failed QVERIFY leaves only this lambda: the steps are skipped, the dialog stays open,
        // and the watchdog has to close it before open() can return.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        act(dialog);
    });
    // Being local, the timer dies when drive() returns, so it cannot fire into a dialog that a
    // later test opens.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        // Modals can be stacked, such as a message over a dialog, so each pass closes whichever is
        // active now. The count is bounded because a widget may refuse to close, and an unbounded
        // loop would then never end.
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    });
    // Must start before open(), which blocks. The timeout is delivered by the event loop that the
    // modal dialog runs.
    watchdog.start(10000);
    open();
    // If no dialog came up, the timer may still be polling with references to the caller's locals,
    // so it must go before they do. If it has already been deleted, the QPointer is null and the
    // delete does nothing.
    delete poll.data();
}

// Gives the names in the order the list shows them, so comparing the result checks the sorting as
// well as the contents.
QStringList listedNames(const QListWidget *list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// What a failed load or save must leave as it was.
struct Snapshot
{
    // Holds every slot from 0 to LastSlot, not just those up to LastItem, so a stray write past
    // the end of the test is noticed too.
    QStringList items;
    qint16 lastItem, score, possible;
    bool hasFile;
    QString filePath, caption;

    // Copies the values instead of keeping references, so the result can be compared with a second
    // Snapshot taken once the dialog has closed.
    static Snapshot of(const TestState &state, const MainWindow &form)
    {
        // The values follow the order in which the members are declared. A new member needs its
        // value at the same place here; the items start empty and are filled by the loop below.
        Snapshot s { {},
                     state.LastItem,
                     state.Score,
                     state.Possible,
                     state.HasFile,
                     state.FilePath,
                     form.windowTitle() };
        for (int i = 0; i <= ItemList::LastSlot; ++i)
            s.items << state.Items[i];
        return s;
    }
    // The defaulted comparison covers the members one by one, so a field added to the struct is
    // compared without a change here.
    bool operator==(const Snapshot &) const = default;
};

// The file that the question from buildDirectQuestion() is saved as. The first, empty line is slot
// 1, and the next three are slots 2 to 4; "|" ends the items, and then come Score (0) and Possible
// (1), each with a space on either side. Lines end in CR LF whatever the platform.
const QByteArray DirectTest("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n");

} // namespace

class TestFileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each data
    // row, so no row sees the files or state of another.
    void init();
    void cleanup();
    void dialogPlaces();
    void tabOrderAndEscape();
    void saveAsTypedTitle();
    void cancelKeepsTitle();
    void emptyTitleSavesDotTst();
    // Qt Test pairs a function with its rows by name: the _data slot must be called exactly like
    // the test, with "_data" added.
    void failedSave_data();
    void failedSave();
    void loadSelectedFile();
    void doubleClickLoadsAtOnce();
    void listIsReadAfresh();
    void noNameSelected();
    void brokenFileLeavesMemory_data();
    void brokenFileLeavesMemory();
    void fileSave();
    void toolbarOpenAndSave();

private:
    void buildDirectQuestion();

    // Declared in the order they are built: folder, state, form. Should cleanup() not run, the
    // members are still destroyed the other way round, with the form first.
    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void TestFileDialogsTest::init()
{
    // The folder comes first because what follows reads and writes by relative name. If it is not
    // valid, the failure in init() keeps the test function from running, so nothing is written
    // into the folder the program was started from.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void TestFileDialogsTest::cleanup()
{
    // The form works on the state, so it goes first. The folder goes last, when nothing is left
    // that might still use files in it.
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

// Puts the one-question test of DirectTest in memory: LastItem becomes 4 and Possible 1, with no
// file attached.
void TestFileDialogsTest::buildDirectQuestion()
{
    addDirect(*m_state, QStringLiteral("What is 2 + 2?"), QStringLiteral("four"));
    // As if saved: Open goes straight to its dialog (what it asks first,
    // with changes not saved, is tested in tst_unsavedchanges).
    m_state->setModified(false);
}

void TestFileDialogsTest::dialogPlaces()
{
    // The dialogs are not opened in this test, so the geometry compared is the one they were
    // given, before a window manager could move them.
    SaveAsDialog *save = m_form->form4();
    QCOMPARE(save->windowTitle(), QStringLiteral("Save As..."));
    QCOMPARE(save->geometry(), QRect(74, 101, 233, 90));
    QCOMPARE(save->Label1->text(), QStringLiteral("Enter your Title here:"));
    QCOMPARE(save->Label1->geometry(), QRect(8, 0, 233, 17));
    QCOMPARE(save->Text1->geometry(), QRect(0, 24, 233, 19));
    QCOMPARE(save->Command1->text(), QStringLiteral("OK"));
    QCOMPARE(save->Command1->geometry(), QRect(0, 56, 81, 33));
    QCOMPARE(save->Command2->text(), QStringLiteral("Cancel"));
    QCOMPARE(save->Command2->geometry(), QRect(152, 56, 81, 33));
    QVERIFY(save->Command1->isDefault());
    QVERIFY(save->windowFlags() & Qt::WindowCloseButtonHint);
    // Masking with both flags at once gives zero only if neither button is there.
    QVERIFY(!(save->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    LoadTestDialog *load = m_form->form6();
    QCOMPARE(load->windowTitle(), QStringLiteral("Load Test"));
    QCOMPARE(load->geometry(), QRect(68, 93, 297, 241));
    QCOMPARE(load->File1->geometry(), QRect(0, 0, 297, 199));
    QCOMPARE(load->OK->text(), QStringLiteral("OK"));
    QCOMPARE(load->OK->geometry(), QRect(0, 208, 81, 33));
    QCOMPARE(load->Command1->text(), QStringLiteral("Cancel"));
    QCOMPARE(load->Command1->geometry(), QRect(216, 208, 81, 33));
    QVERIFY(load->OK->isDefault());
    // The hint is two bits, minimize and maximize. A bare & would also be true with just one of
    // them, so the result is compared with the whole mask.
    QVERIFY((load->windowFlags() & Qt::WindowMinMaxButtonsHint) == Qt::WindowMinMaxButtonsHint);
    QVERIFY(load->windowFlags() & Qt::WindowCloseButtonHint);
}

// Tab walks each dialog's controls in their order; Escape closes neither.
void TestFileDialogsTest::tabOrderAndEscape()
{
    const struct
    {
        QAction *command;
        QAbstractButton *cancel;
        // Object names in the order they get the focus, beginning with the control that has it on
        // opening. The first name is repeated at the end to show that Tab wraps round: three
        // controls, four entries.
        QStringList order;
    } dialogs[] = {
        { item(*m_form, "saver"),
          m_form->form4()->Command2,
          { "Text1", "Command1", "Command2", "Text1" } },
        { item(*m_form, "Getone"), m_form->form6()->Command1, { "OK", "Command1", "File1", "OK" } },
    };
    for (const auto &opened : dialogs) {
        QStringList focus;
        bool openAfterEscape = false;
        drive([&] { opened.command->trigger(); },
              [&](QDialog *dialog) {
                  for (int i = 0; i < 4; ++i) {
                      // The name is noted before Tab is pressed, so the first entry is the control
                      // focused on opening. After the fourth Tab the focus is one past the wrap,
                      // on Command1 in both dialogs, and that is where Escape goes.
                      focus << (QApplication::focusWidget()
                                    ? QApplication::focusWidget()->objectName()
                                    : "none");
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                  }
                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                  // Read before Cancel is clicked, since the click hides the dialog in any case.
                  openAfterEscape = dialog->isVisible();
                  QTest::mouseClick(opened.cancel, Qt::LeftButton);
              });
        // Compared out here because a failed check inside the lambda would leave only the lambda,
        // with the dialog still open and the test running on.
        QCOMPARE(focus, opened.order);
        QVERIFY(openAfterEscape);
    }
}

// Type a title and press Enter: the file holds the test, the caption shows
// the title, the title box is emptied for next time.
void TestFileDialogsTest::saveAsTypedTitle()
{
    buildDirectQuestion();
    drive([this] { item(*m_form, "saver")->trigger(); },
          [](QDialog *dialog) {
              // The cast is unchecked. It holds because the command just triggered opens this
              // dialog; a step that opened another one would need its own type here.
              auto *save = static_cast<SaveAsDialog *>(dialog);
              QTest::keyClicks(save->Text1, QStringLiteral("maths"));
              // Enter in the title box presses the default button, which dialogPlaces() checks is
              // Command1, the OK button.
              QTest::keyClick(save->Text1, Qt::Key_Return);
          });
    QVERIFY(!m_form->form4()->isVisible());
    QCOMPARE(fileBytes(QStringLiteral("maths.tst")), DirectTest);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - maths"));
    QVERIFY(m_state->HasFile);
    QCOMPARE(m_state->FilePath, QStringLiteral("maths.tst"));
    // Only a completed save empties the box; cancelKeepsTitle() and failedSave() check that the
    // title stays otherwise.
    QCOMPARE(m_form->form4()->Text1->text(), QString());
    QCOMPARE(m_state->LastItem, qint16(4)); // the test itself is unchanged
    QCOMPARE(m_state->Possible, qint16(1));

    // Saving under the same title again replaces the file.
    m_state->append(QStringLiteral("extra"));
    drive([this] { item(*m_form, "saver")->trigger(); },
          [](QDialog *dialog) {
              auto *save = static_cast<SaveAsDialog *>(dialog);
              // The title has to be typed in full again, since the first save emptied the box.
              // This time OK is clicked, so both ways of confirming are covered.
              QTest::keyClicks(save->Text1, QStringLiteral("maths"));
              QTest::mouseClick(save->Command1, Qt::LeftButton);
          });
    // The appended item comes after "four" and before the "|" line. Comparing all the bytes shows
    // that the file was replaced, with nothing of the earlier save left or doubled.
    QCOMPARE(fileBytes(QStringLiteral("maths.tst")),
             QByteArray("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\nextra\r\n|\r\n 0 \r\n 1 \r\n"));
}

void TestFileDialogsTest::cancelKeepsTitle()
{
    buildDirectQuestion();
    const Snapshot before = Snapshot::of(*m_state, *m_form);
    drive([this] { item(*m_form, "saver")->trigger(); },
          [](QDialog *dialog) {
              auto *save = static_cast<SaveAsDialog *>(dialog);
              QTest::keyClicks(save->Text1, QStringLiteral("draft"));
              QTest::mouseClick(save->Command2, Qt::LeftButton);
          });
    QVERIFY(!QFile::exists(QStringLiteral("draft.tst")));
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);

    // The second opening types nothing, so whatever the box shows was kept from the cancelled one.
    QString shown;
    drive([this] { item(*m_form, "saver")->trigger(); },
          [&](QDialog *dialog) {
              auto *save = static_cast<SaveAsDialog *>(dialog);
              shown = save->Text1->text();
              QTest::mouseClick(save->Command2, Qt::LeftButton);
          });
    QCOMPARE(shown, QStringLiteral("draft"));
}

// An empty title writes ".tst"; the Load Test list shows it and reads it.
void TestFileDialogsTest::emptyTitleSavesDotTst()
{
    buildDirectQuestion();
    drive([this] { item(*m_form, "saver")->trigger(); },
          [](QDialog *dialog) {
              QTest::keyClick(static_cast<SaveAsDialog *>(dialog)->Text1, Qt::Key_Return);
          });
    QCOMPARE(fileBytes(QStringLiteral(".tst")), DirectTest);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - "));
    QCOMPARE(m_state->FilePath, QStringLiteral(".tst"));

    // Empties the test in memory first, so that the four slots and the caption checked below must
    // come from reading the file.
    item(*m_form, "newtest")->trigger();
    QStringList listed;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              listed = listedNames(load->File1);
              clickListItem(load->File1, QStringLiteral(".tst"));
              QTest::mouseClick(load->OK, Qt::LeftButton);
          });
    // The list holds this one name and no other, though a file that starts with a dot counts as
    // hidden on Unix.
    QCOMPARE(listed, QStringList { ".tst" });
    QCOMPARE(m_state->LastItem, qint16(4));
    QCOMPARE(m_state->Items[3], QStringLiteral("What is 2 + 2?"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - "));
}

void TestFileDialogsTest::failedSave_data()
{
    QTest::addColumn<QString>("title");
    // Only the beginning of the message. What follows the colon is not fixed here, and
    // failedSave() checks the ending separately.
    QTest::addColumn<QString>("message");

    QTest::addRow("disk full")
        << "quiz"
        << "Quizmo could not save the test as \"quiz.tst\".\n\nThe file cannot be written: ";
    // A title that would leave the current folder is refused before any
    // writing, with the reason.
    const QString refused = QStringLiteral(
        "The title \"%1\" cannot be used: a title may not hold \"/\", since the test is saved "
        "in the current folder, ");
    QTest::addRow("a folder in the title")
        << "nosuchfolder/quiz" << refused.arg("nosuchfolder/quiz");
    QTest::addRow("the folder above") << "../quiz" << refused.arg("../quiz");
    QTest::addRow("a full path") << "/tmp/quiz" << refused.arg("/tmp/quiz");
    // The title gets ".tst" added, which makes it the name of a folder that failedSave() creates,
    // so no file can be made there.
    QTest::addRow("a folder in the way")
        << "folder"
        << "Quizmo could not save the test as \"folder.tst\".\n\nThe file cannot be created: ";
}

// A failed save names the file and says why; the old file, the test, HasFile,
// FilePath and the caption stay as they were, and the dialog stays open with
// the title, so that the author can try again.
void TestFileDialogsTest::failedSave()
{
    QFETCH(QString, title);
    QFETCH(QString, message);

    // An earlier save of the short test.
    buildDirectQuestion();
    // Written directly, without the dialog. HasFile, FilePath and the caption are then set by hand
    // to what a save through the dialog leaves.
    QVERIFY(m_form->writeTestFile(QStringLiteral("quiz.tst"), m_form.get()));
    m_state->HasFile = true;
    m_state->FilePath = QStringLiteral("quiz.tst");
    m_form->showFileCaption();
    QVERIFY(QDir().mkdir(QStringLiteral("folder.tst")));

    // The test has grown since.
    for (int i = 0; i < 2000; ++i)
        m_state->append(QStringLiteral("a test longer than the disk has room for"));
    // Taken after the test has grown: the long version must survive in memory while the file keeps
    // the short one.
    const Snapshot before = Snapshot::of(*m_state, *m_form);

    QString shown;
    bool openAfter = false;
    QString titleAfter;
    {
        // Lives only in this block, so the limit is lifted before the checks and before later rows
        // write their files.
        std::optional<FileSizeLimit> limit;
        // The 2000 added lines have 40 characters and a CR LF each, 84,000 bytes in all, so this
        // row's write fails partway, after the file has been opened.
        if (QTest::currentDataTag() == QLatin1String("disk full"))
            limit.emplace(1024);
        drive([this] { item(*m_form, "saver")->trigger(); },
              [&](QDialog *dialog) {
                  auto *save = static_cast<SaveAsDialog *>(dialog);
                  QTest::keyClicks(save->Text1, title);
                  // Armed before Enter is pressed, because the key press does not return until the
                  // message it brings up has been answered.
                  answerMessage(&shown);
                  QTest::keyClick(save->Text1, Qt::Key_Return);
                  openAfter = save->isVisible();
                  titleAfter = save->Text1->text();
                  // The dialog is still open after the failure, and the command that opened it
                  // returns only once it hides.
                  QTest::mouseClick(save->Command2, Qt::LeftButton);
              });
    }
    QVERIFY2(shown.startsWith(message), qPrintable(shown));
    // The two kinds of failure end differently: a refused title names the current folder, while a
    // failed write says what became of the test and the file.
    if (title.contains(u'/'))
        QVERIFY(shown.endsWith(QDir::toNativeSeparators(QDir::currentPath()) + u'.'));
    else
        QVERIFY(shown.endsWith(QStringLiteral(
            "The test is still in memory, and any file of that name is as it was.")));
    // Where the "../quiz" title would have landed, outside the temporary folder and so not covered
    // by the listing below.
    QVERIFY(!QFileInfo::exists(QStringLiteral("../quiz.tst")));
    QVERIFY(openAfter);
    QCOMPARE(titleAfter, title);
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), DirectTest);
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);
    // The exact listing, hidden names included, shows that no partly written or temporary file
    // stays behind and that "nosuchfolder" was not created.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({ "folder.tst", "quiz.tst" }));
}

// Select a name with the mouse and press Enter: the reader's steps, in full.
void TestFileDialogsTest::loadSelectedFile()
{
    // The names are put down out of order and mixed with a text file and a folder called
    // "folder.tst", neither of which may be listed.
    QVERIFY(putFile(QStringLiteral("b.tst"), DirectTest));
    QVERIFY(putFile(QStringLiteral("a.tst"), QByteArray("|\r\n 0 \r\n 0 \r\n")));
    QVERIFY(putFile(QStringLiteral("OLD.TST"), QByteArray("|\r\n 0 \r\n 0 \r\n")));
    QVERIFY(putFile(QStringLiteral("notes.txt"), QByteArray("|\r\n 0 \r\n 0 \r\n")));
    QVERIFY(QDir().mkdir(QStringLiteral("folder.tst")));

    // A longer test was in memory: slots past the three emptied ones stay.
    for (int k = 0; k <= ItemList::LastSlot; ++k)
        m_state->Items[k] = QStringLiteral("old %1").arg(k);
    // Values that differ from those in b.tst, so each check below can tell a fresh value from an
    // old one.
    m_state->LastItem = 40;
    m_state->Score = 3;
    m_state->Possible = 9;

    QStringList listed;
    bool noneSelected = false;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              listed = listedNames(load->File1);
              noneSelected = load->File1->selectedItems().isEmpty();
              clickListItem(load->File1, QStringLiteral("b.tst"));
              QTest::keyClick(load->File1, Qt::Key_Return);
          });
    // Sorted without regard to case: by character code "OLD.TST" would come first, since "O" is 79
    // and "a" is 97. The extension matches in capitals as well.
    QCOMPARE(listed, QStringList({ "a.tst", "b.tst", "OLD.TST" }));
    QVERIFY(noneSelected);
    QVERIFY(!m_form->form6()->isVisible());
    // Lines are read into slots from 1 up, so slot 0 is not touched. The file's four items fill
    // slots 1 to 4, slots 5 to 7 are emptied, and slot 8 keeps its old text.
    QCOMPARE(m_state->Items[0], QStringLiteral("old 0"));
    QCOMPARE(m_state->Items[1], QString());
    QCOMPARE(m_state->Items[2], QStringLiteral("[AQ]"));
    QCOMPARE(m_state->Items[3], QStringLiteral("What is 2 + 2?"));
    QCOMPARE(m_state->Items[4], QStringLiteral("four"));
    QCOMPARE(m_state->Items[5], QString());
    QCOMPARE(m_state->Items[6], QString());
    QCOMPARE(m_state->Items[7], QString());
    QCOMPARE(m_state->Items[8], QStringLiteral("old 8"));
    QCOMPARE(m_state->LastItem, qint16(4));
    QCOMPARE(m_state->Score, qint16(0));
    QCOMPARE(m_state->Possible, qint16(1));
    QVERIFY(m_state->HasFile);
    QCOMPARE(m_state->FilePath, QStringLiteral("b.tst"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - b"));

    // Written again unchanged, the loaded test gives the same bytes.
    QVERIFY(m_form->writeTestFile(QStringLiteral("copy.tst"), m_form.get()));
    QCOMPARE(fileBytes(QStringLiteral("copy.tst")), DirectTest);
}

void TestFileDialogsTest::doubleClickLoadsAtOnce()
{
    // Renamed outside the program, to a name with the title bar's
    // placeholder in it, which must still show as written.
    QVERIFY(putFile(QStringLiteral("renamed [*] outside.tst"), DirectTest));
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              // The rectangle is in viewport coordinates, which is why the mouse events go to the
              // viewport and not to the list itself. Row 0 is the only file in the folder.
              const QRect place = load->File1->visualItemRect(load->File1->item(0));
              QTest::mouseClick(load->File1->viewport(), Qt::LeftButton, {}, place.center());
              QTest::mouseDClick(load->File1->viewport(), Qt::LeftButton, {}, place.center());
          });
    QVERIFY(!m_form->form6()->isVisible());
    QCOMPARE(m_state->LastItem, qint16(4));
    // Asks the native window, because QWidget::windowTitle() returns the text as it was set, while
    // Qt replaces "[*]" in the title it actually shows.
    QCOMPARE(m_form->windowHandle()->title(), QStringLiteral("Quizmo - renamed [*] outside"));
}

// Files saved while the dialog was hidden show at its next opening, and the
// selection it had is kept.
void TestFileDialogsTest::listIsReadAfresh()
{
    QVERIFY(putFile(QStringLiteral("first.tst"), DirectTest));
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              clickListItem(load->File1, QStringLiteral("first.tst"));
              QTest::mouseClick(load->Command1, Qt::LeftButton);
          });
    // An empty new test has LastItem 1; reading first.tst would have made it 4.
    QCOMPARE(m_state->LastItem, qint16(1)); // Cancel read nothing
    QVERIFY(putFile(QStringLiteral("second.tst"), DirectTest));

    QStringList listed, selected;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              listed = listedNames(load->File1);
              for (const QListWidgetItem *item : load->File1->selectedItems())
                  selected << item->text();
              QTest::mouseClick(load->Command1, Qt::LeftButton);
          });
    QCOMPARE(listed, QStringList({ "first.tst", "second.tst" }));
    // Reading the folder again must not lose the choice, nor move it to the new file.
    QCOMPARE(selected, QStringList { "first.tst" });
}

void TestFileDialogsTest::noNameSelected()
{
    // The list must have something in it: the message is about no row being selected, not about an
    // empty folder.
    QVERIFY(putFile(QStringLiteral("quiz.tst"), DirectTest));
    buildDirectQuestion();
    const Snapshot before = Snapshot::of(*m_state, *m_form);
    QString shown;
    bool openAfter = false;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              answerMessage(&shown);
              QTest::mouseClick(load->OK, Qt::LeftButton);
              openAfter = load->isVisible();
              QTest::mouseClick(load->Command1, Qt::LeftButton);
          });
    QCOMPARE(shown,
             QStringLiteral("No test is selected.\n\nChoose a test from the list, then press OK."));
    QVERIFY(openAfter);
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);
}

void TestFileDialogsTest::brokenFileLeavesMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::addRow("truncated") << QByteArray("\r\n[AQ]\r\nWhat")
                               << "The file has no end line (a line holding only \"|\").";
    // The length is given because the text holds zero bytes; without it the array would stop at
    // the first one and hold just "BM".
    QTest::addRow("binary junk") << QByteArray("BM\0\0\x10\0", 6)
                                 << "The file holds binary data, not text.";
    QTest::addRow("number out of range")
        << QByteArray("a\r\n|\r\n 0 \r\n 40000 \r\n")
        << "The Possible line (line 4) holds 40000, outside the range -32768 to 32767.";
    // The bytes do not matter here, since the file is deleted before it is read.
    QTest::addRow("removed after it was listed") << QByteArray() << "The file cannot be opened: ";
}

// A file that is no test names itself and its fault; the test in memory,
// HasFile, FilePath and the caption stay as they were.
void TestFileDialogsTest::brokenFileLeavesMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const bool removed = QTest::currentDataTag() == QLatin1String("removed after it was listed");

    QVERIFY(putFile(QStringLiteral("broken.tst"), bytes));
    buildDirectQuestion();
    // A load sets Score to 0 and replaces FilePath, so these values would show up even a load that
    // was given up halfway.
    m_state->Score = 2;
    m_state->HasFile = true;
    m_state->FilePath = QStringLiteral("mine.tst");
    m_form->showFileCaption();
    const Snapshot before = Snapshot::of(*m_state, *m_form);

    QString shown;
    bool openAfter = false;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              // Selected while the file still exists. In the last row it is then deleted, so the
              // list offers a name that can no longer be opened.
              clickListItem(load->File1, QStringLiteral("broken.tst"));
              if (removed)
                  QFile::remove(QStringLiteral("broken.tst"));
              answerMessage(&shown);
              QTest::keyClick(load->OK, Qt::Key_Return);
              openAfter = load->isVisible();
              QTest::mouseClick(load->Command1, Qt::LeftButton);
          });
    const QString expected
        = QStringLiteral("Quizmo could not read the test \"broken.tst\".\n\n") + reason;
    QVERIFY2(shown.startsWith(expected), qPrintable(shown));
    QVERIFY(openAfter);
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);
}

// File > Save writes straight to the file the test came from; a test with
// no file yet is given a title first.
void TestFileDialogsTest::fileSave()
{
    buildDirectQuestion();
    // Shows that the dialog really came: without one, drive() returns quietly with its steps never
    // run.
    bool asked = false;
    drive([this] { item(*m_form, "QSave")->trigger(); },
          [&](QDialog *dialog) {
              asked = true;
              auto *save = static_cast<SaveAsDialog *>(dialog);
              QTest::keyClicks(save->Text1, QStringLiteral("first"));
              QTest::keyClick(save->Text1, Qt::Key_Return);
          });
    QVERIFY(asked);
    QCOMPARE(fileBytes(QStringLiteral("first.tst")), DirectTest);
    QCOMPARE(m_state->FilePath, QStringLiteral("first.tst"));

    m_state->append(QStringLiteral("more"));
    // No dialog may open now: anything modal would be closed and noticed.
    bool dialogOpened = false;
    // Watches for a QWidget, not only a QDialog, so that a message or another modal window is
    // caught as well. Closing it lets the trigger below return instead of blocking the test.
    const QPointer<QTimer> guard = whenModal<QWidget>([&](QWidget *widget) {
        dialogOpened = true;
        widget->close();
    });
    item(*m_form, "QSave")->trigger();
    // With nothing modal shown, the guard is still waiting and refers to dialogOpened, so it is
    // removed before that variable goes.
    delete guard.data();
    QVERIFY(!dialogOpened);
    QCOMPARE(fileBytes(QStringLiteral("first.tst")),
             QByteArray("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\nmore\r\n|\r\n 0 \r\n 1 \r\n"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - first"));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList { "first.tst" });
}

// The toolbar's open and save buttons do what File > Open and File > Save do,
// and nothing while labels are being placed.
void TestFileDialogsTest::toolbarOpenAndSave()
{
    QVERIFY(putFile(QStringLiteral("quiz.tst"), DirectTest));
    drive(
        [this] {
            QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("open")), Qt::LeftButton);
        },
        [](QDialog *dialog) {
            auto *load = static_cast<LoadTestDialog *>(dialog);
            clickListItem(load->File1, QStringLiteral("quiz.tst"));
            QTest::mouseClick(load->OK, Qt::LeftButton);
        });
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));

    m_state->append(QStringLiteral("added"));
    // The test was loaded from quiz.tst, so the button writes there without asking for a title.
    QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("save")), Qt::LeftButton);
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")),
             QByteArray("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\nadded\r\n|\r\n 0 \r\n 1 \r\n"));

    // The new test has no file, so the same button now has to ask. The changes were saved just
    // before, so none are pending.
    item(*m_form, "newtest")->trigger();
    drive(
        [this] {
            QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("save")), Qt::LeftButton);
        },
        [](QDialog *dialog) {
            auto *save = static_cast<SaveAsDialog *>(dialog);
            QTest::keyClicks(save->Text1, QStringLiteral("fresh"));
            QTest::keyClick(save->Text1, Qt::Key_Return);
        });
    // A new test is not quite empty: its single blank item gives the first line, followed by the
    // end line and two zeros.
    QCOMPARE(fileBytes(QStringLiteral("fresh.tst")), QByteArray("\r\n|\r\n 0 \r\n 0 \r\n"));

    m_form->setCommandState(CommandState::Labelling);
    // Gives the save button something to write: if it worked in this state, "unsaved" would turn
    // up in fresh.tst.
    m_state->append(QStringLiteral("unsaved"));
    QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("save")), Qt::LeftButton);
    QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("open")), Qt::LeftButton);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(fileBytes(QStringLiteral("fresh.tst")), QByteArray("\r\n|\r\n 0 \r\n 0 \r\n"));
}

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in a .cpp file, so the
// moc output has to be included after it.
QTEST_MAIN(TestFileDialogsTest)
#include "tst_testfiledialogs.moc"
