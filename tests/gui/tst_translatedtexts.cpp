// Every window and dialog the menus open, looked at in every language: no
// access key twice in one menu bar, menu or window, and, in a test-only
// pseudo-language that marks each translated text (made at build time from
// the translations, tests/support/pseudotranslation.py), no text on screen
// that did not go through the translations.
#include "support/guitest.h"
#include "support/resultstesting.h"

#include "core/language.h"
#include "formats/tstformat.h"
#include "results/resultsstore.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>

#include <memory>

using namespace GuiTest;

namespace {

// A row name that is not a language code; everyWindow() compares against it to install the test
// translator instead of a language.
const QString Pseudo = QStringLiteral("pseudo");

// The texts of one place where access keys must differ: a menu bar, a menu
// or a window's controls.
struct KeyGroup
{
    // Where the texts were found, for the failure message alone; it plays no part in finding
    // clashes.
    QString where;
    // Kept with their ampersands, since accessKey() reads the key from them.
    QStringList texts;
};

struct Seen
{
    QString where;
    QString text;
};

QString plain(const QString &text)
{
    // A label may hold HTML, whose tag names are Latin letters and would be taken for untranslated
    // words.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Qt's own dialogs, the print preview's toolbar and standard buttons speak
// Qt's translations, not ours.
bool isQtOwn(const QWidget *widget)
{
    // Remembers a toolbar passed on the way up, since it lies below the preview dialog that holds
    // it. A button inside the toolbar sets this first and then meets the dialog, giving true;
    // another widget of the preview reaches the dialog with it still false and is checked as ours.
    bool inToolBar = false;
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const QFileDialog *>(up))
            return true;
        inToolBar = inToolBar || qobject_cast<const QToolBar *>(up);
        if (inToolBar && qobject_cast<const QPrintPreviewDialog *>(up))
            return true;
    }
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    if (!button)
        return false;
    // NoButton means the button was added with a text of the program's own, so it has to be
    // translated here. The const_cast is there because standardButton() takes a non-const pointer,
    // though it changes nothing.
    if (const auto *box = qobject_cast<const QDialogButtonBox *>(button->parentWidget()))
        return box->standardButton(const_cast<QAbstractButton *>(button))
            != QDialogButtonBox::NoButton;
    for (const QWidget *up = widget; up; up = up->parentWidget()) {
        if (const auto *box = qobject_cast<const QMessageBox *>(up))
            return box->standardButton(const_cast<QAbstractButton *>(button))
                != QMessageBox::NoButton;
    }
    return false;
}

// Goes through windows and dialogs and keeps what they show.
class Tour
{
public:
    // Strings alone are collected, no pointers to widgets, so the results can be examined after
    // the windows are gone.
    QList<KeyGroup> groups;
    QList<Seen> seen;
    QStringList visited;

    void seeActions(const QString &where, const QList<QAction *> &actions)
    {
        KeyGroup group { where, {} };
        for (QAction *action : actions) {
            // What the user cannot see needs no translation check and cannot compete for an access
            // key.
            if (action->isSeparator() || !action->isVisible())
                continue;
            group.texts << action->text();
            see(where, action->text());
            // An action given no tooltip of its own reports its text without the ampersand. That
            // would record the same words twice, so an empty string is passed instead, which see()
            // drops.
            see(where,
                action->toolTip() == QString(action->text()).remove(u'&') ? QString()
                                                                          : action->toolTip());
        }
        groups << group;
    }

