/*
 * Tests MoodleXml::write and MoodleXml::read, both against each other and against XML built by
 * hand. Small helpers wrap answers into questions and questions into a quiz, and pictures are byte
 * strings in a constant table that a loader function looks up. Most tests are pairs: a _data slot
 * fills a table, and its partner writes or reads each row and compares questions, notes and error
 * texts exactly. Reading tests check the result's ok flag before its questions. The last test
 * hands exported files to xmllint, a parser independent of the one under test.
 */
#include "core/labelrecord.h"
#include "core/questionlist.h"
#include "formats/exchange.h"
#include "formats/exchangepictures.h"
#include "formats/moodlexml.h"
#include "formats/tstformat.h"
#include "support/coretest.h"
#include "support/exchangetesting.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace ExchangeTesting;
using Exchange::Note;

namespace {

// Picture files as bytes: the core never decodes them, so any bytes after
// the kind's own first ones will do, as long as each picture's differ.
QByteArray pictureBytes(const QString &seed)
{
    // The signature fills the first 8 bytes and the seed follows it, so different seeds give
    // different files: "tree" makes 8 + 4 + 300 = 312 bytes.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + seed.toUtf8() + QByteArray(300, '\x07');
}

// "BM" and 12 zero bytes make up the 14 bytes of the file header, and the 40 follows as four
// bytes, lowest first. The lengths are passed explicitly because a QByteArray made from a bare
// literal stops at its first zero byte. Without the 40 the bytes would count as no picture, as the
// row "text beginning BM" shows.
QByteArray bmpBytes(const QString &seed)
{
    // The file header, then the size of a Windows bitmap's header (40).
    return QByteArray("BM", 2) + QByteArray(12, '\0') + QByteArray("\x28\0\0\0", 4) + seed.toUtf8()
        + QByteArray(300, '\x07');
}

Exchange::PictureLoader pictures(const QHash<QString, QByteArray> &files)
{
    // The table is captured by value, so the returned function stays usable after the caller's
    // argument is gone. An unknown path gives nullopt, not empty bytes, and this is what leads to
    // the note that a picture cannot be read.
    return [files](const QString &path) -> std::optional<QByteArray> {
        if (!files.contains(path))
            return std::nullopt;
        return files[path];
    };
}

Exchange::PictureSizer fixedSize(QSize size)
{
    // The bytes are ignored, so a test can claim any size for a picture that has no real pixels.
    // Rows without a picture pass an invalid QSize().
    return [size](const QByteArray &) {
        return size;
    };
}

// The keys are the paths as questions hold them. One has a folder in front, so that the tests can
// tell the full path from the bare file name that comes back after an export.
const QHash<QString, QByteArray> Pictures {
    { "tree.png", pictureBytes("tree") },
    { "pics/heart.bmp", bmpBytes("heart") },
};

// A Moodle XML file around the given questions.
QByteArray quiz(const QString &questions)
{
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "\n</quiz>\n")
        .toUtf8();
}

QString answer(const QString &fraction, const QString &text, const QString &format = "html")
{
    // CDATA lets a test pass HTML without escaping it, as long as the text does not contain "]]>".
    // The feedback "well" is there to be ignored: if it leaked into an answer, the comparisons
    // would fail. Passing all three values to one arg() call keeps a percent sign in one value
    // from being taken for a placeholder.
    return QStringLiteral("<answer fraction=\"%1\" format=\"%2\"><text><![CDATA[%3]]></text>"
                          "<feedback format=\"html\"><text>well</text></feedback></answer>")
        .arg(fraction, format, text);
}

QString question(const QString &type, const QString &name, const QString &text, const QString &rest)
{
    // Unlike the question text, the name is not in CDATA, so it must already be valid XML. The
    // last argument goes in as raw elements after the question text: answers, settings, pictures
    // or drop zones. importSkips looks for "<name><text>" literally, so the two tags must stay
    // side by side.
    return QStringLiteral("<question type=\"%1\"><name><text>%2</text></name>"
                          "<questiontext format=\"html\"><text><![CDATA[%3]]></text>"
                          "</questiontext>%4</question>")
        .arg(type, name, text, rest);
}

QString base64(const QByteArray &bytes)
{
    // Base64 is pure ASCII, so reading it as Latin-1 changes nothing.
    return QString::fromLatin1(bytes.toBase64());
}

// The type of each question of an exported file, in order.
QStringList questionTypes(const QByteArray &bytes)
{
    // Uses Qt's stream reader instead of MoodleXml::read, so an error shared by the writer and its
    // own reader cannot hide here. A malformed file also ends the loop, because atEnd() turns true
    // on an error; the list is then merely shorter.
    QStringList types;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // readNext() has to stand first in the condition: it moves the reader on at each pass,
        // whatever the element turns out to be.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"question")
            types << xml.attributes().value("type").toString();
    }
    return types;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a _data slot just
// before its partner. The tests share nothing but the constant picture table, so they can also be
// run singly.
class MoodleXmlTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void recordsRoundTrip_data();
    void recordsRoundTrip();
    void exportForm();
    void exportSkips_data();
    void exportSkips();
    void exportChanges_data();
    void exportChanges();
    void import_data();
    void import();
    void importSkips_data();
    void importSkips();
    void importedLabelsFitThePicture();
    void movedDropZoneIsPlacedAfresh();
    void categoriesAreNoQuestions();
    void pictureEndingsFollowTheirBytes_data();
    void pictureEndingsFollowTheirBytes();
    void outsideEntityIsNoted();
    void brokenFiles_data();
    void brokenFiles();
    void deepNesting_data();
    void deepNesting();
    void hostileMarkup_data();
    void hostileMarkup();
    void exportedFilesPassXmllint();
};

