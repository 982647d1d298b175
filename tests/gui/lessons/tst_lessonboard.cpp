// The Lesson window as the lesson's board, against the real server: three
// desks (their own logins) answering, each answer in its cell with its
// sign; sorting by the header; Tools > Lessons... opening a board again,
// and a closed lesson's board as its record.
#include "support/guitest.h"

#include "core/settings.h"
#include "core/teststate.h"
#include "gui/lessons/lessonboardmodel.h"
#include "gui/lessons/lessonsdialog.h"
#include "gui/lessons/lessonwindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "results/lessonserver.h"
#include "support/resultstesting.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

namespace {

// Dropped and made afresh once per run by initTestCase, then shared by all the tests, so lessons
// handed out by one test are still listed in the next.
const QString Database = QStringLiteral("quizmo_board");
// The signs as the board's cells show them. The expected rows are built from these three, with
// arg() placing each where it belongs.
const QString Right = QStringLiteral("\u2713");
const QString Wrong = QStringLiteral("\u2717");
const QString None = QStringLiteral("\u00b7");

// A direct question ("4"), a multiple choice ("b" right) and a labelling
// question of two labels ("crown", "trunk").
QList<Question> lessonQuestions()
{
    Question direct;
    direct.kind = QuestionKind::Direct;
    direct.text = QStringLiteral("What is 2+2?");
    direct.answer = QStringLiteral("4");
    Question choice;
    choice.kind = QuestionKind::Choice;
    choice.text = QStringLiteral("Pick one");
    choice.choices = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // Counted from zero, so 1 is "b". GivenAnswer::choice counts the same way: choice(1) is right
    // and choice(2), "c", is wrong.
    choice.rightChoice = 1;
    Question labels;
    labels.kind = QuestionKind::Labelling;
    // Has to be the same name as in the picture list that handOut() passes along with the
    // questions.
    labels.picturePath = QStringLiteral("tree.bmp");
    for (const QString &text : { QStringLiteral("crown"), QStringLiteral("trunk") }) {
        LabelRecord::Label label;
        label.text = text;
        labels.labels.append(label);
    }
    return { direct, choice, labels };
}

} // namespace

