// The one safe writer: a file is replaced whole or not at all, with the real
// reason when it is not.
#include "core/safefile.h"
#include "support/coretest.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using CoreTest::fileBytes;

// The two table-driven tests run each row in a temporary current directory, so the relative names
// they use land there, and a listing of it shows whatever a write left behind. The last test hands
// an open device to the writer instead of a path.
class SafeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheBytesExactly_data();
    void writesTheBytesExactly();
    void failureKeepsTheOldFileAndLeavesNothing_data();
    void failureKeepsTheOldFileAndLeavesNothing();
    void fullDiskSaysSo();
};

void SafeFileTest::writesTheBytesExactly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("there");
    QTest::addRow("empty, new") << QByteArray() << false;
    // The length 6 is given because the bytes hold a NUL; taken as a plain C string, the array
    // would stop after the four bytes a, CR, LF, b. The CR LF pair would show a line-end
    // conversion.
    QTest::addRow("small, replacing") << QByteArray("a\r\nb\0c", 6) << true;
    QTest::addRow("4 MiB, new") << QByteArray(4 << 20, 'x') << false;
}

void SafeFileTest::writesTheBytesExactly()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, there);
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    // The old text has 22 bytes against the 6 that replace it, so a write that failed to shorten
    // the file would leave a tail and fail the comparison.
    if (there)
        QVERIFY(CoreTest::putFile(QStringLiteral("out.bin"), "older and longer bytes"));
    QString error;
    QVERIFY2(SafeFile::write(QStringLiteral("out.bin"), bytes, &error), qPrintable(error));
    QCOMPARE(fileBytes(QStringLiteral("out.bin")), bytes);
    // Hidden entries are listed too, so a temporary file left under a dotted name also fails the
    // test.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("out.bin") });
}

void SafeFileTest::failureKeepsTheOldFileAndLeavesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qint64>("limit"); // the room on the "disk", or -1
    QTest::addColumn<QString>("reason");
    const QString written = QStringLiteral("The file cannot be written: ");
    const QString created = QStringLiteral("The file cannot be created: ");
    QTest::addRow("full disk, small, absent")
        << "new.bin" << qsizetype(100) << qint64(10) << written;
    QTest::addRow("full disk, small, present")
        << "old.bin" << qsizetype(100) << qint64(10) << written;
    // With 3 MiB to write and room for 1 MiB, the failure can come after much has been written,
    // unlike the 100-byte rows with room for 10.
    QTest::addRow("full disk, large, absent")
        << "new.bin" << qsizetype(3 << 20) << qint64(1 << 20) << written;
    QTest::addRow("full disk, large, present")
        << "old.bin" << qsizetype(3 << 20) << qint64(1 << 20) << written;
    QTest::addRow("missing folder") << "missing/new.bin" << qsizetype(10) << qint64(-1) << created;
    QTest::addRow("a folder in the way") << "folder" << qsizetype(10) << qint64(-1) << created;
    QTest::addRow("NUL in the name") << QStringLiteral("a%1b").arg(QChar(0)) << qsizetype(10)
                                     << qint64(-1) << "The name cannot be a file name.";
}

void SafeFileTest::failureKeepsTheOldFileAndLeavesNothing()
{
    QFETCH(QString, path);
    QFETCH(qsizetype, size);
    QFETCH(qint64, limit);
    QFETCH(QString, reason);
    CoreTest::TemporaryCurrentDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old("the old file, which must stay as it is");
    QVERIFY(CoreTest::putFile(QStringLiteral("old.bin"), old));
    QVERIFY(QDir().mkdir(QStringLiteral("folder")));
    // Taken after the setup, so that the same listing at the end shows a leftover temporary file
    // as well as a new.bin that should not exist.
    const QStringList before
        = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QString error;
    {
        // Rows with limit -1 leave this empty. The inner block destroys the limit before the
        // results are checked.
        std::optional<CoreTest::FileSizeLimit> full;
        if (limit >= 0)
            full.emplace(rlim_t(limit));
        QVERIFY(!SafeFile::write(path, QByteArray(size, 'n'), &error));
    }
    QVERIFY2(error.startsWith(reason), qPrintable(error));
    // A reason ending in a space is only the start of the message: more than one character must
    // follow it, so a lone full stop does not pass for the cause.
    QVERIFY2(error.size() > reason.size() + 1 || !reason.endsWith(u' '), qPrintable(error));
    QCOMPARE(fileBytes(QStringLiteral("old.bin")), old);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// A disk with no room left (the device that is always full) is named as such.
void SafeFileTest::fullDiskSaysSo()
{
    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered, so that the bytes go to the device during the write and its error is seen there,
    // not at a later flush.
    QVERIFY2(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered), "no /dev/full here");
    QString error;
    QVERIFY(!SafeFile::writeAll(full, QByteArray(20000, 'x'), &error));
    QCOMPARE(error, QStringLiteral("The file cannot be written: the disk is full."));
}

QTEST_GUILESS_MAIN(SafeFileTest)
#include "tst_safefile.moc"
