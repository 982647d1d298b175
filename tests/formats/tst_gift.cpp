/*
 * Checks the exchange of questions with GIFT text in both directions. Export cases compare the
 * written text, then read it back and compare questions; import cases feed hand-written files to
 * the reader. Three outcomes are kept apart: a question that is skipped with a reason, one that is
 * taken but changed with a note, and a file that is refused as a whole with an error naming the
 * line. Because the reader takes large files in pieces, some cases use very long input to show
 * that line numbers and questions carry over from piece to piece.
 */
#include "core/questionlist.h"
#include "formats/exchange.h"
#include "formats/gift.h"
#include "formats/tstformat.h"
#include "support/exchangetesting.h"

#include <QTest>

using namespace ExchangeTesting;
using Exchange::Note;

class GiftTest : public QObject
{
    Q_OBJECT

private slots:
    void exactText_data();
    void exactText();
    void roundTrip_data();
    void roundTrip();
    void recordsRoundTrip();
    void exportSkips_data();
    void exportSkips();
    void exportChanges_data();
    void exportChanges();
    void import_data();
    void import();
    void importSkips_data();
    void importSkips();
    void brokenFiles_data();
    void brokenFiles();
    void notUtf8_data();
    void notUtf8();
    void questionsAcrossPieces();
};

void GiftTest::exactText_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QString>("text");

    QTest::addRow("direct") << QList<Question> { direct("What is 2+2?", "four") }
                            << "::Q1:: What is 2+2? {=four}\n";
    QTest::addRow("multiple choice, in the test's order")
        << QList<Question> { choice("Pick one", { "b", "a", "c" }, 1) }
        << "::Q1:: Pick one {\n\t~b\n\t=a\n\t~c\n}\n";
    // Each of ~ = # { } : gets a backslash, a backslash is doubled, and a line break becomes a
    // backslash and an n. The same escapes apply to question and answer.
    QTest::addRow("every escape") << QList<Question> {
        direct("a~b=c#d{e}f:g\\h\ni", "1~2=3#4{5}6:7\\8")
    } << "::Q1:: a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h\\ni {=1\\~2\\=3\\#4\\{5\\}6\\:7\\\\8}\n";
    // Two layers meet here. A star is a wildcard in a GIFT answer unless a backslash stands before
    // it, and that backslash must itself be escaped, so the file holds two backslashes and then
    // the star.
    QTest::addRow("a star in an answer is no wildcard")
        << QList<Question> { direct("Key?", "a*b") } << "::Q1:: Key? {=a\\\\*b}\n";
    // A reader would take a leading [html] as the text's format and drop it. Writing [plain] in
    // front makes the rest ordinary text, even when the text itself begins with [plain].
    QTest::addRow("text that starts like a format mark")
        << QList<Question> { choice("[html] is a mark", { "[plain]x", "y" }, 0) }
        << "::Q1:: [plain][html] is a mark {\n\t=[plain][plain]x\n\t~y\n}\n";
    // The unreadable entry takes no number, but the labelling question does although it is not
    // written, so the names go from Q1 to Q3.
    QTest::addRow("questions parted by a blank line, numbered among questions")
        << QList<Question> { unreadable({ "" }), direct("one", "1"),
                             labelling("tree.png", { label("x", 1, 1) }), direct("three", "3") }
        << "::Q1:: one {=1}\n\n::Q3:: three {=3}\n";
}

void GiftTest::exactText()
{
    QFETCH(QList<Question>, questions);
    QFETCH(QString, text);
    QCOMPARE(QString::fromUtf8(Gift::write(questions).bytes), text);
}

