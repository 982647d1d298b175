#include "formats/tstformat.h"

#include "core/safefile.h"
#include "core/teststate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <limits>

namespace TstFormat {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const char *const SingleByteCodec = "windows-1252";
const QLatin1StringView LineEnd("\r\n");

bool isQuotedForm(QStringView text)
{
    return text.size() >= 2 && text.front() == u'"' && text.back() == u'"';
}

bool needsQuoting(const QString &item)
{
    if (item == Marker::End || isQuotedForm(item))
        return true;
    for (QChar c : item) {
        if (c == u'\n' || c == u'\r' || c == QChar(0))
            return true;
    }
    return false;
}

// Reads a number line: blanks around the digits are skipped, an optional
// sign, then decimal digits only.
bool parseNumberLine(QStringView line, const QString &what, int lineNumber, qint16 *value,
                     QString *error)
{
    const QStringView digits = line.trimmed();
    qsizetype i = 0;
    if (!digits.isEmpty() && (digits[0] == u'-' || digits[0] == u'+'))
        ++i;
    bool allDigits = i < digits.size();
    for (qsizetype j = i; j < digits.size() && allDigits; ++j)
        allDigits = digits[j] >= u'0' && digits[j] <= u'9';
    if (!allDigits) {
        const QString shown = digits.size() > 40
            ? digits.left(40).toString() + QStringLiteral("...")
            : digits.toString();
        //: %1 names the line as the test file does, "Score" or "Possible" (never
        //: translated); %2 is its number, %3 what it holds.
        *error = QCoreApplication::translate("TstFormat",
                                             "The %1 line (line %2) is not a whole number: \"%3\".")
                     .arg(what)
                     .arg(lineNumber)
                     .arg(shown);
        return false;
    }
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min()
        || number > std::numeric_limits<qint16>::max()) {
        const QString shown = digits.size() > 40
            ? digits.left(40).toString() + QStringLiteral("...")
            : digits.toString();
        *error
            //: %1 names the line as the test file does, "Score" or "Possible" (never
            //: translated); %2 is its number, %3 what it holds.
            = QCoreApplication::translate(
                  "TstFormat", "The %1 line (line %2) holds %3, outside the range -32768 to 32767.")
                  .arg(what)
                  .arg(lineNumber)
                  .arg(shown);
        return false;
    }
    *value = static_cast<qint16>(number);
    return true;
}

// The number of the first line (from 1) of a UTF-8 text that is not UTF-8.
int firstNonUtf8Line(QByteArrayView text)
{
    int number = 1;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(text.sliced(start, end - start));
        if (utf8.hasError())
            return number;
        ++number;
        start = end + 1;
    }
    return number;
}

} // namespace

QString encodeItem(const QString &item)
{
    if (!needsQuoting(item))
        return item;
    QString line;
    line.reserve(item.size() + 8);
    line += u'"';
    for (QChar c : item) {
        switch (c.unicode()) {
        case u'\\':
            line += QLatin1StringView("\\\\");
            break;
        case u'\n':
            line += QLatin1StringView("\\n");
            break;
        case u'\r':
            line += QLatin1StringView("\\r");
            break;
        case 0:
            line += QLatin1StringView("\\0");
            break;
        default:
            line += c;
        }
    }
    line += u'"';
    return line;
}

QString decodeItem(const QString &line)
{
    if (!isQuotedForm(line))
        return line;
    const QStringView body = QStringView(line).mid(1, line.size() - 2);
    QString item;
    item.reserve(body.size());
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c != u'\\' || i + 1 == body.size()) {
            item += c;
            continue;
        }
        const QChar next = body[i + 1];
        switch (next.unicode()) {
        case u'\\':
            item += u'\\';
            break;
        case u'n':
            item += u'\n';
            break;
        case u'r':
            item += u'\r';
            break;
        case u'0':
            item += QChar(0);
            break;
        default:
            // Not one of ours: keep the backslash and read on.
            item += c;
            continue;
        }
        ++i;
    }
    return item;
}

