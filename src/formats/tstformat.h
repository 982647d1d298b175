#pragma once

// The .tst reader and writer.
//
// A test file is a line-by-line image of the item list: slots 1 to LastItem,
// one per line, then the end line "|", then Score and Possible as number
// lines (" 0 ", " 12 ", "-3 "). Every line ends in CR LF.
//
// Line breaks. An item that holds a line break (a direct question typed on
// several lines) cannot stand on one line as it is. Such an item is written
// quoted: a double quote, the text with backslash, CR, LF and NUL written as
// \\, \r, \n and \0, and a closing double quote. So that this stays
// reversible, an item that itself begins and ends with a double quote, and an
// item that is exactly "|" (which would otherwise end the items), are quoted
// the same way. Every other item, plain text included, is written unchanged.
//
// Characters. A file is Windows-1252, one byte a character, when every
// character of the test fits; otherwise it is UTF-8 behind a byte-order mark.
// The reader takes a file that starts with the UTF-8 mark as UTF-8 and any
// other file as Windows-1252.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFileDevice;
struct TestState;

namespace TstFormat {

constexpr int MaxItems = 5000;
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

enum class Encoding { Windows1252, Utf8 };

// A test as it stands in a file: the item lines (slot 1 first), Score and
// Possible.
struct Content
{
    QStringList items;
    qint16 score = 0;
    qint16 possible = 0;
};

struct ReadResult
{
    bool ok = false;
    Content content;
    Encoding encoding = Encoding::Windows1252;
    QString error; // why the file is no test, when !ok
};

// One item as its line and back again.
QString encodeItem(const QString &item);
QString decodeItem(const QString &line);

// Slots 1 to LastItem, Score and Possible of `state`.
Content contentOf(const TestState &state);

// The bytes of a file holding `content`.
QByteArray write(const Content &content, Encoding *encoding = nullptr);

// Parses a whole file. Nothing is changed anywhere; a broken file gives
// ok == false and a sentence saying what is wrong.
ReadResult parse(const QByteArray &bytes);

// Reads and parses the file at `path`, a regular file of MaxFileBytes at the
// most (anything else is refused at once, before a byte is read).
ReadResult readFile(const QString &path);

// Why a file larger than MaxFileBytes is no test.
QString tooLargeMessage();

// Writes `state`'s test to `path` atomically: either the whole new file
// replaces the old one or, on failure, the old file stays as it was and
// `error` says why. A test that would be larger than MaxFileBytes, which the
// reader refuses, is not written.
bool writeFile(const QString &path, const TestState &state, QString *error);

// The reader's steps on the test state, in their order: slots 1 to n take
// the items, LastItem n, Score, Possible, the slot after the items and the
// two after it emptied (within the list), HasFile and FilePath. Later slots
// keep what they held.
void load(const Content &content, const QString &filePath, TestState &state);

// A number line: a blank (or the minus sign), the digits, a blank.
QString numberLine(qint16 value);

// The title of a test file: its name less the ".tst" ending.
QString titleOf(const QString &filePath);

} // namespace TstFormat