void MoodleXmlTest::roundTrip_data()
{
    QTest::addColumn<QList<Question>>("questions");

    QTest::addRow("direct") << QList<Question> { direct("What is the capital of France?",
                                                        "paris") };
    // The blanks at both ends and the \r\n are the delicate parts. An XML parser turns a literal
    // \r\n into \n, so a carriage return survives only if it is written in another form, such as a
    // character reference.
    QTest::addRow("direct with markup, quotes, breaks, tabs and blanks")
        << QList<Question> { direct("  <b>Bold</b> & \"quoted\" 'text'\nsecond line\r\n\tthird ",
                                    " a < b & c  ") };
    // Moodle reads * in a short answer as a wildcard and \* as a plain star. The answer here holds
    // both a bare star and one with a backslash before it, so the writer's escaping and the
    // reader's unescaping must be exact opposites.
    QTest::addRow("direct with a star and a backslash in the answer")
        << QList<Question> { direct("Which key?", "shift+* or \\*") };
    QTest::addRow("direct, empty") << QList<Question> { direct("", "") };
    QTest::addRow("choice") << QList<Question> { choice("Pick", { "one", "two", "three" }, 1) };
    // Twelve is the most choices a question holds, and index 11 is the last of them. The blanks
    // around "l" check that choices are not trimmed on the way.
    QTest::addRow("choice, twelve, right last") << QList<Question> { choice(
        "Many", { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", " l " }, 11) };
    QTest::addRow("choice of one") << QList<Question> { choice("Only", { "it" }, 0) };
    QTest::addRow("beyond 16 bits and Greek") << QList<Question> { direct("Πόσο κάνει 😀;", "δύο") };
    QTest::addRow("labelling") << QList<Question> { labelling(
        "tree.png", { label("leaf", 100, 80), label("root", 20, 300) }) };
    // A zero, a negative and a half-pixel position, and one far outside an ordinary picture, all
    // have to come back unchanged, as do blanks in a row and markup characters in a label's text.
    QTest::addRow("labelling with odd texts and places") << QList<Question> { labelling(
        "pics/heart.bmp",
        { label(" two  blanks ", 0, 0), label("a<b & c", -5, 12.5f), label("|", 3000, 2000) }) };
    QTest::addRow("all kinds") << QList<Question> {
        direct("q1", "a1"), choice("q2", { "x", "y" }, 0),
        labelling("tree.png", { label("trunk", 50, 60) }), direct("q4", "a4")
    };
}

void MoodleXmlTest::roundTrip()
{
    QFETCH(QList<Question>, questions);
    const Exchange::ExportResult out = MoodleXml::write(questions, pictures(Pictures));
    QCOMPARE(out.skipped, QList<Note>());
    // Nothing may be skipped and all questions must be counted as written. The changed notes are
    // not compared here, because the row with one choice does produce one; exportChanges covers
    // those.
    QCOMPARE(out.written, questions.size());

    const Exchange::ImportResult in = MoodleXml::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.skipped, QList<Note>());
    QCOMPARE(in.changed, QList<Note>());
    // Pictures come back by their file name, with their bytes.
    QList<Question> expected = questions;
    // The list of pictures runs parallel to the questions: entry i belongs to question i and has
    // empty bytes if that question has no picture. value(i) gives an empty entry instead of
    // failing if the list were too short.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i].kind != QuestionKind::Labelling) {
            QVERIFY(in.pictures.value(i).bytes.isEmpty());
            continue;
        }
        // The bytes are looked up by the full path, so this must come before the next line cuts
        // the path down to its last part: "pics/heart.bmp" becomes "heart.bmp", and "tree.png"
        // stays as it is.
        QCOMPARE(in.pictures.value(i).bytes, Pictures[expected[i].picturePath]);
        expected[i].picturePath = expected[i].picturePath.section(u'/', -1);
        QCOMPARE(in.pictures.value(i).fileName, expected[i].picturePath);
    }
    QCOMPARE(describe(in.questions), describe(expected));
}

// A test's records as the dialogs make them, after the empty first item.
QStringList dialogRecords()
{
    // "Right" stands behind the right choice, so it follows "one" in the first [MC] and "d" in the
    // second. After the picture and the count of labels come seven items a label. For "leaf", 21
    // and 141 are the box's top and left, 140 and 30 the line's start (141 - 1 and 21 + 9), 100
    // and 50 its end. The second label does not follow that rule and still has to come back as it
    // is.
    return { "",          "[AQ]",       "What is\nthe capital of France?",
             "paris",     "[MC]",       "3",
             "Pick",      "one",        "Right",
             "two",       "three",      "[MC]",
             "4 choices", "Which?",     "a",
             "b",         "c",          "d",
             "Right",     "[L]",        "tree.png",
             "2",         "21",         "141",
             "leaf",      "140",        "30",
             "100",       "50",         "-9",
             "3",         "root & <b>", "-10",
             "12.5",      "0",          "0" };
}

void MoodleXmlTest::recordsRoundTrip_data()
{
    QTest::addColumn<QStringList>("items");

    QTest::addRow("every kind, as the dialogs make them") << dialogRecords();
    QTest::addRow("a labelling question without a picture's place on it")
        << QStringList { "",  "[L]", "pics/heart.bmp", "1",   "0", "0", "aorta",
                         "0", "0",   "3000",           "2000" };
    QTest::addRow("Greek") << QStringList { "", "[AQ]", "Πόσο κάνει 1 + 1;", "δύο" };
}

void MoodleXmlTest::recordsRoundTrip()
{
    // Written out and read back, the records save to the same bytes.
    QFETCH(QStringList, items);
    // fromSlots takes the list with its empty first item, while toSlots returns the items without
    // it. That is why one "" is put in front again before the comparison below.
    const QList<Question> entries = QuestionList::fromSlots(items);
    int marks = 0;
    // The total is passed to both saves below, so those can differ only through the items.
    for (const Question &q : entries)
        marks += q.marks();
    const Exchange::ExportResult out = MoodleXml::write(entries, pictures(Pictures));
    QCOMPARE(out.skipped, QList<Note>());
    const Exchange::ImportResult in = MoodleXml::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    QList<Question> back = in.questions;
    // Pictures come back beside the test under their names.
    for (Question &q : back) {
        // The export keeps a picture's file name and drops its folder, so the folder is put back
        // by hand; otherwise the items would differ in that one path.
        if (q.kind == QuestionKind::Labelling && q.picturePath == u"heart.bmp")
            q.picturePath = "pics/heart.bmp";
    }
    const QStringList backItems = QStringList { "" } + QuestionList::toSlots(back);
    // The comparison is exact, item by item. The count behind [MC] is "3" in one question and "4
    // choices" in the other, and both have to come back in just that form.
    QCOMPARE(backItems, items);
    QCOMPARE(TstFormat::write({ backItems, 0, qint16(marks) }),
             TstFormat::write({ items, 0, qint16(marks) }));
}

void MoodleXmlTest::exportForm()
{
    // The right choice has index 1, so "two" must carry fraction 100 and "one" fraction 0 in the
    // text checked below. The questions have no names of their own and are called Q1 to Q3 by
    // their place in the list.
    const QList<Question> questions { direct("Capital?", "paris"),
                                      choice("Pick", { "one", "two" }, 1),
                                      labelling("tree.png", { label("leaf", 100, 80) }) };
    const Exchange::ExportResult out = MoodleXml::write(questions, pictures(Pictures));
    const QString text = QString::fromUtf8(out.bytes);

    QCOMPARE(questionTypes(out.bytes),
             QStringList({ "shortanswer", "multichoice", "ddimageortext" }));
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"));
    // These are literal pieces of the output, including the line feed between an element and its
    // <text>, so a change of layout fails here even if the XML means the same. The missing piece
    // itself serves as the failure message.
    for (const char *part : { "<name>\n<text>Q1</text>", "<name>\n<text>Q2</text>",
                              "<name>\n<text>Q3</text>", "<usecase>0</usecase>",
                              "<answer fraction=\"100\" format=\"plain_text\">\n<text>paris</text>",
                              "<single>true</single>", "<shuffleanswers>0</shuffleanswers>",
                              "<answer fraction=\"0\" format=\"plain_text\">\n<text>one</text>",
                              "<answer fraction=\"100\" format=\"plain_text\">\n<text>two</text>",
                              "<defaultgrade>1</defaultgrade>" }) {
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }
    // The picture inside the file, and the drop zone on the anchor.
    QVERIFY(text.contains("<file name=\"tree.png\" path=\"/\" encoding=\"base64\">"
                          + base64(Pictures["tree.png"]) + "</file>"));
    QVERIFY(text.contains("<xleft>100</xleft>"));
    QVERIFY(text.contains("<ytop>80</ytop>"));
    // The setting has to be written out as 0; an empty <shuffleanswers/> element must not appear
    // for any of the three questions.
    QVERIFY(!text.contains("shuffleanswers/"));
}

