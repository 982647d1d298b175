/*
 * Checks how a test is written to a file and read back, byte for byte and slot for slot. Tests
 * start from a TestState made by stateWith, from raw bytes or from a hand-made Content, pass it
 * through writeFile, readFile, parse, load or write, and compare the outcome with the row's items,
 * numbers or error text. In the file an item takes one line, a line holding only "|" ends the
 * items, and the Score and Possible lines follow. The saving tests also look at the folder
 * afterwards, since a refused save must leave the old file untouched. File names are relative, so
 * they depend on the folder that init sets up.
 */
#include "core/teststate.h"
#include "formats/tstformat.h"
#include "support/coretest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>
#include <optional>

using namespace CoreTest;

namespace {

// A test state holding `items` in slots 1 to n, as loading or building it
// would leave it.
std::unique_ptr<TestState> stateWith(const QStringList &items, qint16 score, qint16 possible)
{
    auto state = std::make_unique<TestState>();
    state->startUp();
    // startUp leaves LastItem at 1, with an empty slot 1. Going back to 0 makes the first append
    // land in slot 1, so a row that wants the empty first item lists it itself, and a row with no
    // items gives a file without item lines.
    state->LastItem = 0;
    for (const QString &item : items)
        state->append(item);
    state->Score = score;
    state->Possible = possible;
    return state;
}

// Every slot filled, so that a reader that touches the wrong slot shows.
void fillAllSlots(TestState &state, const QString &prefix)
{
    // The bound is inclusive: LastSlot is 5000 and slot 0 exists as well, so this sets 5001
    // strings.
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        state.Items[i] = prefix + QString::number(i);
}

} // namespace

// Qt Test runs the private slots as tests, and one with a partner named like it plus _data runs
// once for each row added there. A column added in the partner must be fetched under the same name
// and with the same type, or the run aborts.
class TstFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void exactBytes_data();
    void exactBytes();
    void roundTrip_data();
    void roundTrip();
    void readsOtherFiles_data();
    void readsOtherFiles();
    void brokenFiles_data();
    void brokenFiles();
    void fullListReadsBack();
    void loadSteps_data();
    void loadSteps();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void noLargerThanTheReaderReads_data();
    void noLargerThanTheReaderReads();

private:
    // Optional, so that init can throw away the folder of the previous row and make another in the
    // same member.
    std::optional<TemporaryCurrentDir> m_dir;
};

