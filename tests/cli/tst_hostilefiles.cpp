// Every reader of files that someone else may have put there, given what is
// no file to read: a FIFO (which would hold a reader in open() until some
// writer came), a link to one, a link to /dev/zero (which never ends), a
// folder, and a file larger than the reader's bound. Each is refused at
// once, with a sentence that says why.

#include "core/questionlist.h"
#include "formats/exchangepictures.h"
#include "formats/moodlexml.h"
#include "formats/questionfile.h"
#include "formats/tstformat.h"
#include "print/labellingblock.h"
#include "print/picturefile.h"
#include "print/testsheet.h"
#include "support/coretest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <sys/stat.h>

using namespace CoreTest;

namespace {

// Pairs ten named readers with five kinds of obstacle and checks the exact words each pairing
// produces. The reader's name in a data row decides which branch of refusedAtOnce() runs, which
// byte bound applies and which message is expected. make() puts the obstacle under a relative
// path, so init() must have set up that row's temporary current folder first. Readers called
// directly run inside within(), and the converter runs as a child process through convert(); both
// have a time limit, so a reader stuck in open() becomes a failure instead of a hang.
constexpr int ConverterSeconds = 10;

// Travels through the data table as an int and is cast back in refusedAtOnce(). A new kind needs a
// case in both refusal() and make(), and an entry in the list of kinds.
enum class Kind { Fifo, LinkToFifo, LinkToZero, Folder, Oversize };

// What the safe reader says of each kind.
QString refusal(Kind kind, qint64 bound)
{
    switch (kind) {
    case Kind::Fifo:
    case Kind::LinkToFifo:
    case Kind::LinkToZero:
        return QStringLiteral("It is not a regular file.");
    case Kind::Folder:
        return QStringLiteral("It is a folder, not a file.");
    case Kind::Oversize:
        return QStringLiteral("The file is larger than Quizmo reads (%1 bytes at the most).")
            .arg(bound);
    }
    // Reached only by a value outside the enum; with no default case, a compiler can warn about a
    // kind left out of the switch.
    return QString();
}

// Puts the kind of thing at `path` in the current folder.
bool make(Kind kind, const QString &path, qint64 bound)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        // The owner may read and write, so a refusal comes from what the path is and not from
        // missing permission.
        return ::mkfifo(name.constData(), 0600) == 0;
    case Kind::LinkToFifo:
        // The link's target is relative and is looked up from the link's own folder, so the FIFO
        // has to be made in that same folder.
        return ::mkfifo("the-fifo", 0600) == 0 && QFile::link(QStringLiteral("the-fifo"), path);
    case Kind::LinkToZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::Oversize: {
        // Sparse: its size is one byte past the bound, and it takes no disk.
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(bound + 1);
    }
    }
    return false;
}

// The outcome of one converter run: an exit code of 0 or more is the program's own, -2 means it
// crashed, and errLines stays empty when it was stopped for time.
struct Converted
{
    int exitCode = -1; // -1: still running after the time allowed, and stopped
    QStringList errLines;
};

Converted convert(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(QUIZMO_CONVERT), arguments);
    Converted run;
    // A program that could not be started also lands here, because waitForFinished() returns false
    // for it, so -1 covers that case too.
    if (!process.waitForFinished(ConverterSeconds * 1000)) {
        process.kill();
        // Waits until the killed child is really gone, so that the QProcess is not destroyed while
        // its program still runs.
        process.waitForFinished();
        return run;
    }
    // exitCode() means something only after a normal exit. The separate -2 keeps a crash from
    // passing for the 1 that a refusal must return.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    // Dropping empty parts removes the piece after the last newline, so one line of output gives a
    // list of exactly one string to compare.
    run.errLines
        = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Runs a reader in this process, but gives up on the whole test program when
// it is still reading after a few seconds: a reader that waits on a FIFO
// would otherwise hold the test until it is killed, and say nothing.
template<typename Read> auto within(Read read) -> decltype(read())
{
    // The async policy forces a thread of its own. A deferred call would not start until get(),
    // and wait_for() would then report "deferred", which the test below takes for a stuck reader.
    auto result = std::async(std::launch::async, read);
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL! %s: the reader is still reading after 5 seconds\n",
                     QTest::currentDataTag());
        // Returning or throwing would not get away from the stuck reader: the destructor of a
        // future from std::async waits for its thread. _Exit() ends the process without running
        // destructors.
        std::_Exit(1);
    }
    return result.get();
}

// A test of a direct question and a labelling question on `picture`.
QByteArray testNaming(const QString &picture)
{
    // The direct question becomes Q1 and the labelling question Q2, the name the expected messages
    // use. Q1 needs no picture, so an export still has one question to write when Q2 is left out.
    const QStringList items { "",      "[AQ]", "Capital of France?",
                              "paris", "[L]",  picture,
                              "1",     "21",   "141",
                              "leaf",  "140",  "30",
                              "100",   "50" };
    return TstFormat::write({ items, 0, 2 });
}

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusedAtOnce_data();
    void refusedAtOnce();

private:
    // Optional because the test object lives through all rows, while QtTest calls init() and
    // cleanup() around each one; every row thus gets a new folder.
    std::optional<TemporaryCurrentDir> m_dir;
};

void HostileFilesTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void HostileFilesTest::cleanup()
{
    m_dir.reset();
}

