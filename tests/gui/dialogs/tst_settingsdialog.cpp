#include "gui/dialogs/settingsdialog.h"
#include "support/guitest.h"

#include "core/settings.h"
#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/resultstesting.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

// Tools > Settings...: the pupil's name asked before each run, and the
// school's server the runs are also sent to.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

    // A click on a check box's box, as a user ticks it.
    static void tick(QCheckBox *box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    static void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

private slots:
    void cleanup()
    {
        qunsetenv("QUIZMO_RESULTS_SERVER");
        qunsetenv("QUIZMO_ROOM");
        QFile::remove(Settings::schoolFile());
    }

    void whatIsSetComesBack()
    {
        ResultsSettings given;
        given.server = QStringLiteral("host=old.school dbname=quizmo");
        SettingsDialog dialog(given, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.askPupil->isChecked());
        QVERIFY(!dialog.sendToServer->isChecked());
        // The server is kept while sending is off, greyed out.
        QCOMPARE(dialog.server->text(), given.server);
        QVERIFY(!dialog.server->isEnabled());
        QVERIFY(!dialog.status->isVisible());
        QVERIFY(!dialog.environmentNote->isVisible());

        tick(dialog.askPupil);
        tick(dialog.sendToServer);
        QVERIFY(dialog.sendToServer->isChecked());
        QVERIFY(dialog.server->isEnabled());
        typeInto(dialog.server, QStringLiteral("postgresql://desk7@db.school:5432/quizmo"));
        QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const ResultsSettings made = dialog.settings();
        QVERIFY(made.askPupil);
        QVERIFY(made.sendToServer);
        QCOMPARE(made.server, QStringLiteral("postgresql://desk7@db.school:5432/quizmo"));
        QCOMPARE(made.effectiveServer(), made.server);
    }

    void anUnreadableServerIsNotTaken_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("sending"); // "Also send results" ticked
        QTest::addColumn<QString>("box");
        QTest::addRow("a bare name") << "db.school" << true << "serverUnreadable";
        QTest::addRow("nothing") << "" << true << "serverUnreadable";
        QTest::addRow("an open quote")
            << "host='db.school dbname=quizmo" << true << "serverUnreadable";
        // Never kept in the settings file in the clear, in whatever form
        // libpq would read it, and whether or not sending is on.
        QTest::addRow("a password")
            << "host=db.school user=desk password=s3cret" << true << "serverPassword";
        QTest::addRow("a password, sending off")
            << "host=db.school user=desk password=s3cret" << false << "serverPassword";
        QTest::addRow("a password in a URI's user info")
            << "postgresql://desk:s3cret@db.school/quizmo" << true << "serverPassword";
        QTest::addRow("a password as a URI's option")
            << "postgresql://desk@db.school/quizmo?password=s3cret" << false << "serverPassword";
        QTest::addRow("a password's keyword percent-encoded")
            << "postgresql://desk@db.school/quizmo?pass%77ord=s3cret" << true << "serverPassword";
        QTest::addRow("a password in quotes")
            << "host=db.school password = 's3 cret'" << false << "serverPassword";
    }

    void anUnreadableServerIsNotTaken()
    {
        QFETCH(QString, server);
        QFETCH(bool, sending);
        QFETCH(QString, box);
        ResultsSettings given;
        given.sendToServer = true;
        SettingsDialog dialog(given, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeInto(dialog.server, server);
        if (!sending)
            QTest::mouseClick(dialog.sendToServer, Qt::LeftButton);
        QCOMPARE(dialog.sendToServer->isChecked(), sending);
        GuiTest::BoxAnswerer boxes;
        QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(boxes.names(), QStringList { box });
        QVERIFY(dialog.isVisible()); // still open, to be put right
        QCOMPARE(dialog.result(), 0);
    }

    // Test Connection against the real server: each answer in plain words,
    // the server's own text under the details.
    void testConnectionSaysWhatHappened_data()
    {
        QTest::addColumn<QString>("login"); // "" for none: the server's socket folder is wrong
        QTest::addColumn<QString>("dbname");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("details"); // in the box's details; "" for none
        QTest::addRow("a desk's login") << "desk_set"
                                        << "quizmo_settings"
                                        << "a desk's login"
                                        << "";
        QTest::addRow("a teacher's login") << "teacher_set"
                                           << "quizmo_settings"
                                           << "a teacher's login"
                                           << "";
        QTest::addRow("a wrong password") << "wrong_set"
                                          << "quizmo_settings"
                                          << "The password is wrong"
                                          << "password authentication failed";
        QTest::addRow("no Quizmo tables") << "desk_set"
                                          << "postgres"
                                          << "It has no Quizmo tables"
                                          << "";
        QTest::addRow("no server there") << ""
                                         << "quizmo_settings"
                                         << "refused the connection"
                                         << "No such file";
    }

    void testConnectionSaysWhatHappened()
    {
        QFETCH(QString, login);
        QFETCH(QString, dbname);
        QFETCH(QString, said);
        QFETCH(QString, details);
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QTemporaryDir dir;
        QString error;
        static bool made = false;
        if (!made) {
            QVERIFY2(ServerTest::freshDatabase(QStringLiteral("quizmo_settings"), &error),
                     qPrintable(error));
            QVERIFY2(ServerTest::runSetup(QStringLiteral("quizmo_settings"), &error),
                     qPrintable(error));
            QVERIFY2(ServerTest::exec(
                         QStringLiteral("quizmo_settings"),
                         { QStringLiteral("DROP ROLE IF EXISTS desk_set"),
                           QStringLiteral("DROP ROLE IF EXISTS teacher_set"),
                           QStringLiteral("DROP ROLE IF EXISTS wrong_set"),
                           QStringLiteral("CREATE ROLE desk_set LOGIN PASSWORD 'd' IN ROLE"
                                          " quizmo_desk"),
                           QStringLiteral("CREATE ROLE teacher_set LOGIN PASSWORD 't' IN ROLE"
                                          " quizmo_teacher"),
                           QStringLiteral("CREATE ROLE wrong_set LOGIN PASSWORD 'right'") },
                         &error),
                     qPrintable(error));
            made = true;
        }
        const QString passFile
            = ServerTest::passFile(dir.path(),
                                   { { QStringLiteral("desk_set"), QStringLiteral("d") },
                                     { QStringLiteral("teacher_set"), QStringLiteral("t") },
                                     { QStringLiteral("wrong_set"), QStringLiteral("guess") } });
        QString server = ServerTest::as(login.isEmpty() ? QStringLiteral("desk_set") : login,
                                        dbname, passFile);
        if (login.isEmpty())
            server.replace(ServerTest::socketFolder(), dir.path());

        ResultsSettings given;
        given.sendToServer = true;
        SettingsDialog dialog(given, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeInto(dialog.server, server);
        QString text, shownDetails;
        GuiTest::whenModal<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            shownDetails = box->detailedText();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QSignalSpy tested(&dialog, &SettingsDialog::connectionTested);
        QTest::mouseClick(dialog.testConnection, Qt::LeftButton);
        QVERIFY(tested.wait(20000));
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(shownDetails.contains(details), qPrintable(shownDetails));
        QVERIFY(!text.contains(passFile));
        QVERIFY(dialog.testConnection->isEnabled());
    }

    void theEnvironmentsServerIsShownWithoutItsPassword()
    {
        qputenv("QUIZMO_RESULTS_SERVER", "host=db.school user=desk7 password=s3cret dbname=q");
        SettingsDialog dialog(ResultsSettings(), QStringLiteral("1 run is waiting."));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.environmentNote->isVisible());
        QVERIFY2(dialog.environmentNote->text().contains(QStringLiteral("host=db.school")),
                 qPrintable(dialog.environmentNote->text()));
        QVERIFY(!dialog.environmentNote->text().contains(QStringLiteral("s3cret")));
        QVERIFY(dialog.status->isVisible());
        QCOMPARE(dialog.status->text(), QStringLiteral("1 run is waiting."));
        // It stands in for the setting, which is off.
        QVERIFY(!dialog.settings().sendToServer);
        QCOMPARE(dialog.settings().effectiveServer(),
                 QStringLiteral("host=db.school user=desk7 password=s3cret dbname=q"));
    }

    void theToolsMenuKeepsWhatIsSet()
    {
        TestState state;
        MainWindow form(state);
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool shown = false;
        GuiTest::whenModal<SettingsDialog>([&](SettingsDialog *dialog) {
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
            QCOMPARE(dialog->parentWidget(), &form);
            tick(dialog->askPupil);
            QVERIFY(dialog->askPupil->isChecked());
            QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        GuiTest::chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "settings"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(ResultsSettings::load().askPupil);
        QVERIFY(!ResultsSettings::load().sendToServer);
        // Cancel keeps them as they were.
        GuiTest::whenModal<SettingsDialog>([&](SettingsDialog *dialog) {
            QVERIFY(dialog->askPupil->isChecked());
            dialog->askPupil->setChecked(false);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        GuiTest::chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "settings"));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(ResultsSettings::load().askPupil);
    }

    // "This desk's class or room:": kept as typed, the school's when it
    // locks it, and QUIZMO_ROOM standing in for it.
    void theDesksRoom_data()
    {
        QTest::addColumn<QByteArray>("school"); // the school's file, "" for none
        QTest::addColumn<QByteArray>("environment"); // QUIZMO_ROOM, "" for unset
        QTest::addColumn<QString>("shown"); // in the box when the dialog opens
        QTest::addColumn<bool>("typable");
        QTest::addColumn<QString>("kept"); // the setting afterwards
        QTest::addColumn<QString>("effective"); // the room the desk is in

        QTest::addRow("typed") << QByteArray() << QByteArray() << "" << true << "7b"
                               << "7b";
        QTest::addRow("the school's, not locked")
            << QByteArray("[General]\nroom=5a\n") << QByteArray() << "5a" << true << "7b"
            << "7b";
        QTest::addRow("locked by the school") << QByteArray("[General]\nlocked=room\nroom=5a\n")
                                              << QByteArray() << "5a" << false << "5a"
                                              << "5a";
        QTest::addRow("QUIZMO_ROOM") << QByteArray() << QByteArray(" 8c ") << "" << true << "7b"
                                     << "8c";
    }

    void theDesksRoom()
    {
        QFETCH(QByteArray, school);
        QFETCH(QByteArray, environment);
        QFETCH(QString, shown);
        QFETCH(bool, typable);
        QFETCH(QString, kept);
        QFETCH(QString, effective);
        QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
        if (!school.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(Settings::schoolFile()).absolutePath()));
            QFile file(Settings::schoolFile());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(school), school.size());
        }
        if (!environment.isEmpty())
            qputenv("QUIZMO_ROOM", environment);

        TestState state;
        MainWindow form(state);
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool seen = false;
        GuiTest::whenModal<SettingsDialog>([&](SettingsDialog *dialog) {
            seen = true;
            QCOMPARE(dialog->room->text(), shown);
            QCOMPARE(dialog->room->isEnabled(), typable);
            QStringList labels;
            for (const QLabel *label : dialog->findChildren<QLabel *>()) {
                if (label->buddy() == dialog->room)
                    labels << label->text();
            }
            QCOMPARE(labels, QStringList { QStringLiteral("This desk's class or room:") });
            auto *locked = dialog->findChild<QLabel *>(QStringLiteral("roomLocked"));
            QCOMPARE(locked && locked->isVisible(), !typable);
            QCOMPARE(dialog->roomNote->isVisible(), !environment.isEmpty());
            if (!environment.isEmpty())
                QCOMPARE(dialog->roomNote->text(),
                         QStringLiteral("QUIZMO_ROOM is set: this desk is in 8c whatever is set "
                                        "here."));
            // Typed by a user, who reaches the box by its label.
            QTest::mouseClick(dialog->room, Qt::LeftButton);
            QTest::keyClick(dialog->room, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->room, QStringLiteral("7b "));
            QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        GuiTest::chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "settings"));
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const ResultsSettings loaded = ResultsSettings::load();
        QCOMPARE(loaded.room, kept);
        QCOMPARE(loaded.effectiveRoom(), effective);
        // A locked room is not written into the user's own file.
        const QSettings own(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
        QCOMPARE(QSettings(own.fileName(), QSettings::IniFormat).contains(Settings::Room), typable);
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
