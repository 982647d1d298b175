/*
 * Streams exchange questions into one Moodle quiz document held in memory. write() opens the
 * document and lets forEachQuestion hand questions to a callback, which checks each, notes what
 * changes on the way and passes it to the function for its kind. These functions share one Writer,
 * whose elements go straight into the result's bytes and cannot be taken back. So a question that
 * has to be left out is refused before its first element is started.
 */
#include "formats/moodlexml.h"
#include "formats/moodlexml_p.h"

#include "core/teststate.h"
#include "core/textnum.h"
#include "formats/exchangequestions.h"
#include "formats/htmltext.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

using namespace Exchange;

namespace MoodleXml {

namespace {

// Moodle shrinks a drag-and-drop question's picture to this size at most.
constexpr int MoodleMaxPictureWidth = 600;
constexpr int MoodleMaxPictureHeight = 400;

bool isXmlCharacter(char32_t c)
{
    // Tab, line feed and carriage return are the only control characters below 0x20 let through:
    // 0x9 passes, 0xB does not. The gaps after 0xD7FF and 0xFFFD leave out the surrogates and
    // 0xFFFE and 0xFFFF.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Puts the character rules of characters() in front of Qt's stream writer. Text from a question
// belongs in textElement() or textBlock(); what goes through xml() directly skips the replacement
// and the `replaced` flag.
class Writer
{
public:
    // The stream appends to `bytes` as elements are written, so the array must outlive this
    // object.
    explicit Writer(QByteArray *bytes) : m_xml(bytes)
    {
        // Each element on a line of its own, not indented: Qt's reader
        // takes twice as long over a file indented by tabs or blanks.
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(0);
    }

    QXmlStreamWriter &xml() { return m_xml; }

    // Characters as written: a carriage return as a reference (a reader
    // would take a bare one for a line feed), and a character XML cannot
    // hold at all as the replacement character, remembered in `replaced`.
    void characters(const QString &text)
    {
        // Gathers plain characters until a carriage return forces them out.
        QString run;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A whole surrogate pair is copied as it is, and the extra step of `i` keeps its
            // second half from being looked at alone. A half without its partner, also at the end
            // of the text, falls to the replacement branch below.
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                run += c;
                run += text[++i];
            } else if (c == u'\r') {
                // The run goes out before the reference, or the order would change: "a", CR, "b"
                // becomes a&#13;b.
                m_xml.writeCharacters(run);
                run.clear();
                m_xml.writeEntityReference(QStringLiteral("#13"));
            } else if (c.isSurrogate() || !isXmlCharacter(c.unicode())) {
                run += QChar::ReplacementCharacter;
                replaced = true;
            } else {
                run += c;
            }
        }
        m_xml.writeCharacters(run);
    }

    // <element><text>...</text></element>, with a format when given.
    void textBlock(const QString &element, const QString &text, const QString &format = QString())
    {
        m_xml.writeStartElement(element);
        // An attribute can only be added while the start tag is open, so this comes before the
        // text element.
        if (!format.isEmpty())
            m_xml.writeAttribute(QStringLiteral("format"), format);
        textElement(QStringLiteral("text"), text);
        m_xml.writeEndElement();
    }

    void textElement(const QString &element, const QString &text)
    {
        m_xml.writeStartElement(element);
        characters(text);
        m_xml.writeEndElement();
    }

