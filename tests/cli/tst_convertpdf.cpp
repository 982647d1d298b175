// quizmo-convert printing a test to PDF, run as a user runs it (with no
// display at all), the PDF read back with pdftotext.
#include "formats/tstformat.h"
#include "support/convertrun.h"
#include "support/coretest.h"
#include "support/pdftest.h"

#include <QImage>
#include <QTest>

using namespace ConvertTesting;
using namespace CoreTest;

namespace {

// quizmo-convert with no display and no platform named, as on a server.
Run convertHeadless(const QStringList &arguments)
{
    // This is a copy, so the test process keeps its own display settings; taking the three names
    // out matters on a desktop, where the child would otherwise inherit a display and hide that it
    // needs one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return convert(arguments, environment);
}

// A test as the dialogs make it: the empty first item, a direct, a
// multiple-choice and a labelling question on tree.png.
QByteArray testFile()
{
    // "Right" is not a choice: it follows "whale" and marks it as the right one, so the "3" counts
    // trout, whale and eagle.
    const QStringList items { "",
                              "[AQ]",
                              "What is the capital of France?",
                              "paris",
                              "[MC]",
                              "3",
                              "Pick the mammal",
                              "trout",
                              "whale",
                              "Right",
                              "eagle",
                              "[L]",
                              "tree.png",
                              "1",
                              "21",
                              "141",
                              "leaf",
                              "140",
                              "30",
                              "100",
                              "50" };
    // The 3 agrees with the "Total: 3 marks" that sheetAndKey looks for.
    return TstFormat::write({ items, 0, 3 });
}

} // namespace

// Qt Test calls init before and cleanup after each test slot, so every slot starts with its own
// maths.tst and tree.png and may delete or add files without touching the next. File names are
// relative throughout and rely on the temporary current directory held in m_dir.
class ConvertPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        QVERIFY(putFile(QStringLiteral("maths.tst"), testFile()));
        // One flat colour lets sheetAndKey find the picture on the rendered page by counting
        // pixels.
        QImage tree(200, 120, QImage::Format_RGB32);
        tree.fill(Qt::darkGreen);
        QVERIFY(tree.save(QStringLiteral("tree.png")));
    }

    void cleanup() { m_dir.reset(); }

    void sheetAndKey()
    {
        const Run sheet = convertHeadless({ "maths.tst", "sheet.pdf" });
        QCOMPARE(sheet.exitCode, 0);
        QCOMPARE(sheet.errLines, QStringList());
        QCOMPARE(sheet.out, QStringLiteral("3 question(s) written to \"sheet.pdf\" as PDF\n"));
        const QString sheetText = PdfTest::text(QStringLiteral("sheet.pdf"));
        QVERIFY2(sheetText.startsWith(QStringLiteral("maths")), qPrintable(sheetText));
        for (const char *part : { "What is the capital of France?", "Pick the mammal", "whale",
                                  "Write the label", "Total: 3 marks" })
            QVERIFY2(sheetText.contains(QString::fromUtf8(part)), part);
        // "whale" may stand on the sheet because it is printed as a choice; "paris" and "leaf"
        // occur in the test only as answers, so either one here would give an answer away.
        QVERIFY(!sheetText.contains(QStringLiteral("paris")));
        QVERIFY(!sheetText.contains(QStringLiteral("leaf")));

        const Run key = convertHeadless({ "--answers", "maths.tst", "key.pdf" });
        QCOMPARE(key.exitCode, 0);
        QCOMPARE(key.errLines, QStringList());
        const QString keyText = PdfTest::text(QStringLiteral("key.pdf"));
        for (const char *part : { "Answer key", "paris", "leaf", "\u2713" })
            QVERIFY2(keyText.contains(QString::fromUtf8(part)), part);
        // The picture, found beside the test, is on the page.
        const QImage page = PdfTest::pageImage(QStringLiteral("key.pdf"), 1, 96);
        // The picture has 200 x 120 = 24000 pixels and more than 20000 must be found; drawn at
        // half size it would cover only about 100 x 60 = 6000 and fail.
        QVERIFY(PdfTest::findColour(page, Qt::darkGreen, 8).pixels > 200 * 100);
    }

    void missingPictureIsNamed()
    {
        QVERIFY(QFile::remove(QStringLiteral("tree.png")));
        const Run run = convertHeadless({ "maths.tst", "sheet.pdf" });
        // A missing picture is a warning: the PDF is still written, with the name both on standard
        // error and in the picture's place.
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errLines.size(), 1);
        QVERIFY2(run.errLines[0].contains(QStringLiteral("tree.png")), qPrintable(run.errLines[0]));
        QVERIFY(PdfTest::text(QStringLiteral("sheet.pdf"))
                    .contains(QStringLiteral("Picture not found: tree.png")));
    }

    void answersGoWithAPdfOnly()
    {
        const Run run = convertHeadless({ "--answers", "maths.tst", "bank.xml" });
        // Wrong usage ends with 2, a failed write with 1 (see failedWriteLeavesNothing).
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(
            run.errLines,
            QStringList { "quizmo-convert: --answers goes with a .pdf OUT only (see --help)" });
        QVERIFY(!QFile::exists(QStringLiteral("bank.xml")));
    }

    void failedWriteLeavesNothing()
    {
        QVERIFY(putFile(QStringLiteral("old.pdf"), "old contents"));
        // A directory of the output's name makes the write fail whatever the user's permissions,
        // even for root.
        QVERIFY(QDir().mkdir(QStringLiteral("folder.pdf")));
        const Run run = convertHeadless({ "maths.tst", "folder.pdf" });
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errLines.size(), 1);
        QVERIFY(run.errLines[0].startsWith(QStringLiteral("quizmo-convert: cannot write")));
        // The folder "nowhere" is never made, so this write fails too.
        QCOMPARE(convertHeadless({ "maths.tst", "nowhere/out.pdf" }).exitCode, 1);
        QCOMPARE(fileBytes(QStringLiteral("old.pdf")), QByteArray("old contents"));
    }

private:
    // Optional, so that the directory lasts for one test slot and not for the whole test object.
    std::optional<TemporaryCurrentDir> m_dir;
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(ConvertPdfTest)
#include "tst_convertpdf.moc"
