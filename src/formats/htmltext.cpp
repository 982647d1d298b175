/*
 * Turns HTML into plain text in two passes, and escapes plain text back into HTML. pieces() reads
 * the source from left to right, asking reference() about a '&' and a TagEnds about a '<' that
 * could begin a tag, and gives a flat list of characters, blanks and breaks. assemble() then
 * writes the characters and settles which blanks and breaks show, on several lines or on one.
 * fromLine() is built against these two passes, so a change in how they treat blanks or references
 * must be checked against it. The lookup tables are filled on first use and not changed
 * afterwards.
 */
#include "formats/htmltext.h"

#include <QHash>
#include <QList>

namespace HtmlText {

namespace {

// What the source turns into, before blanks and breaks are settled.
struct Piece
{
    // A Break counts each time, so two in a row leave an empty line; a Block asks for a new line
    // only if the current one has text; Spaces in a row merge into one.
    enum Kind { Literal, Space, Break, Block } kind;
    char32_t character = 0; // Literal only
};

// Keys keep their letter case, since "Auml" and "auml" are different characters.
const QHash<QString, char32_t> &namedReferences()
{
    // The references that platforms' editors write, and those a teacher may
    // type by hand: the Latin-1 set, typography, Greek letters and a few
    // mathematical signs.
    static const QHash<QString, char32_t> table = [] {
        QHash<QString, char32_t> t;
        // The position is the data: the names follow the code points from 160 without a gap, so
        // "nbsp" is 160 and "copy", nine places on, is 169. A name added or removed in the middle
        // would shift all those behind it.
        const char *latin1[] = {
            "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",
            "uml",    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",
            "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",  "para",   "middot",
            "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest",
            "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
            "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",
            "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",
            "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",
            "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
            "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
            "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
            "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
        };
        char32_t code = 160;
        for (const char *name : latin1)
            t.insert(QString::fromLatin1(name), code++);

        // The nullptr holds the place of 930, which Unicode leaves unassigned: "Rho" is 929 and
        // "Sigma" 931. The small letters need no such gap, as "sigmaf" takes 962.
        const char *upperGreek[]
            = { "Alpha",   "Beta", "Gamma", "Delta",  "Epsilon", "Zeta", "Eta",
                "Theta",   "Iota", "Kappa", "Lambda", "Mu",      "Nu",   "Xi",
                "Omicron", "Pi",   "Rho",   nullptr,  "Sigma",   "Tau",  "Upsilon",
                "Phi",     "Chi",  "Psi",   "Omega" };
        code = 913;
        for (const char *name : upperGreek) {
            if (name)
                t.insert(QString::fromLatin1(name), code);
            // Counts on for the gap as well, or the names from "Sigma" on would be one too low.
            ++code;
        }
        const char *lowerGreek[]
            = { "alpha",   "beta", "gamma", "delta",  "epsilon", "zeta", "eta",
                "theta",   "iota", "kappa", "lambda", "mu",      "nu",   "xi",
                "omicron", "pi",   "rho",   "sigmaf", "sigma",   "tau",  "upsilon",
                "phi",     "chi",  "psi",   "omega" };
        code = 945;
        for (const char *name : lowerGreek)
            t.insert(QString::fromLatin1(name), code++);

        // These code points are scattered, so each name carries its own and the order is free.
        const std::pair<const char *, char32_t> others[] = {
            { "amp", U'&' },      { "lt", U'<' },       { "gt", U'>' },      { "quot", U'"' },
            { "apos", U'\'' },    { "OElig", 0x152 },   { "oelig", 0x153 },  { "Scaron", 0x160 },
            { "scaron", 0x161 },  { "Yuml", 0x178 },    { "fnof", 0x192 },   { "circ", 0x2C6 },
            { "tilde", 0x2DC },   { "ensp", 0x2002 },   { "emsp", 0x2003 },  { "thinsp", 0x2009 },
            { "zwnj", 0x200C },   { "zwj", 0x200D },    { "lrm", 0x200E },   { "rlm", 0x200F },
            { "ndash", 0x2013 },  { "mdash", 0x2014 },  { "lsquo", 0x2018 }, { "rsquo", 0x2019 },
            { "sbquo", 0x201A },  { "ldquo", 0x201C },  { "rdquo", 0x201D }, { "bdquo", 0x201E },
            { "dagger", 0x2020 }, { "Dagger", 0x2021 }, { "bull", 0x2022 },  { "hellip", 0x2026 },
            { "permil", 0x2030 }, { "prime", 0x2032 },  { "Prime", 0x2033 }, { "lsaquo", 0x2039 },
            { "rsaquo", 0x203A }, { "euro", 0x20AC },   { "trade", 0x2122 }, { "larr", 0x2190 },
            { "uarr", 0x2191 },   { "rarr", 0x2192 },   { "darr", 0x2193 },  { "harr", 0x2194 },
            { "minus", 0x2212 },  { "radic", 0x221A },  { "infin", 0x221E }, { "asymp", 0x2248 },
            { "ne", 0x2260 },     { "equiv", 0x2261 },  { "le", 0x2264 },    { "ge", 0x2265 },
            { "sum", 0x2211 },    { "prod", 0x220F },   { "part", 0x2202 },  { "int", 0x222B },
        };
        for (const auto &[name, value] : others)
            t.insert(QString::fromLatin1(name), value);
        return t;
    }();
    return table;
}

// Limited to ASCII on purpose, unlike QChar::isLetter(): a '<' before an accented letter begins no
// tag and stays text.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlnum(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

// The no-break space is not among these. It goes through pieces() as a character, which is what
// saves it from being merged with its neighbours.
bool isSourceSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Expects the name in lower case, as pieces() passes it. "br", "td" and "th" are missing because
// they give other kinds of piece.
bool isBlockTag(const QString &name)
{
    static const QStringList blocks {
        QStringLiteral("p"),          QStringLiteral("div"),      QStringLiteral("li"),
        QStringLiteral("ul"),         QStringLiteral("ol"),       QStringLiteral("h1"),
        QStringLiteral("h2"),         QStringLiteral("h3"),       QStringLiteral("h4"),
        QStringLiteral("h5"),         QStringLiteral("h6"),       QStringLiteral("tr"),
        QStringLiteral("table"),      QStringLiteral("tbody"),    QStringLiteral("thead"),
        QStringLiteral("tfoot"),      QStringLiteral("caption"),  QStringLiteral("blockquote"),
        QStringLiteral("pre"),        QStringLiteral("hr"),       QStringLiteral("dl"),
        QStringLiteral("dt"),         QStringLiteral("dd"),       QStringLiteral("section"),
        QStringLiteral("article"),    QStringLiteral("header"),   QStringLiteral("footer"),
        QStringLiteral("nav"),        QStringLiteral("aside"),    QStringLiteral("figure"),
        QStringLiteral("figcaption"), QStringLiteral("address"),  QStringLiteral("center"),
        QStringLiteral("form"),       QStringLiteral("fieldset"), QStringLiteral("legend"),
        QStringLiteral("details"),    QStringLiteral("summary"),  QStringLiteral("main"),
    };
    return blocks.contains(name);
}

// Decodes the reference starting at `at` (on its '&'). Returns its length,
// or 0 when the text there is no reference (the '&' is then a character).
qsizetype reference(const QString &html, qsizetype at, char32_t *value)
{
    const qsizetype n = html.size();
    qsizetype i = at + 1;
    if (i < n && html[i] == u'#') {
        ++i;
        const bool hex = i < n && (html[i] == u'x' || html[i] == u'X');
        if (hex)
            ++i;
        const qsizetype digitsStart = i;
        char32_t code = 0;
        bool tooLarge = false;
        // Ten digits at most; with an eleventh the check for ';' below fails and the whole stays
        // text.
        while (i < n && i - digitsStart < 10) {
            const QChar c = html[i];
            int digit;
            if (c >= u'0' && c <= u'9')
                digit = c.unicode() - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                digit = c.unicode() - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                digit = c.unicode() - u'A' + 10;
            else
                break;
            code = code * (hex ? 16 : 10) + char32_t(digit);
            // Remembered in a flag because ten hex digits can wrap the 32-bit code back to a small
            // number. The flag is set in time: the largest code not yet flagged, times 16 plus 15,
            // still fits.
            if (code > 0x10FFFF)
                tooLarge = true;
            ++i;
        }
        // "&#;" and "&#65" without its semicolon are no references and are shown as typed.
        if (i == digitsStart || i >= n || html[i] != u';')
            return 0;
        // Zero, halves of surrogate pairs and numbers past 0x10FFFF are no characters to show;
        // they become the replacement character, and the reference still counts as read.
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        *value = (code == 0 || tooLarge || surrogate) ? char32_t(0xFFFD) : code;
        // The length covers '&' and ';' too: for "&#65;" at 0, i stands on 4 and the result is 5.
        return i + 1 - at;
    }
    const qsizetype nameStart = i;
    // Ten characters are enough for the names in the table; a longer run ends on something other
    // than ';' and is refused.
    while (i < n && isAsciiAlnum(html[i]) && i - nameStart < 10)
        ++i;
    if (i == nameStart || i >= n || html[i] != u';')
        return 0;
    const auto found = namedReferences().constFind(html.mid(nameStart, i - nameStart));
    if (found == namedReferences().constEnd())
        return 0;
    *value = found.value();
    return i + 1 - at;
}

// Where the tag starting at `at` (on its '<') ends, just past its '>', or -1
// when it has no end. Quoted attribute values may hold '>'.
//
// Asked for every '<' of a text, a scan to the end for each one that has no
// '>' would take time that grows with the square of the text ("<a" many
// times over). But each scan is a walk through three states (outside quotes,
// inside double, inside single quotes), and each character moves the walk
// between them one to one: two walks in the same state at the same place go
// on alike to the end. So a walk that found no end is kept, and moved along
// beside the text; a later tag whose start one of them passes outside quotes
// has no end either. At most three such walks differ, so the whole text is
// read a few times at the most, however it is made.
class TagEnds
{
public:
    explicit TagEnds(const QString &html) : m_html(html) { }

