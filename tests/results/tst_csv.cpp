/*
 * Checks how Csv::field quotes a single value and how Csv::writeFile turns rows into a file,
 * compared byte for byte. The file tests first move into a temporary current folder, so relative
 * names such as out.csv stay inside it. A failed write must return false, give an error text and
 * leave no file behind.
 */
#include "results/csv.h"
#include "support/coretest.h"

#include <QTest>

class TestCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain") << "Maths" << "Maths";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("blanks kept, not quoted") << " a b " << " a b ";
        QTest::addRow("comma") << "a,b" << "\"a,b\"";
        QTest::addRow("quotes doubled") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        // Four quotes in all: the one in the text is doubled, and a pair encloses the field.
        QTest::addRow("only a quote") << "\"" << "\"\"\"\"";
        QTest::addRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::addRow("carriage return") << "a\rb" << "\"a\rb\"";
        // The comma is the one separator written, so these need no quotes.
        QTest::addRow("semicolon and tab stay bare") << "a;b\tc" << "a;b\tc";
        QTest::addRow("beyond Latin-1") << "\u03b1\u03b2" << "\u03b1\u03b2";
    }

    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(Csv::field(text), written);
    }

    void aDocumentIsWrittenExactly()
    {
        const QList<QStringList> rows = { { "Date", "Test", "Score" },
                                          { "2026", "Quiz \"A\", part 1", "3" },
                                          { "", "line\r\nbreak", "\u00e9" } };
        CoreTest::TemporaryCurrentDir dir;
        QVERIFY(dir.isValid());
        QString error;
        QVERIFY(Csv::writeFile(QStringLiteral("out.csv"), rows, &error));
        QCOMPARE(CoreTest::fileBytes(QStringLiteral("out.csv")),
                 QByteArray("Date,Test,Score\r\n"
                            "2026,\"Quiz \"\"A\"\", part 1\",3\r\n"
                            ",\"line\r\nbreak\",\xc3\xa9\r\n"));
    }

    void aFailedWriteSaysWhyAndLeavesNoFile()
    {
        CoreTest::TemporaryCurrentDir dir;
        QVERIFY(dir.isValid());
        QString error;
        // No folder of this name was made in the temporary one, so the file cannot be created.
        QVERIFY(!Csv::writeFile(QStringLiteral("missing/out.csv"), { { "a" } }, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(QStringLiteral("missing/out.csv")));
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
