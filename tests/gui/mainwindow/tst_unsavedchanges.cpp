// Nothing is lost: with changes not saved, File > New, File > Open, File >
// Exit and closing the window first ask "Save changes to the test?"; with
// none they act at once. Driven as a user does, the boxes answered by keys.
#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/editor/questionswindow.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/questionsurface.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// One direct question, as the Direct Question dialog stores it.
const QByteArray OneQuestion("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\n|\r\n 0 \r\n 1 \r\n");
// The same test with a second question.
const QByteArray TwoQuestions("\r\n[AQ]\r\nWhat is 2 + 2?\r\nfour\r\n[AQ]\r\nCapital of Italy?\r\n"
                              "rome\r\n|\r\n 0 \r\n 2 \r\n");

// How the question is answered: Save (Enter, the default), Discard, Cancel
// or Escape, or Discard and Cancel by their access keys (Alt+D, Alt+C);
// "none" when no question may come.
enum class Answer { None, Save, Discard, Cancel, Escape, AltD, AltC };

// Answers the save question by keys once it is up, noting its text and
// buttons; then, if Save leads to the Save As dialog, types `title` and
// presses Enter there (an empty title: Cancel).
struct Asked
{
    bool seen = false;
    QString text;
    QString title;
    QList<int> buttons;
    bool saveAsSeen = false;
};

void answerSaveQuestion(Answer answer, Asked &asked, const QString &saveAsTitle)
{
    if (answer == Answer::None)
        return;
    whenModal<QMessageBox>([answer, &asked, saveAsTitle](QMessageBox *box) {
        if (box->objectName() != u"saveChanges")
            return; // a failed save's message: answered by the test itself
        asked.seen = true;
        asked.text = box->text();
        asked.title = box->windowTitle();
        for (QAbstractButton *button : box->buttons())
            asked.buttons << int(box->standardButton(button));
        if (answer == Answer::Save) {
            if (!saveAsTitle.isNull()) {
                whenModal<SaveAsDialog>([&asked, saveAsTitle](SaveAsDialog *dialog) {
                    asked.saveAsSeen = true;
                    if (saveAsTitle.isEmpty()) {
                        QTest::keyClick(dialog->Command2, Qt::Key_Space); // Cancel
                        return;
                    }
                    QTest::keyClicks(dialog->Text1, saveAsTitle);
                    QTest::keyClick(dialog->Text1, Qt::Key_Return);
                });
            }
            QTest::keyClick(box, Qt::Key_Return);
        } else if (answer == Answer::Discard) {
            QTest::keyClick(box->button(QMessageBox::Discard), Qt::Key_Space);
        } else if (answer == Answer::Cancel) {
            QTest::keyClick(box->button(QMessageBox::Cancel), Qt::Key_Space);
        } else if (answer == Answer::AltD || answer == Answer::AltC) {
            // An access key works in the active window only, which the
            // offscreen platform may make the box a moment after it shows.
            box->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), box);
            QTest::keyClick(box, answer == Answer::AltD ? Qt::Key_D : Qt::Key_C, Qt::AltModifier);
        } else {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
}

} // namespace

class UnsavedChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void whatChangesTheTest();
    void newAsks_data();
    void newAsks();
    void openAsks_data();
    void openAsks();
    void exitAsks_data();
    void exitAsks();
    void closingWhileLabellingSavesTheQuestion();

private:
    // A test loaded from quiz.tst (one question), then given a second
    // question, as made with the Direct Question dialog.
    void loadThenMake();
    void makeDirect(const QString &question, const QString &answer);

    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void UnsavedChangesTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(putFile(QStringLiteral("quiz.tst"), OneQuestion));
    m_state = std::make_unique<TestState>();
    m_form = std::make_unique<MainWindow>(*m_state);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void UnsavedChangesTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

void UnsavedChangesTest::makeDirect(const QString &question, const QString &answer)
{
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        QTest::keyClicks(dialog->Text1, question);
        QTest::keyClick(dialog->Text1, Qt::Key_Tab);
        QTest::keyClicks(dialog->Text2, answer);
        QTest::keyClick(dialog->Text2, Qt::Key_Return);
    });
    item(*m_form, "Askquestion")->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), m_form.get());
}

