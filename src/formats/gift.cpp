/*
 * Writes a test's questions as GIFT text and reads GIFT text back into questions. On the way out,
 * write() escapes the texts, leaves out questions that would be read back as another kind, and
 * notes what is lost. On the way in, read() first checks that the bytes are UTF-8, then decodes
 * them piece by piece and gathers lines in a Block until a blank line, when readQuestion() takes
 * the block apart. A question that cannot be held is skipped with a reason, while a break in the
 * format ends the reading and drops what was read before it.
 */
#include "formats/gift.h"

#include "formats/exchangequestions.h"
#include "formats/htmltext.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cmath>

using namespace Exchange;

namespace Gift {

namespace {

// ---------------------------------------------------------------- writing

bool isSpecial(QChar c)
{
    // escape() puts a backslash before these characters and unescape() takes it off before the
    // same ones, so both must go by this one set. A % is not among them, which is why write()
    // checks for answers that start with one.
    return c == u'~' || c == u'=' || c == u'#' || c == u'{' || c == u'}' || c == u':' || c == u'\\';
}

// What GIFT drops from either end of every text.
bool isTrimmed(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\0' || c == u'\v';
}

const QStringList TextFormats { QStringLiteral("[html]"), QStringLiteral("[moodle]"),
                                QStringLiteral("[plain]"), QStringLiteral("[markdown]") };

// A text as GIFT holds it, with what it loses on the way noted in `lost`.
struct Escaped
{
    QString text;
    bool trimmed = false; // blanks at an end, which GIFT drops
    bool carriageReturn = false; // written as \n, so read back as a line feed
};

Escaped escape(const QString &text)
{
    Escaped out;
    const qsizetype n = text.size();
    // Line breaks at the ends do not count as lost: they are written as the two characters \n,
    // which trimming leaves alone. A space or a tab has no such escape.
    out.trimmed = n > 0
        && ((isTrimmed(text[0]) && text[0] != u'\n' && text[0] != u'\r')
            || (isTrimmed(text[n - 1]) && text[n - 1] != u'\n' && text[n - 1] != u'\r'));
    // A text that starts like a format mark is marked as plain text first.
    for (const QString &format : TextFormats) {
        // The mark put in front shields the text's own: "[html]x" is written as "[plain][html]x",
        // and takeFormat() takes off only the first mark.
        if (text.startsWith(format)) {
            out.text += QStringLiteral("[plain]");
            break;
        }
    }
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (isSpecial(c)) {
            out.text += u'\\';
            out.text += c;
        } else if (c == u'\n') {
            // Written raw, two line breaks in a row would make a blank line, which ends a
            // question.
            out.text += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out.carriageReturn = true;
            out.text += QStringLiteral("\\n");
            // A carriage return with its line feed is one line break, not two.
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else {
            out.text += c;
        }
    }
    return out;
}

// The comment line before a multiple-choice question that keeps its count
// as the teacher typed it ("3 choices").
const QString CountComment = QStringLiteral("// count typed as: ");

// GIFT reads an answer that starts with % as a grade ("%50%half right").
bool startsLikeGrade(const QString &text)
{
    return text.startsWith(u'%');
}

// ---------------------------------------------------------------- reading

// A question's text, and the lines it came from: where a line begins that
// does not follow the line before it (the first, and any after comment
// lines, which are left out of the text), so that a character's line is
// counted from there and a question costs no more than its text.
struct Block
{
    struct Start
    {
        qsizetype at; // the line break before the line, or 0 for the first
        int line;
    };
    QString text;
    QString countText; // from a comment line of the program's own
    QList<Start> starts;
    int lastLine = 0; // of the last line in `text`

