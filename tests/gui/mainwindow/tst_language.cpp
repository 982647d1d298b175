// Quizmo in each language it speaks: the main window's menus, a dialog's
// caption, the standard buttons that come from Qt's own translations and the
// summary at the end of a run, each in English exactly as written and in
// German, French and Spanish; and the program taking its language from the
// desktop, or from the setting once one is chosen.
#include "core/language.h"
#include "core/settings.h"
#include "core/teststate.h"
#include "gui/dialogs/directquestiondialog.h"
#include "gui/mainwindow/mainwindow.h"
#include "gui/widgets/languagechoice.h"
#include "support/guitest.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace GuiTest;

// Checks languages at three levels: inside this process through Language::install, in a child
// process steered by environment variables and a settings file, and through the LanguageChoice box
// that stores the setting. The first two are table-driven, each _data method filling the rows that
// the method of the same name fetches. The installed language and the stored setting outlive a
// single test, so cleanup puts both back before the next row or test starts.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void mainWindow_data();
    void mainWindow();
    void followsDesktopOrSetting_data();
    void followsDesktopOrSetting();
    void choiceStoresSetting();
};

// Qt Test calls this after each data row, not just after each method, and also when a failed check
// has returned early. A German row therefore can't leak into the French one.
void LanguageTest::cleanup()
{
    // The next test, and any that follow, speak English again.
    Language::install(QStringLiteral("en"));
    // choiceStoresSetting ends with "es" stored, and it expects "System" at its start, which holds
    // only while no choice is stored.
    Settings::remove(Settings::Language);
}

// Values are streamed in the order of the columns and must match their types: a plain literal is
// taken as a QString, but the menu bar needs an explicit QStringList. A new column needs a value
// in all four rows.
void LanguageTest::mainWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menuBar"); // File, New Question, Run Test, Tools
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("dialogTitle"); // New Question > Direct Question
    QTest::addColumn<QString>("dialogPrompt");
    QTest::addColumn<QString>("cancel"); // Qt's own standard button
    QTest::addColumn<QString>("summaryTitle");
    QTest::addColumn<QString>("summary"); // two of three right

    QTest::newRow("en") << "en" << QStringList { "&File", "&New Question", "&Run Test", "&Tools" }
                        << "Quizmo - New Test"
                        << "Direct Question"
                        << "Please enter a question and an answer in the blocks below:"
                        << "Cancel"
                        << "MARKS!!"
                        << "You got 2 marks out of a possible 3 marks! thats 66.66667%!";
    // The ampersands are compared too. Within a row the letters after them differ (here D, N, s
    // and x), so each Alt shortcut reaches one entry. The sum also changes form: 66.66667 becomes
    // 66,66667, with a space before the percent sign.
    QTest::newRow("de") << "de"
                        << QStringList { "&Datei", "&Neue Frage", "Test &starten", "E&xtras" }
                        << "Quizmo - Neuer Test"
                        << "Direkte Frage"
                        << "Bitte Frage und Antwort in die Felder unten eingeben:"
                        << "Abbrechen"
                        << "PUNKTE!!"
                        << "Ergebnis: 2 von 3 möglichen Punkten! Das sind 66,66667 %!";
    QTest::newRow("fr") << "fr"
                        << QStringList { "&Fichier", "&Nouvelle question", "&Lancer le test",
                                         "O&utils" }
                        << "Quizmo - Nouveau test"
                        << "Question directe"
                        << "Saisissez une question et sa réponse ci-dessous :"
                        << "Annuler"
                        << "POINTS !!"
                        << "Résultat : 2 points sur 3 possibles ! Soit 66,66667 % !";
    QTest::newRow("es") << "es"
                        << QStringList { "&Archivo", "&Nueva pregunta", "&Iniciar prueba",
                                         "&Herramientas" }
                        << "Quizmo - Nueva prueba"
                        << "Pregunta directa"
                        << "Escriba una pregunta y una respuesta en los campos de abajo:"
                        << "Cancelar"
                        << "¡¡PUNTOS!!"
                        << "Resultado: ¡2 puntos de 3 posibles! ¡Eso es un 66,66667 %!";
}

void LanguageTest::mainWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, menuBar);
    QFETCH(QString, windowTitle);
    QFETCH(QString, dialogTitle);
    QFETCH(QString, dialogPrompt);
    QFETCH(QString, cancel);
    QFETCH(QString, summaryTitle);
    QFETCH(QString, summary);

    // install returns the code of the language it put in, so a fallback to another language stops
    // the row here. It comes before the form is built, so that texts set during building are
    // already translated.
    QCOMPARE(Language::install(language), language);
    // Declared before the form, so it is destroyed after it.
    std::unique_ptr<TestState> state;
    std::unique_ptr<MainWindow> form;
    QVERIFY(showFreshForm(state, form, true));

    // Entries are looked up by object name, which stays the same in every language. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    QCOMPARE(
        (QStringList { menu(*form, "filemenu")->title(), menu(*form, "Newquestonmenu")->title(),
                       item(*form, "StartTest")->text(), menu(*form, "toolsMenu")->title() }),
        menuBar);
    QCOMPARE(form->windowTitle(), windowTitle);

    // Form2 as the user opens it, from the menu bar.
    QString shownTitle, shownPrompt;
    // Set up before the menu is used, since a modal dialog can hold up the code that opened it.
    // The handler only records the texts: a failed check in here would leave the lambda, not the
    // test.
    whenModal<DirectQuestionDialog>([&](DirectQuestionDialog *dialog) {
        shownTitle = dialog->windowTitle();
        shownPrompt = dialog->Label1->text();
        dialog->reject();
    });
    chooseFromMenu(*form, menu(*form, "Newquestonmenu"), item(*form, "Askquestion"));
    // Waits for the handler to have run. Title and prompt are recorded in the same call, so the
    // prompt needs no wait of its own.
    QTRY_COMPARE(shownTitle, dialogTitle);
    QCOMPARE(shownPrompt, dialogPrompt);

    // Qt's own texts in the same language.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);

    // A run of three questions, two answered right.
    addDirect(*state, QStringLiteral("1 + 1?"), QStringLiteral("2"));
    addDirect(*state, QStringLiteral("2 + 2?"), QStringLiteral("4"));
    addDirect(*state, QStringLiteral("3 + 3?"), QStringLiteral("6"));
    BoxAnswerer boxes;
    clickMenuBar(*form, item(*form, "StartTest"));
    answer(*form, QStringLiteral("2"));
    // The wrong one, as 2 + 2 expects 4. That leaves 2 of 3 marks: 2 / 3 * 100 = 66.66667.
    answer(*form, QStringLiteral("5"));
    answer(*form, QStringLiteral("6"));
    // Comparing whole lists also fails the row if a second summary appears.
    QCOMPARE(boxes.summaries(), QStringList { summary });
    QCOMPARE(boxes.titles(), QStringList { summaryTitle });
}

