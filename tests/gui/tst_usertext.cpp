// What pupils and files bring (names, questions, answers, titles, paths) is
// shown as those very characters wherever it appears, never read as HTML:
// as HTML, an <img> would be loaded from wherever it points (a FIFO hangs
// the window, /dev/zero floods the memory) or show a picture in place of
// the text.
#include "support/guitest.h"

#include "core/appendquestion.h"
#include "core/teststate.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/editor/labelform.h"
#include "gui/editor/questionsmodel.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/print/printpreview.h"
#include "gui/results/classresultswindow.h"
#include "gui/results/reviewwindow.h"
#include "gui/results/runtablemodel.h"
#include "gui/widgets/remembered.h"
#include "results/resultsstore.h"
#include "support/coretest.h"
#include "support/formparts.h"
#include "support/questionfixtures.h"
#include "support/resultstesting.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QTest>

#include <optional>

using namespace GuiTest;

namespace {
// A picture that is not there: shown as HTML, it would stand in for the
// text, and the check below would see its placeholder instead.
const QString Html = QStringLiteral("<img src=\"missing.png\"><b>bold</b> & \"more\"");
// The same without "/", for the names of files and folders.
const QString HtmlName = QStringLiteral("<img src=\"missing.png\"><b>bold<i>");

// A labelling question whose picture path is the text under test. No file stands at that path, so
// a place that loads the picture has to name it in its complaint.
Question labelling(const QString &picture)
{
    Question question;
    question.kind = QuestionKind::Labelling;
    question.picturePath = picture;
    question.labels = { LabelRecord::Label { 10, 10, QStringLiteral("leaf"), 10, 10, 60, 60 } };
    return question;
}
} // namespace

// Each row of shownAsWritten gets a fresh folder, state and window from init, and cleanup takes
// them down again. A row names a place; the test brings Html or HtmlName there, reads back what a
// person would see and compares it.
class UserTextTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void shownAsWritten_data();
    void shownAsWritten();

private:
    void reviewPupil(QString *shown);
    std::optional<CoreTest::TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void UserTextTest::init()
{
    // The folder comes before the window, since rows build their files and paths from the current
    // folder: results.sqlite, the folder of the recent test and the .tst file for the caption.
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
}

void UserTextTest::cleanup()
{
    // The reverse of the order of making: the window was set up together with m_state and goes
    // first, and the folder goes when neither is left to use it.
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

// A pupil's runs in the desk's history, opened from Class Results with
// Enter as a teacher does: the name Review shows, in `shown`.
void UserTextTest::reviewPupil(QString *shown)
{
    StoredRun run = StoredRun::fromTranscript(
        ResultsTest::run({ ResultsTest::direct(Html, QStringLiteral("a"), Html) }, true, 1), Html,
        {}, ResultsTest::at(0));
    run.pupil = Html;
    run.testFingerprint = QStringLiteral("aaaaaaaaaaaaaaaa");
    ResultsStore store(QDir::current().absoluteFilePath(QStringLiteral("results.sqlite")));
    QVERIFY(store.store(run).stored);
    ClassResultsWindow window(store, QString(), m_form.get());
    window.reload();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The question's tooltip in the item analysis, too.
    const QTableWidgetItem *question = window.questionsTable->item(0, ClassResultsWindow::Question);
    // item() gives null for an empty cell. A failed check here returns from this function alone;
    // `shown` then stays empty, and the last check of shownAsWritten fails as well.
    QVERIFY(question);
    QCOMPARE(shownText(question->toolTip()), Html);
    // Set up before the key press, because Review is modal and has to be read and closed while it
    // is open.
    whenModal<ReviewWindow>(
        [&](ReviewWindow *review) {
            *shown = shownText(review->pupil->text(), review->pupil->textFormat());
            review->reject();
        },
        &window);
    window.pupilsTable->setFocus();
    window.pupilsTable->setCurrentCell(0, ClassResultsWindow::Pupil);
    QTest::keyClick(window.pupilsTable, Qt::Key_Return);
    // The handler may run after keyClick has returned, so this waits for it. The window and the
    // store are locals and must outlive Review.
    QTRY_VERIFY(!shown->isEmpty());
}

// `place` picks the branch in shownAsWritten and `expected` is the beginning of what must be seen
// there. The end is not compared, so a message may go on after the quoted text.
void UserTextTest::shownAsWritten_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("expected");
    QTest::addRow("a message box")
        << "message" << QStringLiteral("The title \"%1\" cannot be used").arg(Html);
    QTest::addRow("the run's question") << "run" << Html;
    QTest::addRow("the Questions window's tooltips") << "questions" << Html;
    QTest::addRow("the Results window's tooltip") << "results" << Html;
    QTest::addRow("Review of a pupil from Class Results")
        << "pupil" << QStringLiteral("Pupil: ") + Html;
    QTest::addRow("the print preview's notes")
        << "print" << QStringLiteral("1 picture could not be loaded: %1.").arg(Html);
    QTest::addRow("the edit form's picture problem")
        << "edit" << QStringLiteral("The picture \"%1\" cannot be loaded").arg(Html);
    QTest::addRow("a recent test's tooltip") << "recent" << HtmlName; // its folder
    QTest::addRow("the window's caption") << "caption" << QStringLiteral("Quizmo - ") + HtmlName;
}

