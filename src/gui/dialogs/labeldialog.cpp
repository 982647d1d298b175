#include "gui/dialogs/labeldialog.h"

#include "core/teststate.h"
#include "gui/dialogs/drawwindow.h"
#include "gui/widgets/messages.h"
#include "print/picturefile.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

LabelDialog::LabelDialog(QWidget *parent)
    : NoEscapeDialog(parent,
                     // No control box: a title bar without system menu or buttons.
                     // The dialog has no Cancel either: OK is the only way out.
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                     WindowClose::Refused)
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

void LabelDialog::Command2_Click()
{
    const QString path = Text1->text(); // as typed: no trimming
    if (!m_room.hasSlots(RecordSize::labelling(0))) {
        // Not even the question's three head slots fit: refused here, so the
        // window never enters a labelling state that it could not store.
        Messages::warn(this, QStringLiteral("labellingFull"), tr("Label"),
                       tr("The test is full: there is no room for another question."));
        reject();
        return;
    }
    // An empty path makes a question without a picture.
    QPixmap picture;
    QString reason;
    if (!path.isEmpty())
        picture = QPixmap::fromImage(PictureFile::load(path, &reason));
    if (!path.isEmpty() && picture.isNull()) {
        // A path that names no loadable picture starts no question: nothing
        // is stored and no mark added, and the path stays in the box so it
        // can be corrected next time.
        Messages::warn(this, QStringLiteral("pictureError"), tr("Label"),
                       tr("The picture \"%1\" could not be loaded (%2).\n\n"
                          "Check the path and choose New Question > Labelling again.")
                           .arg(QDir::toNativeSeparators(path), reason));
        reject();
        return;
    }
    m_path = path;
    m_picture = picture;
    accept();
}

void LabelDialog::Command1_Click()
{
    DrawWindow drawing(this);
    const int result = drawing.exec();
    activateWindow(); // back to this dialog, so that keys come here again
    if (result == QDialog::Accepted) {
        // The saved drawing is ready for OK.
        Text1->setText(drawing.savedPath());
        Command2->setFocus();
    }
}
