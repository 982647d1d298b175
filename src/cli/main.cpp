// quizmo-convert IN OUT: converts a test or a question bank between Quizmo's
// .tst files, Moodle XML and GIFT, the formats told by the files' endings,
// and prints it to PDF as a test sheet or (--answers) its answer key.
//
// Exit codes: 0 when OUT was written (each question left out or changed is
// named on standard error); 1 when it was tried and failed: IN cannot be
// read, nothing in it can be converted or OUT cannot be written; 2 when it
// cannot be done as asked: the command line is wrong, an ending names no
// format, or IN and OUT are one file. Either way a one-line message says why
// and nothing is written.
//
// A new output format is one more entry in outputFormats(): its endings, its
// name and a function that makes the file's bytes from the questions.

#include "core/questionlist.h"
#include "core/safefile.h"
#include "formats/exchange.h"
#include "formats/exchangepictures.h"
#include "formats/gift.h"
#include "formats/moodlexml.h"
#include "formats/questionfile.h"
#include "formats/tstformat.h"
#include "print/picturesize.h"
#include "print/testsheet.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QTextStream>

#include <cstdio>
#include <limits>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Exchange;

namespace {

enum ExitCode { Written = 0, Failed = 1, Usage = 2 };

// What IN holds, ready for any output.
struct Input
{
    QList<Question> questions;
    // The bytes of each labelling question's picture, by its path.
    PictureLoader pictures;
    // The pictures that came inside IN, beside `questions` (empty for a .tst).
    QList<Picture> embedded;
    QList<Note> skipped;
    QList<Note> changed;
    // Whether IN is a test file, whose entries (its empty first item
    // included) are kept as they are.
    bool isTest = false;
    // IN's name less its ending: the title a printed test goes by.
    QString title;
    // For a .tst, the folder its pictures are read from when it is printed
    // (so that the printout can say why one cannot be shown).
    QString pictureFolder;
};

// What an output format made of the questions.
struct Output
{
    QByteArray bytes;
    int written = 0;
    QList<Note> skipped;
    QList<Note> changed;
    QString error; // why nothing can be written
};

// Where OUT goes, and the picture files written beside it on the way (taken
// away again when OUT cannot be written).
struct Target
{
    QString path;
    QStringList *createdFiles;
    bool answers = false; // --answers: a PDF is the answer key
};

struct OutputFormat
{
    QStringList suffixes;
    QString name;
    Output (*write)(const Input &, const Target &);
    // Why OUT's bytes are too many for its reader to read back, when they
    // are: such a file is not written. Empty for a PDF, which is not read.
    QString (*tooLarge)(qint64 bytes) = nullptr;
};

QString testTooLarge(qint64 bytes)
{
    if (bytes <= TstFormat::MaxFileBytes)
        return QString();
    return QStringLiteral("The test would take %1 bytes as a file, and Quizmo opens tests of %2 "
                          "bytes at the most.")
        .arg(bytes)
        .arg(TstFormat::MaxFileBytes);
}

QString questionsTooLarge(qint64 bytes)
{
    return bytes <= MaxQuestionsFileBytes ? QString() : tooLargeToRead(bytes);
}

Output fromExport(const ExportResult &result)
{
    return { result.bytes, result.written, result.skipped, result.changed, QString() };
}

Output writeMoodleXml(const Input &in, const Target &)
{
    return fromExport(MoodleXml::write(in.questions, in.pictures, PictureSize::of));
}

Output writeGift(const Input &in, const Target &)
{
    return fromExport(Gift::write(in.questions));
}

// A test file: the questions' records, after the empty first item that
// every test made by the program has (a test read from IN has its own),
// Score 0 and Possible the sum of their marks. Pictures that came inside IN
// are written beside OUT.
Output writeTst(const Input &in, const Target &target)
{
    Output out;
    ImportResult placed;
    placed.questions = in.questions;
    placed.pictures = in.embedded;
    if (!savePictures(placed, QFileInfo(target.path).absolutePath(), target.createdFiles,
                      &out.error))
        return out;
    QStringList items;
    if (!in.isTest)
        items << QString();
    items += QuestionList::toSlots(placed.questions);
    int marks = 0;
    QList<Note> keptAsTheyAre; // a test's unreadable entries stay in it
    forEachQuestion(placed.questions, &keptAsTheyAre,
                    [&](const Question &question, const QString &) {
                        ++out.written;
                        marks += question.marks();
                    });
    if (items.size() > TstFormat::MaxItems) {
        out.error = QStringLiteral("The questions take %1 items; a test holds %2.")
                        .arg(items.size())
                        .arg(TstFormat::MaxItems);
        return out;
    }
    if (marks > std::numeric_limits<qint16>::max()) {
        out.error = QStringLiteral("The questions give %1 marks; a test holds %2.")
                        .arg(marks)
                        .arg(std::numeric_limits<qint16>::max());
        return out;
    }
    out.bytes = TstFormat::write({ items, 0, qint16(marks) });
    return out;
}

// The test on paper: the test sheet, or with --answers the answer key, laid
// out as Tools > Print... lays it out. A labelling question whose picture
// cannot be read is printed with a frame in its place, and named.
Output printPdf(const Input &in, const Target &target)
{
    Output out;
    Printing::Document document(in.title, in.questions, in.pictureFolder);
    if (in.pictureFolder.isEmpty())
        document.pictureBytes = in.pictures;
    QBuffer buffer(&out.bytes);
    buffer.open(QIODevice::WriteOnly);
    Printing::Report report;
    if (!Printing::writePdf(&buffer, document,
                            target.answers ? Printing::Sheet::AnswerKey : Printing::Sheet::Test,
                            &report, &out.error))
        return out;
    forEachQuestion(in.questions, &out.skipped, [&](const Question &question, const QString &name) {
        ++out.written;
        if (question.kind == QuestionKind::Labelling
            && report.missingPictures.contains(question.picturePath)) {
            const QString problem = report.pictureProblems.value(question.picturePath);
            out.changed.append({ name,
                                 problem.isEmpty() || problem == u"not found"
                                     ? QStringLiteral("printed without its picture \"%1\", "
                                                      "which cannot be read")
                                           .arg(question.picturePath)
                                     : QStringLiteral("printed without its picture \"%1\": %2")
                                           .arg(question.picturePath, problem) });
        }
    });
    return out;
}

const QList<OutputFormat> &outputFormats()
{
    static const QList<OutputFormat> formats {
        { { "tst" }, "a Quizmo test", writeTst, testTooLarge },
        { { "xml" }, "Moodle XML", writeMoodleXml, questionsTooLarge },
        { { "gift", "txt" }, "GIFT", writeGift, questionsTooLarge },
        { { "pdf" }, "PDF", printPdf, nullptr },
    };
    return formats;
}

const OutputFormat *outputFormatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const OutputFormat &format : outputFormats()) {
        if (format.suffixes.contains(suffix))
            return &format;
    }
    return nullptr;
}

