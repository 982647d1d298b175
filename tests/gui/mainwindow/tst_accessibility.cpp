// What a screen reader hears, through Qt's accessibility interfaces: every
// control's name, during a run of each kind too, the verdict of each answer
// during its pause; and a whole session made with the keyboard alone.
#include "core/teststate.h"
#include "gui/dialogs/choicequestiondialog.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/dialogs/drawwindow.h"
#include "gui/dialogs/labeldialog.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/mainwindow/questionsurface.h"
#include "gui/widgets/feedback.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAccessible>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <memory>
#include <optional>

using namespace CoreTest;
using namespace GuiTest;

namespace {

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(which) : QStringLiteral("<no accessible interface>");
}

QString nameOf(QObject *object)
{
    return accessibleText(object, QAccessible::Name);
}

QString descriptionOf(QObject *object)
{
    return accessibleText(object, QAccessible::Description);
}

// The controls of `window` shown now that can take the keyboard focus yet
// have no accessible name, by object and class name.
QStringList unnamedControls(QWidget *window)
{
    QStringList unnamed;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isVisibleTo(window) && (control->focusPolicy() & Qt::TabFocus)
            && nameOf(control).isEmpty())
            unnamed << control->objectName() + QLatin1Char(':')
                    + QLatin1String(control->metaObject()->className());
    }
    return unnamed;
}

// Once the keyboard focus is in `window`, as when it has come up over its
// owner on a desktop.
bool takesKeys(QWidget *window)
{
    return QTest::qWaitFor([window] {
        const QWidget *focus = QApplication::focusWidget();
        return focus && focus->window() == window;
    });
}

// A key typed where the keyboard focus is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

void type(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
}

// A menu command chosen with Alt and the menu's access key, then the item's.
void chooseByKeys(MainWindow &form, Qt::Key menuKey, QMenu *menu, Qt::Key itemKey)
{
    QTest::keyClick(form.windowHandle(), menuKey, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, itemKey);
}

// A picture for labelling questions, painted here.
QImage picture()
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(200, 230, 255));
    return image;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowNames();
    void runOfEachKind_data();
    void runOfEachKind();
    void dialogsNameTheirControls();
    void keyboardAlone();

private:
    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    std::unique_ptr<MainWindow> m_form;
};

void AccessibilityTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void AccessibilityTest::cleanup()
{
    while (QWidget *modal = QApplication::activeModalWidget())
        modal->hide();
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

void AccessibilityTest::mainWindowNames()
{
    MainWindow &form = *m_form;
    const QList<std::pair<const char *, const char *>> buttons = {
        { "new", "New" },      { "open", "Open" },          { "save", "Save" },
        { "exit", "Exit" },    { "dq", "Direct Question" }, { "mcq", "Multiple Choice" },
        { "lq", "Labelling" }, { "run", "Run Test" },
    };
    for (const auto &[key, name] : buttons)
        QCOMPARE(nameOf(toolbarButton(form, QLatin1String(key))), QLatin1String(name));
    QCOMPARE(nameOf(Toolbar1(form)), QStringLiteral("Toolbar"));
    QCOMPARE(nameOf(surface(form)), QStringLiteral("Question area"));
    QCOMPARE(nameOf(Text2(form)), QStringLiteral("Answer"));
    QCOMPARE(nameOf(Command1(form)), QStringLiteral("OK"));
    for (int i = 0; i < 12; ++i)
        QCOMPARE(nameOf(Text1(form, i)), QStringLiteral("Label %1").arg(i + 1));

    // The menu bar's items as a screen reader lists them, access keys left out.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(form.menuBar());
    QVERIFY(bar);
    QStringList menus;
    for (int i = 0; i < bar->childCount(); ++i) {
        if (!bar->child(i)->state().invisible)
            menus << bar->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(menus, QStringList({ "File", "New Question", "Run Test", "Tools" }));

    // Nothing that takes the focus is left without a name, hidden or not.
    for (QWidget *control : form.findChildren<QWidget *>()) {
        if (control->focusPolicy() & Qt::TabFocus)
            QVERIFY2(!nameOf(control).isEmpty(), qPrintable(control->objectName()));
    }
}

void AccessibilityTest::runOfEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("right");
    QTest::addRow("direct, right") << "direct" << true;
    QTest::addRow("direct, wrong") << "direct" << false;
    QTest::addRow("choice, right") << "choice" << true;
    QTest::addRow("choice, wrong") << "choice" << false;
    QTest::addRow("labelling, one right and one wrong") << "labelling" << false;
}

void AccessibilityTest::runOfEachKind()
{
    QFETCH(QString, kind);
    QFETCH(bool, right);
    MainWindow &form = *m_form;
    TestState &state = *m_state;
    if (kind == u"direct") {
        addDirect(state, QStringLiteral("What is two and two?"), QStringLiteral("four"));
    } else if (kind == u"choice") {
        for (const char *slot :
             { "[MC]", "3", "Which is a tree?", "rose", "oak", "Right", "grass" })
            state.append(QLatin1String(slot));
        state.addPossible(1);
    } else {
        QVERIFY(picture().save(QStringLiteral("sky.bmp"), "BMP"));
        for (const char *slot : { "[L]", "sky.bmp", "2",
                                  // top, left, text, then the line's two ends
                                  "40", "300", "sun", "290", "50", "100", "60", "100", "300",
                                  "cloud", "290", "110", "120", "90" })
            state.append(QLatin1String(slot));
        state.addPossible(2);
    }

    BoxAnswerer boxes;
    PauseWatcher pauses(form);
    QMap<QString, QString> verdicts; // control: its description during the pause
    QList<QWidget *> watched { Text2(form), Text1(form, 0), Text1(form, 1) };
    for (QRadioButton *option : surface(form)->Option1)
        watched << option;
    pauses.onPause = [&](int) {
        for (QWidget *control : watched) {
            if (!descriptionOf(control).isEmpty())
                verdicts[control->objectName()] = descriptionOf(control);
        }
    };
    clickMenuBar(form, item(form, "StartTest"));

    QCOMPARE(nameOf(Command1(form)), QStringLiteral("OK"));
    if (kind == u"direct") {
        QCOMPARE(nameOf(Label1(form)), QStringLiteral("What is two and two?"));
        QCOMPARE(nameOf(Text2(form)), QStringLiteral("Answer"));
        answer(form, right ? QStringLiteral("four") : QStringLiteral("five"));
        QCOMPARE(verdicts, (QMap<QString, QString> { { "Text2", right ? "Right" : "Wrong" } }));
    } else if (kind == u"choice") {
        QCOMPARE(nameOf(Label1(form)), QStringLiteral("Which is a tree?"));
        QCOMPARE(nameOf(Option1(form, 0)), QStringLiteral("rose"));
        QCOMPARE(nameOf(Option1(form, 1)), QStringLiteral("oak"));
        QCOMPARE(nameOf(Option1(form, 2)), QStringLiteral("grass"));
        clickBox(Option1(form, right ? 1 : 2));
        QTest::mouseClick(Command1(form), Qt::LeftButton);
        waitForPause(form);
        // Right: the chosen option is green. Wrong: the right one shows red.
        QTRY_COMPARE(verdicts,
                     (QMap<QString, QString> { { "Option1_1", right ? "Right" : "Wrong" } }));
    } else {
        QCOMPARE(nameOf(Text1(form, 0)), QStringLiteral("Label 1"));
        QCOMPARE(nameOf(Text1(form, 1)), QStringLiteral("Label 2"));
        QTest::keyClicks(Text1(form, 0), QStringLiteral("sun"));
        QTest::keyClicks(Text1(form, 1), QStringLiteral("rain"));
        QTest::mouseClick(Command1(form), Qt::LeftButton);
        waitForPause(form);
        QTRY_COMPARE(verdicts,
                     (QMap<QString, QString> { { "Text1_0", "Right" }, { "Text1_1", "Wrong" } }));
    }
    QCOMPARE(pauses.colours.size(), 1);
    QTRY_COMPARE(boxes.summaries().size(), 1); // after the pause

    // Cleared with the colour: no verdict is left on any control.
    for (QWidget *control : watched)
        QCOMPARE(descriptionOf(control), QString());
}

void AccessibilityTest::dialogsNameTheirControls()
{
    MainWindow &form = *m_form;
    QVERIFY(putFile(QStringLiteral("quiz.tst"), "|\r\n 0 \r\n 0 \r\n"));
    QStringList seen; // each dialog looked at, and what it left unnamed
    auto look = [&seen](QWidget *dialog) {
        seen << dialog->windowTitle() + QStringLiteral(": ") + unnamedControls(dialog).join(u' ');
    };

    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        look(dialog);
        QCOMPARE(nameOf(dialog->Text1), QStringLiteral("Question:"));
        QCOMPARE(nameOf(dialog->Text2), QStringLiteral("Answer:"));
        dialog->hide();
    });
    item(form, "Askquestion")->trigger();

    whenModal<ChoiceQuestionDialog>([&](ChoiceQuestionDialog *dialog) {
        look(dialog);
        QCOMPARE(nameOf(dialog->Text1),
                 QStringLiteral("How many Choices(1-12) would you like to have?"));
        QCOMPARE(nameOf(dialog->Text2), QStringLiteral("Enter Question Here:"));
        QTest::keyClicks(dialog->Text1, QStringLiteral("2"));
        QTest::keyClick(dialog->Text1, Qt::Key_Return);
        // The second stage: the box is named by the prompt for each choice.
        look(dialog);
        QCOMPARE(nameOf(dialog->Text1), QStringLiteral("Type the name for selection no. 1"));
        QCOMPARE(nameOf(dialog->Check1), QStringLiteral("The Correct One"));
        dialog->hide();
    });
    item(form, "Multichoice")->trigger();

    whenModal<SaveAsDialog>([&](SaveAsDialog *dialog) {
        look(dialog);
        QCOMPARE(nameOf(dialog->Text1), QStringLiteral("Enter your Title here:"));
        dialog->hide();
    });
    item(form, "saver")->trigger();

    whenModal<LoadTestDialog>([&](LoadTestDialog *dialog) {
        look(dialog);
        QCOMPARE(nameOf(dialog->File1), QStringLiteral("Tests"));
        dialog->hide();
    });
    item(form, "Getone")->trigger();

    whenModal<LabelDialog>([&](LabelDialog *dialog) {
        look(dialog);
        whenModal<DrawWindow>([&](DrawWindow *drawing) {
            look(drawing);
            QCOMPARE(nameOf(drawing->canvas()), QStringLiteral("Drawing sheet"));
            drawing->reject();
        });
        QTest::mouseClick(dialog->Command1, Qt::LeftButton); // Draw
        dialog->hide();
    });
    item(form, "Labelling")->trigger();

    QCOMPARE(seen,
             QStringList(
                 { "Direct Question: ", "Multiple Choice Question: ", "Multiple Choice Question: ",
                   "Save As...: ", "Load Test: ", "Label: ", "Draw: " }));
}

