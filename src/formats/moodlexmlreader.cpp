#include "formats/moodlexml.h"
#include "formats/moodlexml_p.h"

#include "core/teststate.h"
#include "core/textnum.h"
#include "formats/exchangequestions.h"
#include "formats/htmltext.h"
#include "formats/labelplacing.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <string_view>

using namespace Exchange;

namespace MoodleXml {

namespace {
// An element of the file with its attributes, its own text and its
// children, for questions read whole before they are looked at.
struct Node
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    QList<Node> children;

    const Node *child(QStringView childName) const
    {
        for (const Node &node : children) {
            if (node.name == childName)
                return &node;
        }
        return nullptr;
    }
    QList<const Node *> all(QStringView childName) const
    {
        QList<const Node *> found;
        for (const Node &node : children) {
            if (node.name == childName)
                found.append(&node);
        }
        return found;
    }
    // The text of the child element of that name, or of its <text> child.
    QString childText(QStringView childName) const
    {
        const Node *node = child(childName);
        return node ? node->text : QString();
    }
    QString textOf(QStringView childName) const
    {
        const Node *node = child(childName);
        return node ? node->childText(u"text") : QString();
    }
    QString attribute(QStringView attributeName) const
    {
        return attributes.value(QString(), attributeName.toString()).toString();
    }
};

// Questions nest a few elements deep; anything deeper is read past unkept,
// so that no file can make the reader recurse without end.
constexpr int MaxDepth = 24;

// The elements whose text is read: a question's other elements only hold
// elements. Their names are shared, not made anew for every element.
const QStringList &textElements()
{
    static const QStringList names { QStringLiteral("text"),   QStringLiteral("no"),
                                     QStringLiteral("choice"), QStringLiteral("xleft"),
                                     QStringLiteral("ytop"),   QStringLiteral("shape"),
                                     QStringLiteral("coords"), QStringLiteral("single"),
                                     QStringLiteral("file"),   CountElement };
    return names;
}

const QStringList &otherElements()
{
    static const QStringList names { QStringLiteral("question"),     QStringLiteral("name"),
                                     QStringLiteral("questiontext"), QStringLiteral("answer"),
                                     QStringLiteral("drag"),         QStringLiteral("drop"),
                                     QStringLiteral("feedback"),     LabelElement };
    return names;
}

QString sharedName(QStringView name, const QStringList &names)
{
    for (const QString &known : names) {
        if (known == name)
            return known;
    }
    return QString();
}

// The text of the element the reader stands on, with that of any elements
// inside it (HTML written unescaped by some programs), however deep they
// nest: counted, not recursed into.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    for (qint64 depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

void readElement(QXmlStreamReader &xml, Node &node, int depth)
{
    node.attributes = xml.attributes();
    node.name = sharedName(xml.name(), textElements());
    if (!node.name.isNull()) {
        node.text = elementText(xml);
        return;
    }
    node.name = sharedName(xml.name(), otherElements());
    if (node.name.isNull())
        node.name = xml.name().toString();
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth >= MaxDepth) {
                xml.skipCurrentElement();
            } else {
                node.children.append(Node());
                readElement(xml, node.children.last(), depth + 1);
            }
            break;
        case QXmlStreamReader::EndElement:
            return;
        default:
            break;
        }
    }
}

// Texts by the format the file gives them.
enum class TextUse { Question, Line };

QString plainText(const Node *holder, TextUse use, QStringView defaultFormat = u"html")
{
    if (!holder)
        return QString();
    const QString text = holder->childText(u"text");
    QString format = holder->attribute(u"format");
    if (format.isEmpty())
        format = defaultFormat.toString();
    if (format == u"plain_text" || format == u"markdown")
        return text;
    const bool autoFormat = format == u"moodle_auto_format";
    return use == TextUse::Line ? HtmlText::toLine(text) : HtmlText::toText(text, autoFormat);
}