void MoodleXmlTest::exportSkips_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QStringList>("skipped");

    // Placed beside faulty questions to show that one being left out does not stop the others from
    // being written.
    const Question fine = direct("fine", "yes");
    // Unreadable entries are named by their items, counted from 1: the empty entry is item 1, the
    // direct question takes 2 to 4, and the three items of the broken one are 5 to 7. The lone
    // empty entry yields no note.
    QTest::addRow("unreadable entry, by its items")
        << QList<Question> { unreadable({ "" }), fine, unreadable({ "[MC]", "x", "q" }), fine }
        << QStringList { "shortanswer", "shortanswer" }
        << QStringList { "items 5 to 7: not a question the test can read" };
    QTest::addRow("no right choice")
        << QList<Question> { choice("none", { "a", "b" }, -1), fine }
        << QStringList { "shortanswer" }
        << QStringList { "Q1: no choice is marked right, and Moodle needs one worth full marks" };
    // The number in a note is the question's place in the whole list, so the second question is Q2
    // although it is never written.
    QTest::addRow("labelling without a picture")
        << QList<Question> { fine, labelling("", { label("x", 1, 1) }) }
        << QStringList { "shortanswer" }
        << QStringList { "Q2: a labelling question without a picture, which Moodle's labelling "
                         "questions are built on" };
    QTest::addRow("picture missing")
        << QList<Question> { labelling("gone.png", { label("x", 1, 1) }), fine }
        << QStringList { "shortanswer" }
        << QStringList { "Q1: its picture \"gone.png\" cannot be read" };
    QTest::addRow("no labels") << QList<Question> { labelling("tree.png", {}) } << QStringList {}
                               << QStringList { "Q1: a labelling question without labels to drag" };
}

void MoodleXmlTest::exportSkips()
{
    QFETCH(QList<Question>, questions);
    QFETCH(QStringList, written);
    QFETCH(QStringList, skipped);
    const Exchange::ExportResult out = MoodleXml::write(questions, pictures(Pictures));
    // The notes, the types found in the file and the count are compared separately, so a question
    // that is noted as skipped but written anyway would still fail.
    QCOMPARE(lines(out.skipped), skipped);
    QCOMPARE(questionTypes(out.bytes), written);
    QCOMPARE(out.written, written.size());
}

void MoodleXmlTest::exportChanges_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QList<Question>>("readBack");
    QTest::addColumn<QSize>("pictureSize");

    // The zero character is added as a QChar because a string literal would end at it. Three
    // characters are replaced, two in the text and one in the answer, yet the question gets a
    // single note.
    QTest::addRow("characters XML cannot hold")
        << QList<Question> { direct(QString("bell\a and nul") + QChar(0) + "!", "esc\x1b") }
        << QStringList { "Q1: characters that XML cannot hold are written as �" }
        << QList<Question> { direct("bell\ufffd and nul\ufffd!", "esc\ufffd") } << QSize();
    // The empty label goes, and the rest of the question stays. The size 600 × 400 is exactly the
    // limit and must bring no second note.
    QTest::addRow("a label without text")
        << QList<Question> { labelling("tree.png", { label("", 5, 5), label("leaf", 50, 50) }) }
        << QStringList { "Q1: label 1 has no text, which Moodle cannot offer to drag; left out" }
        << QList<Question> { labelling("tree.png", { label("leaf", 50, 50) }) } << QSize(600, 400);
    // One pixel too many in the width is enough, even with a height well below its limit. The
    // question is still written, and its label keeps its place.
    QTest::addRow("picture larger than Moodle keeps")
        << QList<Question> { labelling("tree.png", { label("leaf", 50, 50) }) }
        << QStringList { "Q1: its picture is 601 × 300 pixels; Moodle shrinks pictures larger "
                         "than 600 × 400, and the labels' places then no longer match it" }
        << QList<Question> { labelling("tree.png", { label("leaf", 50, 50) }) } << QSize(601, 300);
    QTest::addRow("one choice")
        << QList<Question> { choice("Only", { "it" }, 0) }
        << QStringList { "Q1: a multiple-choice question with one choice; Moodle asks for at least "
                         "two when it is edited there" }
        << QList<Question> { choice("Only", { "it" }, 0) } << QSize();
}

void MoodleXmlTest::exportChanges()
{
    QFETCH(QList<Question>, questions);
    QFETCH(QStringList, changed);
    QFETCH(QList<Question>, readBack);
    QFETCH(QSize, pictureSize);
    const Exchange::ExportResult out
        = MoodleXml::write(questions, pictures(Pictures), fixedSize(pictureSize));
    QCOMPARE(lines(out.changed), changed);
    // A change is a note, not a refusal: the number written still equals the number given, and the
    // file is then read back to see what the change did to the questions.
    QCOMPARE(out.written, questions.size());
    const Exchange::ImportResult in = MoodleXml::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe(readBack));
}