    // Set by characters() and never cleared there: write() resets it before each question and
    // reads it after, which ties the note to the right question.
    bool replaced = false;

private:
    QXmlStreamWriter m_xml;
};

const QString PlainText = QStringLiteral("plain_text");

// Leaves the question element open, so that the caller can add what its kind needs; the caller
// must close it with a last writeEndElement().
void writeHead(Writer &out, const QString &type, const QString &name, const QString &text,
               int marks)
{
    out.xml().writeStartElement(QStringLiteral("question"));
    out.xml().writeAttribute(QStringLiteral("type"), type);
    out.textBlock(QStringLiteral("name"), name);
    out.textBlock(QStringLiteral("questiontext"), text, PlainText);
    out.xml().writeTextElement(QStringLiteral("defaultgrade"), QString::number(marks));
}

void writeDirect(Writer &out, const Question &question, const QString &name)
{
    writeHead(out, QStringLiteral("shortanswer"), name, question.text, 1);
    // With 0, Moodle compares the answer without regard to upper and lower case.
    out.xml().writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
    out.xml().writeStartElement(QStringLiteral("answer"));
    out.xml().writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
    out.xml().writeAttribute(QStringLiteral("format"), PlainText);
    // Moodle matches short answers as patterns in which * stands for any characters, so the answer
    // goes through shortAnswerPattern rather than in as it is.
    out.textElement(QStringLiteral("text"), shortAnswerPattern(question.answer));
    out.xml().writeEndElement();
    // Closes the question element that writeHead opened.
    out.xml().writeEndElement();
}

// Expects rightChoice to be a valid index, which write() checks first; otherwise no answer would
// get the full fraction.
void writeChoice(Writer &out, const Question &question, const QString &name)
{
    writeHead(out, QStringLiteral("multichoice"), name, question.text, 1);
    out.xml().writeTextElement(QStringLiteral("single"), QStringLiteral("true"));
    // The choices stay in the test's order, and the next element keeps Moodle from putting letters
    // or numbers before them.
    out.xml().writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("0"));
    out.xml().writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("none"));
    if (!question.countText.isEmpty())
        out.textElement(CountElement, question.countText);
    for (qsizetype i = 0; i < question.choices.size(); ++i) {
        out.xml().writeStartElement(QStringLiteral("answer"));
        // With four choices and rightChoice 2, the fractions are 0, 0, 100, 0.
        out.xml().writeAttribute(QStringLiteral("fraction"),
                                 i == question.rightChoice ? QStringLiteral("100")
                                                           : QStringLiteral("0"));
        out.xml().writeAttribute(QStringLiteral("format"), PlainText);
        out.textElement(QStringLiteral("text"), question.choices[i]);
        out.xml().writeEndElement();
    }
    out.xml().writeEndElement();
}

// `labels` holds indexes into question.labels, counted from 0, of the labels to write; the caller
// has left out those without text.
void writeLabelling(Writer &out, const Question &question, const QString &name,
                    const QByteArray &picture, const QList<int> &labels)
{
    // The question text stays empty, and the grade is one mark for each label written.
    writeHead(out, QStringLiteral("ddimageortext"), name, QString(), int(labels.size()));
    // No <shuffleanswers/>: the labels are offered in the test's order.
    out.xml().writeStartElement(QStringLiteral("file"));
    out.xml().writeAttribute(QStringLiteral("name"),
                             pictureFileName(question.picturePath, picture));
    out.xml().writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
    out.xml().writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing and the text needs no pass
    // through characters().
    out.xml().writeCharacters(QString::fromLatin1(picture.toBase64()));
    out.xml().writeEndElement();

    // Drags are numbered by their place in `labels`, not in the question: indexes 0 and 2 become
    // drags 1 and 2.
    for (qsizetype n = 0; n < labels.size(); ++n) {
        const LabelRecord::Label &label = question.labels[labels[n]];
        out.xml().writeStartElement(QStringLiteral("drag"));
        out.xml().writeTextElement(QStringLiteral("no"), QString::number(n + 1));
        out.textElement(QStringLiteral("text"), HtmlText::fromLine(label.text));
        out.xml().writeTextElement(QStringLiteral("draggroup"), QStringLiteral("1"));
        out.xml().writeEndElement();
    }
    // Goes over the same list in the same order, so drop n names drag n as its right choice.
    for (qsizetype n = 0; n < labels.size(); ++n) {
        const LabelRecord::Label &label = question.labels[labels[n]];
        out.xml().writeStartElement(QStringLiteral("drop"));
        out.xml().writeTextElement(QStringLiteral("text"), QString());
        out.xml().writeTextElement(QStringLiteral("no"), QString::number(n + 1));
        out.xml().writeTextElement(QStringLiteral("choice"), QString::number(n + 1));
        out.xml().writeTextElement(QStringLiteral("xleft"),
                                   QString::number(zoneCoordinate(label.X2)));
        out.xml().writeTextElement(QStringLiteral("ytop"),
                                   QString::number(zoneCoordinate(label.Y2)));
        // This element ends by itself, yet takes the attributes written right after it. The
        // writeEndElement() below them therefore closes the drop. The attributes keep the label's
        // own numbers beside the zone coordinates above.
        out.xml().writeEmptyElement(LabelElement);
        out.xml().writeAttribute(QStringLiteral("top"), TextNum::singleText(label.top));
        out.xml().writeAttribute(QStringLiteral("left"), TextNum::singleText(label.left));
        out.xml().writeAttribute(QStringLiteral("x1"), TextNum::singleText(label.X1));
        out.xml().writeAttribute(QStringLiteral("y1"), TextNum::singleText(label.Y1));
        out.xml().writeAttribute(QStringLiteral("x2"), TextNum::singleText(label.X2));
        out.xml().writeAttribute(QStringLiteral("y2"), TextNum::singleText(label.Y2));
        out.xml().writeEndElement();
    }
    out.xml().writeEndElement();
}

} // namespace

