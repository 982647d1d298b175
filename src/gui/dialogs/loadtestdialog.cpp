#include "gui/dialogs/loadtestdialog.h"

#include "gui/widgets/messages.h"

#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

LoadTestDialog::LoadTestDialog(QWidget *parent)
    : NoEscapeDialog(parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                         | Qt::WindowCloseButtonHint,
                     WindowClose::Cancels)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Load Test"));
    setGeometry(68, 93, 297, 241);

    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(0, 0, 297, 199);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->setAccessibleName(tr("Tests")); // for screen readers
    connect(File1, &QListWidget::itemDoubleClicked, this, &LoadTestDialog::File1_DblClick);
    File1->installEventFilter(this);

    OK = new QPushButton(tr("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setGeometry(0, 208, 81, 33);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &LoadTestDialog::OK_Click);

    Command1 = new QPushButton(tr("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(216, 208, 81, 33);
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &LoadTestDialog::Command1_Click);

    setTabOrder(OK, Command1);
    setTabOrder(Command1, File1);
    OK->setFocus();
}

void LoadTestDialog::refreshFiles()
{
    const QListWidgetItem *current = File1->selectedItems().value(0);
    const QString selected = current ? current->text() : QString();
    // Hidden files too: an empty title saves as ".tst". Letter case is
    // ignored, so that "QUIZ.TST" from another machine shows as well.
    const QStringList names = QDir::current().entryList(
        { QStringLiteral("*.tst") }, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    File1->clear();
    File1->addItems(names);
    if (!selected.isEmpty()) {
        const QList<QListWidgetItem *> same = File1->findItems(selected, Qt::MatchExactly);
        if (!same.isEmpty())
            File1->setCurrentItem(same.first());
    }
}

void LoadTestDialog::showEvent(QShowEvent *event)
{
    // Files saved since the dialog was last open are listed too.
    refreshFiles();
    QDialog::showEvent(event);
}

bool LoadTestDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == File1) {
        if (event->type() == QEvent::FocusIn && File1->selectedItems().isEmpty()
            && File1->count() > 0) {
            // Reached by the keyboard with nothing chosen: the first name is.
            File1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter loads the name the list is on (the view passes Enter on
            // to OK), also when Ctrl moved it there without selecting it.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && File1->currentItem())
                File1->setCurrentItem(File1->currentItem(), QItemSelectionModel::ClearAndSelect);
        }
    }
    return NoEscapeDialog::eventFilter(watched, event);
}

void LoadTestDialog::OK_Click()
{
    const QListWidgetItem *item = File1->selectedItems().value(0);
    if (!item) {
        Messages::warn(this, QStringLiteral("loadProblem"), tr("Load Test"),
                       tr("No test is selected.\n\nChoose a test from the list, then press OK."));
        return;
    }
    const QString fileName = item->text();
    const TstFormat::ReadResult result = TstFormat::readFile(fileName);
    if (!result.ok) {
        // Nothing in memory has changed; another file can be chosen.
        Messages::warn(this, QStringLiteral("loadProblem"), tr("Load Test"),
                       tr("Quizmo could not read the test \"%1\".\n\n%2")
                           .arg(QDir::toNativeSeparators(fileName), result.error));
        return;
    }
    m_content = result.content;
    m_filePath = fileName;
    accept();
}

void LoadTestDialog::Command1_Click()
{
    reject();
}

void LoadTestDialog::File1_DblClick()
{
    OK_Click();
}
