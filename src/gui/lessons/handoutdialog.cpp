/*
 * Builds the form in which a teacher names a class or room and chooses how a lesson runs, then
 * turns the state of its controls into a LessonSettings value. The constructor lays out every
 * control with its default and ties the Hand Out button to the room box, so the dialog cannot be
 * accepted by that button without a room. Nothing is sent or stored here: after acceptance the
 * caller reads room() and settings(), which look at the live widgets and so need the dialog to
 * still exist. The question count kept at construction links the spin box's upper limit to the way
 * settings() reports a full draw.
 */
#include "gui/lessons/handoutdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The count is raised to at least 1 because it becomes the top of a range that starts at 1; a test
// of 0 questions gives the range 1 to 1.
HandOutDialog::HandOutDialog(const QString &title, int questions, const QString &room,
                             QWidget *parent)
    : QDialog(parent), m_questions(std::max(questions, 1))
{
    setObjectName(QStringLiteral("handOutDialog"));
    setWindowTitle(tr("Hand Out Test"));

    // tr() fills in the count before arg() puts in the title, so a title that itself contains "%n"
    // is shown unchanged.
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
    roomEdit->setMaxLength(MaxRoomLength);
    roomEdit->setMinimumWidth(roomEdit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    // The room handed in is only a suggestion: being selected, it is replaced by the first key
    // typed.
    roomEdit->selectAll();
    auto *roomLabel = new QLabel(tr("Class or room:"), this);
    roomLabel->setBuddy(roomEdit);
    auto *form = new QFormLayout;
    form->addRow(roomLabel, roomEdit);

    // How the lesson runs. Every default is a lesson as it always ran: the
    // questions and choices as written, all of them, no time limit, right
    // or wrong after each answer, one attempt.
    shuffleQuestions = new QCheckBox(tr("Shuffle the &questions"), this);
    shuffleQuestions->setObjectName(QStringLiteral("shuffleQuestions"));
    shuffleChoices = new QCheckBox(tr("Shuffle the ch&oices"), this);
    shuffleChoices->setObjectName(QStringLiteral("shuffleChoices"));
    form->addRow(shuffleQuestions);
    form->addRow(shuffleChoices);

    drawBox = new QSpinBox(this);
    drawBox->setObjectName(QStringLiteral("draw"));
    drawBox->setRange(1, m_questions);
    drawBox->setValue(m_questions);
    auto *drawLabel = new QLabel(tr("&Each pupil gets"), this);
    drawLabel->setBuddy(drawBox);
    auto *ofAll = new QLabel(tr("of the %n question(s)", nullptr, m_questions), this);
    ofAll->setObjectName(QStringLiteral("drawOf"));
    // A screen reader says the whole sentence on the spin box.
    drawBox->setAccessibleName(
        tr("Each pupil gets this many of the %n question(s)", nullptr, m_questions));
    auto *drawRow = new QHBoxLayout;
    drawRow->addWidget(drawBox);
    drawRow->addWidget(ofAll);
    drawRow->addStretch(1);
    form->addRow(drawLabel, drawRow);

    minutesBox = new QSpinBox(this);
    minutesBox->setObjectName(QStringLiteral("timeLimit"));
    minutesBox->setRange(0, MaxMinutes);
    minutesBox->setSingleStep(5);
    // 0 is the bottom of the range, the one value for which the special text is shown, and it then
    // stands without the suffix. One step up reads 5 minutes.
    minutesBox->setValue(0);
    //: The lowest value of "Time limit:": the lesson has none.
    minutesBox->setSpecialValueText(tr("none"));
    minutesBox->setSuffix(tr(" minutes"));
    auto *minutesLabel = new QLabel(tr("&Time limit:"), this);
    minutesLabel->setBuddy(minutesBox);
    auto *minutesRow = new QHBoxLayout;
    minutesRow->addWidget(minutesBox);
    minutesRow->addStretch(1);
    form->addRow(minutesLabel, minutesRow);

    feedbackBox = new QComboBox(this);
    feedbackBox->setObjectName(QStringLiteral("feedback"));
    // Each row carries its enum value as an int, which settings() casts back, so rows can be
    // reordered or translated freely. The first row added is the one selected at the start.
    feedbackBox->addItem(tr("after each answer"), int(LessonSettings::Feedback::EachAnswer));
    feedbackBox->addItem(tr("at the end"), int(LessonSettings::Feedback::AtTheEnd));
    feedbackBox->addItem(tr("when I close the lesson"), int(LessonSettings::Feedback::AtTheClose));
    auto *feedbackLabel = new QLabel(tr("Sho&w right or wrong:"), this);
    feedbackLabel->setBuddy(feedbackBox);
    form->addRow(feedbackLabel, feedbackBox);

    attemptsBox = new QComboBox(this);
    attemptsBox->setObjectName(QStringLiteral("attempts"));
    for (int attempts : { 1, 2, 3 })
        attemptsBox->addItem(QString::number(attempts), attempts);
    // Unlimited travels as 0 in the row's data, so settings() needs no special case for it.
    attemptsBox->addItem(tr("unlimited"), 0);
    auto *attemptsLabel = new QLabel(tr("&Attempts per pupil:"), this);
    attemptsLabel->setBuddy(attemptsBox);
    form->addRow(attemptsLabel, attemptsBox);

    buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    handOut = buttons->addButton(tr("&Hand Out"), QDialogButtonBox::AcceptRole);
    handOut->setObjectName(QStringLiteral("handOut"));
    handOut->setDefault(true);
    // Set once by hand, since textChanged reports only later edits and the box was filled before
    // the connection. The "this->" is needed because the parameter room hides the method.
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
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    roomEdit->setFocus();
}

// Spaces at the ends are dropped, so " 5B " gives "5B" and a box of spaces alone counts as empty
// and keeps Hand Out disabled.
QString HandOutDialog::room() const
{
    return roomEdit->text().trimmed();
}

// With 20 questions, a draw of 20 is returned as 0 and a draw of 19 as 19.
LessonSettings HandOutDialog::settings() const
{
    LessonSettings settings;
    settings.shuffleQuestions = shuffleQuestions->isChecked();
    settings.shuffleChoices = shuffleChoices->isChecked();
    // All of them is said as 0, as the server keeps it.
    settings.draw = drawBox->value() >= m_questions ? 0 : drawBox->value();
    // 45 minutes become 2700 seconds; "none" stays 0.
    settings.timeLimitSeconds = minutesBox->value() * 60;
    settings.feedback = LessonSettings::Feedback(feedbackBox->currentData().toInt());
    settings.attempts = attemptsBox->currentData().toInt();
    return settings;
}