void MoodleXmlTest::import_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QStringList>("changed");

    // "Lyon" has half marks and is passed over; "Paris" is the first with 100 and is kept in lower
    // case. The later "PARIS, France" is also worth 100 but has no place here, so both rejected
    // answers are named in the note.
    QTest::addRow("short answer, HTML text, first full answer lower-cased")
        << quiz(question("shortanswer", "Capital",
                         "<p>What is the <b>capital</b> of France?</p>\n<p>One word.</p>",
                         "<usecase>0</usecase>" + answer("50", "Lyon") + answer("100", "Paris")
                             + answer("100", "PARIS, France")))
        << QList<Question> { direct("What is the capital of France?\nOne word.", "paris") }
        << QStringList { "question 1 \"Capital\": only its first answer worth full marks is kept; "
                         "left out: \"Lyon\", \"PARIS, France\"" };
    // The file holds a\*b, which stands for a plain star and can be typed. A bare star is a
    // wildcard and gets the question refused, as in importSkips_data.
    QTest::addRow("short answer with an escaped star")
        << quiz(question("shortanswer", "", "Key?", answer("100", "a\\*b")))
        << QList<Question> { direct("Key?", "a*b") } << QStringList {};
    // A choice has to fit on one line, so its two paragraphs are joined by a blank. The grades
    // -33.33333 and 50 are valid but cannot be kept, and one note covers both.
    QTest::addRow("multiple choice, choices on one line, other marks")
        << quiz(question("multichoice", "MC", "Pick <i>one</i>",
                         "<single>true</single>" + answer("100", "<p>the</p><p>right</p>")
                             + answer("-33.33333", "wrong") + answer("50", "half")))
        << QList<Question> { choice("Pick one", { "the right", "wrong", "half" }, 0) }
        << QStringList { "question 1 \"MC\": the marks of its other choices (partial or negative) "
                         "are not kept" };
    // In plain_text, "<b>" is no tag and blanks are not shrunk or trimmed. The grade "100.0000000"
    // must count as full marks, so grades are to be compared as numbers, not as text.
    QTest::addRow("multiple choice, plain text kept exactly")
        << quiz(question("multichoice", "", "x",
                         answer("0", " <b> ", "plain_text")
                             + answer("100.0000000", "a  b", "plain_text")))
        << QList<Question> { choice("x", { " <b> ", "a  b" }, 1) } << QStringList {};
    QTest::addRow("auto-format text keeps its line breaks")
        << quiz("<question type=\"shortanswer\"><questiontext format=\"moodle_auto_format\">"
                "<text>one\ntwo &amp; three</text></questiontext>"
                + answer("100", "x") + "</question>")
        << QList<Question> { direct("one\ntwo & three", "x") } << QStringList {};
    // A true/false question becomes a choice between "True" and "False", whatever the case of the
    // words in the file. In the first question false is worth 100, which gives index 1; in the
    // second true is, which gives 0.
    QTest::addRow("true/false")
        << quiz(question("truefalse", "TF", "The sun is a star.",
                         answer("0", "true", "moodle_auto_format")
                             + answer("100", "false", "moodle_auto_format"))
                + question("truefalse", "TF2", "Water is wet.",
                           answer("100", "true") + answer("0", "false")))
        << QList<Question> { choice("The sun is a star.", { "True", "False" }, 1),
                             choice("Water is wet.", { "True", "False" }, 0) }
        << QStringList {};
    QTest::addRow("picture in the text")
        << quiz(question("shortanswer", "", "Name it: <img src=\"@@PLUGINFILE@@/x.png\">",
                         answer("100", "cat")))
        << QList<Question> { direct("Name it:", "cat") }
        << QStringList { "question 1: a picture in its text is left out" };
    const QByteArray picture = pictureBytes("moodle");
    // The file lists zone 2 before zone 1, and zone 1 takes item 2. Sorted by zone number, "root &
    // soil" at 100,300 therefore comes first and "leaf" at 300,100 second. Both texts are
    // lower-cased, and &amp; is read as '&'.
    QTest::addRow("drag onto image, question text left out")
        << quiz(question("ddimageortext", "Tree", "Label the tree",
                         "<file name=\"tree.png\" path=\"/\" encoding=\"base64\">" + base64(picture)
                             + "</file><drag><no>1</no><text>Leaf</text><draggroup>1</draggroup>"
                               "</drag><drag><no>2</no><text>Root &amp; soil</text>"
                               "<draggroup>1</draggroup></drag>"
                               "<drop><text></text><no>2</no><choice>1</choice><xleft>300</xleft>"
                               "<ytop>100</ytop></drop>"
                               "<drop><text></text><no>1</no><choice>2</choice><xleft>100</xleft>"
                               "<ytop>300</ytop></drop>"))
        << QList<Question> { [] {
               // The zones in the order of their numbers, boxes up and to
               // the right of their anchors.
               LabelRecord::Label root { 267, 125, "root & soil", 124, 276, 100, 300 };
               // With the anchor at 300,100 the box starts 25 to the right and 33 above: left 325,
               // top 67. The line starts one pixel beside the box and 9 below its top, at 324,76,
               // and ends on the anchor.
               LabelRecord::Label leaf { 67, 325, "leaf", 324, 76, 300, 100 };
               return labelling("tree.png", { root, leaf });
           }() }
        << QStringList { "question 1 \"Tree\": its question text is not kept (a labelling "
                         "question shows its picture alone)" };
    // A marker's place is the middle of its shape; a circle gives its centre directly, here
    // 100,200. Item 1 is used by two zones and so yields two labels, while item 3 is used by none
    // and is noted. The picture is named "m" in the file and gets ".png" from its bytes.
    QTest::addRow("drag markers: circle, rectangle and polygon; a marker with no place") << quiz(
        question("ddmarker", "M", "",
                 "<file name=\"m\" encoding=\"base64\">" + base64(picture)
                     + "</file><drag><no>1</no><text>A</text><noofdrags>1</noofdrags>"
                       "</drag><drag><no>2</no><text>B</text></drag>"
                       "<drag><no>3</no><text>spare</text></drag>"
                       "<drop><no>1</no><shape>circle</shape><coords>100,200;15</coords>"
                       "<choice>1</choice></drop>"
                       "<drop><no>2</no><shape>rectangle</shape><coords>300,100;40,60"
                       "</coords><choice>2</choice></drop>"
                       "<drop><no>3</no><shape>polygon</shape><coords>0,500;30,500;30,560;"
                       "</coords><choice>1</choice></drop>")) << QList<Question> { [] {
        LabelRecord::Label a { 167, 125, "a", 124, 176, 100, 200 };
        // The rectangle is a corner and a size: 300 + 40 / 2 = 320 and 100 + 60 / 2 = 130 give the
        // anchor.
        LabelRecord::Label b { 97, 345, "b", 344, 106, 320, 130 };
        // The polygon's place is the mean of its corners: (0 + 30 + 30) / 3 = 20 and (500 + 500 +
        // 560) / 3 = 520. The semicolon after the last corner must not count as a fourth one.
        LabelRecord::Label c { 487, 45, "a", 44, 496, 20, 520 };
        return labelling("m.png", { a, b, c });
    }() } << QStringList { "question 1 \"M\": markers with no place are left out: \"spare\"" };
}

void MoodleXmlTest::import()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Question>, questions);
    QFETCH(QStringList, changed);
    const Exchange::ImportResult in = MoodleXml::read(file);
    QVERIFY2(in.ok, qPrintable(in.error));
    // Compared before the questions, so that a question wrongly refused fails with its reason and
    // not just with a shorter list.
    QCOMPARE(lines(in.skipped), QStringList());
    QCOMPARE(describe(in.questions), describe(questions));
    QCOMPARE(lines(in.changed), changed);
    // There is one picture entry for each question, including those without a picture, so that
    // both lists can be walked with one index.
    QCOMPARE(in.pictures.size(), in.questions.size());
}

