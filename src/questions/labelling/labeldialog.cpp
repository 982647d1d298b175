#include "labeldialog.h"

#include "drawwindow.h"
#include "mainwindow/mainwindow.h"
#include "state/teststate.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

LabelDialog::LabelDialog(TestState &state, MainWindow *form)
    : QDialog(form,
              // No control box: a title bar without system menu or buttons.
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_state(state),
      m_form(form)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Label"));
    setModal(true);

    Label1
        = new QLabel(tr("Please enter the full path and name of the drawing:(BMPs ONLY!!)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 433, 17);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(8, 32, 433, 19);
    Label1->setBuddy(Text1);

    Command2 = new QPushButton(tr("OK"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(8, 56, 81, 33);
    Command2->setDefault(true);
    connect(Command2, &QPushButton::clicked, this, &LabelDialog::Command2_Click);

    Command1 = new QPushButton(tr("Draw"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(360, 56, 81, 33);
    connect(Command1, &QPushButton::clicked, this, &LabelDialog::Command1_Click);

    setTabOrder(Text1, Command2);
    setTabOrder(Command2, Command1);

    // The client area on the screen, fixed like the controls placed in it.
    setFixedSize(446, 91);
    setGeometry(103, 158, 446, 91);
}

void LabelDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Text1->setFocus();
}

void LabelDialog::reject()
{ }

void LabelDialog::Command2_Click()
{
    const QString path = Text1->text(); // as typed: no trimming
    if (!m_state.canAppend(RecordSize::labelling(0))) {
        // Not even the question's three head slots fit: refused here, so the
        // window never enters a labelling state that it could not store.
        QMessageBox box(QMessageBox::Warning, tr("Label"),
                        tr("The test is full: there is no room for another question."),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("labellingFull"));
        box.exec();
        hide();
        return;
    }
    m_form->setCommandState(CommandState::Labelling);
    if (!m_form->loadPicture(path)) {
        // A path that names no loadable picture starts no question: the window
        // goes back to editing with nothing stored and no mark added, and the
        // path stays in the box so it can be corrected next time.
        m_form->setCommandState(CommandState::Editing);
        QImageReader reader(path);
        const QString reason
            = reader.canRead() ? tr("the picture is damaged") : reader.errorString().toLower();
        QMessageBox box(QMessageBox::Warning, tr("Label"),
                        tr("The picture \"%1\" could not be loaded (%2).\n\n"
                           "Check the path and choose New Question > Labelling again.")
                            .arg(QDir::toNativeSeparators(path), reason),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("pictureError"));
        box.exec();
        hide();
        return;
    }
    m_state.PicturePath = path;
    m_state.LabelMode = true;
    hide();
}

void LabelDialog::Command1_Click()
{
    DrawWindow drawing(this);
    if (drawing.exec() == QDialog::Accepted) {
        // The saved drawing is ready for OK.
        Text1->setText(drawing.savedPath());
        Command2->setFocus();
    }
}
