// Test files as a user meets their troubles: a disk that fills up during a
// save, files that are no regular files or far too large, and the two file
// dialogs used from the keyboard alone.
#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// Runs `open` (which shows a dialog modal and returns once it hides) with
// `act` driving the dialog; a watchdog closes whatever is still open.
void drive(const std::function<void()> &open, std::function<void(QDialog *)> act)
{
    const QPointer<QTimer> poll = whenModal<QDialog>(std::move(act));
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    });
    watchdog.start(10000);
    open();
    delete poll.data();
}

// Whatever a failed load or save must leave as it was.
struct Snapshot
{
    QStringList items;
    qint16 lastItem, score, possible;
    bool hasFile;
    QString filePath, caption;

    static Snapshot of(const TestState &state, const MainWindow &form)
    {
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
    bool operator==(const Snapshot &) const = default;
};

// Lets go of a reader blocked in open() on a FIFO after a few seconds, by
// opening the FIFO's write end for a moment: a reader that waits for a writer
// then reads an empty file instead of hanging the test for ever. A reader
// that never blocks is done long before.
class FifoReleaser
{
public:
    explicit FifoReleaser(const QString &path)
        : m_path(QFile::encodeName(path).toStdString()), m_thread([this] { run(); })
    { }
    ~FifoReleaser()
    {
        m_stop = true;
        m_thread.join();
    }
    bool releasedAReader() const { return m_released; }

private:
    void run()
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(3);
        while (!m_stop && steady_clock::now() < deadline)
            std::this_thread::sleep_for(milliseconds(10));
        if (m_stop)
            return;
        // Non-blocking: fails (ENXIO) unless somebody has the FIFO open to read.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            m_released = true;
            ::close(fd);
        }
    }

    std::string m_path;
    std::atomic<bool> m_stop { false };
    std::atomic<bool> m_released { false };
    std::thread m_thread;
};

const QByteArray ShortTest("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n");

} // namespace

class FileTroubleTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveOntoFullDisk_data();
    void saveOntoFullDisk();
    void saveAsTakesTypingAfterCancel();
    void loadByKeyboard_data();
    void loadByKeyboard();
    void notARegularFile_data();
    void notARegularFile();

private:
    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void FileTroubleTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void FileTroubleTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

void FileTroubleTest::saveOntoFullDisk_data()
{
    QTest::addColumn<int>("items");
    // Both larger than the room left on the disk; the first also smaller than
    // the file's write buffer, so that all of it is written at the commit.
    QTest::addRow("test under the write buffer") << 100;
    QTest::addRow("test over the write buffer") << 2000;
}

// File > Save onto a disk with too little room: one message naming the file
// and the real reason; the old file, the test and the caption stay as they were.
void FileTroubleTest::saveOntoFullDisk()
{
    QFETCH(int, items);
    addDirect(*m_state, QStringLiteral("What is 2 + 2?"), QStringLiteral("four"));
    QVERIFY(m_form->writeTestFile(QStringLiteral("quiz.tst"), m_form.get()));
    m_state->HasFile = true;
    m_state->FilePath = QStringLiteral("quiz.tst");
    m_form->showFileCaption();
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), ShortTest);

    for (int i = 0; i < items; ++i)
        m_state->append(QStringLiteral("a test longer than the disk has room for"));
    const Snapshot before = Snapshot::of(*m_state, *m_form);

    BoxAnswerer boxes;
    {
        FileSizeLimit limit(1024);
        item(*m_form, "QSave")->trigger();
    }
    QCOMPARE(boxes.texts(),
             QStringList { "Quizmo could not save the test as \"quiz.tst\".\n\n"
                           "The file cannot be written: File too large.\n\n"
                           "The test is still in memory, and any file of that name is as it "
                           "was." });
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), ShortTest);
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { "quiz.tst" });
}

// Save As opened again after Cancel has the title box ready for typing, its
// old text selected so that typing replaces it.
void FileTroubleTest::saveAsTakesTypingAfterCancel()
{
    addDirect(*m_state, QStringLiteral("What is 2 + 2?"), QStringLiteral("four"));
    drive([this] { item(*m_form, "saver")->trigger(); },
          [](QDialog *dialog) {
              QVERIFY(QTest::qWaitForWindowActive(dialog));
              QTest::keyClicks(dialog->focusWidget(), QStringLiteral("abc"));
              // Tab, Tab to Cancel, and Space presses it.
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
          });
    QVERIFY(!m_form->form4()->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("abc.tst")));

    QString focusName, selected;
    drive([this] { item(*m_form, "saver")->trigger(); },
          [&](QDialog *dialog) {
              auto *save = static_cast<SaveAsDialog *>(dialog);
              QVERIFY(QTest::qWaitForWindowActive(dialog));
              focusName = dialog->focusWidget()->objectName();
              selected = save->Text1->selectedText();
              QTest::keyClicks(dialog->focusWidget(), QStringLiteral("zzz"));
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
          });
    QCOMPARE(focusName, QStringLiteral("Text1"));
    QCOMPARE(selected, QStringLiteral("abc"));
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList { "zzz.tst" });
    QCOMPARE(fileBytes(QStringLiteral("zzz.tst")), ShortTest);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - zzz"));
}