bool holdsPicture(const Node *holder)
{
    if (!holder)
        return false;
    const QString format = holder->attribute(u"format");
    return format != u"plain_text" && format != u"markdown"
        && HtmlText::hasPicture(holder->childText(u"text"));
}

// What a question of the file gives: a question, or why not.
struct Outcome
{
    std::optional<Question> question;
    Picture picture;
    QString skipped; // reason, when no question
    QStringList changes;
};

Outcome skip(const QString &reason)
{
    Outcome outcome;
    outcome.skipped = reason;
    return outcome;
}

// The answers of a question with their grades; nothing when a grade is no
// number from -100 to 100.
struct Answer
{
    const Node *node;
    double fraction;
};

std::optional<QList<Answer>> answers(const Node &question, QString *badGrade)
{
    QList<Answer> list;
    for (const Node *node : question.all(u"answer")) {
        const QString grade = node->attribute(u"fraction").trimmed();
        bool ok = true;
        const double fraction = grade.isEmpty() ? 0.0 : grade.toDouble(&ok);
        if (!ok || !std::isfinite(fraction) || fraction < -100.0 - 1e-4
            || fraction > 100.0 + 1e-4) {
            *badGrade = grade;
            return std::nullopt;
        }
        list.append({ node, fraction });
    }
    return list;
}

QString invalidGrade(const QString &grade)
{
    return QCoreApplication::translate("MoodleXml",
                                       "an answer's grade %1 is no grade from -100 to 100")
        .arg(quoted(grade));
}

void notePictureInText(const Node &question, Outcome &outcome)
{
    if (outcome.question && holdsPicture(question.child(u"questiontext")))
        outcome.changes << QCoreApplication::translate("MoodleXml",
                                                       "a picture in its text is left out");
}

Outcome fromQuestion(std::optional<Question> question, const QString &skipped,
                     const QStringList &changes)
{
    if (!question)
        return skip(skipped);
    Outcome outcome;
    outcome.question = question;
    outcome.changes = changes;
    return outcome;
}

Outcome readShortAnswer(const Node &node)
{
    QString grade;
    const auto list = answers(node, &grade);
    if (!list)
        return skip(invalidGrade(grade));
    QList<Graded> graded;
    for (const Answer &a : *list)
        graded.append({ a.node->childText(u"text"), a.fraction });
    QString skipped;
    QStringList changes;
    const QString text = plainText(node.child(u"questiontext"), TextUse::Question);
    Outcome outcome
        = fromQuestion(directQuestion(text, graded, &skipped, &changes), skipped, changes);
    notePictureInText(node, outcome);
    return outcome;
}

Outcome readMultichoice(const Node &node)
{
    const QString single = node.childText(u"single").trimmed().toLower();
    if (single == u"false" || single == u"0")
        return skip(
            QCoreApplication::translate("MoodleXml",
                                        "a multiple-answer question (more than one choice may be "
                                        "chosen)"));
    QString grade;
    const auto list = answers(node, &grade);
    if (!list)
        return skip(invalidGrade(grade));
    QList<Graded> graded;
    bool pictures = false;
    for (const Answer &a : *list) {
        graded.append({ plainText(a.node, TextUse::Line), a.fraction });
        pictures = pictures || holdsPicture(a.node);
    }
    QString skipped;
    QStringList changes;
    const QString text = plainText(node.child(u"questiontext"), TextUse::Question);
    Outcome outcome
        = fromQuestion(choiceQuestion(text, graded, &skipped, &changes), skipped, changes);
    if (outcome.question && node.child(CountElement))
        keepCountText(*outcome.question, node.childText(CountElement));
    notePictureInText(node, outcome);
    if (pictures && outcome.question)
        outcome.changes << QCoreApplication::translate("MoodleXml",
                                                       "a picture in a choice is left out");
    return outcome;
}

