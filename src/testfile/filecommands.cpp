// File > Open, Save and Save As.
#include "mainwindow/form1.h"
#include "state/teststate.h"
#include "testfile/form4.h"
#include "testfile/form6.h"
#include "testfile/tstformat.h"

#include <QDir>
#include <QMessageBox>

Form4 *Form1::form4()
{
    if (!m_form4)
        m_form4 = new Form4(m_state, this);
    return m_form4;
}

Form6 *Form1::form6()
{
    if (!m_form6)
        m_form6 = new Form6(m_state, this);
    return m_form6;
}

void Form1::Getone_Click()
{
    showModal(form6());
}

void Form1::QSave_Click()
{
    // A test that came from a file or went to one is written there again at
    // once; any other is given a title first.
    if (!m_state.HasFile) {
        saver_Click();
        return;
    }
    writeTestFile(m_state.FilePath, this);
}

void Form1::saver_Click()
{
    showModal(form4());
}

bool Form1::writeTestFile(const QString &filePath, QWidget *parent)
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

void Form1::showFileCaption()
{
    // "[*]" in a title would be taken for the modified-mark placeholder;
    // doubled, it shows as written.
    QString title = TstFormat::titleOf(m_state.FilePath);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(QStringLiteral("Quizmo - ") + title);
}
