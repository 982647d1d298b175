/*
 * Checks how rows of texts are written as CSV, first one field at a time, then as whole files
 * compared byte for byte, then when writing fails. A field is quoted only if it holds a comma, a
 * quote, a line feed or a carriage return. The file cases use relative paths, so they make a
 * temporary current directory first and keep it until their last check.
 */
#include "formats/csv.h"
#include "support/coretest.h"

#include <QTest>

#include <optional>

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::addRow("plain") << "Maths"
                               << "Maths";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("blanks kept, not quoted") << " a b "
                                                 << " a b ";
        QTest::addRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::addRow("quotes doubled") << "say \"hi\""
                                        << "\"say \"\"hi\"\"\"";
        // The quote is doubled and the field then enclosed, which makes four quotes in all.
        QTest::addRow("only a quote") << "\""
                                      << "\"\"\"\"";
        QTest::addRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::addRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        // Only the comma parts fields here, so other common separators need no quotes.
        QTest::addRow("semicolon and tab stay bare") << "a;b\tc"
                                                     << "a;b\tc";
        QTest::addRow("beyond Latin-1") << "\u03b1\u03b2"
                                        << "\u03b1\u03b2";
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
        // Pins the file format: UTF-8 with no byte-order mark, and CR LF after every row, the last
        // one too. A line break inside a field is kept as it is.
        QCOMPARE(CoreTest::fileBytes(QStringLiteral("out.csv")),
                 QByteArray("Date,Test,Score\r\n"
                            "2026,\"Quiz \"\"A\"\", part 1\",3\r\n"
                            ",\"line\r\nbreak\",\xc3\xa9\r\n"));
    }

    void aFailedWriteSaysWhyAndChangesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fullDisk");
        QTest::addRow("missing folder") << "missing/out.csv" << false;
        QTest::addRow("full disk, new file") << "new.csv" << true;
        QTest::addRow("full disk, file there before") << "old.csv" << true;
    }

    void aFailedWriteSaysWhyAndChangesNothing()
    {
        QFETCH(QString, path);
        QFETCH(bool, fullDisk);
        CoreTest::TemporaryCurrentDir dir;
        QVERIFY(dir.isValid());
        const QByteArray before("earlier,export\r\n");
        // Written before the limit is set, as its 16 bytes would not fit under it.
        QVERIFY(CoreTest::putFile(QStringLiteral("old.csv"), before));
        QString error;
        {
            // The optional lets a row go without a limit, while the block lifts the limit again
            // before the results are checked.
            std::optional<CoreTest::FileSizeLimit> limit;
            if (fullDisk)
                limit.emplace(8); // a small file: only the flush meets the full disk
            // The row comes to 33 bytes, well past the limit of 8.
            QVERIFY(!Csv::writeFile(path, { { "a long enough field", "and another" } }, &error));
        }
        QVERIFY(!error.isEmpty());
        // An earlier file must survive untouched, and where there was none, no partial file may be
        // left.
        if (path == u"old.csv")
            QCOMPARE(CoreTest::fileBytes(path), before);
        else
            QVERIFY(!QFileInfo::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