void HostileFilesTest::refusedAtOnce_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("kind");

    // These names are more than labels: refusedAtOnce() looks for "picture", "print", "PDF" and
    // "XML file" in them, so rewording one can change its branch or bound. "converter IN" may
    // stand three times because the ending is part of the row's name.
    const QList<std::pair<const char *, const char *>> readers {
        { "test file", "tst" },
        { "Moodle XML file", "xml" },
        { "GIFT file", "gift" },
        { "picture for export", "bmp" },
        { "picture for print", "bmp" },
        { "converter IN", "tst" },
        { "converter IN", "xml" },
        { "converter IN", "gift" },
        { "converter picture to Moodle XML", "bmp" },
        { "converter picture to PDF", "png" },
    };
    const QList<std::pair<Kind, const char *>> kinds {
        { Kind::Fifo, "a FIFO" },
        { Kind::LinkToFifo, "a link to a FIFO" },
        { Kind::LinkToZero, "a link to /dev/zero" },
        { Kind::Folder, "a folder" },
        { Kind::Oversize, "a file past the bound" },
    };
    for (const auto &[reader, ending] : readers) {
        for (const auto &[kind, what] : kinds)
            QTest::addRow("%s .%s, %s", reader, ending, what)
                << QString::fromLatin1(reader) << QString::fromLatin1(ending) << int(kind);
    }
}

void HostileFilesTest::refusedAtOnce()
{
    QFETCH(QString, reader);
    QFETCH(QString, ending);
    QFETCH(int, kind);
    const Kind what = Kind(kind);
    const QString path = QStringLiteral("hostile.") + ending;
    const bool isPicture = reader.contains(u"picture");
    const bool printed = reader.contains(u"print") || reader.endsWith(u"PDF");
    // The order matters, since a name with "print" also contains "picture". "converter picture to
    // PDF" must get PictureFile::MaxBytes before the isPicture case is tried, while "converter
    // picture to Moodle XML" falls through to Exchange::MaxPictureBytes.
    const qint64 bound = ending == u"tst" ? TstFormat::MaxFileBytes
        : printed                         ? PictureFile::MaxBytes
        : isPicture                       ? Exchange::MaxPictureBytes
                                          : Exchange::MaxQuestionsFileBytes;
    QVERIFY(make(what, path, bound));
    const QString why = refusal(what, bound);

    if (reader == u"test file") {
        // Capturing locals by reference works because within() returns only after the reader has
        // finished, or else ends the program.
        const TstFormat::ReadResult read = within([&] { return TstFormat::readFile(path); });
        QVERIFY(!read.ok);
        QCOMPARE(read.error, what == Kind::Oversize ? TstFormat::tooLargeMessage() : why);
    } else if (reader.endsWith(u"XML file") || reader == u"GIFT file") {
        const Exchange::ImportResult read
            = within([&] { return Exchange::readQuestionsFile(path, {}); });
        QVERIFY(!read.ok);
        QCOMPARE(read.error, why);
    } else if (reader == u"picture for export") {
        const Exchange::PictureLoader pictures = Exchange::filesIn(QDir::currentPath());
        // The loader only says that it has no picture. The export below calls it again, so that
        // call needs its own time limit.
        QVERIFY(!within([&] { return pictures(path); }));
        const Exchange::ExportResult out = within([&] {
            return MoodleXml::write(
                QuestionList::fromSlots(TstFormat::parse(testNaming(path)).content.items),
                pictures);
        });
        QCOMPARE(out.written, 1);
        const Exchange::Note leftOut { "Q2", "its picture \"hostile.bmp\" cannot be read" };
        QCOMPARE(out.skipped, QList<Exchange::Note> { leftOut });
    } else if (reader == u"picture for print") {
        const Printing::Document document(QStringLiteral("T"), {}, QDir::currentPath());
        const Printing::LoadedPicture picture
            = within([&] { return Printing::loadPicture(path, document); });
        QVERIFY(picture.missing);
        QVERIFY(picture.image.isNull());
        QString reason = why;
        // Turns the sentence into a clause for use in brackets: "It is a folder, not a file."
        // becomes "it is a folder, not a file".
        reason.chop(1);
        reason[0] = reason[0].toLower();
        QCOMPARE(picture.problem, QStringLiteral("cannot be read (%1)").arg(reason));
    } else if (reader == u"converter IN") {
        const QString out
            = ending == u"tst" ? QStringLiteral("out.xml") : QStringLiteral("out.tst");
        const Converted run = convert({ path, out });
        QCOMPARE(run.exitCode, 1);
        const QString expected
            = what == Kind::Oversize && ending == u"tst" ? TstFormat::tooLargeMessage() : why;
        QCOMPARE(
            run.errLines,
            QStringList {
                QStringLiteral("quizmo-convert: cannot read \"%1\": %2").arg(path, expected) });
        // A refused input must not leave an output file behind, not even an empty one.
        QVERIFY(!QFile::exists(out));
    } else {
        QVERIFY(putFile(QStringLiteral("test.tst"), testNaming(path)));
        const bool pdf = reader.endsWith(u"PDF");
        const Converted run = convert({ "test.tst", pdf ? "out.pdf" : "out.xml" });
        // An unreadable picture does not fail the conversion: the PDF keeps Q2 without its picture
        // and gives the reason, while the XML leaves Q2 out and gives none.
        QCOMPARE(run.exitCode, 0);
        QString reason = why;
        reason.chop(1);
        reason[0] = reason[0].toLower();
        QCOMPARE(run.errLines,
                 QStringList { pdf ? QStringLiteral("quizmo-convert: changed Q2: printed without "
                                                    "its picture \"%1\": cannot be read (%2)")
                                         .arg(path, reason)
                                   : QStringLiteral("quizmo-convert: left out Q2: its picture "
                                                    "\"%1\" cannot be read")
                                         .arg(path) });
    }
}

QTEST_GUILESS_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