// Both functions may be empty: without `pictures` no labelling question can be written, without
// `sizer` only the note on large pictures is lost.
ExportResult write(const QList<Question> &questions, const PictureLoader &pictures,
                   const PictureSizer &sizer)
{
    ExportResult result;
    Writer out(&result.bytes);
    out.xml().writeStartDocument();
    out.xml().writeStartElement(QStringLiteral("quiz"));
    // An early return from this callback leaves the question out of the document and out of
    // `written`, and drops the notes gathered for it.
    forEachQuestion(questions, &result.skipped, [&](const Question &question, const QString &name) {
        QStringList changes;
        out.replaced = false;
        switch (question.kind) {
        case QuestionKind::Direct:
            writeDirect(out, question, name);
            break;
        case QuestionKind::Choice:
            // Also catches a question without choices, as no index is below a size of 0.
            if (question.rightChoice < 0 || question.rightChoice >= question.choices.size()) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("MoodleXml",
                                                  "no choice is marked right, and "
                                                  "Moodle needs one worth full "
                                                  "marks") });
                return;
            }
            if (question.choices.size() == 1)
                changes << QCoreApplication::translate(
                    "MoodleXml",
                    "a multiple-choice question with one choice; Moodle "
                    "asks for at least two when it is edited there");
            writeChoice(out, question, name);
            break;
        case QuestionKind::Labelling: {
            if (question.picturePath.isEmpty()) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("MoodleXml",
                                                  "a labelling question without a "
                                                  "picture, which Moodle's labelling "
                                                  "questions are built on") });
                return;
            }
            const std::optional<QByteArray> picture
                = pictures ? pictures(question.picturePath) : std::nullopt;
            // An empty file counts as unreadable, just like a failed load.
            if (!picture || picture->isEmpty()) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("MoodleXml", "its picture %1 cannot be read")
                          .arg(quoted(question.picturePath)) });
                return;
            }
            // The importer takes only these, and writes each under its
            // own ending.
            if (pictureSuffix(*picture).isEmpty()) {
                result.skipped.append({ name,
                                        QStringLiteral("its picture %1 is no BMP, PNG, JPEG or "
                                                       "GIF picture")
                                            .arg(quoted(question.picturePath)) });
                return;
            }
            // For the labels "A", "" and "C" this ends as 0 and 2, while the note names label 2,
            // counted from 1 as in the question.
            QList<int> kept;
            for (qsizetype i = 0; i < question.labels.size(); ++i) {
                if (question.labels[i].text.isEmpty())
                    changes << QCoreApplication::translate(
                                   "MoodleXml",
                                   "label %1 has no text, which Moodle cannot offer "
                                   "to drag; left out")
                                   .arg(i + 1);
                else
                    kept << int(i);
            }
            if (kept.isEmpty()) {
                result.skipped.append(
                    { name,
                      QCoreApplication::translate("MoodleXml",
                                                  "a labelling question without labels to drag") });
                return;
            }
            // A default QSize is -1 by -1, so an unknown size never exceeds the limits. One side
            // is enough for the note: 800 × 300 gets it, 600 × 400 does not.
            const QSize size = sizer ? sizer(*picture) : QSize();
            if (size.width() > MoodleMaxPictureWidth || size.height() > MoodleMaxPictureHeight)
                changes << QCoreApplication::translate(
                               "MoodleXml",
                               "its picture is %1 × %2 pixels; Moodle shrinks pictures "
                               "larger than %3 × %4, and the labels' places then no "
                               "longer match it")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(MoodleMaxPictureWidth)
                               .arg(MoodleMaxPictureHeight);
            writeLabelling(out, question, name, *picture, kept);
            break;
        }
        case QuestionKind::Unreadable:
            return;
        }
        // Tested after the switch, because the flag is only set while the question's text is being
        // written.
        if (out.replaced)
            changes << QCoreApplication::translate(
                "MoodleXml", "characters that XML cannot hold are written as �");
        ++result.written;
        // Each note becomes an entry of its own, so one question can appear several times here but
        // counts once in `written`.
        for (const QString &change : changes)
            result.changed.append({ name, change });
    });
    out.xml().writeEndElement();
    out.xml().writeEndDocument();
    return result;
}

} // namespace MoodleXml