Outcome readTrueFalse(const Node &node)
{
    QString grade;
    const auto list = answers(node, &grade);
    if (!list)
        return skip(invalidGrade(grade));
    Question question;
    question.kind = QuestionKind::Choice;
    question.text = plainText(node.child(u"questiontext"), TextUse::Question);
    question.choices = QStringList { QStringLiteral("True"), QStringLiteral("False") };
    for (const Answer &a : *list) {
        const QString value = HtmlText::toLine(a.node->childText(u"text")).toLower();
        if (isFullMarks(a.fraction) && (value == u"true" || value == u"false")) {
            question.rightChoice = value == u"true" ? 0 : 1;
            break;
        }
    }
    if (question.rightChoice < 0)
        return skip(
            QCoreApplication::translate("MoodleXml", "neither true nor false is worth full marks"));
    Outcome outcome;
    notePictureInText(node, outcome);
    outcome.question = question;
    return outcome;
}

// The picture a drag-and-drop question is built on.
std::optional<Picture> backgroundPicture(const Node &node, QString *why)
{
    const Node *file = node.child(u"file");
    if (!file) {
        *why = QCoreApplication::translate("MoodleXml", "a labelling question without a picture");
        return std::nullopt;
    }
    QByteArray base64 = file->text.toLatin1();
    base64.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
    const auto decoded
        = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        *why = QCoreApplication::translate("MoodleXml", "its picture cannot be read from the file");
        return std::nullopt;
    }
    return Picture { file->attribute(u"name"), decoded.decoded };
}

// The label's box and line as this program wrote them, when they are there
// whole and still fit the drop zone's place.
std::optional<LabelRecord::Label> keptLabel(const Node &drop, int xleft, int ytop)
{
    const Node *kept = drop.child(LabelElement);
    if (!kept)
        return std::nullopt;
    float values[6];
    const char16_t *names[6] = { u"top", u"left", u"x1", u"y1", u"x2", u"y2" };
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = kept->attribute(names[i]).toFloat(&ok);
        if (!ok || !std::isfinite(values[i]))
            return std::nullopt;
    }
    LabelRecord::Label label;
    label.top = values[0];
    label.left = values[1];
    label.X1 = values[2];
    label.Y1 = values[3];
    label.X2 = values[4];
    label.Y2 = values[5];
    if (zoneCoordinate(label.X2) != xleft || zoneCoordinate(label.Y2) != ytop)
        return std::nullopt;
    return label;
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 100000)
        return std::nullopt;
    return int(TextNum::roundHalfEven(value));
}

struct Place
{
    QPointF anchor;
    QString text;
    std::optional<LabelRecord::Label> kept;
};

Outcome labellingQuestion(const Node &node, const QList<Place> &places, Picture picture,
                          const PictureSizer &sizer)
{
    if (places.isEmpty())
        return skip(QCoreApplication::translate("MoodleXml",
                                                "a labelling question without places for labels"));
    if (places.size() > 12)
        return skip(QCoreApplication::translate(
                        "MoodleXml", "%1 places for labels; a labelling question holds at most 12")
                        .arg(places.size()));
    QList<QPointF> anchors;
    QStringList texts;
    for (const Place &place : places) {
        anchors << place.anchor;
        texts << TextNum::lowerCase(place.text);
    }
    const QSize size = sizer ? sizer(picture.bytes) : QSize();
    QList<LabelRecord::Label> labels = placeLabels(anchors, texts, size);
    for (qsizetype i = 0; i < places.size(); ++i) {
        if (places[i].kept) {
            labels[i] = *places[i].kept;
            labels[i].text = texts[i];
        }
    }
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = pictureFileName(picture.fileName, picture.bytes);
    if (question.picturePath.isEmpty())
        return skip(QCoreApplication::translate("MoodleXml",
                                                "its picture is no BMP, PNG, JPEG or GIF picture"));
    question.labels = labels;
    Outcome outcome;
    if (!plainText(node.child(u"questiontext"), TextUse::Question).isEmpty()
        || holdsPicture(node.child(u"questiontext")))
        outcome.changes << QCoreApplication::translate(
            "MoodleXml",
            "its question text is not kept (a labelling question "
            "shows its picture alone)");
    outcome.question = question;
    outcome.picture = picture;
    return outcome;
}

