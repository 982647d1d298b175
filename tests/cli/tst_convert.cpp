/*
 * Runs the converter as a separate process and checks its exit code, its standard output, its
 * lines on standard error and the names left in the folder. Each run of a test function gets a
 * temporary directory of its own from init, and the relative file names rely on it being the
 * current one. Expected tests are built from item lists by testFile, which uses the format code
 * linked into this program. Several failure tests list the folder before the run and want the same
 * list after it.
 */
#include "core/questionlist.h"
#include "formats/gift.h"
#include "formats/moodlexml.h"
#include "formats/tstformat.h"
#include "support/convertrun.h"
#include "support/coretest.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace ConvertTesting;
using namespace CoreTest;

namespace {

// A picture's bytes: a PNG file of one white pixel, made by hand.
const QByteArray TreePicture
    = QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEh"
                             "QGAhKmMIQAAAABJRU5ErkJggg==");

// A test as the dialogs make it: the empty first item, a direct, a
// multiple-choice and (optionally) a labelling question.
QStringList testItems(bool withLabelling)
{
    // Item numbers in messages count from 1, and the records fix them: the empty item is 1, the
    // direct question takes 2 to 4 and the multiple-choice one 5 to 11, since its Right marker
    // needs a slot besides the three choices its count gives.
    QStringList items { "",      "[AQ]", "What is\nthe capital of France?",
                        "paris", "[MC]", "3",
                        "Pick",  "one",  "two",
                        "Right", "three" };
    // Three leading items and seven for each of the two labels make 17, so the list ends at item
    // 28. leftOutNamedOnStandardError counts on that number.
    if (withLabelling)
        items << "[L]"
              << "tree.png"
              << "2"
              << "21"
              << "141"
              << "leaf"
              << "140"
              << "30"
              << "100"
              << "50"
              << "191"
              << "11"
              << "root"
              << "10"
              << "200"
              << "50"
              << "220";
    return items;
}

// Score is 0 and Possible the sum of the questions' marks, as the converter writes them. Round
// trips compare whole files, so any other number here would fail them.
QByteArray testFile(const QStringList &items)
{
    int marks = 0;
    for (const Question &q : QuestionList::fromSlots(items))
        marks += q.marks();
    return TstFormat::write({ items, 0, qint16(marks) });
}

// A long test: 600 questions, direct and multiple-choice in turn, with
// texts long enough that every output is far larger than any buffer on the
// way to the disk.
QStringList longTestItems()
{
    // The 300 direct questions take 3 items each and the 300 multiple-choice ones 8, so with the
    // empty first item the list has 1 + 900 + 2400 = 3301, under the 5000 a test holds.
    QStringList items { "" };
    const QString words = QStringLiteral(
        "Read the passage about the river and its towns, then answer in a few words: ");
    for (int i = 1; i <= 600; ++i) {
        if (i % 2 == 1)
            items << "[AQ]" << words + QStringLiteral("question %1?").arg(i)
                  << QStringLiteral("answer %1").arg(i);
        else
            items << "[MC]"
                  << "4" << words + QStringLiteral("choose for question %1.").arg(i) << "the first"
                  << "Right"
                  << "the second"
                  << "the third"
                  << "the fourth";
    }
    return items;
}

// quizmo-convert run with the largest file it may write lowered to `limit`
// bytes, as a disk with that much room left would take it: a write past it
// fails (EFBIG, the signal it would raise ignored) where a full disk's would.
Run convertOntoFullDisk(const QStringList &arguments, rlim_t limit)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limit does not touch the test
    // process itself. An ignored signal stays ignored across exec; with SIGXFSZ at its default the
    // converter would be killed at the limit and could report nothing.
    process.setChildProcessModifier([limit] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size {};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &size);
    });
    process.start(QStringLiteral(QUIZMO_CONVERT), arguments);
    Run run;
    // A process that did not start, or did not end within 60 seconds, gives back the Run as
    // constructed, with no output read.
    if (!process.waitForFinished(60000))
        return run;
    // A crash becomes -2, which matches none of the expected exit codes 0, 1 and 2.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Dropping empty parts removes the one after the last newline, so a single message counts as
    // one line.
    run.errLines
        = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

} // namespace

