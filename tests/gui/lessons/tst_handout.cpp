// Tools > Hand Out Test... as a teacher uses it, against the real server:
// the test handed out from the menu by keys, the lesson on the server with
// exactly the test's questions and answers whatever is edited afterwards,
// desks joining and answering (as the desks' own logins) shown in the
// Lesson window, Close Lesson, closing the window with the lesson open, and
// what is said instead when the server or its login cannot hand out; the
// dialog's settings of how the lesson runs reaching the server, and not
// remembered from one hand-out to the next.
#include "support/guitest.h"

#include "core/questionlist.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "gui/lessons/handoutdialog.h"
#include "gui/lessons/lessonboardmodel.h"
#include "gui/lessons/lessonwindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "results/lessonserver.h"
#include "support/coretest.h"
#include "support/editingfixtures.h"
#include "support/resultstesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

Q_DECLARE_METATYPE(LessonSettings)

namespace {

const QString Database = QStringLiteral("quizmo_handout");

// The test handed out: a direct question, a multiple choice ("b" right), a
// labelling question on tree.bmp ("crown", "trunk") and another direct one.
const QStringList TestSlots = EditingFixture::mixedSlots();

} // namespace

class TestHandOut : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile;
    QByteArray m_picture; // tree.bmp's bytes
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;

    QString login(const QString &role) const { return ServerTest::as(role, Database, m_passFile); }

    static qint64 lessonCount()
    {
        return ServerTest::value(Database, QStringLiteral("SELECT count(*) FROM lessons"))
            .toLongLong();
    }

    // Tools > Hand Out Test... by keys (Alt+T, H), `room` typed over what
    // the dialog offers (kept in `offered`) and Enter; the Lesson window
    // that opens.
    // `set`, when given, then sets how the lesson runs, and Enter goes to
    // the control it leaves the focus on.
    void handOut(const QString &room, LessonWindow **opened, QString *offered = nullptr,
                 const std::function<void(HandOutDialog *)> &set = {})
    {
        const QList<LessonWindow *> before = m_form->findChildren<LessonWindow *>();
        bool shown = false;
        whenModal<HandOutDialog>([&](HandOutDialog *dialog) {
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Hand Out Test"));
            QCOMPARE(dialog->parentWidget(), m_form.get());
            if (offered)
                *offered = dialog->roomEdit->text();
            QCOMPARE(dialog->handOut->text(), QStringLiteral("&Hand Out"));
            QCOMPARE(dialog->handOut->isEnabled(), !dialog->room().isEmpty());
            QTest::keyClick(dialog->roomEdit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dialog->roomEdit, room);
            if (set) {
                // Its access keys work once it is the active window.
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                set(dialog);
            }
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        // A message instead is answered, and tells what went wrong.
        BoxAnswerer boxes;
        openHandOut();
        QTRY_VERIFY2(shown || !boxes.boxes.isEmpty(), "no dialog");
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(u'\n')));
        QTRY_COMPARE(m_form->findChildren<LessonWindow *>().size(), before.size() + 1);
        QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join(u'\n')));
        for (LessonWindow *window : m_form->findChildren<LessonWindow *>()) {
            if (!before.contains(window))
                *opened = window;
        }
        QVERIFY(QTest::qWaitForWindowExposed(*opened));
    }

    void openHandOut()
    {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_T, Qt::AltModifier);
        QMenu *tools = menu(*m_form, "toolsMenu");
        QTRY_COMPARE(QApplication::activePopupWidget(), tools);
        QTest::keyClick(tools, Qt::Key_H);
    }

    // A desk's login joining `lessonId` as `pupil`.
    static void join(LessonServer &desk, qint64 lessonId, const QString &pupil,
                     LessonAttempt *attempt)
    {
        QString error;
        QVERIFY2(desk.open(&error), qPrintable(error));
        QCOMPARE(desk.join(lessonId, pupil, attempt, &error), LessonServer::Result::Done);
    }

    static int answer(LessonServer &desk, const LessonAttempt &attempt, int position,
                      const GivenAnswer &given)
    {
        Verdict verdict;
        QString error;
        const LessonServer::Result result
            = desk.answer(attempt.id, attempt.secret, position, given, &verdict, &error);
        if (result != LessonServer::Result::Done) {
            qWarning("answer %d: %s", position, qPrintable(error));
            return -1;
        }
        return verdict.gained;
    }

    // The board's rows as the teacher reads them: pupil, desk, marks,
    // state, and a sign for each question (the time left is left out: these
    // lessons have no limit, and the column is hidden).
    static QStringList rows(const LessonWindow &window)
    {
        QStringList shown;
        const QAbstractItemModel *model = window.pupilsView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                if (column != LessonBoardModel::TimeLeft)
                    cells << model->index(row, column).data().toString();
            shown << cells.join(QStringLiteral(" | "));
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QString error;
        QVERIFY2(ServerTest::freshDatabase(Database, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(Database, &error), qPrintable(error));
        QStringList roles;
        for (const QString &role : { QStringLiteral("ho_teacher"), QStringLiteral("ho_desk1"),
                                     QStringLiteral("ho_desk2") })
            roles << QStringLiteral("DROP ROLE IF EXISTS %1").arg(role);
        roles << QStringLiteral("CREATE ROLE ho_teacher LOGIN PASSWORD 't' IN ROLE quizmo_teacher")
              << QStringLiteral("CREATE ROLE ho_desk1 LOGIN PASSWORD 'd1' IN ROLE quizmo_desk")
              << QStringLiteral("CREATE ROLE ho_desk2 LOGIN PASSWORD 'd2' IN ROLE quizmo_desk");
        QVERIFY2(ServerTest::exec(Database, roles, &error), qPrintable(error));
        m_passFile = ServerTest::passFile(m_dir.path(),
                                          { { QStringLiteral("ho_teacher"), QStringLiteral("t") },
                                            { QStringLiteral("ho_desk1"), QStringLiteral("d1") },
                                            { QStringLiteral("ho_desk2"), QStringLiteral("d2") } });
        // The labelling question's picture, beside the test in the current
        // folder, as a typed path is read.
        QVERIFY(QDir::setCurrent(m_dir.path()));
        QImage tree(240, 160, QImage::Format_RGB32);
        tree.fill(Qt::darkGreen);
        QVERIFY(tree.save(QStringLiteral("tree.bmp")));
        m_picture = CoreTest::fileBytes(QStringLiteral("tree.bmp"));
    }

    void init()
    {
        // The teacher's login, as the school sets it for a teacher's desk.
        qputenv("QUIZMO_RESULTS_SERVER", login(QStringLiteral("ho_teacher")).toUtf8());
        // This desk's own class, and no class handed out to before.
        Settings::setValue(Settings::Room, QStringLiteral("4d"));
        Settings::remove(Settings::HandOutRoom);
        m_state = std::make_unique<TestState>();
        m_form = std::make_unique<MainWindow>(*m_state);
        // The window starts with a new test: the test goes in after.
        EditingFixture::fill(*m_state, TestSlots, EditingFixture::MixedPossible);
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        m_form.reset();
        m_state.reset();
        qunsetenv("QUIZMO_RESULTS_SERVER");
    }

    // The whole lesson from the teacher's desk: handed out, taken by two
    // desks, followed in the window, closed.
    void aLessonFromHandingOutToClosing()
    {
        const qint64 lessonsBefore = lessonCount();
        LessonWindow *window = nullptr;
        QString offered;
        handOut(QStringLiteral("7b"), &window, &offered);
        QVERIFY(window);
        // The desk's own class is offered first.
        QCOMPARE(offered, QStringLiteral("4d"));
        QCOMPARE(lessonCount(), lessonsBefore + 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("Lesson"));
        QCOMPARE(window->titleLabel->text(), QStringLiteral("New Test"));
        QCOMPARE(window->roomLabel->text(), QStringLiteral("Class or room: 7b"));
        QVERIFY(window->isLessonOpen());
        QVERIFY(window->closeLesson->isEnabled());
        QCOMPARE(window->pupilsView->model()->rowCount(), 0);

        // The test changed after handing out: the lesson stays as handed out.
        QStringList edited = TestSlots;
        edited[2] = QStringLiteral("What is 2+3?");
        edited[3] = QStringLiteral("5");
        EditingFixture::fill(*m_state, edited + EditingFixture::Direct2, 8);

        // A desk of 7b finds it open and sees exactly the test's questions,
        // with no right answer among them.
        LessonServer ann(login(QStringLiteral("ho_desk1")));
        QString error;
        QVERIFY2(ann.open(&error), qPrintable(error));
        QList<LessonInfo> open;
        QCOMPARE(ann.openLessons(QStringLiteral("7b"), &open, &error), LessonServer::Result::Done);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0].id, window->lessonId());
        QCOMPARE(open[0].title, QStringLiteral("New Test"));
        QCOMPARE(open[0].teacher, QStringLiteral("ho_teacher"));
        QCOMPARE(open[0].questions, 4);
        LessonAttempt annsAttempt;
        join(ann, window->lessonId(), QStringLiteral("Ann"), &annsAttempt);
        const QList<LessonQuestion> &asked = annsAttempt.questions;
        QCOMPARE(asked.size(), 4);
        QCOMPARE(asked[0].question.kind, QuestionKind::Direct);
        QCOMPARE(asked[0].question.text, QStringLiteral("What is 2+2?"));
        QCOMPARE(asked[1].question.kind, QuestionKind::Choice);
        QCOMPARE(asked[1].question.text, QStringLiteral("Pick one"));
        QCOMPARE(asked[1].question.choices,
                 QStringList({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }));
        QCOMPARE(asked[2].question.kind, QuestionKind::Labelling);
        QCOMPARE(asked[2].picture, m_picture);
        QCOMPARE(asked[2].pictureName, QStringLiteral("tree.bmp"));
        const QList<LabelRecord::Label> labels
            = QuestionList::readRecord(QuestionList::span(EditingFixture::Label1), 0)
                  .question.labels;
        QCOMPARE(asked[2].question.labels.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const LabelRecord::Label &seen = asked[2].question.labels[i];
            QCOMPARE(seen.text, QString());
            QCOMPARE(seen.top, labels[i].top);
            QCOMPARE(seen.left, labels[i].left);
            QCOMPARE(seen.X1, labels[i].X1);
            QCOMPARE(seen.Y2, labels[i].Y2);
        }
        QCOMPARE(asked[3].question.text, QStringLiteral("Line one\nline two"));
        for (const LessonQuestion &question : asked) {
            QCOMPARE(question.question.answer, QString());
            QCOMPARE(question.question.rightChoice, -1);
        }
        QCOMPARE(asked[2].marks, 2);

        // The answers the test held when it was handed out are the right
        // ones.
        QCOMPARE(answer(ann, annsAttempt, 1, GivenAnswer::typed(QStringLiteral("4"))), 1);
        QTRY_COMPARE(
            rows(*window),
            QStringList { QStringLiteral(
                "Ann | ho_desk1 | 1 of 5 | Working | \u2713 | \u00b7 | \u00b7 | \u00b7") });
        LessonServer ben(login(QStringLiteral("ho_desk2")));
        LessonAttempt bensAttempt;
        join(ben, window->lessonId(), QStringLiteral("Ben"), &bensAttempt);
        QCOMPARE(answer(ben, bensAttempt, 1, GivenAnswer::typed(QStringLiteral("5"))), 0);
        QCOMPARE(answer(ben, bensAttempt, 2, GivenAnswer::choice(1)), 1);
        QCOMPARE(
            answer(ben, bensAttempt, 3,
                   GivenAnswer::labelTexts({ QStringLiteral("crown"), QStringLiteral("trunk") })),
            2);
        QCOMPARE(answer(ben, bensAttempt, 4, GivenAnswer::typed(QStringLiteral("paris"))), 1);
        int score = -1, possible = -1;
        QCOMPARE(ben.finish(bensAttempt.id, bensAttempt.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QCOMPARE(score, 4);
        QCOMPARE(possible, 5);
        QTRY_COMPARE(
            rows(*window),
            QStringList(
                { QStringLiteral(
                      "Ann | ho_desk1 | 1 of 5 | Working | \u2713 | \u00b7 | \u00b7 | \u00b7"),
                  QStringLiteral(
                      "Ben | ho_desk2 | 4 of 5 | Finished | \u2717 | \u2713 | \u2713 | \u2713") }));
        QCOMPARE(window->counts->text(), QStringLiteral("Joined: 2. Finished: 1."));

        // Close Lesson asks first; No keeps it open.
        whenModal<QMessageBox>([](QMessageBox *box) {
            QCOMPARE(box->objectName(), QStringLiteral("closeLesson"));
            QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        });
        QTest::mouseClick(window->closeLesson, Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->isLessonOpen());
        QCOMPARE(answer(ann, annsAttempt, 2, GivenAnswer::choice(0)), 0);

        QString asked2;
        whenModal<QMessageBox>([&](QMessageBox *box) {
            asked2 = box->text();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(window->closeLesson, Qt::LeftButton);
        QTRY_VERIFY(!window->isLessonOpen());
        QVERIFY2(asked2.contains(QStringLiteral("Close the lesson \"New Test\"?")),
                 qPrintable(asked2));
        QCOMPARE(window->lessonState->text(), QStringLiteral("The lesson is closed."));
        QVERIFY(!window->closeLesson->isEnabled());
        QVERIFY(window->isVisible());
        QVERIFY(ServerTest::value(Database,
                                  QStringLiteral("SELECT closed_at IS NOT NULL FROM "
                                                 "lessons WHERE id = %1")
                                      .arg(window->lessonId()))
                    .toBool());
        Verdict verdict;
        QCOMPARE(ann.answer(annsAttempt.id, annsAttempt.secret, 3,
                            GivenAnswer::labelTexts({ QStringLiteral("crown"), QString() }),
                            &verdict, &error),
                 LessonServer::Result::Refused);
        QCOMPARE(ann.openLessons(QStringLiteral("7b"), &open, &error), LessonServer::Result::Done);
        QVERIFY(open.isEmpty());

        // Closed, the window goes without a question.
        QTest::mouseClick(window->buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
        QTRY_VERIFY(m_form->findChildren<LessonWindow *>().isEmpty());

        // The next hand-out offers the class handed out to last.
        handOut(QStringLiteral("7c"), &window, &offered);
        QCOMPARE(offered, QStringLiteral("7b"));
    }

    // How the lesson runs, as the server keeps it (a missing key has its
    // default).
    static LessonSettings storedSettings(qint64 lessonId)
    {
        const QJsonObject stored
            = QJsonDocument::fromJson(
                  ServerTest::value(
                      Database,
                      QStringLiteral("SELECT settings::text FROM lessons WHERE id = %1")
                          .arg(lessonId))
                      .toString()
                      .toUtf8())
                  .object();
        LessonSettings settings;
        settings.shuffleQuestions = stored.value(u"shuffle_questions").toBool(false);
        settings.shuffleChoices = stored.value(u"shuffle_choices").toBool(false);
        settings.draw = stored.value(u"draw").toInt(0);
        settings.timeLimitSeconds = stored.value(u"time_limit").toInt(0);
        const QString feedback = stored.value(u"feedback").toString(QStringLiteral("each"));
        settings.feedback = feedback == u"end" ? LessonSettings::Feedback::AtTheEnd
            : feedback == u"close"             ? LessonSettings::Feedback::AtTheClose
                                               : LessonSettings::Feedback::EachAnswer;
        settings.attempts = stored.value(u"attempts").toInt(1);
        return settings;
    }

    // The dialog as it opens hands the lesson out as lessons always ran;
    // each of its controls, set by keys, reaches the lesson on the server.
    // What "Class or room:" offers: the class last handed out to, else the
    // desk's own, QUIZMO_ROOM standing in for the setting.
    void theClassOffered_data()
    {
        QTest::addColumn<QString>("handedOutTo");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("offered");
        QTest::newRow("the desk's setting") << QString() << QString() << QStringLiteral("4d");
        QTest::newRow("QUIZMO_ROOM") << QString() << QStringLiteral(" 6a ") << QStringLiteral("6a");
        QTest::newRow("handed out before")
            << QStringLiteral("7b") << QStringLiteral("6a") << QStringLiteral("7b");
    }

    void theClassOffered()
    {
        QFETCH(QString, handedOutTo);
        QFETCH(QString, environment);
        QFETCH(QString, offered);
        if (!handedOutTo.isEmpty())
            Settings::setValue(Settings::HandOutRoom, handedOutTo);
        if (!environment.isEmpty())
            qputenv("QUIZMO_ROOM", environment.toUtf8());
        const auto unset = qScopeGuard([] { qunsetenv("QUIZMO_ROOM"); });
        QString shown;
        whenModal<HandOutDialog>([&](HandOutDialog *dialog) {
            shown = dialog->roomEdit->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        const qint64 lessonsBefore = lessonCount();
        openHandOut();
        QTRY_VERIFY(!shown.isNull());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(shown, offered);
        QCOMPARE(lessonCount(), lessonsBefore);
    }

    void settingsReachTheLesson_data()
    {
        QTest::addColumn<QString>("key"); // the control's access key; "" for none
        QTest::addColumn<QString>("typed"); // then typed into it
        QTest::addColumn<int>("downs"); // then Down pressed so often (Up, when less than 0)
        QTest::addColumn<LessonSettings>("expected");

        const auto with = [](const std::function<void(LessonSettings &)> &change) {
            LessonSettings settings;
            change(settings);
            return settings;
        };
        QTest::addRow("as it opens") << ""
                                     << "" << 0 << LessonSettings();
        QTest::addRow("shuffle the questions")
            << "Q"
            << "" << 0 << with([](LessonSettings &s) { s.shuffleQuestions = true; });
        QTest::addRow("shuffle the choices")
            << "O"
            << "" << 0 << with([](LessonSettings &s) { s.shuffleChoices = true; });
        QTest::addRow("each pupil gets 2 of the 4")
            << "E"
            << "2" << 0 << with([](LessonSettings &s) { s.draw = 2; });
        QTest::addRow("each pupil gets 1 of the 4")
            << "E"
            << "1" << 0 << with([](LessonSettings &s) { s.draw = 1; });
        QTest::addRow("each pupil gets all 4") << "E"
                                               << "4" << 0 << LessonSettings();
        QTest::addRow("time limit, 25 minutes")
            << "T"
            << "25" << 0 << with([](LessonSettings &s) { s.timeLimitSeconds = 25 * 60; });
        QTest::addRow("time limit, one step up")
            << "T"
            << "" << -1 << with([](LessonSettings &s) { s.timeLimitSeconds = 5 * 60; });
        QTest::addRow("right or wrong at the end")
            << "W"
            << "" << 1
            << with([](LessonSettings &s) { s.feedback = LessonSettings::Feedback::AtTheEnd; });
        QTest::addRow("right or wrong when the lesson closes")
            << "W"
            << "" << 2
            << with([](LessonSettings &s) { s.feedback = LessonSettings::Feedback::AtTheClose; });
        QTest::addRow("2 attempts") << "A"
                                    << "" << 1 << with([](LessonSettings &s) { s.attempts = 2; });
        QTest::addRow("3 attempts") << "A"
                                    << "" << 2 << with([](LessonSettings &s) { s.attempts = 3; });
        QTest::addRow("unlimited attempts")
            << "A"
            << "" << 3 << with([](LessonSettings &s) { s.attempts = 0; });
    }

    void settingsReachTheLesson()
    {
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(LessonSettings, expected);
        LessonSettings chosen;
        LessonWindow *window = nullptr;
        handOut(QStringLiteral("3c"), &window, nullptr, [&](HandOutDialog *dialog) {
            if (key.isEmpty()) {
                // Today's lesson, said as a teacher reads it.
                QVERIFY(!dialog->shuffleQuestions->isChecked());
                QVERIFY(!dialog->shuffleChoices->isChecked());
                QCOMPARE(dialog->drawBox->value(), 4);
                QCOMPARE(dialog->drawBox->minimum(), 1);
                QCOMPARE(dialog->drawBox->maximum(), 4);
                QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("drawOf"))->text(),
                         QStringLiteral("of the 4 questions"));
                QCOMPARE(dialog->minutesBox->text(), QStringLiteral("none"));
                QCOMPARE(dialog->feedbackBox->currentText(), QStringLiteral("after each answer"));
                QCOMPARE(dialog->attemptsBox->currentText(), QStringLiteral("1"));
                QStringList attempts;
                for (int i = 0; i < dialog->attemptsBox->count(); ++i)
                    attempts << dialog->attemptsBox->itemText(i);
                QCOMPARE(attempts, QStringList({ "1", "2", "3", "unlimited" }));
                // No access key twice.
                QHash<QString, QString> taken;
                QStringList texts;
                for (QLabel *label : dialog->findChildren<QLabel *>())
                    if (label->buddy())
                        texts << label->text();
                for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
                    texts << button->text();
                for (const QString &text : std::as_const(texts)) {
                    const QString mnemonic = QKeySequence::mnemonic(text).toString();
                    if (mnemonic.isEmpty())
                        continue;
                    QVERIFY2(!taken.contains(mnemonic),
                             qPrintable(taken.value(mnemonic) + QStringLiteral(" and ") + text));
                    taken.insert(mnemonic, text);
                }
                QCOMPARE(taken.size(), 7);
            } else {
                QTest::keyClick(dialog, Qt::Key(key[0].unicode()), Qt::AltModifier);
                QWidget *control = dialog->focusWidget();
                QVERIFY(control && control != dialog->roomEdit);
                if (!typed.isEmpty())
                    QTest::keyClicks(control, typed);
                for (int i = 0; i < std::abs(downs); ++i)
                    QTest::keyClick(control, downs < 0 ? Qt::Key_Up : Qt::Key_Down);
                // A check box's access key clicks it a moment later, as a
                // click is shown.
                if (auto *box = qobject_cast<QCheckBox *>(control))
                    QTRY_VERIFY(box->isChecked());
            }
            chosen = dialog->settings();
        });
        QVERIFY(window);
        QCOMPARE(chosen, expected);
        QCOMPARE(storedSettings(window->lessonId()), expected);
    }

    // The class handed out to is offered again; how the lesson ran is not:
    // each hand-out starts from a lesson as lessons always ran.
    void settingsAreNotRemembered()
    {
        LessonWindow *window = nullptr;
        LessonSettings set;
        handOut(QStringLiteral("5f"), &window, nullptr, [&](HandOutDialog *dialog) {
            QTest::keyClick(dialog, Qt::Key_Q, Qt::AltModifier);
            QTRY_VERIFY(dialog->shuffleQuestions->isChecked());
            QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("30"));
            QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_End);
            set = dialog->settings();
        });
        QVERIFY(window);
        QVERIFY(set.shuffleQuestions);
        QCOMPARE(set.timeLimitSeconds, 30 * 60);
        QCOMPARE(set.attempts, 0);
        QCOMPARE(storedSettings(window->lessonId()), set);

        QString offered;
        LessonSettings again;
        handOut(QStringLiteral("5f"), &window, &offered,
                [&](HandOutDialog *dialog) { again = dialog->settings(); });
        QCOMPARE(offered, QStringLiteral("5f"));
        QCOMPARE(again, LessonSettings());
        QCOMPARE(storedSettings(window->lessonId()), LessonSettings());
    }

    // The table follows answers without its slow read: the board's version,
    // asked for twice a second, tells it that something changed.
    void anAnswerShowsWithoutTheSlowRead()
    {
        LessonWindow *window = nullptr;
        handOut(QStringLiteral("8c"), &window);
        QVERIFY(window);
        window->setReadInterval(3600 * 1000);
        LessonServer desk(login(QStringLiteral("ho_desk1")));
        LessonAttempt attempt;
        join(desk, window->lessonId(), QStringLiteral("Cleo"), &attempt);
        QTest::qWait(200);
        QCOMPARE(answer(desk, attempt, 1, GivenAnswer::typed(QStringLiteral("4"))), 1);
        QTRY_COMPARE(
            rows(*window),
            QStringList { QStringLiteral(
                "Cleo | ho_desk1 | 1 of 5 | Working | \u2713 | \u00b7 | \u00b7 | \u00b7") });
        QCOMPARE(answer(desk, attempt, 2, GivenAnswer::choice(2)), 0);
        QTRY_COMPARE(
            rows(*window),
            QStringList { QStringLiteral(
                "Cleo | ho_desk1 | 1 of 5 | Working | \u2713 | \u2717 | \u00b7 | \u00b7") });
    }

    // The server away: the window says so and keeps what it showed; back,
    // the window catches up with what happened meanwhile.
    void theServerAwayAndBack()
    {
        LessonWindow *window = nullptr;
        handOut(QStringLiteral("6e"), &window);
        QVERIFY(window);
        LessonServer desk(login(QStringLiteral("ho_desk1")));
        LessonAttempt attempt;
        join(desk, window->lessonId(), QStringLiteral("Dora"), &attempt);
        QTRY_COMPARE(
            rows(*window),
            QStringList { QStringLiteral(
                "Dora | ho_desk1 | 0 of 5 | Working | \u00b7 | \u00b7 | \u00b7 | \u00b7") });

        ServerTest::Restarter restarter;
        QString error;
        QVERIFY2(
            ServerTest::pgCtl(
                { QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("fast") }, &error),
            qPrintable(error));
        restarter.stopped = true;
        QTRY_VERIFY_WITH_TIMEOUT(window->trouble->isVisible(), 15000);
        QVERIFY2(window->trouble->text().contains(QStringLiteral("school's server")),
                 qPrintable(window->trouble->text()));
        QCOMPARE(rows(*window),
                 QStringList { QStringLiteral(
                     "Dora | ho_desk1 | 0 of 5 | Working | \u00b7 | \u00b7 | \u00b7 | \u00b7") });
        QVERIFY(window->isLessonOpen());

        QVERIFY2(ServerTest::pgCtl({ QStringLiteral("start") }, &error), qPrintable(error));
        restarter.stopped = false;
        // Answered while the window may not yet listen again: read all the
        // same.
        LessonServer again(login(QStringLiteral("ho_desk1")));
        QVERIFY2(again.open(&error), qPrintable(error));
        QCOMPARE(answer(again, attempt, 1, GivenAnswer::typed(QStringLiteral("4"))), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            rows(*window),
            QStringList { QStringLiteral(
                "Dora | ho_desk1 | 1 of 5 | Working | \u2713 | \u00b7 | \u00b7 | \u00b7") },
            15000);
        QTRY_VERIFY(!window->trouble->isVisible());
    }

    // Closing the Lesson window while the lesson is open asks what becomes
    // of the lesson, once, whether the window is closed or the program is
    // ended (File > Exit).
    void closingTheWindowAsks_data()
    {
        QTest::addColumn<QString>("how"); // "window", "escape" or "exit"
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("windowGoes");
        QTest::addColumn<bool>("lessonStaysOpen");
        QTest::addRow("escape, keep it running") << "escape"
                                                 << "&Keep It Running" << true << true;
        QTest::addRow("escape, cancel") << "escape"
                                        << "Cancel" << false << true;
        for (const char *how : { "window", "exit" }) {
            QTest::addRow("%s, close the lesson too", how)
                << how << "Close the &Lesson" << true << false;
            QTest::addRow("%s, keep it running", how) << how << "&Keep It Running" << true << true;
            QTest::addRow("%s, cancel", how) << how << "Cancel" << false << true;
        }
    }

    void closingTheWindowAsks()
    {
        QFETCH(QString, how);
        QFETCH(QString, button);
        QFETCH(bool, windowGoes);
        QFETCH(bool, lessonStaysOpen);
        LessonWindow *window = nullptr;
        handOut(QStringLiteral("9a"), &window);
        QVERIFY(window);
        const qint64 lessonId = window->lessonId();
        QStringList asked;
        QTimer answering;
        answering.setInterval(5);
        connect(&answering, &QTimer::timeout, &answering, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->objectName() + u' ' + box->text();
            for (QAbstractButton *choice : box->buttons()) {
                if (choice->text() == button) {
                    QTest::mouseClick(choice, Qt::LeftButton);
                    return;
                }
            }
            box->reject();
        });
        answering.start();
        if (how == u"exit" && !windowGoes) {
            // As the program runs, in its own event loop, where File > Exit
            // asks every window to close more than once: the window stays
            // and the program with it, until the test ends the loop.
            QTimer::singleShot(0, m_form.get(), [this] { askToExit(*m_form, u"menu"); });
            QTimer::singleShot(1500, qApp, [] { QCoreApplication::exit(7); });
            QCOMPARE(QApplication::exec(), 7);
        } else if (how == u"exit") {
            askToExit(*m_form, u"menu");
        } else if (how == u"escape") {
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        } else {
            window->close();
        }
        QTRY_COMPARE(m_form->findChildren<LessonWindow *>().isEmpty(), windowGoes);
        const QString isOpen
            = QStringLiteral("SELECT closed_at IS NULL FROM lessons WHERE id = %1").arg(lessonId);
        QTRY_COMPARE(ServerTest::value(Database, isOpen).toBool(), lessonStaysOpen);
        QTest::qWait(50);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].startsWith(QStringLiteral("lessonStillOpen The lesson \"New Test\" is "
                                                    "still open.")),
                 qPrintable(asked[0]));
        if (!windowGoes) {
            QVERIFY(window->isVisible());
            QVERIFY(window->isLessonOpen());
        }
    }

    // Nothing is handed out, and what to do is said, when the test or the
    // server cannot be handed out; Cancel hands out nothing either.
    void nothingHandedOut_data()
    {
        QTest::addColumn<QString>("server"); // a role, "" for none, "nowhere" for no server there
        QTest::addColumn<QString>("picture"); // the labelling question's, as typed
        QTest::addColumn<bool>("empty"); // the test has no question
        QTest::addColumn<QStringList>("shown"); // the boxes and dialogs, by name
        QTest::addColumn<QString>("said"); // in the message

        QTest::addRow("no server set") << ""
                                       << "tree.bmp" << false << QStringList { "handOutNoServer" }
                                       << "Also send results to a PostgreSQL server";
        QTest::addRow("a desk's login")
            << "ho_desk1"
            << "tree.bmp" << false << QStringList { "handOutNotPermitted" } << "user=ho_desk1";
        QTest::addRow("no server there")
            << "nowhere"
            << "tree.bmp" << false << QStringList { "handOutFailed" } << "cannot be reached";
        QTest::addRow("an empty test") << "ho_teacher"
                                       << "tree.bmp" << true << QStringList { "handOutProblem" }
                                       << "The test has no questions to hand out.";
        QTest::addRow("a picture not there")
            << "ho_teacher"
            << "bush.bmp" << false << QStringList { "handOutProblem" }
            << "the picture \"bush.bmp\" of a labelling question cannot be loaded (not found)";
        QTest::addRow("cancelled") << "ho_teacher"
                                   << "tree.bmp" << false << QStringList { "handOutDialog" } << "";
    }

    void nothingHandedOut()
    {
        QFETCH(QString, server);
        QFETCH(QString, picture);
        QFETCH(bool, empty);
        QFETCH(QStringList, shown);
        QFETCH(QString, said);
        QString connection = server.isEmpty() ? QString() : login(server);
        if (server == u"nowhere")
            connection = login(QStringLiteral("ho_teacher"))
                             .replace(ServerTest::socketFolder(), m_dir.path());
        // The window reads its server when it is made.
        m_form.reset();
        qputenv("QUIZMO_RESULTS_SERVER", connection.toUtf8());
        QStringList items = TestSlots;
        items[items.indexOf(QStringLiteral("tree.bmp"))] = picture;
        m_state = std::make_unique<TestState>();
        m_form = std::make_unique<MainWindow>(*m_state);
        EditingFixture::fill(*m_state, empty ? QStringList() : items, 0);
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));

        const qint64 lessonsBefore = lessonCount();
        BoxAnswerer boxes(nullptr, BoxAnswerer::RejectDialogs);
        openHandOut();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.names(), shown, 10000);
        if (!said.isEmpty())
            QVERIFY2(boxes.texts().constFirst().contains(said),
                     qPrintable(boxes.texts().constFirst()));
        QCOMPARE(boxes.titles().constFirst(), QStringLiteral("Hand Out Test"));
        QTest::qWait(100);
        QCOMPARE(boxes.names(), shown);
        QVERIFY(m_form->findChildren<LessonWindow *>().isEmpty());
        QCOMPARE(lessonCount(), lessonsBefore);
    }
};

QTEST_MAIN(TestHandOut)
#include "tst_handout.moc"