    bool isEmpty() const { return starts.isEmpty(); }
    int firstTextLine() const { return starts.isEmpty() ? 0 : starts.first().line; }
    void addLine(QStringView line, int number)
    {
        if (!starts.isEmpty())
            text += u'\n';
        if (starts.isEmpty() || number != lastLine + 1)
            starts.append({ starts.isEmpty() ? 0 : text.size() - 1, number });
        text += line;
        lastLine = number;
    }
    int lineAt(qsizetype at) const
    {
        if (starts.isEmpty())
            return 0;
        // A position past the last character is brought inside the text, which is not empty here,
        // since takeLine() passes on no blank lines.
        at = std::clamp<qsizetype>(at, 0, text.size() - 1);
        // Finds the last start at or before the position. The first start has `at` 0, so there is
        // one to step back to.
        const auto after = std::upper_bound(starts.cbegin(), starts.cend(), at,
                                            [](qsizetype at, const Start &s) { return at < s.at; });
        const Start &start = *std::prev(after);
        // Counts the breaks after the start up to the position; the break at `start.at` is left
        // out, as `line` already allows for it. With the starts {0, 5} and {2, 7} of "ab\ncd", the
        // d at 4 is counted from 3, no break is found, and the line is 7.
        return start.line + int(QStringView(text).sliced(start.at + 1, at - start.at).count(u'\n'));
    }
};

// Ends the reading of the whole file, unlike a skipped question. The line is that of the file,
// counted from 1.
struct Broken
{
    int line;
    QString what;
};

// Where the next character `c` stands that no backslash escapes, from `from`.
qsizetype findPlain(const QString &text, QChar c, qsizetype from, qsizetype to = -1)
{
    if (to < 0)
        to = text.size();
    // A backslash takes the next character with it, so `from` must not point between the two, or
    // an escaped character would be taken for a plain one.
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (text[i] == c)
            return i;
    }
    return -1;
}

qsizetype findPlain(const QString &text, QStringView what, qsizetype from, qsizetype to = -1)
{
    if (to < 0)
        to = text.size();
    // The whole run has to end by `to`. An escaped character is passed over with its backslash, so
    // \:: holds no plain :: while \::: does, from its second colon on.
    for (qsizetype i = from; i + what.size() <= to; ++i) {
        if (text[i] == u'\\') {
            ++i;
            continue;
        }
        if (QStringView(text).mid(i, what.size()) == what)
            return i;
    }
    return -1;
}

QString trimmedGift(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isTrimmed(text[start]))
        ++start;
    while (end > start && isTrimmed(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QString unescape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // One pass from left to right, so an escaped backslash is used up before what follows it: \\n
    // gives a backslash and an n, not a line break. A backslash before a character that needs no
    // escape stays, as does one at the very end.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'n') {
                out += u'\n';
                ++i;
                continue;
            }
            if (isSpecial(next)) {
                out += next;
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

enum class TextFormat { Plain, Html, Auto };

// Takes a format mark ("[html]") off the start of a trimmed text.
TextFormat takeFormat(QString &text, TextFormat inherited)
{
    // The loop ends at the first mark taken, so a second one stays as text. [plain] and [markdown]
    // both give Plain, which leaves Markdown signs as they were written.
    for (const QString &format : TextFormats) {
        if (text.startsWith(format)) {
            text = trimmedGift(text.mid(format.size()));
            if (format == u"[html]")
                return TextFormat::Html;
            if (format == u"[moodle]")
                return TextFormat::Auto;
            return TextFormat::Plain;
        }
    }
    return inherited;
}

QString shown(const QString &text, TextFormat format, bool line)
{
    switch (format) {
    case TextFormat::Plain:
        return text;
    case TextFormat::Html:
        return line ? HtmlText::toLine(text) : HtmlText::toText(text);
    case TextFormat::Auto:
        return line ? HtmlText::toLine(text) : HtmlText::toText(text, true);
    }
    return text;
}

// One answer of an answer block: its mark ('=' or '~', or none), its grade
// and its text, still escaped.
struct RawAnswer
{
    // Null when no mark stands before the text, as with the T in {T}.
    QChar mark;
    // Still holds the grade, the feedback and the blanks around them.
    QString body;
    qsizetype at = 0; // where it starts in the block
};

// What a question of the file gives: a question, or why not, or a break in
// the format.
struct Outcome
{
    std::optional<Question> question;
    QString skipped;
    QStringList changes;
    std::optional<Broken> broken;
};

Outcome skip(const QString &reason)
{
    Outcome outcome;
    outcome.skipped = reason;
    return outcome;
}

Outcome broken(int line, const QString &what)
{
    Outcome outcome;
    outcome.broken = Broken { line, what };
    return outcome;
}

// Parses a grade "%50%" at the start of an answer body; false when the body
// starts with % but holds no grade.
bool takeGrade(QString &body, double *grade)
{
    // Without a grade, `grade` keeps the value the caller set from the answer's mark.
    if (!body.startsWith(u'%'))
        return true;
    const qsizetype end = body.indexOf(u'%', 1);
    if (end < 0)
        return false;
    bool ok = false;
    const double value = body.mid(1, end - 1).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < -100.0 - 1e-4 || value > 100.0 + 1e-4)
        return false;
    *grade = value;
    body = body.mid(end + 1);
    return true;
}

// Takes the block apart from the left: name, text, answers, text after them. Apart from a
// category, which returns at once, the braces are checked before the kind of question is told, so
// a break in them is reported even where the question would be skipped. The searches run on text
// still escaped, whose positions lineAt() needs; texts are unescaped once cut out. `title` is set
// before the braces are looked at, so that a skipped question can be named.
Outcome readQuestion(const Block &block, QString *title)
{
    const QString &text = block.text;
    qsizetype at = 0;
    while (at < text.size() && isTrimmed(text[at]))
        ++at;
    if (QStringView(text).mid(at).startsWith(u"$CATEGORY:"))
        return skip(QCoreApplication::translate("Gift", "a category, not a question"));

    if (QStringView(text).mid(at).startsWith(u"::")) {
        const qsizetype close = findPlain(text, u"::", at + 2);
        if (close < 0)
            return broken(block.lineAt(at),
                          QCoreApplication::translate("Gift",
                                                      "the question's name after :: has "
                                                      "no closing ::"));
        *title = trimmedGift(unescape(text.mid(at + 2, close - at - 2)));
        at = close + 2;
    }

    const qsizetype open = findPlain(text, u'{', at);
    // Searches up to the opening brace, or through the whole text when there is none, so a stray }
    // is a break even in what would otherwise pass as a description.
    const qsizetype strayClose = findPlain(text, u'}', at, open < 0 ? -1 : open);
    if (strayClose >= 0)
        return broken(
            block.lineAt(strayClose),
            QCoreApplication::translate("Gift",
                                        "a } that closes no answer block (write \\} for the "
                                        "character)"));
    if (open < 0)
        return skip(QCoreApplication::translate("Gift", "a description, with nothing to answer"));
    const qsizetype close = findPlain(text, u'}', open + 1);
    if (close < 0)
        return broken(
            block.lineAt(open),
            QCoreApplication::translate("Gift", "the answer block opened by { is never closed"));
    const qsizetype inner = findPlain(text, u'{', open + 1, close);
    if (inner >= 0)
        return broken(block.lineAt(inner),
                      QCoreApplication::translate(
                          "Gift", "a { inside an answer block (write \\{ for the character)"));
    const qsizetype another = findPlain(text, u'{', close + 1);
    if (another >= 0)
        return broken(
            block.lineAt(another),
            QCoreApplication::translate("Gift",
                                        "a second answer block in one question (questions are "
                                        "parted by a blank line)"));
    const qsizetype strayAfter = findPlain(text, u'}', close + 1);
    if (strayAfter >= 0)
        return broken(
            block.lineAt(strayAfter),
            QCoreApplication::translate("Gift",
                                        "a } that closes no answer block (write \\} for the "
                                        "character)"));

    // The question's text: what stands before the answers, and after them
    // when the answers fill a gap in it.
    QString before = trimmedGift(text.mid(at, open - at));
    const QString after = trimmedGift(text.mid(close + 1));
    const TextFormat format = takeFormat(before, TextFormat::Plain);
    QString questionText = shown(unescape(before), format, false);
    // The gap is shown as a line: "The sky is {=blue} today." becomes "The sky is _____ today."
    // The part after the gap follows the format marked at the start of the part before it.
    if (!after.isEmpty())
        questionText += QStringLiteral(" _____ ") + shown(unescape(after), format, false);

    // The answers, without the general feedback after ####.
    QString answers = text.mid(open + 1, close - open - 1);
    const qsizetype general = findPlain(answers, u"####", 0);
    if (general >= 0)
        answers.truncate(general);
    // Trimmed in a copy only: `answers` keeps its leading blanks, since the places noted in
    // RawAnswer are counted from the opening brace.
    const QString trimmedAnswers = trimmedGift(answers);
    if (trimmedAnswers.isEmpty())
        return skip(
            QCoreApplication::translate("Gift", "an essay question, which a person must mark"));
    if (trimmedAnswers.startsWith(u'#'))
        return skip(QCoreApplication::translate("Gift", "a numerical question"));

    QList<RawAnswer> raw;
    {
        qsizetype start = -1;
        QChar mark;
        // `start` is the place of the last mark, -1 before the first, and a body runs from there
        // to the next mark or the end. In "2+2? {=4 ~5}" the brace is at 5 and `answers` is "=4
        // ~5": the ~ at 3 closes the body "4 ", found at 5 + 1 + 0 + 1 = 7 in the block, and the
        // end closes "5", found at 10.
        for (qsizetype i = 0; i <= answers.size(); ++i) {
            if (i < answers.size() && answers[i] == u'\\') {
                ++i;
                continue;
            }
            const bool end = i == answers.size();
            if (end || answers[i] == u'=' || answers[i] == u'~') {
                const QString body = answers.mid(start + 1, i - start - 1);
                // What stands before the first mark counts only when it is not blank; after a mark
                // even an empty body is an answer.
                if (start >= 0 || !trimmedGift(body).isEmpty())
                    raw.append({ mark, body, open + 1 + start + 1 });
                if (!end) {
                    mark = answers[i];
                    start = i;
                }
            }
        }
    }
    const bool choice
        = std::any_of(raw.cbegin(), raw.cend(), [](const RawAnswer &a) { return a.mark == u'~'; });
    const bool right
        = std::any_of(raw.cbegin(), raw.cend(), [](const RawAnswer &a) { return a.mark == u'='; });
    // Beside a ~ the arrow is just part of a choice's text, so only a block of = answers is taken
    // for matching.
    if (!choice && right && findPlain(answers, u"->", 0) >= 0)
        return skip(QCoreApplication::translate("Gift", "a matching question"));
    if (!raw.isEmpty() && raw.first().mark.isNull() && (choice || right))
        return broken(
            block.lineAt(raw.first().at),
            QCoreApplication::translate("Gift", "text before the first = or ~ of the answers"));

    // Each answer less its feedback (after #), with its grade.
    QList<Graded> graded;
    for (const RawAnswer &a : raw) {
        QString body = a.body;
        // The order matters: feedback is cut first, then the blanks, as takeGrade() looks for % at
        // the very start. " %50%half#not quite" becomes "%50%half", and then "half" with the grade
        // 50.
        const qsizetype feedback = findPlain(body, u'#', 0);
        if (feedback >= 0)
            body.truncate(feedback);
        body = trimmedGift(body);
        // The grade the mark alone gives, which a written one replaces. An answer with no mark
        // gets 100, so that {Paris} can become a direct question.
        double grade = a.mark == u'~' ? 0.0 : 100.0;
        if (!takeGrade(body, &grade))
            return skip(QCoreApplication::translate(
                            "Gift", "an answer's grade in %1 is no grade from -100 to 100")
                            .arg(quoted(body)));
        body = trimmedGift(body);
        // An answer with no format mark of its own is read in the format of the question.
        const TextFormat answerFormat = takeFormat(body, format);
        graded.append({ shown(unescape(body), answerFormat, true), grade });
    }

    Outcome outcome;
    // Only a lone answer without a mark can be true or false: {T} is, {=T} is a typed answer. Any
    // other lone text goes on to directQuestion().
    if (!choice && !right && graded.size() == 1) {
        const QString value = trimmedGift(graded.first().text).toUpper();
        if (value == u"T" || value == u"TRUE" || value == u"F" || value == u"FALSE") {
            Question question;
            question.kind = QuestionKind::Choice;
            question.text = questionText;
            question.choices = QStringList { QStringLiteral("True"), QStringLiteral("False") };
            question.rightChoice = value.startsWith(u'T') ? 0 : 1;
            outcome.question = question;
            return outcome;
        }
    }
    if (choice) {
        if (!right)
            return skip(QCoreApplication::translate(
                "Gift",
                "a multiple-answer question (no choice marked with =, so "
                "more than one may be chosen)"));
        outcome.question = choiceQuestion(questionText, graded, &outcome.skipped, &outcome.changes);
    } else {
        outcome.question = directQuestion(questionText, graded, &outcome.skipped, &outcome.changes);
    }
    return outcome;
}

// The file is read a piece of whole lines at a time, so that it is never
// held decoded whole: GIFT keeps only its questions' texts.
constexpr qsizetype PieceSize = 1 << 14;

// Unless the bytes end first, a piece takes PieceSize bytes and then runs on to the end of the
// line reached, however long that is. No byte within a longer UTF-8 character equals a line feed,
// so a cut after one never splits a character.
qsizetype pieceEnd(const QByteArray &bytes, qsizetype start)
{
    if (bytes.size() - start <= PieceSize)
        return bytes.size();
    const qsizetype lineEnd = bytes.indexOf('\n', start + PieceSize);
    return lineEnd < 0 ? bytes.size() : lineEnd + 1;
}

// Passes over a UTF-8 byte order mark, so that the check and the reading begin at the same byte.
qsizetype textStart(const QByteArray &bytes)
{
    return bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

QString decodedPiece(QByteArrayView piece, bool *ok)
{
    // Keeps no state between pieces, so a character cut short at the end is an error at once
    // instead of waiting for more bytes. The error is asked for only after the QString is made,
    // since decode() does its work in that conversion.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(piece);
    *ok = !decoder.hasError();
    return text;
}

// The first line that is no UTF-8, counted from 1; 0 when all are.
int firstNonUtf8Line(const QByteArray &bytes)
{
    int linesBefore = 0;
    for (qsizetype start = textStart(bytes); start < bytes.size();) {
        const qsizetype end = pieceEnd(bytes, start);
        const QByteArrayView piece(bytes.constData() + start, end - start);
        bool ok = false;
        decodedPiece(piece, &ok);
        // Only a piece that fails as a whole is decoded again line by line, to find the line. With
        // 300 lines before the piece and the bad bytes in its third, the result is 303.
        if (!ok) {
            int number = linesBefore;
            for (qsizetype from = 0; from <= piece.size();) {
                qsizetype lineEnd = piece.indexOf('\n', from);
                if (lineEnd < 0)
                    lineEnd = piece.size();
                ++number;
                decodedPiece(piece.sliced(from, lineEnd - from), &ok);
                if (!ok)
                    return number;
                from = lineEnd + 1;
            }
        }
        linesBefore += int(piece.count('\n'));
        start = end;
    }
    return 0;
}

bool isComment(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    return line.mid(i).startsWith(u"//");
}

bool isBlank(QStringView line)
{
    // An empty line is blank too, as all_of() holds for no characters at all.
    return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return isTrimmed(c); });
}

} // namespace