void FileTroubleTest::loadByKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys"); // pressed once the list has the focus
    QTest::addColumn<bool>("ctrl"); // held for those keys
    QTest::addColumn<QString>("loaded");
    QTest::addRow("Home, Enter") << QList<int> { Qt::Key_Home } << false << "a.tst";
    QTest::addRow("Enter alone") << QList<int> {} << false << "a.tst";
    QTest::addRow("Down, Enter") << QList<int> { Qt::Key_Down } << false << "b.tst";
    QTest::addRow("End, Home, Enter")
        << QList<int> { Qt::Key_End, Qt::Key_Home } << false << "a.tst";
    // Ctrl moves the current name without selecting it.
    QTest::addRow("Ctrl+Down, Enter") << QList<int> { Qt::Key_Down } << true << "b.tst";
}

// Tab, Tab brings the focus to the list, which then has a name selected;
// Enter loads the list's current name.
void FileTroubleTest::loadByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, ctrl);
    QFETCH(QString, loaded);
    QVERIFY(putFile(QStringLiteral("a.tst"), "[AQ]\r\nfirst\r\na\r\n|\r\n 0 \r\n 1 \r\n"));
    QVERIFY(putFile(QStringLiteral("b.tst"), "[AQ]\r\nsecond\r\nb\r\n|\r\n 0 \r\n 1 \r\n"));

    BoxAnswerer boxes;
    QString focusName;
    int selectedOnFocus = -1;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              // Focus moves within the window a user types into: the active one.
              QVERIFY(QTest::qWaitForWindowActive(dialog));
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
              focusName = dialog->focusWidget()->objectName();
              // The list has the focus once its window is the active one again.
              QTRY_VERIFY(load->File1->hasFocus());
              selectedOnFocus = int(load->File1->selectedItems().size());
              for (int key : keys) {
                  QTest::keyClick(dialog->focusWidget(), Qt::Key(key),
                                  ctrl ? Qt::ControlModifier : Qt::NoModifier);
              }
              QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
          });
    QCOMPARE(focusName, QStringLiteral("File1"));
    QCOMPARE(selectedOnFocus, 1);
    QCOMPARE(boxes.texts(), QStringList());
    QVERIFY(!m_form->form6()->isVisible());
    QCOMPARE(m_state->FilePath, loaded);
    QCOMPARE(m_state->Items[2], loaded == u"a.tst" ? u"first" : u"second");
}

void FileTroubleTest::notARegularFile_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addRow("link to a FIFO") << "It is not a regular file.";
    QTest::addRow("swapped for a FIFO while listed") << "It is not a regular file.";
    QTest::addRow("link to /dev/zero") << "It is not a regular file.";
    QTest::addRow("link to /dev/urandom") << "It is not a regular file.";
    QTest::addRow("larger than any test")
        << QStringLiteral("The file is larger than a test can be (%1 bytes at the most).")
               .arg(TstFormat::MaxFileBytes);
}

// Only regular files of a test's size are read: anything else is refused at
// once with a message naming it, and the test in memory is left as it was.
void FileTroubleTest::notARegularFile()
{
    QFETCH(QString, reason);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    const QString name = QStringLiteral("strange.tst");
    const QByteArray nativeName = QFile::encodeName(name);
    std::optional<FifoReleaser> releaser;
    if (tag == u"link to a FIFO") {
        QVERIFY(::mkfifo("pipe", 0600) == 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), name));
        releaser.emplace(QStringLiteral("pipe"));
    } else if (tag == u"swapped for a FIFO while listed") {
        QVERIFY(putFile(name, ShortTest));
    } else if (tag == u"link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    } else if (tag == u"link to /dev/urandom") {
        QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), name));
    } else {
        // Sparse: no room taken on the disk.
        QFile big(name);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(TstFormat::MaxFileBytes + 1));
    }

    addDirect(*m_state, QStringLiteral("Q1"), QStringLiteral("a1"));
    m_state->HasFile = true;
    m_state->FilePath = QStringLiteral("mine.tst");
    m_state->setModified(false); // as loaded: Open asks nothing first
    m_form->showFileCaption();
    const Snapshot before = Snapshot::of(*m_state, *m_form);

    QString shown;
    bool openAfter = false;
    drive([this] { item(*m_form, "Getone")->trigger(); },
          [&](QDialog *dialog) {
              auto *load = static_cast<LoadTestDialog *>(dialog);
              clickListItem(load->File1, name);
              if (tag == u"swapped for a FIFO while listed") {
                  QVERIFY(QFile::remove(name));
                  QVERIFY(::mkfifo(nativeName.constData(), 0600) == 0);
                  releaser.emplace(name);
              }
              answerMessage(&shown);
              QTest::keyClick(load->OK, Qt::Key_Return);
              openAfter = load->isVisible();
              QTest::mouseClick(load->Command1, Qt::LeftButton);
          });
    if (releaser) {
        const bool released = releaser->releasedAReader();
        releaser.reset();
        QVERIFY2(!released, "the reader blocked in open() on a FIFO");
    }
    QCOMPARE(shown, QStringLiteral("Quizmo could not read the test \"strange.tst\".\n\n") + reason);
    QVERIFY(openAfter);
    QVERIFY(Snapshot::of(*m_state, *m_form) == before);
}

QTEST_MAIN(FileTroubleTest)
#include "tst_filetrouble.moc"