void AccessibilityTest::keyboardAlone()
{
    // A teacher and then a pupil who use no mouse: every command from the
    // menu bar by its access keys, every dialog filled and closed by keys.
    MainWindow &form = *m_form;
    TestState &state = *m_state;

    // A direct question.
    whenModal<DirectQuestionDialog>([](DirectQuestionDialog *dialog) {
        QVERIFY(takesKeys(dialog));
        type(QStringLiteral("Capital of France?"));
        press(Qt::Key_Tab);
        type(QStringLiteral("paris"));
        press(Qt::Key_Return);
    });
    chooseByKeys(form, Qt::Key_N, menu(form, "Newquestonmenu"), Qt::Key_D);
    QTRY_COMPARE(state.LastItem, qint16(4));

    // A multiple-choice question, its first choice ticked with the space bar.
    whenModal<ChoiceQuestionDialog>([](ChoiceQuestionDialog *dialog) {
        QVERIFY(takesKeys(dialog));
        type(QStringLiteral("2"));
        press(Qt::Key_Tab);
        type(QStringLiteral("Which is a tree?"));
        press(Qt::Key_Return);
        type(QStringLiteral("oak"));
        press(Qt::Key_Tab); // to "The Correct One"
        QCOMPARE(QApplication::focusWidget(), dialog->Check1);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        type(QStringLiteral("rose"));
        press(Qt::Key_Return);
    });
    chooseByKeys(form, Qt::Key_N, menu(form, "Newquestonmenu"), Qt::Key_M);
    QTRY_COMPARE(state.LastItem, qint16(10));

    // A labelling question on a picture drawn in the Draw window, all by
    // keys: Tab to Draw, the space bar, Enter to save the blank sheet, Enter
    // for OK; then Finished Labelling with no label placed (placing labels
    // takes a pointer).
    whenModal<LabelDialog>([](LabelDialog *dialog) {
        QVERIFY(takesKeys(dialog));
        whenModal<DrawWindow>([](DrawWindow *drawing) {
            QVERIFY(takesKeys(drawing));
            press(Qt::Key_Return);
        });
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->Command1);
        press(Qt::Key_Space);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->Command2);
        press(Qt::Key_Return);
    });
    chooseByKeys(form, Qt::Key_N, menu(form, "Newquestonmenu"), Qt::Key_L);
    QTRY_COMPARE(form.commandState(), CommandState::Labelling);
    QTest::keyClick(form.windowHandle(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(form.commandState(), CommandState::Editing);
    QCOMPARE(state.LastItem, qint16(13));

    // Saved under a title, a new test, and loaded again from the list.
    whenModal<SaveAsDialog>([](SaveAsDialog *dialog) {
        QVERIFY(takesKeys(dialog));
        type(QStringLiteral("keys"));
        press(Qt::Key_Return);
    });
    chooseByKeys(form, Qt::Key_F, menu(form, "filemenu"), Qt::Key_A);
    QTRY_VERIFY(QFile::exists(QStringLiteral("keys.tst")));
    chooseByKeys(form, Qt::Key_F, menu(form, "filemenu"), Qt::Key_N);
    QTRY_COMPARE(state.LastItem, qint16(1));
    whenModal<LoadTestDialog>([](LoadTestDialog *dialog) {
        QVERIFY(takesKeys(dialog));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog->File1);
        press(Qt::Key_Space); // selects the test the list shows focused
        press(Qt::Key_Return);
    });
    chooseByKeys(form, Qt::Key_F, menu(form, "filemenu"), Qt::Key_O);
    QTRY_COMPARE(state.LastItem, qint16(13));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quizmo - keys"));

    // The run: type the answer, Enter; Tab to the first option, the space
    // bar, Enter; Enter on the labelling question's OK; Enter on the summary.
    QString summary;
    whenModal<QMessageBox>([&summary](QMessageBox *box) {
        QVERIFY(takesKeys(box));
        summary = box->text();
        press(Qt::Key_Return);
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(Text2(form)->hasFocus());
    type(QStringLiteral("paris"));
    press(Qt::Key_Return);
    QTRY_VERIFY(Option1(form, 0)->isVisible());
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Option1(form, 0));
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    QTRY_VERIFY(surface(form)->hasPicture());
    QVERIFY(Command1(form)->hasFocus());
    press(Qt::Key_Return);
    QTRY_COMPARE(summary, QStringLiteral("You got 2 marks out of a possible 2 marks! thats 100%!"));
    QTRY_COMPARE(form.commandState(), CommandState::Editing);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