// Every row here must survive export and import without loss. The typed answers hold no capitals,
// since import lower-cases them, and no text has blanks at its ends.
void GiftTest::roundTrip_data()
{
    QTest::addColumn<QList<Question>>("questions");

    QTest::addRow("direct") << QList<Question> { direct("What is the capital of France?",
                                                        "paris") };
    QTest::addRow("specials, line breaks, backslashes")
        << QList<Question> { direct("a~b=c#d{e}f:g\\h\\ni\n\nj//k", "\\n~=#{}:") };
    QTest::addRow("line break at the end") << QList<Question> { direct("two\nlines\n", "x") };
    QTest::addRow("markup stays text")
        << QList<Question> { direct("<b>bold</b> &amp; <br>", "<i>") };
    // The = in front keeps {=t} a typed answer; {T} alone would be a true-or-false question.
    QTest::addRow("answer that reads like true") << QList<Question> { direct("Say it", "t") };
    QTest::addRow("answer with a star") << QList<Question> { direct("Key?", "a*b\\*") };
    QTest::addRow("empty texts") << QList<Question> { direct("", ""), choice("", { "", "x" }, 1) };
    QTest::addRow("choice") << QList<Question> { choice("Pick", { "one", "two", "three" }, 2) };
    // An arrow is harmless among choices, and a percent sign matters only at the start of a text.
    // A typed answer with an arrow is skipped on export instead.
    QTest::addRow("choice with specials and arrows")
        << QList<Question> { choice("x -> y?", { "=a", "~b", "#c", "{d}", "e->f", "g%" }, 0) };
    QTest::addRow("twelve choices") << QList<Question> { choice(
        "Many", { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l" }, 5) };
    QTest::addRow("format marks in texts")
        << QList<Question> { choice("[html]<b>x</b>", { "[moodle]a", "[markdown]" }, 1) };
    QTest::addRow("Greek and beyond 16 bits")
        << QList<Question> { direct("Πόσο κάνει 😀;", "δύο"), choice("α", { "β", "😀" }, 0) };
    // These would be taken for comments or a category if they stood at the start of a line. The
    // question name before the text, and the mark before each answer, prevent that.
    QTest::addRow("comment-like texts")
        << QList<Question> { direct("// not a comment", "// nor this"),
                             choice("$CATEGORY: x", { "//a", "b" }, 0) };
}

void GiftTest::roundTrip()
{
    QFETCH(QList<Question>, questions);
    const Exchange::ExportResult out = Gift::write(questions);
    // A row that was skipped or changed could still read back plausibly, so both lists are checked
    // before the questions are.
    QCOMPARE(out.skipped, QList<Note>());
    QCOMPARE(out.changed, QList<Note>());
    QCOMPARE(out.written, questions.size());
    const Exchange::ImportResult in = Gift::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(lines(in.skipped), QStringList());
    QCOMPARE(lines(in.changed), QStringList());
    QCOMPARE(describe(in.questions), describe(questions));
}

void GiftTest::recordsRoundTrip()
{
    // Direct and multiple-choice records as the dialogs make them, the
    // count typed in words included, save to the same bytes after a trip
    // through GIFT.
    const QStringList items { "",          "[AQ]",   "What is\nthe capital of France?",
                              "paris",     "[MC]",   "3",
                              "Pick",      "one",    "Right",
                              "two",       "three",  "[MC]",
                              "4 choices", "Which?", "a",
                              "b",         "c",      "d",
                              "Right",     "[AQ]",   "a{b}c:d~e=f#g\\h",
                              "x\\*y" };
    // Slot 0 is the empty first string and belongs to no question; the records start at slot 1.
    const QList<Question> entries = QuestionList::fromSlots(items);
    const Exchange::ExportResult out = Gift::write(entries);
    QCOMPARE(out.skipped, QList<Note>());
    QCOMPARE(out.changed, QList<Note>());
    // GIFT has no place for a typed count, so it travels in a comment just above its question.
    // Without it "4 choices" would come back as a plain number and the slots would differ.
    QVERIFY(out.bytes.contains("// count typed as: 4 choices\n::Q3:: Which? {"));
    const Exchange::ImportResult in = Gift::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    // toSlots returns the records alone, so the empty slot 0 has to be put back before the lists
    // can be compared.
    const QStringList back = QStringList { "" } + QuestionList::toSlots(in.questions);
    QCOMPARE(back, items);
    // The same two numbers go into both writes, so a difference in the bytes could come only from
    // the slots.
    QCOMPARE(TstFormat::write({ back, 0, 4 }), TstFormat::write({ items, 0, 4 }));
}

void GiftTest::exportSkips_data()
{
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QStringList>("skipped");

    QTest::addRow("labelling") << QList<Question> {
        labelling("tree.png", { label("x", 1, 1) })
    } << QStringList { "Q1: labelling questions cannot be written in GIFT" };
    // With one choice the block would be {=it}, exactly what a typed answer looks like.
    QTest::addRow("one choice")
        << QList<Question> { choice("Only", { "it" }, 0) }
        << QStringList {
               "Q1: a multiple-choice question with one choice, which GIFT would read as a "
               "typed answer"
           };
    // With ~ before each choice, the reader would take it for a multiple-answer question, which
    // import skips as well.
    QTest::addRow("no right choice")
        << QList<Question> { choice("None", { "a", "b" }, -1) }
        << QStringList { "Q1: no choice is marked right, and GIFT would make it a question where "
                         "several may be chosen" };
    QTest::addRow("answer that starts with a percent sign")
        << QList<Question> { direct("Rate?", "%5") }
        << QStringList { "Q1: its answer starts with %, which GIFT reads as a grade" };
    // Choices are counted from one in the reason. The first choice, "5%", is fine because its
    // percent sign is not at the start.
    QTest::addRow("choice that starts with a percent sign")
        << QList<Question> { choice("Rate?", { "5%", "%10 off" }, 0) }
        << QStringList { "Q1: choice 2 starts with %, which GIFT reads as a grade" };
    QTest::addRow("answer with an arrow")
        << QList<Question> { direct("Arrow?", "a->b") }
        << QStringList { "Q1: its answer holds ->, which GIFT reads as a matching question" };
    // An entry that is no question has no Q number, so the reason names the items it covers
    // instead.
    QTest::addRow("unreadable entry")
        << QList<Question> { unreadable({ "", "stray" }) }
        << QStringList { "items 1 to 2: not a question the test can read" };
}

void GiftTest::exportSkips()
{
    QFETCH(QList<Question>, questions);
    QFETCH(QStringList, skipped);
    // Each before a good question, which is still written.
    const Exchange::ExportResult out = Gift::write(questions + QList { direct("ok", "yes") });
    QCOMPARE(lines(out.skipped), skipped);
    QCOMPARE(out.written, 1);
    // The name is left out of the comparison because its number varies: the good question is Q2
    // after a skipped question, but Q1 after the unreadable entry.
    QVERIFY2(QString::fromUtf8(out.bytes).endsWith(":: ok {=yes}\n"), out.bytes.constData());
}

// These questions are written in spite of a loss, and the third column is what the reader then
// returns, which differs from what went in.
void GiftTest::exportChanges_data()
{
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<Question>("readBack");

    QTest::addRow("blanks at the ends")
        << direct(" padded ", "\tanswer ")
        << "Q1: blanks at the start or end of its texts are lost, as GIFT trims them"
        << direct("padded", "answer");
    QTest::addRow("blank at the end of a choice")
        << choice("x", { "a ", "b" }, 1)
        << "Q1: blanks at the start or end of its texts are lost, as GIFT trims them"
        << choice("x", { "a", "b" }, 1);
    // A CR LF pair becomes one line break and not two, and a lone carriage return also becomes
    // one.
    QTest::addRow("carriage returns")
        << direct("one\r\ntwo\rthree", "x") << "Q1: its carriage returns are written as line breaks"
        << direct("one\ntwo\nthree", "x");
}

void GiftTest::exportChanges()
{
    QFETCH(Question, question);
    QFETCH(QString, changed);
    QFETCH(Question, readBack);
    const Exchange::ExportResult out = Gift::write({ question });
    QCOMPARE(lines(out.changed), QStringList { changed });
    QCOMPARE(out.written, 1);
    const Exchange::ImportResult in = Gift::read(out.bytes);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe({ readBack }));
}

void GiftTest::import_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<Question>>("questions");
    QTest::addColumn<QStringList>("changed");

    // Only the first full answer is kept, in lower case. The feedback after # is dropped without a
    // note, and the indented comment is skipped. The reported line is 3, as the comment and the
    // blank line before the question count too.
    QTest::addRow("short answers, comments, no names")
        << "// A bank of questions\n\nWho wrote Hamlet? {=Shakespeare =William Shakespeare}\n\n"
           "  // between\nCapital of Italy?\n{\n  =Rome#Right!\n}\n"
        << QList<Question> { direct("Who wrote Hamlet?", "shakespeare"),
                             direct("Capital of Italy?", "rome") }
        << QStringList { "question 1 (line 3): only its first answer worth full marks is kept; "
                         "left out: \"William Shakespeare\"" };
    QTest::addRow("short answer without =")
        << "Colour of the sky? {blue}" << QList<Question> { direct("Colour of the sky?", "blue") }
        << QStringList {};
    // The partial and negative grades are dropped with a note, while the feedback for single
    // answers and the general feedback after #### go silently.
    QTest::addRow("multiple choice with feedback, grades and general feedback")
        << "::Planets:: Which is a planet? {\n~Sun#No, a star.\n=Mars#Yes\n~%-50%Moon\n"
           "~%25%Pluto\n####Think of the eight.}"
        << QList<Question> { choice("Which is a planet?", { "Sun", "Mars", "Moon", "Pluto" }, 1) }
        << QStringList { "question 1 \"Planets\" (line 1): the marks of its other choices (partial "
                         "or negative) are not kept" };
    // Becomes a choice question with True first, so a true statement has right choice 0 and a
    // false one has 1. T, FALSE and f show that short, long and lower-case forms are all read.
    QTest::addRow("true and false")
        << "The sun is a star. {T}\n\nWater is dry. {FALSE#It is wet.}\n\nOne is two. {f}"
        << QList<Question> { choice("The sun is a star.", { "True", "False" }, 0),
                             choice("Water is dry.", { "True", "False" }, 1),
                             choice("One is two.", { "True", "False" }, 1) }
        << QStringList {};
    // When text follows the answer block, five underscores take the block's place and the text
    // goes on behind them.
    QTest::addRow("answers filling a gap")
        << "Moodle costs {~lots of money =nothing ~a small fee} to download."
        << QList<Question> { choice("Moodle costs _____ to download.",
                                    { "lots of money", "nothing", "a small fee" }, 1) }
        << QStringList {};
    // Tags are removed, entities become their characters, and the border between two paragraphs
    // becomes a line break.
    QTest::addRow("HTML text") << "::H::[html]<p>What is <b>2 &lt; 3</b>?</p><p>Yes or no.</p>"
                                  "{=<i>Yes</i>}"
                               << QList<Question> { direct("What is 2 < 3?\nYes or no.", "yes") }
                               << QStringList {};
    QTest::addRow("auto-format text keeps its line breaks")
        << "[moodle]one\ntwo {~<b>a</b> =b}"
        << QList<Question> { choice("one\ntwo", { "a", "b" }, 1) } << QStringList {};
    QTest::addRow("CR LF lines and a byte-order mark")
        << "\ufeff::A::one\r\n{=x}\r\n\r\n::B::two {=y}\r\n"
        << QList<Question> { direct("one", "x"), direct("two", "y") } << QStringList {};
    // A backslash before a letter other than n is no escape and stays, so the q keeps its
    // backslash.
    QTest::addRow("escapes") << "a\\{b\\}c\\:d\\n\\q {=\\=\\~\\#x\\\\}"
                             << QList<Question> { direct("a{b}c:d\n\\q", "=~#x\\") }
                             << QStringList {};
}

void GiftTest::import()
{
    QFETCH(QString, file);
    QFETCH(QList<Question>, questions);
    QFETCH(QStringList, changed);
    const Exchange::ImportResult in = Gift::read(file.toUtf8());
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(lines(in.skipped), QStringList());
    QCOMPARE(describe(in.questions), describe(questions));
    QCOMPARE(lines(in.changed), changed);
    // The picture list runs parallel to the questions, one entry for each, even where no question
    // has a picture.
    QCOMPARE(in.pictures.size(), in.questions.size());
}

// Each row is one question that the reader must understand well enough to name the reason, and
// leave out without giving up on the file.
void GiftTest::importSkips_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("reason");

    QTest::addRow("category") << "$CATEGORY: $course$/Maths"
                              << "a category, not a question";
    QTest::addRow("description") << "::D:: Read this first."
                                 << "a description, with nothing to answer";
    QTest::addRow("essay") << "Write about {}"
                           << "an essay question, which a person must mark";
    QTest::addRow("numerical") << "2+2? {#4:0}"
                               << "a numerical question";
    QTest::addRow("matching") << "Match {=cat -> animal =oak -> tree}"
                              << "a matching question";
    QTest::addRow("multiple answers")
        << "Pick {~%50%a ~%50%b ~%-100%c}"
        << "a multiple-answer question (no choice marked with =, so more than one may be chosen)";
    // The grade gives b full marks, yet without a = the block still counts as multiple-answer. The
    // mark decides the kind of question, not the grade.
    QTest::addRow("full marks by a grade alone")
        << "Pick {~a ~%100%b}"
        << "a multiple-answer question (no choice marked with =, so more than one may be chosen)";
    QTest::addRow("invalid grade")
        << "Pick {=a ~%abc%b}"
        << "an answer's grade in \"%abc%b\" is no grade from -100 to 100";
    QTest::addRow("grade past 100")
        << "Say {=%200%x}"
        << "an answer's grade in \"%200%x\" is no grade from -100 to 100";
    QTest::addRow("no full marks") << "Say {=%50%x}"
                                   << "no answer is worth full marks";
    QTest::addRow("two right choices") << "Pick {=a =b ~c}"
                                       << "2 choices are worth full marks; a question here has "
                                          "one right choice";
    // One more than the twelve choices that make the round trip above.
    QTest::addRow("thirteen choices") << "Pick {=a ~b ~c ~d ~e ~f ~g ~h ~i ~j ~k ~l ~m}"
                                      << "13 choices; a question here holds at most 12";
    // In the slots, "Right" after a choice marks that choice as the right one, so a choice with
    // this very text would be mistaken for the mark.
    QTest::addRow("choice that is a marker") << "Pick {=a ~Right}"
                                             << "choice 2 is \"Right\", which the test uses as a "
                                                "marker";
    // This star has no backslash before it, so it is a wildcard.
    QTest::addRow("wildcard") << "Say {=colo*r}"
                              << "its right answer \"colo*r\" uses the wildcard *, which a typed "
                                 "answer here cannot match";
}

