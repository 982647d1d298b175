/*
 * Checks the HtmlText conversions against tables of inputs and exact results. Each _data slot
 * declares columns and fills rows, and the slot of the same name without _data then runs once per
 * row, fetching the columns by name, so a column's name and type must match in both. The first two
 * tables go from HTML to text. The third starts from text and sends it through fromLine and back
 * through both readers.
 */
#include "formats/htmltext.h"

#include <QTest>

class HtmlTextTest : public QObject
{
    Q_OBJECT

private slots:
    void toText_data();
    void toText();
    void toLine_data();
    void toLine();
    void fromLineReadsBack_data();
    void fromLineReadsBack();
    void hasPicture_data();
    void hasPicture();
};

void HtmlTextTest::toText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("sourceBreaks");
    QTest::addColumn<QString>("text");

    QTest::addRow("tags dropped") << "<p>What is <b>2+2</b>?</p>" << false << "What is 2+2?";
    QTest::addRow("br") << "one<br>two<br/><br />three" << false << "one\ntwo\n\nthree";
    QTest::addRow("paragraphs") << "<p>one</p>\n<p>two</p>" << false << "one\ntwo";
    QTest::addRow("list items") << "<ul><li>one</li><li>two</li></ul>" << false << "one\ntwo";
    QTest::addRow("br closing a paragraph") << "<p>one<br></p><p>two</p>" << false << "one\ntwo";
    // Runs of blanks, tabs and line feeds shrink to one blank, and those at either end go.
    QTest::addRow("white space shown as one blank")
        << "  lots   of\n\t space  " << false << "lots of space";
    QTest::addRow("blanks around a break") << "one <br> two" << false << "one\ntwo";
    QTest::addRow("breaks at either end") << "<br><p></p>one<br><br>" << false << "one";
    // With sourceBreaks set, a line feed in the source stays a break, and \r\n counts as one break
    // rather than two.
    QTest::addRow("source breaks, auto-format")
        << "line one\nline two\r\nthree" << true << "line one\nline two\nthree";
    QTest::addRow("source breaks ignored in HTML")
        << "line one\nline two" << false << "line one line two";
    QTest::addRow("references")
        << "&lt;b&gt; &amp; &quot;x&quot; &#233;&#xE9;&eacute; &euro;&alpha;" << false
        << "<b> & \"x\" ééé €α";
    QTest::addRow("not references") << "&bogus; & x &#; &amp" << false << "&bogus; & x &#; &amp";
    // These escape the shrinking and trimming of ordinary blanks: two in a row stay two, and the
    // one at the end stays.
    QTest::addRow("no-break spaces are blanks, kept as written")
        << "a&nbsp;&nbsp;b\u00a0" << false << "a  b ";
    // Hexadecimal 1F600 is 128512, so both references name the same character, which takes two
    // QChars.
    QTest::addRow("character beyond 16 bits") << "&#x1F600; &#128512;" << false << "😀 😀";
    // Zero, half of a surrogate pair and a number above 10FFFF each give one U+FFFD instead of
    // vanishing.
    QTest::addRow("references to no character")
        << "&#0;&#xD800;&#x110000;" << false << "\ufffd\ufffd\ufffd";
    QTest::addRow("comments, scripts and styles")
        << "a<!-- hidden <b> -->b<script>if (x<y) {}</script>c<style>p{}</style>d" << false
        << "abcd";
    QTest::addRow("less-than signs that open no tag")
        << "3 < 4 and 5 > 2, a<3" << false << "3 < 4 and 5 > 2, a<3";
    QTest::addRow("quoted > inside a tag") << "<a title=\"x>y\">link</a>" << false << "link";
    QTest::addRow("picture dropped")
        << "See <img src=\"@@PLUGINFILE@@/a.png\" alt=\"a\">here" << false << "See here";
    QTest::addRow("table cells") << "<table><tr><td>a</td><td>b</td></tr><tr><td>c</td></tr>"
                                    "</table>"
                                 << false << "a b\nc";
    QTest::addRow("empty") << "" << false << "";

    // Tags that never close are text, whatever follows them.
    QTest::addRow("unclosed tags, many")
        << QString("<a").repeated(80000) << false << QString("<a").repeated(80000);
    // The second '<' does not start a tag of its own: "<a <b>" is one tag up to the first '>', so
    // "bold" is all that remains.
    QTest::addRow("a tag ends at the next tag's end") << "<a <b>bold</b>" << false << "bold";
    // A '>' inside quotes ends no tag. The quote here never closes, so "<a " and the quote become
    // text, and reading resumes behind them, where <b> is a tag again.
    QTest::addRow("unclosed quote hides the tags after it") << "<a \"<b>x</b>" << false << "<a \"x";
    QTest::addRow("unclosed quote of either kind") << "<a '<b>x<i>y</i>" << false << "<a 'xy";
    QTest::addRow("one kind of quote inside the other") << "<a \"'<b>'" << false << "<a \"''";
    QTest::addRow("a quote left open in an attribute")
        << "<p title=\"x>one</p><p>two</p>" << false << "<p title=\"x>one\ntwo";
    // The first quote never closes; from the second '<' on, the quotes pair
    // up and the tag ends at "<b>".
    QTest::addRow("unclosed tags with quotes between them")
        << QString("<a'").repeated(1001) + "<b>end" << false << "<a'end";
    QTest::addRow("unclosed comment") << "a<!-- never closed <b>x</b>" << false << "a";
    QTest::addRow("unclosed script") << "a<script>x<y" << false << "a";
    // The end tag lacks its '>', yet nothing of it or of the script may show up as text.
    QTest::addRow("script closed by a tag that never ends")
        << "a<script>x</script b" << false << "a";
}

