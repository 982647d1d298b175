// A whole class at the desks: each run stored under its pupil, and sent to
// the school's PostgreSQL server (the throwaway one tools/test starts)
// without ever holding up the window, nothing lost while it is away.
#include "support/formparts.h"
#include "support/guitest.h"

#include "core/teststate.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/results/resultssettings.h"
#include "gui/results/resultswindow.h"
#include "gui/results/reviewwindow.h"
#include "gui/results/runtablemodel.h"
#include "results/resultsstore.h"
#include "results/storedrun.h"
#include "support/resultstesting.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace GuiTest;

using namespace ResultsTest;

// Every test starts from init(): an empty data folder, default settings and a new form holding one
// question. Settings and the server's address are read when a session begins, so a test that
// changes either calls showForm() again. Runs are looked at in two places, the desk's history
// through storedRuns() and the server through onTheServer(), and the windows are worked from
// callbacks set up before the menu item that opens them.
class TestClassResults : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared before the form, so that it is destroyed after it, the same order cleanup() keeps.
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
    // The database of both server tests. They can share the name because each begins by making it
    // afresh.
    const QString m_class = QStringLiteral("quizmo_desks");
    QString m_server; // the desk's role on it, its password in a password file

    // A run of one question, answered right, its summary answered.
    void takeTheTest(GuiTest::BoxAnswerer &boxes)
    {
        // One BoxAnswerer may serve several runs, so the wait is for one summary more than there
        // was, not for a fixed number.
        const qsizetype before = boxes.summaries().size();
        item(*m_form, "StartTest")->trigger();
        // The run is on once the answer box shows; typing before that would reach no question.
        QTRY_VERIFY(Text2(*m_form)->isVisible());
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QTRY_COMPARE(boxes.summaries().size(), before + 1);
    }

    int onTheServer(const QString &sql = QStringLiteral("SELECT count(*) FROM runs"))
    {
        // A value that cannot be read as a number counts as 0.
        return ServerTest::value(m_class, sql).toInt();
    }

    void showForm()
    {
        // Replaces state and form together, which to the program is a new start. The one
        // question's answer is the word takeTheTest() types, so each of its runs is fully right.
        QVERIFY(GuiTest::showFreshForm(m_state, m_form, true));
        GuiTest::addDirect(*m_state, QStringLiteral("Capital of France?"), QStringLiteral("paris"));
        // The test counts as unchanged, although a question has just been put into it.
        m_state->setModified(false);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        setProgramNames();
    }

    void init()
    {
        // The counter outlives the test object's calls, giving data1, data2 and so on. init() also
        // runs for each data row, so the two rows of runTestAsksForTheName() do not see each
        // other's runs.
        static int count = 0;
        qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data%1").arg(++count)).toUtf8());
        // QSettings finds its folder once a program: the settings are put
        // back as a new user has them instead.
        ResultsSettings().save();
        // The last typed name is set through a call of its own, apart from the settings object
        // saved above.
        ResultsSettings::setLastTypedPupil(QString());
        // Comes last, since the session reads what was put back above.
        showForm();
    }

    void cleanup()
    {
        // The form goes before the state it was shown with.
        m_form.reset();
        m_state.reset();
        // Without this the next test's session would find a server set and try to send to it.
        qunsetenv("QUIZMO_RESULTS_SERVER");
    }

    void aRunIsStoredUnderTheAccountsName()
    {
        const QString account = Pupil::accountName();
        QVERIFY(!account.isEmpty());
        // Made before the run starts, so that it is there to answer the summary box.
        GuiTest::BoxAnswerer boxes;
        takeTheTest(boxes);
        const QList<StoredRun> runs = storedRuns();
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].pupil, account);
        // The run carries the fingerprint of the test as it stands in the form, which ties later
        // runs of the same test together.
        QCOMPARE(runs[0].testFingerprint, testFingerprint(*m_state));
        QCOMPARE(runs[0].testFingerprint.size(), 16);
        // With no server set nothing waits to be sent.
        ResultsStore store;
        QCOMPARE(store.unsentCount(), 0);
    }

    void runTestAsksForTheName_data()
    {
        // The column says which button ends the name dialog; both rows type a new name first.
        QTest::addColumn<bool>("ok");
        QTest::addRow("a name typed") << true;
        QTest::addRow("cancelled") << false;
    }

    void runTestAsksForTheName()
    {
        QFETCH(bool, ok);
        ResultsSettings settings;
        settings.askPupil = true;
        settings.save();
        // A name from an earlier run, to be offered in the dialog and, in the cancelled row, to be
        // left as it is.
        ResultsSettings::setLastTypedPupil(QStringLiteral("Ann Archer"));
        showForm(); // a new session reads the settings

        GuiTest::BoxAnswerer boxes;
        bool asked = false;
        // Set up before the trigger, because the dialog blocks the code that opens it.
        GuiTest::whenModal<QInputDialog>([&](QInputDialog *dialog) {
            asked = true;
            QCOMPARE(dialog->labelText(), QStringLiteral("Your name:"));
            auto *name = dialog->findChild<QLineEdit *>();
            QCOMPARE(name->text(), QStringLiteral("Ann Archer")); // the last one typed
            // Ctrl+A selects the offered name so that the typing replaces it, wherever the cursor
            // stood.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, QStringLiteral("Ben Baker"));
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        item(*m_form, "StartTest")->trigger();
        QTRY_VERIFY(asked);
        if (!ok) {
            // No run: the window stays as it was.
            QTest::qWait(50);
            // That nothing happens cannot be waited for, so the fixed pause gives a run the time
            // to start if it were going to.
            QVERIFY(!Text2(*m_form)->isVisible());
            QVERIFY(item(*m_form, "StartTest")->isVisible());
            // Ben Baker was typed before Cancel, so finding Ann Archer here shows that only an
            // accepted name is remembered.
            QCOMPARE(ResultsSettings::lastTypedPupil(), QStringLiteral("Ann Archer"));
            QCOMPARE(storedRuns().size(), 0);
            return;
        }
        QTRY_VERIFY(Text2(*m_form)->isVisible());
        GuiTest::answer(*m_form, QStringLiteral("paris"));
        QTRY_COMPARE(boxes.summaries().size(), 1);
        QCOMPARE(storedRuns().constFirst().pupil, QStringLiteral("Ben Baker"));
        // Now the accepted name takes the place of the one offered.
        QCOMPARE(ResultsSettings::lastTypedPupil(), QStringLiteral("Ben Baker"));

        // Review and Results show whose run it was.
        bool reviewed = false;
        GuiTest::whenModal<ReviewWindow>([&](ReviewWindow *review) {
            reviewed = true;
            QVERIFY(review->pupil->isVisible());
            QCOMPARE(review->pupil->text(), QStringLiteral("Pupil: Ben Baker"));
            review->reject();
        });
        // The menu is used as a user would, and the callback above meets the window it opens.
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"),
                                item(*m_form, "reviewLastRun"));
        QTRY_VERIFY(reviewed);
        bool listed = false;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            listed = true;
            const QAbstractItemModel *model = results->runsView->model();
            QCOMPARE(model->headerData(RunTableModel::Pupil, Qt::Horizontal).toString(),
                     QStringLiteral("Pupil"));
            // There is just one run in the history, so row 0 is Ben's.
            QCOMPARE(model->index(0, RunTableModel::Pupil).data().toString(),
                     QStringLiteral("Ben Baker"));
            QVERIFY(!results->sendingStatus->isVisible()); // no server, nothing to say
            results->reject();
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "showResults"));
        QTRY_VERIFY(listed);
        // The callback has closed the window, but its modal loop may still be unwinding; cleanup()
        // must not destroy the form under it.
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }

    void aRunEndedWhileTheServerIsAwayIsSentOnceItIsBack()
    {
        // An empty text means the server can be used. Otherwise the test fails with the text as
        // its reason; it is not skipped.
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QString error;
        // The order matters: the setup needs the new database, and the login below joins
        // quizmo_desk, which has to exist by then.
        QVERIFY2(ServerTest::freshDatabase(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        // PostgreSQL roles belong to the whole server, not to one database, so a login left by an
        // earlier run survives freshDatabase() and has to be dropped before it can be created.
        QVERIFY2(ServerTest::exec(m_class,
                                  { QStringLiteral("DROP ROLE IF EXISTS desk_gui"),
                                    QStringLiteral("CREATE ROLE desk_gui LOGIN PASSWORD"
                                                   " 'gui-desk' IN ROLE quizmo_desk") },
                                  &error),
                 qPrintable(error));
        // The password goes into a file; the status text is checked below for not showing it.
        const QString passFile = ServerTest::passFile(
            m_dir.path(), { { QStringLiteral("desk_gui"), QStringLiteral("gui-desk") } });
        qputenv("QUIZMO_RESULTS_SERVER",
                ServerTest::as(QStringLiteral("desk_gui"), m_class, passFile).toUtf8());
        showForm(); // a session with the server set

        // The flag is kept by hand: it is set after each stop and cleared after each start, so
        // that the guard knows at every point whether the server is down.
        ServerTest::Restarter restart;
        // Stopped only after the form is up, so the session began with a server it could reach.
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop") }, &error), qPrintable(error));
        restart.stopped = true;

        // The summary comes as ever; the run waits on the desk.
        GuiTest::BoxAnswerer boxes;
        takeTheTest(boxes);
        // The list is compared whole: any further box, such as one about the failed sending, would
        // make it longer.
        QCOMPARE(boxes.names(), QStringList { "summary" }); // no word about the server
        QCOMPARE(storedRuns().size(), 1);
        // The Results window says what waits, and why.
        bool shown = false;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            shown = true;
            // The sending fails in its own time, so the text is waited for; the count and the
            // password are then checked on the text that has settled.
            QTRY_VERIFY(results->sendingStatus->text().contains(QStringLiteral("failed")));
            QVERIFY2(results->sendingStatus->text().startsWith(
                         QStringLiteral("1 run is waiting to be sent to the school's server.")),
                     qPrintable(results->sendingStatus->text()));
            QVERIFY(results->sendingStatus->isVisible());
            // The reason for a failed connection must not give away the login's password.
            QVERIFY(!results->sendingStatus->text().contains(QStringLiteral("gui-desk")));
            results->reject();
        });
        GuiTest::chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item(*m_form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // The server is back: Send Now in the Results window sends it, once.
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;
        // Put back to false, or the check after the menu would pass on the value from the first
        // window.
        shown = false;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            shown = true;
            QVERIFY(results->sendNowButton->isVisible());
            // Keeping on the desk is offered for refused runs; this one is only waiting.
            QVERIFY(!results->keepOnDeskButton->isVisible());
            QTest::mouseClick(results->sendNowButton, Qt::LeftButton);
            // Sending goes on in the background and has to connect to a server just started, hence
            // 20 seconds instead of the macro's usual 5.
            QTRY_COMPARE_WITH_TIMEOUT(results->sendingStatus->text(),
                                      QStringLiteral("Every run has been sent to the school's "
                                                     "server."),
                                      20000);
            QVERIFY(!results->sendNowButton->isVisible());
            results->reject();
        });
        GuiTest::chooseFromMenu(*m_form, GuiTest::menu(*m_form, "toolsMenu"),
                                GuiTest::item(*m_form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Exactly one row: the attempts that failed and the one that succeeded have not stored the
        // run twice.
        QCOMPARE(onTheServer(), 1);

        // Away again for the next run; Quizmo's next start sends it.
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("stop") }, &error), qPrintable(error));
        restart.stopped = true;
        // The same BoxAnswerer goes on, its count now starting from one summary.
        takeTheTest(boxes);
        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restart.stopped = false;
        // A new session stands for the next start of the program; no button is pressed, so the
        // waiting run has to go by itself.
        showForm();
        QTRY_COMPARE_WITH_TIMEOUT(onTheServer(), 2, 20000);
        // A wait of its own: the row can be on the server before the desk has noted the run as
        // sent.
        QTRY_COMPARE_WITH_TIMEOUT(ResultsStore().unsentCount(), 0, 20000);
        // The next run goes after its summary.
        takeTheTest(boxes);
        QTRY_COMPARE_WITH_TIMEOUT(onTheServer(), 3, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(ResultsStore().unsentCount(), 0, 20000);
        // Three different identifiers among three rows, so no run was sent twice. With one
        // question a run, there are three answers as well.
        QCOMPARE(onTheServer(QStringLiteral("SELECT count(DISTINCT uuid) FROM runs")), 3);
        QCOMPARE(onTheServer(QStringLiteral("SELECT count(*) FROM answers")), 3);
        // min() draws one value from the three rows, to compare with the account's name.
        QCOMPARE(
            ServerTest::value(m_class, QStringLiteral("SELECT min(pupil) FROM runs")).toString(),
            Pupil::accountName());
        // Sending does not take a run out of the desk's history.
        QCOMPARE(storedRuns().size(), 3);
    }

    // A run the server refuses (the desk's history altered) is listed with
    // the server's reason, and kept on the desk only when asked; the
    // teacher's login queues nothing and says so once.
    void aRefusedRunIsSetAsideAndATeachersLoginQueuesNothing()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QString error;
        QVERIFY2(ServerTest::freshDatabase(m_class, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(m_class, &error), qPrintable(error));
        // Two logins that differ in the role they join: the first may store runs, the second may
        // not.
        QVERIFY2(ServerTest::exec(m_class,
                                  { QStringLiteral("DROP ROLE IF EXISTS desk_gui"),
                                    QStringLiteral("DROP ROLE IF EXISTS teacher_gui"),
                                    QStringLiteral("CREATE ROLE desk_gui LOGIN PASSWORD"
                                                   " 'gui-desk' IN ROLE quizmo_desk"),
                                    QStringLiteral("CREATE ROLE teacher_gui LOGIN PASSWORD"
                                                   " 'gui-teacher' IN ROLE quizmo_teacher") },
                                  &error),
                 qPrintable(error));
        const QString passFile = ServerTest::passFile(
            m_dir.path(),
            { { QStringLiteral("desk_gui"), QStringLiteral("gui-desk") },
              { QStringLiteral("teacher_gui"), QStringLiteral("gui-teacher") } });
        {
            // A run waiting whose marks were altered in the history.
            ResultsStore history;
            // Made in a block of its own, so that the store is closed before the new session opens
            // the same history.
            StoredRun run
                = StoredRun::fromTranscript(mixedRun(), QStringLiteral("Nature"), {}, at(0));
            // More marks than the question gives. The server finds this by its own check and names
            // it in the reason looked for below.
            run.answers[1].gained = 7;
            // Stored with true, the run is put down as waiting for the server.
            QVERIFY(history.store(run, true).stored);
        }
        qputenv("QUIZMO_RESULTS_SERVER",
                ServerTest::as(QStringLiteral("desk_gui"), m_class, passFile).toUtf8());
        showForm(); // sends what waits at start
        // Zero here does not mean the run arrived: a refused run no longer counts as waiting. That
        // the server has nothing is checked further down.
        QTRY_COMPARE_WITH_TIMEOUT(ResultsStore().unsentCount(), 0, 20000);
        bool shown = false;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            shown = true;
            // Taken once, so that the count and the reason are looked for in the same text.
            const QString said = results->sendingStatus->text();
            QVERIFY2(said.contains(QStringLiteral("1 run refused by the server")),
                     qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("gained more marks")), qPrintable(said));
            // Shown now that a run has been refused, whereas the test before found it hidden with
            // a run merely waiting.
            QVERIFY(results->keepOnDeskButton->isVisible());
            QTest::mouseClick(results->keepOnDeskButton, Qt::LeftButton);
            // Keeping the run settles the refusal: the button and the word both go, while the run
            // stays in the history.
            QTRY_VERIFY(!results->keepOnDeskButton->isVisible());
            QVERIFY(!results->sendingStatus->text().contains(QStringLiteral("refused")));
            results->reject();
        });
        GuiTest::chooseFromMenu(*m_form, GuiTest::menu(*m_form, "toolsMenu"),
                                GuiTest::item(*m_form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Nothing reached the server, and the desk still has its one run.
        QCOMPARE(onTheServer(), 0);
        QCOMPARE(storedRuns().size(), 1);

        // The teacher's own desk: the run is kept here, said once after its
        // summary, and nothing waits for the server.
        qputenv("QUIZMO_RESULTS_SERVER",
                ServerTest::as(QStringLiteral("teacher_gui"), m_class, passFile).toUtf8());
        // A new session, which connects as the teacher.
        showForm();
        // The start's try learns what the login may do, and says it here.
        shown = false;
        GuiTest::whenModal<ResultsWindow>([&](ResultsWindow *results) {
            shown = true;
            // The answer comes from a try made in the background when the session starts, so the
            // window may be open before the text is there.
            QTRY_VERIFY_WITH_TIMEOUT(
                results->sendingStatus->text().contains(QStringLiteral("may not store runs")),
                20000);
            results->reject();
        });
        GuiTest::chooseFromMenu(*m_form, GuiTest::menu(*m_form, "toolsMenu"),
                                GuiTest::item(*m_form, "showResults"));
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // Made only now, so its list begins with the coming run's summary.
        GuiTest::BoxAnswerer boxes;
        takeTheTest(boxes);
        // The notice follows the summary and may come a little later, so the list is waited for.
        // The extra parentheses keep the commas from splitting the macro's arguments.
        QTRY_COMPARE(boxes.names(), (QStringList { "summary", "serverNotPermitted" }));
        QVERIFY2(boxes.texts().last().contains(QStringLiteral("kept on this desk only")),
                 qPrintable(boxes.texts().last()));
        takeTheTest(boxes);
        // A second notice would come after the summary, so half a second is left for it before the
        // list is compared.
        QTest::qWait(500);
        QCOMPARE(boxes.names(), (QStringList { "summary", "serverNotPermitted", "summary" }));
        QCOMPARE(ResultsStore().unsentCount(), 0);
        // The refused run from before and the two taken at the teacher's desk.
        QCOMPARE(storedRuns().size(), 3);
        QCOMPARE(onTheServer(), 0);
    }
};

// Supplies main() with a QApplication, which the windows need.
QTEST_MAIN(TestClassResults)
#include "tst_classresults.moc"