    // `at` must be on a '<'. The answer is the same as that of a plain scan from there; the kept
    // walks only save time.
    qsizetype operator()(qsizetype at)
    {
        const qsizetype from = at + 1;
        for (Walk &walk : m_failed) {
            // Tags are asked for in the order of the text; one behind a walk
            // is scanned afresh.
            if (walk.at > from)
                continue;
            advance(walk, from);
            // A fresh scan would also begin outside quotes at this place, so it would go the way
            // of this walk and find no end.
            if (walk.quote.isNull())
                return -1;
        }
        QChar quote;
        for (qsizetype i = from; i < m_html.size(); ++i) {
            const QChar c = m_html[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'>') {
                return i + 1;
            }
        }
        // Kept with its starting state, not the one at the end of the text, because later tags are
        // compared with it at their own start. In `<a "<b` the walk from 1 is inside the quote
        // when it reaches 5, so it says nothing about the second tag, which is scanned and kept as
        // well.
        m_failed.append(Walk { from, QChar() });
        return -1;
    }

private:
    struct Walk
    {
        qsizetype at; // the next character to read
        QChar quote; // the open quote there, or none
    };

    // Need not look for '>': a walk is kept only after its scan found none outside quotes.
    void advance(Walk &walk, qsizetype to) const
    {
        for (; walk.at < to; ++walk.at) {
            const QChar c = m_html[walk.at];
            if (!walk.quote.isNull()) {
                if (c == walk.quote)
                    walk.quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                walk.quote = c;
            }
        }
    }