void UnsavedChangesTest::loadThenMake()
{
    whenModal<LoadTestDialog>([](LoadTestDialog *dialog) {
        clickListItem(dialog->File1, QStringLiteral("quiz.tst"));
        QTest::keyClick(dialog->OK, Qt::Key_Return);
    });
    item(*m_form, "Getone")->trigger();
    QCOMPARE(m_state->LastItem, qint16(4));
    QVERIFY(!m_state->Modified);
    makeDirect(QStringLiteral("Capital of Italy?"), QStringLiteral("rome"));
    QCOMPARE(m_state->LastItem, qint16(7));
    QVERIFY(m_state->Modified);
}

void UnsavedChangesTest::whatChangesTheTest()
{
    // Start-up: nothing to save.
    QVERIFY(!m_state->Modified);
    // A question made.
    makeDirect(QStringLiteral("What is 2 + 2?"), QStringLiteral("four"));
    QVERIFY(m_state->Modified);
    // Saved (Save As): unchanged again.
    whenModal<SaveAsDialog>([](SaveAsDialog *dialog) {
        QTest::keyClicks(dialog->Text1, QStringLiteral("mine"));
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
    });
    item(*m_form, "saver")->trigger();
    QVERIFY(!m_state->Modified);
    QCOMPARE(fileBytes(QStringLiteral("mine.tst")), OneQuestion);
    // A run changes nothing of the test.
    {
        BoxAnswerer summary;
        item(*m_form, "StartTest")->trigger();
        answer(*m_form, QStringLiteral("four"));
        QTRY_COMPARE(m_form->commandState(), CommandState::Editing);
        QCOMPARE(summary.names(), QStringList({ "summary" }));
    }
    QVERIFY(!m_state->Modified);
    // An edit in the Questions window, and undone.
    whenModal<QuestionsWindow>([](QuestionsWindow *window) {
        QTRY_COMPARE(QApplication::focusWidget(), window->list);
        QTest::keyClick(window->list, Qt::Key_Delete);
        QTest::keyClick(window->list, Qt::Key_Escape);
    });
    item(*m_form, "editQuestions")->trigger();
    QVERIFY(m_state->Modified);
    item(*m_form, "QSave")->trigger(); // to mine.tst at once
    QVERIFY(!m_state->Modified);
    QCOMPARE(fileBytes(QStringLiteral("mine.tst")), QByteArray("\r\n|\r\n 0 \r\n 0 \r\n"));
    // A failed save leaves it changed.
    makeDirect(QStringLiteral("Q"), QStringLiteral("a"));
    m_state->FilePath = QStringLiteral("no such folder/mine.tst");
    QString failure;
    answerMessage(&failure);
    item(*m_form, "QSave")->trigger();
    QVERIFY(failure.startsWith(QStringLiteral("Quizmo could not save the test")));
    QVERIFY(m_state->Modified);
    // The import helper and anything else that changes a test say so here.
    m_state->setModified(false);
    QVERIFY(!m_state->Modified);
}

void UnsavedChangesTest::newAsks_data()
{
    QTest::addColumn<bool>("changed"); // a question made since the load
    QTest::addColumn<bool>("toolbar"); // else the menu, by keys
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("newDone");
    QTest::addColumn<QByteArray>("file"); // quiz.tst afterwards
    QTest::addRow("nothing changed: at once")
        << false << false << int(Answer::None) << true << OneQuestion;
    QTest::addRow("nothing changed, toolbar: at once")
        << false << true << int(Answer::None) << true << OneQuestion;
    QTest::addRow("Save: to its file, then New")
        << true << false << int(Answer::Save) << true << TwoQuestions;
    QTest::addRow("Save from the toolbar")
        << true << true << int(Answer::Save) << true << TwoQuestions;
    QTest::addRow("Discard: New at once")
        << true << false << int(Answer::Discard) << true << OneQuestion;
    QTest::addRow("Cancel: nothing happens")
        << true << false << int(Answer::Cancel) << false << OneQuestion;
    QTest::addRow("Escape: nothing happens")
        << true << true << int(Answer::Escape) << false << OneQuestion;
    QTest::addRow("Alt+D: Discard") << true << false << int(Answer::AltD) << true << OneQuestion;
    QTest::addRow("Alt+C: Cancel") << true << false << int(Answer::AltC) << false << OneQuestion;
}

