// File > Open, Save and Save As.
#include "gui/mainwindow/mainwindow.h"

#include "core/teststate.h"
#include "formats/tstformat.h"
#include "gui/dialogs/loadtestdialog.h"
#include "gui/dialogs/saveasdialog.h"
#include "gui/widgets/messages.h"

#include <QDir>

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
    writeTestFile(m_state.FilePath, this);
}

void MainWindow::saver_Click()
{
    SaveAsDialog *dialog = form4();
    if (showModal(dialog) != QDialog::Accepted)
        return;
    m_state.HasFile = true;
    m_state.FilePath = dialog->filePath();
    showFileCaption();
}

bool MainWindow::writeTestFile(const QString &filePath, QWidget *parent)
{
    QString error;
    if (TstFormat::writeFile(filePath, m_state, &error)) {
        m_state.setModified(false);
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
    showFileCaption();
    return true;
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

void MainWindow::showFileCaption()
{
    // "[*]" in a title would be taken for the modified-mark placeholder;
    // doubled, it shows as written.
    QString title = TstFormat::titleOf(m_state.FilePath);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("Quizmo - ") + title);
}
