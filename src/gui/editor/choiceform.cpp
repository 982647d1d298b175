/*
 * Lets a question's text and its list of choices be edited, and builds the changed question from
 * the widgets when asked. The list items are the working copy: an item's text is the choice, its
 * row the order and its tick the right answer, so no second list has to be kept in step. The
 * buttons and the list's keys lead to the same methods, which test their own limits. Nothing is
 * collected before edited() reads the rows from top to bottom.
 */
#include "gui/editor/choiceform.h"

#include "core/choicerecord.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChoiceForm::ChoiceForm(const Question &question, Check check, QWidget *parent)
    : QuestionForm(question, std::move(check), parent)
{
    setObjectName(QStringLiteral("choiceForm"));
    setWindowTitle(tr("Edit Multiple Choice Question"));

    questionBox = new QPlainTextEdit(question.text, this);
    questionBox->setObjectName(QStringLiteral("questionBox"));
    enterPressesOk(questionBox);
    // Taken from the box, not from question.text: a text with CR LF comes back with LF alone, and
    // edited() has to tell that from typing.
    m_shownText = questionBox->toPlainText();
    auto *questionLabel = new QLabel(tr("&Question:"), this);
    questionLabel->setBuddy(questionBox);

    choiceList = new QListWidget(this);
    choiceList->setObjectName(QStringLiteral("choiceList"));
    choiceList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::SelectedClicked);
    choiceList->installEventFilter(this);
    for (qsizetype i = 0; i < question.choices.size(); ++i)
        newItem(question.choices[i], i == question.rightChoice);
    auto *choicesLabel
        = new QLabel(tr("&Choices (tick the right one; F2 changes a choice):"), this);
    choicesLabel->setBuddy(choiceList);
    connect(choiceList, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (item->checkState() == Qt::Checked)
            tickOnly(item);
    });
    // updateButtons() uses all four buttons, which are still null here; the current row must not
    // change until they have been made below.
    connect(choiceList, &QListWidget::currentRowChanged, this, &ChoiceForm::updateButtons);

    auto button = [this](const char *name, const QString &caption) {
        auto *control = new QPushButton(caption, this);
        control->setObjectName(QLatin1String(name));
        control->setAutoDefault(false); // Enter stays OK
        return control;
    };
    addButton = button("addChoice", tr("&Add Choice"));
    removeButton = button("removeChoice", tr("&Remove"));
    upButton = button("moveChoiceUp", tr("Move &Up"));
    downButton = button("moveChoiceDown", tr("Move &Down"));
    connect(addButton, &QPushButton::clicked, this, &ChoiceForm::addChoice);
    connect(removeButton, &QPushButton::clicked, this, &ChoiceForm::removeChoice);
    connect(upButton, &QPushButton::clicked, this, [this] { moveChoice(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { moveChoice(1); });

    auto *choiceButtons = new QVBoxLayout;
    for (QPushButton *control : { addButton, removeButton, upButton, downButton })
        choiceButtons->addWidget(control);
    choiceButtons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(questionLabel, 0, 0, 1, 2);
    layout->addWidget(questionBox, 1, 0, 1, 2);
    layout->addWidget(choicesLabel, 2, 0, 1, 2);
    layout->addWidget(choiceList, 3, 0);
    layout->addLayout(choiceButtons, 3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 3);

    setTabOrder(questionBox, choiceList);
    setTabOrder(choiceList, addButton);
    questionBox->setFocus();
    questionBox->moveCursor(QTextCursor::End);
    choiceList->setCurrentRow(question.rightChoice >= 0 ? question.rightChoice : 0);
    // Called as well because a list without rows has no current row to change, and then no signal
    // comes.
    updateButtons();
    resize(460, 380);
}

// Gives the item its tick before it joins the list, so a new row does not set off itemChanged. The
// list owns the item from addItem() on.
QListWidgetItem *ChoiceForm::newItem(const QString &text, bool right)
{
    auto *item = new QListWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                   | Qt::ItemIsUserCheckable);
    item->setCheckState(right ? Qt::Checked : Qt::Unchecked);
    choiceList->addItem(item);
    return item;
}

