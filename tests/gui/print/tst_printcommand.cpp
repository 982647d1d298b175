// Tools > Print... on the main window: offered while editing only, it shows
// the test as it stands in the print preview, under the test's title.
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/guitest.h"
#include "support/pdftest.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using namespace GuiTest;

Q_DECLARE_METATYPE(CommandState)

class PrintCommandTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;

    // Chooses Tools > Print... with the mouse and prints what the preview
    // shows first to `pdf`; returns the preview's caption. `notes` gets the
    // line under the pages, empty when it is hidden.
    QString printFromMenu(const QString &pdf, QString *notes = nullptr)
    {
        QString caption;
        GuiTest::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            caption = dialog->windowTitle();
            QTRY_VERIFY(dialog->findChild<QPrintPreviewWidget *>()->pageCount() > 0);
            if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("printNotes")); notes)
                *notes = label->isVisible() ? label->text() : QString();
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(pdf);
            dialog->findChild<QPrintPreviewWidget *>()->print();
            dialog->reject();
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "printTest"));
        return caption;
    }

private slots:
    void init() { QVERIFY(GuiTest::showFreshForm(m_state, m_form, false)); }

    void cleanup()
    {
        m_form.reset();
        m_state.reset();
    }

    void offeredWhileEditingOnly_data()
    {
        QTest::addColumn<CommandState>("state");
        QTest::addColumn<bool>("offered");
        QTest::addRow("editing") << CommandState::Editing << true;
        QTest::addRow("running") << CommandState::Running << false;
        QTest::addRow("labelling") << CommandState::Labelling << false;
    }

    void offeredWhileEditingOnly()
    {
        QFETCH(CommandState, state);
        QFETCH(bool, offered);
        m_form->setCommandState(state);
        QCOMPARE(item(*m_form, "toolsMenu")->isVisible(), offered);
        QCOMPARE(item(*m_form, "printTest")->text(), QStringLiteral("&Print..."));
        // Ctrl+P opens the preview only where the menu offers it.
        GuiTest::BoxAnswerer answerer(nullptr, GuiTest::BoxAnswerer::RejectDialogs);
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keyClick(m_form->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(100);
        QCOMPARE(answerer.names(),
                 offered ? QStringList { QStringLiteral("printPreview") } : QStringList());
    }

    void newTestPrintsWhatWasMade()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        GuiTest::addDirect(*m_state, QStringLiteral("What is the capital of France?"),
                           QStringLiteral("paris"));
        GuiTest::addDirect(*m_state, QStringLiteral("Name a primary colour."),
                           QStringLiteral("red"));
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QString notes = QStringLiteral("not seen");
        QCOMPARE(printFromMenu(pdf, &notes), QStringLiteral("Print New Test"));
        // The empty slot every test starts with is nothing to report.
        QCOMPARE(notes, QString());
        const QString text = PdfTest::text(pdf);
        QVERIFY2(text.startsWith(QStringLiteral("New Test")), qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("capital of France"))
                < text.indexOf(QStringLiteral("primary colour")));
        QVERIFY(!text.contains(QStringLiteral("paris")));
        QVERIFY(text.contains(QStringLiteral("Total: 2 marks")));
        // The test itself is untouched: slot 1 empty, then two records.
        QCOMPARE(m_state->LastItem, qint16(7));
        QCOMPARE(m_form->commandState(), CommandState::Editing);
    }

    void savedTestPrintsUnderItsTitle()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        GuiTest::addDirect(*m_state, QStringLiteral("Two and two?"), QStringLiteral("four"));
        m_state->HasFile = true;
        m_state->FilePath = QStringLiteral("maths, term 1.tst"); // in the current folder
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QCOMPARE(printFromMenu(pdf), QStringLiteral("Print maths, term 1"));
        QVERIFY(PdfTest::text(pdf).startsWith(QStringLiteral("maths, term 1")));
    }

    // A picture path that names a FIFO or a device: the preview opens at
    // once, with the picture's place framed and the reason under the pages.
    void pictureThatIsNoFileSaysWhy_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addRow("a FIFO") << true;
        QTest::addRow("a link to /dev/zero") << false;
    }

    void pictureThatIsNoFileSaysWhy()
    {
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("tree.bmp"));
        if (fifo)
            QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), picture));
        for (const QString &slot :
             { QStringLiteral("[L]"), picture, QStringLiteral("1"), QStringLiteral("21"),
               QStringLiteral("141"), QStringLiteral("leaf"), QStringLiteral("140"),
               QStringLiteral("30"), QStringLiteral("100"), QStringLiteral("50") })
            m_state->append(slot);
        m_state->Possible = 1;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        QString notes;
        printFromMenu(pdf, &notes);
        QCOMPARE(notes,
                 QStringLiteral("1 picture could not be loaded: %1, cannot be read (it is not a "
                                "regular file).")
                     .arg(picture));
        QVERIFY(PdfTest::text(pdf).simplified().contains(
            QStringLiteral("Picture cannot be read (it is not a regular file)")));
    }
};

QTEST_MAIN(PrintCommandTest)
#include "tst_printcommand.moc"
