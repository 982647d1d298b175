// The Lesson window as the live board of a lesson set as an exam, against
// the real server with three desks on their own logins: each answer in its
// cell within a second with only the board's version asked for; Pause All
// holding every desk's answers and Resume letting them go on; five minutes
// more for the chosen pupil only, or for everyone; the time left counted
// down between reads, the state at the limit, and questions a pupil was not
// given; Close Lesson handing the rest in and Class Results opening on the
// closed lesson; and the chosen pupil's own test printed as that pupil got
// it, with its key.
#include "support/guitest.h"
#include "support/pdftest.h"

#include "core/language.h"
#include "gui/lessons/handoutdialog.h"
#include "gui/lessons/lessonboardmodel.h"
#include "gui/lessons/lessonwindow.h"
#include "gui/results/classresultswindow.h"
#include "results/lessonlink.h"
#include "results/lessonserver.h"
#include "support/resultstesting.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace GuiTest;

namespace {

const QString Database = QStringLiteral("quizmo_examboard");
const QString Right = QStringLiteral("\u2713");
const QString Wrong = QStringLiteral("\u2717");
const QString None = QStringLiteral("\u00b7");
const QString NotAsked = QStringLiteral("\u2013");

// Two direct questions and two multiple-choice ones, their texts and
// choices unlike each other so that a printout can be read back.
QList<Question> examQuestions()
{
    Question capital;
    capital.kind = QuestionKind::Direct;
    capital.text = QStringLiteral("Name the capital of France");
    capital.answer = QStringLiteral("Paris");
    Question planet;
    planet.kind = QuestionKind::Choice;
    planet.text = QStringLiteral("Which one is a planet");
    planet.choices = { QStringLiteral("Moon"), QStringLiteral("Mars"), QStringLiteral("Sun") };
    planet.rightChoice = 1;
    Question sum;
    sum.kind = QuestionKind::Direct;
    sum.text = QStringLiteral("Work out three plus three");
    sum.answer = QStringLiteral("6");
    Question metal;
    metal.kind = QuestionKind::Choice;
    metal.text = QStringLiteral("Which one is a metal");
    metal.choices = { QStringLiteral("Wood"), QStringLiteral("Glass"), QStringLiteral("Iron"),
                      QStringLiteral("Clay") };
    metal.rightChoice = 2;
    return { capital, planet, sum, metal };
}

// What a pupil answers right to each question, by its handed-out position.
GivenAnswer rightAnswer(int position, const LessonQuestion &shown)
{
    switch (position) {
    case 1:
        return GivenAnswer::typed(QStringLiteral("Paris"));
    case 3:
        return GivenAnswer::typed(QStringLiteral("6"));
    default:
        // A choice by its index as the pupil was shown it.
        return GivenAnswer::choice(int(shown.question.choices.indexOf(
            position == 2 ? QStringLiteral("Mars") : QStringLiteral("Iron"))));
    }
}

} // namespace

