#pragma once

#include "gui/editor/questionform.h"

class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

// The edit form of a multiple-choice question: the question and its 1 to
// 12 choices in a list, the right one ticked. Choices are typed in place
// (F2 or a double-click), added (Insert), removed (Delete), moved
// (Ctrl+Up, Ctrl+Down) and ticked as the right one (Space).
class ChoiceForm : public QuestionForm
{
    Q_OBJECT

public:
    ChoiceForm(const Question &question, Check check, QWidget *parent = nullptr);

    QPlainTextEdit *questionBox = nullptr;
    QListWidget *choiceList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *upButton = nullptr;
    QPushButton *downButton = nullptr;

    void addChoice();
    void removeChoice();
    void moveChoice(int by);

protected:
    Question edited() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidgetItem *newItem(const QString &text, bool right);
    void tickOnly(QListWidgetItem *ticked);
    void updateButtons();

    QString m_shownText;
};