QString numberLine(qint16 value)
{
    return value < 0 ? QString::number(value) + u' ' : u' ' + QString::number(value) + u' ';
}

QString titleOf(const QString &filePath)
{
    return filePath.size() >= 4 ? filePath.chopped(4) : QString();
}

Content contentOf(const TestState &state)
{
    Content content;
    const int last = std::min<int>(state.LastItem, MaxItems);
    content.items.reserve(std::max(last, 0));
    for (int k = 1; k <= last; ++k)
        content.items.append(state.Items[k]);
    content.score = state.Score;
    content.possible = state.Possible;
    return content;
}

QByteArray write(const Content &content, Encoding *encoding)
{
    QString text;
    qsizetype size = 32;
    for (const QString &item : content.items)
        size += item.size() + 2;
    text.reserve(size);
    for (const QString &item : content.items) {
        text += encodeItem(item);
        text += LineEnd;
    }
    text += Marker::End;
    text += LineEnd;
    text += numberLine(content.score);
    text += LineEnd;
    text += numberLine(content.possible);
    text += LineEnd;

    // Encoded a block at a time, so that a test that does not fit is found
    // out at its first such block (the converter is slow on every character
    // it cannot map).
    QStringEncoder singleByte(SingleByteCodec);
    QByteArray bytes;
    bytes.reserve(text.size());
    constexpr qsizetype Block = 1024;
    for (qsizetype at = 0; at < text.size() && singleByte.isValid() && !singleByte.hasError();
         at += Block) {
        // A block never ends between the two halves of a surrogate pair.
        qsizetype length = std::min(Block, text.size() - at);
        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
            --length;
        bytes += singleByte.encode(QStringView(text).sliced(at, length));
        at -= Block - length;
    }
    // A single-byte file must not look like a UTF-8 one to the reader.
    if (singleByte.isValid() && !singleByte.hasError() && !bytes.startsWith(Utf8Bom)) {
        if (encoding)
            *encoding = Encoding::Windows1252;
        return bytes;
    }
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::WriteBom);
    if (encoding)
        *encoding = Encoding::Utf8;
    return utf8.encode(text);
}