// The board is driven through the main window as the teacher would use it, while the pupils' side
// goes straight to the server with LessonServer objects. What the tests compare is therefore what
// the board learnt from the server. Lessons all have the title "Trees", so they are told apart by
// id.
class TestLessonBoard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Written by initTestCase; login() gives nothing usable before that.
    QString m_passFile;
    std::unique_ptr<TestState> m_state;
    // Holds a reference to *m_state, so it is made after the state and must be destroyed before
    // it.
    std::unique_ptr<MainWindow> m_form;

    QString login(const QString &role) const { return ServerTest::as(role, Database, m_passFile); }

    // Hands out the three questions to a room as the teacher and returns the new lesson's id. A
    // failure is only logged and leaves the id at 0, so a caller that needs the lesson checks for
    // an id above 0.
    qint64 handOut(const QString &room)
    {
        LessonServer teacher(login(QStringLiteral("lb_teacher")));
        qint64 id = 0;
        QString error;
        const LessonServer::Result result = teacher.handOut(
            QStringLiteral("Trees"), room, QString(), lessonQuestions(),
            { { QStringLiteral("tree.bmp"), QByteArray("BM-not-shown") } }, &id, &error);
        if (result != LessonServer::Result::Done)
            qWarning("hand out: %s", qPrintable(error));
        return id;
    }

    // Tools > Lessons... by keys (Alt+T, L); the row of `lessonId` chosen
    // by a click and Open; the board that shows.
    LessonWindow *openBoard(qint64 lessonId, QStringList *states = nullptr)
    {
        bool shown = false;
        // Set up before any key is sent, because the dialog is modal and has to be dealt with
        // while it is showing. The lambda works on this function's locals by reference.
        whenModal<LessonsDialog>([&](LessonsDialog *dialog) {
            shown = true;
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Lessons"));
            QTableWidget *view = dialog->lessonsView;
            int row = -1;
            for (int i = 0; i < view->rowCount(); ++i) {
                // Title and state of each row, such as "Trees Open". The loop goes on after the
                // row is found so that the list is complete.
                if (states)
                    *states << view->item(i, 0)->text() + u' ' + view->item(i, 4)->text();
                // The title alone would fit every lesson of these tests, so the id decides. With
                // `row < 0` tested first, the server isn't asked again once the row is known.
                if (view->item(i, 0)->text() == QStringLiteral("Trees") && row < 0
                    && i == lessonRow(view, lessonId))
                    row = i;
            }
            QVERIFY(row >= 0);
            // The rectangle is in the viewport's coordinates, so the click has to go to the
            // viewport and not to the table itself.
            const QRect cell = view->visualItemRect(view->item(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseClick(dialog->openButton, Qt::LeftButton);
        });
        // Gathers message boxes that come up on the way. One of them ends the wait below early,
        // and its text is logged instead of the test just timing out.
        BoxAnswerer boxes;
        // The teacher goes back to the main window (a board may be in front).
        m_form->activateWindow();
        QApplication::setActiveWindow(m_form.get());
        QTest::keyClick(m_form->windowHandle(), Qt::Key_T, Qt::AltModifier);
        QMenu *tools = menu(*m_form, "toolsMenu");
        // QTRY_COMPARE returns without a value on failure, which a function returning a pointer
        // can't do; the lambda gives it a void function to leave. The menu has to be open before L
        // is pressed, or the key wouldn't reach it.
        [&] {
            QTRY_COMPARE(QApplication::activePopupWidget(), tools);
        }();
        QTest::keyClick(tools, Qt::Key_L);
        LessonWindow *found = nullptr;
        (void)QTest::qWaitFor([&] {
            // Boards are children of the main window. Others may be open at the same time, so only
            // the one with this lesson's id counts.
            for (LessonWindow *window : m_form->findChildren<LessonWindow *>())
                if (window->lessonId() == lessonId)
                    found = window;
            // `found` alone isn't enough: when a board is asked for a second time it exists before
            // the dialog opens, and the wait would end at once. `shown` makes sure the dialog was
            // really gone through.
            return (shown && found) || !boxes.boxes.isEmpty();
        });
        if (!boxes.boxes.isEmpty())
            qWarning("%s", qPrintable(boxes.texts().join(u'\n')));
        if (found)
            (void)QTest::qWaitForWindowExposed(found);
        return shown ? found : nullptr;
    }

    // The lessons are listed newest first: the row of the lesson is found
    // by its place among the teacher's lessons.
    int lessonRow(QTableWidget *view, qint64 lessonId)
    {
        // Uses a connection of its own, with the same login as the window, so that both see the
        // same teacher's lessons.
        LessonServer teacher(login(QStringLiteral("lb_teacher")));
        QList<LessonInfo> lessons;
        QString error;
        teacher.myLessons(&lessons, &error);
        // Bounded by the table too, so the row returned can be used with item() even if the two
        // lists differ in length. An id not found, or an empty list, gives -1, which fails the
        // check in openBoard().
        for (int i = 0; i < lessons.size() && i < view->rowCount(); ++i)
            if (lessons[i].id == lessonId)
                return i;
        return -1;
    }

    // Opens the desk's connection and joins the lesson. The attempt filled in here carries the id
    // and secret that answer() and finish() need, so this comes first for each desk. On failure
    // only this helper is left; the test itself runs on.
    static void join(LessonServer &desk, qint64 lessonId, const QString &pupil,
                     LessonAttempt *attempt)
    {
        QString error;
        QVERIFY2(desk.open(&error), qPrintable(error));
        QCOMPARE(desk.join(lessonId, pupil, attempt, &error), LessonServer::Result::Done);
    }

    // `position` counts questions from 1. The verdict isn't compared, since the tests look at what
    // the board makes of the answer.
    static void answer(LessonServer &desk, const LessonAttempt &attempt, int position,
                       const GivenAnswer &given)
    {
        Verdict verdict;
        QString error;
        QCOMPARE(desk.answer(attempt.id, attempt.secret, position, given, &verdict, &error),
                 LessonServer::Result::Done);
    }

    // The board's rows as shown, top to bottom: pupil, marks, state and
    // each question's sign (no time left: these lessons have no limit).
    static QStringList rows(const LessonWindow &window)
    {
        QStringList shown;
        // The view's own model is read, so after a click on the header the rows come in the sorted
        // order. One row reads, for example, "Ann | 0 of 4 | Working" followed by three signs.
        const QAbstractItemModel *model = window.pupilsView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                if (column != LessonBoardModel::Desk && column != LessonBoardModel::TimeLeft)
                    cells << model->index(row, column).data().toString();
            shown << cells.join(QStringLiteral(" | "));
        }
        return shown;
    }

    // The text a screen reader gets for a question's cell, where the sign alone would say little.
    // `row` is the row as shown now, and `question` counts from 1, so question 1 is the column
    // FirstQuestion itself.
    static QString spoken(const LessonWindow &window, int row, int question)
    {
        const QAbstractItemModel *model = window.pupilsView->model();
        return model->index(row, LessonBoardModel::FirstQuestion + question - 1)
            .data(Qt::AccessibleTextRole)
            .toString();
    }

    static void clickHeader(LessonWindow &window, int column)
    {
        QHeaderView *header = window.pupilsView->horizontalHeader();
        // The middle of the section, well away from its edges, where a press would start resizing
        // the column instead of sorting. sectionViewportPosition takes scrolling into account.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    // Runs once, and its order matters: the database, then its setup, then the logins that join
    // the setup's roles, then the password file that login() relies on.
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QString error;
        QVERIFY2(ServerTest::freshDatabase(Database, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(Database, &error), qPrintable(error));
        QStringList roles;
        QList<std::pair<QString, QString>> passwords;
        // Roles belong to the whole server and not to one database, so those of an earlier run
        // outlive the fresh database and are dropped first. CREATE ROLE would otherwise fail on
        // the name.
        for (const QString &role : { QStringLiteral("lb_teacher"), QStringLiteral("lb_desk1"),
                                     QStringLiteral("lb_desk2"), QStringLiteral("lb_desk3") }) {
            roles << QStringLiteral("DROP ROLE IF EXISTS %1").arg(role)
                  << QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'p%1' IN ROLE %2")
                         .arg(role,
                              role.contains(u"teacher") ? QStringLiteral("quizmo_teacher")
                                                        : QStringLiteral("quizmo_desk"));
            // Must be built the same way as the password in the CREATE ROLE statement above, or
            // the logins are refused.
            passwords.append({ role, u'p' + role });
        }
        QVERIFY2(ServerTest::exec(Database, roles, &error), qPrintable(error));
        m_passFile = ServerTest::passFile(m_dir.path(), passwords);
    }

    void init()
    {
        // Set before the window is made, so that the window finds the teacher's login whenever it
        // looks for the server.
        qputenv("QUIZMO_RESULTS_SERVER", login(QStringLiteral("lb_teacher")).toUtf8());
        m_state = std::make_unique<TestState>();
        m_form = std::make_unique<MainWindow>(*m_state);
        m_form->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup()
    {
        // Boards of open lessons are left running without asking.
        for (LessonWindow *window : m_form->findChildren<LessonWindow *>())
            delete window;
        // The window goes before the state it refers to.
        m_form.reset();
        m_state.reset();
        qunsetenv("QUIZMO_RESULTS_SERVER");
    }

    // Three desks answer; each answer shows in its cell with its sign, the
    // sums below follow, and the header sorts.
    void eachAnswerInItsCell()
    {
        const qint64 lessonId = handOut(QStringLiteral("5a"));
        QVERIFY(lessonId > 0);
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        QVERIFY(board->isLessonOpen());
        QCOMPARE(board->titleLabel->text(), QStringLiteral("Trees"));

        LessonServer desk1(login(QStringLiteral("lb_desk1")));
        LessonServer desk2(login(QStringLiteral("lb_desk2")));
        LessonServer desk3(login(QStringLiteral("lb_desk3")));
        LessonAttempt cleo, ann, ben;
        join(desk1, lessonId, QStringLiteral("Cleo"), &cleo);
        join(desk2, lessonId, QStringLiteral("Ann"), &ann);
        join(desk3, lessonId, QStringLiteral("Ben"), &ben);
        // Other connections made these changes, so the board needs a moment to show them and the
        // comparison is retried. Until a header is clicked, the rows stand in the order of
        // joining, which is why fixed row numbers can be used below.
        QTRY_COMPARE(
            rows(*board),
            QStringList({ QStringLiteral("Cleo | 0 of 4 | Working | %1 | %1 | %1").arg(None),
                          QStringLiteral("Ann | 0 of 4 | Working | %1 | %1 | %1").arg(None),
                          QStringLiteral("Ben | 0 of 4 | Working | %1 | %1 | %1").arg(None) }));
        QCOMPARE(board->counts->text(), QStringLiteral("Joined: 3. Finished: 0."));
        QCOMPARE(spoken(*board, 0, 1), QStringLiteral("Question 1: not answered yet"));

        answer(desk1, cleo, 1, GivenAnswer::typed(QStringLiteral("4")));
        QTRY_COMPARE(rows(*board)[0],
                     QStringLiteral("Cleo | 1 of 4 | Working | %1 | %2 | %2").arg(Right, None));
        QCOMPARE(spoken(*board, 0, 1), QStringLiteral("Question 1: right"));
        // Choice 2 is "c" while "b" is right: the sign is wrong and the marks stay at 0.
        answer(desk2, ann, 2, GivenAnswer::choice(2));
        QTRY_COMPARE(rows(*board)[1],
                     QStringLiteral("Ann | 0 of 4 | Working | %1 | %2 | %1").arg(None, Wrong));
        QCOMPARE(spoken(*board, 1, 2), QStringLiteral("Question 2: wrong"));
        // "crown" fits and "root" doesn't, so 1 of the 2 marks is given. The question still counts
        // as wrong, and the cell adds "1/2" to the sign.
        answer(desk3, ben, 3,
               GivenAnswer::labelTexts({ QStringLiteral("crown"), QStringLiteral("root") }));
        QTRY_COMPARE(rows(*board)[2],
                     QStringLiteral("Ben | 1 of 4 | Working | %1 | %1 | %2 1/2").arg(None, Wrong));
        QCOMPARE(spoken(*board, 2, 3), QStringLiteral("Question 3: wrong, 1 of 2 marks"));
        // After these, Ann has 1 + 0 + 2 = 3 marks and Ben 0 + 1 + 1 = 2, while Cleo's wrong
        // choice leaves her at 1. The three different sums make the sorting by marks below
        // unambiguous.
        answer(desk2, ann, 1, GivenAnswer::typed(QStringLiteral("4")));
        answer(desk2, ann, 3,
               GivenAnswer::labelTexts({ QStringLiteral("crown"), QStringLiteral("trunk") }));
        answer(desk3, ben, 2, GivenAnswer::choice(1));
        answer(desk1, cleo, 2, GivenAnswer::choice(2));
        int score = 0, possible = 0;
        QString error;
        QCOMPARE(desk2.finish(ann.id, ann.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QTRY_COMPARE(
            rows(*board),
            QStringList(
                { QStringLiteral("Cleo | 1 of 4 | Working | %1 | %2 | %3").arg(Right, Wrong, None),
                  QStringLiteral("Ann | 3 of 4 | Finished | %1 | %2 | %1").arg(Right, Wrong),
                  QStringLiteral("Ben | 2 of 4 | Working | %1 | %2 | %3 1/2")
                      .arg(None, Right, Wrong) }));
        QCOMPARE(board->counts->text(), QStringLiteral("Joined: 3. Finished: 1."));
        // Below: each question's share right, and the choices' counts.
        QCOMPARE(board->questionsView->item(0, 1)->text(), QStringLiteral("2 of 2 (100%)"));
        // All three chose: Ben took "b", Ann and Cleo "c".
        QCOMPARE(board->questionsView->item(1, 1)->text(), QStringLiteral("1 of 3 (33%)"));
        QCOMPARE(board->questionsView->item(1, 2)->text(), QStringLiteral("a: 0; b: 1; c: 2"));
        // Ann and Ben answered. Ben's half-right labels don't count as right, so one of two
        // remains.
        QCOMPARE(board->questionsView->item(2, 1)->text(), QStringLiteral("1 of 2 (50%)"));

        // Sorted by marks, up then down; by pupil; by state.
        const auto pupils = [&] {
            QStringList names;
            for (const QString &row : rows(*board))
                names << row.section(QStringLiteral(" | "), 0, 0);
            return names;
        };
        // Sorting needs nothing from the server and is done by the time the click returns, so a
        // plain QCOMPARE will do. Upwards the marks are Cleo 1, Ben 2, Ann 3.
        clickHeader(*board, LessonBoardModel::Marks);
        QCOMPARE(
            pupils(),
            QStringList({ QStringLiteral("Cleo"), QStringLiteral("Ben"), QStringLiteral("Ann") }));
        // A second click on the same column turns the order round.
        clickHeader(*board, LessonBoardModel::Marks);
        QCOMPARE(
            pupils(),
            QStringList({ QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cleo") }));
        clickHeader(*board, LessonBoardModel::Pupil);
        QCOMPARE(
            pupils(),
            QStringList({ QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cleo") }));
        // The order before this click matters: Ann, Ben, Cleo from the sort by pupil. Ben and Cleo
        // are both working and keep their places, and Ann, finished, moves behind them.
        clickHeader(*board, LessonBoardModel::State);
        // Those still working first (in the order they stood), the finished last.
        QCOMPARE(
            pupils(),
            QStringList({ QStringLiteral("Ben"), QStringLiteral("Cleo"), QStringLiteral("Ann") }));
        // An answer while sorted goes to its pupil's row.
        answer(desk1, cleo, 3,
               GivenAnswer::labelTexts({ QStringLiteral("crown"), QStringLiteral("trunk") }));
        // Looked for anywhere in the list, since the row's place now depends on the sorting. Both
        // labels are right, which takes Cleo from 1 to 3.
        QTRY_VERIFY(rows(*board).contains(
            QStringLiteral("Cleo | 3 of 4 | Working | %1 | %2 | %1").arg(Right, Wrong)));

        // Closed from the board, it stays as the lesson's record.
        whenModal<QMessageBox>([](QMessageBox *box) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        // Closing asks first, so the answer to the box is set up before this click.
        QTest::mouseClick(board->closeLesson, Qt::LeftButton);
        QTRY_VERIFY(!board->isLessonOpen());
        // Ben never finished, so closing turns "Working" into "Handed in" rather than "Finished".
        // His marks stay, and the question he left out keeps its dot.
        QTRY_VERIFY(rows(*board).contains(
            QStringLiteral("Ben | 2 of 4 | Handed in | %1 | %2 | %3 1/2").arg(None, Right, Wrong)));
    }

    // Tools > Lessons... opens a running lesson's board again, and a closed
    // lesson's as its record: nothing to close, nothing read again.
    void lessonsReopensABoard()
    {
        const qint64 running = handOut(QStringLiteral("6b"));
        const qint64 closed = handOut(QStringLiteral("6c"));
        LessonServer desk(login(QStringLiteral("lb_desk1")));
        LessonAttempt dora;
        // Joined and answered while the lesson is still open, so that its record has something to
        // show. Dora never finishes.
        join(desk, closed, QStringLiteral("Dora"), &dora);
        answer(desk, dora, 2, GivenAnswer::choice(1));
        LessonServer teacher(login(QStringLiteral("lb_teacher")));
        QString error;
        // Closed over a separate connection, with no board open for it, so the record below has to
        // come from the server.
        QCOMPARE(teacher.close(closed, &error), LessonServer::Result::Done);

        QStringList listed;
        // `listed` is filled while the dialog is up; both lessons must be in it whichever is
        // opened.
        LessonWindow *board = openBoard(running, &listed);
        QVERIFY(board);
        QVERIFY(listed.contains(QStringLiteral("Trees Open")));
        QVERIFY(listed.contains(QStringLiteral("Trees Closed")));
        QVERIFY(board->isLessonOpen());
        QVERIFY(board->closeLesson->isEnabled());
        // Asked again, the same board comes to the front.
        QCOMPARE(openBoard(running), board);
        // The pointer being the same isn't enough: this rules out a second window made besides it.
        QCOMPARE(m_form->findChildren<LessonWindow *>().size(), 1);

        LessonWindow *record = openBoard(closed);
        QVERIFY(record);
        QVERIFY(record != board);
        // Dora's one right choice gives 1 of 4, and the lesson's closing handed her work in.
        QTRY_COMPARE(
            rows(*record),
            QStringList {
                QStringLiteral("Dora | 1 of 4 | Handed in | %1 | %2 | %1").arg(None, Right) });
        QVERIFY(!record->isLessonOpen());
        QVERIFY(!record->closeLesson->isEnabled());
        QCOMPARE(record->lessonState->text(), QStringLiteral("The lesson is closed."));
        // Closed, the window goes without a question.
        QTest::mouseClick(record->buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
        // One is left, the running lesson's board. Retried, as the window may be deleted only some
        // time after the click.
        QTRY_COMPARE(m_form->findChildren<LessonWindow *>().size(), 1);
    }
};

// The .moc file is included because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestLessonBoard)
#include "tst_lessonboard.moc"