void HtmlTextTest::toText()
{
    QFETCH(QString, html);
    QFETCH(bool, sourceBreaks);
    QFETCH(QString, text);
    QCOMPARE(HtmlText::toText(html, sourceBreaks), text);
}

void HtmlTextTest::toLine_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("line");

    QTest::addRow("paragraphs") << "<p>one</p><p>two</p>"
                                << "one two";
    QTest::addRow("breaks in a row") << "one<br><br>two"
                                     << "one two";
    QTest::addRow("source line breaks") << "one\n  two"
                                        << "one two";
    QTest::addRow("ends") << "<p> one </p>"
                          << "one";
}

void HtmlTextTest::toLine()
{
    QFETCH(QString, html);
    QFETCH(QString, line);
    QCOMPARE(HtmlText::toLine(html), line);
}

void HtmlTextTest::fromLineReadsBack_data()
{
    QTest::addColumn<QString>("text");

    QTest::addRow("plain") << "stem";
    QTest::addRow("blank at the start") << " root";
    QTest::addRow("blanks at the end") << "leaf  ";
    QTest::addRow("blanks in a row") << "a  b   c";
    QTest::addRow("one blank alone") << " ";
    QTest::addRow("markup characters") << "x<y & z>w";
    // The '&' must be escaped along with '<' and '>'; otherwise "&amp;" would come back as "&".
    QTest::addRow("text that looks like a reference") << "&amp; &lt;b&gt;";
    QTest::addRow("tag-like text") << "<b>bold</b><br>";
    // Both readers would turn a bare tab or line feed into a blank here, so fromLine has to write
    // them in a form that survives.
    QTest::addRow("tab and line feed") << "a\tb\nc";
    QTest::addRow("beyond 16 bits") << "😀 x";
    QTest::addRow("empty") << "";
}

void HtmlTextTest::fromLineReadsBack()
{
    QFETCH(QString, text);
    // One written form has to satisfy both readers, although toLine joins lines and toText keeps
    // them.
    QCOMPARE(HtmlText::toLine(HtmlText::fromLine(text)), text);
    QCOMPARE(HtmlText::toText(HtmlText::fromLine(text)), text);
}

void HtmlTextTest::hasPicture_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("picture");

    QTest::addRow("img") << "a <img src=\"x.png\"> b" << true;
    QTest::addRow("upper case, closed") << "<IMG/>" << true;
    // The whole tag name has to match; a name that merely begins with "img" is no picture.
    QTest::addRow("other tag") << "<imgx> <p>" << false;
    QTest::addRow("none") << "plain" << false;
}

void HtmlTextTest::hasPicture()
{
    QFETCH(QString, html);
    QFETCH(bool, picture);
    QCOMPARE(HtmlText::hasPicture(html), picture);
}

QTEST_GUILESS_MAIN(HtmlTextTest)
#include "tst_htmltext.moc"