void MoodleXmlTest::importSkips_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("reason");

    // A valid pair of choices, so that in the row using it only the setting for multiple answers
    // can be the reason for refusal.
    const QString twoChoices = answer("100", "a") + answer("0", "b");
    QTest::addRow("description") << question("description", "D", "Read this.", "")
                                 << "a description, with nothing to answer";
    QTest::addRow("essay") << question("essay", "E", "Discuss.", "")
                           << "an essay question, which a person must mark";
    QTest::addRow("numerical") << question("numerical", "N", "2+2?", answer("100", "4"))
                               << "a numerical question";
    QTest::addRow("matching") << question("matching", "M", "Match.", "") << "a matching question";
    QTest::addRow("cloze") << question("cloze", "C", "{1:SHORTANSWER:=x}", "")
                           << "an embedded answers (cloze) question";
    QTest::addRow("other type") << question("ordering", "O", "Order.", "")
                                << "a question of type \"ordering\", which a test cannot hold";
    QTest::addRow("multiple answers")
        << question("multichoice", "", "x", "<single>false</single>" + twoChoices)
        << "a multiple-answer question (more than one choice may be chosen)";
    QTest::addRow("grade not a number")
        << question("multichoice", "", "x", answer("abc", "a") + answer("100", "b"))
        << "an answer's grade \"abc\" is no grade from -100 to 100";
    // The range is checked before anything else is made of the grade: 150 is an error, not full
    // marks or more.
    QTest::addRow("grade out of range") << question("shortanswer", "", "x", answer("150", "a"))
                                        << "an answer's grade \"150\" is no grade from -100 to 100";
    QTest::addRow("no full marks")
        << question("multichoice", "", "x", answer("50", "a") + answer("50", "b"))
        << "no choice is worth full marks";
    QTest::addRow("two full marks")
        << question("multichoice", "", "x", answer("100", "a") + answer("100", "b"))
        << "2 choices are worth full marks; a question here has one "
           "right choice";
    // One right choice and twelve wrong ones make 13, one above the limit that the round trip
    // reaches with twelve.
    QString thirteen = answer("100", "right");
    for (int i = 0; i < 12; ++i)
        thirteen += answer("0", QString::number(i));
    QTest::addRow("thirteen choices") << question("multichoice", "", "x", thirteen)
                                      << "13 choices; a question here holds at most 12";
    QTest::addRow("no choices") << question("multichoice", "", "x", "")
                                << "a multiple-choice question without choices";
    // The tags are removed before the test, so "<p>[MC]</p>" is recognised as well. In the records
    // [MC] opens a question, so as a choice it could be taken for the start of the next one.
    QTest::addRow("choice that is a marker")
        << question("multichoice", "", "x", answer("100", "a") + answer("0", "<p>[MC]</p>"))
        << "choice 2 is \"[MC]\", which the test uses as a marker";
    QTest::addRow("short answer without full marks")
        << question("shortanswer", "", "x", answer("90", "a")) << "no answer is worth full marks";
    QTest::addRow("short answer with a wildcard")
        << question("shortanswer", "", "x", answer("100", "colo*r"))
        << "its right answer \"colo*r\" uses the wildcard *, which a typed answer here cannot "
           "match";
    QTest::addRow("true/false without full marks")
        << question("truefalse", "", "x", answer("0", "true") + answer("0", "false"))
        << "neither true nor false is worth full marks";
    const QString file
        = "<file name=\"p.png\" encoding=\"base64\">" + base64(pictureBytes("p")) + "</file>";
    const QString drag = "<drag><no>1</no><text>x</text></drag>";
    // All zones made here use item 1 and the same height, and differ in number and x. One item in
    // several zones is allowed, so with a single zone the fault lies in what the row adds or
    // leaves out.
    auto drop = [](int no, int x) {
        return QStringLiteral("<drop><no>%1</no><choice>1</choice><xleft>%2</xleft><ytop>5</ytop>"
                              "</drop>")
            .arg(no)
            .arg(x);
    };
    QTest::addRow("drag onto image without a picture")
        << question("ddimageortext", "", "", drag + drop(1, 5))
        << "a labelling question without a picture";
    QTest::addRow("picture that is no base64")
        << question("ddimageortext", "", "",
                    "<file name=\"p.png\" encoding=\"base64\">@@@</file>" + drag + drop(1, 5))
        << "its picture cannot be read from the file";
    QTest::addRow("pictures dragged")
        << question("ddimageortext", "", "",
                    file + "<drag><no>1</no><text>x</text>" + file + "</drag>" + drop(1, 5))
        << "the items dragged onto its picture are pictures, which cannot be typed as labels";
    // Thirteen zones share one item, which shows that the limit of 12 counts the places and not
    // the items dragged.
    QString thirteenDrops;
    for (int i = 1; i <= 13; ++i)
        thirteenDrops += drop(i, i * 10);
    QTest::addRow("thirteen drop zones")
        << question("ddimageortext", "", "", file + drag + thirteenDrops)
        << "13 places for labels; a labelling question holds at most 12";
    QTest::addRow("no drop zones") << question("ddimageortext", "", "", file + drag)
                                   << "a labelling question without places for labels";
    QTest::addRow("drop zone without a place")
        << question("ddimageortext", "", "",
                    file + drag + "<drop><no>1</no><choice>1</choice><xleft>x</xleft></drop>")
        << "a drop zone's place cannot be read";
    // A circle needs its centre, a semicolon and a radius. "1,2,3" has three numbers but no
    // semicolon, so no place can be taken from it.
    QTest::addRow("marker place unreadable")
        << question("ddmarker", "", "",
                    file + drag
                        + "<drop><no>1</no><shape>circle</shape><coords>1,2,3</coords>"
                          "<choice>1</choice></drop>")
        << "a marker's place cannot be read";
}

void MoodleXmlTest::importSkips()
{
    QFETCH(QString, question);
    // The local variable hides the helper of the same name, hence the leading :: in the call
    // below.
    QFETCH(QString, reason);
    // Each between two good questions, which still come in.
    const QString good = ::question("shortanswer", "Good", "ok?", answer("100", "yes"));
    // The row's question stands in the middle and is therefore always number 2. The good ones on
    // both sides show that reading goes on after a refusal and that earlier questions are kept.
    const Exchange::ImportResult in = MoodleXml::read(quiz(good + question + good));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe({ direct("ok?", "yes"), direct("ok?", "yes") }));
    // Notes add the name in quotes only if there is one. It is cut from the row's own XML: what
    // follows "<name><text>" up to the next '<'. For the essay row this gives question 2 "E".
    const QString name = question.contains("<name><text></text>") || !question.contains("<name>")
        ? "question 2"
        : QString("question 2 \"%1\"").arg(question.section("<name><text>", 1).section("<", 0, 0));
    QCOMPARE(lines(in.skipped), QStringList { name + ": " + reason });
}