    void seeWindow(QWidget *window, const QString &where)
    {
        visited << where;
        see(where, window->windowTitle());
        KeyGroup keys { where, {} };
        // Finds children at every depth but not the window itself, hence the prepend below, which
        // brings in the window's own tooltip.
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : std::as_const(widgets)) {
            // Menu bars are handled through their actions, as closed menus are not visible widgets
            // and would be passed over by the test below.
            if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
                seeMenus(bar, where);
                continue;
            }
            // Comes before the visibility test, so the actions of a hidden toolbar are read too.
            // They form a group of their own.
            if (auto *toolBar = qobject_cast<QToolBar *>(widget); toolBar && !isQtOwn(toolBar))
                seeActions(where + QStringLiteral(" toolbar"), toolBar->actions());
            // isVisible() is false when a parent is hidden, so the controls of a tab page not in
            // front are left out, both as texts and as rivals for a key.
            if (!widget->isVisible() || isQtOwn(widget))
                continue;
            see(where, widget->toolTip());
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                see(where, plain(label->text()));
                // A label's access key works by moving the focus to its buddy; without one, an
                // ampersand gives no key that could clash.
                if (label->buddy())
                    keys.texts << label->text();
            } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                see(where, button->text());
                keys.texts << button->text();
            } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
                see(where, box->title());
                keys.texts << box->title();
            } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i) {
                    see(where, tabs->tabText(i));
                    keys.texts << tabs->tabText(i);
                }
            } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                // Reads the whole list, not just the current item, since the rest appears when the
                // box is opened.
                for (int i = 0; i < combo->count(); ++i)
                    see(where, combo->itemText(i));
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                // The placeholder is the program's text; what stands in the field may be the
                // user's and is not read.
                see(where, edit->placeholderText());
            } else if (auto *text = qobject_cast<QTextEdit *>(widget)) {
                // An editable box holds the user's words, so only a read-only one is taken to show
                // the program's.
                if (text->isReadOnly())
                    see(where, text->toPlainText());
            } else if (auto *text = qobject_cast<QPlainTextEdit *>(widget)) {
                if (text->isReadOnly())
                    see(where, text->toPlainText());
            } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
                seeModel(view, where);
            } else if (auto *chart = qobject_cast<QChartView *>(widget)) {
                // The title and axes are graphics items, not widgets, so findChildren() does not
                // reach them.
                see(where, chart->chart()->title());
                for (QAbstractAxis *axis : chart->chart()->axes())
                    see(where, axis->titleText());
            }
        }
        groups << keys;
    }

    void seeMenus(QMenuBar *bar, const QString &where)
    {
        // The bar is one group and each menu below adds its own, so a key may be used in two
        // different menus but not twice in one.
        seeActions(where + QStringLiteral(" menu bar"), bar->actions());
        for (QAction *action : bar->actions()) {
            if (action->menu())
                seeMenu(action->menu(), where);
        }
    }

    void seeMenu(QMenu *menu, const QString &where)
    {
        // What shows only as the menu opens (recent tests, Review Last Run).
        emit menu->aboutToShow();
        const QString name = where + u' ' + QString(menu->title()).remove(u'&');
        // The actions are read after aboutToShow, as its handlers may add, hide or rename them.
        seeActions(name, menu->actions());
        for (QAction *action : menu->actions()) {
            if (action->menu())
                seeMenu(action->menu(), where);
        }
    }

private:
    void seeModel(QAbstractItemView *view, const QString &where)
    {
        QAbstractItemModel *model = view->model();
        if (!model)
            return;
        auto *table = qobject_cast<QTableView *>(view);
        for (int column = 0; column < model->columnCount(); ++column) {
            // A hidden table header is not on screen, so its texts are skipped. A view that is not
            // a table has no such header to ask, and its header data is read regardless.
            if (!table || !table->horizontalHeader()->isHidden())
                see(where, model->headerData(column, Qt::Horizontal).toString());
        }
        // Limits the work on long lists: of 120 rows, rows 0 to 49 are read.
        for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                see(where, model->index(row, column).data().toString());
        }
    }

    void see(const QString &where, const QString &text)
    {
        // All texts are recorded through here, so callers may pass empty tooltips and titles
        // without checking first.
        if (!text.trimmed().isEmpty())
            seen << Seen { where, text };
    }
};

// The access key of a text, upper-cased; none for a text without one.
QString accessKey(const QString &text)
{
    // Qt's own parser is used, so "&Quit" gives Alt+Q while a doubled ampersand, which stands for
    // a plain one, gives no key.
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString().toUpper();
}

} // namespace

class TranslatedTextsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the saved test; the stored runs name it as the file they came from.
    QString m_testFile;
    QTranslator m_pseudo;
    // The user's own texts, in Greek so that no word of the program's can
    // pass for them.
    QStringList m_userData;