void UnsavedChangesTest::newAsks()
{
    QFETCH(bool, changed);
    QFETCH(bool, toolbar);
    QFETCH(int, answer);
    QFETCH(bool, newDone);
    QFETCH(QByteArray, file);
    if (changed) {
        loadThenMake();
    } else {
        whenModal<LoadTestDialog>([](LoadTestDialog *dialog) {
            clickListItem(dialog->File1, QStringLiteral("quiz.tst"));
            QTest::keyClick(dialog->OK, Qt::Key_Return);
        });
        item(*m_form, "Getone")->trigger();
    }
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));
    const qint16 lastItem = m_state->LastItem;

    Asked asked;
    answerSaveQuestion(Answer(answer), asked, QString());
    if (toolbar) {
        QTest::mouseClick(toolbarButton(*m_form, QStringLiteral("new")), Qt::LeftButton);
    } else {
        QTest::keyClick(m_form->windowHandle(), Qt::Key_F, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), menu(*m_form, "filemenu"));
        QTest::keyClick(menu(*m_form, "filemenu"), Qt::Key_N);
    }
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);

    QCOMPARE(asked.seen, Answer(answer) != Answer::None);
    if (asked.seen) {
        QCOMPARE(asked.text, QStringLiteral("Save changes to the test?"));
        std::sort(asked.buttons.begin(), asked.buttons.end()); // (their order is the style's)
        QCOMPARE(asked.buttons,
                 QList<int>({ int(QMessageBox::Save), int(QMessageBox::Cancel),
                              int(QMessageBox::Discard) }));
    }
    QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), file);
    if (newDone) {
        QCOMPARE(m_state->LastItem, qint16(1));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - New Test"));
        QVERIFY(!m_state->Modified);
    } else {
        // Everything as it was, the changes still to be saved.
        QCOMPARE(m_state->LastItem, lastItem);
        QCOMPARE(m_state->Items[7], QStringLiteral("rome"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - quiz"));
        QVERIFY(m_state->Modified);
    }
}

void UnsavedChangesTest::openAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveAs"); // typed in Save As; "" cancels it
    QTest::addColumn<bool>("loadShown");
    QTest::addColumn<QString>("savedAs"); // the file written, if any
    QTest::addRow("Save a test never saved: Save As first")
        << int(Answer::Save) << "made" << true << "made.tst";
    QTest::addRow("Save As cancelled: no Open") << int(Answer::Save) << "" << false << "";
    QTest::addRow("Discard") << int(Answer::Discard) << QString() << true << "";
    QTest::addRow("Cancel") << int(Answer::Cancel) << QString() << false << "";
}

void UnsavedChangesTest::openAsks()
{
    QFETCH(int, answer);
    QFETCH(QString, saveAs);
    QFETCH(bool, loadShown);
    QFETCH(QString, savedAs);
    makeDirect(QStringLiteral("What is 2 + 2?"), QStringLiteral("four")); // never saved

    Asked asked;
    answerSaveQuestion(Answer(answer), asked, Answer(answer) == Answer::Save ? saveAs : QString());
    bool loadSeen = false;
    const QPointer<QTimer> loadPoll = whenModal<LoadTestDialog>([&](LoadTestDialog *dialog) {
        loadSeen = true;
        QTest::keyClick(dialog->Command1, Qt::Key_Space); // Cancel
    });
    QTest::keyClick(m_form->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu(*m_form, "filemenu"));
    QTest::keyClick(menu(*m_form, "filemenu"), Qt::Key_O);
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QTest::qWait(50); // time for a Load Test dialog that should not come
    delete loadPoll.data(); // not to answer a later test's dialog

    QVERIFY(asked.seen);
    QCOMPARE(asked.saveAsSeen, Answer(answer) == Answer::Save);
    QCOMPARE(loadSeen, loadShown);
    if (!savedAs.isEmpty()) {
        QCOMPARE(fileBytes(savedAs), OneQuestion);
        QVERIFY(!m_state->Modified);
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Quizmo - made"));
    } else {
        QVERIFY(m_state->Modified);
        QCOMPARE(m_state->LastItem, qint16(4));
    }
}