void LanguageTest::followsDesktopOrSetting_data()
{
    QTest::addColumn<QString>("desktop"); // LANGUAGE
    QTest::addColumn<QString>("setting"); // "" for none
    QTest::addColumn<QString>("described"); // the start of --help's description

    QTest::newRow("English desktop") << "en"
                                     << ""
                                     << "Makes and takes short tests.";
    QTest::newRow("German desktop") << "de"
                                    << ""
                                    << "Erstellt und stellt kurze Tests.";
    // No row expects a separate Austrian text: the country part is dropped and plain German is
    // used.
    QTest::newRow("Austrian German desktop") << "de_AT"
                                             << ""
                                             << "Erstellt und stellt kurze Tests.";
    QTest::newRow("French desktop") << "fr"
                                    << ""
                                    << "Crée et fait passer de courts tests.";
    QTest::newRow("Spanish desktop") << "es"
                                     << ""
                                     << "Crea y aplica pruebas cortas.";
    QTest::newRow("a language Quizmo does not speak") << "pl"
                                                      << ""
                                                      << "Makes and takes short tests.";
    // LANGUAGE may list several languages by preference, parted by colons. "pl" is passed over and
    // "fr" taken, rather than falling straight back to English.
    QTest::newRow("the second language spoken") << "pl:fr"
                                                << ""
                                                << "Crée et fait passer de courts tests.";
    QTest::newRow("setting over desktop") << "de"
                                          << "es"
                                          << "Crea y aplica pruebas cortas.";
    // Tells a chosen English from the English fallback: were the setting ignored, the French
    // desktop would win.
    QTest::newRow("English chosen") << "fr"
                                    << "en"
                                    << "Makes and takes short tests.";
    QTest::newRow("system chosen") << "de"
                                   << "system"
                                   << "Erstellt und stellt kurze Tests.";
}

// Starts the real program for each row, since a desktop's language reaches it through its
// environment. With --help it prints its description and exits.
void LanguageTest::followsDesktopOrSetting()
{
    QFETCH(QString, desktop);
    QFETCH(QString, setting);
    QFETCH(QString, described);

    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("LANGUAGE"), desktop);
    // LC_ALL overrides LANG and the other LC_ variables, so the locale of the machine running the
    // test has no say.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The inner scope matters: QSettings writes its file on destruction at the latest, so the
    // setting is on disk before the program starts.
    if (!setting.isEmpty()) {
        QSettings stored(config.filePath(QStringLiteral("Quizmo/Quizmo.conf")),
                         QSettings::IniFormat);
        stored.setValue(Settings::Language, setting);
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUIZMO_PROGRAM), { QStringLiteral("--help") });
    // Also false if the program could not be started.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(help.contains(described), qPrintable(help));
}

void LanguageTest::choiceStoresSetting()
{
    // As the Settings dialog offers it: a row of its form.
    QWidget dialog;
    auto *form = new QFormLayout(&dialog);
    LanguageChoice *choice = LanguageChoice::addRow(form);
    // Holds for an empty form: addRow puts in two rows, not one.
    QCOMPARE(form->rowCount(), 2);
    QCOMPARE(choice->count(), 5);
    QCOMPARE(choice->currentText(), QStringLiteral("System"));
    QCOMPARE(choice->itemText(2), QStringLiteral("Deutsch"));

    // A separate QSettings object on the same store. Qt shares changes between such objects in one
    // process at once, so it sees what the box writes without a sync.
    const QSettings settings(QStringLiteral("Quizmo"), QStringLiteral("Quizmo"));
    choice->setCurrentIndex(choice->findText(QStringLiteral("Français")));
    QCOMPARE(settings.value(Settings::Language).toString(), QStringLiteral("fr"));
    QCOMPARE(Language::effective(), QStringLiteral("fr"));
    // Going back to the first entry stores the word "system" rather than removing the key.
    choice->setCurrentIndex(0);
    QCOMPARE(settings.value(Settings::Language).toString(), QStringLiteral("system"));

    // Another choice made later finds the setting as it was left.
    Language::choose(QStringLiteral("es"));
    QCOMPARE(LanguageChoice().value(), QStringLiteral("es"));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
