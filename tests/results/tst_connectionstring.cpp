/*
 * Feeds connection texts to ConnectionString::parse and checks what comes out: the parts, the
 * error text, the text for display and the settings put on a QSqlDatabase. A test with a _data
 * twin runs once for each of its rows, with a new ConnectionString each time. Where a text should
 * be read, the parser's own error becomes the failure message. The last test only sets up a QPSQL
 * connection and never calls open on it.
 */
#include "results/connectionstring.h"

#include <QSqlDatabase>
#include <QTest>

// The school's server as libpq writes it, in either form, read by libpq
// itself into the parts Qt's PostgreSQL driver takes.
class TestConnectionString : public QObject
{
    Q_OBJECT

private slots:
    void bothFormsReadAlike_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts"); // keyword=value, in any order

        QTest::addRow("keywords") << "host=db.school port=5433 dbname=quizmo user=desk7"
                                  << QStringList { "host=db.school", "port=5433", "dbname=quizmo",
                                                   "user=desk7" };
        QTest::addRow("URI") << "postgresql://desk7@db.school:5433/quizmo"
                             << QStringList { "user=desk7", "host=db.school", "port=5433",
                                              "dbname=quizmo" };
        // The C++ escapes leave \' in the text, which is how libpq writes a quote inside a quoted
        // value, so the value read is Quizmo 'desk'.
        QTest::addRow("quoted values, blanks around =")
            << "host = '/run/my sockets' application_name='Quizmo \\'desk\\''"
            << QStringList { "host=/run/my sockets", "application_name=Quizmo 'desk'" };
        // %2F stands for a slash: a bare one would end the host and begin the database name. The
        // text gives no port and none is expected, so parts() must not fill in defaults.
        QTest::addRow("URI with a socket folder and options")
            << "postgres://desk%207@%2Fvar%2Frun%2Fpostgresql/"
               "quizmo?connect_timeout=3&sslmode=disable"
            << QStringList { "user=desk 7", "host=/var/run/postgresql", "dbname=quizmo",
                             "connect_timeout=3", "sslmode=disable" };
        // The brackets keep the colons of the address apart from the one before the port, and are
        // not part of the host.
        QTest::addRow("URI with an IPv6 address")
            << "postgresql://[::1]:5432/quizmo"
            << QStringList { "host=::1", "port=5432", "dbname=quizmo" };
        QTest::addRow("a service") << "service=quizmo" << QStringList { "service=quizmo" };
        // Just one dbname may remain: the earlier value has to be gone from parts(), not merely
        // come first.
        QTest::addRow("the last of a keyword counts")
            << "dbname=a dbname=b" << QStringList { "dbname=b" };
    }

    void bothFormsReadAlike()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        ConnectionString parsed;
        QString error;
        QVERIFY2(ConnectionString::parse(text, &parsed, &error), qPrintable(error));
        QStringList got;
        for (const auto &[keyword, value] : parsed.parts())
            got << keyword + QLatin1Char('=') + value;
        // Both lists are sorted because the order of parts() is left open.
        got.sort();
        parts.sort();
        QCOMPARE(got, parts);
    }

    void unreadableTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("nothing") << "   ";
        QTest::addRow("a word without =") << "db.school";
        QTest::addRow("an open quote") << "host='db";
        QTest::addRow("an open bracket") << "postgresql://[::1/quizmo";
        QTest::addRow("a keyword libpq does not know") << "host=h colour=blue";
        // libpq itself would accept this quoted value, so the refusal is the parser's own rule.
        // The driver takes its options as one text divided by semicolons.
        QTest::addRow("a semicolon, which Qt's driver would turn into a blank")
            << "host=h application_name='a;b'";
    }

    void unreadableTextIsRefused()
    {
        QFETCH(QString, text);
        ConnectionString parsed;
        QString error;
        QVERIFY(!ConnectionString::parse(text, &parsed, &error));
        QVERIFY(!error.isEmpty());
    }

    void thePasswordIsNeverShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("keywords") << "host=h user=u password=s3cret dbname=d";
        QTest::addRow("URI") << "postgresql://u:s3cret@h/d";
    }

    void thePasswordIsNeverShown()
    {
        QFETCH(QString, text);
        ConnectionString parsed;
        QString error;
        QVERIFY2(ConnectionString::parse(text, &parsed, &error), qPrintable(error));
        // The password must still be there for the driver, so the next check cannot pass just
        // because parsing lost it.
        QCOMPARE(parsed.value(QStringLiteral("password")), QStringLiteral("s3cret"));
        QVERIFY(!parsed.displayText().contains(QStringLiteral("s3cret")));
        QVERIFY(parsed.displayText().contains(QStringLiteral("user=u")));
    }

    void theDriverGetsEveryPartAndATimeout()
    {
        ConnectionString parsed;
        QString error;
        QVERIFY(ConnectionString::parse(
            QStringLiteral("postgresql://desk@h:6000/q?sslmode=require&passfile=/p/x"), &parsed,
            &error));
        {
            // The handle lives in its own block because removeDatabase needs every copy of the
            // connection gone first.
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("parts"));
            // The text names no connect_timeout, so the 4 appears as connect_timeout=4. The port
            // travels in the options too, as port='6000'.
            parsed.applyTo(db, 4);
            QCOMPARE(db.hostName(), QStringLiteral("h"));
            QCOMPARE(db.databaseName(), QStringLiteral("q"));
            QCOMPARE(db.userName(), QStringLiteral("desk"));
            // Every value quoted as libpq reads it; the server's own time
            // limits added to its options.
            QCOMPARE(db.connectOptions(),
                     QStringLiteral("passfile='/p/x';port='6000';sslmode='require';"
                                    "connect_timeout=4;"
                                    "options='-c statement_timeout=30s -c lock_timeout=5s'"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("parts"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionString)
#include "tst_connectionstring.moc"
