#include "gui/dialogs/saveasdialog.h"

#include "gui/widgets/messages.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveAsDialog::SaveAsDialog(QWidget *parent)
    : NoEscapeDialog(parent,
                     // A sizable frame with a close box but no minimise or maximise button.
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint,
                     WindowClose::Cancels)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Save As..."));
    setGeometry(74, 101, 233, 90);

    Label1 = new QLabel(tr("Enter your Title here:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 0, 233, 17);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(0, 24, 233, 19);

    Command1 = new QPushButton(tr("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(0, 56, 81, 33);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &SaveAsDialog::Command1_Click);

    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(152, 56, 81, 33);
    // Only OK answers Enter, whichever control has the focus.
    Command2->setAutoDefault(false);
    connect(Command2, &QPushButton::clicked, this, &SaveAsDialog::Command2_Click);

    Label1->setBuddy(Text1); // names the box for screen readers

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();
}

void SaveAsDialog::showEvent(QShowEvent *event)
{
    // Each time the dialog opens the title box has the focus, whichever
    // button closed it last; the kept title is selected, so typing replaces it.
    Text1->setFocus();
    Text1->selectAll();
    NoEscapeDialog::showEvent(event);
}

void SaveAsDialog::Command1_Click()
{
    // The test is saved in the current folder: a title holding "/" (and so
    // any ".." of a path) would write it somewhere else, perhaps over a
    // file that is no test.
    if (Text1->text().contains(u'/')) {
        Messages::warn(this, QStringLiteral("titleProblem"), tr("Save As..."),
                       tr("The title \"%1\" cannot be used: a title may not hold \"/\", since "
                          "the test is saved in the current folder, %2.")
                           .arg(Text1->text(), QDir::toNativeSeparators(QDir::currentPath())));
        Text1->setFocus();
        return;
    }
    const QString filePath = Text1->text() + QStringLiteral(".tst");
    // A failed save has said why; the dialog stays open so that another
    // title can be tried, and nothing else has changed.
    if (!m_writer || !m_writer(filePath))
        return;
    Text1->clear();
    m_filePath = filePath;
    accept();
}

void SaveAsDialog::Command2_Click()
{
    // The title box keeps its text for next time.
    reject();
}
