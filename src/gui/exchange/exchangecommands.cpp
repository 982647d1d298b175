/*
 * Carries a test's questions in from Moodle XML and GIFT files and out to them. Each command asks
 * for a path, goes through checks that can each end it early, and closes with one message listing
 * the questions skipped or changed. Import reads and checks the whole file first, then writes the
 * pictures and appends to the test last, so an early return leaves the test alone. Export builds
 * all the bytes in memory before it touches the disk. Both take the format from the ending of the
 * path, not from the filter picked.
 */
#include "gui/exchange/exchangecommands.h"

#include "core/questionlist.h"
#include "core/safefile.h"
#include "core/testroom.h"
#include "core/teststate.h"
#include "formats/exchangepictures.h"
#include "formats/gift.h"
#include "formats/moodlexml.h"
#include "formats/questionfile.h"
#include "formats/tstformat.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"
#include "print/picturesize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

using namespace Exchange;

namespace ExchangeCommands {

namespace {

// Lists of more questions than this go into the message's details.
constexpr int LongestList = 12;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The count fills %n and also picks the plural form of the installed translation; with none
// installed, 3 reads "3 question(s)".
QString questions(int count)
{
    return QCoreApplication::translate("ExchangeCommands", "%n question(s)", nullptr, count);
}

// Gives an empty string for no notes, so that a heading never stands alone. Otherwise every line,
// the last included, ends in a newline.
QString noteList(const QString &heading, const QList<Note> &notes)
{
    if (notes.isEmpty())
        return QString();
    QString list = heading + u'\n';
    for (const Note &note : notes)
        list += QStringLiteral("\u2022 ") + noteLine(note) + u'\n';
    return list;
}

// One message: what came in or went out, then each question left out or
// changed with its reason (in the details when the lists are long).
void showSummary(QWidget *parent, const QString &title, const QString &headline,
                 const QList<Note> &skipped, const QList<Note> &changed)
{
    // Each list ends in a newline and the join adds another, which leaves a blank line between the
    // two; trimmed() drops the newline at the end.
    QStringList lists;
    if (!skipped.isEmpty())
        lists << noteList(QCoreApplication::translate("ExchangeCommands", "Left out:"), skipped);
    if (!changed.isEmpty())
        lists << noteList(QCoreApplication::translate("ExchangeCommands", "Changed on the way:"),
                          changed);
    const QString details = lists.join(u'\n').trimmed();
    // Both lists count together: 7 left out and 6 changed make 13, over the limit of 12, so the
    // message gives only the counts. Exactly 12 are still listed in the message itself.
    if (skipped.size() + changed.size() > LongestList) {
        // Only lists with entries add a count, so the joining " and " appears just when both have
        // some.
        QStringList counts;
        if (!skipped.isEmpty())
            counts << QCoreApplication::translate("ExchangeCommands", "%n question(s) left out",
                                                  nullptr, int(skipped.size()));
        if (!changed.isEmpty())
            counts << QCoreApplication::translate("ExchangeCommands", "%1 changed on the way")
                          .arg(changed.size());
        Messages::showWithDetails(
            parent, QStringLiteral("exchangeSummary"), QMessageBox::Information, title,
            headline
                + QStringLiteral("\n\n")
                //: Joins "3 questions left out" and "2 changed on the way".
                + counts.join(QCoreApplication::translate("ExchangeCommands", " and "))
                //: "Show Details" names the button of the message box that shows the list.
                + QCoreApplication::translate("ExchangeCommands",
                                              ", each named with its reason under Show Details."),
            details);
    } else if (!details.isEmpty()) {
        Messages::inform(parent, QStringLiteral("exchangeSummary"), title,
                         headline + QStringLiteral("\n\n") + details);
    } else {
        Messages::inform(parent, QStringLiteral("exchangeSummary"), title, headline);
    }
}

void showFailure(QWidget *parent, const QString &title, const QString &text)
{
    Messages::warn(parent, QStringLiteral("exchangeFailure"), title, text);
}

// Made when asked for, in the language installed by then.
QString importTitle()
{
    return QCoreApplication::translate("ExchangeCommands", "Import Questions");
}
QString exportTitle()
{
    return QCoreApplication::translate("ExchangeCommands", "Export Test");
}
QString moodleFilter()
{
    return QCoreApplication::translate("ExchangeCommands", "Moodle XML (*.xml)");
}
// The export dialog also compares the chosen filter with this text to tell the formats apart, so
// the list of filters and the comparison must both take it from here.
QString giftFilter()
{
    return QCoreApplication::translate("ExchangeCommands", "GIFT (*.gift *.txt)");
}

} // namespace

bool importQuestions(QWidget *parent, TestState &state)
{
    // In the folder last used for an import, a question bank's usual place.
    QFileDialog dialog(parent, importTitle(), Remembered::folderFor(QStringLiteral("import")));
    dialog.setObjectName(QStringLiteral("importDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ QCoreApplication::translate("ExchangeCommands",
                                                        "Moodle XML or GIFT (*.xml *.gift *.txt)"),
                            moodleFilter(), giftFilter(),
                            QCoreApplication::translate("ExchangeCommands", "All files (*)") });
    // Cancelling ends without a message. The second test keeps constFirst() from being called on
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    // Stored before the file is read, so the folder is remembered even when the import then fails.
    Remembered::rememberFolder(QStringLiteral("import"), path);
    // Shows the reason and gives back false, so that each refusal below is a single return.
    // Passing both texts to one arg() call matters: a file name that contains "%2" is not taken
    // for the second placeholder.
    auto fail = [&](const QString &why) {
        showFailure(parent, importTitle(),
                    QCoreApplication::translate(
                        "ExchangeCommands",
                        "Quizmo could not import \"%1\".\n\n%2\n\nThe test is as it "
                        "was.")
                        .arg(native(path), why));
        return false;
    };