struct Drag
{
    QString text;
    bool picture = false;
};

QMap<int, Drag> drags(const Node &node)
{
    QMap<int, Drag> found;
    for (const Node *drag : node.all(u"drag")) {
        const std::optional<int> no = wholeNumber(drag->childText(u"no"));
        if (!no)
            continue;
        found.insert(
            *no, { HtmlText::toLine(drag->childText(u"text")), drag->child(u"file") != nullptr });
    }
    return found;
}

// Drop zones in the order of their numbers.
QList<const Node *> drops(const Node &node)
{
    QList<const Node *> list = node.all(u"drop");
    std::stable_sort(list.begin(), list.end(), [](const Node *a, const Node *b) {
        return wholeNumber(a->childText(u"no")).value_or(0)
            < wholeNumber(b->childText(u"no")).value_or(0);
    });
    return list;
}

Outcome readDragOntoImage(const Node &node, const PictureSizer &sizer)
{
    QString why;
    const std::optional<Picture> picture = backgroundPicture(node, &why);
    if (!picture)
        return skip(why);
    const QMap<int, Drag> items = drags(node);
    QList<Place> places;
    for (const Node *drop : drops(node)) {
        const std::optional<int> choice = wholeNumber(drop->childText(u"choice"));
        if (!choice || *choice == 0)
            continue; // a zone that takes nothing
        if (!items.contains(*choice))
            return skip(QCoreApplication::translate(
                "MoodleXml", "a drop zone takes an item the question does not have"));
        const Drag &item = items[*choice];
        if (item.picture)
            return skip(QCoreApplication::translate(
                "MoodleXml",
                "the items dragged onto its picture are pictures, which "
                "cannot be typed as labels"));
        const std::optional<int> x = wholeNumber(drop->childText(u"xleft"));
        const std::optional<int> y = wholeNumber(drop->childText(u"ytop"));
        if (!x || !y)
            return skip(
                QCoreApplication::translate("MoodleXml", "a drop zone's place cannot be read"));
        places.append({ QPointF(*x, *y), item.text, keptLabel(*drop, *x, *y) });
    }
    return labellingQuestion(node, places, *picture, sizer);
}

std::optional<double> coordinate(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 100000)
        return std::nullopt;
    return value;
}

std::optional<QPointF> point(const QString &text)
{
    const QStringList pair = text.split(u',');
    if (pair.size() != 2)
        return std::nullopt;
    const std::optional<double> x = coordinate(pair[0]);
    const std::optional<double> y = coordinate(pair[1]);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// A marker's place: the centre of its circle ("x,y;r"), rectangle
// ("x,y;width,height") or polygon ("x,y;x,y;x,y...").
std::optional<QPointF> shapeCentre(const QString &shape, const QString &coordinates)
{
    const QStringList parts = coordinates.split(u';', Qt::SkipEmptyParts);
    const QString kind = shape.trimmed().toLower();
    if (kind == u"circle" && parts.size() == 2) {
        if (!coordinate(parts[1]))
            return std::nullopt;
        return point(parts[0]);
    }
    if (kind == u"rectangle" && parts.size() == 2) {
        const std::optional<QPointF> corner = point(parts[0]);
        const std::optional<QPointF> size = point(parts[1]);
        if (!corner || !size)
            return std::nullopt;
        return *corner + *size / 2.0;
    }
    if (kind == u"polygon" && parts.size() >= 3) {
        QPointF sum;
        for (const QString &part : parts) {
            const std::optional<QPointF> corner = point(part);
            if (!corner)
                return std::nullopt;
            sum += *corner;
        }
        return sum / double(parts.size());
    }
    return std::nullopt;
}

Outcome readDragMarkers(const Node &node, const PictureSizer &sizer)
{
    QString why;
    const std::optional<Picture> picture = backgroundPicture(node, &why);
    if (!picture)
        return skip(why);
    const QMap<int, Drag> items = drags(node);
    QList<Place> places;
    QSet<int> placed;
    for (const Node *drop : drops(node)) {
        const std::optional<int> choice = wholeNumber(drop->childText(u"choice"));
        if (!choice || *choice == 0)
            continue;
        if (!items.contains(*choice))
            return skip(QCoreApplication::translate(
                "MoodleXml", "a place takes a marker the question does not have"));
        const std::optional<QPointF> centre
            = shapeCentre(drop->childText(u"shape"), drop->childText(u"coords"));
        if (!centre)
            return skip(
                QCoreApplication::translate("MoodleXml", "a marker's place cannot be read"));
        places.append({ *centre, items[*choice].text, std::nullopt });
        placed.insert(*choice);
    }
    Outcome outcome = labellingQuestion(node, places, *picture, sizer);
    QStringList unplaced;
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (!placed.contains(it.key()))
            unplaced << quoted(it.value().text);
    }
    if (outcome.question && !unplaced.isEmpty())
        outcome.changes << QCoreApplication::translate("MoodleXml",
                                                       "markers with no place are left out: %1")
                               .arg(unplaced.join(QStringLiteral(", ")));
    return outcome;
}

