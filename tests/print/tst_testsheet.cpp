// The test sheet and answer key as PDF files, read back the way a person
// reads them: their text with pdftotext, page by page, and their pages as
// pictures with pdftoppm.
#include "core/language.h"
#include "print/testsheet.h"
#include "support/coretest.h"
#include "support/pdftest.h"
#include "support/questionfixtures.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using QuestionFixtures::choice;
using QuestionFixtures::direct;

// Takes the box as top before left, but the two ends of the line as points, x before y. So
// label(20, 200, "leaves", { 199, 29 }, { 100, 40 }) puts the box at x 200, y 20 and draws its
// line from (199, 29), just left of the box, to (100, 40) on the picture.
LabelRecord::Label label(float top, float left, const QString &text, QPointF freeEnd,
                         QPointF anchor)
{
    LabelRecord::Label made;
    made.top = top;
    made.left = left;
    made.text = text;
    made.X1 = float(freeEnd.x());
    made.Y1 = float(freeEnd.y());
    made.X2 = float(anchor.x());
    made.Y2 = float(anchor.y());
    return made;
}

// A relative `path` is looked up in the folder given to Printing::Document, which is the test's
// own folder when write() makes the document. An empty path, as in mixedTest, gives a question
// with labels and no picture.
Question labelling(const QString &path, const QList<LabelRecord::Label> &labels)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = path;
    question.labels = labels;
    return question;
}

// A record that cannot be read as its kind.
Question unreadable()
{
    Question question;
    question.kind = QuestionKind::Unreadable;
    question.keptSlots = QStringList { QStringLiteral("[MC]"), QStringLiteral("Pick one"),
                                       QStringLiteral("many") };
    return question;
}

// Slots standing between records, as the reader finds them.
Question between(const QStringList &items)
{
    // The kind is the same as in unreadable(); betweenRecords tells the two apart. The slots
    // decide whether the entry counts as left out: a single empty one does not, as
    // onlyEntriesThatHoldSomethingAreReported checks.
    Question question;
    question.kind = QuestionKind::Unreadable;
    question.betweenRecords = true;
    question.keptSlots = items;
    return question;
}

// A picture of one flat colour, saved where the test says.
bool savePicture(const QString &path, QSize size, QColor colour)
{
    // save() takes the file format from the suffix of `path` and returns false when it cannot
    // write, so callers wrap this in QVERIFY.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// A PNG file whose header says 20000 x 20000 pixels of colour, with one
// small block of data: a few hundred bytes, but more than Qt will decode.
QByteArray hugePng()
{
    // The CRC-32 that PNG puts after each chunk, worked bit by bit: start with all ones, flip all
    // bits at the end. The mask 0u - (c & 1u) is all ones when the low bit is set and zero
    // otherwise, so the polynomial is mixed in just for a set bit. A wrong sum could get the file
    // rejected as damaged before its size matters.
    const auto crc = [](const QByteArray &bytes) {
        quint32 c = 0xFFFFFFFFu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG stores its numbers with the highest byte first, whatever the machine does. The shifts
    // are 24, 16, 8 and 0, so 20000, which is 0x4E20, becomes 00 00 4E 20.
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    // The length counts the data alone, while the checksum covers the type and the data but not
    // the length.
    const auto chunk = [&](const QByteArray &type, const QByteArray &data) {
        return bigEndian(quint32(data.size())) + type + data + bigEndian(crc(type + data));
    };
    // Width, height, then 8 bits a channel and colour type 6, which is RGB with alpha; the three
    // zeros choose the standard compression, filter and no interlacing. The length 5 is given
    // because the text holds zero bytes and would otherwise end at the first. At four bytes a
    // pixel the decoded picture would take 1.6 billion bytes.
    const QByteArray header = bigEndian(20000) + bigEndian(20000) + QByteArray("\x08\x06\0\0\0", 5);
    // qCompress puts four bytes with the unpacked size before the zlib stream. PNG wants the bare
    // stream, so mid(4) cuts them off.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header)
        + chunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + chunk("IEND", {});
}

// True when every text of `parts` stands in `text`, each after the one
// before it; otherwise false, naming the first missing or misplaced part.
bool inOrder(const QString &text, const QStringList &parts, QString *missing)
{
    // The search for a part starts where the one before it ended, so a text listed twice must
    // stand there twice. The first match after that point is taken, even for a short part such as
    // "1." or "A".
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0) {
            *missing = part;
            return false;
        }
        from = at + part.size();
    }
    return true;
}