    // "All files" lets any name be chosen, so the ending is checked here. Tst is a format
    // formatOf() can name but not one to import, and is refused like an unknown ending.
    const std::optional<Format> format = formatOf(path);
    if (!format || *format == Format::Tst)
        return fail(QCoreApplication::translate(
            "ExchangeCommands",
            "Quizmo imports Moodle XML files (ending in .xml) and GIFT files "
            "(ending in .gift or .txt)."));
    ImportResult read = readQuestionsFile(path, PictureSize::of);
    if (!read.ok)
        return fail(read.error);
    // The file was readable but gave no question. The summary is used instead of fail(), because
    // it can list why each one was left out.
    if (read.questions.isEmpty()) {
        showSummary(parent, importTitle(),
                    QCoreApplication::translate(
                        "ExchangeCommands",
                        "No question of \"%1\" could be imported; the test is as it was.")
                        .arg(native(path)),
                    read.skipped, read.changed);
        return false;
    }

    // All of them or none: a full test takes nothing in.
    int items = 0;
    int marks = 0;
    for (const Question &question : std::as_const(read.questions)) {
        // Room is counted in slots, not questions: two questions of 1 and 4 slots would need 5
        // items.
        items += int(QuestionList::recordSlots(question).size());
        marks += question.marks();
    }
    // The message quotes the file's totals beside both limits, the last slot and the largest
    // qint16 (32767), so the teacher can see which of them is exceeded.
    if (!TestRoom::of(state).fits(items, marks))
        return fail(QCoreApplication::translate(
                        "ExchangeCommands",
                        "The test is full: the %1 of the file take %2 items and give %3 "
                        "marks, and a test holds %4 items and %5 marks. Nothing was "
                        "added.")
                        .arg(questions(int(read.questions.size())))
                        .arg(items)
                        .arg(marks)
                        .arg(ItemList::LastSlot)
                        .arg(std::numeric_limits<qint16>::max()));