// Qt Test calls the private slots itself. A function with a _data partner runs once for each row,
// with init and cleanup around each run, so rows do not see each other's files.
class ConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void help();
    void usageErrors_data();
    void usageErrors();
    void roundTrip_data();
    void roundTrip();
    void writesWhatTheFormatsWrite();
    void leftOutNamedOnStandardError();
    void picturesGoBesideTheTest();
    void picturesKeepTheirKindsEnding();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void tooManyForOneTest();
    void sameFileRefused_data();
    void sameFileRefused();
    void noLargerThanItsReaderReads_data();
    void noLargerThanItsReaderReads();
    void fullDiskWritesNothing_data();
    void fullDiskWritesNothing();

private:
    QStringList files() const;

    std::optional<TemporaryCurrentDir> m_dir;
};

void ConvertTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void ConvertTest::cleanup()
{
    m_dir.reset();
}

// Folders and hidden names are listed too, so a leftover temporary file shows up in a comparison.
// The order is by name, and the expected lists must be written in that order.
QStringList ConvertTest::files() const
{
    return QDir(m_dir->path())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void ConvertTest::help()
{
    const Run run = convert({ "--help" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errLines, QStringList());
    // Pieces of the help are looked for, not the whole text, so its other wording may change. A
    // failure prints the piece that is missing.
    for (const char *part :
         { "quizmo-convert [options] IN OUT", ".tst          a Quizmo test",
           ".xml          Moodle XML", ".gift, .txt   GIFT (UTF-8)", "named on standard error",
           "Score 0 and Possible", "replaced whole or not at all", "0  OUT was written",
           "1  tried and failed: IN cannot be read, nothing in it can be converted,",
           "2  cannot be done as asked: the command line is wrong, IN's or OUT's",
           "ending names no format, or IN and OUT are the same file" })
        QVERIFY2(run.out.contains(QString::fromUtf8(part)), part);
}

void ConvertTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    QTest::addRow("nothing") << QStringList {} << "quizmo-convert: give IN and OUT (see --help)";
    QTest::addRow("IN alone") << QStringList { "test.tst" }
                              << "quizmo-convert: give IN and OUT (see --help)";
    QTest::addRow("three files") << QStringList { "a.tst", "b.xml", "c.gift" }
                                 << "quizmo-convert: give IN and OUT (see --help)";
    QTest::addRow("unknown option") << QStringList { "--fast", "test.tst", "out.xml" }
                                    << "quizmo-convert: Unknown option 'fast'. (see --help)";
    // PDF is among the endings for OUT but not for IN: it can be written and not read.
    QTest::addRow("OUT of no known format")
        << QStringList { "test.tst", "out.doc" }
        << "quizmo-convert: cannot write \"out.doc\": its ending is none of .tst, .xml, .gift, "
           ".txt, .pdf (see --help)";
    // test.doc is not in the folder, yet the complaint is about its ending: the name is judged
    // before the file is opened.
    QTest::addRow("IN of no known format")
        << QStringList { "test.doc", "out.xml" }
        << "quizmo-convert: cannot read \"test.doc\": its ending is none of .tst, .xml, .gift "
           "and .txt (see --help)";
    QTest::addRow("IN and OUT one file") << QStringList { "test.tst", "test.tst" }
                                         << "quizmo-convert: \"test.tst\" and \"test.tst\" are "
                                            "the same file; OUT must be another (see --help)";
}

void ConvertTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QVERIFY(putFile("test.tst", testFile(testItems(false))));
    const Run run = convert(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errLines, QStringList { error });
    QCOMPARE(files(), QStringList { "test.tst" });
}

void ConvertTest::roundTrip_data()
{
    QTest::addColumn<QString>("via");
    QTest::addColumn<bool>("withLabelling");

    QTest::addRow("Moodle XML, every kind") << "xml" << true;
    // GIFT cannot hold labelling questions; one in the test would be left out, and back.tst would
    // differ.
    QTest::addRow("GIFT, direct and multiple choice") << "gift" << false;
    QTest::addRow("GIFT as .txt") << "txt" << false;
}