    // Not a copy: the text must outlive this object and stay unchanged while it is in use.
    const QString &m_html;
    QList<Walk> m_failed;
};

// Each turn of the loop moves i on by at least one character. Whatever is not recognised falls
// through to the end of the loop and becomes a Literal, so broken markup shows as text.
QList<Piece> pieces(const QString &html, bool sourceBreaks)
{
    QList<Piece> out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    // One object for the whole text, since the walks it keeps are what makes many unclosed tags
    // cheap.
    TagEnds tagEnd(html);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c == u'<') {
            // Must come before the test for declarations, which would end `<!-- a > b -->` at the
            // first '>' and show the rest.
            if (QStringView(html).sliced(i).startsWith(QLatin1String("<!--"))) {
                // A comment that is never closed takes the rest of the text with it.
                const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
                i = end < 0 ? n : end + 3;
                continue;
            }
            const bool closing = i + 1 < n && html[i + 1] == u'/';
            const qsizetype nameStart = i + (closing ? 2 : 1);
            const bool declaration
                = !closing && nameStart < n && (html[nameStart] == u'!' || html[nameStart] == u'?');
            // A letter must follow, so the '<' in "a < b" or "<3" stays a character.
            if (declaration || (nameStart < n && isAsciiLetter(html[nameStart]))) {
                const qsizetype end = tagEnd(i);
                // Without an end the '<' is shown as a character and the text behind it is read as
                // usual.
                if (end > 0) {
                    qsizetype nameEnd = nameStart;
                    while (nameEnd < n && isAsciiAlnum(html[nameEnd]))
                        ++nameEnd;
                    // The name stops at the first character that is no letter or digit, so "<br/>"
                    // gives "br" and "<P class=x>" gives "p".
                    const QString name = html.mid(nameStart, nameEnd - nameStart).toLower();
                    i = end;
                    if (declaration)
                        continue;
                    // The contents are skipped unread, as a '<' or '&' in a script is no markup.
                    // The search starts behind the opening tag and ignores letter case.
                    if (!closing && (name == u"script" || name == u"style")) {
                        const qsizetype close
                            = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
                        const qsizetype closeEnd = close < 0 ? -1 : tagEnd(close);
                        // With no complete closing tag the rest is dropped, so that no code shows
                        // up in the text.
                        i = closeEnd < 0 ? n : closeEnd;
                    } else if (name == u"br") {
                        out.append(Piece { Piece::Break });
                    } else if (isBlockTag(name)) {
                        // Opening and closing tags both give a Block; assemble() merges them, so
                        // "a</p><p>b" has one line break.
                        out.append(Piece { Piece::Block });
                    } else if (name == u"td" || name == u"th") {
                        // Keeps neighbouring cells apart: "<td>a</td><td>b</td>" becomes "a b".
                        out.append(Piece { Piece::Space });
                    }
                    // Other tags leave nothing behind, not even a blank: "<b>a</b>c" reads "ac".
                    continue;
                }
            }
        } else if (c == u'&') {
            char32_t value = 0;
            if (const qsizetype length = reference(html, i, &value)) {
                // Goes straight to a Literal and is not looked at again, so "&lt;b&gt;" makes no
                // tag and "&#10;" is not merged like a line break of the source. fromLine()
                // depends on both.
                out.append(Piece { Piece::Literal, value });
                i += length;
                continue;
            }
        } else if (isSourceSpace(c)) {
            if (sourceBreaks && (c == u'\n' || c == u'\r')) {
                out.append(Piece { Piece::Break });
                // A carriage return with its line feed is one break, not two.
                if (c == u'\r' && i + 1 < n && html[i + 1] == u'\n')
                    ++i;
            } else {
                out.append(Piece { Piece::Space });
            }
            ++i;
            continue;
        } else if (c.isHighSurrogate() && i + 1 < n && html[i + 1].isLowSurrogate()) {
            // A pair becomes one piece. A lone half falls through and is passed on as it is.
            out.append(Piece { Piece::Literal, QChar::surrogateToUcs4(c, html[i + 1]) });
            i += 2;
            continue;
        }
        out.append(Piece { Piece::Literal, c.unicode() });
        ++i;
    }
    return out;
}