private slots:
    void initTestCase();
    void cleanup();
    void everyWindow_data();
    void everyWindow();

private:
    void takeTour(MainWindow &form, Tour &tour);
    void visitAction(QAction *action, const QString &where, Tour &tour, int depth, MainWindow *form,
                     QMenu *menu);
};

void TranslatedTextsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Loaded once here but installed only for the pseudo row, so the real languages are shown
    // without it.
    QVERIFY2(m_pseudo.load(QStringLiteral(QUIZMO_PSEUDO_QM)), QUIZMO_PSEUDO_QM);
    ResultsTest::setProgramNames();

    // A test of each kind of question but labelling, saved, and a history
    // with a run of each kind, labelling and an unanswered question included.
    m_testFile = m_dir.filePath(QStringLiteral("δοκιμή.tst"));
    TestState state;
    addDirect(state, QStringLiteral("Πόσο κάνει δύο και δύο;"), QStringLiteral("τέσσερα"));
    // everyWindow() removes these in this order from texts shown outside the marks. "δοκιμή.tst"
    // loses "δοκιμή", then ".tst", and nothing is left. The removal is case-sensitive, so taking
    // out "Quizmo" does not damage the later "dbname=quizmo" example.
    m_userData << QStringLiteral("δοκιμή") << QStringLiteral("φύλλο") << QStringLiteral("ρίζα")
               << QStringLiteral("εικόνα.bmp") << QStringLiteral(".tst")
               << QDir::toNativeSeparators(m_dir.path()) << m_dir.path()
               << QStringLiteral("Quizmo")
               // An example in PostgreSQL's own words, which no language
               // translates.
               << QStringLiteral("host=school-db dbname=quizmo user=desk");
    // Each language is offered under its own name.
    for (const QString &code : Language::codes())
        m_userData << Language::nativeName(code);
    QString error;
    // Must succeed before the runs below are stored, as they refer to this file.
    QVERIFY2(TstFormat::writeFile(m_testFile, state, &error), qPrintable(error));

    ResultsStore store;
    const Transcript run = ResultsTest::run(
        { ResultsTest::direct(QStringLiteral("Πρωτεύουσα;"), QStringLiteral("αθήνα"), QString()),
          ResultsTest::choice(QStringLiteral("Ποιο;"), { QStringLiteral("α"), QStringLiteral("β") },
                              1, 0),
          ResultsTest::labels(QStringLiteral("εικόνα.bmp"),
                              { QStringLiteral("φύλλο"), QStringLiteral("ρίζα") },
                              { QStringLiteral("φύλλο"), QString() }) },
        true);
    // Three copies of the run at minutes 0, 1 and 2, so the history holds several entries with
    // different times.
    for (int minute = 0; minute < 3; ++minute)
        QVERIFY(store
                    .store(StoredRun::fromTranscript(run, QStringLiteral("δοκιμή"), m_testFile,
                                                     ResultsTest::at(minute)))
                    .stored);
}

void TranslatedTextsTest::cleanup()
{
    // Qt Test calls this after each row, failed ones too, so no language carries over into the
    // next. Removing a translator that was not installed does no harm.
    QCoreApplication::removeTranslator(&m_pseudo);
    Language::install(QStringLiteral("en"));
}

void TranslatedTextsTest::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a newly added language is toured without a
    // change here.
    for (const QString &code : Language::codes())
        QTest::newRow(qPrintable(code)) << code;
    QTest::newRow("pseudo") << Pseudo;
}