void ConvertTest::roundTrip()
{
    QFETCH(QString, via);
    QFETCH(bool, withLabelling);
    const QByteArray test = testFile(testItems(withLabelling));
    QVERIFY(putFile("test.tst", test));
    // The picture is put there even for rows without a labelling question, so one expected list of
    // files serves all rows.
    QVERIFY(putFile("tree.png", TreePicture));

    const Run out = convert({ "test.tst", "shared." + via });
    QCOMPARE(out.exitCode, 0);
    QCOMPARE(out.errLines, QStringList());
    const Run back = convert({ "shared." + via, "back.tst" });
    QCOMPARE(back.exitCode, 0);
    QCOMPARE(back.errLines, QStringList());
    // The question with a line break in its text has to survive both ways for the bytes to match.
    QCOMPARE(fileBytes("back.tst"), test);
    // The picture came back to the file it came from, which is unchanged.
    QCOMPARE(fileBytes("tree.png"), TreePicture);
    // A picture written again under a new name, such as the tree-2.png of picturesGoBesideTheTest,
    // would make this list longer.
    QCOMPARE(files(), QStringList({ "back.tst", "shared." + via, "test.tst", "tree.png" }));
}

void ConvertTest::writesWhatTheFormatsWrite()
{
    QVERIFY(putFile("test.tst", testFile(testItems(true))));
    QVERIFY(putFile("tree.png", TreePicture));
    // The same items go straight to the writers in this process, so the comparison shows whether
    // the program changes anything on the way, whatever the formats' own rules are.
    const QList<Question> entries = QuestionList::fromSlots(testItems(true));

    const Run xml = convert({ "test.tst", "test.xml" });
    QCOMPARE(xml.exitCode, 0);
    QCOMPARE(xml.out, "3 question(s) written to \"test.xml\" as Moodle XML\n");
    QCOMPARE(fileBytes("test.xml"), MoodleXml::write(entries, Exchange::filesIn(".")).bytes);

    const Run gift = convert({ "test.tst", "test.gift" });
    QCOMPARE(gift.exitCode, 0);
    QCOMPARE(fileBytes("test.gift"), Gift::write(entries).bytes);
}

void ConvertTest::leftOutNamedOnStandardError()
{
    // The 28 items of the test put the stray text at item 29, the number in the message.
    QVERIFY(putFile("test.tst", testFile(testItems(true) + QStringList { "stray" })));
    QVERIFY(putFile("tree.png", TreePicture));
    const Run gift = convert({ "test.tst", "test.gift" });
    QCOMPARE(gift.exitCode, 0);
    QCOMPARE(gift.errLines,
             QStringList({ "quizmo-convert: left out Q3: labelling questions cannot be written in "
                           "GIFT",
                           "quizmo-convert: left out item 29: text that stands between "
                           "questions" }));
    QCOMPARE(gift.out, "2 question(s) written to \"test.gift\" as GIFT\n");

    // Questions of the file left out on the way in, and ones changed.
    QVERIFY(putFile("bank.xml",
                    "<quiz><question type=\"category\"/><question type=\"shortanswer\">"
                    "<name><text>Cap</text></name><questiontext><text>Capital?</text>"
                    "</questiontext><answer fraction=\"100\"><text>Rome</text></answer>"
                    "<answer fraction=\"100\"><text>Roma</text></answer></question>"
                    "</quiz>"));
    const Run tst = convert({ "bank.xml", "bank.tst" });
    QCOMPARE(tst.exitCode, 0);
    // The category is no question, and goes without a word.
    QCOMPARE(tst.errLines,
             QStringList({ "quizmo-convert: changed question 1 \"Cap\": only its first answer "
                           "worth full marks is kept; left out: \"Roma\"" }));
    // The answer Rome is kept in small letters, and the question's name Cap gets no item in the
    // test.
    QCOMPARE(fileBytes("bank.tst"), testFile({ "", "[AQ]", "Capital?", "rome" }));
}