ExportResult write(const QList<Question> &questions)
{
    ExportResult result;
    QString out;
    // Within the callback, `return` leaves out this one question, while `break` leads to the
    // common end, where the entry is added and its losses are noted.
    forEachQuestion(questions, &result.skipped, [&](const Question &question, const QString &name) {
        QList<Escaped> texts;
        QString entry;
        switch (question.kind) {
        case QuestionKind::Direct: {
            if (startsLikeGrade(question.answer)) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("Gift",
                                                  "its answer starts with %, which "
                                                  "GIFT reads as a grade") });
                return;
            }
            // escape() leaves - and > as they are, so readQuestion() would find the arrow anywhere
            // in the answer.
            if (question.answer.contains(QStringLiteral("->"))) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("Gift",
                                                  "its answer holds ->, which GIFT "
                                                  "reads as a matching question") });
                return;
            }
            // The star is escaped first, then the whole as GIFT: 2*3 becomes 2\*3 and then 2\\*3.
            // Reading undoes the two in reverse, unescape() before shortAnswerText().
            texts << escape(question.text) << escape(shortAnswerPattern(question.answer));
            // All the texts go into one arg() call, so that a %2 within the name or the question
            // is not itself replaced.
            entry = QStringLiteral("::%1:: %2 {=%3}\n").arg(name, texts[0].text, texts[1].text);
            break;
        }
        case QuestionKind::Choice: {
            if (question.rightChoice < 0 || question.rightChoice >= question.choices.size()) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("Gift",
                                                  "no choice is marked right, and GIFT "
                                                  "would make it a question where "
                                                  "several may be chosen") });
                return;
            }
            // With no ~ in the block, readQuestion() too would make a direct question of it.
            if (question.choices.size() < 2) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("Gift",
                                                  "a multiple-choice question with one "
                                                  "choice, which GIFT would read as a "
                                                  "typed answer") });
                return;
            }
            for (qsizetype i = 0; i < question.choices.size(); ++i) {
                if (startsLikeGrade(question.choices[i])) {
                    result.skipped.append(
                        { name,
                          QCoreApplication::translate("Gift",
                                                      "choice %1 starts with %, which "
                                                      "GIFT reads as a grade")
                              .arg(i + 1) });
                    return;
                }
            }
            texts << escape(question.text);
            // A line break in the count would end the comment, and the rest would be read as
            // question text.
            if (!question.countText.isEmpty() && !question.countText.contains(u'\n')
                && !question.countText.contains(u'\r'))
                entry = CountComment + question.countText + u'\n';
            entry += QStringLiteral("::%1:: %2 {\n").arg(name, texts[0].text);
            for (qsizetype i = 0; i < question.choices.size(); ++i) {
                texts << escape(question.choices[i]);
                entry += (i == question.rightChoice ? QStringLiteral("\t=") : QStringLiteral("\t~"))
                    + texts.last().text + u'\n';
            }
            entry += QStringLiteral("}\n");
            break;
        }
        case QuestionKind::Labelling:
            result.skipped.append({ name,
                                    QCoreApplication::translate(
                                        "Gift", "labelling questions cannot be written in GIFT") });
            return;
        case QuestionKind::Unreadable:
            return;
        }
        // A blank line parts the questions. Going by `written` puts none before the first entry,
        // however many questions were skipped.
        if (result.written > 0)
            out += u'\n';
        out += entry;
        ++result.written;
        // One note for the question, however many of its texts are affected.
        if (std::any_of(texts.cbegin(), texts.cend(), [](const Escaped &e) { return e.trimmed; }))
            result.changed.append(
                { name,
                  QCoreApplication::translate("Gift",
                                              "blanks at the start or end of its texts "
                                              "are lost, as GIFT trims them") });
        if (std::any_of(texts.cbegin(), texts.cend(),
                        [](const Escaped &e) { return e.carriageReturn; }))
            result.changed.append(
                { name,
                  QCoreApplication::translate("Gift",
                                              "its carriage returns are written as "
                                              "line breaks") });
    });
    result.bytes = out.toUtf8();
    return result;
}