void TranslatedTextsTest::everyWindow()
{
    QFETCH(QString, language);
    if (language == Pseudo) {
        Language::install(QStringLiteral("en"));
        // Qt asks the translator installed last first, so the marked texts win over the English
        // ones, and a text missing from the marked set shows up unmarked.
        QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    } else {
        // install() reports the language in force; a mismatch means the asked one was not
        // available and the tour would look at the wrong texts.
        QCOMPARE(Language::install(language), language);
    }

    Tour tour;
    {
        TestState state;
        // Built after the language is installed, because widgets are given their translated texts
        // as they are created. The inner braces destroy the form and its state before the texts
        // are checked.
        MainWindow form(state);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A test of its own, not yet saved.
        addDirect(state, QStringLiteral("Ποιο χρώμα;"), QStringLiteral("μπλε"));
        takeTour(form, tour);
    }

    QStringList clashes;
    for (const KeyGroup &group : std::as_const(tour.groups)) {
        // Starts empty for each group, since a key must be unique only within one menu bar, menu
        // or window.
        QHash<QString, QString> taken;
        for (const QString &text : group.texts) {
            const QString key = accessKey(text);
            if (key.isEmpty())
                continue;
            // The first text keeps the key, and later ones are reported against it. With "&Save",
            // "&Stop" and "&Sort" in one menu, Stop and Sort are both listed as clashing with
            // Save.
            if (taken.contains(key))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\" (%4)")
                               .arg(group.where, taken[key], text, key);
            else
                taken.insert(key, text);
        }
    }
    for (const QString &clash : std::as_const(clashes))
        qWarning("access key used twice: %s", qPrintable(clash));
    QVERIFY2(clashes.isEmpty(),
             qPrintable(QStringLiteral("Access keys used twice:\n") + clashes.join(u'\n')));

    // Real languages are finished here: a word that is spelt the same in two languages cannot be
    // told from an untranslated one, so the check below needs the marks.
    if (language != Pseudo)
        return;
    // Outside the marks only the user's texts, numbers and signs.
    static const QRegularExpression marked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    // Latin letters with or without accents. Digits, signs and Greek do not match, so numbers and
    // the user's Greek texts raise no alarm.
    static const QRegularExpression latin(QStringLiteral("[A-Za-z\u00c0-\u024f]"));
    QStringList unmarked;
    for (const Seen &seen : std::as_const(tour.seen)) {
        QString rest = seen.text;
        // Marked texts hold others (%1): the innermost go first.
        for (qsizetype before = -1; before != rest.size();) {
            // The pattern matches a marked stretch with no further mark inside. Writing [ ] for
            // the marks, "[Save [quiz] now]" becomes "[Save  now]" in the first pass and empty in
            // the second; the third removes nothing, the size stays the same and the loop ends.
            // The starting value of -1 lets the first pass run.
            before = rest.size();
            rest.remove(marked);
        }
        for (const QString &data : std::as_const(m_userData))
            rest.remove(data);
        // What is left was neither translated nor the user's own; a single Latin letter is enough
        // to report it. The full text is listed, not the remainder, so it can be found on screen.
        if (rest.contains(latin))
            unmarked << QStringLiteral("%1: \"%2\"").arg(seen.where, seen.text);
    }
    // A window looked at twice records its texts twice; one line for each place and text is
    // enough.
    unmarked.removeDuplicates();
    for (const QString &text : std::as_const(unmarked))
        qWarning("not translated: %s", qPrintable(text));
    QVERIFY2(unmarked.isEmpty(),
             qPrintable(QStringLiteral("Texts shown untranslated:\n") + unmarked.join(u'\n')));
    // Guards against a tour that opened next to nothing and so found nothing wrong: at least 6
    // visits are required, and their names are printed if there are fewer.
    QVERIFY2(tour.visited.size() > 5, qPrintable(tour.visited.join(u", ")));
}

void TranslatedTextsTest::takeTour(MainWindow &form, Tour &tour)
{
    tour.seeWindow(&form, QStringLiteral("main window"));
    // Every item of every menu, as the menus stand before a run; then the
    // menu bar's own items (Run Test, and Stop Test once it runs).
    QMenuBar *bar = form.menuBar();
    for (QAction *top : bar->actions()) {
        // Items without a menu wait for the second loop, because choosing one can start a run and
        // change which menu items are enabled.
        if (!top->menu() || !top->isVisible() || !top->isEnabled())
            continue;
        emit top->menu()->aboutToShow();
        for (QAction *action : top->menu()->actions())
            visitAction(action, QString(top->text()).remove(u'&'), tour, 0, &form, top->menu());
    }
    for (QAction *top : bar->actions()) {
        // Visibility and enabled state are asked as each item's turn comes, so one that an earlier
        // click has enabled is still visited.
        if (top->menu() || !top->isVisible() || !top->isEnabled())
            continue;
        visitAction(top, QStringLiteral("menu bar"), tour, 0, &form, nullptr);
        // The main window is looked at again after each click, as its contents may differ once a
        // run has started or stopped.
        tour.seeWindow(&form,
                       QStringLiteral("main window after ") + QString(top->text()).remove(u'&'));
    }
}