void GiftTest::importSkips()
{
    QFETCH(QString, question);
    QFETCH(QString, reason);
    const QString file = "::First:: ok? {=yes}\n\n// a comment\n" + question + "\n\nok? {=yes}\n";
    const Exchange::ImportResult in = Gift::read(file.toUtf8());
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(describe(in.questions), describe({ direct("ok?", "yes"), direct("ok?", "yes") }));
    // The number counts the questions in the file, skipped ones included. A name is added only
    // where the question has one, as in the description row.
    QString name = "question 2";
    if (question.startsWith("::D::"))
        name += " \"D\"";
    QCOMPARE(lines(in.skipped), QStringList { name + " (line 4): " + reason });
}

// Faults in the structure stop the import, unlike the skips above, since it is no longer clear
// where one question ends and the next begins.
void GiftTest::brokenFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    QTest::addRow("answers never closed")
        << "ok {=a}\n\n// note\nWhat {\n=a\n~b\n\nNext {=c}"
        << "Line 4: the answer block opened by { is never closed.";
    QTest::addRow("} with no {") << "ok {=a}\n\nWhat is\nthis} {=a}"
                                 << "Line 4: a } that closes no answer block (write \\} for the "
                                    "character).";
    QTest::addRow("} after the answers")
        << "What {=a}\n} more"
        << "Line 2: a } that closes no answer block (write \\} for "
           "the character).";
    QTest::addRow("{ inside the answers")
        << "What {=a\n~{b}"
        << "Line 2: a { inside an answer block (write \\{ for the "
           "character).";
    // A single colon does not close the name, so the search for :: runs out.
    QTest::addRow("name never closed") << "\n\n::Name: What {=a}"
                                       << "Line 3: the question's name after :: has no closing ::.";
    QTest::addRow("two questions without a blank line")
        << "One {=a}\nTwo {=b}"
        << "Line 2: a second answer block in one question (questions are parted by a blank line).";
    QTest::addRow("text before the answers' marks")
        << "Pick {\nthis\n=a ~b}"
        << "Line 2: text before the first = or ~ of the answers.";
    QTest::addRow("lines counted past comments inside a question")
        << "ok {=a}\n\n// one\nPick {\n// two\n\t// three\nthis\n=a ~b}"
        << "Line 7: text before the first = or ~ of the answers.";
    // The file is read a piece at a time: lines are counted on across pieces.
    QTest::addRow("after 100,000 blank lines, with carriage returns")
        << QString("\r\n").repeated(100000) + "What {\r\n=a\r\n"
        << "Line 100001: the answer block opened by { is never closed.";
    QTest::addRow("a question longer than a piece")
        << "What\n" + QString("is this?\n").repeated(20000) + "// a note\nthis {=a}\n}"
        << "Line 20004: a } that closes no answer block (write \\} for the character).";
}