// The line of `text` that holds `part` (empty when none does).
QString lineWith(const QString &text, const QString &part)
{
    for (const QString &line : text.split(u'\n'))
        if (line.contains(part))
            return line;
    return {};
}

// Question numbers ("Question 17 asks...") in a page's text, in order.
QList<int> askedOn(const QString &pageText)
{
    QList<int> numbers;
    // The words after the number keep other numbers of the page out, such as those in "Page 1 of
    // 9" or the question's own printed number.
    static const QRegularExpression asks(QStringLiteral("Question (\\d+) asks"));
    for (const auto &match : asks.globalMatch(pageText))
        numbers << match.captured(1).toInt();
    return numbers;
}

// The lightness of the darkest pixel next to `at` or on it.
int darkestAround(const QImage &image, QPoint at)
{
    // Starts at the lightest value. Looking at nine pixels allows a thin line to land one pixel
    // off after rounding to the page's dots. `at` must lie at least one pixel inside the image, as
    // nothing here checks the edges.
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            darkest = std::min(darkest, image.pixelColor(at + QPoint(dx, dy)).lightness());
    return darkest;
}

// Its lightness is (200 + 40) / 2 = 120, between the limits the tests use: below 90 counts as a
// dark line and above 240 as the white of a box. The picture itself can therefore pass for
// neither.
const QColor PictureColour(200, 40, 160);

} // namespace

// A test hands questions to write(), which makes a PDF in m_dir; PdfTest then turns that file back
// into text or page images for the checks. The returned report is compared separately, so what the
// printing code says it did and what the page shows are both tested.
class TestSheetTest : public QObject
{
    Q_OBJECT

private:
    QString pdf(const QString &name) const { return m_dir->filePath(name); }

    // Writes `questions` as a sheet or key to `name` in the test's folder.
    Printing::Report write(const QString &name, const QList<Question> &questions,
                           Printing::Sheet sheet,
                           const QString &title = QStringLiteral("Science, week 3"))
    {
        // The PDF is made in memory and then saved, with m_dir as the document's folder so that
        // picture names like "tree.png" are found there. A failure gives a warning and does not
        // end the test; the checks on the report or on the file read back have to catch it.
        Printing::Report report;
        QString error;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool written
            = Printing::writePdf(&buffer, Printing::Document { title, questions, m_dir->path() },
                                 sheet, &report, &error);
        if (!written || !CoreTest::putFile(pdf(name), bytes))
            qWarning("writing %s failed: %s", qPrintable(name), qPrintable(error));
        return report;
    }

    // The mixed test most checks use: one question of each kind, with an
    // unreadable entry among them, and a question of two lines.
    static QList<Question> mixedTest()
    {
        // Marks: 1 for each direct question, 1 for the choice and 2 for the two labels, so 1 + 1 +
        // 2 + 1 = 5, the total the tests look for. The unreadable entry adds no mark and takes no
        // number. The 1 after the choices is the right one counted from zero: "Whale".
        return {
            direct(QStringLiteral("What is the capital of France?"), QStringLiteral("paris")),
            choice(QStringLiteral("Which of these is a mammal?"),
                   { QStringLiteral("Shark"), QStringLiteral("Whale"), QStringLiteral("Trout") },
                   1),
            unreadable(),
            labelling(QString(),
                      { label(20, 200, QStringLiteral("leaves"), { 199, 29 }, { 100, 40 }),
                        label(120, 200, QStringLiteral("trunk"), { 199, 129 }, { 100, 140 }) }),
            direct(QStringLiteral("First line\nsecond line"), QStringLiteral("two lines"))
        };
    }