void TstFormatTest::init()
{
    // Runs before every row, not only before every test method. emplace destroys the folder object
    // left by the previous row before it builds the new one, which is why no cleanup slot is
    // needed.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// Each number line holds the sign or a blank in its place, then the digits, then one blank: 12
// gives " 12 " and -3 gives "-3 ". Lines end in CR LF, the last one too.
void TstFormatTest::exactBytes_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QByteArray>("bytes");

    QTest::addRow("empty test after New: four lines")
        << QStringList { "" } << 0 << 0 << QByteArray("\r\n|\r\n 0 \r\n 0 \r\n");
    QTest::addRow("one direct question: seven lines")
        << QStringList { "", "[AQ]", "What is the capital of France?", "paris" } << 0 << 1
        << QByteArray("\r\n[AQ]\r\nWhat is the capital of France?\r\nparis\r\n|\r\n 0 \r\n 1 \r\n");
    // With no items the end line comes first. The row above differs by one empty item, which costs
    // one empty line.
    QTest::addRow("no items at all")
        << QStringList {} << 0 << 0 << QByteArray("|\r\n 0 \r\n 0 \r\n");
    QTest::addRow("two digits and a minus sign")
        << QStringList { "" } << -3 << 12 << QByteArray("\r\n|\r\n-3 \r\n 12 \r\n");
    QTest::addRow("16-bit extremes")
        << QStringList { "" } << -32768 << 32767 << QByteArray("\r\n|\r\n-32768 \r\n 32767 \r\n");
    // None of these needs quoting, so backslashes stay single and blanks at the edges are kept.
    // The last item opens with a quote but does not close with one, so the reader cannot take it
    // for a quoted line.
    QTest::addRow("commas, inner quotes, edge blanks, backslashes unchanged")
        << QStringList { "a, b,c", "say \"hi\" now", "  padded  ", "C:\\pics\\tree.bmp", "\"open" }
        << 0 << 0
        << QByteArray("a, b,c\r\nsay \"hi\" now\r\n  padded  \r\nC:\\pics\\tree.bmp\r\n\"open\r\n"
                      "|\r\n 0 \r\n 0 \r\n");
    // A line break inside an item would split it into two lines. The item is therefore put in
    // quotes, with LF as \n, CR as \r and a backslash doubled; without the doubling, a real
    // backslash before an n would come back as a break.
    QTest::addRow("line breaks are quoted")
        << QStringList { "first\nsecond\\third", "dos\r\nbreak" } << 0 << 0
        << QByteArray("\"first\\nsecond\\\\third\"\r\n\"dos\\r\\nbreak\"\r\n|\r\n 0 \r\n 0 \r\n");
    // Only the exact text "|" clashes with the end line. Two bars, or a bar and a blank, are
    // written bare, which works because the reader compares the whole line.
    QTest::addRow("an item that is the end marker is quoted")
        << QStringList { "|", "||", "| " } << 0 << 0
        << QByteArray("\"|\"\r\n||\r\n| \r\n|\r\n 0 \r\n 0 \r\n");
    // The reader strips one pair of quotes from a line that opens and closes with them. An item
    // that already looks like that gets an outer pair to lose, so "Hamlet" keeps its own quotes.
    QTest::addRow("an item in quotes gets a second pair")
        << QStringList { "\"Hamlet\"", "\"\"" } << 0 << 0
        << QByteArray("\"\"Hamlet\"\"\r\n\"\"\"\"\r\n|\r\n 0 \r\n 0 \r\n");
    QTest::addRow("Windows-1252 letters, one byte each")
        << QStringList { QStringLiteral("café"), QStringLiteral("5 €"), QStringLiteral("“quoted”") }
        << 0 << 0 << QByteArray("caf\xe9\r\n5 \x80\r\n\x93quoted\x94\r\n|\r\n 0 \r\n 0 \r\n");
    // One letter outside Windows-1252 turns the whole file to UTF-8: the é that takes the single
    // byte E9 in the row above takes C3 A9 here. The mark stands before the first line even when
    // that line is empty.
    QTest::addRow("Greek: UTF-8 with a byte-order mark")
        << QStringList { "", QStringLiteral("αβγ é") } << 0 << 1
        << QByteArray("\xef\xbb\xbf\r\n\xce\xb1\xce\xb2\xce\xb3 \xc3\xa9\r\n|\r\n 0 \r\n 1 \r\n");
    // In Windows-1252 these three letters are the bytes EF BB BF, which the reader would take for
    // a byte-order mark and drop. The writer goes to UTF-8 instead: a real mark first, then two
    // bytes for each of the letters.
    QTest::addRow("single-byte text that would look like a UTF-8 mark")
        << QStringList { QStringLiteral("ï»¿x") } << 0 << 0
        << QByteArray("\xef\xbb\xbf\xc3\xaf\xc2\xbb\xc2\xbfx\r\n|\r\n 0 \r\n 0 \r\n");
}

// The writer's bytes on disk; reading them and writing again gives them back.
void TstFormatTest::exactBytes()
{
    QFETCH(QStringList, items);
    QFETCH(int, score);
    QFETCH(int, possible);
    QFETCH(QByteArray, bytes);

    // The columns are int so that rows can use plain literals. The rows stay within -32768 to
    // 32767, so the casts to the 16-bit fields lose nothing.
    const auto state = stateWith(items, qint16(score), qint16(possible));
    QString error;
    QVERIFY2(TstFormat::writeFile(QStringLiteral("quiz.tst"), *state, &error), qPrintable(error));
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), bytes);

    const TstFormat::ReadResult read = TstFormat::readFile(QStringLiteral("quiz.tst"));
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.content.items, items);
    QCOMPARE(read.content.score, qint16(score));
    QCOMPARE(read.content.possible, qint16(possible));
    QCOMPARE(TstFormat::write(read.content), bytes);
}

