// File > Open, Save and Save As.
#include "mainwindow/mainwindow.h"
#include "state/teststate.h"
#include "testfile/loadtestdialog.h"
#include "testfile/saveasdialog.h"
#include "testfile/tstformat.h"

#include <QDir>
#include <QMessageBox>

SaveAsDialog *MainWindow::form4()
{
    if (!m_form4)
        m_form4 = new SaveAsDialog(m_state, this);
    return m_form4;
}

LoadTestDialog *MainWindow::form6()
{
    if (!m_form6)
        m_form6 = new LoadTestDialog(m_state, this);
    return m_form6;
}

void MainWindow::Getone_Click()
{
    if (!maybeSave())
        return;
    showModal(form6());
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
    showModal(form4());
}

bool MainWindow::writeTestFile(const QString &filePath, QWidget *parent)
{
    QString error;
    if (TstFormat::writeFile(filePath, m_state, &error)) {
        m_state.setModified(false);
        return true;
    }
    QMessageBox::warning(parent, tr("Save Test"),
                         tr("Quizmo could not save the test as \"%1\".\n\n%2\n\n"
                            "The test is still in memory, and any file of that name is as it was.")
                             .arg(QDir::toNativeSeparators(filePath), error));
    return false;
}

bool MainWindow::maybeSave()
{
    if (!m_state.Modified)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Quizmo"), tr("Save changes to the test?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("saveChanges"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    activateWindow();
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