void MoodleXmlTest::importedLabelsFitThePicture()
{
    // Twelve zones crowded into the corners of a 300 x 200 picture: every
    // box inside it and below the toolbar, clear of the other boxes.
    QString zones;
    // The four corners would push a box over an edge if it were placed at the usual offset, and
    // the three anchors around 150,100 lie within 10 pixels of each other, so their boxes compete
    // for room.
    const QList<QPoint> anchors { { 0, 0 },     { 299, 0 },   { 0, 199 },   { 299, 199 },
                                  { 150, 100 }, { 160, 100 }, { 150, 110 }, { 10, 40 },
                                  { 290, 40 },  { 100, 150 }, { 200, 150 }, { 150, 40 } };
    QString drags;
    // Zone n takes item n and %1 replaces each of its occurrences, so label i of the result
    // belongs to anchor i. The checks below depend on that order.
    for (int i = 0; i < anchors.size(); ++i) {
        drags += QStringLiteral("<drag><no>%1</no><text>l%1</text></drag>").arg(i + 1);
        zones += QStringLiteral("<drop><no>%1</no><choice>%1</choice><xleft>%2</xleft>"
                                "<ytop>%3</ytop></drop>")
                     .arg(i + 1)
                     .arg(anchors[i].x())
                     .arg(anchors[i].y());
    }
    const QByteArray file
        = quiz(question("ddimageortext", "", "",
                        "<file name=\"p.png\" encoding=\"base64\">" + base64(pictureBytes("p"))
                            + "</file>" + drags + zones));
    QSize asked;
    // The size is given only for the decoded bytes of the picture. The captured value then proves
    // that the reader asked for it, and with the right bytes, instead of placing the labels
    // without knowing the edges.
    const Exchange::ImportResult in = MoodleXml::read(file, [&](const QByteArray &bytes) {
        asked = bytes == pictureBytes("p") ? QSize(300, 200) : QSize();
        return asked;
    });
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(asked, QSize(300, 200));
    QCOMPARE(in.questions.size(), 1);
    const QList<LabelRecord::Label> labels = in.questions[0].labels;
    QCOMPARE(labels.size(), anchors.size());
    QList<QRect> boxes;
    for (int i = 0; i < labels.size(); ++i) {
        const LabelRecord::Label &l = labels[i];
        // However far a box has to move, the line must still end exactly on the anchor from the
        // file.
        QCOMPARE(QPointF(l.X2, l.Y2), QPointF(anchors[i]));
        const QRect box(int(l.left), int(l.top), LabelRecord::BoxWidth, LabelRecord::BoxHeight);
        // The top rows belong to the toolbar, so the area begins at y = ToolbarRows, and its
        // height is reduced by as much to end at the picture's lower edge. A box touching an edge
        // from inside still passes.
        QVERIFY2(
            QRect(0, LabelRecord::ToolbarRows, 300, 200 - LabelRecord::ToolbarRows).contains(box),
            qPrintable(QString("label %1 at %2,%3").arg(i).arg(l.left).arg(l.top)));
        // The line ends on the box's near side, halfway down.
        QVERIFY(l.X1 == l.left - 1 || l.X1 == l.left + LabelRecord::BoxWidth);
        QCOMPARE(l.Y1, l.top + 9);
        boxes << box;
    }
    // Twelve boxes do not all fit clear of each other in 300 x 168 pixels;
    // the first ones placed do.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < i; ++j)
            QVERIFY2(!boxes[i].intersects(boxes[j]),
                     qPrintable(QString("%1 and %2").arg(i).arg(j)));
    }
}

void MoodleXmlTest::movedDropZoneIsPlacedAfresh()
{
    // A file written here whose drop zone was moved since: the kept box and
    // line belong to the old place, so the label is placed at the new one.
    const QList<Question> questions { labelling("tree.png", { label("leaf", 100, 80) }) };
    QByteArray bytes = MoodleXml::write(questions, pictures(Pictures)).bytes;
    // Makes sure that the text to be replaced is there. A replace() that finds nothing changes
    // nothing, and the test would then read back a zone that never moved.
    QVERIFY(bytes.contains("<xleft>100</xleft>"));
    bytes.replace("<xleft>100</xleft>", "<xleft>200</xleft>");
    const Exchange::ImportResult in = MoodleXml::read(bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    // Placed from the new anchor 200,80 by the usual offsets: left 200 + 25 = 225, top 80 - 33 =
    // 47, and the line from 224,56 to the anchor.
    const LabelRecord::Label placed { 47, 225, "leaf", 224, 56, 200, 80 };
    QCOMPARE(describe(in.questions), describe({ labelling("tree.png", { placed }) }));
}

// A category sorts the questions after it on the platform: it is passed
// over without a word, and the questions are counted without it.
void MoodleXmlTest::categoriesAreNoQuestions()
{
    // One category comes before each question. The essay is the fourth element in the file but has
    // to be reported as question 2.
    const QString category = "<question type=\"category\"><category><text>$course$/Maths"
                             "</text></category></question>";
    const Exchange::ImportResult in = MoodleXml::read(
        quiz(category + question("shortanswer", "Good", "ok?", answer("100", "yes")) + category
             + question("essay", "E", "Discuss.", "")));
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe({ direct("ok?", "yes") }));
    QCOMPARE(lines(in.skipped),
             QStringList { "question 2 \"E\": an essay question, which a person must mark" });
    QCOMPARE(lines(in.changed), QStringList());
}

void MoodleXmlTest::pictureEndingsFollowTheirBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("written"); // empty: the question is left out

    const QByteArray png = pictureBytes("p");
    QTest::addRow("PNG as .png") << "tree.png" << png << "tree.png";
    // An ending that already fits its kind is kept as written, capitals included; it is replaced
    // only when it does not fit, as in the next row.
    QTest::addRow("PNG as .PNG") << "tree.PNG" << png << "tree.PNG";
    QTest::addRow("PNG as a test") << "tree.tst" << png << "tree.png";
    QTest::addRow("PNG as .bmp") << "tree.bmp" << png << "tree.png";
    QTest::addRow("PNG, no ending") << "tree" << png << "tree.png";
    // Without its ending the name is empty, so "picture" takes its place.
    QTest::addRow("PNG, ending alone") << ".tst" << png << "picture.png";
    // Both .jpeg and .jpg count as fitting for a JPEG, so this one stays. Where an ending has to
    // be supplied, as in the next row, it is .jpg.
    QTest::addRow("JPEG as .jpeg")
        << "photo.jpeg" << QByteArray("\xff\xd8\xff\xe0 jfif") << "photo.jpeg";
    QTest::addRow("JPEG as .gift")
        << "photo.gift" << QByteArray("\xff\xd8\xff\xe0 jfif") << "photo.jpg";
    QTest::addRow("GIF as .xml") << "anim.xml" << QByteArray("GIF89a......") << "anim.gif";
    QTest::addRow("BMP as .bmp") << "heart.bmp" << bmpBytes("h") << "heart.bmp";
    QTest::addRow("BMP as .txt") << "heart.txt" << bmpBytes("h") << "heart.bmp";
    // The two letters alone do not make a bitmap; the header size behind the file header has to be
    // there too. The null string expects the question to be refused.
    QTest::addRow("text beginning BM")
        << "note.bmp" << QByteArray("BMW and other cars, a list") << QString();
    QTest::addRow("a test file") << "evil.png" << QByteArray("\r\n|\r\n 0 \r\n 0 \r\n")
                                 << QString();
}