// Gives each picture that came inside IN a name of its own, so that two
// pictures of one name are not taken for each other.
void nameEmbeddedPictures(Input &in)
{
    QHash<QString, QByteArray> byName;
    for (qsizetype i = 0; i < in.questions.size(); ++i) {
        Question &question = in.questions[i];
        const Picture &picture = in.embedded[i];
        if (question.kind != QuestionKind::Labelling || picture.bytes.isEmpty())
            continue;
        QString name = question.picturePath;
        const QFileInfo info(name);
        for (int n = 2; byName.contains(name) && byName[name] != picture.bytes; ++n) {
            name = info.suffix().isEmpty()
                ? QStringLiteral("%1-%2").arg(question.picturePath).arg(n)
                : QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix());
        }
        byName.insert(name, picture.bytes);
        question.picturePath = name;
        in.embedded[i].fileName = name;
    }
    in.pictures = [byName](const QString &path) -> std::optional<QByteArray> {
        if (!byName.contains(path))
            return std::nullopt;
        return byName[path];
    };
}

std::optional<Input> readInput(const QString &path, Format format, QString *error)
{
    Input in;
    if (format == Format::Tst) {
        const TstFormat::ReadResult read = TstFormat::readFile(path);
        if (!read.ok) {
            *error = read.error;
            return std::nullopt;
        }
        in.isTest = true;
        in.title = TstFormat::titleOf(QFileInfo(path).fileName());
        in.questions = QuestionList::fromSlots(read.content.items);
        in.embedded.resize(in.questions.size());
        // A test names its pictures as the program, started in the test's
        // folder, finds them.
        in.pictureFolder = QFileInfo(path).absolutePath();
        in.pictures = filesIn(in.pictureFolder);
        return in;
    }
    const ImportResult read = readQuestionsFile(path, PictureSize::of);
    if (!read.ok) {
        *error = read.error;
        return std::nullopt;
    }
    in.title = QFileInfo(path).completeBaseName();
    in.questions = read.questions;
    in.embedded = read.pictures;
    in.skipped = read.skipped;
    in.changed = read.changed;
    nameEmbeddedPictures(in);
    return in;
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Whether the two names lead to one file: the same path once links are
// followed, or the same file under two names (a hard link).
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    if (!first.exists() || !second.exists())
        return false;
    if (first.canonicalFilePath() == second.canonicalFilePath())
        return true;
#ifdef Q_OS_UNIX
    struct stat one, two;
    if (::stat(QFile::encodeName(a).constData(), &one) == 0
        && ::stat(QFile::encodeName(b).constData(), &two) == 0)
        return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
#endif
    return false;
}