void TstFormatTest::roundTrip_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("possible");

    QTest::addRow("a test built after New")
        << QStringList { "",  "[AQ]", "Name the river", "nile", "[MC]", "3",        "Pick one",
                         "a", "b",    "Right",          "c",    "[L]",  "tree.bmp", "0" }
        << 0 << 2;
    // The item of a single quote character has an opening quote but no closing one, while the item
    // of two quotes is what an empty quoted line looks like. Both must come back as they are, not
    // as empty text.
    QTest::addRow("commas, quotes and edge blanks")
        << QStringList { "",       "one, two", "\"quoted\" word", "\"", "\"\"",   " lead",
                         "trail ", "   ",      "a\"b\"c",         ",",  "\"a,b\"" }
        << 5 << 9;
    // The item that starts with a backslash and an n holds no break at all. It must not gain one
    // on the way back.
    QTest::addRow("line breaks of every kind") << QStringList {
        "",   "two\nlines",        "dos\r\nlines",       "old mac\rline",          "\n",
        "\r", "ends in a break\n", "\\n is not a break", "back\\slash\nand break", "tab\tinside"
    } << 0 << 1;
    QTest::addRow("end marker and look-alikes")
        << QStringList { "", "|", "\"|\"", "|x", "Right", "[AQ]" } << 0 << 0;
    // The last item holds the five code points whose byte values Windows-1252 leaves unassigned. A
    // converter that replaces them with a question mark or a substitute would fail here.
    QTest::addRow("Windows-1252 letters")
        << QStringList { "",
                         QStringLiteral("é"),
                         QStringLiteral("€"),
                         QStringLiteral("“”"),
                         QStringLiteral("ÿþ"),
                         QStringLiteral("\u0081\u008d\u008f\u0090\u009d") }
        << 0 << 0;
    QTest::addRow("Greek, Chinese and emoji")
        << QStringList { "", QStringLiteral("Ποιο είναι;"), QStringLiteral("北京"),
                         QStringLiteral("🙂 smile"), QStringLiteral("mixed é € α\nnext") }
        << -1 << 300;
    // Built from a QChar because a plain string literal would end at the NUL and leave the item
    // empty.
    QTest::addRow("a NUL inside an item") << QStringList { QString(QChar(0)) + "x" } << 0 << 0;
}

// Writing and reading back restores every slot, LastItem, Score and
// Possible; writing the loaded test again gives the same bytes.
void TstFormatTest::roundTrip()
{
    QFETCH(QStringList, items);
    QFETCH(int, score);
    QFETCH(int, possible);

    const auto written = stateWith(items, qint16(score), qint16(possible));
    QString error;
    QVERIFY2(TstFormat::writeFile(QStringLiteral("trip.tst"), *written, &error), qPrintable(error));
    const QByteArray bytes = fileBytes(QStringLiteral("trip.tst"));

    auto loaded = std::make_unique<TestState>();
    // Old text in every slot proves that what is found after load was put there, or emptied, by
    // load itself. With a blank state the check on the slot after the last item would pass even if
    // load did nothing to it.
    fillAllSlots(*loaded, QStringLiteral("old "));
    const TstFormat::ReadResult read = TstFormat::readFile(QStringLiteral("trip.tst"));
    QVERIFY2(read.ok, qPrintable(read.error));
    TstFormat::load(read.content, QStringLiteral("trip.tst"), *loaded);

    QCOMPARE(loaded->LastItem, qint16(items.size()));
    // Slots count from 1 and the list from 0, hence the k - 1.
    for (int k = 1; k <= items.size(); ++k)
        QCOMPARE(loaded->Items[k], items[k - 1]);
    QCOMPARE(loaded->Score, qint16(score));
    QCOMPARE(loaded->Possible, qint16(possible));
    QVERIFY(loaded->Items[items.size() + 1].isEmpty()); // where Run Test puts its end marker

    QVERIFY2(TstFormat::writeFile(QStringLiteral("again.tst"), *loaded, &error), qPrintable(error));
    QCOMPARE(fileBytes(QStringLiteral("again.tst")), bytes);
}