    QStringList created;
    QString error;
    // Pictures are written before any question is appended, so a failure here leaves the test
    // unchanged. The files named in created are then removed again, so that half an import does
    // not stay in the folder.
    if (!savePictures(read, QDir::currentPath(), &created, &error)) {
        for (const QString &file : std::as_const(created))
            QFile::remove(file);
        return fail(error);
    }
    // The room check counted recordSlots() for each question, so toSlots() must give the same
    // number in total for that check to hold.
    for (const QString &slot : QuestionList::toSlots(read.questions))
        state.append(slot);
    // The possible marks are raised apart from the appending, by the same sum that passed the room
    // check.
    state.addPossible(marks);
    state.setModified(true); // to be saved, or asked about before it is dropped

    showSummary(parent, importTitle(),
                QCoreApplication::translate("ExchangeCommands", "%1 imported from \"%2\".")
                    .arg(questions(int(read.questions.size())), native(path)),
                read.skipped, read.changed);
    return true;
}

bool exportTest(QWidget *parent, const TestState &state)
{
    QFileDialog dialog(parent, exportTitle(), Remembered::folderFor(QStringLiteral("export")));
    dialog.setObjectName(QStringLiteral("exportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({ moodleFilter(), giftFilter() });
    // A name typed without an ending takes the chosen format's.
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // The signal hands over only the filter's text, hence the comparison. The suffix is added just
    // to names without one: "quiz" becomes "quiz.gift" under the GIFT filter, while "quiz.xml"
    // stays and is written as Moodle XML.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(filter == giftFilter() ? QStringLiteral("gift")
                                                                        : QStringLiteral("xml"));
                     });
    // The offered name ends in .xml to match the first filter and the default suffix set above.
    if (state.HasFile)
        dialog.selectFile(TstFormat::titleOf(QFileInfo(state.FilePath).fileName())
                          + QStringLiteral(".xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString path = dialog.selectedFiles().constFirst();
    Remembered::rememberFolder(QStringLiteral("export"), path);
    auto fail = [&](const QString &why) {
        showFailure(parent, exportTitle(),
                    QCoreApplication::translate("ExchangeCommands",
                                                "Quizmo could not export the test as \"%1\".\n\n%2")
                        .arg(native(path), why));
        return false;
    };

    const std::optional<Format> format = formatOf(path);
    if (!format || *format == Format::Tst)
        return fail(QCoreApplication::translate(
            "ExchangeCommands",
            "Quizmo exports Moodle XML files (ending in .xml) and GIFT files "
            "(ending in .gift or .txt)."));
    // fromSlots() puts the flat item slots together into questions again, the reverse of toSlots()
    // in the import.
    const QList<Question> entries = QuestionList::fromSlots(TstFormat::contentOf(state).items);
    // Tst was refused above, so whatever is not Moodle XML is written as GIFT. Only the Moodle
    // writer is given picture files and sizes.
    const ExportResult out = *format == Format::MoodleXml
        ? MoodleXml::write(entries, filesIn(QDir::currentPath()), PictureSize::of)
        : Gift::write(entries);
    const QString formatName
        = *format == Format::MoodleXml ? QStringLiteral("Moodle XML") : QStringLiteral("GIFT");
    if (out.written == 0) {
        showSummary(parent, exportTitle(),
                    QCoreApplication::translate(
                        "ExchangeCommands",
                        "Nothing in the test can be written as %1, so \"%2\" was not "
                        "written.")
                        .arg(formatName, native(path)),
                    out.skipped, out.changed);
        return false;
    }
    // A file that Import would refuse is not written.
    if (out.bytes.size() > MaxQuestionsFileBytes)
        return fail(tooLargeToRead(out.bytes.size()));
    // Every check comes before this write, so a refused export leaves a file already at that path
    // untouched.
    QString error;
    if (!SafeFile::write(path, out.bytes, &error))
        return fail(error);
    // Counts what was written, not entries, which also holds the questions left out.
    showSummary(parent, exportTitle(),
                QCoreApplication::translate("ExchangeCommands", "%1 exported to \"%2\" as %3.")
                    .arg(questions(out.written), native(path), formatName),
                out.skipped, out.changed);
    return true;
}

} // namespace ExchangeCommands