// Blanks and breaks are held back until the next character, so those at the end of the text are
// never written. For "<p>a</p> <p>b</p>" the first Block finds an empty line and does nothing, the
// second makes a break due, the blank and the third Block add nothing to it, and the result is
// "a", a line break, "b".
QString assemble(const QList<Piece> &pieces, bool oneLine)
{
    QString out;
    bool lineStart = true; // nothing shown yet on the current line
    bool space = false; // a blank is due before the next character
    int breaks = 0; // line breaks are due before the next character
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case Piece::Space:
            space = true;
            break;
        case Piece::Break:
            if (oneLine) {
                space = true;
            } else {
                ++breaks;
                // A blank in front of a line break is dropped.
                space = false;
            }
            break;
        case Piece::Block:
            // A break already due is enough, so a <br> at the end of a paragraph adds no empty
            // line.
            if (oneLine)
                space = true;
            else if (!lineStart && breaks == 0)
                breaks = 1;
            break;
        case Piece::Literal: {
            // Breaks before the first character are dropped. A due break also wins over a due
            // blank, so no line begins with a merged blank.
            if (breaks > 0 && !out.isEmpty()) {
                out += QString(breaks, u'\n');
            } else if (space && !lineStart) {
                out += u' ';
            }
            breaks = 0;
            space = false;
            lineStart = false;
            // Changed only here, after merging, so each no-break space keeps a blank of its own:
            // "a &nbsp;b" comes out with two blanks.
            const char32_t value = piece.character == 0xA0 ? U' ' : piece.character;
            if (QChar::requiresSurrogates(value)) {
                out += QChar(QChar::highSurrogate(value));
                out += QChar(QChar::lowSurrogate(value));
            } else {
                out += QChar(char16_t(value));
            }
            break;
        }
        }
        if (piece.kind == Piece::Literal)
            continue;
        // A due break starts a new line at once, before it is written, so that Blocks following it
        // see an empty line.
        if (breaks > 0)
            lineStart = true;
    }
    return out;
}

} // namespace

