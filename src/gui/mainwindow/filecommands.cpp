// File > Open, Save and Save As.
#include "gui/mainwindow/mainwindow.h"

#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/mainwindow/recovery.h"
#include "gui/widgets/messages.h"
#include "gui/widgets/remembered.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

SaveAsDialog *MainWindow::form4()
{
    if (!m_form4) {
        m_form4 = new SaveAsDialog(this);
        // A failed save says why over the dialog, which stays open.
        m_form4->setWriter(
            [this](const QString &filePath) { return writeTestFile(filePath, m_form4); });
    }
    return m_form4;
}

LoadTestDialog *MainWindow::form6()
{
    if (!m_form6)
        m_form6 = new LoadTestDialog(this);
    return m_form6;
}

void MainWindow::Getone_Click()
{
    if (!maybeSave())
        return;
    LoadTestDialog *dialog = form6();
    if (showModal(dialog) != QDialog::Accepted)
        return;
    // The file was read whole; only now does it replace the test in memory.
    TstFormat::load(dialog->content(), dialog->filePath(), m_state);
    rememberDisk();
    testFileUsed();
    showFileCaption();
    forgetLastRun();
}

void MainWindow::QSave_Click()
{
    // A test that came from a file or went to one is written there again at
    // once; any other is given a title first.
    if (!m_state.HasFile) {
        saver_Click();
        return;
    }
    m_saveAsInstead = false;
    if (writeTestFile(m_state.FilePath, this))
        testFileUsed();
    else if (m_saveAsInstead)
        saver_Click();
}

void MainWindow::saver_Click()
{
    SaveAsDialog *dialog = form4();
    if (showModal(dialog) != QDialog::Accepted)
        return;
    m_state.HasFile = true;
    m_state.FilePath = dialog->filePath();
    testFileUsed();
    showFileCaption();
}

void MainWindow::rememberDisk()
{
    m_diskStamp = m_state.HasFile ? SafeFile::stampOf(m_state.FilePath, TstFormat::MaxFileBytes)
                                  : SafeFile::Stamp();
}

namespace {
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}
} // namespace

bool MainWindow::mayWrite(const QString &filePath, QWidget *parent)
{
    // Nothing to lose where no file stands (a folder in the way is the
    // writer's to report).
    if (!QFileInfo(filePath).isFile())
        return true;
    const bool ownFile = m_state.HasFile && sameFile(filePath, m_state.FilePath);
    if (!ownFile) {
        // Save As onto another test: it would be gone without a word.
        return Messages::askChoice(parent, QStringLiteral("replaceTest"), tr("Save Test"),
                                   tr("A test named \"%1\" already exists. Replace it?")
                                       .arg(TstFormat::titleOf(filePath)),
                                   { tr("&Replace"), tr("&Cancel") })
            == 0;
    }
    // The test's own file, changed on disk since it was read or written here
    // (another copy of Quizmo, or another program): saving would erase that.
    if (SafeFile::stampOf(filePath, TstFormat::MaxFileBytes) == m_diskStamp)
        return true;
    const int answer = Messages::askChoice(
        parent, QStringLiteral("changedOnDisk"), tr("Save Test"),
        tr("The test has been changed on disk since it was opened. Overwrite it?"),
        { tr("&Overwrite"), tr("Save &As..."), tr("&Cancel") });
    // In the Save As dialog, Save As... is to type another title there.
    m_saveAsInstead = answer == 1 && parent != m_form4;
    return answer == 0;
}

bool MainWindow::writeTestFile(const QString &filePath, QWidget *parent)
{
    if (!mayWrite(filePath, parent))
        return false;
    QString error;
    if (TstFormat::writeFile(filePath, m_state, &error)) {
        m_state.setModified(false);
        // The new file is the one to compare with from now on, once the
        // caller has made it the test's own (Save As sets FilePath after).
        m_diskStamp = SafeFile::stampOf(filePath, TstFormat::MaxFileBytes);
        return true;
    }
    Messages::warn(parent, QStringLiteral("saveProblem"), tr("Save Test"),
                   tr("Quizmo could not save the test as \"%1\".\n\n%2\n\n"
                      "The test is still in memory, and any file of that name is as it was.")
                       .arg(QDir::toNativeSeparators(filePath), error));
    return false;
}