void ConvertTest::picturesGoBesideTheTest()
{
    // A Moodle XML file with a labelling question, converted into another
    // folder where its picture's name is taken.
    QVERIFY(QDir().mkpath("out"));
    // Other bytes under the same name: these must stay, so the new picture has to take another
    // name, tree-2.png.
    QVERIFY(putFile("out/tree.png", "another picture"));
    QVERIFY(putFile("bank.xml",
                    "<quiz><question type=\"ddimageortext\"><file name=\"tree.png\" "
                    "encoding=\"base64\">"
                        + TreePicture.toBase64()
                        + "</file><drag><no>1</no><text>Leaf</text></drag>"
                          "<drop><no>1</no><choice>1</choice><xleft>100</xleft>"
                          "<ytop>50</ytop></drop></question></quiz>"));
    const Run run = convert({ "bank.xml", "out/test.tst" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(fileBytes("out/tree.png"), QByteArray("another picture"));
    QCOMPARE(fileBytes("out/tree-2.png"), TreePicture);
    const TstFormat::ReadResult test = TstFormat::readFile("out/test.tst");
    QVERIFY(test.ok);
    QCOMPARE(test.content.items.mid(0, 4), QStringList({ "", "[L]", "tree-2.png", "1" }));
    // Four items stand before the label and seven belong to it; index 6 is the third of those
    // seven, its text.
    QCOMPARE(test.content.items.size(), 4 + 7);
    QCOMPARE(test.content.items.mid(6, 1), QStringList { "leaf" });
    QCOMPARE(test.content.score, qint16(0));
    QCOMPARE(test.content.possible, qint16(1));
}

// A picture inside a file is written under its own kind's ending, whatever
// the file named it: not as a test beside the one written, nor as OUT.
void ConvertTest::picturesKeepTheirKindsEnding()
{
    QVERIFY(putFile("bank.xml",
                    "<quiz><question type=\"ddimageortext\"><file name=\"out.tst\" "
                    "encoding=\"base64\">"
                        + TreePicture.toBase64()
                        + "</file><drag><no>1</no><text>Leaf</text></drag>"
                          "<drop><no>1</no><choice>1</choice><xleft>100</xleft>"
                          "<ytop>50</ytop></drop></question></quiz>"));
    const Run run = convert({ "bank.xml", "out.tst" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(files(), QStringList({ "bank.xml", "out.png", "out.tst" }));
    QCOMPARE(fileBytes("out.png"), TreePicture);
    const TstFormat::ReadResult test = TstFormat::readFile("out.tst");
    QVERIFY2(test.ok, qPrintable(test.error));
    QCOMPARE(test.content.items.mid(1, 2), QStringList({ "[L]", "out.png" }));
}

void ConvertTest::failuresWriteNothing_data()
{
    QTest::addColumn<QString>("in");
    // Empty bytes mean that IN is not created.
    QTest::addColumn<QByteArray>("inBytes");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("error");

    // One labelling question with a picture: GIFT can write nothing of it, while a .tst needs
    // new.png beside it, which a failed run must take back.
    const QByteArray pictureQuestion
        = "<quiz><question type=\"ddimageortext\"><file name=\"new.png\" encoding=\"base64\">"
        + TreePicture.toBase64()
        + "</file><drag><no>1</no><text>x</text></drag><drop><no>1</no><choice>1</choice>"
          "<xleft>1</xleft><ytop>1</ytop></drop></question></quiz>";
    QTest::addRow("IN missing")
        << "missing.xml" << QByteArray() << "old.tst"
        << "quizmo-convert: cannot read \"missing.xml\": The file cannot be "
           "opened: No such file or directory.";
    // The second line is 17 characters long, 10 for the opening tag and 7 for the closing one, so
    // the mismatch is reported at column 18, just past it.
    QTest::addRow("IN broken") << "bank.xml" << QByteArray("<quiz>\n<question></quiz>") << "old.tst"
                               << "quizmo-convert: cannot read \"bank.xml\": The file is not "
                                  "well-formed XML: line 2, column 18: Opening and ending tag "
                                  "mismatch.";
    QTest::addRow("IN not a test")
        << "test.tst" << QByteArray("no end line\r\n") << "old.xml"
        << "quizmo-convert: cannot read \"test.tst\": " + TstFormat::parse("no end line\r\n").error;
    QTest::addRow("nothing to convert") << "bank.xml" << pictureQuestion << "old.gift"
                                        << "quizmo-convert: nothing in \"bank.xml\" can be written "
                                           "as GIFT (one question left out, Q1: labelling "
                                           "questions cannot be written in GIFT)";
    QTest::addRow("no question at all")
        << "bank.gift" << QByteArray("// only a comment\n") << "old.xml"
        << "quizmo-convert: nothing in \"bank.gift\" can be written "
           "as Moodle XML (it holds no question)";
    QTest::addRow("OUT in no folder") << "bank.xml" << pictureQuestion << "nowhere/out.xml"
                                      << "quizmo-convert: cannot write \"nowhere/out.xml\": The "
                                         "file cannot be created: No such file or directory.";
    // The message is given only up to a point, which is enough because failuresWriteNothing
    // compares its beginning.
    QTest::addRow("OUT cannot replace what is there, pictures taken back")
        << "bank.xml" << pictureQuestion << "folder.tst"
        << "quizmo-convert: cannot write "
           "\"folder.tst\": The file cannot be ";
}

void ConvertTest::failuresWriteNothing()
{
    QFETCH(QString, in);
    QFETCH(QByteArray, inBytes);
    QFETCH(QString, out);
    QFETCH(QString, error);
    if (!inBytes.isEmpty())
        QVERIFY(putFile(in, inBytes));
    // OUT is there already and must stay as it was.
    if (out == u"folder.tst")
        QVERIFY(QDir().mkdir(out));
    else if (!out.contains(u'/'))
        QVERIFY(putFile(out, "old contents"));
    // Taken once IN and OUT are in place, so a file that the run adds or removes changes the list;
    // new.png left behind would show.
    const QStringList before = files();

    const Run run = convert({ in, out });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines.size(), 1);
    QVERIFY2(run.errLines[0].startsWith(error), qPrintable(run.errLines[0]));
    QCOMPARE(run.out, QString());
    QCOMPARE(files(), before);
    // Names alone would not show a file that was replaced or cut short, so the bytes are compared
    // too.
    if (out != u"folder.tst" && !out.contains(u'/'))
        QCOMPARE(fileBytes(out), QByteArray("old contents"));
}

void ConvertTest::tooManyForOneTest()
{
    // Three items for each of 1700 questions and the empty first one give 5101, which is 101 too
    // many.
    QString bank;
    for (int i = 0; i < 1700; ++i)
        bank += QStringLiteral("Question %1? {=a}\n\n").arg(i);
    QVERIFY(putFile("bank.gift", bank.toUtf8()));
    const Run run = convert({ "bank.gift", "bank.tst" });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines,
             QStringList { "quizmo-convert: cannot write \"bank.tst\": The questions "
                           "take 5101 items; a test holds 5000." });
    // The first 1666 questions would fit, in 4999 items, but they are not written either: the run
    // is refused whole.
    QCOMPARE(files(), QStringList { "bank.gift" });
}

void ConvertTest::sameFileRefused_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");

    QTest::addRow("one name") << "bank.gift"
                              << "bank.gift";
    // The strings differ, so comparing the names as typed would miss this one.
    QTest::addRow("another spelling") << "bank.gift"
                                      << "sub/../bank.gift";
    QTest::addRow("OUT a link to IN") << "bank.gift"
                                      << "link.gift";
    QTest::addRow("IN a link to OUT") << "link.gift"
                                      << "bank.gift";
    // A hard link has no target to follow: both names are equal entries for one file, so resolving
    // paths would not show that they are the same. The ending .txt also means GIFT, so the name
    // passes the check of endings.
    QTest::addRow("a hard link") << "bank.gift"
                                 << "hard.txt";
}

// OUT in IN's place would lose what could not be converted: refused as a
// command that cannot be done, and nothing is written.
void ConvertTest::sameFileRefused()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    // A question GIFT keeps, and one it would leave out when written again.
    const QByteArray bank = "::Cap:: Capital of France? {=Paris =paris}\n\n"
                            "::Num:: Two and two? {#4}\n";
    QVERIFY(putFile("bank.gift", bank));
    // The spelling sub/../bank.gift leads to the file only if sub exists.
    QVERIFY(QDir().mkdir("sub"));
    QVERIFY(QFile::link("bank.gift", "link.gift"));
    QVERIFY(::link("bank.gift", "hard.txt") == 0);
    const QStringList before = files();

    const Run run = convert({ in, out });
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errLines,
             QStringList { QStringLiteral("quizmo-convert: \"%1\" and \"%2\" are the same file; "
                                          "OUT must be another (see --help)")
                               .arg(in, out) });
    QCOMPARE(fileBytes("bank.gift"), bank);
    QCOMPARE(files(), before);
}