QString toText(const QString &html, bool sourceBreaks)
{
    return assemble(pieces(html, sourceBreaks), false);
}

// Breaks of the source need no flag here, since on one line a Break and a Space come to the same.
QString toLine(const QString &html)
{
    return assemble(pieces(html, false), true);
}

// Writes what toLine() would otherwise drop, merge or take for markup as references. "a", two
// blanks, "b" becomes "a &nbsp;b", which is read back with both blanks.
QString fromLine(const QString &text)
{
    QString html;
    html.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'&':
            html += QLatin1String("&amp;");
            break;
        case u'<':
            html += QLatin1String("&lt;");
            break;
        case u'>':
            html += QLatin1String("&gt;");
            break;
        // Tabs and line breaks go out as numbers, because in plain form they would be merged as
        // white space of the source.
        case u'\t':
            html += QLatin1String("&#9;");
            break;
        case u'\n':
            html += QLatin1String("&#10;");
            break;
        case u'\r':
            html += QLatin1String("&#13;");
            break;
        case u'\f':
            html += QLatin1String("&#12;");
            break;
        case u' ':
            // A blank shows as written only between two characters, and only
            // the first of a row of them.
            if (i == 0 || i + 1 == text.size() || text[i - 1] == u' ')
                html += QLatin1String("&nbsp;");
            else
                html += u' ';
            break;
        // Quotes pass unchanged, so the result suits the contents of an element, not an attribute
        // value.
        default:
            html += c;
        }
    }
    return html;
}

// A plain search in the source, without pieces(). An escaped "&lt;img" does not match.
bool hasPicture(const QString &html)
{
    for (qsizetype at = html.indexOf(QLatin1String("<img"), 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(QLatin1String("<img"), at + 4, Qt::CaseInsensitive)) {
        const qsizetype next = at + 4;
        // The name must end here, so a longer one such as "<imgx" does not count; "<img" at the
        // very end of the text does.
        if (next >= html.size() || !isAsciiAlnum(html[next]))
            return true;
    }
    return false;
}

} // namespace HtmlText