// These bytes go straight to parse, without a file. They are forms that the writer does not
// produce but the reader accepts.
void TstFormatTest::readsOtherFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("possible");

    QTest::addRow("lines ended by LF alone") << QByteArray("\n[AQ]\nq\na\n|\n 0 \n 1 \n")
                                             << QStringList { "", "[AQ]", "q", "a" } << 0 << 1;
    QTest::addRow("no line end after the last number")
        << QByteArray("x\r\n|\r\n 2 \r\n 3") << QStringList { "x" } << 2 << 3;
    // The number may stand bare, with tabs or blanks around it, or with a plus sign; the writer's
    // own layout is not required.
    QTest::addRow("number lines with other blanks and a plus sign")
        << QByteArray("x\r\n|\r\n7\r\n\t +12  \r\n") << QStringList { "x" } << 7 << 12;
    QTest::addRow("lines after the Possible line are ignored")
        << QByteArray("x\r\n|\r\n 0 \r\n 1 \r\n\r\nnotes\r\n") << QStringList { "x" } << 0 << 1;
    QTest::addRow("the first end line ends the items")
        << QByteArray("a\r\n|\r\n 0 \r\n 1 \r\n|\r\n") << QStringList { "a" } << 0 << 1;
    QTest::addRow("end line first: no items")
        << QByteArray("|\r\n 0 \r\n 0 \r\n") << QStringList {} << 0 << 0;
    QTest::addRow("Windows-1252 bytes")
        << QByteArray("\x80 5\r\n\x93q\x94\r\ncaf\xe9\r\n|\r\n 0 \r\n 0 \r\n")
        << QStringList { QStringLiteral("€ 5"), QStringLiteral("“q”"), QStringLiteral("café") } << 0
        << 0;
    QTest::addRow("UTF-8 after its mark")
        << QByteArray("\xef\xbb\xbf\xe5\x8c\x97\r\n|\r\n 0 \r\n 0 \r\n")
        << QStringList { QStringLiteral("北") } << 0 << 0;
    // Inside quotes only the pairs the writer makes are decoded. A backslash before t stays as two
    // characters, and so does the single backslash left before the closing quote.
    QTest::addRow("an unknown backslash pair in quotes stays")
        << QByteArray("\"a\\tb\\\"\r\n|\r\n 0 \r\n 0 \r\n") << QStringList { "a\\tb\\" } << 0 << 0;
    QTest::addRow("a line of blanks is an item")
        << QByteArray("   \r\n|\r\n 0 \r\n 0 \r\n") << QStringList { "   " } << 0 << 0;
}

void TstFormatTest::readsOtherFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QFETCH(int, score);
    QFETCH(int, possible);

    const TstFormat::ReadResult read = TstFormat::parse(bytes);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.content.items, items);
    QCOMPARE(read.content.score, qint16(score));
    QCOMPARE(read.content.possible, qint16(possible));
}