void printLine(FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void report(const QString &what, const QList<Note> &notes)
{
    for (const Note &note : notes)
        printLine(stderr, QStringLiteral("quizmo-convert: %1 %2").arg(what, noteLine(note)));
}

QString description()
{
    return QStringLiteral(
        "Converts a test or a question bank from IN to OUT, each in the format its\n"
        "ending names:\n"
        "  .tst          a Quizmo test\n"
        "  .xml          Moodle XML\n"
        "  .gift, .txt   GIFT (UTF-8)\n"
        "  .pdf          the test sheet to print, or with --answers the answer key\n"
        "                (written only)\n"
        "\n"
        "A question that OUT's format cannot hold is left out, and one that loses\n"
        "something on the way is changed; each is named on standard error with the\n"
        "reason. A .tst written here has Score 0 and Possible the sum of its\n"
        "questions' marks; pictures that came inside IN are written beside it.\n"
        "OUT is replaced whole or not at all.\n"
        "\n"
        "Exit status:\n"
        "  0  OUT was written\n"
        "  1  tried and failed: IN cannot be read, nothing in it can be converted,\n"
        "     or OUT cannot be written (or would be too large to read back)\n"
        "  2  cannot be done as asked: the command line is wrong, IN's or OUT's\n"
        "     ending names no format, or IN and OUT are the same file\n"
        "Unless OUT was written, a one-line message says why, and nothing is written.");
}

} // namespace

// Whether the command line asks for a PDF, which needs fonts and so a GUI
// application (on no display); the other formats need none.
bool printsToPdf(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]).toLower().endsWith(".pdf"))
            return true;
    }
    return false;
}

