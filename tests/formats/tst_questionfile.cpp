// Reading a file of questions by its ending, as Tools > Import... and the
// converter do: the ending alone picks the reader, whatever the file holds.
#include "core/labelrecord.h"
#include "formats/questionfile.h"
#include "support/coretest.h"
#include "support/exchangetesting.h"

#include <QTest>

#include <optional>

using namespace CoreTest;
using namespace ExchangeTesting;

namespace {

const QByteArray XmlBank = "<quiz><question type=\"shortanswer\"><questiontext><text>Capital?"
                           "</text></questiontext><answer fraction=\"100\"><text>Rome</text>"
                           "</answer></question></quiz>";
const QByteArray GiftBank = "Capital? {=Rome}\n";
const QString Capital = QStringLiteral("direct\ntext: Capital?\nanswer: rome");

// Bytes that begin as a PNG file does; the sizer below says how large the
// picture is, so nothing decodes them.
const QByteArray SomePicture = "\x89PNG\r\n\x1a\nnot decoded";

} // namespace

class QuestionFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readByEnding_data();
    void readByEnding();
    void sizerPlacesLabelsInsideThePicture();

private:
    std::optional<TemporaryCurrentDir> m_dir;
};

void QuestionFileTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void QuestionFileTest::cleanup()
{
    m_dir.reset();
}

void QuestionFileTest::readByEnding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected"); // the questions, or the error

    const QString neither = QStringLiteral("The file is neither Moodle XML (ending in .xml) nor "
                                           "GIFT (ending in .gift or .txt).");
    QTest::addRow("Moodle XML") << "bank.xml" << XmlBank << true << Capital;
    QTest::addRow("Moodle XML, ending in capitals") << "BANK.XML" << XmlBank << true << Capital;
    QTest::addRow("GIFT") << "bank.gift" << GiftBank << true << Capital;
    QTest::addRow("GIFT as .txt") << "bank.Txt" << GiftBank << true << Capital;
    QTest::addRow("GIFT text ending in .xml goes to the XML reader")
        << "bank.xml" << GiftBank << false
        << "The file is not well-formed XML: line 1, column 2: Start tag expected.";
    QTest::addRow("a broken GIFT file") << "bank.gift" << QByteArray("Capital? {=Rome\n") << false
                                        << "Line 1: the answer block opened by { is never closed.";
    QTest::addRow("no file") << "none.xml" << QByteArray() << false
                             << "The file cannot be opened: No such file or directory.";
    QTest::addRow("a test is no file of questions") << "test.tst" << GiftBank << false << neither;
    QTest::addRow("no ending") << "bank" << GiftBank << false << neither;
}

void QuestionFileTest::readByEnding()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    if (!bytes.isNull())
        QVERIFY(putFile(path, bytes));

    const Exchange::ImportResult read = Exchange::readQuestionsFile(path, {});
    QCOMPARE(read.ok, ok);
    if (ok) {
        QCOMPARE(read.error, QString());
        QCOMPARE(describe(read.questions), expected);
    } else {
        QCOMPARE(read.error, expected);
        QCOMPARE(read.questions.size(), 0);
    }
}

// The sizer goes to the Moodle XML reader: told the picture is 140 pixels
// wide, it puts a label's box inside it, which it would otherwise put to
// the right of the anchor, off the picture.
void QuestionFileTest::sizerPlacesLabelsInsideThePicture()
{
    QVERIFY(putFile("bank.xml",
                    "<quiz><question type=\"ddimageortext\"><file name=\"map.png\" "
                    "encoding=\"base64\">"
                        + SomePicture.toBase64()
                        + "</file><drag><no>1</no><text>Port</text></drag><drop><no>1</no>"
                          "<choice>1</choice><xleft>100</xleft><ytop>60</ytop></drop>"
                          "</question></quiz>"));
    const Exchange::PictureSizer sizer = [](const QByteArray &bytes) {
        return bytes == SomePicture ? QSize(140, 100) : QSize();
    };

    const Exchange::ImportResult sized = Exchange::readQuestionsFile("bank.xml", sizer);
    QVERIFY(sized.ok);
    QCOMPARE(sized.questions.size(), 1);
    QCOMPARE(sized.questions[0].labels.size(), 1);
    const LabelRecord::Label inside = sized.questions[0].labels[0];
    QVERIFY2(inside.left >= 0 && inside.left + LabelRecord::BoxWidth <= 140,
             qPrintable(QString::number(inside.left)));

    const Exchange::ImportResult unsized = Exchange::readQuestionsFile("bank.xml", {});
    QVERIFY(unsized.ok);
    QVERIFY2(unsized.questions[0].labels[0].left > 100,
             qPrintable(QString::number(unsized.questions[0].labels[0].left)));
}

QTEST_GUILESS_MAIN(QuestionFileTest)
#include "tst_questionfile.moc"