    // Replaced in init before each test and each data row. Assigning a new folder deletes the old
    // one with its files, so a fixed name such as "sheet.pdf" never meets a leftover from another
    // test.
    std::unique_ptr<QTemporaryDir> m_dir;

private slots:
    void initTestCase()
    {
        // Printing::defaultPageLayout follows the default locale, and the page counts and picture
        // sizes below depend on the paper. Tests that change the locale set this one again.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // A4
        // An answer that begins with "<" is taken as a failure to run the tool. Checked once here,
        // so a machine without it gets one clear message in place of a failure in each test.
        QVERIFY2(
            !PdfTest::run(QStringLiteral("pdftotext"), { QStringLiteral("-v") }).startsWith(u'<'),
            "pdftotext (poppler-utils) is needed: tools/test installs it");
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void sheetHoldsEveryQuestionInOrderAndNoAnswer()
    {
        // Five entries go in: four questions are printed and the unreadable one is counted as left
        // out.
        const auto report = write(QStringLiteral("sheet.pdf"), mixedTest(), Printing::Sheet::Test);
        QCOMPARE(report.printed, 4);
        QCOMPARE(report.leftOut, 1);
        const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")));
        QString missing;
        QVERIFY2(inOrder(text,
                         { QStringLiteral("Science, week 3"),
                           QStringLiteral("Name:"),
                           QStringLiteral("Date:"),
                           QStringLiteral("1."),
                           QStringLiteral("What is the capital of France?"),
                           QStringLiteral("(1 mark)"),
                           QStringLiteral("2."),
                           QStringLiteral("Which of these is a mammal?"),
                           QStringLiteral("A"),
                           QStringLiteral("Shark"),
                           QStringLiteral("B"),
                           QStringLiteral("Whale"),
                           QStringLiteral("C"),
                           QStringLiteral("Trout"),
                           QStringLiteral("3."),
                           QStringLiteral("Write the label for each numbered box"),
                           QStringLiteral("(2 marks)"),
                           QStringLiteral("4."),
                           QStringLiteral("First line"),
                           QStringLiteral("Total: 5 marks") },
                         &missing),
                 qPrintable(QStringLiteral("missing or out of order: %1\n%2").arg(missing, text)));
        // The line break is kept, and the unreadable entry takes no number.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("First line *\\n *second line"))));
        // With four numbered questions there is no "5."; the total reads "5 marks", without a full
        // stop, and does not disturb this check.
        QVERIFY(!text.contains(QStringLiteral("5.")));
        // None of these words occurs in a question, a choice or the title, so finding one means
        // that an answer has slipped onto the sheet.
        for (const QString &answer : { QStringLiteral("paris"), QStringLiteral("leaves"),
                                       QStringLiteral("trunk"), QStringLiteral("two lines"),
                                       QStringLiteral("\u2713"), QStringLiteral("Answer key") })
            QVERIFY2(!text.contains(answer), qPrintable(answer));
    }

    void keyHoldsEveryAnswer()
    {
        write(QStringLiteral("key.pdf"), mixedTest(), Printing::Sheet::AnswerKey);
        const QString text = PdfTest::text(pdf(QStringLiteral("key.pdf")), 0, true);
        QVERIFY2(text.contains(QStringLiteral("Answer key")), qPrintable(text));
        QVERIFY(lineWith(text, QStringLiteral("capital")).isEmpty() == false);
        QVERIFY(text.contains(QStringLiteral("paris")));
        QVERIFY(text.contains(QStringLiteral("two lines")));
        // Each label in its box and on its line.
        QCOMPARE(text.count(QStringLiteral("leaves")), 2);
        QCOMPARE(text.count(QStringLiteral("trunk")), 2);
        // The right choice, and only it, is ticked.
        QVERIFY2(lineWith(text, QStringLiteral("Whale")).contains(QStringLiteral("\u2713")),
                 qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("\u2713")), 1);
        // Every question is there as on the sheet.
        QString missing;
        QVERIFY2(inOrder(text,
                         { QStringLiteral("What is the capital of France?"),
                           QStringLiteral("Shark"), QStringLiteral("Trout"),
                           QStringLiteral("First line"), QStringLiteral("Total: 5 marks") },
                         &missing),
                 qPrintable(missing));
    }

    void keySaysWhenNoChoiceIsRight()
    {
        // -1 is the index of no choice, so neither "this" nor "that" may be ticked.
        const QList<Question> test { choice(
            QStringLiteral("Pick one"), { QStringLiteral("this"), QStringLiteral("that") }, -1) };
        write(QStringLiteral("sheet.pdf"), test, Printing::Sheet::Test);
        write(QStringLiteral("key.pdf"), test, Printing::Sheet::AnswerKey);
        const QString none = QStringLiteral("No choice of this question is marked right.");
        const QString key = PdfTest::text(pdf(QStringLiteral("key.pdf")));
        QVERIFY2(key.contains(none), qPrintable(key));
        QVERIFY(!key.contains(QStringLiteral("\u2713")));
        // The remark belongs to the key alone; on the sheet it would tell pupils about the answer.
        QVERIFY(!PdfTest::text(pdf(QStringLiteral("sheet.pdf"))).contains(none));
    }