void GiftTest::brokenFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    const Exchange::ImportResult in = Gift::read(file.toUtf8());
    QVERIFY(!in.ok);
    QCOMPARE(in.error, error);
    // Nothing is handed over from a refused file, not even the good questions that come before the
    // fault in some rows.
    QVERIFY(in.questions.isEmpty());
}

// Bytes that are not UTF-8 refuse the whole file, and the line number must be right even though
// those bytes cannot be decoded.
void GiftTest::notUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");

    // Windows-1252 text: "é" as one byte.
    QTest::addRow("one byte, line 3") << QByteArray("ok {=a}\n\nCaf\xe9? {=yes}\n") << 3;
    // These are the first two bytes of a three-byte character. The reader may wait for the third
    // between pieces, but at the end of the file it has to report them.
    QTest::addRow("a character cut short at the end") << QByteArray("ok {=a}\n\xe2\x82") << 2;
    QTest::addRow("after 100,000 lines and a broken question") << QByteArray("What {\n\n")
            + QByteArray("// a note\n").repeated(100000)
            + "Caf\xe9? {=yes}\n" << 100003;
}

void GiftTest::notUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    const Exchange::ImportResult in = Gift::read(file);
    QVERIFY(!in.ok);
    QCOMPARE(in.error,
             QStringLiteral("The file is not UTF-8 text: line %1 holds bytes that are no UTF-8 "
                            "character. GIFT files are read as UTF-8.")
                 .arg(line));
    QVERIFY(in.questions.isEmpty());
}

void GiftTest::questionsAcrossPieces()
{
    // More than the piece the reader decodes at a time, each question's
    // line still its own.
    QByteArray file;
    // Each question takes four lines: comment, name and text, answer, blank.
    for (int n = 1; n <= 8000; ++n)
        file += "// question " + QByteArray::number(n) + "\n::Q" + QByteArray::number(n)
            + ":: What is " + QByteArray::number(n) + "?\n{=" + QByteArray::number(n) + "}\n\n";
    file += "A last word.";
    const Exchange::ImportResult in = Gift::read(file);
    QVERIFY2(in.ok, qPrintable(in.error));
    QCOMPARE(in.questions.size(), 8000);
    // A sample from the middle, at index 4999 for question 5000. A question torn or doubled
    // between two pieces would spoil its text or shift it to another index.
    QCOMPARE(describe({ in.questions[4999] }), describe({ direct("What is 5000?", "5000") }));
    QCOMPARE(lines(in.skipped),
             QStringList { "question 8001 (line 32001): a description, with nothing to answer" });
}

QTEST_GUILESS_MAIN(GiftTest)
#include "tst_gift.moc"