Outcome readQuestion(const Node &node, const PictureSizer &sizer)
{
    const QString type = node.attribute(u"type");
    if (type == u"shortanswer")
        return readShortAnswer(node);
    if (type == u"multichoice")
        return readMultichoice(node);
    if (type == u"truefalse")
        return readTrueFalse(node);
    if (type == u"ddimageortext")
        return readDragOntoImage(node, sizer);
    if (type == u"ddmarker")
        return readDragMarkers(node, sizer);
    if (type == u"description")
        return skip(
            QCoreApplication::translate("MoodleXml", "a description, with nothing to answer"));
    if (type == u"essay")
        return skip(QCoreApplication::translate("MoodleXml",
                                                "an essay question, which a person must mark"));
    if (type == u"numerical" || type.startsWith(u"calculated"))
        return skip(QCoreApplication::translate("MoodleXml", "a numerical question"));
    if (type == u"matching" || type == u"randomsamatch")
        return skip(QCoreApplication::translate("MoodleXml", "a matching question"));
    if (type == u"cloze")
        return skip(
            QCoreApplication::translate("MoodleXml", "an embedded answers (cloze) question"));
    return skip(
        QCoreApplication::translate("MoodleXml", "a question of type %1, which a test cannot hold")
            .arg(quoted(type)));
}

QString questionLabel(int number, const Node &node)
{
    const QString name = HtmlText::toLine(node.textOf(u"name"));
    QString label = QCoreApplication::translate("MoodleXml", "question %1").arg(number);
    if (!name.isEmpty())
        label += u' ' + quoted(name);
    return label;
}

// Where the first byte that is no part of UTF-8 stands, line and column
// counted from 1 as editors count them; nothing when all of them are.
std::optional<std::pair<int, int>> firstNonUtf8(QByteArrayView bytes)
{
    int line = 1;
    int column = 1;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const auto byte = [&](qsizetype at) {
            return at < n ? quint8(bytes[at]) : 0u;
        };
        const unsigned lead = byte(i);
        qsizetype length = 1;
        unsigned low = 0x80, high = 0xBF; // the range of the second byte
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80; // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
        } else {
            return std::pair(line, column);
        }
        for (qsizetype k = 1; k < length; ++k) {
            const unsigned next = byte(i + k);
            const bool fits = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
            if (!fits)
                return std::pair(line, column);
        }
        if (lead == '\n') {
            ++line;
            column = 1;
        } else {
            // A character beyond 16 bits is two columns, as Qt counts them.
            column += length == 4 ? 2 : 1;
        }
        i += length;
    }
    return std::nullopt;
}