    // Text is drawn as text: other scripts come out of the PDF as written.
    void textOfOtherScriptsCanBeSearched_data()
    {
        // The "ffi" in "office" matters in the French row: a font may draw the three letters as
        // one joined shape, and the PDF must still give back three letters.
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addRow("Greek") << QStringLiteral("Τι παράγει η φωτοσύνθεση;")
                               << QStringLiteral("γλυκόζη");
        QTest::addRow("Western accents and ligature letters")
            << QStringLiteral("Où se trouve l'office de la ville?")
            << QStringLiteral("à côté du fleuve");
        QTest::addRow("Chinese") << QStringLiteral("光合作用产生什么？")
                                 << QStringLiteral("葡萄糖");
    }

    void textOfOtherScriptsCanBeSearched()
    {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        // The script of the first character decides, so the other rows run even where no Chinese
        // font is installed. Without such a font the characters could not be drawn, and the row
        // would say nothing about the PDF.
        if (question.front().script() == QChar::Script_Han
            && QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            QSKIP("no font with Chinese characters is installed");
        // The key is used because it holds both the question and the answer.
        write(QStringLiteral("key.pdf"), { direct(question, answer) }, Printing::Sheet::AnswerKey);
        const QString text = PdfTest::text(pdf(QStringLiteral("key.pdf")));
        QVERIFY2(text.contains(question), qPrintable(text));
        QVERIFY2(text.contains(answer), qPrintable(text));
    }

    void pictureIsDrawnAtItsOwnSizeWithItsLabels()
    {
        QVERIFY(
            savePicture(m_dir->filePath(QStringLiteral("tree.png")), { 240, 120 }, PictureColour));
        // The box stands on the picture, its line going left to the anchor.
        const QList<Question> test { labelling(
            QStringLiteral("tree.png"),
            { label(20, 110, QStringLiteral("crown"), { 109, 29 }, { 40, 90 }) }) };
        // Picture, box and line must come out alike on both sheets, although the key also writes
        // "crown" in the box and on the line.
        for (const auto sheet : { Printing::Sheet::Test, Printing::Sheet::AnswerKey }) {
            const auto report = write(QStringLiteral("page.pdf"), test, sheet);
            QVERIFY(report.missingPictures.isEmpty());
            // At 192 dots per inch a pixel of the picture is two dots of the
            // page each way.
            const QImage page = PdfTest::pageImage(pdf(QStringLiteral("page.pdf")), 1, 192);
            QVERIFY(!page.isNull());
            const auto area = PdfTest::findColour(page, PictureColour);
            // 240 x 120 pixels at two dots each make 480 x 240 dots. The 3 dots of slack take up
            // rounding at the edges.
            QVERIFY2(qAbs(area.bounds.width() - 480) <= 3 && qAbs(area.bounds.height() - 240) <= 3,
                     qPrintable(QStringLiteral("picture drawn %1 x %2")
                                    .arg(area.bounds.width())
                                    .arg(area.bounds.height())));
            // Turns a pixel of the picture into a dot of the page: the picture's corner plus twice
            // the offset. The anchor (40, 90) is thus 80 dots right of and 180 below the corner.
            const auto at = [&](int x, int y) {
                return area.bounds.topLeft() + QPoint(x, y) * 2;
            };
            // The box is white inside, past its number, and the anchor dark.
            const QColor inBox = page.pixelColor(at(110 + 95, 20 + 9));
            QVERIFY2(inBox.lightness() > 240, qPrintable(inBox.name()));
            // The line runs from (109, 29) to the anchor (40, 90), so its middle is (74.5, 59.5),
            // which the next check rounds to (75, 60). Testing both points shows that a line is
            // drawn and not just a mark at its end.
            QVERIFY(darkestAround(page, at(40, 90)) < 90);
            // Halfway along the line, too.
            QVERIFY(darkestAround(page, at(75, 60)) < 90);
        }
    }

    void widePictureIsScaledDownToThePageWidth()
    {
        // At 96 pixels an inch this picture is over 16 inches wide, twice the width of an A4 page,
        // so it cannot be drawn at its own size.
        QVERIFY(
            savePicture(m_dir->filePath(QStringLiteral("wide.png")), { 1600, 100 }, PictureColour));
        write(QStringLiteral("page.pdf"), { labelling(QStringLiteral("wide.png"), {}) },
              Printing::Sheet::Test);
        const QImage page = PdfTest::pageImage(pdf(QStringLiteral("page.pdf")), 1, 96);
        const auto area = PdfTest::findColour(page, PictureColour);
        // The right edge has to stay clear of the paper's edge, and the width must exceed half the
        // page, so that shrinking the picture far too much fails as well.
        QVERIFY2(area.bounds.right() < page.width() - 40 && area.bounds.width() > page.width() / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(area.bounds.width()).arg(page.width())));
        // 1600 / 100 = 16 must survive the scaling. The drawn height is only some 45 pixels, so
        // one pixel of rounding already moves the ratio by about 0.35, hence the slack of 0.6.
        QVERIFY(qAbs(area.bounds.width() / double(area.bounds.height()) - 16) < 0.6);
    }

