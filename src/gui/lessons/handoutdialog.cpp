/*
 * Builds the dialog that asks for a class or room and keeps its accepting button enabled only
 * while the trimmed text is not empty, so the caller can read a usable room() once the dialog is
 * accepted.
 */
#include "gui/lessons/handoutdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

HandOutDialog::HandOutDialog(const QString &title, int questions, const QString &room,
                             QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("handOutDialog"));
    setWindowTitle(tr("Hand Out Test"));

    about = new QLabel(tr("\"%1\", %n question(s), goes to every desk of the class or room "
                          "through the school's server. The server marks the answers; no desk "
                          "sees a right answer.",
                          nullptr, questions)
                           .arg(title),
                       this);
    about->setObjectName(QStringLiteral("about"));
    about->setWordWrap(true);
    about->setMinimumWidth(about->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 44);
    // The title is the teacher's words, shown as written.
    about->setTextFormat(Qt::PlainText);

    roomEdit = new QLineEdit(room, this);
    roomEdit->setObjectName(QStringLiteral("room"));
    // Also cuts an offered room that is longer, since the text is already set. Spaces at the ends
    // count towards the limit.
    roomEdit->setMaxLength(MaxRoomLength);
    roomEdit->setMinimumWidth(roomEdit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    roomEdit->selectAll();
    auto *roomLabel = new QLabel(tr("Class or room:"), this);
    roomLabel->setBuddy(roomEdit);
    auto *form = new QFormLayout;
    form->addRow(roomLabel, roomEdit);

    buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    handOut = buttons->addButton(tr("&Hand Out"), QDialogButtonBox::AcceptRole);
    handOut->setObjectName(QStringLiteral("handOut"));
    handOut->setDefault(true);
    // Sets the first state by hand, because the offered text went in before textChanged was
    // connected. The this-> is needed: the constructor's parameter hides the method of the same
    // name.
    handOut->setEnabled(!this->room().isEmpty());
    connect(roomEdit, &QLineEdit::textChanged, this,
            [this] { handOut->setEnabled(!this->room().isEmpty()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // Holds the dialog at its size hint, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    roomEdit->setFocus();
}

QString HandOutDialog::room() const
{
    // A room of spaces alone comes out empty, which keeps the button disabled.
    return roomEdit->text().trimmed();
}