// Whether the reader stopped at bytes that are not UTF-8. Qt gives them the
// error code of any fault of form, and its sentence is no key to go by: the
// file is read again with each bad sequence made U+FFFD, and stops where it
// did only when something else was wrong there.
bool stoppedAtBadBytes(const QXmlStreamReader &xml, const QByteArray &bytes)
{
    if (xml.error() != QXmlStreamReader::NotWellFormedError)
        return false;
    const QByteArray mended = QString::fromUtf8(bytes).toUtf8();
    if (mended == bytes)
        return false;
    QBuffer device;
    device.setData(mended);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader again(&device);
    while (!again.atEnd())
        again.readNext();
    return again.error() != xml.error() || again.lineNumber() != xml.lineNumber()
        || again.columnNumber() != xml.columnNumber();
}

QString brokenAt(const QXmlStreamReader &xml, const QByteArray &bytes)
{
    // Qt decodes the file ahead of its parsing, a block at a time, and
    // reports bytes that are not UTF-8 where that block began: the line
    // given must be the bad byte's own.
    const auto marked = QStringConverter::encodingForData(bytes);
    const bool utf8 = (!marked || *marked == QStringConverter::Utf8)
        && (xml.documentEncoding().isEmpty()
            || xml.documentEncoding().compare(u"utf-8", Qt::CaseInsensitive) == 0);
    if (utf8 && stoppedAtBadBytes(xml, bytes)) {
        const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF")
            ? QByteArrayView(bytes).sliced(3)
            : QByteArrayView(bytes);
        if (const auto at = firstNonUtf8(body))
            return QCoreApplication::translate(
                       "MoodleXml",
                       "The file is not well-formed XML: line %1, column %2: the "
                       "bytes there are not UTF-8.")
                .arg(at->first)
                .arg(at->second);
    }
    // Qt counts columns from 0; editors count them from 1.
    QString why = xml.errorString();
    if (!why.endsWith(u'.'))
        why += u'.';
    return QCoreApplication::translate("MoodleXml",
                                       "The file is not well-formed XML: line %1, column %2: %3")
        .arg(xml.lineNumber())
        .arg(xml.columnNumber() + 1)
        .arg(why);
}

// Where the file refers to entities whose text stands in another file
// (declared with SYSTEM or PUBLIC), as offsets into the text the reader
// reads. The reader never reads such files: a reference to one reads as
// nothing, which a question's notes must say.
QList<qint64> outsideEntityReferences(const QByteArray &bytes, const QXmlStreamReader &xml)
{
    QStringList names;
    for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            names << u'&' + entity.name().toString() + u';';
    }
    if (names.isEmpty())
        return {};
    // The text as the reader decodes it, so that its offsets are the reader's.
    QStringDecoder decoder;
    if (const auto marked = QStringConverter::encodingForData(bytes))
        decoder = QStringDecoder(*marked);
    else if (!xml.documentEncoding().isEmpty())
        decoder = QStringDecoder(xml.documentEncoding().toLatin1().constData());
    else
        decoder = QStringDecoder(QStringConverter::Utf8);
    if (!decoder.isValid())
        return {};
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    QList<qint64> found;
    for (const QString &name : std::as_const(names)) {
        for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1))
            found << at;
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Qt's reader compares each attribute of an element with every one before
// it, so that an element with a hundred thousand of them takes minutes.
// Moodle writes a few on an element; a file with an element of more than
// this many is refused before Qt reads it.
constexpr int MaxAttributes = 100;
// Moodle writes no document type, but a file may declare entities in one,
// which Qt's reader puts in place of each reference to them: markup in an
// entity would pass the count of attributes above unseen, and a long text
// referred to many times would make a short file a vast one. A file whose
// references could come to more than this many characters is refused.
constexpr qint64 MaxEntityText = 8000000;

// What one pass over the file's markup finds: where the first start tag
// with more than MaxAttributes attributes begins (the = of each start tag
// outside its quoted values counted; comments, CDATA sections and processing
// instructions passed over), and what the document type's entities and the
// references to them could come to.
struct Markup
{
    std::optional<qsizetype> crowded;
    bool entityMarkup = false;
    qint64 entityText = 0;
};