bool MainWindow::readTestFile(const QString &filePath, QWidget *parent)
{
    const TstFormat::ReadResult result = TstFormat::readFile(filePath);
    if (!result.ok) {
        Messages::warn(parent, QStringLiteral("loadProblem"), tr("Load Test"),
                       tr("Quizmo could not read the test \"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(filePath), result.error));
        return false;
    }
    TstFormat::load(result.content, filePath, m_state);
    rememberDisk();
    testFileUsed();
    showFileCaption();
    return true;
}

bool MainWindow::openTestAt(const QString &path)
{
    // The folder becomes current even if the file turns out unreadable: it
    // is where the user was looking, and Load Test then lists its tests.
    QString fileName = path;
    const QFileInfo file(path);
    if (file.dir().exists() && QDir::setCurrent(file.absolutePath()))
        fileName = file.fileName();
    if (!readTestFile(fileName, this))
        return false;
    forgetLastRun();
    return true;
}

void MainWindow::testFileUsed()
{
    if (m_state.HasFile)
        Remembered::addRecentTest(m_state.FilePath);
}

bool MainWindow::maybeSave()
{
    if (!m_state.Modified)
        return true;
    const QMessageBox::StandardButton answer = Messages::askSaveDiscardCancel(
        this, QStringLiteral("saveChanges"), tr("Quizmo"), tr("Save changes to the test?"));
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false; // Cancel, or the box closed: everything stays as it was
    if (m_commandState == CommandState::Labelling) {
        // The labelling question under way is part of the work to keep: it
        // is stored as Finished Labelling stores it, then saved with the rest.
        LabelDone_Click();
        if (m_commandState == CommandState::Labelling)
            return false; // no room for it: nothing is lost, nothing goes on
    }
    // As File > Save: Save As for a test never saved. A save that fails (it
    // has said why) or is cancelled leaves the test changed, and the command
    // that asked does not go on.
    QSave_Click();
    return !m_state.Modified;
}

bool MainWindow::offerRecovery()
{
    if (!m_recovery) {
        m_recovery = new RecoveryFile(m_state, m_diskStamp, this);
        connect(m_recovery, &RecoveryFile::cannotKeep, this, [this](const QString &reason) {
            Messages::warn(this, QStringLiteral("recoveryProblem"), tr("Quizmo"),
                           tr("Quizmo cannot keep a copy of the unsaved work against a crash: "
                              "%1\n\nThe work itself is safe in the window until Quizmo is "
                              "closed; save the test to keep it.")
                               .arg(reason));
        });
    }
    bool restored = false;
    // Work left by copies that are gone, the newest first; the files of
    // copies still running are theirs.
    for (const RecoveryFile::Found &found : RecoveryFile::findLeft()) {
        const TstFormat::ReadResult read = TstFormat::parse(found.test);
        const int answer = read.ok
            ? Messages::askChoice(this, QStringLiteral("restoreWork"), tr("Quizmo"),
                                  tr("Quizmo found unsaved work from %1. Restore it?")
                                      .arg(QLocale().toString(found.written, QLocale::ShortFormat)),
                                  { tr("&Restore"), tr("&Discard") })
            : 1;
        if (answer == 1) {
            RecoveryFile::remove(found);
            continue;
        }
        if (answer == 0) {
            TstFormat::load(read.content, found.filePath, m_state);
            m_state.HasFile = found.hasFile;
            // The test's folder becomes current, as when a test is opened:
            // Save writes it there and its pictures are found beside it.
            const QFileInfo file(found.filePath);
            if (found.hasFile && file.isAbsolute() && file.dir().exists()
                && QDir::setCurrent(file.absolutePath()))
                m_state.FilePath = file.fileName();
            // Compared with the file as the work knew it: a save over a
            // version written since (a colleague's, another copy's) asks.
            m_diskStamp = found.disk;
            m_state.setModified(true); // still to be saved
            if (m_state.HasFile)
                showFileCaption();
            // Kept as this copy's own before the gone copy's file goes.
            if (m_recovery->keepNow())
                RecoveryFile::remove(found);
            restored = true;
        }
        // Restored, or the program is being ended: the rest stays kept.
        break;
    }
    m_recovery->start();
    return restored;
}

void MainWindow::keepUnsavedWork()
{
    if (m_recovery)
        m_recovery->keepNow();
}

void MainWindow::showFileCaption()
{
    // "[*]" in a title would be taken for the modified-mark placeholder;
    // doubled, it shows as written.
    QString title = TstFormat::titleOf(m_state.FilePath);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("Quizmo - ") + title);
}