void TstFormatTest::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    QByteArray full;
    for (int i = 0; i < 5001; ++i)
        full += "item\r\n";
    full += "|\r\n 0 \r\n 0 \r\n";

    QTest::addRow("empty file") << QByteArray() << "The file is empty.";
    QTest::addRow("truncated among the items")
        << QByteArray("\r\n[AQ]\r\nWhat is")
        << "The file has no end line (a line holding only \"|\").";
    QTest::addRow("no end line") << QByteArray("a\r\nb\r\n 0 \r\n 1 \r\n")
                                 << "The file has no end line (a line holding only \"|\").";
    // The mirror of the writer leaving a bar and a blank unquoted: if the reader trimmed this
    // line, such an item would cut the test short.
    QTest::addRow("end line with a blank is no end line")
        << QByteArray("a\r\n| \r\n 0 \r\n 1 \r\n")
        << "The file has no end line (a line holding only \"|\").";
    QTest::addRow("5001 items") << full
                                << "The file holds more than 5000 items: none of its first 5001 "
                                   "lines is the end line (a line holding only \"|\").";
    // Read no further than a test can reach, however many lines follow.
    QTest::addRow("a flood of bare line feeds")
        << QByteArray(8 * 1024 * 1024, '\n')
        << "The file holds more than 5000 items: none of its first 5001 lines is the end line "
           "(a line holding only \"|\").";
    QTest::addRow("truncated after the end line")
        << QByteArray("a\r\n|\r\n")
        << "The file ends after its end line: the Score line (line 3) is missing.";
    QTest::addRow("Possible line missing")
        << QByteArray("a\r\n|\r\n 0 \r\n")
        << "The file ends after its Score line: the Possible line (line 4) is missing.";
    QTest::addRow("Score not a number")
        << QByteArray("a\r\n|\r\nten\r\n 1 \r\n")
        << "The Score line (line 3) is not a whole number: \"ten\".";
    QTest::addRow("Possible with a fraction")
        << QByteArray("a\r\n|\r\n 0 \r\n 1.5 \r\n")
        << "The Possible line (line 4) is not a whole number: \"1.5\".";
    QTest::addRow("empty number line") << QByteArray("a\r\n|\r\n\r\n 1 \r\n")
                                       << "The Score line (line 3) is not a whole number: \"\".";
    QTest::addRow("sign alone") << QByteArray("|\r\n-\r\n 1 \r\n")
                                << "The Score line (line 2) is not a whole number: \"-\".";
    QTest::addRow("two numbers on a line")
        << QByteArray("|\r\n 1 2 \r\n 1 \r\n")
        << "The Score line (line 2) is not a whole number: \"1 2\".";
    QTest::addRow("above 16 bits")
        << QByteArray("|\r\n 32768 \r\n 1 \r\n")
        << "The Score line (line 2) holds 32768, outside the range -32768 to 32767.";
    QTest::addRow("below 16 bits")
        << QByteArray("|\r\n 0 \r\n-32769 \r\n")
        << "The Possible line (line 3) holds -32769, outside the range -32768 to 32767.";
    // Too large for any integer type, yet made of digits, so it must be reported as out of range,
    // with its digits intact, and not as something other than a number.
    QTest::addRow("far beyond 64 bits")
        << QByteArray("|\r\n 0 \r\n 99999999999999999999999 \r\n")
        << "The Possible line (line 3) holds 99999999999999999999999, outside the range -32768 to "
           "32767.";
    // The length is given because the text holds NUL bytes, and the constructor without a length
    // would stop at the first of them.
    QTest::addRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR|\r\n", 19)
                                 << "The file holds binary data, not text.";
    QTest::addRow("marked UTF-8 but not")
        << QByteArray("\xef\xbb\xbf\xe9t\xe9\r\n|\r\n 0 \r\n 0 \r\n")
        << "The file is marked as UTF-8 text but line 1 holds bytes that are not UTF-8.";
    QTest::addRow("UTF-8 cut off in the middle of the last character")
        << QByteArray("\xef\xbb\xbf\xce\xb1\r\n|\r\n 0 \r\n 1 \xe2\x82")
        << "The file is marked as UTF-8 text but line 4 holds bytes that are not UTF-8.";
    // The literal is broken after the mark because the a that follows is a hex digit and would be
    // read as part of the \xbf escape.
    QTest::addRow("UTF-8 cut off in an item line")
        << QByteArray("\xef\xbb\xbf"
                      "a\r\nb\xe2\x82"
                      "\r\n|\r\n 0 \r\n 1 \r\n")
        << "The file is marked as UTF-8 text but line 2 holds bytes that are not UTF-8.";
}

void TstFormatTest::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const TstFormat::ReadResult read = TstFormat::parse(bytes);
    QVERIFY(!read.ok);
    QCOMPARE(read.error, error);
}