// A picture that came inside a file is written under an ending of its own
// kind, whatever the file named it, and bytes of no picture not at all.
void MoodleXmlTest::pictureEndingsFollowTheirBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, written);
    const QString drop = "<drag><no>1</no><text>Leaf</text></drag><drop><no>1</no><choice>1"
                         "</choice><xleft>10</xleft><ytop>20</ytop></drop>";
    Exchange::ImportResult in = MoodleXml::read(quiz(question(
        "ddimageortext", "P", "",
        "<file name=\"" + name + "\" encoding=\"base64\">" + base64(bytes) + "</file>" + drop)));
    QVERIFY2(in.ok, qPrintable(in.error));
    if (written.isEmpty()) {
        QCOMPARE(in.questions.size(), 0);
        QCOMPARE(lines(in.skipped),
                 QStringList { "question 1 \"P\": its picture is no BMP, PNG, JPEG or GIF "
                               "picture" });
        return;
    }
    QCOMPARE(in.questions.size(), 1);
    // The name is settled while reading, before anything is saved.
    QCOMPARE(in.questions[0].picturePath, written);

    // Written into a folder under that name.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList created;
    QString error;
    QVERIFY2(Exchange::savePictures(in, dir.path(), &created, &error), qPrintable(error));
    // The folder was empty, so this shows that exactly one file was created, under the corrected
    // name. The question's path must still be that bare name afterwards, without the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { written });
    QCOMPARE(in.questions[0].picturePath, written);
}

// The reader reads no other file: a reference to an entity that stands in
// one reads as nothing, and the question says its text lost something.
void MoodleXmlTest::outsideEntityIsNoted()
{
    // The entity "inner" has its text in the file itself and is replaced by "Paris"; "secret"
    // points outside and gives nothing. "Capital: &inner; &secret;?" so becomes "Capital: Paris
    // ?", with the blank between the two references left over. The questions around it must come
    // through without a note.
    const QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<!DOCTYPE quiz [\n<!ENTITY secret SYSTEM \"file:///etc/hostname\">\n"
                            "<!ENTITY inner \"Paris\">\n]>\n<quiz>\n"
        + question("shortanswer", "Plain", "Capital of France?", answer("100", "paris")).toUtf8()
        + "<question type=\"shortanswer\"><name><text>Leak</text></name><questiontext "
          "format=\"plain_text\"><text>Capital: &inner; &secret;?</text></questiontext>"
        + answer("100", "paris").toUtf8() + "</question>\n"
        + question("shortanswer", "After", "Still here?", answer("100", "yes")).toUtf8()
        + "\n</quiz>\n";
    const Exchange::ImportResult in = MoodleXml::read(file);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions),
             describe({ direct("Capital of France?", "paris"), direct("Capital: Paris ?", "paris"),
                        direct("Still here?", "yes") }));
    QCOMPARE(lines(in.changed),
             QStringList { "question 2 \"Leak\": its text had content that was left out: a "
                           "reference to an outside entity, which Quizmo does not read" });
    QCOMPARE(lines(in.skipped), QStringList());
}

void MoodleXmlTest::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");

    QTest::addRow("tags crossed")
        << QByteArray("<?xml version=\"1.0\"?>\n<quiz>\n  <question type=\"shortanswer\">\n"
                      "    <name><text>x</name></text>\n</question></quiz>")
        << "The file is not well-formed XML: line 4, column 25: Opening and ending tag mismatch.";
    QTest::addRow("cut short")
        << QByteArray("<quiz>\n<question type=\"essay\">")
        << "The file is not well-formed XML: line 2, column 24: Premature end of document.";
    QTest::addRow("broken after the end") << QByteArray("<quiz></quiz>\n<quiz>")
                                          << "The file is not well-formed XML: line 2, column "
                                             "7: Extra content at end of document.";
    QTest::addRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                               << "The file is no Moodle XML question file: its outer element is "
                                  "<html>, not <quiz>.";
    // Qt decodes ahead and would name the line its block of text began on.
    QByteArray badByte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (int line = 3; line < 63; ++line)
        badByte += "<!-- a comment line, plain ASCII, to fill the file -->\n";
    // Columns count characters, not bytes: the valid two-byte é before the blank is one column,
    // which puts the lone \xe9 in column 47 instead of 48.
    badByte += "<question type=\"shortanswer\"><name><text>Caf\xc3\xa9 \xe9t\xe9</text>"
               "</name></question>\n";
    for (int line = 0; line < 10; ++line)
        badByte += "<!-- more -->\n";
    badByte += "</quiz>\n";
    QTest::addRow("bytes that are not UTF-8, line 63")
        << badByte
        << "The file is not well-formed XML: line 63, column 47: the bytes there are not UTF-8.";
    QTest::addRow("not UTF-8 in an attribute")
        << QByteArray("<quiz>\n<question type=\"short\xff\">")
        << "The file is not well-formed XML: line 2, column 22: the bytes there are not UTF-8.";
    // A fault of form comes first: it is the one named, not the bytes after.
    QByteArray crossedThenBad = "<quiz>\n<a></b>\n";
    for (int line = 0; line < 2000; ++line)
        crossedThenBad += "<!-- a comment line, plain ASCII, to fill the file -->\n";
    crossedThenBad += "<question>\xe9</question></quiz>\n";
    QTest::addRow("tags crossed before bytes not UTF-8")
        << crossedThenBad
        << "The file is not well-formed XML: line 2, column 8: Opening and ending tag mismatch.";
    // The two bytes begin a character of three. The place named is where the sequence begins,
    // column 11, right behind <question>, not where its third byte is missed.
    QTest::addRow("a sequence cut short, line 2")
        << QByteArray("<quiz>\n<question>\xe2\x82</question></quiz>")
        << "The file is not well-formed XML: line 2, column 11: the bytes there are not UTF-8.";
    QTest::addRow("empty") << QByteArray()
                           << "The file is not well-formed XML: line 1, column 1: Premature end of "
                              "document.";
}

void MoodleXmlTest::brokenFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const Exchange::ImportResult in = MoodleXml::read(file);
    // A broken file gives an error and no questions at all, even if some could have been read
    // before the fault.
    QVERIFY(!in.ok);
    QCOMPARE(in.error, error);
    QVERIFY(in.questions.isEmpty());
}

void MoodleXmlTest::deepNesting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<Question>>("questions");

    // Elements nested 100,000 deep, as a program writing HTML unescaped
    // might, or a file made to break the reader.
    const auto deep = [](const QString &tag, const QString &inner) {
        return QStringLiteral("<%1>").arg(tag).repeated(100000) + inner
            + QStringLiteral("</%1>").arg(tag).repeated(100000);
    };
    const QString paris = answer("100", "Paris");
    QTest::addRow("in a question's text")
        << quiz("<question type=\"shortanswer\"><questiontext format=\"html\"><text>Capital? "
                + deep("b", "Of France") + "</text></questiontext>" + paris + "</question>")
        << QList<Question> { direct("Capital? Of France", "paris") };
    QTest::addRow("in an answer's text") << quiz(
        question("shortanswer", "", "Capital?",
                 "<answer fraction=\"100\"><text>" + deep("i", "Paris") + "</text></answer>"))
                                         << QList<Question> { direct("Capital?", "paris") };
    // The deep element comes before the answer. It has to be skipped to its own end, or the answer
    // behind it would be lost.
    QTest::addRow("in a question, where nothing is read")
        << quiz(question("shortanswer", "", "Capital?", deep("hint", "x") + paris))
        << QList<Question> { direct("Capital?", "paris") };
    QTest::addRow("beside the questions")
        << quiz(deep("note", "x") + question("shortanswer", "", "Capital?", paris))
        << QList<Question> { direct("Capital?", "paris") };
    // This nesting sits inside CDATA, so the XML parser sees one piece of text and the depth meets
    // the conversion from HTML instead.
    QTest::addRow("HTML kept as text")
        << quiz(question("shortanswer", "", deep("b", "Capital?"), paris))
        << QList<Question> { direct("Capital?", "paris") };
}