template<typename Char> Markup scanMarkup(const Char *text, qsizetype n)
{
    const auto startsWith = [&](qsizetype at, std::string_view what) {
        if (n - at < qsizetype(what.size()))
            return false;
        for (size_t k = 0; k < what.size(); ++k) {
            if (text[at + qsizetype(k)] != Char(what[k]))
                return false;
        }
        return true;
    };
    // Where what follows `what` begins, from `at`; the end when it is not there.
    const auto after = [&](qsizetype at, std::string_view what) {
        for (; at < n; ++at) {
            if (text[at] == Char(what[0]) && startsWith(at, what))
                return at + qsizetype(what.size());
        }
        return n;
    };
    // A reference to a declared entity, not to a character or one of XML's own.
    const auto isReference = [&](qsizetype at) {
        return text[at] == Char('&') && !startsWith(at, "&#") && !startsWith(at, "&amp;")
            && !startsWith(at, "&lt;") && !startsWith(at, "&gt;") && !startsWith(at, "&quot;")
            && !startsWith(at, "&apos;");
    };
    Markup found;
    qint64 references = 0;
    qsizetype longestEntity = 0;
    bool nestedEntities = false;
    for (qsizetype at = 0; at < n;) {
        if (text[at] != Char('<')) {
            references += isReference(at);
            ++at;
            continue;
        }
        const qsizetype tag = at;
        if (startsWith(at, "<!--")) {
            at = after(at + 4, "-->");
        } else if (startsWith(at, "<![CDATA[")) {
            at = after(at + 9, "]]>");
        } else if (startsWith(at, "<?")) {
            at = after(at + 2, "?>");
        } else if (startsWith(at, "<!")) {
            // The document type, whose declarations between [ and ] may
            // hold comments, instructions and quoted values.
            bool declarations = false;
            bool entity = false;
            Char quote = 0;
            qsizetype valueStart = 0;
            for (at += 2; at < n; ++at) {
                const Char c = text[at];
                if (quote) {
                    if (c != quote)
                        continue;
                    quote = 0;
                    if (entity) {
                        longestEntity = std::max(longestEntity, at - valueStart);
                        for (qsizetype k = valueStart; k < at; ++k) {
                            found.entityMarkup = found.entityMarkup || text[k] == Char('<');
                            nestedEntities = nestedEntities || isReference(k);
                        }
                    }
                } else if (c == Char('"') || c == Char('\'')) {
                    quote = c;
                    valueStart = at + 1;
                } else if (c == Char('[')) {
                    declarations = true;
                } else if (c == Char(']')) {
                    declarations = false;
                } else if (c == Char('>')) {
                    entity = false;
                    if (!declarations) {
                        ++at;
                        break;
                    }
                } else if (declarations && startsWith(at, "<!ENTITY")) {
                    entity = true;
                } else if (declarations && startsWith(at, "<!--")) {
                    at = after(at + 4, "-->") - 1;
                } else if (declarations && startsWith(at, "<?")) {
                    at = after(at + 2, "?>") - 1;
                }
            }
        } else {
            int attributes = 0;
            Char quote = 0;
            for (++at; at < n; ++at) {
                const Char c = text[at];
                if (quote) {
                    if (c == quote)
                        quote = 0;
                    else
                        references += isReference(at);
                } else if (c == Char('"') || c == Char('\'')) {
                    quote = c;
                } else if (c == Char('=')) {
                    if (++attributes > MaxAttributes && !found.crowded)
                        found.crowded = tag;
                } else if (c == Char('>')) {
                    ++at;
                    break;
                }
            }
        }
    }
    // An entity that refers to others may come to as much as Qt lets one
    // entity expand to.
    const qint64 eachReference = nestedEntities ? 4096 : longestEntity;
    found.entityText = references * eachReference;
    return found;
}