// Chooses the item and looks at every dialog it brings up (then closes it
// as Escape or Cancel would) and every window it opens, and at the items
// of that window's own menus and toolbars (then closes it).
void TranslatedTextsTest::visitAction(QAction *action, const QString &where, Tour &tour, int depth,
                                      MainWindow *form, QMenu *menu)
{
    if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
        return;
    const QString name = where + QStringLiteral(" > ") + QString(action->text()).remove(u'&');
    if (action->menu()) {
        emit action->menu()->aboutToShow();
        // A submenu's items get neither form nor menu and are therefore triggered directly. The
        // depth stays as it is, because no window was opened on the way.
        for (QAction *inner : action->menu()->actions())
            visitAction(inner, name, tour, depth, nullptr, nullptr);
        return;
    }
    // Qt's own About box speaks Qt's translations.
    const bool qtOwn = action->objectName() == u"aboutQt";

    // Windows already on show, the main window among them, are noted so that the loop at the end
    // looks at and closes only those this action opened.
    QSet<QWidget *> before;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            before.insert(window);
    }
    QTimer boxes;
    boxes.setInterval(10);
    int opened = 0;
    // A modal dialog blocks the call that opens it, so it is read and closed from this timer,
    // which keeps firing in the dialog's event loop. If closing one brings up another, a later
    // tick deals with it. The captured locals stay valid, as the timer is itself a local and is
    // stopped below.
    connect(&boxes, &QTimer::timeout, &boxes, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || ++opened > 20)
            return;
        if (!qtOwn)
            tour.seeWindow(modal, name + QStringLiteral(" > ") + modal->windowTitle());
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Clicking the escape button gives the caller the answer a user's Escape would. A message
        // box without one falls through to reject(), being a QDialog too.
        if (box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    boxes.start();
    // With a menu the item is chosen from it, with the form alone it is clicked on the menu bar,
    // and otherwise it is triggered without the mouse.
    if (form && menu)
        chooseFromMenu(*form, menu, action);
    else if (form)
        clickMenuBar(*form, action);
    else
        action->trigger();
    // Gives windows time to appear and lets the 10 ms timer tick a few more times, so a dialog
    // that opens after the call has returned is still closed. The timer must not be stopped before
    // this.
    QTest::qWait(50);
    boxes.stop();

    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || before.contains(window) || qobject_cast<QMenu *>(window)
            || window->isModal())
            continue;
        const QString windowName = name + QStringLiteral(" > ") + window->windowTitle();
        tour.seeWindow(window, windowName);
        // Limits the recursion: items of a window opened from the main window are visited, but a
        // window opened by one of those is just looked at and closed.
        if (depth == 0) {
            // Gathered in full before the first is triggered, so an action that changes a toolbar
            // or menu does not disturb the loops over them.
            QList<QAction *> actions;
            for (QToolBar *toolBar : window->findChildren<QToolBar *>())
                actions << toolBar->actions();
            for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
                for (QAction *top : bar->actions()) {
                    if (top->menu())
                        actions << top->menu()->actions();
                }
            }
            for (QAction *inner : std::as_const(actions))
                visitAction(inner, windowName, tour, depth + 1, nullptr, nullptr);
            // One of the actions may have closed the window. If it is still there, it is looked at
            // once more for texts the actions brought up.
            if (window->isVisible())
                tour.seeWindow(window, windowName);
        }
        // Closed so that the next item starts from the same set of windows as this one did.
        window->close();
    }
}

QTEST_MAIN(TranslatedTextsTest)
#include "tst_translatedtexts.moc"