// 5000 items fill the list to its last slot; the end line is line 5001.
void TstFormatTest::fullListReadsBack()
{
    QStringList items;
    for (int k = 1; k <= ItemList::LastSlot; ++k)
        items << QStringLiteral("item %1").arg(k);
    const auto written = stateWith(items, 0, 1666);
    QString error;
    QVERIFY2(TstFormat::writeFile(QStringLiteral("full.tst"), *written, &error), qPrintable(error));

    auto loaded = std::make_unique<TestState>();
    const TstFormat::ReadResult read = TstFormat::readFile(QStringLiteral("full.tst"));
    QVERIFY2(read.ok, qPrintable(read.error));
    TstFormat::load(read.content, QStringLiteral("full.tst"), *loaded);
    QCOMPARE(loaded->LastItem, qint16(5000));
    QCOMPARE(loaded->Items[1], QStringLiteral("item 1"));
    QCOMPARE(loaded->Items[5000], QStringLiteral("item 5000"));
    QCOMPARE(loaded->Possible, qint16(1666));
}

void TstFormatTest::loadSteps_data()
{
    QTest::addColumn<int>("count");
    QTest::addRow("short test") << 3;
    QTest::addRow("end line in slot 4999") << 4998;
    // Of the three slots to empty, 5000, 5001 and 5002, only the first exists, so load must stop
    // at the end of the list.
    QTest::addRow("end line in slot 5000") << 4999;
    QTest::addRow("no room after the items") << 5000;
}

// A file whose end line is line m fills slots 1 to m-1, empties slots m to
// m+2 as far as the list goes, and keeps every later slot.
void TstFormatTest::loadSteps()
{
    QFETCH(int, count);

    TstFormat::Content content;
    for (int k = 1; k <= count; ++k)
        content.items << QStringLiteral("new %1").arg(k);
    content.score = 4;
    content.possible = 6;

    auto state = std::make_unique<TestState>();
    state->startUp();
    fillAllSlots(*state, QStringLiteral("old "));
    state->RunPos = 0;
    TstFormat::load(content, QStringLiteral("t.tst"), *state);

    QCOMPARE(state->Items[0], QStringLiteral("old 0"));
    for (int k = 1; k <= count; ++k)
        QCOMPARE(state->Items[k], QStringLiteral("new %1").arg(k));
    const int m = count + 1;
    // For 5000 items m is 5001 and the loop has nothing to check; what that row tests is that load
    // does not write past the last slot.
    for (int k = m; k <= ItemList::LastSlot; ++k)
        QCOMPARE(state->Items[k], k <= m + 2 ? QString() : QStringLiteral("old %1").arg(k));
    QCOMPARE(state->LastItem, qint16(count));
    QCOMPARE(state->Score, qint16(4));
    QCOMPARE(state->Possible, qint16(6));
    QCOMPARE(state->HasFile, true);
    QCOMPARE(state->FilePath, QStringLiteral("t.tst"));
}

// The reason is compared as a beginning, so a row may stop at the colon where the system's own
// wording follows.
void TstFormatTest::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("reason");

    // A file size limit makes the disk too small for the test: the real
    // reason is given, never Qt's "Unknown error".
    QTest::addRow("disk full") << "quiz.tst" << 3000
                               << "The file cannot be written: File too large.";
    // Smaller than the file's write buffer: every byte goes out at the commit.
    QTest::addRow("disk full, test under the write buffer")
        << "quiz.tst" << 300 << "The file cannot be written: File too large.";
    QTest::addRow("missing folder")
        << "nosuchfolder/quiz.tst" << 3000 << "The file cannot be created:";
    // 300 letters are more than the 255 bytes that common file systems allow for one name.
    QTest::addRow("name too long")
        << QString(300, u'q') + ".tst" << 3000 << "The file cannot be written: File name too long";
    QTest::addRow("a folder in the way") << "folder.tst" << 3000 << "The file cannot be created:";
    QTest::addRow("NUL in the title")
        << QStringLiteral("quiz") + QChar(0) + ".tst" << 3000 << "The title cannot be a file name.";
}

