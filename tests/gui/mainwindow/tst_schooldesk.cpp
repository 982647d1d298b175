// Settings a school sets once for every desk, in the school's settings file
// (in a folder of XDG_CONFIG_DIRS: here the test program's own, empty
// folder): a setting the file locks is the school's whatever the user does,
// one it does not lock is the user's to change; and a pupil's desk offers
// only what taking tests needs, showing a pupil no right answers and no
// one else's runs.
#include "core/settings.h"
#include "core/teststate.h"
#include "gui/dialogs/settingsdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/answertable.h"
#include "gui/results/resultssettings.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "results/resultsstore.h"
#include "support/formparts.h"
#include "support/guitest.h"
#include "support/resultstesting.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace GuiTest;

namespace {

// A server that answers at once that it is not there: no run waits to go to
// it, and none is sent.
const QString SchoolServer = QStringLiteral("host=/nonexistent/quizmo dbname=quizmo user=desk");

// Writes the school's settings file as its IT person would.
void writeSchoolFile(const QByteArray &text)
{
    const QString path = Settings::schoolFile();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

// The captions of the items `widget` shows, separators as "-".
QStringList shownItems(const QWidget *widget)
{
    QStringList captions;
    for (const QAction *action : widget->actions()) {
        if (action->isVisible())
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
}

} // namespace

class SchoolDeskTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    void init()
    {
        // Each case's runs in a results history of its own.
        static int count = 0;
        qputenv("XDG_DATA_HOME",
                QFile::encodeName(m_data.filePath(QStringLiteral("data%1").arg(++count))));
        // A school file written in the same second as the last one, of the
        // same size, must still be read anew: each case starts without one.
        QFile::remove(Settings::schoolFile());
        QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo")).clear();
    }

    void cleanup() { QFile::remove(Settings::schoolFile()); }

    void aLockedServerStaysTheSchools_data()
    {
        QTest::addColumn<QByteArray>("locked"); // the school file's list
        QTest::addColumn<QString>("usersOwn"); // the user's own file, before
        QTest::addColumn<bool>("isLocked");

        QTest::newRow("locked") << QByteArray("results/server, results/sendToServer") << QString()
                                << true;
        QTest::newRow("locked over the user's own")
            << QByteArray("results/server") << QStringLiteral("host=home") << true;
        QTest::newRow("not locked") << QByteArray() << QString() << false;
        QTest::newRow("other keys locked")
            << QByteArray("pupilDesk,room") << QStringLiteral("host=home") << false;
    }

    void aLockedServerStaysTheSchools()
    {
        QFETCH(QByteArray, locked);
        QFETCH(QString, usersOwn);
        QFETCH(bool, isLocked);
        writeSchoolFile("[General]\nlocked=" + locked
                        + "\n\n[results]\nsendToServer=true\nserver=\"" + SchoolServer.toUtf8()
                        + "\"\n");
        if (!usersOwn.isEmpty())
            QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"))
                .setValue(Settings::Server, usersOwn);
        const QString before = isLocked || usersOwn.isEmpty() ? SchoolServer : usersOwn;
        QCOMPARE(ResultsSettings::load().server, before);

        TestState state;
        MainWindow form(state);
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString typed = QStringLiteral("host=elsewhere dbname=quizmo");
        bool shown = false;
        whenModal<SettingsDialog>([&](SettingsDialog *dialog) {
            shown = true;
            QCOMPARE(dialog->server->text(), before);
            QCOMPARE(dialog->server->isEnabled(), !isLocked);
            auto *note = dialog->findChild<QLabel *>(QStringLiteral("serverLocked"));
            QCOMPARE(note != nullptr && note->isVisible(), isLocked);
            if (note)
                QCOMPARE(note->text(), QStringLiteral("Set by the school."));
            // Neither ticking sending off and on again nor typing changes
            // a locked server.
            for (int i = 0; i < 2; ++i) {
                QTest::mouseClick(dialog->sendToServer, Qt::LeftButton, {},
                                  QPoint(8, dialog->sendToServer->height() / 2));
            }
            QCOMPARE(dialog->server->isEnabled(), !isLocked);
            dialog->server->setFocus();
            QTest::keyClick(dialog->server, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->server, typed);
            QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "settings"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        QCOMPARE(ResultsSettings::load().server, isLocked ? SchoolServer : typed);
        // A locked setting is not written into the user's own file.
        const QSettings own(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
        QSettings ownFile(own.fileName(), QSettings::IniFormat);
        QCOMPARE(ownFile.value(Settings::Server).toString(), isLocked ? usersOwn : typed);
    }

    void aPupilsDeskOffersOnlyTakingTests_data()
    {
        QTest::addColumn<QByteArray>("school"); // the school's file, "" for none
        QTest::addColumn<QStringList>("menuBar");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QStringList>("toolbar");

        const QStringList bar = { "&File", "&New Question", "&Run Test", "&Tools" };
        const QStringList file = { "&New", "&Open", "&Save", "Save &As", "-", "E&xit" };
        const QStringList tools
            = { "&Open Test...", "Rece&nt Tests",     "&Edit Questions...", "&Import...",
                "E&xport...",    "&Print...",         "&Hand Out Test...",  "&Lessons...",
                "Re&sults...",   "&Class Results...", "&Join Lesson...",    "Se&ttings...",
                "&About Quizmo", "About &Qt" };
        const QStringList toolbar
            = { "new", "open", "save", "exit", "-", "dq", "mcq", "lq", "-", "run" };
        QTest::newRow("a teacher's desk") << QByteArray() << bar << file << tools << toolbar;
        QTest::newRow("pupil desk not set")
            << QByteArray("[General]\npupilDesk=false\n") << bar << file << tools << toolbar;

        const QStringList pupilBar = { "&File", "&Run Test", "&Tools" };
        const QStringList pupilFile = { "&Open", "-", "E&xit" };
        const QStringList pupilTools = { "&Open Test...",   "Rece&nt Tests", "Re&sults...",
                                         "&Join Lesson...", "&About Quizmo", "About &Qt" };
        const QStringList pupilToolbar = { "open", "exit", "-", "run" };
        QTest::newRow("a pupil's desk, locked")
            << QByteArray("[General]\nlocked=pupilDesk\npupilDesk=true\n") << pupilBar << pupilFile
            << pupilTools << pupilToolbar;
    }

    void aPupilsDeskOffersOnlyTakingTests()
    {
        QFETCH(QByteArray, school);
        QFETCH(QStringList, menuBar);
        QFETCH(QStringList, file);
        QFETCH(QStringList, tools);
        QFETCH(QStringList, toolbar);
        if (!school.isEmpty())
            writeSchoolFile(school);
        // The user's own setting cannot undo the school's lock.
        QSettings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"))
            .setValue(Settings::PupilDesk, false);

        TestState state;
        MainWindow form(state);
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(shownItems(form.menuBar()), menuBar);
        QCOMPARE(shownItems(menu(form, "filemenu")), file);
        QCOMPARE(shownItems(menu(form, "toolsMenu")), tools);
        QStringList buttons;
        for (const QAction *action : Toolbar1(form)->actions())
            buttons << (action->isSeparator() ? QStringLiteral("-") : action->data().toString());
        QCOMPARE(buttons, toolbar);

        // No key reaches what is not offered: New Question's access key
        // opens nothing, and Ctrl+P prints nothing.
        const bool pupils = !menuBar.contains(QStringLiteral("&New Question"));
        if (pupils) {
            QTest::keyClick(form.windowHandle(), Qt::Key_N, Qt::AltModifier);
            QTest::qWait(50);
            QVERIFY(!QApplication::activePopupWidget());
            QTest::keyClick(form.windowHandle(), Qt::Key_P, Qt::ControlModifier);
            QTest::qWait(50);
            QVERIFY(!QApplication::activeModalWidget());
            for (QWidget *window : QApplication::topLevelWidgets())
                QVERIFY2(window == &form || !window->isVisible(), qPrintable(window->objectName()));
        }

        // Running a test and leaving the run goes back to what the desk offers.
        addDirect(state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        clickMenuBar(form, item(form, "StartTest"));
        QTRY_VERIFY(Text2(form)->isVisible());
        whenModal<QMessageBox>([](QMessageBox *box) { box->accept(); });
        answer(form, QStringLiteral("lyon"));
        QTRY_VERIFY(item(form, "StartTest")->isVisible());
        QCOMPARE(shownItems(form.menuBar()), menuBar);

        // The review of the run shows the verdict; a pupil's, no right answer.
        bool reviewed = false;
        whenModal<ReviewWindow>([&](ReviewWindow *review) {
            reviewed = true;
            QCOMPARE(review->answers->rowCount(), 1);
            QVERIFY(review->answers->item(0, AnswerTable::Result)->text().contains("Wrong"));
            QCOMPARE(review->answers->isColumnHidden(AnswerTable::RightAnswer), pupils);
            const QTableWidgetItem *right = review->answers->item(0, AnswerTable::RightAnswer);
            QCOMPARE(right ? right->text() : QString(), pupils ? QString() : "paris");
            QTest::keyClick(review, Qt::Key_Escape);
        });
        chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "reviewLastRun"));
        QTRY_VERIFY(reviewed);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void aPupilsResultsAreTheirOwn()
    {
        writeSchoolFile("[General]\nlocked=pupilDesk\npupilDesk=true\n");
        // Another pupil's run on the same desk login, and this pupil's.
        {
            ResultsStore store;
            for (const QString &pupil : { QStringLiteral("Ann Other"), Pupil::accountName() }) {
                StoredRun run = StoredRun::fromTranscript(ResultsTest::mixedRun(), pupil, {},
                                                          ResultsTest::at(1), false);
                run.pupil = pupil;
                QVERIFY(store.store(run).stored);
            }
        }
        TestState state;
        MainWindow form(state);
        form.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool shown = false;
        whenModal<ResultsWindow>([&](ResultsWindow *window) {
            shown = true;
            const QAbstractItemModel *runs = window->runsView->model();
            QCOMPARE(runs->rowCount(), 1);
            window->runsView->selectRow(0);
            QVERIFY(window->answers->rowCount() > 0);
            QVERIFY(window->answers->isColumnHidden(AnswerTable::RightAnswer));
            for (int row = 0; row < window->answers->rowCount(); ++row)
                QVERIFY(!window->answers->item(row, AnswerTable::RightAnswer));
            QTest::mouseClick(window->closeButton, Qt::LeftButton);
        });
        chooseFromMenu(form, menu(form, "toolsMenu"), item(form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(SchoolDeskTest)
#include "tst_schooldesk.moc"