void MoodleXmlTest::deepNesting()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<Question>, questions);
    const Exchange::ImportResult in = MoodleXml::read(file);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe(questions));
}

void MoodleXmlTest::hostileMarkup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // none when the file is read

    // The names are numbered because XML forbids the same attribute twice on one element; a
    // repeated name would fail as malformed before the limit is reached.
    const auto attributes = [](int count, const QString &value = "1") {
        QString list;
        for (int n = 1; n <= count; ++n)
            list += QStringLiteral(" a%1=\"%2\"").arg(n).arg(value);
        return list;
    };
    const QString paris = answer("100", "Paris");
    const auto spanned = [&](int count) {
        return quiz("<question type=\"shortanswer\"><questiontext format=\"html\"><text>"
                    "Capital?<span"
                    + attributes(count) + ">!</span></text></questiontext>" + paris
                    + "</question>");
    };
    QTest::addRow("100 attributes") << spanned(100) << QString();
    const QString refused = "The file is not read: the element on line %1 has more than 100 "
                            "attributes, which no question file has.";
    QTest::addRow("101 attributes") << spanned(101) << refused.arg(3);
    QTest::addRow("101 on a question, further down") << quiz(
        question("shortanswer", "", "Capital?", paris) + "\n\n<question" + attributes(101) + "/>")
                                                     << refused.arg(5);
    // Each run of 200 signs would break the limit of 100 if it were counted as attributes. The
    // entity's value also contains "]>", which must not end the document type, and the values on
    // <x> contain '>' and a single quote, which must not end the tag or the value. Its 100
    // attributes are exactly as many as allowed.
    QTest::addRow("= in quoted values, comments, CDATA, instructions and the document type")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!-- '" + QByteArray(200, '=')
                      + " -->\n<!ENTITY e \"" + QByteArray(200, '=') + "]>\">\n<?pi "
                      + QByteArray(200, '=') + "?>\n]>\n<quiz>\n<!-- " + QByteArray(200, '=')
                      + " -->\n<?pi " + QByteArray(200, '=') + "?>\n")
            + question("shortanswer", "", "Capital? " + QString(200, '='),
                       "<x" + attributes(100, "=>'=") + "/>" + paris)
                  .toUtf8()
            + "\n</quiz>\n"
        << QString();
    // Declares one entity and refers to it a given number of times in an answer. With 1000
    // characters, 8000 references come to 8,000,000, which is still read; one more makes 8,001,000
    // and is refused.
    const auto entities = [&](const QString &value, int references) {
        return ("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY e \"" + value
                + "\">\n]>\n<quiz>\n"
                + question("shortanswer", "", "Capital?",
                           "<answer fraction=\"100\"><text>"
                               + QStringLiteral("&e;").repeated(references) + "</text></answer>")
                + "\n</quiz>\n")
            .toUtf8();
    };
    QTest::addRow("an entity's text referred to as often as may be")
        << entities(QString(1000, 'x'), 8000) << QString();
    QTest::addRow("an entity's text referred to too often")
        << entities(QString(1000, 'x'), 8001)
        << "The file is not read: its references to the entities it declares could come to more "
           "than 8 million characters, which no question file has.";
    // Adds 4001 references in an attribute to the 4000 in the text. Neither number breaks the
    // limit alone, but together they are 8001, so both places must go into one sum.
    QTest::addRow("an entity's references counted in attributes too")
        << QByteArray(entities(QString(1000, 'x'), 4000))
               .replace("<answer ", "<answer x=\"" + QByteArray("&e;").repeated(4001) + "\" ")
        << "The file is not read: its references to the entities it declares could come to more "
           "than 8 million characters, which no question file has.";
    // A single reference to a tiny element is enough: the refusal depends on what the entity
    // holds, not on the size it could reach.
    QTest::addRow("an entity holding markup")
        << entities("<b a='1'/>", 1)
        << "The file is not read: its document type declares an entity that holds markup, which "
           "no question file has.";
    // The same 101 attributes in another encoding, so the count must be made on decoded
    // characters. The declaration is changed to match the bytes, \xff\xfe marks them as
    // little-endian, and the byte length is twice size(), which counts units of 16 bits.
    QString utf16 = QString::fromUtf8(spanned(101));
    utf16.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
    QTest::addRow("UTF-16") << QByteArray("\xff\xfe", 2)
            + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
                            << refused.arg(3);
}

void MoodleXmlTest::hostileMarkup()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    const Exchange::ImportResult in = MoodleXml::read(file);
    QCOMPARE(in.error, error);
    QCOMPARE(in.ok, error.isEmpty());
    // The accepted files hold one question each, and a refusal returns none.
    QCOMPARE(in.questions.size(), error.isEmpty() ? 1 : 0);
}

void MoodleXmlTest::exportedFilesPassXmllint()
{
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    // A missing program fails the test instead of skipping it, so a run cannot pass with the check
    // left out.
    if (xmllint.isEmpty())
        QFAIL("xmllint is missing (Debian package libxml2-utils; tools/test installs it)");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The second list has "]]>", which would end a CDATA section early, and comment marks, a bell,
    // a zero and U+FFFE, which XML cannot hold. The empty list checks that a file without
    // questions is well-formed too.
    const QList<QList<Question>> files {
        { direct("What is 2+2?", "four"), choice("Pick", { "a", "b" }, 0),
          labelling("tree.png", { label("leaf", 10, 10), label("a<b & c", 20, 20) }) },
        { direct("<![CDATA[ ]]> & <!-- -->\r\n\"'", "]]>"),
          choice("bell\a", { QString(QChar(0)) + "nul", "😀", "\ufffe" }, 2) },
        {},
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = dir.filePath(QString("export-%1.xml").arg(i));
        QVERIFY(CoreTest::putFile(path, MoodleXml::write(files[i], pictures(Pictures)).bytes));
        QProcess lint;
        lint.start(xmllint, { "--noout", path });
        // Also false if the program could not be started or is still running after 30 seconds, so
        // the exit code below is read only from a finished run.
        QVERIFY(lint.waitForFinished(30000));
        // xmllint returns 0 for a well-formed file; otherwise its own complaint becomes the
        // failure message.
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
    }
}

QTEST_GUILESS_MAIN(MoodleXmlTest)
#include "tst_moodlexml.moc"