void ConvertTest::noLargerThanItsReaderReads_data()
{
    // The three rows end alike because the failure lies in reading IN, so OUT's format must make
    // no difference.
    QTest::addColumn<QString>("out");
    QTest::addRow("test") << "big.tst";
    QTest::addRow("GIFT") << "big.gift";
    QTest::addRow("Moodle XML") << "big.xml";
}

// What its reader would refuse is not written. A small Moodle XML file would
// make a question of 68 million characters (an entity of 4000 used 17000
// times): it is refused as it is read, before anything is written.
void ConvertTest::noLargerThanItsReaderReads()
{
    QFETCH(QString, out);
    // The references take 17000 times 3 = 51000 bytes, so the file on disk stays under 60 KB. A
    // limit on the file's size would not catch it; the expanded text has to be counted.
    QVERIFY(putFile("small.xml",
                    "<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [<!ENTITY a \"" + QByteArray(4000, 'a')
                        + "\">]>\n<quiz><question type=\"shortanswer\">"
                        + "<questiontext format=\"plain_text\"><text>"
                        + QByteArray("&a;").repeated(17000)
                        + "</text></questiontext><answer fraction=\"100\"><text>a</text>"
                          "</answer></question></quiz>\n"));
    const Run run = convert({ "small.xml", out });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines.size(), 1);
    QVERIFY2(
        run.errLines[0].startsWith(QStringLiteral("quizmo-convert: cannot read \"small.xml\": ")),
        qPrintable(run.errLines[0]));
    QVERIFY2(run.errLines[0].contains(QStringLiteral("more than 8 million characters")),
             qPrintable(run.errLines[0]));
    QCOMPARE(files(), QStringList { "small.xml" });
}