    void missingPictureIsFramedAndReported()
    {
        // A picture that does load, to show that the report names the missing one and not each
        // picture of the test.
        QVERIFY(savePicture(m_dir->filePath(QStringLiteral("here.png")), { 50, 50 }, Qt::red));
        const auto label1 = label(20, 200, QStringLiteral("thing"), { 199, 29 }, { 100, 60 });
        const auto report = write(QStringLiteral("sheet.pdf"),
                                  { labelling(QStringLiteral("nowhere.bmp"), { label1 }),
                                    labelling(QStringLiteral("here.png"), {}),
                                    labelling(QStringLiteral("nowhere.bmp"), {}) },
                                  Printing::Sheet::Test);
        // Two questions use nowhere.bmp, yet it is reported once. Both are still printed, each
        // with its own frame, which is why the frame's text is counted twice below.
        QCOMPARE(report.missingPictures, QStringList { QStringLiteral("nowhere.bmp") });
        QCOMPARE(report.printed, 3);
        QCOMPARE(Printing::notes(report),
                 QStringLiteral("1 picture could not be loaded: nowhere.bmp."));
        const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")));
        QCOMPARE(text.count(QStringLiteral("Picture not found: nowhere.bmp")), 2);
    }

    // A picture that is there but cannot be shown is not called missing:
    // the sheet and the notes say why.
    void pictureThereButNotShownSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        // hugePng is well formed up to its size, so its problem is the size; the other row's bytes
        // are no picture at all. Both are saved as big.png, so the suffix does not give the answer
        // away.
        QTest::addRow("too large to decode")
            << hugePng() << QStringLiteral("too large to show (20000 × 20000 pixels)");
        QTest::addRow("no picture") << QByteArray("just some words, no picture")
                                    << QStringLiteral("damaged, or of a kind Quizmo cannot show");
    }

    void pictureThereButNotShownSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QVERIFY(CoreTest::putFile(m_dir->filePath(QStringLiteral("big.png")), bytes));
        const auto report
            = write(QStringLiteral("sheet.pdf"), { labelling(QStringLiteral("big.png"), {}) },
                    Printing::Sheet::Test);
        // The picture still counts among the missing ones; the reason is kept apart in
        // pictureProblems under the same name, and notes() joins the two.
        QCOMPARE(report.missingPictures, QStringList { QStringLiteral("big.png") });
        QCOMPARE(report.pictureProblems.value(QStringLiteral("big.png")), problem);
        QCOMPARE(Printing::notes(report),
                 QStringLiteral("1 picture could not be loaded: big.png, %1.").arg(problem));
        const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")));
        QVERIFY2(!text.contains(QStringLiteral("not found")), qPrintable(text));
        // The message may wrap inside the picture's frame, so simplified() turns line breaks into
        // single spaces before the search.
        QVERIFY2(text.simplified().contains(QStringLiteral("Picture %1: big.png").arg(problem)),
                 qPrintable(text));
    }

    // A test made by the program starts with an empty slot, which is no
    // entry to report; anything else that is no question is, a blank too.
    void onlyEntriesThatHoldSomethingAreReported()
    {
        // Of the six entries Q1 and Q2 are printed. The blank slot, the pair with "stray note" and
        // the unreadable record make 3 left out; the first entry, a lone empty slot, is not
        // counted. In the pair, one slot with text is enough to count the entry, once.
        const auto report = write(
            QStringLiteral("sheet.pdf"),
            { between({ QString() }), direct(QStringLiteral("Q1"), QStringLiteral("a")),
              between({ QStringLiteral(" ") }), direct(QStringLiteral("Q2"), QStringLiteral("b")),
              between({ QString(), QStringLiteral("stray note") }), unreadable() },
            Printing::Sheet::Test);
        QCOMPARE(report.printed, 2);
        QCOMPARE(report.leftOut, 3);
    }

    // Pictures that came inside another format's file, given as bytes.
    void picturesFromBytes()
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(PictureColour);
        QByteArray png;
        QBuffer buffer(&png);
        // A buffer has no file name to take the format from, so "PNG" is named here.
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        // Built by hand and not through write(), because pictureBytes has to be set on the
        // document before it is printed. Neither picture is saved to a file.
        Printing::Document document(QStringLiteral("T"),
                                    { labelling(QStringLiteral("inside.png"), {}),
                                      labelling(QStringLiteral("elsewhere.png"), {}) });
        // Returning nullopt means that there are no bytes for this name, which leaves
        // elsewhere.png to be reported as missing. `png` is captured by value, so the function
        // does not depend on the local variable.
        document.pictureBytes = [png](const QString &path) -> std::optional<QByteArray> {
            if (path == u"inside.png")
                return png;
            return std::nullopt;
        };
        QByteArray bytes;
        QBuffer out(&bytes);
        QVERIFY(out.open(QIODevice::WriteOnly));
        Printing::Report report;
        QString error;
        QVERIFY2(Printing::writePdf(&out, document, Printing::Sheet::Test, &report, &error),
                 qPrintable(error));
        QCOMPARE(report.missingPictures, QStringList { QStringLiteral("elsewhere.png") });
        QVERIFY(CoreTest::putFile(pdf(QStringLiteral("page.pdf")), bytes));
        const QImage page = PdfTest::pageImage(pdf(QStringLiteral("page.pdf")), 1, 96);
        const auto area = PdfTest::findColour(page, PictureColour);
        // At 96 dots an inch one pixel is one dot, so the picture measures 60 x 40 on the page.
        QVERIFY2(qAbs(area.bounds.width() - 60) <= 2 && qAbs(area.bounds.height() - 40) <= 2,
                 qPrintable(
                     QStringLiteral("%1 x %2").arg(area.bounds.width()).arg(area.bounds.height())));
    }

    void notes_data()
    {
        QTest::addColumn<int>("leftOut");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing to say") << 0 << QStringList() << QString();
        QTest::addRow("one entry left out")
            << 1 << QStringList() << QStringLiteral("1 unreadable entry of the test is left out.");
        QTest::addRow("entries left out")
            << 3 << QStringList()
            << QStringLiteral("3 unreadable entries of the test are left out.");
        QTest::addRow("pictures missing")
            << 0 << QStringList { QStringLiteral("a.bmp"), QStringLiteral("b c.png") }
            << QStringLiteral("2 pictures could not be loaded: a.bmp, b c.png.");
        // Once one picture has a reason to tell, the names are parted by semicolons, because a
        // comma already stands between a name and its reason. With plain names, as in the row
        // above, commas do. "a.bmp" stays bare here, since "not found" adds nothing.
        QTest::addRow("pictures there but not shown")
            << 0
            << QStringList { QStringLiteral("a.bmp"), QStringLiteral("b.png"),
                             QStringLiteral("c.gif") }
            << QStringLiteral("3 pictures could not be loaded: a.bmp; b.png, too large to show "
                              "(9000 × 9000 pixels); c.gif, cannot be read (it is not a regular "
                              "file).");
        QTest::addRow("both") << 2 << QStringList { QStringLiteral("a.bmp") }
                              << QStringLiteral("2 unreadable entries of the test are left out. "
                                                "1 picture could not be loaded: a.bmp.");
    }

    void notes()
    {
        QFETCH(int, leftOut);
        QFETCH(QStringList, missing);
        QFETCH(QString, expected);
        // The report is filled in by hand, so the wording is tested without making a PDF.
        Printing::Report report;
        report.leftOut = leftOut;
        report.missingPictures = missing;
        // The same three problems are set for each row, even for pictures the row does not list.
        // notes() must go by missingPictures: with that list empty and nothing left out, it gives
        // an empty text. "b c.png" has no problem at all and is named without a reason.
        report.pictureProblems.insert(QStringLiteral("a.bmp"), QStringLiteral("not found"));
        report.pictureProblems.insert(QStringLiteral("b.png"),
                                      QStringLiteral("too large to show (9000 × 9000 pixels)"));
        report.pictureProblems.insert(QStringLiteral("c.gif"),
                                      QStringLiteral("cannot be read (it is not a regular file)"));
        QCOMPARE(Printing::notes(report), expected);
    }

    // A hundred questions of one size: every page after the first holds as
    // many as the second, none is split, and the key has the same pages.
    void hundredQuestionsFillThePagesWithoutSplittingOne()
    {
        QList<Question> test;
        for (int n = 1; n <= 100; ++n) {
            QStringList choices;
            // The letter follows the number directly, so "choice 1a" is not found inside "choice
            // 11a" and a choice can be tied to one question.
            for (const char letter : { 'a', 'b', 'c', 'd' })
                choices << QStringLiteral("choice %1%2").arg(n).arg(QLatin1Char(letter));
            test << choice(QStringLiteral("Question %1 asks which is right?").arg(n), choices, 2);
        }
        const auto report = write(QStringLiteral("sheet.pdf"), test, Printing::Sheet::Test);
        write(QStringLiteral("key.pdf"), test, Printing::Sheet::AnswerKey);
        const int pages = PdfTest::pageCount(pdf(QStringLiteral("sheet.pdf")));
        QCOMPARE(pages, report.pages);
        QCOMPARE(PdfTest::pageCount(pdf(QStringLiteral("key.pdf"))), pages);

        QList<QList<int>> perPage;
        // The number of the question expected next. It runs on across the pages, so a question
        // that is repeated, skipped or out of order fails at once.
        int next = 1;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")), page);
            const QList<int> asked = askedOn(text);
            perPage << asked;
            for (int n : asked) {
                QCOMPARE(n, next++); // in order, none left out
                for (const char letter : { 'a', 'b', 'c', 'd' })
                    QVERIFY2(
                        text.contains(
                            QStringLiteral("choice %1%2").arg(n).arg(QLatin1Char(letter))),
                        qPrintable(
                            QStringLiteral("question %1 is split on page %2").arg(n).arg(page)));
            }
            // The key must break its pages at the same questions, so that a teacher can lay it
            // beside the sheet page by page.
            QCOMPARE(askedOn(PdfTest::text(pdf(QStringLiteral("key.pdf")), page)), asked);
            QVERIFY(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        }
        // The loop compares only the numbers it finds; this check fails if questions are missing
        // at the end.
        QCOMPARE(next, 101);
        // The first page also has the header; the pages after it are full.
        const int first = int(perPage.first().size());
        const int full = int(perPage.at(1).size());
        QVERIFY(first > 0 && first < full);
        // Page 1 plus the remaining questions divided by `full`, rounded up. With 8 on the first
        // page and 10 on a full one, 92 remain and (92 + 9) / 10 = 10, so 11 pages hold questions.
        // The loop stops before the last of these, which may be partly filled.
        const int questionPages = 1 + (100 - first + full - 1) / full;
        for (int page = 2; page < questionPages; ++page)
            QCOMPARE(perPage.at(page - 1).size(), full);
        // The total follows the last question, on a page of its own only
        // when there is no room left for it.
        QVERIFY(pages == questionPages || pages == questionPages + 1);
        QVERIFY(PdfTest::text(pdf(QStringLiteral("sheet.pdf")), pages)
                    .contains(QStringLiteral("Total: 100 marks")));
    }

    // A question taller than a page is scaled down onto one page.
    void questionTallerThanAPageStaysWhole()
    {
        // Each line carries its own number, so the check below can tell which one is cut off. At
        // 150 lines the question cannot fit on a page at normal size.
        QStringList lines;
        for (int n = 1; n <= 150; ++n)
            lines << QStringLiteral("line %1 of the long question").arg(n);
        write(QStringLiteral("sheet.pdf"),
              { direct(QStringLiteral("A short one first"), QStringLiteral("x")),
                direct(lines.join(u'\n'), QStringLiteral("y")),
                direct(QStringLiteral("A short one last"), QStringLiteral("z")) },
              Printing::Sheet::Test);
        // The long question takes a page to itself, so the short one before it stays on page 1 and
        // the one after it moves to page 3.
        QCOMPARE(PdfTest::pageCount(pdf(QStringLiteral("sheet.pdf"))), 3);
        const QString second = PdfTest::text(pdf(QStringLiteral("sheet.pdf")), 2);
        for (const QString &line : lines)
            QVERIFY2(second.contains(line), qPrintable(line));
        QVERIFY(PdfTest::text(pdf(QStringLiteral("sheet.pdf")), 3)
                    .contains(QStringLiteral("A short one last")));
    }

    void tallPictureIsScaledOntoOnePage()
    {
        // 3000 pixels at 96 an inch are more than 31 inches, against less than 12 for the height
        // of an A4 page.
        QVERIFY(
            savePicture(m_dir->filePath(QStringLiteral("tall.png")), { 100, 3000 }, PictureColour));
        write(QStringLiteral("sheet.pdf"), { labelling(QStringLiteral("tall.png"), {}) },
              Printing::Sheet::Test);
        // The header, the picture on a page of its own, the total.
        QCOMPARE(PdfTest::pageCount(pdf(QStringLiteral("sheet.pdf"))), 3);
        const QImage page = PdfTest::pageImage(pdf(QStringLiteral("sheet.pdf")), 2, 48);
        const auto area = PdfTest::findColour(page, PictureColour);
        QVERIFY(area.pixels > 0);
        QVERIFY(area.bounds.bottom() < page.height() - 20);
        // 3000 / 100 = 30 must be kept. At 48 dots an inch the strip is only about 17 dots wide,
        // so one dot of rounding shifts the ratio by nearly 2; a slack of 3 allows for that.
        QVERIFY(qAbs(area.bounds.height() / double(area.bounds.width()) - 30) < 3);
    }

    void emptyTestSaysSo()
    {
        // An empty list is valid input: it still gives one page, with the title, a sentence in
        // place of the questions and a total of 0.
        const auto report = write(QStringLiteral("sheet.pdf"), {}, Printing::Sheet::Test,
                                  QStringLiteral("New Test"));
        QCOMPARE(report.pages, 1);
        const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")));
        QString missing;
        QVERIFY2(
            inOrder(text,
                    { QStringLiteral("New Test"), QStringLiteral("This test has no questions."),
                      QStringLiteral("Total: 0 marks") },
                    &missing),
            qPrintable(text));
    }

    // The three texts are the mark of a direct question, the two marks of the labelling question
    // and the total of mixedTest, so singular and plural are both covered.
    void sheetSpeaksTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // in the order printed
        QTest::addRow("de") << "de" << QStringList { "(1 Punkt)", "(2 Punkte)", "Summe: 5 Punkte" };
        QTest::addRow("fr") << "fr"
                            << QStringList { "(1 point)", "(2 points)", "Total : 5 points" };
        QTest::addRow("es") << "es" << QStringList { "(1 punto)", "(2 puntos)", "Total: 5 puntos" };
    }

    void sheetSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        // install returns the language it has set. If it fell back to another one, the test ends
        // here and not with a puzzling difference in the text.
        QCOMPARE(Language::install(language), language);
        write(QStringLiteral("sheet.pdf"), mixedTest(), Printing::Sheet::Test);
        // English and the UK locale come back before the checks, because a failed check leaves the
        // function at once and the tests after it would run in the wrong language.
        Language::install(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString text = PdfTest::text(pdf(QStringLiteral("sheet.pdf")));
        QString missing;
        QVERIFY2(inOrder(text, texts, &missing),
                 qPrintable(QStringLiteral("missing or out of order: %1\n%2").arg(missing, text)));
        // The questions of mixedTest do not contain "mark", so finding it would mean that an
        // English text was left untranslated.
        QVERIFY2(!text.contains(QStringLiteral("mark")), qPrintable(text));
    }

    void pageFollowsTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("size");
        QTest::addRow("United Kingdom")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(QPageSize::A4);
        QTest::addRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                                 << int(QPageSize::A4);
        QTest::addRow("United States")
            << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter);
    }

    void pageFollowsTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, size);
        // The layout is taken while the row's locale is in force, and the UK locale is set again
        // before the checks, which may leave early.
        QLocale::setDefault(locale);
        const QPageLayout layout = Printing::defaultPageLayout();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(int(layout.pageSize().id()), size);
        // Whatever the paper, at least 10 mm stay free on the left.
        QVERIFY(layout.margins(QPageLayout::Millimeter).left() >= 10);
    }
};
QTEST_MAIN(TestSheetTest)
#include "tst_testsheet.moc"