void UserTextTest::shownAsWritten()
{
    QFETCH(QString, place);
    QFETCH(QString, expected);
    QString shown;
    // Html holds a "/" in its closing tag, so the title is refused. The handlers nest: the one for
    // the message box is in place before the click that opens it.
    if (place == u"message") {
        // Save As refuses a title with "/" and says which.
        whenModal<SaveAsDialog>([&](SaveAsDialog *dialog) {
            whenModal<QMessageBox>(
                [&](QMessageBox *box) {
                    shown = shownText(box->text(), box->textFormat());
                    box->accept();
                },
                dialog);
            dialog->Text1->setText(Html);
            QTest::keyClick(dialog->Text1, Qt::Key_Return);
            QTest::mouseClick(dialog->Command2, Qt::LeftButton);
        });
        GuiTest::item(*m_form, "saver")->trigger();
    } else if (place == u"run") {
        addDirect(*m_state, Html, QStringLiteral("a"));
        GuiTest::item(*m_form, "StartTest")->trigger();
        // A QLabel left at automatic format guesses from the text whether it is HTML, so shownText
        // gets the format along with the text.
        QLabel *label = GuiTest::Label1(*m_form);
        shown = shownText(label->text(), label->textFormat());
        // It has to exist before HaltTest, whose summary box it answers; names() then tells that
        // this box, and no other, came up.
        BoxAnswerer summary;
        GuiTest::item(*m_form, "HaltTest")->trigger();
        QTRY_COMPARE(summary.names(), QStringList({ QStringLiteral("summary") }));
    } else if (place == u"questions") {
        addDirect(*m_state, Html, Html);
        QVERIFY(appendQuestion(*m_state, labelling(Html)));
        QuestionsModel model(*m_state);
        QStringList tips;
        // Row 0 is the direct question, with Html as question and as answer; row 1 is the
        // labelling question, whose text tooltip must be its picture path. The three tips are
        // compared here, and the first goes on to the shared check.
        for (const QModelIndex &index :
             { model.index(0, QuestionsModel::Text), model.index(0, QuestionsModel::Answer),
               model.index(1, QuestionsModel::Text) })
            tips << shownText(model.data(index, Qt::ToolTipRole).toString());
        QCOMPARE(tips, QStringList({ Html, Html, Html }));
        shown = tips.constFirst();
    } else if (place == u"results") {
        StoredRun run = StoredRun::fromTranscript(ResultsTest::run({}, true, 0), Html, Html,
                                                  ResultsTest::at(0));
        RunTableModel model;
        model.setRuns({ run });
        shown = shownText(
            model.data(model.index(0, RunTableModel::Test), Qt::ToolTipRole).toString());
    } else if (place == u"pupil") {
        reviewPupil(&shown);
    } else if (place == u"print") {
        PrintPreview preview(
            Printing::Document { QStringLiteral("Test"), { labelling(Html) }, QDir::currentPath() },
            m_form.get());
        whenModal<QPrintPreviewDialog>([&](QPrintPreviewDialog *dialog) {
            auto *notes = dialog->findChild<QLabel *>(QStringLiteral("printNotes"));
            QTRY_VERIFY(notes->isVisible());
            shown = shownText(notes->text(), notes->textFormat());
            dialog->reject();
        });
        preview.dialog()->exec();
    } else if (place == u"edit") {
        LabelForm form(labelling(Html), [](const Question &) { return QString(); });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        shown = shownText(form.pictureProblem->text(), form.pictureProblem->textFormat());
    } else if (place == u"recent") {
        QVERIFY(QDir().mkdir(HtmlName));
        const QString path = QDir(HtmlName).absoluteFilePath(QStringLiteral("quiz.tst"));
        Remembered::addRecentTest(path);
        // The window is made again after the test was remembered, so that its menu is built with
        // the entry in it.
        m_form.reset();
        m_state.reset();
        QVERIFY(showFreshForm(m_state, m_form, false));
        const QList<QAction *> actions = GuiTest::menu(*m_form, "recentTestsMenu")->actions();
        QVERIFY(!actions.isEmpty());
        shown = shownText(actions.constFirst()->toolTip());
        // Replaces the row's value, as the full path is not known until the temporary folder
        // exists. The tooltip must begin with this folder, written with the platform's own
        // separators.
        expected = QDir::toNativeSeparators(QDir::current().absoluteFilePath(HtmlName));
    } else if (place == u"caption") {
        QVERIFY(CoreTest::putFile(HtmlName + QStringLiteral(".tst"), "\r\n|\r\n 0 \r\n 0 \r\n"));
        QVERIFY(m_form->openTestAt(QDir::current().absoluteFilePath(HtmlName + ".tst")));
        shown = m_form->windowTitle();
    }
    // A place without a branch would leave `shown` empty and fail here, as no row expects an empty
    // text.
    QVERIFY2(shown.startsWith(expected), qPrintable(shown));
}

QTEST_MAIN(UserTextTest)
#include "tst_usertext.moc"