ReadResult parse(const QByteArray &bytes)
{
    ReadResult result;
    if (bytes.isEmpty()) {
        result.error = QCoreApplication::translate("TstFormat", "The file is empty.");
        return result;
    }
    if (bytes.contains('\0')) {
        result.error
            = QCoreApplication::translate("TstFormat", "The file holds binary data, not text.");
        return result;
    }

    QString text;
    if (bytes.startsWith(Utf8Bom)) {
        result.encoding = Encoding::Utf8;
        // The mark is taken off here; a second one would be part of item 1.
        // Stateless: a character cut off at the end of the file is an error
        // too, not bytes dropped without a word.
        const QByteArrayView body = QByteArrayView(bytes).sliced(Utf8Bom.size());
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::ConvertInitialBom
                                | QStringDecoder::Flag::Stateless);
        text = utf8.decode(body);
        if (utf8.hasError()) {
            result.error
                = QCoreApplication::translate("TstFormat",
                                              "The file is marked as UTF-8 text but line %1 holds "
                                              "bytes that are not UTF-8.")
                      .arg(firstNonUtf8Line(body));
            return result;
        }
    } else {
        result.encoding = Encoding::Windows1252;
        // Qt has Windows-1252 through ICU. A Qt built without ICU falls back
        // to Latin-1, which differs only in the bytes 0x80 to 0x9F (the
        // writer of such a build writes UTF-8 instead).
        QStringDecoder singleByte(SingleByteCodec);
        if (singleByte.isValid())
            text = singleByte.decode(bytes);
        else
            text = QString::fromLatin1(bytes);
    }

    // Lines end in LF, with or without a CR before it; a last line without
    // its ending still counts. The end line must come within the first
    // MaxItems + 1 lines, and the two number lines after it: no more lines
    // than that are ever split off, however many the file holds.
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    qsizetype endLine = -1;
    qsizetype wanted = MaxItems + 1;
    while (start < all.size() && lines.size() < wanted) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView line = all.sliced(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (endLine < 0 && line == Marker::End) {
            endLine = lines.size();
            wanted = endLine + 3;
        }
        lines.append(line);
        start = end + 1;
    }

    if (endLine < 0 && lines.size() > MaxItems) {
        result.error
            = QCoreApplication::translate("TstFormat",
                                          "The file holds more than %1 items: none of its first %2 "
                                          "lines is the end line (a line holding only \"|\").")
                  .arg(MaxItems)
                  .arg(MaxItems + 1);
        return result;
    }
    if (endLine < 0) {
        result.error = QCoreApplication::translate(
            "TstFormat", "The file has no end line (a line holding only \"|\").");
        return result;
    }
    const int scoreLine = int(endLine) + 2; // line numbers count from 1
    const int possibleLine = scoreLine + 1;
    if (lines.size() < scoreLine) {
        result.error = QCoreApplication::translate(
                           "TstFormat",
                           "The file ends after its end line: the Score line (line %1) "
                           "is missing.")
                           .arg(scoreLine);
        return result;
    }
    if (!parseNumberLine(lines[scoreLine - 1], QStringLiteral("Score"), scoreLine,
                         &result.content.score, &result.error))
        return result;
    if (lines.size() < possibleLine) {
        result.error
            = QCoreApplication::translate("TstFormat",
                                          "The file ends after its Score line: the Possible line "
                                          "(line %1) is missing.")
                  .arg(possibleLine);
        return result;
    }
    if (!parseNumberLine(lines[possibleLine - 1], QStringLiteral("Possible"), possibleLine,
                         &result.content.possible, &result.error))
        return result;
    // Anything after the Possible line is ignored, as it always was.

    result.content.items.reserve(endLine);
    for (qsizetype i = 0; i < endLine; ++i)
        result.content.items.append(decodeItem(lines[i].toString()));
    result.ok = true;
    return result;
}

ReadResult readFile(const QString &path)
{
    ReadResult result;
    const std::optional<QByteArray> bytes = SafeFile::read(path, MaxFileBytes, &result.error);
    if (!bytes) {
        // Said as a test's own bound, which is what the reader of a test meets.
        if (QFileInfo(path).size() > MaxFileBytes)
            result.error = tooLargeMessage();
        return result;
    }
    return parse(*bytes);
}

QString tooLargeMessage()
{
    return QCoreApplication::translate(
               "TstFormat", "The file is larger than a test can be (%1 bytes at the most).")
        .arg(MaxFileBytes);
}

bool writeFile(const QString &path, const TestState &state, QString *error)
{
    // Qt would cut the name at a NUL and write some other file.
    if (path.contains(QChar(0))) {
        *error = QCoreApplication::translate("TstFormat", "The title cannot be a file name.");
        return false;
    }
    const QByteArray bytes = write(contentOf(state));
    // A file the reader would refuse is no test: it is not written at all.
    if (bytes.size() > MaxFileBytes) {
        *error = QCoreApplication::translate(
                     "TstFormat",
                     "The test would take %1 bytes as a file, and Quizmo opens tests "
                     "of %2 bytes at the most. Shorten or remove some questions.")
                     .arg(bytes.size())
                     .arg(MaxFileBytes);
        return false;
    }
    return SafeFile::write(path, bytes, error);
}

void load(const Content &content, const QString &filePath, TestState &state)
{
    const int n = int(std::min<qsizetype>(content.items.size(), MaxItems));
    for (int k = 1; k <= n; ++k)
        state.Items[k] = content.items[k - 1];
    state.LastItem = static_cast<qint16>(n);
    state.Score = content.score;
    state.Possible = content.possible;
    // The slot that took the end line and the two after it.
    for (int k = n + 1; k <= n + 3; ++k) {
        if (ItemList::inRange(k))
            state.Items[k].clear();
    }
    state.HasFile = true;
    state.FilePath = filePath;
    state.setModified(false);
}

} // namespace TstFormat
