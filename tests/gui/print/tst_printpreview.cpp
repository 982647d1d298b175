// The print preview as a teacher uses it: the sheet shown first, the key
// chosen from the keyboard, what could not be printed said under the pages,
// and each printed to a PDF that is read back.
#include "gui/print/printpreview.h"
#include "support/guitest.h"
#include "support/pdftest.h"
#include "support/questionfixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using QuestionFixtures::choice;
using QuestionFixtures::direct;

// A record that cannot be read as its kind.
Question unreadable()
{
    Question question;
    // Text and answer keep their defaults; the printing has to pass over this record and count it
    // in the notes.
    question.kind = QuestionKind::Unreadable;
    question.keptSlots = QStringList { QStringLiteral("[MC]"), QStringLiteral("Pick one"),
                                       QStringLiteral("many") };
    return question;
}

// What the preview's Print button does once the print dialog is accepted
// with "Print to File": the pages go to the printer, here a PDF file.
void printTo(QPrintPreviewDialog *dialog, QPrinter *printer, const QString &path)
{
    printer->setOutputFormat(QPrinter::PdfFormat);
    // Each call renames the output, so one printer can write the sheet and then the key to
    // separate files. Both settings must stand before print() starts painting.
    printer->setOutputFileName(path);
    // print() paints to the printer the preview widget belongs to, so the one passed in has to be
    // that same printer.
    dialog->findChild<QPrintPreviewWidget *>()->print();
}

} // namespace

// Each test opens the real dialog with exec(), which blocks. A callback set up beforehand works
// the dialog from inside and closes it; what it noted in local variables is checked once exec()
// has returned.
class PrintPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void sheetFirstThenKeyChosenByKeyboard()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The unreadable record stands in the middle, so finding the third question in the PDF
        // shows that printing went on past it. The right choice is index 1, counted from 0: Whale.
        const QList<Question> test {
            direct(QStringLiteral("What is the capital of France?"), QStringLiteral("paris")),
            unreadable(),
            choice(QStringLiteral("Which is a mammal?"),
                   { QStringLiteral("Shark"), QStringLiteral("Whale") }, 1),
        };
        PrintPreview preview(Printing::Document { QStringLiteral("Science"), test, dir.path() },
                             nullptr);
        const QString sheetPdf = dir.filePath(QStringLiteral("sheet.pdf"));
        const QString keyPdf = dir.filePath(QStringLiteral("key.pdf"));
        int shownPages = 0;
        QString notes, keyDocName;
        // Checked after exec(), so that a callback that never ran cannot pass for a success.
        bool ran = false;
        GuiTest::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            ran = true;
            auto *sheet = dialog->findChild<QComboBox *>(QStringLiteral("sheetChoice"));
            auto *notesLabel = dialog->findChild<QLabel *>(QStringLiteral("printNotes"));
            auto *pages = dialog->findChild<QPrintPreviewWidget *>();
            QVERIFY(sheet && notesLabel && pages);
            QCOMPARE(sheet->currentText(), QStringLiteral("Test sheet"));
            QTRY_VERIFY(pages->pageCount() > 0);
            // Counted while the sheet is still chosen, to be compared with the pages of the first
            // PDF.
            shownPages = pages->pageCount();
            QVERIFY(notesLabel->isVisible());
            notes = notesLabel->text();
            printTo(dialog, preview.printer(), sheetPdf);

            // Alt+H goes to the choice; Down picks the key.
            dialog->activateWindow();
            // A shortcut is matched only in the active window, so the key must wait for
            // activation. It is sent to the window, not to a widget, to take the shortcut's way.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog->windowHandle(), Qt::Key_H, Qt::AltModifier);
            QTRY_COMPARE(QApplication::focusWidget(), sheet);
            QTest::keyClick(sheet, Qt::Key_Down);
            QCOMPARE(sheet->currentText(), QStringLiteral("Answer key"));
            QCOMPARE(preview.sheet(), Printing::Sheet::AnswerKey);
            // The name is read while the key is chosen, as it follows the choice.
            keyDocName = preview.printer()->docName();
            printTo(dialog, preview.printer(), keyPdf);
            dialog->reject();
        });
        preview.dialog()->exec();
        QVERIFY(ran);

        QCOMPARE(notes, QStringLiteral("1 unreadable entry of the test is left out."));
        QCOMPARE(keyDocName, QStringLiteral("Science - answer key"));
        QCOMPARE(PdfTest::pageCount(sheetPdf), shownPages);
        const QString sheetText = PdfTest::text(sheetPdf);
        QVERIFY2(sheetText.contains(QStringLiteral("What is the capital of France?")),
                 qPrintable(sheetText));
        QVERIFY(sheetText.contains(QStringLiteral("Whale")));
        // The choices are printed for the pupil, the right one among them, but a typed answer must
        // not appear on the sheet.
        QVERIFY(!sheetText.contains(QStringLiteral("paris")));
        const QString keyText = PdfTest::text(keyPdf);
        QVERIFY2(keyText.contains(QStringLiteral("paris")), qPrintable(keyText));
        QVERIFY(keyText.contains(QStringLiteral("Answer key")));
        // U+2713 is the check mark.
        QVERIFY(keyText.contains(QStringLiteral("\u2713")));
    }

    void nothingToSayShowsNoNotes()
    {
        PrintPreview preview(
            Printing::Document { QStringLiteral("T"),
                                 { direct(QStringLiteral("Q"), QStringLiteral("a")) },
                                 QString() },
            nullptr);
        // Starts as false, so the test fails if the callback never runs.
        bool hidden = false;
        GuiTest::whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            auto *pages = dialog->findChild<QPrintPreviewWidget *>();
            QTRY_VERIFY(pages->pageCount() > 0);
            // isHidden() tells that the label itself was hidden; isVisible() would also be false
            // merely because a parent is not shown.
            hidden = dialog->findChild<QLabel *>(QStringLiteral("printNotes"))->isHidden();
            dialog->reject();
        });
        preview.dialog()->exec();
        QVERIFY(hidden);
    }
};

// Makes the QApplication and runs the slots; the moc file is included below because the Q_OBJECT
// class lives in this source file.
QTEST_MAIN(PrintPreviewTest)
#include "tst_printpreview.moc"
