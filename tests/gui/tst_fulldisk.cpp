// Every file the program writes, written onto a full disk through the
// window that writes it: nothing is left but the old file, byte for byte,
// and a message gives the real reason.
#include "core/teststate.h"
#include "formats/csv.h"
#include "gui/dialogs/drawwindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace GuiTest;
using CoreTest::fileBytes;

namespace {

// Longer than the 16 bytes the small runs allow, and not something the writers would produce, so a
// file that was replaced or cut short cannot compare equal to it.
const QByteArray OldBytes("the teacher's earlier file, which must stay as it is\n");

// Hidden entries count as well, so a temporary file left behind under a dotted name would show up
// in the comparison.
QStringList everything(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Answers Qt's file dialog with `name`, typed as a user types it.
void chooseFile(const QString &name)
{
    // Must be called before the action that opens the dialog, since that call does not return
    // until the dialog is closed.
    whenModal<QFileDialog>([name](QFileDialog *dialog) {
        // This is the object name of the name box in Qt's own file dialog; a native dialog has no
        // such child.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Answers every message box while it lives: Yes where there is one (Qt's
// "Replace it?"), else OK; keeps the last text.
class Answerer : public QObject
{
public:
    QString lastText;
    Answerer()
    {
        // Polls because a message box holds up the code that opened it; the timer still fires
        // inside the box's own event loop.
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QAbstractButton *button = box->button(QMessageBox::Yes);
            if (!button) {
                // The text is kept only for a box without a Yes button, so the question about
                // replacing a file is never taken for the error message.
                lastText = box->text();
                button = box->button(QMessageBox::Ok);
            }
            if (button)
                button->click();
            else
                box->reject(); // a question this test does not expect
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

} // namespace

class FullDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writerKeepsTheOldFileAndSaysWhy_data();
    void writerKeepsTheOldFileAndSaysWhy();

private:
    std::optional<CoreTest::TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void FullDiskTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void FullDiskTest::cleanup()
{
    // The form works on the state, so it goes first. The directory goes last, when nothing is left
    // that may use its files.
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

void FullDiskTest::writerKeepsTheOldFileAndSaysWhy_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("present");
    const struct
    {
        const char *writer, *file;
    } writers[] = { { "save", "quiz.tst" },
                    { "export", "quiz.xml" },
                    { "export", "quiz.gift" },
                    { "csv", "results.csv" },
                    { "draw", "drawing.bmp" } };
    // Five writers, each small and large, with and without an old file: 5 x 2 x 2 = 20 rows.
    for (const auto &w : writers) {
        for (bool large : { false, true }) {
            for (bool present : { false, true }) {
                QTest::addRow("%s %s, %s, %s", w.writer, w.file, large ? "large" : "small",
                              present ? "file there" : "no file")
                    << w.writer << w.file << large << present;
            }
        }
    }
}

void FullDiskTest::writerKeepsTheOldFileAndSaysWhy()
{
    QFETCH(QString, writer);
    QFETCH(QString, file);
    QFETCH(bool, large);
    QFETCH(bool, present);
    const QString folder = m_dir->path();
    const QString path = QDir(folder).filePath(file);
    // A small file meets the full disk only when it is flushed; a large
    // one part way through.
    const int questions = large ? 400 : 2;
    for (int i = 0; i < questions; ++i)
        addDirect(*m_state, QStringLiteral("Question %1: what is the capital of France?").arg(i),
                  QStringLiteral("paris"));
    QByteArray old = OldBytes;
    if (present && writer == u"save") {
        // The test's own file, as an earlier save left it.
        m_state->HasFile = true;
        m_state->FilePath = path;
        // This first save runs before the limit is set and has to succeed. The question added
        // afterwards makes the next save differ from the file, so a changed file could not go
        // unnoticed.
        item(*m_form, "QSave")->trigger();
        QVERIFY(!m_state->Modified);
        old = fileBytes(path);
        addDirect(*m_state, QStringLiteral("One more?"), QStringLiteral("yes"));
    } else if (present) {
        QVERIFY(CoreTest::putFile(path, OldBytes));
    }
    // Taken once the old file is in place and before the failing write, so it lists just what may
    // remain.
    const QStringList before = everything(folder);

    Answerer boxes;
    QString error;
    {
        // Set only after the preparations above have written their files. The inner braces end it
        // before the files are read back.
        CoreTest::FileSizeLimit full(large ? 8192 : 16);
        if (writer == u"save") {
            m_state->HasFile = true;
            m_state->FilePath = path;
            item(*m_form, "QSave")->trigger();
        } else if (writer == u"export") {
            chooseFile(file);
            item(*m_form, "exportTest")->trigger();
        } else if (writer == u"csv") {
            // A header and 20 rows when small, a header and 4000 when large, which is far past
            // 8192 bytes.
            QList<QStringList> rows { { "Date", "Test", "Score" } };
            for (int i = 0; i < questions * 10; ++i)
                rows.append({ "2026-12-14", "Capitals", QString::number(i) });
            // Csv is called directly, with no message box, so its error is put where the shared
            // check below looks for it.
            QVERIFY(!Csv::writeFile(path, rows, &error));
            boxes.lastText = error;
        } else if (writer == u"draw") {
            DrawWindow draw(m_form.get());
            // Fires once exec() below starts its event loop. The click on save returns after
            // Answerer has closed the message box, and reject() then ends exec(). The window adds
            // the extension, so it is given "drawing" for "drawing.bmp".
            QTimer::singleShot(0, &draw, [&draw, file] {
                auto *name = draw.findChild<QLineEdit *>(QStringLiteral("name"));
                name->setText(QFileInfo(file).completeBaseName());
                draw.findChild<QPushButton *>(QStringLiteral("save"))->click();
                draw.reject();
            });
            draw.exec();
        }
        QTRY_VERIFY(!boxes.lastText.isEmpty());
    }
    QVERIFY2(boxes.lastText.contains(QStringLiteral("The file cannot be written: ")),
             qPrintable(boxes.lastText));
    // Same names as before: neither a partly written target nor a temporary file was left.
    QCOMPARE(everything(folder), before);
    if (present)
        QCOMPARE(fileBytes(path), old);
}

QTEST_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