// A save that fails says why and leaves the old file byte for byte, with no
// half-written file beside it.
void TstFormatTest::failedSaveKeepsOldFile()
{
    QFETCH(QString, path);
    QFETCH(int, items);
    QFETCH(QString, reason);

    const QByteArray oldBytes("\r\n[AQ]\r\nold question\r\nold\r\n|\r\n 0 \r\n 1 \r\n");
    QVERIFY(putFile(QStringLiteral("quiz.tst"), oldBytes));
    QVERIFY(QDir().mkdir(QStringLiteral("folder.tst")));
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would show
    // up as a difference.
    const QStringList before
        = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Each of the added lines is 30 letters and a CR LF, 32 bytes. 300 of them make about 9600
    // bytes and 3000 about 96000, both well over the limit of 4096 set below.
    QStringList lines { "" };
    for (int k = 0; k < items; ++k)
        lines << QStringLiteral("a longer test than the old one");
    const auto state = stateWith(lines, 0, 1000);

    QString error;
    bool saved = true;
    {
        // The limit lives only in this block, so it is gone again before the checks below and
        // before the next row writes its files.
        std::optional<FileSizeLimit> limit;
        // The row's name decides whether the limit applies. A renamed or new row for a full disk
        // must still begin with "disk full", or the save will simply succeed.
        if (QLatin1String(QTest::currentDataTag()).startsWith(QLatin1String("disk full")))
            limit.emplace(4096);
        saved = TstFormat::writeFile(path, *state, &error);
    }
    QVERIFY(!saved);
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), oldBytes);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TstFormatTest::noLargerThanTheReaderReads_data()
{
    QTest::addColumn<qint64>("over"); // bytes past the largest test
    QTest::addRow("as large as a test can be") << qint64(0);
    QTest::addRow("one byte larger") << qint64(1);
}

// A test that the reader would refuse is not saved, and the old file stays;
// one at the bound is saved and opens again.
void TstFormatTest::noLargerThanTheReaderReads()
{
    QFETCH(qint64, over);
    const QByteArray oldBytes("\r\n[AQ]\r\nold question\r\nold\r\n|\r\n 0 \r\n 1 \r\n");
    QVERIFY(putFile(QStringLiteral("quiz.tst"), oldBytes));
    // The size of everything but the long item: two empty lines, the end line and two number
    // lines, 2 + 2 + 3 + 5 + 5 = 17 bytes.
    const qint64 frame = TstFormat::write({ { QString(), QString() }, 0, 1 }).size();
    // The letter x takes one byte and needs no quoting, so the file comes to exactly MaxFileBytes
    // + over.
    const auto state
        = stateWith({ QString(), QString(TstFormat::MaxFileBytes - frame + over, u'x') }, 0, 1);

    QString error;
    const bool saved = TstFormat::writeFile(QStringLiteral("quiz.tst"), *state, &error);
    if (over == 0) {
        QVERIFY2(saved, qPrintable(error));
        QCOMPARE(QFileInfo(QStringLiteral("quiz.tst")).size(), TstFormat::MaxFileBytes);
        const TstFormat::ReadResult read = TstFormat::readFile(QStringLiteral("quiz.tst"));
        QVERIFY2(read.ok, qPrintable(read.error));
        // value(1) gives an empty string if the item is missing, so the comparison fails with a
        // message instead of stopping the program.
        QCOMPARE(read.content.items.value(1).size(), TstFormat::MaxFileBytes - frame);
        return;
    }
    QVERIFY(!saved);
    QCOMPARE(error,
             QStringLiteral("The test would take %1 bytes as a file, and Quizmo opens tests of "
                            "%2 bytes at the most. Shorten or remove some questions.")
                 .arg(TstFormat::MaxFileBytes + 1)
                 .arg(TstFormat::MaxFileBytes));
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), oldBytes);
    // The refused test leaves no temporary file beside the old one.
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList { "quiz.tst" });
}

// Needs only a core application, so these tests run without a display. The .moc file is included
// below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstFormatTest)
#include "tst_tstformat.moc"