int main(int argc, char *argv[])
{
    // Standard error is for the questions left out or changed and for the
    // one line that says why nothing was written; Qt's own warnings (a
    // picture's decoder on a broken picture) would only muddle it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::unique_ptr<QCoreApplication> app;
    if (printsToPdf(argc, argv)) {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("quizmo-convert"));

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    const QCommandLineOption answers(
        QStringLiteral("answers"),
        QStringLiteral("With a .pdf OUT: the answer key in place of the test sheet."));
    parser.addOption(answers);
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("The file to read."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("The file to write."));
    if (!parser.parse(QCoreApplication::arguments())) {
        printLine(stderr,
                  QStringLiteral("quizmo-convert: %1 (see --help)").arg(parser.errorText()));
        return Usage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printLine(stdout, parser.helpText().trimmed());
        return Written;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        printLine(stderr, QStringLiteral("quizmo-convert: give IN and OUT (see --help)"));
        return Usage;
    }
    const QString inPath = files[0];
    const QString outPath = files[1];
    const OutputFormat *format = outputFormatOf(outPath);
    if (parser.isSet(answers) && format && format->write != printPdf) {
        printLine(stderr,
                  QStringLiteral("quizmo-convert: --answers goes with a .pdf OUT only "
                                 "(see --help)"));
        return Usage;
    }
    if (!format) {
        QStringList endings;
        for (const OutputFormat &f : outputFormats()) {
            for (const QString &suffix : f.suffixes)
                endings << u'.' + suffix;
        }
        printLine(stderr,
                  QStringLiteral("quizmo-convert: cannot write \"%1\": its ending is none "
                                 "of %2 (see --help)")
                      .arg(native(outPath), endings.join(QStringLiteral(", "))));
        return Usage;
    }

    const std::optional<Format> inFormat = formatOf(inPath);
    if (!inFormat) {
        printLine(stderr,
                  QStringLiteral("quizmo-convert: cannot read \"%1\": its ending is none of "
                                 ".tst, .xml, .gift and .txt (see --help)")
                      .arg(native(inPath)));
        return Usage;
    }
    // OUT would take IN's place, and what could not be converted would be
    // lost with it.
    if (sameFile(inPath, outPath)) {
        printLine(stderr,
                  QStringLiteral("quizmo-convert: \"%1\" and \"%2\" are the same file; OUT "
                                 "must be another (see --help)")
                      .arg(native(inPath), native(outPath)));
        return Usage;
    }

    QString error;
    const std::optional<Input> in = readInput(inPath, *inFormat, &error);
    if (!in) {
        printLine(
            stderr,
            QStringLiteral("quizmo-convert: cannot read \"%1\": %2").arg(native(inPath), error));
        return Failed;
    }

    QStringList created;
    const Output out = format->write(*in, Target { outPath, &created, parser.isSet(answers) });
    auto fail = [&](const QString &message) {
        for (const QString &file : std::as_const(created))
            QFile::remove(file);
        printLine(stderr, QStringLiteral("quizmo-convert: ") + message);
        return Failed;
    };
    if (!out.error.isEmpty())
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(native(outPath), out.error));
    if (out.written == 0) {
        const QList<Note> skipped = in->skipped + out.skipped;
        QString why = QStringLiteral("it holds no question");
        if (skipped.size() == 1)
            why = QStringLiteral("one question left out, %1").arg(noteLine(skipped[0]));
        else if (skipped.size() > 1)
            why = QStringLiteral("%1 questions left out, the first %2")
                      .arg(skipped.size())
                      .arg(noteLine(skipped[0]));
        return fail(QStringLiteral("nothing in \"%1\" can be written as %2 (%3)")
                        .arg(native(inPath), format->name, why));
    }
    if (format->tooLarge) {
        const QString why = format->tooLarge(out.bytes.size());
        if (!why.isEmpty())
            return fail(QStringLiteral("cannot write \"%1\": %2").arg(native(outPath), why));
    }
    if (!SafeFile::write(outPath, out.bytes, &error))
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(native(outPath), error));

    report(QStringLiteral("left out"), in->skipped + out.skipped);
    report(QStringLiteral("changed"), in->changed + out.changed);
    printLine(stdout,
              QStringLiteral("%1 question(s) written to \"%2\" as %3")
                  .arg(out.written)
                  .arg(native(outPath), format->name));
    return Written;
}