// Why the file is refused before Qt's reader reads it, or nothing.
QString refusal(const QByteArray &bytes)
{
    // UTF-16 and UTF-32 files are scanned as text, all others as the bytes
    // they are: their markup is ASCII.
    const auto encoding = QStringConverter::encodingForData(bytes, u'<');
    Markup markup;
    qsizetype line = 1;
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        const QString text = decoder.decode(bytes);
        markup = scanMarkup(text.utf16(), text.size());
        if (markup.crowded)
            line += QStringView(text).first(*markup.crowded).count(u'\n');
    } else {
        markup = scanMarkup(bytes.constData(), bytes.size());
        if (markup.crowded)
            line += QByteArrayView(bytes).first(*markup.crowded).count('\n');
    }
    if (markup.entityMarkup)
        return QCoreApplication::translate("MoodleXml",
                                           "The file is not read: its document type declares an "
                                           "entity that holds markup, which no question file "
                                           "has.");
    if (markup.entityText > MaxEntityText)
        return QCoreApplication::translate("MoodleXml",
                                           "The file is not read: its references to the entities "
                                           "it declares could come to more than %1 million "
                                           "characters, which no question file has.")
            .arg(MaxEntityText / 1000000);
    if (markup.crowded)
        return QCoreApplication::translate("MoodleXml",
                                           "The file is not read: the element on line %1 has "
                                           "more than %2 attributes, which no question file has.")
            .arg(line)
            .arg(MaxAttributes);
    return QString();
}

} // namespace

ImportResult read(const QByteArray &bytes, const PictureSizer &sizer)
{
    ImportResult result;
    result.error = refusal(bytes);
    if (!result.error.isEmpty())
        return result;
    // Read through a device, which hands the reader the file a piece at a
    // time: given the whole file at once, it takes half as long again.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&device);
    QList<qint64> outsideReferences;
    while (!xml.atEnd() && !xml.isStartElement()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            outsideReferences = outsideEntityReferences(bytes, xml);
    }
    if (xml.hasError()) {
        result.error = brokenAt(xml, bytes);
        return result;
    }
    if (!xml.isStartElement()) {
        result.error = QCoreApplication::translate("MoodleXml", "The file holds no XML element.");
        return result;
    }
    if (xml.name() != u"quiz") {
        result.error
            = QCoreApplication::translate("MoodleXml",
                                          "The file is no Moodle XML question file: its outer "
                                          "element is <%1>, not <quiz>.")
                  .arg(xml.name());
        return result;
    }

    int number = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break; // </quiz>
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() != u"question") {
            xml.skipCurrentElement();
            continue;
        }
        const qint64 start = xml.characterOffset();
        Node node;
        readElement(xml, node, 1);
        if (xml.hasError())
            break;
        // A category only sorts the questions after it on the platform: it
        // is no question, and is passed over without a word.
        if (node.attribute(u"type") == u"category")
            continue;
        const QString label = questionLabel(++number, node);
        Outcome outcome = readQuestion(node, sizer);
        const auto reference
            = std::lower_bound(outsideReferences.cbegin(), outsideReferences.cend(), start);
        if (outcome.question && reference != outsideReferences.cend()
            && *reference < xml.characterOffset())
            outcome.changes << QCoreApplication::translate(
                "MoodleXml",
                "its text had content that was left out: a reference to an "
                "outside entity, which Quizmo does not read");
        if (!outcome.question) {
            result.skipped.append({ label, outcome.skipped });
            continue;
        }
        result.questions.append(*outcome.question);
        result.pictures.append(outcome.picture);
        for (const QString &change : outcome.changes)
            result.changed.append({ label, change });
    }
    // Whatever follows </quiz> must still be well-formed.
    while (!xml.atEnd() && !xml.hasError())
        xml.readNext();
    if (xml.hasError()) {
        result = ImportResult();
        result.error = brokenAt(xml, bytes);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace MoodleXml