void UnsavedChangesTest::exitAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QByteArray>("file");
    for (const char *how : { "menu", "toolbar", "close" }) {
        QTest::addRow("%s, Save", how) << how << int(Answer::Save) << true << TwoQuestions;
        QTest::addRow("%s, Discard", how) << how << int(Answer::Discard) << true << OneQuestion;
        QTest::addRow("%s, Escape", how) << how << int(Answer::Escape) << false << OneQuestion;
    }
    QTest::addRow("a save that fails") << "menu" << int(Answer::Save) << false << QByteArray();
}

void UnsavedChangesTest::exitAsks()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(QByteArray, file);
    loadThenMake();
    const bool failing = file.isNull();
    if (failing)
        m_state->FilePath = QStringLiteral("no such folder/quiz.tst");
    MainWindow &form = *m_form;

    Asked asked;
    answerSaveQuestion(Answer(answer), asked, QString());
    QString failure;
    if (failing)
        answerMessage(&failure, &form);
    QTimer stillHere;
    stillHere.setSingleShot(true);
    connect(&stillHere, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    QTimer::singleShot(0, &form, [&] {
        askToExit(form, how);
        // Still here: the program goes on (the test ends the loop itself).
        stillHere.start(100);
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    const int code = QApplication::exec();
    guard.stop();
    stillHere.stop();

    QVERIFY(asked.seen);
    QCOMPARE(code, ends ? 0 : 2);
    QCOMPARE(form.isVisible(), !ends);
    if (failing) {
        QVERIFY(failure.startsWith(QStringLiteral("Quizmo could not save the test")));
        QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), OneQuestion);
    } else {
        QCOMPARE(fileBytes(QStringLiteral("quiz.tst")), file);
    }
    QCOMPARE(m_state->Modified, !ends || Answer(answer) == Answer::Discard);
}

void UnsavedChangesTest::closingWhileLabellingSavesTheQuestion()
{
    // Labels are being placed when the window is closed: Save stores the
    // labelling question as Finished Labelling does, then saves the test.
    loadThenMake();
    whenModal<LabelDialog>([](LabelDialog *dialog) {
        QTest::keyClick(dialog->Text1, Qt::Key_Return); // no picture
    });
    item(*m_form, "Labelling")->trigger();
    QTRY_COMPARE(m_form->commandState(), CommandState::Labelling);
    QTest::mouseMove(surface(*m_form), QPoint(200, 150));
    QTest::mouseClick(surface(*m_form), Qt::LeftButton, {}, QPoint(200, 150)); // anchored
    QTest::mouseMove(surface(*m_form), QPoint(300, 160));
    QTest::mouseClick(surface(*m_form), Qt::LeftButton, {}, QPoint(300, 160)); // fixed
    QTest::keyClicks(Text1(*m_form, 0), QStringLiteral("spot"));

    Asked asked;
    answerSaveQuestion(Answer::Save, asked, QString());
    QTimer::singleShot(0, m_form.get(), [this] { m_form->windowHandle()->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(20000);
    QCOMPARE(QApplication::exec(), 0);
    guard.stop();

    QVERIFY(asked.seen);
    const TstFormat::ReadResult saved = TstFormat::readFile(QStringLiteral("quiz.tst"));
    QVERIFY(saved.ok);
    QCOMPARE(saved.content.items.mid(7, 3), QStringList({ "[L]", "", "1" }));
    QCOMPARE(saved.content.items.size(), 7 + 10);
    QCOMPARE(saved.content.items[12], QStringLiteral("spot"));
    QCOMPARE(saved.content.possible, qint16(3));
}

QTEST_MAIN(UnsavedChangesTest)
#include "tst_unsavedchanges.moc"
