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
    showModal(form6());
    if (form6()->result() == QDialog::Accepted) // a test was loaded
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
    showModal(form4());
}

bool MainWindow::writeTestFile(const QString &filePath, QWidget *parent)
{
    QString error;
    if (TstFormat::writeFile(filePath, m_state, &error))
        return true;
    QMessageBox::warning(parent, tr("Save Test"),
                         tr("Quizmo could not save the test as \"%1\".\n\n%2\n\n"
                            "The test is still in memory, and any file of that name is as it was.")
                             .arg(QDir::toNativeSeparators(filePath), error));
    return false;
}

void MainWindow::showFileCaption()
{
    // "[*]" in a title would be taken for the modified-mark placeholder;
    // doubled, it shows as written.
    QString title = TstFormat::titleOf(m_state.FilePath);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("Quizmo - ") + title);
}
