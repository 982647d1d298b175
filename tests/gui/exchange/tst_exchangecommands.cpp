/*
 * Drives the Import and Export commands of the Tools menu through the real window and checks what
 * they do to the test, the folder and the messages shown. A test prepares files and slots, arms
 * the answers to the dialogs to come, chooses the menu item and then compares state, files and
 * message texts. Arming must come first, because the modal dialogs open and close while the item
 * is being chosen. The form, its state and a temporary current folder are shared members, made new
 * around each test function, so nothing carries over from one to the next.
 */
#include "core/questionlist.h"
#include "core/teststate.h"
#include "formats/gift.h"
#include "formats/moodlexml.h"
#include "formats/questionfile.h"
#include "formats/tstformat.h"
#include "gui/mainwindow/mainwindow.h"
#include "support/coretest.h"
#include "support/guitest.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace CoreTest;
using namespace GuiTest;

namespace {

// A picture painted here, as a PNG file's bytes.
QByteArray paintedPng(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels. Without the fill the bytes could differ from call
    // to call, and exportWritesWholeTest paints the same picture twice and expects equal bytes.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.drawEllipse(QRect(10, 10, width / 2, height / 2));
    // The painter must let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Answers the file dialog as a user does: the file type chosen first when
// given, then the name typed into its name box (after whatever it held),
// the completion list that comes up closed, and Enter. The dialog opens on
// the current folder, so a name alone names a file there.
void chooseFile(const QString &name, int fileType = -1)
{
    whenModal<QFileDialog>([name, fileType](QFileDialog *dialog) {
        // With the default of -1 the file type is left as the dialog opened with it.
        if (fileType >= 0) {
            // These object names belong to the widgets of Qt's own file dialog, so the helper
            // works with that dialog and not with a native one of the platform.
            auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
            // QVERIFY returns from this lambda only, not from the test function that armed it.
            QVERIFY(types);
            types->setFocus();
            // Walks down to the wanted entry as a user would. fileType must be an index that the
            // box has: Down stops at the last entry, so a larger number would keep the loop going.
            while (types->currentIndex() < fileType)
                QTest::keyClick(types, Qt::Key_Down);
        }
        auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
        QVERIFY(edit);
        edit->setFocus();
        // keyClicks adds at the cursor and replaces nothing by itself, so the old name is selected
        // and deleted first.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, name);
        if (QWidget *completions = QApplication::activePopupWidget())
            QTest::keyClick(completions, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Everything of the test that a failed import must leave as it was.
QStringList snapshot(const TestState &state)
{
    // Goes through the slots up to LastSlot and not just those in use, so that an item written
    // past the end of the test and left there shows up too. The three counters come last, as text,
    // which lets one list comparison cover everything.
    QStringList items;
    for (int i = 0; i <= ItemList::LastSlot; ++i)
        items << state.Items[i];
    items << QString::number(state.LastItem) << QString::number(state.Possible)
          << QString::number(state.Score);
    return items;
}

// The test's content as the flat list that QuestionList::fromSlots reads. Its first item is an
// empty one before the first question, which is why expected lists here begin with "".
QStringList slotsOf(const TestState &state)
{
    return TstFormat::contentOf(state).items;
}

// Hidden files are listed too, so that a leftover with a leading dot is noticed, and sorting by
// name makes two listings comparable. Exchange::filesIn, used for exporting pictures, is another
// function.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test runs the private slots: init before and cleanup after each test function, and once per
// row where a function has a partner ending in _data.
class ExchangeCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void toolsMenuItems();
    void startsInTheFolderLastUsed();
    void importAppendsQuestions();
    void importLabellingWritesPicture();
    void longListsGoIntoTheDetails();
    void importIntoFullTestAddsNothing_data();
    void importIntoFullTestAddsNothing();
    void importBrokenFile_data();
    void importBrokenFile();
    void importRefusesWhatIsNoFile_data();
    void importRefusesWhatIsNoFile();
    void importCancelled();
    void exportWritesWholeTest_data();
    void exportWritesWholeTest();
    void exportTakesEndingOfFileType();
    void exportWithNothingToWrite();
    void exportFailureKeepsOldFile();
    void exportLargerThanImportReads();

private:
    // Chooses a Tools item with the mouse; the dialogs and messages it opens
    // are answered by what was armed before.
    void chooseTool(QAction *item);

    // Optional, so that init can make a new folder for each test and cleanup can remove it at a
    // set moment. Declared first and so destroyed last, after the state and the form.
    std::optional<TemporaryCurrentDir> m_dir;
    std::unique_ptr<TestState> m_state;
    // The form works on *m_state, which therefore has to outlive it.
    std::unique_ptr<MainWindow> m_form;
};

// The folder comes first, since the tests name their files relative to the current folder. A
// failed check here keeps the test function from running.
void ExchangeCommandsTest::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
    QVERIFY(showFreshForm(m_state, m_form, false));
}

// Takes things down in the reverse order of init: the form before the state it works on, and the
// folder once nothing uses it any more.
void ExchangeCommandsTest::cleanup()
{
    m_form.reset();
    m_state.reset();
    m_dir.reset();
}

// The whole command runs within this call, dialogs included, so callers look at the state, the
// files and the boxes directly after it.
void ExchangeCommandsTest::chooseTool(QAction *item)
{
    chooseFromMenu(*m_form, menu(*m_form, "toolsMenu"), item);
}

void ExchangeCommandsTest::toolsMenuItems()
{
    QCOMPARE(item(*m_form, "importQuestions")->text(), QStringLiteral("&Import..."));
    QCOMPARE(item(*m_form, "exportTest")->text(), QStringLiteral("E&xport..."));
    QVERIFY(menu(*m_form, "toolsMenu")->actions().contains(item(*m_form, "importQuestions")));
    QVERIFY(menu(*m_form, "toolsMenu")->actions().contains(item(*m_form, "exportTest")));
    // Seen to be visible first, so that the checks for a hidden menu below prove a change made by
    // setCommandState.
    QVERIFY(item(*m_form, "toolsMenu")->isVisible());
    m_form->setCommandState(CommandState::Running);
    QVERIFY(!item(*m_form, "toolsMenu")->isVisible());
    m_form->setCommandState(CommandState::Labelling);
    QVERIFY(!item(*m_form, "toolsMenu")->isVisible());
}

// Import and Export each start in the folder last used for them, wherever
// the program is now.
void ExchangeCommandsTest::startsInTheFolderLastUsed()
{
    // A folder apart from the current one; otherwise a dialog that simply opens on the current
    // folder would pass as well.
    QTemporaryDir banks;
    QVERIFY(banks.isValid());
    const QString bank = banks.filePath("bank.gift");
    QVERIFY(putFile(bank, "Capital of France? {=Paris}\n"));
    // Each command is chosen twice: the first time a file in the other folder is picked, the
    // second time the dialog only tells where it started. Import goes first, so the bank's
    // question is in the test when Export needs something to write.
    for (const char *kind : { "import", "export" }) {
        QAction *command = QByteArray(kind) == "import" ? item(*m_form, "importQuestions")
                                                        : item(*m_form, "exportTest");
        BoxAnswerer boxes(m_state.get());
        const QString path = QByteArray(kind) == "import" ? bank : banks.filePath("out.gift");
        whenModal<QFileDialog>([path](QFileDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(edit);
            // Setting the text opens no completion list, so there is none to close before Enter,
            // unlike in chooseFile.
            edit->setText(path); // a whole path, as pasted
            QTest::keyClick(edit, Qt::Key_Return);
        });
        chooseTool(command);
        QString startedIn;
        whenModal<QFileDialog>([&startedIn](QFileDialog *dialog) {
            // Read while the dialog is open; rejecting it then ends the command without touching a
            // file.
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        chooseTool(command);
        // Compared in canonical form, because the temporary folder may be reached through a
        // symbolic link and then has two spellings.
        QCOMPARE(QDir(startedIn).canonicalPath(), QDir(banks.path()).canonicalPath());
    }
}

void ExchangeCommandsTest::importAppendsQuestions()
{
    // A test with one question already; the bank's questions come after it.
    addDirect(*m_state, "Already here?", "yes");
    const QString bank = m_dir->path() + "/bank.gift";
    QVERIFY(putFile(bank,
                    "::Capital:: Capital of France? {=Paris}\n\n"
                    "Discuss. {}\n\n"
                    "Pick {~a =b ~%50%c}\n"));

    BoxAnswerer boxes(m_state.get());
    chooseFile("bank.gift");
    chooseTool(item(*m_form, "importQuestions"));

    // The old question keeps its place and the new ones follow. The answer "Paris" is stored as
    // "paris" and the title "Capital" is not stored. In the multiple-choice question "3" counts
    // the choices, and "Right" stands after the correct one, b.
    QCOMPARE(slotsOf(*m_state),
             QStringList({ "", "[AQ]", "Already here?", "yes", "[AQ]", "Capital of France?",
                           "paris", "[MC]", "3", "Pick", "a", "b", "Right", "c" }));
    // One mark for the question already there and one for each of the two imported.
    QCOMPARE(m_state->Possible, qint16(3));
    QCOMPARE(boxes.names(), QStringList { "exchangeSummary" });
    QCOMPARE(boxes.texts(),
             QStringList { "2 questions imported from \"" + QDir::toNativeSeparators(bank)
                           + "\".\n\nLeft out:\n\u2022 question 2 (line 3): an essay question, "
                             "which a person must mark\n\nChanged on the way:\n\u2022 question 3 "
                             "(line 5): the marks of its other choices (partial or negative) are "
                             "not kept" });
}

void ExchangeCommandsTest::importLabellingWritesPicture()
{
    // The picture's name is taken by another picture already: the imported
    // one is written beside it under a free name.
    const QByteArray picture = paintedPng(200, 150, Qt::red);
    QVERIFY(putFile("tree.png", paintedPng(50, 50, Qt::blue)));
    const QString file = m_dir->path() + "/bank.xml";
    QVERIFY(putFile(file,
                    "<quiz><question type=\"ddimageortext\"><name><text>Tree</text></name>"
                    "<file name=\"tree.png\" encoding=\"base64\">"
                        + picture.toBase64()
                        + "</file><drag><no>1</no><text>Leaf</text></drag>"
                          "<drop><no>1</no><choice>1</choice><xleft>190</xleft>"
                          "<ytop>140</ytop></drop></question></quiz>"));

    BoxAnswerer boxes(m_state.get());
    chooseFile("bank.xml");
    chooseTool(item(*m_form, "importQuestions"));

    // The file holds the very bytes decoded from the bank; the picture is not encoded anew.
    QCOMPARE(fileBytes("tree-2.png"), picture);
    const QList<Question> questions = QuestionList::fromSlots(slotsOf(*m_state));
    QCOMPARE(questions.size(), 2); // the empty first item, then the question
    const Question &q = questions[1];
    QCOMPARE(q.kind, QuestionKind::Labelling);
    // The question must name the file as it was really written, not as the bank called it, or it
    // would show the blue picture.
    QCOMPARE(q.picturePath, QStringLiteral("tree-2.png"));
    QCOMPARE(q.labels.size(), 1);
    const LabelRecord::Label &l = q.labels[0];
    // The drop's xleft and ytop become the label's second point.
    QCOMPARE(QPointF(l.X2, l.Y2), QPointF(190, 140));
    QCOMPARE(l.text, QStringLiteral("leaf"));
    // The picture's size came from the picture: the box is inside it.
    QVERIFY(QRect(0, 0, 200, 150).contains(QRect(int(l.left), int(l.top), 113, 19)));
    QCOMPARE(m_state->Possible, qint16(1));
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts()[0].startsWith("1 question imported from"));
}

void ExchangeCommandsTest::longListsGoIntoTheDetails()
{
    // Thirteen questions left out: the message names them all in its
    // details, so that it still fits the screen.
    QString bank = "Capital of Italy? {=Rome}\n";
    for (int i = 1; i <= 13; ++i)
        bank += QString("\n::Essay %1:: Discuss. {}\n").arg(i);
    QVERIFY(putFile("bank.gift", bank.toUtf8()));
    QString text, details;
    // Answered by hand here, because the detailed text is needed along with the message. It waits
    // for a message box, so it can be armed before the file dialog's answer.
    whenModal<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        details = box->detailedText();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    chooseFile("bank.gift");
    chooseTool(item(*m_form, "importQuestions"));

    QCOMPARE(text,
             "1 question imported from \"" + QDir::toNativeSeparators(m_dir->path())
                 + "/bank.gift\".\n\n13 questions left out, each named with its reason under "
                   "Show Details.");
    const QStringList lines = details.split('\n');
    // The heading and thirteen questions.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[0], "Left out:");
    QCOMPARE(lines[13],
             "\u2022 question 14 \"Essay 13\" (line 27): an essay question, which a "
             "person must mark");
    // The empty first item and the three items of the one direct question: 1 + 3 = 4.
    QCOMPARE(m_state->LastItem, qint16(4));
}

void ExchangeCommandsTest::importIntoFullTestAddsNothing_data()
{
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<int>("possible");

    // Six items are to be added: 4995 + 6 = 5001, one more than the 5000 a test holds. The marks
    // would fit.
    QTest::addRow("no room for the items") << 4995 << 0;
    // Two marks are to be added: 32766 + 2 = 32768, one more than a qint16 can hold. The items
    // would fit.
    QTest::addRow("marks past 32767") << 10 << 32766;
}

void ExchangeCommandsTest::importIntoFullTestAddsNothing()
{
    QFETCH(int, lastItem);
    QFETCH(int, possible);
    // Two direct questions (six items, two marks) and a labelling question
    // whose picture must not be written either.
    m_state->LastItem = qint16(lastItem);
    // The counters alone are set, which makes the test count as full without thousands of real
    // items.
    m_state->Possible = qint16(possible);
    const QString file = m_dir->path() + "/bank.xml";
    QVERIFY(putFile(file,
                    MoodleXml::write({ [] {
                                          Question q;
                                          q.text = "a?";
                                          q.answer = "a";
                                          return q;
                                      }(),
                                       [] {
                                           Question q;
                                           q.text = "b?";
                                           q.answer = "b";
                                           return q;
                                       }() },
                                     {})
                        .bytes));
    const QStringList before = snapshot(*m_state);
    // Listed after the bank is written, so bank.xml is in both listings and anything the import
    // adds makes them differ.
    const QStringList filesBefore = filesIn(m_dir->path());

    BoxAnswerer boxes(m_state.get());
    chooseFile("bank.xml");
    chooseTool(item(*m_form, "importQuestions"));

    QCOMPARE(snapshot(*m_state), before);
    QCOMPARE(filesIn(m_dir->path()), filesBefore);
    QCOMPARE(boxes.names(), QStringList { "exchangeFailure" });
    QCOMPARE(boxes.texts(),
             QStringList { "Quizmo could not import \"" + QDir::toNativeSeparators(file)
                           + "\".\n\nThe test is full: the 2 questions of the file take 6 items "
                             "and give 2 marks, and a test holds 5000 items and 32767 marks. "
                             "Nothing was added.\n\nThe test is as it was." });
}

void ExchangeCommandsTest::importBrokenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    QTest::addRow("broken XML") << "bank.xml" << QByteArray("<quiz>\n<question>\n</quiz>")
                                << "The file is not well-formed XML: line 3, column 8: Opening and "
                                   "ending tag mismatch.";
    QTest::addRow("broken GIFT") << "bank.gift" << QByteArray("ok {=a}\n\nWhat {=b\n")
                                 << "Line 3: the answer block opened by { is never closed.";
    // In UTF-8 the byte E9 starts a character of three bytes, but a space follows it here.
    QTest::addRow("not UTF-8") << "bank.txt" << QByteArray("Caf\xe9 {=a}")
                               << "The file is not UTF-8 text: line 1 holds bytes that are no "
                                  "UTF-8 character. GIFT files are read as UTF-8.";
    QTest::addRow("other ending") << "bank.doc" << QByteArray("x")
                                  << "Quizmo imports Moodle XML files (ending in .xml) and GIFT "
                                     "files (ending in .gift or .txt).";
}

void ExchangeCommandsTest::importBrokenFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    // The test is not empty, so the comparison also shows that existing questions survive a failed
    // import.
    addDirect(*m_state, "Already here?", "yes");
    const QString file = m_dir->path() + '/' + name;
    QVERIFY(putFile(file, bytes));
    const QStringList before = snapshot(*m_state);

    BoxAnswerer boxes(m_state.get());
    chooseFile(name);
    chooseTool(item(*m_form, "importQuestions"));

    QCOMPARE(snapshot(*m_state), before);
    QCOMPARE(boxes.texts(),
             QStringList { "Quizmo could not import \"" + QDir::toNativeSeparators(file) + "\".\n\n"
                           + why + "\n\nThe test is as it was." });
}

void ExchangeCommandsTest::importRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    // The names in these rows have endings that Import accepts, so a refusal comes from what the
    // file is and not from what it is called.
    QTest::addRow("a FIFO") << "fifo.xml"
                            << "It is not a regular file.";
    QTest::addRow("a link to a FIFO") << "link.gift"
                                      << "It is not a regular file.";
    QTest::addRow("a link to /dev/zero") << "zero.xml"
                                         << "It is not a regular file.";
    // Built from the constant, so the expected text follows when the bound changes.
    QTest::addRow("a file past the bound")
        << "big.txt"
        << QStringLiteral("The file is larger than Quizmo reads (%1 bytes at the most).")
               .arg(Exchange::MaxQuestionsFileBytes);
}

// What is no file to read (a FIFO would hold the window until a writer
// came; /dev/zero never ends) is refused at once, with why.
void ExchangeCommandsTest::importRefusesWhatIsNoFile()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    // All the odd files are made for each row; the row merely chooses which one is picked.
    QCOMPARE(::mkfifo("fifo.xml", 0600), 0);
    // A relative link target is looked up from the link's own folder, which is the current folder
    // here.
    QVERIFY(QFile::link("fifo.xml", "link.gift"));
    QVERIFY(QFile::link("/dev/zero", "zero.xml"));
    {
        // Sparse: one byte past the bound, and no disk taken.
        QFile big("big.txt");
        // The block ends here so that the file is closed, with its full size, before the import
        // looks at it.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(Exchange::MaxQuestionsFileBytes + 1));
    }
    const QStringList before = snapshot(*m_state);

    BoxAnswerer boxes(m_state.get());
    chooseFile(name);
    chooseTool(item(*m_form, "importQuestions"));

    QCOMPARE(snapshot(*m_state), before);
    QCOMPARE(boxes.texts(),
             QStringList { "Quizmo could not import \""
                           + QDir::toNativeSeparators(m_dir->path() + '/' + name) + "\".\n\n" + why
                           + "\n\nThe test is as it was." });
}

// Cancelling is no failure: the test stays as it was and no message appears, hence the empty list
// of texts.
void ExchangeCommandsTest::importCancelled()
{
    const QStringList before = snapshot(*m_state);
    BoxAnswerer boxes(m_state.get());
    whenModal<QFileDialog>([](QFileDialog *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    chooseTool(item(*m_form, "importQuestions"));
    QCOMPARE(snapshot(*m_state), before);
    QCOMPARE(boxes.texts(), QStringList());
}

void ExchangeCommandsTest::exportWritesWholeTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::addRow("Moodle XML") << "shared.xml"
                                << "3 questions exported to \"%1\" as Moodle XML.";
    // The row expects 2 of the 3 questions, with the third named as left out. "%1" is filled in
    // with the path by the test function.
    QTest::addRow("GIFT") << "shared.gift"
                          << "2 questions exported to \"%1\" as GIFT.\n\nLeft out:\n\u2022 Q3: "
                             "labelling questions cannot be written in GIFT";
}

void ExchangeCommandsTest::exportWritesWholeTest()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // A direct, a multiple-choice and a labelling question whose picture
    // is in the current folder, named as typed.
    addDirect(*m_state, "Capital of France?", "paris");
    // Two choices, a and b, with "Right" after b as the correct one.
    for (const char *slot : { "[MC]", "2", "Pick", "a", "b", "Right" })
        m_state->append(slot);
    QVERIFY(putFile("heart.png", paintedPng(120, 90, Qt::red)));
    // After the picture's name comes the number of labels, 1, and then that label: top 21, left
    // 41, its text, and the two points (40, 30) and (10, 50). The quizmolabel element checked at
    // the end carries the same numbers.
    for (const char *slot :
         { "[L]", "heart.png", "1", "21", "41", "aorta", "40", "30", "10", "50" })
        m_state->append(slot);
    // The slots were appended one at a time, so the total is set by hand: one mark for each of the
    // three questions.
    m_state->Possible = 3;
    const QString path = m_dir->path() + '/' + name;

    BoxAnswerer boxes(m_state.get());
    chooseFile(name);
    chooseTool(item(*m_form, "exportTest"));

    // The file is what the format's writer makes of the test.
    const QList<Question> entries = QuestionList::fromSlots(slotsOf(*m_state));
    // Comparing with the writer's own output shows that the command passes on the whole test and
    // adds nothing to the file. The XML writer also gets the folder's files, from which it takes
    // the picture.
    const QByteArray expected = name.endsWith(".xml")
        ? MoodleXml::write(entries, Exchange::filesIn(m_dir->path())).bytes
        : Gift::write(entries).bytes;
    QCOMPARE(fileBytes(path), expected);
    QCOMPARE(boxes.names(), QStringList { "exchangeSummary" });
    QCOMPARE(boxes.texts(), QStringList { message.arg(QDir::toNativeSeparators(path)) });
    if (name.endsWith(".xml")) {
        // Looked for directly, since a picture missing from both sides would escape the comparison
        // above.
        QVERIFY(expected.contains(paintedPng(120, 90, Qt::red).toBase64()));
        QVERIFY(
            expected.contains("<quizmolabel top=\"21\" left=\"41\" x1=\"40\" y1=\"30\" x2=\"10\" "
                              "y2=\"50\"/>"));
    }
}

void ExchangeCommandsTest::exportTakesEndingOfFileType()
{
    // A name typed without an ending, GIFT chosen as the file type.
    addDirect(*m_state, "Capital of France?", "paris");
    BoxAnswerer boxes(m_state.get());
    // Index 1 is the second file type in the dialog, GIFT, and the ending .gift has to come from
    // it.
    chooseFile("bank", 1);
    chooseTool(item(*m_form, "exportTest"));
    // The question has no title of its own, so it is written under its position, Q1.
    QCOMPARE(fileBytes(m_dir->path() + "/bank.gift"),
             QByteArray("::Q1:: Capital of France? {=paris}\n"));
    QCOMPARE(boxes.texts().size(), 1);
}

void ExchangeCommandsTest::exportWithNothingToWrite()
{
    // A labelling question with an empty picture name and no labels. It is the only question, so
    // leaving it out leaves GIFT with nothing to write.
    for (const char *slot : { "[L]", "", "0" })
        m_state->append(slot);
    const QString path = m_dir->path() + "/none.gift";
    BoxAnswerer boxes(m_state.get());
    chooseFile("none.gift");
    chooseTool(item(*m_form, "exportTest"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(boxes.texts(),
             QStringList { "Nothing in the test can be written as GIFT, so \""
                           + QDir::toNativeSeparators(path)
                           + "\" was not written.\n\nLeft out:\n\u2022 Q1: labelling questions "
                             "cannot be written in GIFT" });
}

void ExchangeCommandsTest::exportFailureKeepsOldFile()
{
    // A full disk: the old file stays whole, and a message says why.
    for (int i = 0; i < 200; ++i)
        addDirect(*m_state, QString("Question %1, long enough to fill the disk?").arg(i), "yes");
    const QString path = m_dir->path() + "/old.xml";
    QVERIFY(putFile(path, "old contents"));
    QString message;
    {
        // Each question text has at least 41 characters, so 200 of them need 8200 bytes or more
        // and cannot fit in 4096. The block lifts the limit again before the results are read.
        FileSizeLimit limit(4096);
        chooseFile("old.xml");
        // Qt's own question before replacing a file, then the message.
        whenModal<QMessageBox>([&message](QMessageBox *question) {
            // The answer to the failure message is armed before Yes is clicked, because that click
            // lets the export go on and fail.
            answerMessage(&message, question);
            QAbstractButton *yes = question->button(QMessageBox::Yes);
            QVERIFY(yes);
            QTest::mouseClick(yes, Qt::LeftButton);
        });
        chooseTool(item(*m_form, "exportTest"));
    }
    QCOMPARE(fileBytes(path), QByteArray("old contents"));
    // The listing includes hidden files, so this also shows that no half-written file is left
    // beside the old one.
    QCOMPARE(filesIn(m_dir->path()), QStringList { "old.xml" });
    // Only the beginning is compared, as the reason after the colon is left open. The full message
    // is printed if the check fails.
    QVERIFY2(message.startsWith("Quizmo could not export the test as \""
                                + QDir::toNativeSeparators(path)
                                + "\".\n\nThe file cannot be written: "),
             qPrintable(message));
}

// A file that Import would refuse is not written, and the message says why.
void ExchangeCommandsTest::exportLargerThanImportReads()
{
    // The question text alone takes up the whole bound, one byte per x. "::Q1:: " before it and "
    // {=yes}" with a line end after it add 15 bytes, which puts the file past what Import reads.
    addDirect(*m_state, QString(Exchange::MaxQuestionsFileBytes, u'x'), "yes");
    const QString path = m_dir->path() + "/big.gift";
    BoxAnswerer boxes(m_state.get());
    chooseFile("big.gift");
    chooseTool(item(*m_form, "exportTest"));
    QVERIFY(!QFile::exists(path));
    // The folder must be quite empty: no big.gift and no hidden leftover either.
    QCOMPARE(filesIn(m_dir->path()), QStringList());
    // Written once more here to learn the size that the message has to state.
    const QByteArray written = Gift::write(QuestionList::fromSlots(slotsOf(*m_state))).bytes;
    QCOMPARE(boxes.texts(),
             QStringList { "Quizmo could not export the test as \"" + QDir::toNativeSeparators(path)
                           + "\".\n\n" + Exchange::tooLargeToRead(written.size()) });
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(ExchangeCommandsTest)
#include "tst_exchangecommands.moc"