class TestExamBoard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_passFile;
    QList<LessonWindow *> m_boards;

    QString login(const QString &role) const { return ServerTest::as(role, Database, m_passFile); }

    qint64 handOut(const QString &room, const LessonSettings &settings)
    {
        LessonServer teacher(login(QStringLiteral("eb_teacher")));
        qint64 id = 0;
        QString error;
        if (teacher.handOut(QStringLiteral("Facts"), room, QString(), examQuestions(), {}, settings,
                            &id, &error)
            != LessonServer::Result::Done)
            qWarning("hand out: %s", qPrintable(error));
        return id;
    }

    // The lesson's board, open on the teacher's screen, answers shown only
    // by the board's version (the slow read put off).
    LessonWindow *openBoard(qint64 lessonId)
    {
        auto *board = new LessonWindow(new LessonLink(login(QStringLiteral("eb_teacher"))),
                                       lessonId, QStringLiteral("Facts"), QStringLiteral("x"));
        m_boards << board;
        board->setReadInterval(3600 * 1000);
        board->show();
        if (!QTest::qWaitForWindowExposed(board))
            return nullptr;
        return board;
    }

    static void join(LessonServer &desk, qint64 lessonId, const QString &pupil,
                     LessonAttempt *attempt)
    {
        QString error;
        QVERIFY2(desk.open(&error), qPrintable(error));
        QCOMPARE(desk.join(lessonId, pupil, attempt, &error), LessonServer::Result::Done);
    }

    static LessonServer::Result answer(LessonServer &desk, const LessonAttempt &attempt,
                                       int position, const GivenAnswer &given)
    {
        Verdict verdict;
        QString error;
        return desk.answer(attempt.id, attempt.secret, position, given, &verdict, &error);
    }

    // The row of `pupil` as shown: marks, state and each question's sign.
    static QString row(const LessonWindow &window, const QString &pupil)
    {
        const QAbstractItemModel *model = window.pupilsView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, LessonBoardModel::Pupil).data().toString() != pupil)
                continue;
            QStringList cells;
            for (int column = LessonBoardModel::Marks; column < model->columnCount(); ++column)
                if (column != LessonBoardModel::TimeLeft)
                    cells << model->index(row, column).data().toString();
            return cells.join(QStringLiteral(" | "));
        }
        return QStringLiteral("(no row)");
    }

    // The seconds left shown in `pupil`'s row (-1: none shown).
    static int shownSecondsLeft(const LessonWindow &window, const QString &pupil)
    {
        const QAbstractItemModel *model = window.pupilsView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, LessonBoardModel::Pupil).data().toString() != pupil)
                continue;
            const QString text = model->index(row, LessonBoardModel::TimeLeft).data().toString();
            if (text.isEmpty())
                return -1;
            const QStringList parts = text.split(u':');
            int seconds = 0;
            for (const QString &part : parts)
                seconds = seconds * 60 + part.toInt();
            return seconds;
        }
        return -1;
    }

    // Chooses `pupil`'s row with a click on the name.
    static void choose(LessonWindow &window, const QString &pupil)
    {
        const QAbstractItemModel *model = window.pupilsView->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex name = model->index(row, LessonBoardModel::Pupil);
            if (name.data().toString() == pupil) {
                QTest::mouseClick(window.pupilsView->viewport(), Qt::LeftButton, {},
                                  window.pupilsView->visualRect(name).center());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no row of %1").arg(pupil)));
    }

    // The access keys used twice among what `window` shows: its visible
    // buttons and the labels that name a control.
    static QStringList keysTwice(QWidget *window)
    {
        QStringList texts;
        for (QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() && label->isVisible())
                texts << label->text();
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible())
                texts << button->text();
        QHash<QString, QString> taken;
        QStringList twice;
        for (const QString &text : std::as_const(texts)) {
            const QString key = QKeySequence::mnemonic(text).toString().toUpper();
            if (key.isEmpty())
                continue;
            if (taken.contains(key))
                twice << taken[key] + QStringLiteral(" and ") + text;
            taken.insert(key, text);
        }
        return twice;
    }

    // The server's seconds left of an attempt, by its clock.
    static int serverSecondsLeft(qint64 attemptId)
    {
        return ServerTest::value(Database,
                                 QStringLiteral("SELECT ceil(extract(epoch FROM deadline - now())) "
                                                "FROM attempts WHERE id = %1")
                                     .arg(attemptId))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        const QString missing = ServerTest::missingServer();
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString pdftotext
            = PdfTest::run(QStringLiteral("pdftotext"), { QStringLiteral("-v") });
        QVERIFY2(!pdftotext.startsWith(u'<'), "pdftotext (poppler-utils) is needed");
        QString error;
        QVERIFY2(ServerTest::freshDatabase(Database, &error), qPrintable(error));
        QVERIFY2(ServerTest::runSetup(Database, &error), qPrintable(error));
        QStringList roles;
        QList<std::pair<QString, QString>> passwords;
        for (const QString &role : { QStringLiteral("eb_teacher"), QStringLiteral("eb_desk1"),
                                     QStringLiteral("eb_desk2"), QStringLiteral("eb_desk3") }) {
            roles << QStringLiteral("DROP ROLE IF EXISTS %1").arg(role)
                  << QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'p%1' IN ROLE %2")
                         .arg(role,
                              role.contains(u"teacher") ? QStringLiteral("quizmo_teacher")
                                                        : QStringLiteral("quizmo_desk"));
            passwords.append({ role, u'p' + role });
        }
        QVERIFY2(ServerTest::exec(Database, roles, &error), qPrintable(error));
        m_passFile = ServerTest::passFile(m_dir.path(), passwords);
    }

    void cleanup()
    {
        qDeleteAll(m_boards);
        m_boards.clear();
        Language::install(QStringLiteral("en"));
    }

    // In every language no access key stands twice: in the Hand Out Test
    // dialog, and on the board while the lesson is open and once closed.
    void noAccessKeyTwice_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &code : Language::codes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void noAccessKeyTwice()
    {
        QFETCH(QString, language);
        QCOMPARE(Language::install(language), language);
        HandOutDialog dialog(QStringLiteral("Facts"), 4, QStringLiteral("7b"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(keysTwice(&dialog), QStringList());

        LessonSettings settings;
        settings.timeLimitSeconds = 600;
        const qint64 lessonId = handOut(QStringLiteral("0") + language, settings);
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        QTRY_VERIFY(board->moreEveryone->isEnabled());
        QCOMPARE(keysTwice(board), QStringList());
        LessonServer teacher(login(QStringLiteral("eb_teacher")));
        QString error;
        QCOMPARE(teacher.close(lessonId, &error), LessonServer::Result::Done);
        QTRY_VERIFY(board->classResults->isVisible());
        QCOMPARE(keysTwice(board), QStringList());
    }

    // With the slow read put off and no notification at an answer, each
    // desk's answer shows in its cell within a second.
    void eachAnswerWithinASecond()
    {
        const qint64 lessonId = handOut(QStringLiteral("1a"), {});
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desk1(login(QStringLiteral("eb_desk1")));
        LessonServer desk2(login(QStringLiteral("eb_desk2")));
        LessonServer desk3(login(QStringLiteral("eb_desk3")));
        LessonAttempt ann, ben, cleo;
        join(desk1, lessonId, QStringLiteral("Ann"), &ann);
        join(desk2, lessonId, QStringLiteral("Ben"), &ben);
        join(desk3, lessonId, QStringLiteral("Cleo"), &cleo);
        QTRY_COMPARE(board->pupilsView->model()->rowCount(), 3);
        // Without a time limit there is no time to show.
        QVERIFY(board->pupilsView->isColumnHidden(LessonBoardModel::TimeLeft));
        QVERIFY(!board->moreEveryone->isEnabled());

        QCOMPARE(answer(desk1, ann, 1, GivenAnswer::typed(QStringLiteral("Paris"))),
                 LessonServer::Result::Done);
        QTRY_COMPARE_WITH_TIMEOUT(
            row(*board, QStringLiteral("Ann")),
            QStringLiteral("1 of 4 | Working | %1 | %2 | %2 | %2").arg(Right, None), 1000);
        QCOMPARE(answer(desk2, ben, 2, GivenAnswer::choice(0)), LessonServer::Result::Done);
        QTRY_COMPARE_WITH_TIMEOUT(
            row(*board, QStringLiteral("Ben")),
            QStringLiteral("0 of 4 | Working | %1 | %2 | %1 | %1").arg(None, Wrong), 1000);
        QCOMPARE(answer(desk3, cleo, 4, GivenAnswer::choice(2)), LessonServer::Result::Done);
        QTRY_COMPARE_WITH_TIMEOUT(
            row(*board, QStringLiteral("Cleo")),
            QStringLiteral("1 of 4 | Working | %1 | %1 | %1 | %2").arg(None, Right), 1000);
    }

    // Pause All holds every desk's answers; Resume lets them go on. The
    // button says what a click does next.
    void pauseAllAndResume()
    {
        const qint64 lessonId = handOut(QStringLiteral("2a"), {});
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desks[3] = { LessonServer(login(QStringLiteral("eb_desk1"))),
                                  LessonServer(login(QStringLiteral("eb_desk2"))),
                                  LessonServer(login(QStringLiteral("eb_desk3"))) };
        LessonAttempt attempts[3];
        const QStringList pupils
            = { QStringLiteral("Dan"), QStringLiteral("Eve"), QStringLiteral("Fay") };
        for (int i = 0; i < 3; ++i)
            join(desks[i], lessonId, pupils[i], &attempts[i]);
        QTRY_COMPARE(board->pupilsView->model()->rowCount(), 3);
        QCOMPARE(board->pauseAll->text(), QStringLiteral("&Pause All"));

        // By its access key, as a teacher at the keyboard would.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTest::keyClick(board, Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(board->pauseAll->text(), QStringLiteral("&Resume"));
        QVERIFY(board->board().isPaused());
        QVERIFY2(board->lessonState->text().contains(QStringLiteral("paused")),
                 qPrintable(board->lessonState->text()));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(answer(desks[i], attempts[i], 1, GivenAnswer::typed(QStringLiteral("Paris"))),
                     LessonServer::Result::Paused);
        QTest::qWait(600);
        for (const QString &pupil : pupils)
            QCOMPARE(row(*board, pupil),
                     QStringLiteral("0 of 4 | Working | %1 | %1 | %1 | %1").arg(None));

        QTRY_VERIFY(board->pauseAll->isEnabled());
        QTest::mouseClick(board->pauseAll, Qt::LeftButton);
        QTRY_COMPARE(board->pauseAll->text(), QStringLiteral("&Pause All"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(answer(desks[i], attempts[i], 1, GivenAnswer::typed(QStringLiteral("Paris"))),
                     LessonServer::Result::Done);
        for (const QString &pupil : pupils)
            QTRY_COMPARE(row(*board, pupil),
                         QStringLiteral("1 of 4 | Working | %1 | %2 | %2 | %2").arg(Right, None));
    }

    // With a time limit each row counts its time down between reads; five
    // minutes more for the chosen pupil moves that pupil's time only, for
    // everyone every pupil's still working.
    void moreTime()
    {
        LessonSettings settings;
        settings.timeLimitSeconds = 20 * 60;
        const qint64 lessonId = handOut(QStringLiteral("3a"), settings);
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desk1(login(QStringLiteral("eb_desk1")));
        LessonServer desk2(login(QStringLiteral("eb_desk2")));
        LessonServer desk3(login(QStringLiteral("eb_desk3")));
        LessonAttempt gus, hal, ivy;
        join(desk1, lessonId, QStringLiteral("Gus"), &gus);
        join(desk2, lessonId, QStringLiteral("Hal"), &hal);
        join(desk3, lessonId, QStringLiteral("Ivy"), &ivy);
        QTRY_COMPARE(board->pupilsView->model()->rowCount(), 3);
        QVERIFY(!board->pupilsView->isColumnHidden(LessonBoardModel::TimeLeft));
        const int first = shownSecondsLeft(*board, QStringLiteral("Gus"));
        QVERIFY2(first > 20 * 60 - 10 && first <= 20 * 60, qPrintable(QString::number(first)));
        // Counted down here: nothing on the board changes, nothing is read.
        QTRY_VERIFY(shownSecondsLeft(*board, QStringLiteral("Gus")) < first);

        // Greyed until a pupil is chosen.
        QVERIFY(!board->morePupil->isEnabled());
        QVERIFY(board->moreEveryone->isEnabled());
        choose(*board, QStringLiteral("Hal"));
        QVERIFY(board->morePupil->isEnabled());
        QTest::mouseClick(board->morePupil, Qt::LeftButton);
        QTRY_VERIFY(serverSecondsLeft(hal.id) > 24 * 60);
        QVERIFY(serverSecondsLeft(gus.id) <= 20 * 60);
        QVERIFY(serverSecondsLeft(ivy.id) <= 20 * 60);
        QTRY_VERIFY(shownSecondsLeft(*board, QStringLiteral("Hal")) > 24 * 60);
        QVERIFY(shownSecondsLeft(*board, QStringLiteral("Gus")) <= 20 * 60);
        QVERIFY(shownSecondsLeft(*board, QStringLiteral("Ivy")) <= 20 * 60);

        // For everyone: those still working.
        int score = 0, possible = 0;
        QString error;
        QCOMPARE(desk3.finish(ivy.id, ivy.secret, true, &score, &possible, &error),
                 LessonServer::Result::Done);
        QTRY_COMPARE(shownSecondsLeft(*board, QStringLiteral("Ivy")), -1);
        QTRY_VERIFY(board->moreEveryone->isEnabled());
        QTest::mouseClick(board->moreEveryone, Qt::LeftButton);
        QTRY_VERIFY(shownSecondsLeft(*board, QStringLiteral("Gus")) > 24 * 60);
        QTRY_VERIFY(shownSecondsLeft(*board, QStringLiteral("Hal")) > 29 * 60);
        QVERIFY(serverSecondsLeft(gus.id) > 24 * 60);
        QVERIFY(serverSecondsLeft(hal.id) > 29 * 60);
        // A pupil who has finished gets none and cannot be given any.
        QCOMPARE(shownSecondsLeft(*board, QStringLiteral("Ivy")), -1);
        choose(*board, QStringLiteral("Ivy"));
        QVERIFY(!board->morePupil->isEnabled());
    }

    // A pupil past the limit shows as handed in at it; a pupil who was not
    // given a question (drawn from the test) has its cell as not asked.
    void theLimitAndQuestionsNotAsked()
    {
        LessonSettings settings;
        settings.draw = 2;
        settings.timeLimitSeconds = 10 * 60;
        const qint64 lessonId = handOut(QStringLiteral("4a"), settings);
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desk1(login(QStringLiteral("eb_desk1")));
        LessonServer desk2(login(QStringLiteral("eb_desk2")));
        LessonAttempt jo, kim;
        join(desk1, lessonId, QStringLiteral("Jo"), &jo);
        join(desk2, lessonId, QStringLiteral("Kim"), &kim);
        QCOMPARE(jo.questions.size(), 2);
        QTRY_COMPARE(board->pupilsView->model()->rowCount(), 2);
        // Jo's cells: not answered where asked, not asked elsewhere.
        QStringList cells;
        for (int position = 1; position <= 4; ++position) {
            bool asked = false;
            for (const LessonQuestion &question : jo.questions)
                asked = asked || question.position == position;
            cells << (asked ? None : NotAsked);
        }
        QCOMPARE(row(*board, QStringLiteral("Jo")),
                 QStringLiteral("0 of 2 | Working | ") + cells.join(QStringLiteral(" | ")));
        const LessonQuestion &firstAsked = jo.questions[0];
        QCOMPARE(
            answer(desk1, jo, firstAsked.position, rightAnswer(firstAsked.position, firstAsked)),
            LessonServer::Result::Done);
        cells[firstAsked.position - 1] = Right;
        QTRY_COMPARE(row(*board, QStringLiteral("Jo")),
                     QStringLiteral("1 of 2 | Working | ") + cells.join(QStringLiteral(" | ")));
        const QAbstractItemModel *model = board->pupilsView->model();
        const int unasked = int(cells.indexOf(NotAsked));
        QCOMPARE(model->index(0, LessonBoardModel::FirstQuestion + unasked)
                     .data(Qt::AccessibleTextRole)
                     .toString(),
                 QStringLiteral("Question %1: not asked of this pupil").arg(unasked + 1));

        // Kim's time ran out a while ago, as the server's clock has it.
        QString error;
        QVERIFY2(ServerTest::exec(Database,
                                  { QStringLiteral("UPDATE attempts SET deadline = now() - "
                                                   "interval '1 minute' WHERE id = %1")
                                        .arg(kim.id) },
                                  &error),
                 qPrintable(error));
        QTRY_VERIFY(row(*board, QStringLiteral("Kim")).contains(u"| Handed in at the limit |"));
        QCOMPARE(shownSecondsLeft(*board, QStringLiteral("Kim")), -1);
    }

    // Close Lesson hands in what the desks still working have answered;
    // then Class Results opens on that lesson.
    void closeThenClassResults()
    {
        const qint64 lessonId = handOut(QStringLiteral("5a"), {});
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desk1(login(QStringLiteral("eb_desk1")));
        LessonServer desk2(login(QStringLiteral("eb_desk2")));
        LessonAttempt lea, max;
        join(desk1, lessonId, QStringLiteral("Lea"), &lea);
        join(desk2, lessonId, QStringLiteral("Max"), &max);
        QCOMPARE(answer(desk1, lea, 1, GivenAnswer::typed(QStringLiteral("Paris"))),
                 LessonServer::Result::Done);
        QTRY_COMPARE(row(*board, QStringLiteral("Lea")),
                     QStringLiteral("1 of 4 | Working | %1 | %2 | %2 | %2").arg(Right, None));
        QVERIFY(!board->classResults->isVisible());

        whenModal<QMessageBox>([](QMessageBox *box) {
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        QTest::mouseClick(board->closeLesson, Qt::LeftButton);
        QTRY_VERIFY(!board->isLessonOpen());
        QTRY_COMPARE(row(*board, QStringLiteral("Lea")),
                     QStringLiteral("1 of 4 | Handed in | %1 | %2 | %2 | %2").arg(Right, None));
        QTRY_COMPARE(row(*board, QStringLiteral("Max")),
                     QStringLiteral("0 of 4 | Handed in | %1 | %1 | %1 | %1").arg(None));
        // Only what reads the record is left.
        QVERIFY(!board->pauseAll->isVisible());
        QVERIFY(!board->moreEveryone->isVisible());
        QVERIFY(board->classResults->isVisible());

        ClassResults::TestKey shown;
        QString pupils;
        whenModal<ClassResultsWindow>([&](ClassResultsWindow *results) {
            shown = results->chosenTest();
            QStringList names;
            for (int i = 0; i < results->pupilsTable->rowCount(); ++i)
                names << results->pupilsTable->item(i, ClassResultsWindow::Pupil)->text();
            names.sort();
            pupils = names.join(u',');
            results->reject();
        });
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTest::keyClick(board, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(shown.lesson, lessonId);
        QCOMPARE(shown.title, QStringLiteral("Facts"));
        QCOMPARE(pupils, QStringLiteral("Lea,Max"));
    }

    // The chosen pupil's test printed: that pupil's questions in that
    // pupil's order with the choices as shown, none other; and its key.
    void printAPupilsTest()
    {
        LessonSettings settings;
        settings.draw = 3;
        settings.shuffleQuestions = true;
        settings.shuffleChoices = true;
        const qint64 lessonId = handOut(QStringLiteral("6a"), settings);
        LessonWindow *board = openBoard(lessonId);
        QVERIFY(board);
        LessonServer desk1(login(QStringLiteral("eb_desk1")));
        LessonServer desk2(login(QStringLiteral("eb_desk2")));
        LessonAttempt ned, ola;
        join(desk1, lessonId, QStringLiteral("Ned"), &ned);
        join(desk2, lessonId, QStringLiteral("Ola"), &ola);
        QTRY_COMPARE(board->pupilsView->model()->rowCount(), 2);
        QVERIFY(!board->printPupil->isEnabled());
        choose(*board, QStringLiteral("Ola"));
        QVERIFY(board->printPupil->isEnabled());

        const QString sheetPdf = m_dir.filePath(QStringLiteral("ola.pdf"));
        const QString keyPdf = m_dir.filePath(QStringLiteral("ola-key.pdf"));
        QString caption;
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            caption = dialog->windowTitle();
            auto *pages = dialog->findChild<QPrintPreviewWidget *>();
            QTRY_VERIFY(pages->pageCount() > 0);
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(sheetPdf);
            pages->print();
            dialog->findChild<QComboBox *>(QStringLiteral("sheetChoice"))->setCurrentIndex(1);
            dialog->printer()->setOutputFileName(keyPdf);
            pages->print();
            dialog->reject();
        });
        QTest::mouseClick(board->printPupil, Qt::LeftButton);
        QTRY_VERIFY(QFile::exists(keyPdf));
        QCOMPARE(caption, QStringLiteral("Print Facts (Ola)"));

        const QString sheet = PdfTest::text(sheetPdf);
        const QString key = PdfTest::text(keyPdf);
        // Her questions where she saw them, the one not drawn nowhere.
        qsizetype at = -1;
        QList<int> positions;
        for (const LessonQuestion &question : ola.questions) {
            positions << question.position;
            const qsizetype found = sheet.indexOf(question.question.text);
            QVERIFY2(found > at, qPrintable(question.question.text + u'\n' + sheet));
            at = found;
            // Her choices in her order.
            qsizetype choiceAt = found;
            for (const QString &choice : question.question.choices) {
                const qsizetype foundChoice = sheet.indexOf(choice, choiceAt);
                QVERIFY2(foundChoice > choiceAt, qPrintable(choice + u'\n' + sheet));
                choiceAt = foundChoice;
            }
        }
        for (const Question &question : examQuestions()) {
            const bool drawn = std::any_of(
                ola.questions.cbegin(), ola.questions.cend(),
                [&](const LessonQuestion &asked) { return asked.question.text == question.text; });
            QCOMPARE(sheet.contains(question.text), drawn);
            QCOMPARE(key.contains(question.text), drawn);
        }
        // The key: the same questions, with the direct answers written in
        // and a tick at each right choice.
        int choices = 0;
        for (const LessonQuestion &question : ola.questions) {
            QVERIFY(key.contains(question.question.text));
            if (question.position == 1)
                QVERIFY2(key.contains(QStringLiteral("Paris")) && !sheet.contains(u"Paris"),
                         qPrintable(key));
            if (question.position == 3)
                QVERIFY2(key.contains(QStringLiteral("6")), qPrintable(key));
            choices += question.question.kind == QuestionKind::Choice;
        }
        QCOMPARE(key.count(Right), choices);
        QCOMPARE(sheet.count(Right), 0);
        QVERIFY(key.contains(QStringLiteral("answer key")));
    }
};

QTEST_MAIN(TestExamBoard)
#include "tst_examboard.moc"
