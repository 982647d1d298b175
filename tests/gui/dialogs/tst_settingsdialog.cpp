#include "gui/dialogs/settingsdialog.h"
#include "support/guitest.h"

#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    void cleanup() { qunsetenv("QUIZMO_RESULTS_SERVER"); }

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
        QTest::addColumn<QString>("box");
        QTest::addRow("a bare name") << "db.school"
                                     << "serverUnreadable";
        QTest::addRow("nothing") << ""
                                 << "serverUnreadable";
        QTest::addRow("an open quote") << "host='db.school dbname=quizmo"
                                       << "serverUnreadable";
        // Never kept in the settings file in the clear.
        QTest::addRow("a password") << "host=db.school user=desk password=s3cret"
                                    << "serverPassword";
        QTest::addRow("a password in a URI") << "postgresql://desk:s3cret@db.school/quizmo"
                                             << "serverPassword";
    }

    void anUnreadableServerIsNotTaken()
    {
        QFETCH(QString, server);
        QFETCH(QString, box);
        ResultsSettings given;
        given.sendToServer = true;
        SettingsDialog dialog(given, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        typeInto(dialog.server, server);
        GuiTest::BoxAnswerer boxes;
        QTest::mouseClick(dialog.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QTRY_COMPARE(boxes.names(), QStringList { box });
        QVERIFY(dialog.isVisible()); // still open, to be put right
        QCOMPARE(dialog.result(), 0);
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
};

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