ImportResult read(const QByteArray &bytes)
{
    ImportResult result;
    // The whole file is checked before any question is read, so the reading below need not look at
    // `ok` again.
    if (const int badLine = firstNonUtf8Line(bytes)) {
        result.error = QCoreApplication::translate(
                           "Gift",
                           "The file is not UTF-8 text: line %1 holds bytes that are no "
                           "UTF-8 character. GIFT files are read as UTF-8.")
                           .arg(badLine);
        return result;
    }

    // Questions are parted by blank lines; comment lines belong to no text.
    // Each is read as soon as its last line is.
    Block block;
    int count = 0;
    std::optional<Broken> broke;
    const auto takeQuestion = [&] {
        // A count comment followed by a blank line is dropped here, so that it does not pass to
        // the next question.
        if (block.isEmpty()) {
            block = Block(); // comments alone
            return;
        }
        QString title;
        Outcome outcome = readQuestion(block, &title);
        if (outcome.broken) {
            broke = outcome.broken;
            return;
        }
        // Skipped blocks are counted too, categories and descriptions among them, so the number is
        // the block's place in the file.
        QString name = QCoreApplication::translate("Gift", "question %1").arg(++count);
        if (!title.isEmpty())
            name += u' ' + quoted(title);
        name += QCoreApplication::translate("Gift", " (line %1)").arg(block.firstTextLine());
        if (!outcome.question) {
            result.skipped.append({ name, outcome.skipped });
        } else {
            if (!block.countText.isNull())
                keepCountText(*outcome.question, block.countText);
            result.questions.append(*outcome.question);
            // An empty picture for each question keeps the two lists in step by index.
            result.pictures.append(Picture());
            for (const QString &change : outcome.changes)
                result.changed.append({ name, change });
        }
        block = Block();
    };
    const auto takeLine = [&](QStringView line, int number) {
        if (isBlank(line)) {
            takeQuestion();
        } else if (!isComment(line)) {
            // Comment lines are not added but still use up a number, which is the jump addLine()
            // looks for.
            block.addLine(line, number);
        } else if (line.startsWith(CountComment)) {
            // Only a comment at the very start of its line gets here, as an indented one does not
            // match. Of several in one block the last is kept.
            block.countText = line.mid(CountComment.size()).toString();
        }
    };

    int number = 0;
    bool lastPiece = false;
    // An empty file still goes round once, as a single blank line, and ends as a success without
    // questions.
    for (qsizetype start = textStart(bytes); !lastPiece && !broke;) {
        const qsizetype end = pieceEnd(bytes, start);
        lastPiece = end == bytes.size();
        bool ok = false;
        const QString piece = decodedPiece(QByteArrayView(bytes).sliced(start, end - start), &ok);
        // A piece other than the last ends with a line break, after which
        // its next line has not begun; the last line of the file may be empty.
        for (qsizetype from = 0; !broke;) {
            const qsizetype lineEnd = piece.indexOf(u'\n', from);
            if (lineEnd < 0 && !lastPiece)
                break;
            QStringView line
                = QStringView(piece).sliced(from, (lineEnd < 0 ? piece.size() : lineEnd) - from);
            // Takes off the carriage return of a \r\n line end, which would otherwise stay in the
            // text of a question of several lines.
            if (line.endsWith(u'\r'))
                line.chop(1);
            takeLine(line, ++number);
            if (lineEnd < 0)
                break;
            from = lineEnd + 1;
        }
        start = end;
    }
    // The last question needs no blank line after it. If there was one, the block is empty and
    // nothing is added.
    if (!broke)
        takeQuestion();
    if (broke) {
        // Drops the questions and notes gathered so far: a broken file gives only the error, with
        // the line of the break.
        result = ImportResult();
        result.error
            = QCoreApplication::translate("Gift", "Line %1: %2.").arg(broke->line).arg(broke->what);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace Gift