// Called when an item turns ticked. With the list's signals blocked, unticking the others does not
// come back through itemChanged. Unticking the right choice does not lead here, so a list with no
// tick is possible; edited() then gives rightChoice -1.
void ChoiceForm::tickOnly(QListWidgetItem *ticked)
{
    // One choice is right: ticking one unticks the rest.
    const QSignalBlocker quiet(choiceList);
    for (int row = 0; row < choiceList->count(); ++row) {
        QListWidgetItem *item = choiceList->item(row);
        if (item != ticked)
            item->setCheckState(Qt::Unchecked);
    }
    choiceList->viewport()->update();
}

// With 3 choices and row 2 current, Up is on (2 > 0) and Down is off (2 + 1 is not below 3). With
// one choice left, Remove is off.
void ChoiceForm::updateButtons()
{
    const int row = choiceList->currentRow();
    const int count = choiceList->count();
    addButton->setEnabled(count < ChoiceRecord::MaxChoices);
    removeButton->setEnabled(row >= 0 && count > 1);
    upButton->setEnabled(row > 0);
    downButton->setEnabled(row >= 0 && row + 1 < count);
}

void ChoiceForm::addChoice()
{
    if (choiceList->count() >= ChoiceRecord::MaxChoices)
        return;
    // After the current choice, ready to be typed.
    QListWidgetItem *item = newItem(QString(), false);
    // newItem() put the item at the end, so it has to be moved: with 4 choices and row 1 current
    // it goes from row 4 to row 2. With no current row, -1 + 1 puts it first.
    const int row = choiceList->currentRow() + 1;
    choiceList->takeItem(choiceList->row(item));
    choiceList->insertItem(row, item);
    choiceList->setCurrentItem(item);
    choiceList->setFocus();
    choiceList->editItem(item);
    updateButtons();
}

void ChoiceForm::removeChoice()
{
    const int row = choiceList->currentRow();
    if (row < 0 || choiceList->count() <= 1)
        return;
    // takeItem() hands the item over to the caller, so it has to be deleted here. Its tick, if it
    // had one, goes with it.
    delete choiceList->takeItem(row);
    // The next choice has moved up into the freed row; after the last one, the row above is
    // chosen. Removing row 2 of 3 gives min(2, 1) = 1.
    choiceList->setCurrentRow(std::min(row, choiceList->count() - 1));
    choiceList->setFocus();
    updateButtons();
}

void ChoiceForm::moveChoice(int by)
{
    const int row = choiceList->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= choiceList->count())
        return;
    QListWidgetItem *item = choiceList->takeItem(row);
    // The target counts rows with the item already taken out, which makes it the final row in both
    // directions: of 4 rows, row 1 moved by 1 goes in at 2 among the 3 left. It is the same item,
    // so its tick moves with it.
    choiceList->insertItem(to, item);
    choiceList->setCurrentItem(item);
    choiceList->setFocus();
    updateButtons();
}

bool ChoiceForm::eventFilter(QObject *watched, QEvent *event)
{
    // (While a choice is typed, the keys go to its editor, not the list.)
    if (watched == choiceList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
            addChoice();
            return true;
        }
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeChoice();
            return true;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            && key->modifiers() == Qt::ControlModifier) {
            moveChoice(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QuestionForm::eventFilter(watched, event);
}

Question ChoiceForm::edited() const
{
    // Starts from the original, so that fields without a widget here are carried over.
    Question question = m_original;
    question.keptSlots.clear();
    const QString text = questionBox->toPlainText();
    question.text = text == m_shownText ? m_original.text : text;
    question.choices.clear();
    question.rightChoice = -1;
    for (int row = 0; row < choiceList->count(); ++row) {
        const QListWidgetItem *item = choiceList->item(row);
        question.choices << item->text();
        if (item->checkState() == Qt::Checked)
            question.rightChoice = row;
    }
    // The count as typed stays while it still says how many choices there
    // are ("3 choices"); otherwise the number is written.
    if (ChoiceRecord::choiceCount(question.countText) != int(question.choices.size()))
        question.countText.clear();
    return question;
}