void ConvertTest::fullDiskWritesNothing_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("large");
    QTest::addColumn<bool>("present");

    // Four formats, two sizes and two starting states give 16 rows. The name is built from all
    // three values, so no two rows share one.
    for (const char *out : { "out.tst", "out.gift", "out.xml", "out.pdf" }) {
        for (bool large : { false, true }) {
            for (bool present : { false, true })
                QTest::addRow("%s, %s, %s", out, large ? "large" : "small",
                              present ? "over an old file" : "new")
                    << QString::fromLatin1(out) << large << present;
        }
    }
}

// The disk fills halfway through OUT: the converter says why on one line
// and fails, and the folder is as it was, an old OUT byte for byte.
void ConvertTest::fullDiskWritesNothing()
{
    QFETCH(QString, out);
    QFETCH(bool, large);
    QFETCH(bool, present);
    QVERIFY(putFile("test.tst", testFile(large ? longTestItems() : testItems(true))));
    QVERIFY(putFile("tree.png", TreePicture));

    // How large OUT is, written with room to spare.
    const QString reference = "reference." + QFileInfo(out).suffix();
    const Run written = convert({ "test.tst", reference });
    QCOMPARE(written.exitCode, 0);
    const qint64 size = QFileInfo(reference).size();
    // Removed before the folder is listed, so that it does not count as something the failing run
    // should leave.
    QVERIFY(QFile::remove(reference));
    // A large OUT has to outgrow the write buffers, so that a write can fail while output is still
    // being made; a small one may fail only when its buffer is flushed.
    if (large)
        QVERIFY2(size > 64 * 1024, qPrintable(QString::number(size)));

    const QByteArray old = "the teacher's earlier file, which must stay as it is\n";
    if (present)
        QVERIFY(putFile(out, old));
    const QStringList before = files();

    // Half the size is sure to be too little: an OUT of 100000 bytes would stop at 50000. The
    // limit counts for files and not for pipes, so the converter's messages still arrive.
    const Run run = convertOntoFullDisk({ "test.tst", out }, rlim_t(size / 2));
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.errLines,
             QStringList { "quizmo-convert: cannot write \"" + out
                           + "\": The file cannot be written: File too large." });
    QCOMPARE(run.out, QString());
    QCOMPARE(files(), before);
    if (present)
        QCOMPARE(fileBytes(out), old);
}

// The guiless main makes a QCoreApplication, so the tests need no display. The moc file is
// included after it because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_GUILESS_MAIN(ConvertTest)
#include "tst_convert.moc"
