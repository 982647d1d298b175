#include "results/connectionstring.h"

#include <QSqlDatabase>
#include <QTest>

// The school's server as libpq writes it, in either form, read into the
// parts Qt's PostgreSQL driver takes.
class TestConnectionString : public QObject
{
    Q_OBJECT

private slots:
    void bothFormsReadAlike_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts"); // keyword=value, in order

        QTest::addRow("keywords") << "host=db.school port=5433 dbname=quizmo user=desk7"
                                  << QStringList { "host=db.school", "port=5433", "dbname=quizmo",
                                                   "user=desk7" };
        QTest::addRow("URI") << "postgresql://desk7@db.school:5433/quizmo"
                             << QStringList { "user=desk7", "host=db.school", "port=5433",
                                              "dbname=quizmo" };
        QTest::addRow("quoted values, blanks around =")
            << "host = '/run/my sockets' application_name='Quizmo \\'desk\\''"
            << QStringList { "host=/run/my sockets", "application_name=Quizmo 'desk'" };
        QTest::addRow("URI with a socket folder and options")
            << "postgres://desk%207@%2Fvar%2Frun%2Fpostgresql/"
               "quizmo?connect_timeout=3&sslmode=disable"
            << QStringList { "user=desk 7", "host=/var/run/postgresql", "dbname=quizmo",
                             "connect_timeout=3", "sslmode=disable" };
        QTest::addRow("URI with an IPv6 address")
            << "postgresql://[::1]:5432/quizmo"
            << QStringList { "host=::1", "port=5432", "dbname=quizmo" };
        QTest::addRow("a service") << "service=quizmo" << QStringList { "service=quizmo" };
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
        QCOMPARE(got, parts);
    }

    void unreadableTextIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("nothing") << "   ";
        QTest::addRow("a word without =") << "db.school";
        QTest::addRow("an open quote") << "host='db";
        QTest::addRow("an open bracket") << "postgresql://[::1/quizmo";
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
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("parts"));
            parsed.applyTo(db, 4);
            QCOMPARE(db.hostName(), QStringLiteral("h"));
            QCOMPARE(db.port(), 6000);
            QCOMPARE(db.databaseName(), QStringLiteral("q"));
            QCOMPARE(db.userName(), QStringLiteral("desk"));
            QCOMPARE(db.connectOptions(),
                     QStringLiteral("sslmode=require;passfile=/p/x;connect_timeout=4"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("parts"));
    }
};

QTEST_GUILESS_MAIN(TestConnectionString)
#include "tst_connectionstring.moc"
